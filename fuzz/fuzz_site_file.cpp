// Any bytes as the administrator's site file: every value that ends up on curl's command line
// is either refused or free of blanks, quotation marks, backslashes and control characters.
#include "service/catalogue/ServiceSite.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void RequirePlain(const QString &value) {
    for (const QChar c : value)
        if (c.unicode() <= 32 || c == QLatin1Char('"') || c == QLatin1Char('\\'))
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    ServiceSite site;
    const QStringList refused = ApplySiteText(text, site);
    for (const QString *value :
         {&site.scheme, &site.domain, &site.directoryUrl, &site.directoryKey,
          &site.tokenClassYearStats, &site.tokenProgressLogBook, &site.tokenTeacherGradesBook,
          &site.institute.instituteCode, &site.updateHost})
        RequirePlain(*value);
    (void)site.instituteAddress(site.institute.instituteCode);
    (void)refused;
    return 0;
}
