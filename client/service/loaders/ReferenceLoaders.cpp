/*
 * Loads the reference data the windows need into the shared tables: the own class and its
 * students, the teachers, the classes and groups, and the group members. It also returns the grid
 * replies for lessons, homework and tests. Each loader runs its requests through the runner and
 * checks the reply's shape with referencerows. A bad shape is reported under the request's error
 * code through reportShape, which returns false. The list loaders share loadListOnce, and several
 * requests send ids that earlier loaders put into the tables: OwnClass.Id, InternalTeacherId and
 * CurrentGroupId.
 */
#include "service/loaders/ReferenceLoaders.h"

#include "service/loaders/LoaderSteps.h"
#include "service/loaders/ReferenceRows.h"
#include "service/loaders/ServiceContext.h"

#include <QFileInfo>
#include <QJsonArray>

namespace {
const QString Dddd = QStringLiteral("dddd");
const QString ProgressLogEmptyText =
    QStringLiteral("A szervertől kapott válasz nem tartalmaz adatot!\rLehet, hogy most nincs is "
                   "mit lekérni?");
const QString NoClassText =
    QStringLiteral("Nincs osztályadat: a szerver szerint Önnek nincs osztálya.");
} // namespace

bool ReferenceLoaders::runTaughtClasses(const QString &waitCaption, const QString &finishCaption) {
    Request request = Request::of(RequestId::reqTaughtClasses, waitCaption);
    request.finishCaption = finishCaption;
    const std::optional<Reply> reply = m_context.runner.run(request);
    if (!reply)
        return false;
    const QJsonValue &root = reply->root;
    // The empty array is checked first so that this case gets the info message and not a shape
    // report.
    if (root.isArray() && root.toArray().isEmpty()) {
        // A teacher without a class of their own: said plainly, not as a broken reply.
        m_context.messages.ShowInfo(Messages::defaultInfoCaption, NoClassText);
        return false;
    }
    QString error;
    const std::optional<referencerows::ValueText> first =
        referencerows::FirstItem(root, true, &error);
    if (!first)
        return reportShape(request, error);
    // Element 0 of the list gives the class: its Value is the id and its Text is the name; any
    // other elements are ignored.
    m_context.tables.OwnClass.Id = first->Value;
    m_context.tables.OwnClass.Name = first->Text;
    return true;
}

bool ReferenceLoaders::loadListOnce(
    const QStringList &names, const Request &request, const QString &busyMessage,
    const std::function<void(const referencerows::ValueText &)> &append) {
    // A non-empty name list means the data is already loaded, so no request is made. A list that
    // came back empty is therefore fetched again on the next call.
    if (!names.isEmpty())
        return true;
    const std::optional<Reply> reply = m_context.runner.run(request);
    if (!reply)
        return false;
    m_context.runner.ShowBusy(QString(), busyMessage);
    const referencerows::Rows<referencerows::ValueText> list =
        referencerows::ReadValueList(reply->root);
    // When the list is bad nothing is appended, so the tables stay as they were.
    if (list.ok())
        for (const referencerows::ValueText &item : list.rows)
            append(item);
    m_context.runner.HideBusy();
    // reportShape returns false, so a bad list ends as false after its message and a good one ends
    // as true.
    return list.ok() || reportShape(request, list.error);
}

bool ReferenceLoaders::reportShape(const Request &request, const QString &reason) {
    return loadersteps::ReportShape(m_context.messages, request, reason);
}

bool ReferenceLoaders::LoadOwnClass() {
    // The two captions are the wait text and the finish text of the same request.
    return runTaughtClasses(QStringLiteral("Osztály alapadatainak letöltése ..."),
                            QStringLiteral("Osztály alapadatainak letöltése 1 ..."));
}

std::optional<QJsonArray> ReferenceLoaders::LoadOwnClassStudentGrid() {
    const QString caption1 = QStringLiteral("Diákok adatainak letöltése 1 ...");
    // The taught-classes step fills OwnClass.Id, which the second request then sends; here the
    // wait and finish captions are the same.
    if (!runTaughtClasses(caption1, caption1))
        return std::nullopt;
    const Request request =
        Request::of(RequestId::reqClassStudents, QStringLiteral("Diákok adatainak letöltése 2 ..."),
                    {{Dddd, m_context.tables.OwnClass.Id}});
    const std::optional<Reply> reply = m_context.runner.run(request);
    if (!reply)
        return std::nullopt;
    QString error;
    std::optional<QJsonArray> data = referencerows::WrappedGridData(reply->root, &error);
    // The error is reported, and the empty optional is still returned to the caller.
    if (!data)
        reportShape(request, error);
    return data;
}

bool ReferenceLoaders::LoadOwnClassStudents() {
    if (m_context.tables.OwnClass.Id.isEmpty())
        LoadOwnClass(); // when it fails, the students are still asked for, without a class
    const Request request =
        Request::of(RequestId::reqStudentCombo, QStringLiteral("Diákok adatainak letöltése 1 ..."),
                    {{Dddd, m_context.tables.OwnClass.Id}});
    const std::optional<Reply> reply = m_context.runner.run(request);
    if (!reply)
        return false;
    const referencerows::Rows<referencerows::ValueText> list =
        referencerows::ReadValueList(reply->root);
    if (!list.ok())
        return reportShape(request, list.error);
    QList<OwnClassStudent> students;
    students.reserve(list.rows.size());
    for (const referencerows::ValueText &item : list.rows)
        students.append({item.Value, item.Text});
    // The whole student list is replaced, not merged; if any step above fails, it is left
    // unchanged.
    m_context.tables.OwnClass.Students = students;
    return true;
}

