#pragma once

#include <QString>

#include <functional>

// The program's modules: libraries that only some commands need (PoDoFo for PDF documents,
// libical for calendar files, libxlsxwriter for spreadsheets, libzip for word-processor files
// and downloaded workbooks), loaded the first time such a command runs instead of at every
// start, where loading them cost more than the rest of the start-up's extra work.
// Program and modules come from the same build; each factory takes an interface version, so a
// stray module of another build is refused. Modules are looked for only in the program's own
// module folder, computed from the program file's location: never the current folder or the
// environment.
namespace moduleloader {

// The function `symbol` of module `fileName`, loaded on first use and kept for the run. Null,
// with `error` telling the user that `what` cannot be loaded and why, when the module is
// missing, broken or lacks the function.
void *Function(const char *fileName, const char *symbol, const QString &what, QString *error);

// The error text for a module that was loaded but refused the call (another build's module).
QString ForeignModuleError(const char *fileName, const QString &what);

// The folder the modules are loaded from, ending with '/'.
QString ModuleFolder();

// Tests only: look in `folder` instead (an empty text returns to the program's own folder).
// The next `Function` call loads from there.
void SetModuleFolderForTests(const QString &folder);

} // namespace moduleloader
