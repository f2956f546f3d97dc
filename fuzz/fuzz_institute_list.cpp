// Any bytes as an administrator's institute list file (line 1 the position to preselect, then
// the JSON array) and as the directory's reply: every institute the chooser shows can be found
// again by the text it shows.
#include "service/signin/InstituteList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void CheckChooser(const QList<Institute> &institutes) {
    const QStringList forms = SortedDisplayForms(institutes);
    if (forms.size() != institutes.size())
        std::abort();
    for (const QString &form : forms) {
        const std::optional<Institute> found = FindInstitute(institutes, form);
        if (!found || found->displayForm() != form)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const std::optional<AdminInstituteList> list = ParseAdminInstituteList(bytes)) {
        if (list->institutes.isEmpty())
            std::abort();
        CheckChooser(list->institutes);
    }
    const QJsonDocument directory = QJsonDocument::fromJson(bytes);
    if (directory.isArray())
        CheckChooser(ParseInstitutes(directory.array()));
    return 0;
}
