/*
 * Opens a file in its default application by passing it to platform::shellOpen.
 */
#include "export/office/DocumentOpener.h"

#include "platform/Platform.h"

bool SystemDocumentOpener::open(const QString &file) {
    return platform::shellOpen(file);
}
