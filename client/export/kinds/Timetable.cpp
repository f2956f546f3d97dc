/*
 * Declares the timetable export kind, which sets only its names and the calendar-target flag and
 * leaves options, blocks and fills unset.
 */
#include "export/kinds/ExportKinds.h"

namespace kinds {

ExportKind Timetable() {
    ExportKind kind;
    kind.objectName = QStringLiteral("frmExportOrarend");
    kind.caption = QStringLiteral("Órarend exportálása");
    kind.title = QStringLiteral("Órarend");
    kind.filePrefix = QStringLiteral("Órarend");
    kind.calendarTarget = true;
    return kind;
}

} // namespace kinds
