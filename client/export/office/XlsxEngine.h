#pragma once

#include "export/office/SpreadsheetDocument.h"
#include "platform/ModuleInterface.h"

#include <string>
#include <vector>

// What the spreadsheet module does for `WriteXlsxFile`: the sheets of a workbook model written
// as an .xlsx file with libxlsxwriter, which the program loads only when it first writes a
// spreadsheet (ModuleLoader.h says why). Program and module come from the same build; the
// interface version keeps a stray module of another build from being used.
namespace xlsxengine {

// The module's one exported function, `WriteWorkbook`.
inline constexpr moduleloader::Interface Module{"zenobit-xlsx.so", "zenobit_xlsx_write", 2,
                                                "A munkafüzet-készítő modul"};

struct Workbook {
    std::vector<const ExcelSheet *> sheets;
    int activeSheet = 1; // 1-based
};

enum Result : int { Written = 0, Failed = 1, OtherVersion = 2 };

// Writes `workbook` to `file` (the local 8-bit encoding); `tempFolder` (null: the system's)
// holds the library's working files. On Failed, `reason` says why and the file may be partial.
using WriteWorkbook = int (*)(int version, const Workbook &workbook, const char *file,
                              const char *tempFolder, std::string &reason);

} // namespace xlsxengine
