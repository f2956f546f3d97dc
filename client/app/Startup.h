#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

// What the command line asks for.
struct CommandLineOptions {
    bool help = false;
    QString loginName; // preset for the sign-in window
    QString password;
};

// Reads "/u:name", "/p:password" and "/?" (prefixes without regard to case, later arguments
// win, values cut to 100 characters); `arguments` excludes the program name.
CommandLineOptions ParseCommandLine(const QStringList &arguments);

extern const QString HelpCaption;
extern const QString HelpText;
extern const QString SecondCopyCaption;
extern const QString SecondCopyText;
// Why the program does not start without its private temporary folder at `path`: the session's
// cookies and the downloaded data would otherwise go where other users may read them.
QString TempFolderUnusableText(const QString &path);
extern const QString SingleInstanceName;

// Where a dialog goes near the main window: the main window's corner moved by r - 40 on
// each axis (r in 0..99), falling back to the main window's edge when the result would
// leave the screen or come within 100 pixels of its right or bottom edge.
QPoint PlaceNearMainPosition(const QPoint &mainTopLeft, const QRect &screen, int rx, int ry);

// Deletes the files named "zenobit*" directly in the temporary folder (not in subfolders):
// the replies, cookie jars and pages of an earlier run.
void DeleteOldTempFiles(const QString &tempFolder);

// Qt's dialogs keep what they remember (the colour dialog its custom colours) in a settings
// file of the user's own; it goes into `folder` instead, so the program writes only into its
// data folder and its private temporary folder.
void KeepToolkitSettingsIn(const QString &folder);

struct Folders;
// The program, private temporary and data folders of this user.
Folders ProgramFolders();
