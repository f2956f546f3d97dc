#include "service/loaders/LoaderSteps.h"

#include "service/loaders/ArchiveCopy.h"
#include "service/loaders/ReplyDocument.h"
#include "service/loaders/ReplyShape.h"
#include "service/loaders/ServiceContext.h"

#include <QDateTime>

namespace loadersteps {

bool ReportShape(const Messages &messages, const Request &request, const QString &reason) {
    messages.ShowError(ErrorCaption(request.errorCode), replyshape::ShapeErrorText(reason));
    return false;
}

std::optional<referencerows::ValueText> RunForFirstItem(ServiceContext &context,
                                                        const Request &request, bool withText) {
    if (!context.runner.run(request))
        return std::nullopt;
    QString error;
    std::optional<referencerows::ValueText> first =
        referencerows::FirstItem(context.runner.replyRoot, withText, &error);
    if (!first)
        ReportShape(context.messages, request, error);
    return first;
}

bool SaveWorkbookAndArchive(ServiceContext &context, const QString &workbook,
                            const QStringList &archiveNameParts) {
    if (!replydocument::SaveReplyDocument(context.runner.files().replyFile, workbook,
                                          context.messages))
        return false;
    // The archive copy is a convenience; the workbook itself is in place.
    archivecopy::CopyToArchive(
        workbook, context.folders.archiveFolder(),
        archivecopy::ArchiveFileName(archiveNameParts, QDateTime::currentDateTime()));
    return true;
}

} // namespace loadersteps
