/*
 * Holds the service's compiled-in defaults and overrides them from an INI site file.
 * LoadServiceSite looks for the site file in the data folder and then in the program folder, reads
 * at most one file, and hands its text to ApplySiteText. That function walks a fixed table of
 * section, key, check and target field, copies each present value that passes its check, and
 * collects the names of those that fail.
 */
#include "service/catalogue/ServiceSite.h"

#include "BuildInfo.h"
#include "base/IniText.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

ServiceSite::ServiceSite()
    : tokenClassYearStats(QStringLiteral(
          "wCYFRrMX5vxZJulnWP_uIplXK5VBBLoguNcFORNcvFNwjE9rgaSleBgd1GWYwvBJJsE6uSMp6sDWV5s44t0-"
          "Cgh4kuVbAKCTE6ie4a8WAmIUgRkQDtmMiim9ryNB5eGO3HzJIFiuejgGaU_Ij_IhgHx")),
      tokenProgressLogBook(QStringLiteral(
          "qphVrJerfF5gdPoS9XF-VbkGAf4HjhHzXuqdazhVv6cE4OXcDEfbUMLcHrnwUKrosfXKWfJwggn7UEQiq83v8x"
          "EuF-vzqcGTQFS9MEKDTPI8LIv-BsVkOhs51A0fU6PwUyM3cachBImEG-fNcHkUX-f")),
      tokenTeacherGradesBook(QStringLiteral(
          "bQzj_TmAaMPFEYGHi_ujqEfutHJn1BLAX9kUYKXY5tijPketL3MEzjCc-w49OAf8rGCFKpUIA1TzhHcGeWIgKkr"
          "LnE1G_LQZZyHcvNJpOIMlInqxF-nJRL-JA78h807pV1KOdUQ38MGErj-ppJEqKF1")),
      institute{QStringLiteral("bemutato"), QStringLiteral("Bemutató Általános Iskola"),
                QStringLiteral("https://bemutato.e-kreta.hu"), QStringLiteral("Budapest")},
      updateHost(QString::fromUtf8(buildinfo::updateHost)) {}

QString ServiceSite::instituteAddress(const QString &instituteCode) const {
    return scheme + QStringLiteral("://") + instituteHost(instituteCode);
}

QString ServiceSite::instituteHost(const QString &instituteCode) const {
    return instituteCode + QLatin1Char('.') + domain;
}

namespace {
bool matches(const QString &value, const QRegularExpression &re) {
    return re.match(value).hasMatch();
}

// Address without anything that could split, quote or cut short a command-line argument.
bool isPlainAddress(const QString &value) {
    static const QRegularExpression re(QStringLiteral(R"(^https?://[^\s"\\\x00-\x1f\x7f]+$)"));
    return matches(value, re);
}

bool anyText(const QString &) {
    return true;
}
bool validScheme(const QString &v) {
    return v == QLatin1String("http") || v == QLatin1String("https");
}
bool validDomain(const QString &v) {
    // A port, when given, is one to five digits: "localhost:8080" passes, while "host:" and
    // "a:123456" fail.
    static const QRegularExpression re(QStringLiteral(R"(^[A-Za-z0-9.-]+(:[0-9]{1,5})?$)"));
    return matches(v, re);
}
// Keys and institute codes: letters, digits and hyphens.
bool validKey(const QString &v) {
    static const QRegularExpression re(QStringLiteral(R"(^[A-Za-z0-9-]+$)"));
    return matches(v, re);
}
bool validToken(const QString &v) {
    static const QRegularExpression re(QStringLiteral(R"(^[A-Za-z0-9_-]+$)"));
    return matches(v, re);
}
bool validCode(const QString &v) {
    return validKey(v);
}

// "Key=value   ; note": a semicolon after a blank starts a comment.
QString stripComment(const QString &value) {
    // Only a semicolon preceded by whitespace starts a comment, so "a;b" stays whole while "x  ;
    // note" becomes "x".
    static const QRegularExpression comment(QStringLiteral(R"(\s;.*$)"));
    return QString(value).remove(comment).trimmed();
}
} // namespace

QStringList ApplySiteText(const QString &text, ServiceSite &site) {
    QString content = text;
    // Drops a leading byte order mark so the text handed to IniText starts with the first line
    // itself.
    if (content.startsWith(QChar(0xFEFF)))
        content.remove(0, 1);
    const IniText ini(content);

    struct Rule {
        const char *section;
        const char *key;
        bool (*valid)(const QString &);
        QString *field;
    };
    const Rule rules[] = {
        {"service", "scheme", validScheme, &site.scheme},
        {"service", "domain", validDomain, &site.domain},
        {"service", "directoryurl", isPlainAddress, &site.directoryUrl},
        {"service", "directorykey", validKey, &site.directoryKey},
        {"service", "tokenclassyearstats", validToken, &site.tokenClassYearStats},
        {"service", "tokenprogresslogbook", validToken, &site.tokenProgressLogBook},
        {"service", "tokenteachergradesbook", validToken, &site.tokenTeacherGradesBook},
        {"institute", "institutecode", validCode, &site.institute.instituteCode},
        {"institute", "name", anyText, &site.institute.name},
        {"institute", "url", anyText, &site.institute.url},
        {"institute", "city", anyText, &site.institute.city},
        {"update", "host", isPlainAddress, &site.updateHost},
    };
    QStringList refused;
    for (const Rule &rule : rules) {
        const QString section = QString::fromLatin1(rule.section);
        const QString key = QString::fromLatin1(rule.key);
        // A key missing from the file leaves its field at the earlier value.
        if (!ini.has(section, key))
            continue;
        QString value = stripComment(ini.string(section, key, QString()));
        // The scheme is recognised by its field's address and lowered before the check, so "HTTPS"
        // is accepted as "https".
        if (rule.field == &site.scheme)
            value = value.toLower();
        // A refused key is reported in lowercase as section/key, such as "service/domain", and its
        // field is left unchanged.
        if (rule.valid(value))
            *rule.field = value;
        else
            refused.append(section + QLatin1Char('/') + key);
    }
    return refused;
}

ServiceSite LoadServiceSite(const QString &dataFolder, const QString &exeFolder,
                            QStringList *refusedKeys) {
    ServiceSite site;
    // The data folder is tried first; an empty folder name or a file that cannot be opened falls
    // through to the next folder.
    for (const QString &folder : {dataFolder, exeFolder}) {
        if (folder.isEmpty())
            continue;
        QFile file(folder + SiteFileName);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // A site file holds a dozen keys; a larger one is refused whole, not half-read.
        const QByteArray text = file.read(std::min(file.size(), MaxSiteFileSize) + 1);
        // One byte beyond the limit is requested, so a file of exactly 1048576 bytes passes while
        // one of 1048577 is refused; a refused file still ends the search, so the program folder
        // is not tried.
        if (text.size() > MaxSiteFileSize) {
            if (refusedKeys)
                refusedKeys->append(SiteFileName);
            break;
        }
        const QStringList refused = ApplySiteText(QString::fromUtf8(text), site);
        if (refusedKeys)
            *refusedKeys += refused;
        // The first file that opens wins, even when some of its keys were refused.
        break;
    }
    return site;
}
