/*
 * Reads, repairs and writes the program's INI settings. LoadSettings creates the data folders and
 * prunes the download archive. It then reads a size-limited file from the data folder, or else
 * from the program folder, and hands the text to ParseSettingsText. ParseSettingsText starts from
 * the Settings defaults and holds each value it reads to the ranges the controls offer.
 * FormatSettingsText builds the CRLF text that SaveSettings writes atomically, using the same key
 * names and number forms the parser reads back. Helpers for colours, fonts and the sorted name
 * list are shared with the windows.
 */
#include "base/Settings.h"

#include "base/Collation.h"
#include "base/IniText.h"
#include "base/Messages.h"

#include "BuildInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSaveFile>
#include <QStringConverter>

#include <algorithm>
#include <cmath>

namespace {

// Builds a default timetable rule: "St," and the four show flags, then three line blocks R1 to R3,
// each padded to sixteen number pairs, then a closing "Vg".
QString rule(const char *showFlags, const char *line1Cuts, const char *line2Cuts) {
    // Positions 12..33 of each line block are eleven unused pairs "0,10".
    auto block = [](const char *cuts) {
        QString s = QString::fromLatin1(cuts);
        // The pair count comes from the commas. "1,10,1,6" has three commas, so (3 + 1) / 2 = 2
        // pairs, and fourteen ",0,10" pairs are appended; "1,10" gets fifteen.
        int pairs = int(s.count(QLatin1Char(',')) + 1) / 2;
        for (int i = pairs; i < 16; ++i)
            s += QStringLiteral(",0,10");
        return s;
    };
    // The third line block is always the single pair "0,10", padded like the others.
    return QStringLiteral("St,") + QString::fromLatin1(showFlags) + QStringLiteral(",R1,20,") +
           block(line1Cuts) + QStringLiteral(",R2,20,") + block(line2Cuts) +
           QStringLiteral(",R3,20,") + block("0,10") + QStringLiteral(",Vg");
}

const QString kMainSection = QStringLiteral("Main");

} // namespace

const QString CutRuleTeacher = rule("0,1,1,0", "1,10", "0,10");
const QString CutRuleRoom = rule("0,1,0,1", "1,10", "0,10");
const QString CutRuleStudent = rule("0,1,0,1", "1,10,1,6", "0,10");
const QString CutRuleClass = rule("0,1,1,0", "1,10,1,6", "1,5,1,5");
const QString DefaultNameEntry = QStringLiteral("?? <?\?>");

// Splits a Windows colour value into its channels: 0x00225B1E gives red 0x1E, green 0x5B and blue
// 0x22. Bits above 23 are ignored.
QColor WinColor(quint32 value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

void SortNames(QStringList &names) {
    // Repeats go before sorting: a file may list one name thousands of times, and each
    // comparison in the Hungarian collation is costly.
    names.removeDuplicates();
    SortHungarian(names);
}

// The comparison is exact and case-sensitive, so an entry that differs only in case is appended
// and then sorted in.
void AddName(QStringList &names, const QString &entry) {
    if (names.contains(entry))
        return;
    names.append(entry);
    // The whole list is re-sorted after each addition, so adding many names in a row costs one
    // sort per name.
    SortNames(names);
}

// Style bits are bold 1, italic 2, underline 4 and strike-out 8, so a bold italic 11-point Arial
// gives "Arial,11,3".
QString FontToSettingText(const QFont &font) {
    int style = 0;
    if (font.bold())
        style |= 1;
    if (font.italic())
        style |= 2;
    if (font.underline())
        style |= 4;
    if (font.strikeOut())
        style |= 8;
    // pointSize is -1 for a font sized in pixels, so the rounded fractional size is used in that
    // case.
    const int points = font.pointSize() > 0 ? font.pointSize() : qRound(font.pointSizeF());
    return font.family() + QLatin1Char(',') + QString::number(points) + QLatin1Char(',') +
           QString::number(style);
}

// Any malformed part (not three fields, a non-number, a size of zero or less, an empty family)
// returns the whole default Arial 12 plain. A text is never partly applied.
QFont SettingTextToFont(const QString &text) {
    QFont font(QStringLiteral("Arial"), 12);
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 3)
        return font;
    bool sizeOk = false, styleOk = false;
    const int points = parts[1].trimmed().toInt(&sizeOk);
    const int style = parts[2].trimmed().toInt(&styleOk);
    if (!sizeOk || !styleOk || points <= 0 || parts[0].trimmed().isEmpty())
        return font;
    font.setFamily(parts[0].trimmed());
    font.setPointSize(points);
    font.setBold(style & 1);
    font.setItalic(style & 2);
    font.setUnderline(style & 4);
    font.setStrikeOut(style & 8);
    return font;
}

