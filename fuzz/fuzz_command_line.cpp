// Any bytes as the values put into a request: every template of the catalogue is completed with
// fuzzed file paths and site values, its tokens are replaced by fuzzed values, and the text is
// split by the Windows command-line rules. A value the runner accepts must never change how
// many arguments curl gets, and a quoted argument must come back unchanged.
#include "service/catalogue/CommandLineSplitter.h"
#include "service/catalogue/CommandTemplate.h"
#include "service/catalogue/RequestCatalogue.h"
#include "service/catalogue/RequestValues.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QString TakeText(FuzzedDataProvider &input, size_t most = 64) {
    const std::string bytes = input.ConsumeRandomLengthString(most);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QList<RequestRow> &rows = RequestCatalogue::rows();
    const RequestRow &row = rows.at(input.ConsumeIntegralInRange<qsizetype>(0, rows.size() - 1));

    // File paths come from the private temporary folder, which may hold any character.
    RequestFiles files = RequestFiles::in(TakeText(input, 32) + QLatin1Char('/'));
    ServiceSite site;
    site.domain = TakeText(input, 32);
    RequestCatalogue catalogue;
    catalogue.complete(files, site);
    const CommandTemplate completed = catalogue.completed(row.id);

    // The same template once with harmless values and once with the fuzzed ones.
    CommandTemplate plain = completed;
    CommandTemplate fuzzed = completed;
    for (const QString &token : row.tokens) {
        QString value = TakeText(input, 24);
        const bool accepted = token == QLatin1String("aaaa")
                                  ? requestvalues::IsValidInstituteCode(value)
                                  : requestvalues::IsPlainValue(value);
        if (!accepted || value.isEmpty())
            value = QStringLiteral("x");
        plain = plain.replaced(token, QStringLiteral("x"));
        fuzzed = fuzzed.replaced(token, value);
    }
    if (SplitCommandLine(fuzzed.text()).size() != SplitCommandLine(plain.text()).size())
        std::abort();

    // Any text splits without trouble; a quoted argument splits back to itself.
    const QString free = TakeText(input, 256);
    (void)SplitCommandLine(free);
    if (SplitCommandLine(QuoteArgument(free)) != QStringList{free})
        std::abort();
    if (SplitCommandLine(QuoteArgumentByDoubling(free)) != QStringList{free})
        std::abort();

    // A value put in is never searched for tokens.
    const QString token = TakeText(input, 8);
    if (!token.isEmpty()) {
        const CommandTemplate value = CommandTemplate().appendValue(free);
        if (value.replaced(token, QStringLiteral("!")).text() != free)
            std::abort();
    }
    return 0;
}
