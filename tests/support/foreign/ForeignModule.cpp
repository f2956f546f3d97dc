// A module of another build: it exports the function of every module the program loads and
// refuses every interface version, as a stray library left over from an older install would.
#include "export/CalendarEngine.h"
#include "export/PdfEngine.h"
#include "export/office/XlsxEngine.h"
#include "platform/ZipEngine.h"

#include <string>

class PrinterSeam;

extern "C" {

__attribute__((visibility("default"))) pdfengine::Engine *zenobit_pdf_engine_create(int) {
    return nullptr;
}

__attribute__((visibility("default"))) const zipengine::Functions *zenobit_zip_functions(int) {
    return nullptr;
}

__attribute__((visibility("default"))) PrinterSeam *zenobit_printer_create(int) {
    return nullptr;
}

__attribute__((visibility("default"))) int
zenobit_calendar_text(int, const calendarengine::Calendar &, std::string &) {
    return calendarengine::OtherVersion;
}

__attribute__((visibility("default"))) int
zenobit_xlsx_write(int, const xlsxengine::Workbook &, const char *, const char *, std::string &) {
    return xlsxengine::OtherVersion;
}
}