// A trace for the print range 6..72: "Arial,99,17" gives "Arial,72,1", and "Arial,3,-2" gives
// "Arial,6,0".
QString BoundedFontText(const QString &text, int minSize, int maxSize) {
    const QStringList parts = text.split(QLatin1Char(','));
    // A text that is not three fields with a family comes back untouched, as does one whose size
    // or style is not a whole number. SettingTextToFont later reads such a text as Arial 12.
    if (parts.size() != 3 || parts[0].trimmed().isEmpty())
        return text;
    bool sizeOk = false, styleOk = false;
    const qint64 points = parts[1].trimmed().toLongLong(&sizeOk);
    const qint64 style = parts[2].trimmed().toLongLong(&styleOk);
    if (!sizeOk || !styleOk)
        return text;
    // The family is kept untrimmed, exactly as written. Size and style are rewritten as plain
    // decimals, and style & 15 drops any bit beyond the four style flags.
    return parts[0] + QLatin1Char(',') +
           QString::number(std::clamp<qint64>(points, minSize, maxSize)) + QLatin1Char(',') +
           QString::number(style < 0 ? 0 : style & 15);
}

// mkpath also creates missing parent folders, and its result is not checked. A folder that could
// not be created shows up only when a file is written into it.
void CreateDataFolders(const Folders &folders) {
    QDir dir;
    dir.mkpath(folders.dataFolder);
    for (const QString &sub : {folders.docFolder(), folders.pdfFolder(), folders.txtFolder(),
                               folders.xlsFolder(), folders.icsFolder(), folders.archiveFolder()})
        dir.mkpath(sub);
    // Downloads hold pupils' grades and names: the user's only. Exports are the user's to share.
    QFile::setPermissions(folders.archiveFolder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A file is removed only when its last change lies more than 60 days before now. A file changed
// exactly 60 days earlier is kept.
void CleanArchive(const Folders &folders, const QDateTime &now) {
    const QDateTime limit = now.addDays(-60);
    const QDir dir(folders.archiveFolder());
    // Hidden and system files are included. Only files are listed, so subfolders and their
    // contents are left alone, and failed removals are ignored.
    const auto entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &info : entries) {
        if (limit > info.lastModified())
            QFile::remove(info.absoluteFilePath());
    }
}

namespace {

// Beyond this the Count value is not believed; the names would not fit a list anyway.
constexpr qint64 kMaxNames = 10000;

// Reads a colour as a number (decimal, "$" or "0x" hexadecimal). A value below 0 or above
// 0xFFFFFFFF falls back to the default instead of being cut to 32 bits.
quint32 colour(const IniText &ini, const QString &key, quint32 def) {
    const qint64 v = ini.integer(QStringLiteral("Colors"), key, def);
    return (v < 0 || v > 0xFFFFFFFFLL) ? def : quint32(v);
}

} // namespace

// Each value starts from its Settings default and keeps it when the key is missing or unreadable.
// Only [Main], [Colors], [Orarend], [Names] and [Font] are read, so the informational section and
// Color3/Color4 written by FormatSettingsText are ignored.
Settings ParseSettingsText(const QString &text) {
    const IniText ini(text);
    Settings s;
    s.SaveSetup = ini.boolean(kMainSection, QStringLiteral("SaveSetup"), s.SaveSetup);
    s.SaveSetupMessage =
        ini.boolean(kMainSection, QStringLiteral("SaveSetupMessage"), s.SaveSetupMessage);
    s.UpdateView = ini.boolean(kMainSection, QStringLiteral("UpdateView"), s.UpdateView);
    s.Update = ini.boolean(kMainSection, QStringLiteral("Update"), s.Update);
    s.StartLogin = ini.boolean(kMainSection, QStringLiteral("StartLogin"), s.StartLogin);
    // A hand-edited file is held to what the settings dialog offers: a countdown of a few
    // ticks would give up on every request before curl has even read its input.
    s.EmExit = int(std::clamp<qint64>(ini.integer(kMainSection, QStringLiteral("EmExit"), s.EmExit),
                                      Settings::MinEmExit, Settings::MaxEmExit));
    // NaN or infinity keeps the default of 60. A finite value is clamped, so 0.5 becomes 1 and
    // 5000 becomes 3650.
    const double oldDay = ini.real(kMainSection, QStringLiteral("OldDay"), s.OldDay);
    if (std::isfinite(oldDay))
        s.OldDay = std::clamp(oldDay, Settings::MinOldDay, Settings::MaxOldDay);
    s.Color1 = colour(ini, QStringLiteral("Color1"), s.Color1);
    s.Color2 = colour(ini, QStringLiteral("Color2"), s.Color2);
    for (int i = 0; i < 5; ++i)
        s.Vagas[size_t(i)] = ini.string(QStringLiteral("Orarend"),
                                        QStringLiteral("Vagas%1").arg(i + 1), s.Vagas[size_t(i)]);
    // A missing or negative Count reads no names, and a Count of 50000 reads only Name1 to
    // Name10000.
    const qint64 count = std::clamp<qint64>(
        ini.integer(QStringLiteral("Names"), QStringLiteral("Count"), 0), 0, kMaxNames);
    // A missing NameN entry becomes DefaultNameEntry, so gaps produce that placeholder; SortNames
    // then collapses repeats of it into one.
    for (qint64 i = 1; i <= count; ++i)
        s.namesList.append(
            ini.string(QStringLiteral("Names"), QStringLiteral("Name%1").arg(i), DefaultNameEntry));
    SortNames(s.namesList);
    const QString font = QStringLiteral("Font");
    // Sizes outside what the font commands offer would leave a window looking empty.
    auto screenFont = [&](const QString &key, const QString &def) {
        return BoundedFontText(ini.string(font, key, def), Settings::MinScreenFontSize,
                               Settings::MaxScreenFontSize);
    };
    auto printFont = [&](const QString &key, const QString &def) {
        return BoundedFontText(ini.string(font, key, def), Settings::MinPrintFontSize,
                               Settings::MaxPrintFontSize);
    };
    s.Display = screenFont(QStringLiteral("Display"), s.Display);
    s.TanarNyomtatoList = printFont(QStringLiteral("TanarNyomtatoList"), s.TanarNyomtatoList);
    s.TanarNyomtatoTablazat =
        printFont(QStringLiteral("TanarNyomtatoTablazat"), s.TanarNyomtatoTablazat);
    s.OrarendListPrint1 = printFont(QStringLiteral("OrarendListPrint1"), s.OrarendListPrint1);
    s.OrarendListPrint2 = printFont(QStringLiteral("OrarendListPrint2"), s.OrarendListPrint2);
    return s;
}

// Order matters: the folders exist before the archive is pruned, and the program folder's file is
// read before it is deleted.
void LoadSettings(const Folders &folders, Settings &settings) {
    CreateDataFolders(folders);
    CleanArchive(folders, QDateTime::currentDateTime());
    const QString dataFile = folders.dataFolder + QStringLiteral("zenobit.ini");
    const QString exeFile = folders.exeFolder + QStringLiteral("zenobit.ini");
    // The data folder's file wins whenever it exists, even when it cannot be opened. If the chosen
    // file does not open, the text stays empty and all defaults apply.
    QFile file(QFile::exists(dataFile) ? dataFile : exeFile);
    QString text;
    if (file.open(QIODevice::ReadOnly)) {
        // One byte more than the limit is requested, so a result longer than the limit shows the
        // file is too large without reading all of it.
        QByteArray bytes = file.read(std::min(file.size(), MaxSettingsFileSize) + 1);
        if (bytes.size() > MaxSettingsFileSize) {
            // Whole lines within the limit are read; the rest of a runaway file is not.
            bytes.truncate(MaxSettingsFileSize);
            // If the kept bytes contain no newline, lastIndexOf gives -1, the text becomes empty
            // and the defaults apply.
            bytes.truncate(bytes.lastIndexOf('\n') + 1);
        }
        // The bytes are taken as UTF-8, the encoding SaveSettings writes.
        auto decoder = QStringDecoder(QStringDecoder::Utf8);
        text = decoder(bytes);
        file.close();
    }
    // The parsed result replaces every field of settings, including the names list, instead of
    // merging into it.
    settings = ParseSettingsText(text);
    // A file left in the program folder by an older version is read once; from now on
    // it lives in the data folder.
    if (QFile::exists(exeFile))
        QFile::remove(exeFile);
}

namespace {

// Writes eight uppercase hexadecimal digits after "$", so 0x00225B1E gives "$00225B1E", a form
// IniText::integer reads back.
QString hexColour(quint32 v) {
    return QStringLiteral("$") + QStringLiteral("%1").arg(v, 8, 16, QLatin1Char('0')).toUpper();
}

// Written as "1" or "0", which IniText::boolean reads back.
QString boolText(bool b) {
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// The system's short date and long time, without a time-zone part.
QString lastDateText(const QDateTime &when, const QLocale &locale) {
    // The 't' format letter is the time zone; removing it and trimming turns "HH:mm:ss t" into
    // "HH:mm:ss".
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(QLatin1Char('t'));
    timeFormat = timeFormat.trimmed();
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(when.time(), timeFormat);
}

} // namespace

// Sections come in a fixed order, and each one except the first is preceded by an empty line.
// Values are written unquoted, so their characters go into the file unchanged.
QString FormatSettingsText(const Settings &settings, const Folders &folders,
                           const SettingsWriteInfo &info) {
    const QLocale locale = info.locale;
    QStringList lines;
    auto section = [&](const QString &name) {
        if (!lines.isEmpty())
            lines << QString();
        lines << QLatin1Char('[') + name + QLatin1Char(']');
    };
    auto key = [&](const QString &name, const QString &value) {
        lines << name + QLatin1Char('=') + value;
    };

    section(QStringLiteral("Zenobit"));
    key(QStringLiteral("Name"), QStringLiteral("Zenobit"));
    key(QStringLiteral("Version"), QString::fromLatin1(programVersion));
    key(QStringLiteral("Copyright"), info.copyright);
    key(QStringLiteral("LastDate"), lastDateText(info.lastDate, locale));
    key(QStringLiteral("HomeDir"), folders.exeFolder);
    key(QStringLiteral("ExportDir"), folders.dataFolder);
    // The update page value is followed by two ';' lines after a CRLF. A reader skips these as
    // comments, so the note sits just below the key.
    key(QStringLiteral("Honlap"),
        info.updatePage +
            QStringLiteral("\r\n; A \"Zenobit\" szekció elemei nem lesznek visszaolvasva.\r\n"
                           "; Csak információs célból van ez a szekció."));

    section(kMainSection);
    key(QStringLiteral("SaveSetup"), boolText(settings.SaveSetup));
    key(QStringLiteral("SaveSetupMessage"), boolText(settings.SaveSetupMessage));
    key(QStringLiteral("UpdateView"), boolText(settings.UpdateView));
    key(QStringLiteral("Update"), boolText(settings.Update));
    key(QStringLiteral("StartLogin"), boolText(settings.StartLogin));
    key(QStringLiteral("EmExit"), QString::number(settings.EmExit));
    // Group separators are left out, so a value such as 1000 gets no thousands separator. Fifteen
    // significant digits keep a fractional OldDay precise enough to read back through
    // IniText::real.
    QLocale numbers = locale;
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    key(QStringLiteral("OldDay"), numbers.toString(settings.OldDay, 'g', 15));

    section(QStringLiteral("Colors"));
    key(QStringLiteral("Color1"), hexColour(settings.Color1));
    key(QStringLiteral("Color2"), hexColour(settings.Color2));
    key(QStringLiteral("Color3"), hexColour(Settings::Color3));
    key(QStringLiteral("Color4"), hexColour(Settings::Color4));

    section(QStringLiteral("Orarend"));
    for (int i = 0; i < 5; ++i)
        key(QStringLiteral("Vagas%1").arg(i + 1), settings.Vagas[size_t(i)]);

    section(QStringLiteral("Names"));
    // Count and the NameN numbering from 1 match the reading loop in ParseSettingsText.
    key(QStringLiteral("Count"), QString::number(settings.namesList.size()));
    for (qsizetype i = 0; i < settings.namesList.size(); ++i)
        key(QStringLiteral("Name%1").arg(i + 1), settings.namesList[i]);

    section(QStringLiteral("Font"));
    key(QStringLiteral("Display"), settings.Display);
    key(QStringLiteral("TanarNyomtatoList"), settings.TanarNyomtatoList);
    key(QStringLiteral("TanarNyomtatoTablazat"), settings.TanarNyomtatoTablazat);
    key(QStringLiteral("OrarendListPrint1"), settings.OrarendListPrint1);
    key(QStringLiteral("OrarendListPrint2"), settings.OrarendListPrint2);

    // Every line ends in CRLF, the last one included.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

bool SaveSettings(const Folders &folders, const Settings &settings, const SettingsWriteInfo &info,
                  const Messages &messages) {
    // Written beside the old file and renamed over it, so a failed save keeps the old one.
    QSaveFile file(folders.dataFolder + QStringLiteral("zenobit.ini"));
    // Each step runs only if the one before it succeeded. A failed open, permission change, short
    // write or commit leaves the previous file in place.
    bool ok = file.open(QIODevice::WriteOnly);
    // The saved names are identifiers of pupils and teachers: readable by the user only.
    ok = ok && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (ok) {
        const QByteArray bytes = FormatSettingsText(settings, folders, info).toUtf8();
        ok = file.write(bytes) == bytes.size();
        ok = ok && file.commit();
        // cancelWriting drops what was written, so no partial file replaces the old one.
        if (!ok)
            file.cancelWriting();
    }
    // A lost save is never silent, whatever SaveSetupMessage says: the user would find the old
    // settings at the next start without knowing why.
    if (!ok)
        messages.ShowInfo(ErrorCaption(QStringLiteral("Sy99999")),
                          QStringLiteral("INI file mentése nem sikerült!"));
    // True only when the whole text was written and committed.
    return ok;
}

// A non-empty host without a trailing '/' gets one, so "host" and "host/" both give host + "/" +
// the fixed update path. An empty host gives the bare relative path.
SettingsWriteInfo CurrentWriteInfo(const QString &updateHost) {
    SettingsWriteInfo info;
    info.lastDate = QDateTime::currentDateTime();
    QString host = updateHost;
    if (!host.isEmpty() && !host.endsWith(QLatin1Char('/')))
        host += QLatin1Char('/');
    info.updatePage = host + QStringLiteral("update/zenobit/");
    info.copyright = QString::fromUtf8(buildinfo::copyright);
    return info;
}
