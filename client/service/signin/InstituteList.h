#pragma once

#include "service/catalogue/ReplyLimits.h"

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct ServiceSite;

// One institute of the chooser.
struct Institute {
    QString code; // "InstituteCode"
    QString name; // "Name"
    QString url;  // "Url"
    QString city; // "City"

    // Name + " <" + code + ">": what the chooser shows and matches.
    QString displayForm() const;
};

// The institutes of a directory reply or list file; elements that are not objects are
// left out, missing members read as empty.
QList<Institute> ParseInstitutes(const QJsonArray &array);
// The chooser's texts, sorted.
QStringList SortedDisplayForms(const QList<Institute> &institutes);
// The first institute whose display form is `text`.
std::optional<Institute> FindInstitute(const QList<Institute> &institutes, const QString &text);

// The built-in list: the site's institute alone.
QList<Institute> BuiltInInstitutes(const ServiceSite &site);

inline const QString AdminListFileName = QStringLiteral("Zenobit.isk");

// The administrator's list file: line 1 the 1-based position, in the sorted chooser, of the
// institute to preselect; the remaining lines the JSON array.
struct AdminInstituteList {
    QList<Institute> institutes;
    int preselect = 0; // 1-based; 0 or out of range: none
};
// Nothing when the file is missing or unreadable (then the built-in list is used).
// A file over `MaxAdminListSize` is not read.
std::optional<AdminInstituteList> ReadAdminInstituteList(const QString &path);
inline constexpr qint64 MaxAdminListSize = ReplyLimits{}.json;
// The same for the file's bytes; nothing when they hold no institute.
std::optional<AdminInstituteList> ParseAdminInstituteList(const QByteArray &data);
// Moves a list file left in the program folder into the data folder (copied only when the
// data folder has none; deleted from the program folder either way).
void MoveAdminInstituteList(const QString &exeFolder, const QString &dataFolder);

// Saves a downloaded directory as archiveFolder + "Iskolák-<stamp>.json"; returns the path,
// empty on failure.
QString SaveInstituteDirectory(const QString &archiveFolder, const QByteArray &json);
