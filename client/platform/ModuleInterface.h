#pragma once

// How the program finds one of its modules (ModuleLoader.h) and what both sides were built
// with. Plain data, without Qt, so the modules themselves can check the version against it.
namespace moduleloader {

struct Interface {
    const char *fileName; // in the program's module folder
    const char *symbol;   // the module's one exported function
    int version;          // passed with every call; a module of another build refuses it
    const char *what;     // the module as the user is told about it (UTF-8)
};

} // namespace moduleloader
