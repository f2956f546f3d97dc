#pragma once

#include <QMap>
#include <QString>
#include <array>

namespace freshet {

// "2.14.1.6" -> "2.14.01.06": every group after a dot that has exactly one character gets a
// "0" before it.
QString NormaliseFileVersion(const QString &version);
// The normalised version up to its second dot, its second group made two characters long.
QString ShortFileVersion(const QString &normalisedVersion);

// Reads the program's own version block (compiled in from the build): ten text values under
// "StringFileInfo\<Lang>\<key>". A key missing from the block reads as its own name.
class MibVersionInfo {
public:
    enum VersionType {
        vtCompanyName,
        vtFileDescription,
        vtFileVersion,
        vtInternalName,
        vtLegalCopyright,
        vtLegalTradeMark,
        vtOriginalFileName,
        vtProductName,
        vtProductVersion,
        vtComments,
    };
    static constexpr int Count = 10;
    // The key of each value: its enumeration name without "vt".
    static QString keyOf(VersionType type);

    // Freshet's own block.
    MibVersionInfo();
    // Another block (tests); empty means the program has none.
    explicit MibVersionInfo(QMap<QString, QString> block);

    QString Lang() const { return m_lang; }
    void setLang(const QString &lang);
    void refresh();

    QString CompanyName() const { return m_values[vtCompanyName]; }
    QString FileDescription() const { return m_values[vtFileDescription]; }
    QString FileVersion() const { return m_values[vtFileVersion]; }
    QString FileVersionShort() const { return m_fileVersionShort; }
    QString InternalName() const { return m_values[vtInternalName]; }
    QString LegalCopyRight() const { return m_values[vtLegalCopyright]; }
    QString LegalTradeMark() const { return m_values[vtLegalTradeMark]; }
    QString OriginalFileName() const { return m_values[vtOriginalFileName]; }
    QString ProductName() const { return m_values[vtProductName]; }
    QString ProductVersion() const { return m_values[vtProductVersion]; }
    QString Comments() const { return m_values[vtComments]; }

    // The block built into this program.
    static QMap<QString, QString> ownBlock();

private:
    QMap<QString, QString> m_block;
    QString m_lang = QStringLiteral("040E04E2");
    std::array<QString, Count> m_values;
    QString m_fileVersionShort;
};

} // namespace freshet
