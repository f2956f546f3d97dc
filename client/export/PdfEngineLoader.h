#pragma once

#include "export/PdfEngine.h"

#include <QString>

#include <memory>

// Finds and loads the PDF module the first time a PDF is made; it stays loaded for the run.
// The module is looked for only in the program's own module folder, computed from the
// program file's location: never the current folder or the environment.
namespace pdfengineloader {

// A new engine, or null with `error` telling the user what could not be loaded.
std::unique_ptr<pdfengine::Engine> NewEngine(QString *error);

// The folder the module is loaded from, ending with '/'.
QString ModuleFolder();

// Tests only: look in `folder` instead (an empty text returns to the program's own folder).
// The next `NewEngine` loads from there.
void SetModuleFolderForTests(const QString &folder);

} // namespace pdfengineloader