bool ReferenceLoaders::LoadTeachers() {
    SharedTables &tables = m_context.tables;
    return loadListOnce(
        tables.TeacherNames,
        Request::of(RequestId::reqTeacherList, QStringLiteral("Tanárok listája...")),
        QStringLiteral("Tanárok listájának feldolgozása"),
        [&tables](const referencerows::ValueText &item) {
            // The entry goes into the table and its name into the name list together, so both
            // lists keep the same order and each name shares its entry's index.
            const TeacherEntry entry = referencerows::TeacherFromItem(item);
            tables.TeacherTable.append(entry);
            tables.TeacherNames.append(entry.Name);
        });
}

bool ReferenceLoaders::LoadClassesAndGroups() {
    SharedTables &tables = m_context.tables;
    return loadListOnce(
        tables.ClassGroupNames,
        Request::of(RequestId::reqClassGroupList, QStringLiteral("Osztalyok/csoportok listája...")),
        QString(), [&tables](const referencerows::ValueText &item) {
            const ClassGroupEntry entry = referencerows::ClassGroupFromItem(item);
            tables.ClassGroupTable.append(entry);
            tables.ClassGroupNames.append(entry.Name);
        });
}

bool ReferenceLoaders::LoadGroups() {
    SharedTables &tables = m_context.tables;
    return loadListOnce(tables.GroupNames,
                        Request::of(RequestId::reqTaughtGroups,
                                    QStringLiteral("Csoportok listájának lekérdezése...")),
                        QStringLiteral("Csoportok listájának feldolgozása"),
                        [&tables](const referencerows::ValueText &item) {
                            const GroupEntry entry = referencerows::GroupFromItem(item);
                            tables.GroupTable.append(entry);
                            tables.GroupNames.append(entry.Name);
                        });
}

bool ReferenceLoaders::LoadGroupStudentIds() {
    const Request request =
        Request::of(RequestId::reqGroupStudents, QStringLiteral("Infó diákokról..."),
                    {{QStringLiteral("bbb"), m_context.tables.CurrentGroupId}});
    const std::optional<Reply> reply = m_context.runner.run(request);
    if (!reply)
        return false;
    const referencerows::Rows<SharedTables::GroupStudentId> students =
        referencerows::ReadGroupStudents(reply->root);
    if (!students.ok())
        return reportShape(request, students.error);
    m_context.tables.SetGroupStudentIds(students.rows);
    return true;
}

std::optional<QJsonValue> ReferenceLoaders::runGrid(const Request &request) {
    std::optional<Reply> reply = m_context.runner.run(request);
    if (!reply)
        return std::nullopt;
    // The window reads the grid's rows; a reply without them is reported here, once.
    QString error;
    // The grid data is only checked here; the whole root is returned, not the extracted array.
    if (!referencerows::WrappedGridData(reply->root, &error)) {
        reportShape(request, error);
        return std::nullopt;
    }
    // The root is moved out of the local reply, which is not used after this point.
    return std::move(reply->root);
}

std::optional<QJsonValue> ReferenceLoaders::LoadLessonsToLog() {
    return runGrid(
        Request::of(RequestId::reqLessonsToLog, QStringLiteral("Beirandó órák lekérdezése...")));
}

std::optional<QJsonValue> ReferenceLoaders::LoadHomework() {
    return runGrid(
        Request::of(RequestId::reqHomework, QStringLiteral("Házi feladatok listája...")));
}

std::optional<QJsonValue> ReferenceLoaders::LoadTests() {
    return runGrid(
        Request::of(RequestId::reqAnnouncedTests, QStringLiteral("Számonkérések listája...")));
}

bool ReferenceLoaders::LoadProgressLogDocument() {
    Runner &runner = m_context.runner;
    // Like the teacher grade workbook, this request sends InternalTeacherId, which is empty unless
    // it was loaded earlier.
    const Request request =
        Request::of(RequestId::reqProgressLogBook, QStringLiteral("Haladási napló lekérdezése..."),
                    {{QStringLiteral("bbbb"), m_context.tables.InternalTeacherId}});
    if (!runner.run(request))
        return false;
    Runner::BusyHold hold(runner); // the reply file is read below
    const RequestFiles &files = runner.files();
    const QFileInfo reply(files.replyFile);
    // A missing reply file, or one smaller than MinimumProgressLogReply, is taken as having no
    // data and is shown as information rather than as an error.
    if (!reply.exists() || reply.size() < MinimumProgressLogReply) {
        m_context.messages.ShowInfo(QStringLiteral("Információ"), ProgressLogEmptyText);
        return false;
    }
    // Only a reply large enough to pass that check reaches the save, which still rejects a file
    // that does not open as a workbook.
    return loadersteps::SaveWorkbookAndArchive(
        m_context, files.progressLogWorkbook,
        {QStringLiteral("HaladásiNapló"), m_context.session.userFullName});
}
