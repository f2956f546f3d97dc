#include "export/gui/NameListGroups.h"

#include "base/gui/PreviousNextChooser.h"
#include "school/gui/NameListWindow.h"

#include <QSignalBlocker>

GroupSelector NameListGroups(NameListWindow &names) {
    PreviousNextChooser *sheets = names.sheets();
    // Each group is chosen without the chooser's own signal, so it is shown exactly once.
    return {[sheets] { return sheets->items(); }, [sheets] { return sheets->currentIndex(); },
            [&names, sheets](int index) {
                {
                    const QSignalBlocker quiet(sheets);
                    sheets->setCurrentIndex(index);
                }
                names.showChosenSheet();
            }};
}
