#pragma once

class TimetableWindow;

// The timetable export dialog as the timetable windows drive it. Until one is installed the
// windows' "Exportálás" tells the user that the export is not ready and the bulk export stays
// hidden.
class TimetableExporter {
public:
    virtual ~TimetableExporter() = default;
    // "Exportálás": the dialog for the window's day list, print name and kind, shown modally.
    virtual void open(TimetableWindow &window) = 0;
    // One step of the bulk export: exports the window's current week with the options
    // already chosen in the dialog, as if its export button had been pressed.
    virtual void exportTimetable(TimetableWindow &window) = 0;
    // The target chosen in the dialog: 0 spreadsheet, 1 word processor, 2 printer, 3 text file,
    // 4 PDF file, 5 calendar file; anything else when none is chosen.
    virtual int target() const = 0;
};
