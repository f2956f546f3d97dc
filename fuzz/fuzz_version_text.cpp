// Any bytes as the version texts the client and Freshet read: the published version, the
// record of the installed one and the parameter text Freshet is started with. The order of
// versions must be an order (the same both ways round, transitive, a version equal to
// itself), the texts the client shows must agree with it, and the version put into the
// download counter's address must stay one query value.
#include "Parameters.h"
#include "update/UpdateCheck.h"
#include "update/VersionOrder.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

QString TakeText(FuzzedDataProvider &input, size_t most) {
    const std::string bytes = input.ConsumeRandomLengthString(most);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

void CheckGroups(const QString &text) {
    const std::optional<QStringList> groups = versionorder::VersionGroups(text);
    if (!groups)
        return;
    for (const QString &group : *groups) {
        if (group.isEmpty() || (group.size() > 1 && group.startsWith(QLatin1Char('0'))))
            std::abort();
        for (const QChar c : group)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                std::abort();
    }
    if (versionorder::CompareVersions(text, text) != 0)
        std::abort();
}

bool QueryValueCharacter(QChar c) {
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringLiteral("-._~%").contains(c);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzedDataProvider input(data, size);
    QString texts[3];
    for (QString &text : texts)
        text = versionorder::PublishedVersion(TakeText(input, 48));
    for (const QString &text : texts) {
        if (text.contains(QLatin1Char('\n')) || text != text.trimmed())
            std::abort();
        CheckGroups(text);
    }

    const auto ab = versionorder::CompareVersions(texts[0], texts[1]);
    const auto ba = versionorder::CompareVersions(texts[1], texts[0]);
    if (ab.has_value() != ba.has_value() || (ab && *ab != -*ba))
        std::abort();
    if (versionorder::IsNewerVersion(texts[0], texts[1]) != (ab && *ab > 0))
        std::abort();
    const auto bc = versionorder::CompareVersions(texts[1], texts[2]);
    const auto ac = versionorder::CompareVersions(texts[0], texts[2]);
    if (ab && bc) {
        if (*ab <= 0 && *bc <= 0 && *ac > 0)
            std::abort();
        if (*ab == 0 && *bc == 0 && *ac != 0)
            std::abort();
    }

    // The client's information text names the published version and says one thing.
    const QString published = TakeText(input, 64);
    const QString info = UpdateInfoText(published);
    if (!info.contains(versionorder::PublishedVersion(published)))
        std::abort();
    const bool offered = info.contains(QStringLiteral("új verziója tölthető le"));
    if (offered != PublishesNewerVersion(published) ||
        offered == info.contains(QStringLiteral("Nincs frissítés")))
        std::abort();

    // Freshet's parameter text and the download counter's address built from it.
    const QString parameter = TakeText(input, 128);
    if (const auto parsed = freshet::ParseUpdateParameters({parameter})) {
        if (parsed->usedVersion.contains(QLatin1Char('*')) ||
            (!parsed->updateFolderUrl.isEmpty() && !parsed->updateFolderUrl.endsWith(u'/')) ||
            (!parsed->targetFolder.isEmpty() && !parsed->targetFolder.endsWith(u'/')))
            std::abort();
        const QString url = freshet::DownloadCounterUrl(parsed->updateFolderUrl, texts[0]);
        const qsizetype at = url.lastIndexOf(QStringLiteral("&vers="));
        if (at < 0)
            std::abort();
        for (const QChar c : url.mid(at + 6))
            if (!QueryValueCharacter(c))
                std::abort();
    } else if (parameter.count(QLatin1Char('*')) >= 2) {
        std::abort();
    }
    return 0;
}
