#include "service/loaders/LoaderSteps.h"

#include "service/loaders/ArchiveCopy.h"
#include "service/loaders/ReplyDocument.h"
#include "service/loaders/ReplyShape.h"
#include "service/loaders/ServiceContext.h"
#include "service/xlsx/MibReadXlsx.h"

#include <QDateTime>

namespace loadersteps {

bool ReportShape(const Messages &messages, const Request &request, const QString &reason) {
    messages.ShowError(ErrorCaption(request.errorCode), replyshape::ShapeErrorText(reason));
    return false;
}

std::optional<referencerows::ValueText> RunForFirstItem(ServiceContext &context,
                                                        const Request &request, bool withText) {
    const std::optional<Reply> reply = context.runner.run(request);
    if (!reply)
        return std::nullopt;
    QString error;
    std::optional<referencerows::ValueText> first =
        referencerows::FirstItem(reply->root, withText, &error);
    if (!first)
        ReportShape(context.messages, request, error);
    return first;
}

bool SaveWorkbookAndArchive(ServiceContext &context, const QString &workbook,
                            const QStringList &archiveNameParts) {
    // A file that decodes but does not open as a workbook (an HTML page, an archive whose parts
    // are too large) must not replace the one the windows read.
    const auto readable = [](const QString &candidate) {
        const TMibReadXlsx reader(candidate);
        if (reader.SheetCount() > 0)
            return QString();
        if (reader.LimitReached() != TMibReadXlsx::Limit::None)
            return reader.LimitText();
        // Without the archive module no workbook reads: say so rather than blame the reply.
        return reader.LoadError().isEmpty()
                   ? QStringLiteral("A kapott fájl nem olvasható munkafüzet.")
                   : reader.LoadError();
    };
    if (!replydocument::SaveReplyDocument(context.runner.files().replyFile, workbook,
                                          context.messages, readable))
        return false;
    // The archive copy is a convenience; the workbook itself is in place.
    archivecopy::CopyToArchive(
        workbook, context.folders.archiveFolder(),
        archivecopy::ArchiveFileName(archiveNameParts, QDateTime::currentDateTime()));
    return true;
}

} // namespace loadersteps
