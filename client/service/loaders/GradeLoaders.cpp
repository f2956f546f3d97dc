/*
 * Loads the teacher's internal id and the two grade workbooks through the runner, and reads
 * grade-grid replies, showing any error to the user. Both workbook loaders take the same path.
 * keepExisting asks before fetching again a file that already exists. fetchWorkbook runs the
 * request, then saves and archives the reply while the runner is held busy.
 */
#include "service/loaders/GradeLoaders.h"

#include "service/loaders/LoaderSteps.h"
#include "service/loaders/ReplyShape.h"
#include "service/loaders/ServiceContext.h"

#include <QFile>

const QString GradeLoaders::RefetchCaption = QStringLiteral("Frissítsem?");
const QString GradeLoaders::RefetchText =
    QStringLiteral("A kért adatot már egyszer letöltöttem.\rLetöltsem újra?");

bool GradeLoaders::LoadInternalTeacherId() {
    SharedTables &tables = m_context.tables;
    // Once the id is set, it is reused for the rest of the run without a new request.
    if (!tables.InternalTeacherId.isEmpty())
        return true;
    const std::optional<referencerows::ValueText> first = loadersteps::RunForFirstItem(
        m_context,
        Request::of(RequestId::reqOwnTeacherId, QStringLiteral("Belső azonosító lekérése...")),
        false);
    if (!first)
        return false;
    // An empty id still counts as success; because the table stays empty, the next call asks for
    // it again.
    if (!first->Value.isEmpty())
        tables.InternalTeacherId = first->Value;
    return true;
}

bool GradeLoaders::keepExisting(const QString &workbook) const {
    // The question is asked only when the file exists; answering no keeps that file and counts as
    // success.
    return QFile::exists(workbook) && !m_context.messages.AskYesNo(RefetchCaption, RefetchText);
}

bool GradeLoaders::fetchWorkbook(const Request &request, const QString &workbook,
                                 const QStringList &archiveNameParts) {
    Runner &runner = m_context.runner;
    if (!runner.run(request))
        return false;
    Runner::BusyHold hold(runner); // the reply file is read below
    return loadersteps::SaveWorkbookAndArchive(m_context, workbook, archiveNameParts);
}

bool GradeLoaders::LoadTeacherGradeWorkbook(const QString &caption) {
    const QString workbook = m_context.runner.files().teacherGradeWorkbook;
    if (keepExisting(workbook))
        return true;
    const Request request =
        Request::of(RequestId::reqTeacherGradesBook, caption + QStringLiteral(" lekérése..."),
                    {{QStringLiteral("bbbb"), m_context.tables.InternalTeacherId}});
    return fetchWorkbook(request, workbook,
                         {QStringLiteral("JegyekNévsorok"), m_context.session.userFullName});
}

bool GradeLoaders::LoadClassStatsWorkbook() {
    const QString workbook = m_context.runner.files().classStatsWorkbook;
    if (keepExisting(workbook))
        return true;
    const OwnClassRecord &ownClass = m_context.tables.OwnClass;
    const Request request =
        Request::of(RequestId::reqClassYearStats, QStringLiteral("Osztály jegyeinek letöltése ..."),
                    {{QStringLiteral("dddd"), ownClass.Id}});
    return fetchWorkbook(
        request, workbook,
        {QStringLiteral("OsztalyJegyek"), m_context.session.userFullName, ownClass.Name});
}

std::optional<QList<GradeGridRow>> GradeLoaders::ReadGradeGrid(const Reply &reply) {
    QString error;
    std::optional<QList<GradeGridRow>> rows = gradegrid::ReadGradeGrid(reply.lines, &error);
    if (!rows)
        m_context.messages.ShowError(QString(), replyshape::ShapeErrorText(error));
    return rows;
}
