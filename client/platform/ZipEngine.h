#pragma once

#include "platform/ModuleInterface.h"

#include <cstddef>
#include <string>
#include <vector>

// What the archive module does: ZIP archives with libzip, which the program loads only when it
// first writes a word-processor file or reads a downloaded workbook (ModuleLoader.h says why).
// Program and module come from the same build; the interface version keeps a stray module of
// another build from being used. Names and paths in UTF-8 / the local 8-bit encoding.
namespace zipengine {

// The module's one exported function: `const Functions *zenobit_zip_functions(int version)`,
// null when `version` is not the module's own.
inline constexpr moduleloader::Interface Module{"zenobit-zip.so", "zenobit_zip_functions", 1,
                                                "A tömörített fájlokat kezelő modul"};

struct Part {
    std::string name; // the entry's name in the archive
    const char *data = nullptr;
    size_t size = 0;
};

enum class ReadStatus : int { Read, Missing, Failed };

struct Functions {
    // A new archive at `file` (a file there is replaced) holding `parts`, deflated. False, with
    // `reason` set, when it cannot be written; what was written is left for the caller.
    bool (*write)(const char *file, const std::vector<Part> &parts, std::string &reason);
    // An archive opened for reading; null when `file` is none.
    void *(*open)(const char *file);
    // The whole entry `name` into the buffer `buffer(context, size)` gives for its declared
    // size. An entry that is damaged, declares more than `mostBytes` or inflates to other than
    // it declares is Failed.
    ReadStatus (*read)(void *archive, const char *name, unsigned long long mostBytes,
                       char *(*buffer)(void *context, size_t size), void *context);
    void (*close)(void *archive);
};

} // namespace zipengine
