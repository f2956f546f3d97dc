#pragma once

#include <QString>
#include <QStringList>

// The built-in institute of the sign-in window.
struct BuiltInInstitute {
    QString instituteCode;
    QString name;
    QString url;
    QString city;
};

// Where the service lives and the fixed values its requests carry. Compiled-in defaults,
// overridden key by key by the administrator's site file "zenobit-site.ini":
//
//   [Service]   Scheme, Domain, DirectoryUrl, DirectoryKey,
//               TokenClassYearStats, TokenProgressLogBook, TokenTeacherGradesBook
//   [Institute] InstituteCode, Name, Url, City
//   [Update]    Host
//
// The institute's address is Scheme + "://" + institute code + "." + Domain, so the demo
// service is reached with Scheme=http and Domain=localhost:PORT.
struct ServiceSite {
    QString scheme = QStringLiteral("https");
    QString domain = QStringLiteral("e-kreta.hu");
    QString directoryUrl = QStringLiteral("https://intezmenykereso.e-kreta.hu");
    QString directoryKey = QStringLiteral("1f0e9c2a-7b3d-4e58-a6c1-0d9b8e7f6a55");
    QString tokenClassYearStats;
    QString tokenProgressLogBook;
    QString tokenTeacherGradesBook;
    BuiltInInstitute institute;
    QString updateHost;

    ServiceSite(); // fills the tokens, the built-in institute and the update host

    // Scheme + "://" + code + "." + domain.
    QString instituteAddress(const QString &instituteCode) const;
    // The same without the scheme.
    QString instituteHost(const QString &instituteCode) const;
};

inline const QString SiteFileName = QStringLiteral("zenobit-site.ini");
// A site file larger than this is refused whole (its name goes to the refused keys).
inline constexpr qint64 MaxSiteFileSize = 1 << 20;

// Applies the text of a site file to `site`. Values that would end up on curl's command
// line are taken only when they are well formed (no blanks, quotation marks, backslashes);
// the keys of values refused are returned, and those keep their earlier value.
QStringList ApplySiteText(const QString &text, ServiceSite &site);

// The compiled-in defaults overridden by the site file of the data folder, or, when there
// is none, of the program folder. Keys refused are added to `refusedKeys` when given.
ServiceSite LoadServiceSite(const QString &dataFolder, const QString &exeFolder,
                            QStringList *refusedKeys = nullptr);
