/*
 * Parses the demo service's command line into DemoOptions, and supplies the usage text and the
 * default directory key. parse starts from default options with the default key and reads the
 * arguments left to right. Options that take a value consume the next argument. The first bad or
 * unknown argument stops parsing with a message.
 */
#include "DemoOptions.h"

#include "Faults.h"

#include <charconv>
#include <cstring>

const char *DemoOptions::defaultDirectoryKey() {
    return "7c3e5a10-2b4f-4d8e-9a61-5f0d3c8b2e47";
}

const char *DemoOptions::usage() {
    return "zenobit-demo-service [--port N] [--directory-key KEY] [--today YYYY-MM-DD]\n"
           "                     [--fault MODE] [--exit-with-parent]\n"
           "  --port N            listen on 127.0.0.1:N; 0 (default) picks a free port\n"
           "  --directory-key K   apiKey of the institute directory\n"
           "  --today D           lay the school data out around this day\n"
           "  --fault MODE        start with a fault switched on (html-error, malformed-json,\n"
           "                      truncated-json, slow, hang, status-500, short-document,\n"
           "                      wrong-password, wrong-shape, missing-members, invalid-utf8,\n"
           "                      huge-reply, stall-mid-reply, html-workbook, zip-bomb,\n"
           "                      multiplied-sheets, streamed-reply, quadratic-page,\n"
           "                      huge-headers, hostile-names)\n"
           "  --exit-with-parent  end when the starting program ends\n";
}

bool DemoOptions::parse(int argc, const char *const *argv, DemoOptions &options,
                        std::string &error) {
    // Reset first, so a reused options object keeps nothing from an earlier call.
    options = DemoOptions{};
    options.directoryKey = defaultDirectoryKey();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument; when the option is the last one, it fails instead of reading
        // past argv.
        auto value = [&](std::string &out) {
            if (i + 1 >= argc) {
                error = "missing value after " + arg;
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--port") {
            if (!value(text))
                return false;
            int port = -1;
            // The whole text must be a number from 0 to 65535: 8080 passes, 8080x fails on the
            // leftover character, 70000 fails the range and an empty text fails in from_chars.
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
            if (ec != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535) {
                error = "bad port: " + text;
                return false;
            }
            options.port = port;
        } else if (arg == "--directory-key") {
            if (!value(options.directoryKey))
                return false;
            // An explicitly empty key is refused; the default applies only when the option is
            // absent.
            if (options.directoryKey.empty()) {
                error = "the directory key must not be empty";
                return false;
            }
        } else if (arg == "--today") {
            if (!value(text))
                return false;
            options.today = QDate::fromString(QString::fromStdString(text), Qt::ISODate);
            if (!options.today.isValid()) {
                error = "bad date: " + text;
                return false;
            }
        } else if (arg == "--fault") {
            if (!value(options.fault))
                return false;
            // Uses the same names the control endpoint takes, so a misspelt mode fails at start.
            if (!Faults::modeFromName(options.fault)) {
                error = "unknown fault: " + options.fault;
                return false;
            }
        } else if (arg == "--exit-with-parent") {
            options.exitWithParent = true;
        } else if (arg == "--help" || arg == "-h") {
            // Only a flag: parsing goes on, so a later bad argument still returns false.
            options.showHelp = true;
        } else {
            error = "unknown argument: " + arg;
            return false;
        }
    }
    return true;
}
