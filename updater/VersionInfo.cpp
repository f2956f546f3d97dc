/*
 * Turns the version block compiled into the program into ten text values. The constructor and
 * setLang both call refresh. Refresh looks each key up under the current language, falls back to
 * the key's own name, normalises FileVersion and derives its short form. The getters only read
 * what refresh stored.
 */
#include "VersionInfo.h"

#include "FreshetBuild.h"

#include <QStringList>

namespace freshet {

QString NormaliseFileVersion(const QString &version) {
    QStringList groups = version.split(QLatin1Char('.'));
    // Starts at 1, so the first group is never padded. An empty group stays empty, and a string
    // without dots comes back unchanged.
    for (qsizetype i = 1; i < groups.size(); ++i) {
        if (groups[i].size() == 1)
            groups[i].prepend(QLatin1Char('0'));
    }
    return groups.join(QLatin1Char('.'));
}

QString ShortFileVersion(const QString &normalisedVersion) {
    const qsizetype firstDot = normalisedVersion.indexOf(QLatin1Char('.'));
    const qsizetype secondDot =
        firstDot < 0 ? -1 : normalisedVersion.indexOf(QLatin1Char('.'), firstDot + 1);
    QString shortVersion = secondDot < 0 ? normalisedVersion : normalisedVersion.left(secondDot);
    if (firstDot >= 0 && shortVersion.size() - firstDot - 1 == 1)
        shortVersion.insert(firstDot + 1, QLatin1Char('0'));
    return shortVersion;
}

QString MibVersionInfo::keyOf(VersionType type) {
    // The order must follow the VersionType enumeration, because the enum value indexes this
    // array.
    static const char *const keys[Count] = {
        "CompanyName",    "FileDescription",  "FileVersion", "InternalName",   "LegalCopyright",
        "LegalTradeMark", "OriginalFileName", "ProductName", "ProductVersion", "Comments"};
    return QString::fromLatin1(keys[type]);
}

QMap<QString, QString> MibVersionInfo::ownBlock() {
    // Uses the same language part as the default of m_lang, so a default-constructed object finds
    // every one of the ten values here.
    const QString prefix = QStringLiteral("StringFileInfo\\040E04E2\\");
    return {
        {prefix + QStringLiteral("CompanyName"), QString::fromUtf8(freshetbuild::companyName)},
        {prefix + QStringLiteral("FileDescription"),
         QStringLiteral("Freshet, a Zenobit frissítő programja")},
        {prefix + QStringLiteral("FileVersion"), QString::fromLatin1(freshetbuild::fileVersion)},
        {prefix + QStringLiteral("InternalName"), QStringLiteral("Freshet")},
        {prefix + QStringLiteral("LegalCopyright"), QString::fromUtf8(freshetbuild::copyright)},
        {prefix + QStringLiteral("LegalTradeMark"), QString::fromUtf8(freshetbuild::copyright)},
        {prefix + QStringLiteral("OriginalFileName"), QStringLiteral("freshet")},
        {prefix + QStringLiteral("ProductName"), QStringLiteral("Freshet")},
        {prefix + QStringLiteral("ProductVersion"),
         QString::fromLatin1(freshetbuild::productVersion)},
        {prefix + QStringLiteral("Comments"),
         QStringLiteral("Letölti és aláírásuk ellenőrzése után kicseréli a Zenobit fájljait.")},
    };
}

MibVersionInfo::MibVersionInfo() : MibVersionInfo(ownBlock()) {}

MibVersionInfo::MibVersionInfo(QMap<QString, QString> block) : m_block(std::move(block)) {
    refresh();
}

void MibVersionInfo::setLang(const QString &lang) {
    m_lang = lang;
    refresh();
}

void MibVersionInfo::refresh() {
    // With an empty block the values are left as they were, which after construction means empty
    // strings.
    if (m_block.isEmpty())
        return;
    for (int i = 0; i < Count; ++i) {
        const QString key = keyOf(VersionType(i));
        // A missing key reads as its own name, e.g. "FileVersion". That name has no dot, so it
        // passes through both normalisations unchanged.
        m_values[i] = m_block.value(
            QStringLiteral("StringFileInfo\\") + m_lang + QLatin1Char('\\') + key, key);
    }
    m_values[vtFileVersion] = NormaliseFileVersion(m_values[vtFileVersion]);
    m_fileVersionShort = ShortFileVersion(m_values[vtFileVersion]);
}

} // namespace freshet
