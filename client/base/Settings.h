#pragma once

#include "BuildInfo.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>

class Messages;

// The program version shown everywhere.
inline constexpr const char *programVersion = buildinfo::version;

// The program's folders; every value ends with a separator.
struct Folders {
    QString exeFolder;  // folder of the program file
    QString tempFolder; // the private temporary folder
    QString dataFolder; // Documents + "Zenobit/"

    QString docFolder() const { return dataFolder + QStringLiteral("doc/"); }
    QString pdfFolder() const { return dataFolder + QStringLiteral("pdf/"); }
    QString txtFolder() const { return dataFolder + QStringLiteral("txt/"); }
    QString xlsFolder() const { return dataFolder + QStringLiteral("xls/"); }
    QString icsFolder() const { return dataFolder + QStringLiteral("ics/"); } // calendar files
    QString archiveFolder() const { return dataFolder + QStringLiteral("eKreta/"); }
};

// Default timetable text rules (Vagas1 ... Vagas5).
extern const QString CutRuleTeacher;   // own and teacher timetables
extern const QString CutRuleRoom;      // room timetables
extern const QString CutRuleStudent;   // student's and guardian's own timetable
extern const QString CutRuleClass;     // class timetables
extern const QString DefaultNameEntry; // "?? <??>"

// Colours are Windows colour values: blue in bits 16-23, green 8-15, red 0-7.
QColor WinColor(quint32 value);

struct Settings {
    // What the program's own controls offer; values read from the file are held to these.
    static constexpr int MinEmExit = 30;
    static constexpr int MaxEmExit = 180;
    static constexpr double MinOldDay = 1;
    static constexpr double MaxOldDay = 3650;
    static constexpr int MinScreenFontSize = 7;
    static constexpr int MaxScreenFontSize = 20;
    static constexpr int MinPrintFontSize = 6;
    static constexpr int MaxPrintFontSize = 72;

    // [Main]
    bool SaveSetup = true;
    bool SaveSetupMessage = false;
    bool UpdateView = false;
    bool Update = true;
    bool StartLogin = true;
    int EmExit = 60;
    double OldDay = 60;
    // [Colors]; Color3 and Color4 are written with their fixed values and never read back.
    quint32 Color1 = 0x00225B1E;
    quint32 Color2 = 0x00BFE9BC;
    static constexpr quint32 Color3 = 0x00DC0525;
    static constexpr quint32 Color4 = 0x0052E3EB;
    // [Orarend] Vagas1 ... Vagas5 at index 0 ... 4
    std::array<QString, 5> Vagas{CutRuleTeacher, CutRuleTeacher, CutRuleRoom, CutRuleStudent,
                                 CutRuleClass};
    // [Names] kept sorted (Hungarian collation, case-insensitive)
    QStringList namesList;
    // [Font]
    QString Display = QStringLiteral("Arial,12,0");
    QString TanarNyomtatoList = QStringLiteral("Arial,12,0");
    QString TanarNyomtatoTablazat = QStringLiteral("Arial,11,0");
    QString OrarendListPrint1 = QStringLiteral("Arial,12,0");
    QString OrarendListPrint2 = QStringLiteral("Arial,12,0");
};

// Sorts the saved names the way the list keeps them.
void SortNames(QStringList &names);
// Adds a name entry unless it is already there, keeping the list sorted.
void AddName(QStringList &names, const QString &entry);

// Font text "Family,points,style" (style bits: bold 1, italic 2, underline 4, strike-out 8).
QString FontToSettingText(const QFont &font);
QFont SettingTextToFont(const QString &text);
// The font text with its size held to minSize..maxSize and only the four style bits kept;
// a text that is not a font text is returned as it is (it reads as Arial 12).
QString BoundedFontText(const QString &text, int minSize, int maxSize);

// Creates the data folder and its subfolders (failures ignored).
void CreateDataFolders(const Folders &folders);
// Deletes the files (not subfolders) of the archive folder older than 60 days before `now`.
void CleanArchive(const Folders &folders, const QDateTime &now);

// Reads settings from the data folder's file, else the program folder's; deletes the
// program folder's file afterwards. Never fails: anything missing gives defaults.
void LoadSettings(const Folders &folders, Settings &settings);
// Parses the text of a settings file (LF or CRLF).
Settings ParseSettingsText(const QString &text);
// The most of zenobit.ini that is read: its settings and saved names take a few KB.
inline constexpr qint64 MaxSettingsFileSize = qint64(4) << 20;

// What the informational section records besides the fixed values.
struct SettingsWriteInfo {
    QDateTime lastDate;                 // time of writing
    QString updatePage;                 // the update server's page of this program
    QString copyright;                  // the holder's notice
    QLocale locale = QLocale::system(); // date, time and decimal formats
};
// Informational values for a save now, with the build's notice and update page.
SettingsWriteInfo CurrentWriteInfo(const QString &updateHost);
// The exact text written (CRLF line ends).
QString FormatSettingsText(const Settings &settings, const Folders &folders,
                           const SettingsWriteInfo &info);
// Writes dataFolder + "zenobit.ini" atomically. On failure shows Sy99999 (always; the
// SaveSetupMessage key is kept in the file for older versions). Returns whether the file was
// written.
bool SaveSettings(const Folders &folders, const Settings &settings, const SettingsWriteInfo &info,
                  const Messages &messages);
