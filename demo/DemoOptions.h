#pragma once

#include <QDate>
#include <string>

// The command line of the demo service.
struct DemoOptions {
    // 0 lets the system pick a free port; the chosen one is printed as "PORT n".
    int port = 0;
    // The apiKey the institute directory expects.
    std::string directoryKey;
    // The day the data is laid out around; invalid means the real date.
    QDate today;
    // A fault switched on from the start (same names as the control endpoint).
    std::string fault;
    // Ends the service when the program that started it ends.
    bool exitWithParent = false;
    bool showHelp = false;

    static const char *defaultDirectoryKey();
    static const char *usage();
    // Fills options from argv; false with a message in error on a bad argument.
    static bool parse(int argc, const char *const *argv, DemoOptions &options, std::string &error);
};
