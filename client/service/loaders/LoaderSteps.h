#pragma once

#include "service/loaders/ReferenceRows.h"

#include <QString>
#include <QStringList>
#include <optional>

class Messages;
struct ServiceContext;
struct Request;

// Steps that several loaders share.
namespace loadersteps {

// Reports a reply that passed its check but is not of the shape the loader reads, under the
// request's error code. Returns false, so a loader can end with it.
bool ReportShape(const Messages &messages, const Request &request, const QString &reason);

// Runs the request and reads element 0 of its value list ("Value", and "Text" when asked);
// nothing after a message.
std::optional<referencerows::ValueText> RunForFirstItem(ServiceContext &context,
                                                        const Request &request, bool withText);

// Saves the document in the reply file as `workbook` and puts a time-stamped copy named by
// `archiveNameParts` into the archive folder. False, after a message, when the reply is not a
// document; `workbook` is then left as it was.
bool SaveWorkbookAndArchive(ServiceContext &context, const QString &workbook,
                            const QStringList &archiveNameParts);

} // namespace loadersteps
