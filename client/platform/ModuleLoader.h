#pragma once

#include "platform/ModuleInterface.h"

#include <QString>

// The program's modules: libraries that only some commands need (PoDoFo for PDF documents,
// libical for calendar files, libxlsxwriter for spreadsheets, libzip for word-processor files
// and downloaded workbooks), loaded the first time such a command runs instead of at every
// start, where loading them cost more than the rest of the start-up's extra work.
// Program and modules come from the same build; each factory takes an interface version, so a
// stray module of another build is refused. Modules are looked for only in the program's own
// module folder, computed from the program file's location: never the current folder or the
// environment.
namespace moduleloader {

// The module's function, loaded on first use and kept for the run. Null, with `error` telling
// the user which module cannot be loaded and why, when it is missing, broken or lacks the
// function.
void *Function(const Interface &module, QString *error);

template <class F> F Resolve(const Interface &module, QString *error) {
    return reinterpret_cast<F>(Function(module, error));
}

// The error text for a module that was loaded but refused the call (another build's module).
QString ForeignModuleError(const Interface &module);

// What a factory module makes (its function called with the interface version; the caller
// owns it). Null, with `error` set, when the module cannot be loaded or refuses the version.
template <class T> T *Make(const Interface &module, QString *error) {
    const auto factory = Resolve<T *(*)(int)>(module, error);
    if (!factory)
        return nullptr;
    T *made = factory(module.version);
    if (!made && error)
        *error = ForeignModuleError(module);
    return made;
}

// The folder the modules are loaded from, ending with '/'.
QString ModuleFolder();

// Tests only: look in `folder` instead (an empty text returns to the program's own folder).
// The next `Function` call loads from there.
void SetModuleFolderForTests(const QString &folder);

} // namespace moduleloader
