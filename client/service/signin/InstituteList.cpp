#include "service/signin/InstituteList.h"

#include "base/Collation.h"
#include "service/catalogue/ServiceSite.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>

QString Institute::displayForm() const {
    return name + QStringLiteral(" <") + code + QLatin1Char('>');
}

QList<Institute> ParseInstitutes(const QJsonArray &array) {
    QList<Institute> result;
    result.reserve(array.size());
    for (const QJsonValue &v : array) {
        // Non-object elements are skipped, so the list can be shorter than the array.
        if (!v.isObject())
            continue;
        const QJsonObject o = v.toObject();
        auto text = [&](const char *key) {
            const QJsonValue m = o.value(QLatin1String(key));
            // A number becomes text, so InstituteCode 123 reads as "123". Any other type, or a
            // missing key, reads as empty.
            return m.isString()   ? m.toString()
                   : m.isDouble() ? QString::number(m.toDouble())
                                  : QString();
        };
        result.append({text("InstituteCode"), text("Name"), text("Url"), text("City")});
    }
    return result;
}

QStringList SortedDisplayForms(const QList<Institute> &institutes) {
    QStringList forms;
    forms.reserve(institutes.size());
    for (const Institute &i : institutes)
        forms.append(i.displayForm());
    // The forms are sorted after they are built, so a list file's preselect position counts in
    // this sorted order.
    SortHungarian(forms);
    return forms;
}

std::optional<Institute> FindInstitute(const QList<Institute> &institutes, const QString &text) {
    // Linear search on the exact display form; when two institutes share a form, the first one
    // wins.
    for (const Institute &i : institutes)
        if (i.displayForm() == text)
            return i;
    return std::nullopt;
}

QList<Institute> BuiltInInstitutes(const ServiceSite &site) {
    return {{site.institute.instituteCode, site.institute.name, site.institute.url,
             site.institute.city}};
}

std::optional<AdminInstituteList> ReadAdminInstituteList(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // An excerpt of the institute directory: never larger than the directory's reply.
    const QByteArray data = file.read(std::min(file.size(), MaxAdminListSize) + 1);
    // Reading one byte past the cap tells an oversized file apart. With a cap of 10, an 11-byte
    // file reads 11 bytes and is refused, while a 10-byte file passes.
    if (data.size() > MaxAdminListSize)
        return std::nullopt;
    return ParseAdminInstituteList(data);
}

std::optional<AdminInstituteList> ParseAdminInstituteList(const QByteArray &data) {
    const qsizetype eol = data.indexOf('\n');
    const QByteArray first = (eol < 0 ? data : data.left(eol)).trimmed();
    const QByteArray rest = eol < 0 ? QByteArray() : data.mid(eol + 1);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(rest, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    AdminInstituteList list;
    list.institutes = ParseInstitutes(doc.array());
    if (list.institutes.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int position = QString::fromUtf8(first).toInt(&ok);
    // A first line that is not an integer gives 0 (no preselect). An out-of-range number is kept
    // as it is here.
    list.preselect = ok ? position : 0;
    return list;
}

void MoveAdminInstituteList(const QString &exeFolder, const QString &dataFolder) {
    const QString source = exeFolder + AdminListFileName;
    if (!QFile::exists(source))
        return;
    const QString target = dataFolder + AdminListFileName;
    // The administrator's list stays where it is until it has a copy in the data folder.
    if (!QFile::exists(target) && !QFile::copy(source, target))
        return;
    QFile::remove(source);
}

QString SaveInstituteDirectory(const QString &archiveFolder, const QByteArray &json) {
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmsszzz"));
    const QString path =
        archiveFolder + QStringLiteral("Iskolák-") + stamp + QStringLiteral(".json");
    // QSaveFile writes to a temporary file and renames it only on commit. If any step fails, no
    // file appears at the path and the empty string is returned.
    QSaveFile file(path);
    // Like every download kept in the archive folder, readable by the user only.
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(json) != json.size() || !file.commit())
        return QString();
    return path;
}
