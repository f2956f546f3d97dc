/*
 * Runs the school windows' own requests through the runner in m_context and turns the replies into
 * entries or grid rows. The check list and the absences either return all their data or, after a
 * message through m_context.messages, nothing. The student card is built request by request and
 * keeps the rows already gathered when a later request stops it.
 */
#include "school/SchoolLoaders.h"

#include "service/loaders/LoaderSteps.h"
#include "service/loaders/ReferenceRows.h"
#include "service/loaders/ServiceContext.h"
#include "service/runner/ReplyReader.h"

#include <QJsonObject>

const QString SchoolLoaders::BusyMessage = QStringLiteral("Adatok feldolgozása...");
const QString SchoolLoaders::CardEmptyCaption = QStringLiteral("Információ");
const QString SchoolLoaders::CardEmptyText =
    QStringLiteral("A szerver nem küldött adatot erről a diákról (%1).\rAz adatlap csak az "
                   "addig megkapott adatokat mutatja.");

std::optional<QStringList> SchoolLoaders::LoadCheckList(const CheckListVariant &variant) {
    const Request request = Request::of(variant.request, variant.waitCaption);
    const std::optional<Reply> reply = m_context.runner.run(request);
    if (!reply)
        return std::nullopt;
    // The busy box covers the conversion and is hidden before any shape message, so it is never
    // left showing over the message.
    m_context.runner.ShowBusy(QString(), BusyMessage);
    const referencerows::Rows<referencerows::ValueText> list =
        referencerows::ReadValueList(reply->root);
    QStringList texts;
    for (const referencerows::ValueText &item : list.rows)
        texts.append(item.Text);
    const QStringList entries = CheckListEntries(variant, texts);
    m_context.runner.HideBusy();
    // The texts are read and converted even when the list is bad; the error is checked only after
    // the busy box is gone.
    if (!list.ok()) {
        loadersteps::ReportShape(m_context.messages, request, list.error);
        return std::nullopt;
    }
    return entries;
}

std::optional<QList<QStringList>> SchoolLoaders::LoadAbsences() {
    const Request request =
        Request::of(RequestId::reqAbsences, QStringLiteral("Hiányzások listája..."));
    const std::optional<Reply> reply = m_context.runner.run(request);
    if (!reply)
        return std::nullopt;
    QString error;
    // Checked in two stages: first that the reply holds the records array, then that each record
    // is well formed.
    const std::optional<QJsonArray> records = AbsenceRecords(reply->root, &error);
    if (!records) {
        loadersteps::ReportShape(m_context.messages, request, error);
        return std::nullopt;
    }
    const AbsenceGrid grid = BuildAbsenceGrid(*records);
    if (!grid.ok()) {
        loadersteps::ReportShape(m_context.messages, request, grid.error);
        return std::nullopt;
    }
    return grid.rows;
}

SchoolLoaders::CardLoad SchoolLoaders::LoadStudentCard(const QString &studentId,
                                                       const QString &classId) {
    CardLoad card;
    Runner &runner = m_context.runner;
    // Each part sends the student and class ids under "dddd" and "eeee", and its rows are appended
    // after those of earlier parts. Every early return leaves complete false.
    for (const CardPart &part : StudentCardParts()) {
        const Request request =
            Request::of(part.request, part.waitCaption,
                        {{QStringLiteral("dddd"), studentId}, {QStringLiteral("eeee"), classId}});
        const std::optional<Reply> reply = runner.run(request);
        if (!reply)
            return card;
        QString error;
        const std::optional<QJsonArray> data = referencerows::WrappedGridData(reply->root, &error);
        if (!data) {
            loadersteps::ReportShape(m_context.messages, request, error);
            return card;
        }
        // Only the first element of "Data" is used. An empty array or a non-object first element
        // shows an info box naming the part.
        if (data->isEmpty() || !data->at(0).isObject()) {
            m_context.messages.ShowInfo(CardEmptyCaption, CardEmptyText.arg(part.name));
            return card;
        }
        const QJsonObject student = data->at(0).toObject();
        for (const CardRow &field : part.fields)
            card.rows.append({field.label, CardValueText(replyreader::MemberText(
                                               student, field.value, QStringLiteral("-")))});
    }
    // Reached only when every part added its rows.
    card.complete = true;
    return card;
}
