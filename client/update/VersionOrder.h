#pragma once

// Version texts and their order. Header only: Freshet compiles the same file, so the client
// and the updater can never disagree about which version is newer.

#include <QString>
#include <QStringList>
#include <optional>

namespace versionorder {

// The part of a text before its first line feed (the whole text when it has none).
inline QString FirstLine(const QString &text) {
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    return end < 0 ? text : text.left(end);
}

// The dot-separated number groups of a version text ("1.21.08.22"), each without its leading
// zeros; nothing when the text is not a version (blanks, letters, empty groups, too long).
inline std::optional<QStringList> VersionGroups(const QString &text) {
    if (text.isEmpty() || text.size() > 64)
        return std::nullopt;
    QStringList groups = text.split(QLatin1Char('.'));
    for (QString &group : groups) {
        if (group.isEmpty())
            return std::nullopt;
        for (const QChar c : group) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        }
        while (group.size() > 1 && group.startsWith(QLatin1Char('0')))
            group.remove(0, 1);
    }
    return groups;
}

// -1, 0 or 1 as a is older than, the same as or newer than b, group by group as numbers; a
// missing group counts as 0 ("1.2" is "1.2.0"). Nothing when either text is not a version.
inline std::optional<int> CompareVersions(const QString &a, const QString &b) {
    const auto ga = VersionGroups(a);
    const auto gb = VersionGroups(b);
    if (!ga || !gb)
        return std::nullopt;
    const qsizetype count = std::max(ga->size(), gb->size());
    for (qsizetype i = 0; i < count; ++i) {
        const QString x = i < ga->size() ? ga->at(i) : QStringLiteral("0");
        const QString y = i < gb->size() ? gb->at(i) : QStringLiteral("0");
        // Without leading zeros the longer number is the larger one.
        if (x.size() != y.size())
            return x.size() < y.size() ? -1 : 1;
        const int order = QString::compare(x, y);
        if (order != 0)
            return order < 0 ? -1 : 1;
    }
    return 0;
}

// True only when both are versions and `candidate` is newer than `installed`.
inline bool IsNewerVersion(const QString &candidate, const QString &installed) {
    const auto order = CompareVersions(candidate, installed);
    return order && *order > 0;
}

// The version a published text announces: its first line without surrounding blanks (a
// carriage return before the line feed included).
inline QString PublishedVersion(const QString &text) {
    return FirstLine(text).trimmed();
}

// The client's program file carries its version after this tag, ended by a line feed, so that
// Freshet knows the installed version without a record of its own (a fresh install has none).
inline constexpr char InstalledVersionTag[] = "\nZENOBIT-INSTALLED-VERSION:";

} // namespace versionorder
