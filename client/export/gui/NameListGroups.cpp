#include "export/gui/NameListGroups.h"

#include "school/gui/NameListWindow.h"
#include "school/gui/SheetChooser.h"

#include <QComboBox>
#include <QSignalBlocker>

GroupSelector NameListGroups(NameListWindow &names) {
    SheetChooser *sheets = names.sheets();
    // Each group is chosen without the chooser's own signal, so it is shown exactly once.
    return {[sheets] { return sheets->titles(); }, [sheets] { return sheets->currentIndex(); },
            [&names, sheets](int index) {
                {
                    const QSignalBlocker quiet(sheets->titleList());
                    sheets->titleList()->setCurrentIndex(index);
                }
                names.showChosenSheet();
            }};
}
