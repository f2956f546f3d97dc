#include "platform/ModuleLoader.h"

#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>

#include <mutex>

namespace {

struct LoadedModules {
    std::mutex lock;
    QString folderForTests;
    QHash<QString, void *> functions; // module file and symbol -> function
};

LoadedModules &Modules() {
    static LoadedModules modules;
    return modules;
}

QString ProgramModuleFolder() {
    // ZENOBIT_MODULE_PATH: from the program's folder to its modules, the same in the build
    // folder and in the installed layout (bin/ beside lib/zenobit/).
    return QDir::cleanPath(platform::executableFolder() + QStringLiteral(ZENOBIT_MODULE_PATH)) +
           QLatin1Char('/');
}

QString FolderLocked(const LoadedModules &modules) {
    return modules.folderForTests.isEmpty() ? ProgramModuleFolder() : modules.folderForTests;
}

QString LoadError(const QString &what, const QString &file, const QString &reason) {
    return what + QStringLiteral(" nem tölthető be: ") + QDir::toNativeSeparators(file) +
           QLatin1Char('\n') + reason;
}

} // namespace

#if defined(__SANITIZE_ADDRESS__) && !defined(__clang__)
// Sanitizer builds with GCC: the modules' libraries (PoDoFo, libjpeg) keep thread-local data,
// which a library loaded at run time gets in dynamic TLS, and this libasan's tracking of dynamic
// TLS (through __tls_get_addr) records a bogus block that crashes the leak check at exit. The
// programs that load modules leave that tracking off; ASAN_OPTIONS still overrides it.
extern "C" const char *__asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace moduleloader {

QString ModuleFolder() {
    LoadedModules &modules = Modules();
    std::lock_guard<std::mutex> guard(modules.lock);
    return FolderLocked(modules);
}

void SetModuleFolderForTests(const QString &folder) {
    LoadedModules &modules = Modules();
    std::lock_guard<std::mutex> guard(modules.lock);
    modules.folderForTests =
        folder.isEmpty() ? QString() : QDir::cleanPath(folder) + QLatin1Char('/');
}

void *Function(const Interface &module, QString *error) {
    LoadedModules &modules = Modules();
    std::lock_guard<std::mutex> guard(modules.lock);
    const QString what = QString::fromUtf8(module.what);
    const QString file = FolderLocked(modules) + QString::fromLatin1(module.fileName);
    const QString key = file + QLatin1Char('\n') + QString::fromLatin1(module.symbol);
    if (void *known = modules.functions.value(key))
        return known;
    if (!QFileInfo(file).isFile()) {
        if (error)
            *error = LoadError(what, file, QStringLiteral("A fájl nem található."));
        return nullptr;
    }
    // Never unloaded: a library keeps its state (fonts, time zones) for the whole run.
    QLibrary library(file);
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    void *function = reinterpret_cast<void *>(library.resolve(module.symbol));
    if (!function) {
        if (error)
            *error =
                LoadError(what, file,
                          QStringLiteral("A modul sérült vagy hiányos.\n") + library.errorString());
        return nullptr;
    }
    modules.functions.insert(key, function);
    return function;
}

QString ForeignModuleError(const Interface &module) {
    return LoadError(QString::fromUtf8(module.what),
                     ModuleFolder() + QString::fromLatin1(module.fileName),
                     QStringLiteral("A modul a program egy másik kiadásához tartozik."));
}

} // namespace moduleloader
