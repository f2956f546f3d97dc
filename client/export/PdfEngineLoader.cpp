/*
 * Loads the PDF module from one folder and hands out engines made by its factory. A process-wide
 * record guarded by a mutex keeps the test folder, the file the factory came from and the factory
 * itself. A changed folder therefore makes the next call load anew.
 */
#include "export/PdfEngineLoader.h"

#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <mutex>

namespace {

struct LoadedModule {
    std::mutex lock;
    QString folderForTests;
    QString loadedFrom; // the module file the factory belongs to
    pdfengine::Factory factory = nullptr;
};

LoadedModule &Module() {
    static LoadedModule module;
    return module;
}

QString ProgramModuleFolder() {
    // ZENOBIT_MODULE_PATH: from the program's folder to its modules, the same in the build
    // folder and in the installed layout (bin/ beside lib/zenobit/).
    return QDir::cleanPath(platform::executableFolder() + QStringLiteral(ZENOBIT_MODULE_PATH)) +
           QLatin1Char('/');
}

QString LoadError(const QString &file, const QString &reason) {
    QString text =
        QStringLiteral("A PDF-készítő modul nem tölthető be: ") + QDir::toNativeSeparators(file);
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    return text;
}

} // namespace

namespace pdfengineloader {

QString ModuleFolder() {
    LoadedModule &module = Module();
    std::lock_guard<std::mutex> guard(module.lock);
    // Both branches end with '/', so a file name can be appended directly.
    return module.folderForTests.isEmpty() ? ProgramModuleFolder() : module.folderForTests;
}

void SetModuleFolderForTests(const QString &folder) {
    LoadedModule &module = Module();
    std::lock_guard<std::mutex> guard(module.lock);
    module.folderForTests =
        folder.isEmpty() ? QString() : QDir::cleanPath(folder) + QLatin1Char('/');
}

std::unique_ptr<pdfengine::Engine> NewEngine(QString *error) {
    // Computed before taking the lock, because ModuleFolder locks the same non-recursive mutex
    // itself.
    const QString file = ModuleFolder() + QString::fromLatin1(pdfengine::ModuleFileName);
    LoadedModule &module = Module();
    std::lock_guard<std::mutex> guard(module.lock);
    // Only a new path, or one whose last load failed, loads again; otherwise the factory kept from
    // the earlier load is reused.
    if (module.loadedFrom != file) {
        // Cleared first so that a failure below leaves no factory of an earlier file in place, and
        // the next call tries again.
        module.factory = nullptr;
        module.loadedFrom.clear();
        if (!QFileInfo(file).isFile()) {
            if (error)
                *error = LoadError(file, QStringLiteral("A fájl nem található."));
            return nullptr;
        }
        // Never unloaded: the library keeps its state (fonts, encodings) for the whole run.
        QLibrary library(file);
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        const auto factory =
            reinterpret_cast<pdfengine::Factory>(library.resolve(pdfengine::FactoryName));
        if (!factory) {
            if (error)
                *error = LoadError(file, QStringLiteral("A modul sérült vagy hiányos.\n") +
                                             library.errorString());
            return nullptr;
        }
        module.factory = factory;
        module.loadedFrom = file;
    }
    // A factory that rejects the version returns null, which is reported as a module of another
    // release; the library stays loaded.
    std::unique_ptr<pdfengine::Engine> engine(module.factory(pdfengine::InterfaceVersion));
    if (!engine && error)
        *error =
            LoadError(file, QStringLiteral("A modul a program egy másik kiadásához tartozik."));
    return engine;
}

} // namespace pdfengineloader
