/*
 * Holds a fixed list of demo institutes, looks one up by its code and renders the directory JSON.
 * In that JSON, each institute's Url points at its own CODE.localhost host on the service's port.
 */
#include "InstituteDirectory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

InstituteDirectory::InstituteDirectory() {
    m_institutes = {
        {QStringLiteral("demo-gimnazium"), QStringLiteral("Petőfi Sándor Demó Gimnázium"),
         QStringLiteral("Kecskemét"), QStringLiteral("203040")},
        {QStringLiteral("demo-altalanos"),
         QStringLiteral("Szent-Györgyi Albert Demó Általános Iskola"), QStringLiteral("Szeged"),
         QStringLiteral("029384")},
        {QStringLiteral("demo-technikum"), QStringLiteral("Bolyai János Demó Technikum"),
         QStringLiteral("Győr"), QStringLiteral("203512")},
        {QStringLiteral("demo-szakkepzo"),
         QStringLiteral("Kőrösi Csoma Sándor Demó Szakképző Iskola"), QStringLiteral("Debrecen"),
         QStringLiteral("031176")},
    };
}

const DemoInstitute *InstituteDirectory::find(const std::string &code) const {
    // The match is on the exact code; an unknown code gives null.
    const QString wanted = QString::fromStdString(code);
    for (const DemoInstitute &institute : m_institutes)
        if (institute.code == wanted)
            return &institute;
    return nullptr;
}

QString InstituteDirectory::instituteUrl(const QString &code, int port) {
    return QStringLiteral("http://%1.localhost:%2").arg(code).arg(port);
}

QByteArray InstituteDirectory::json(int port) const {
    QJsonArray list;
    // Ids come from a pre-increment, so the four institutes get 1001 to 1004 in list order.
    int id = 1000;
    for (const DemoInstitute &institute : m_institutes) {
        list.append(QJsonObject{
            {QStringLiteral("InstituteId"), ++id},
            {QStringLiteral("InstituteCode"), institute.code},
            {QStringLiteral("Name"), institute.name},
            {QStringLiteral("Url"), instituteUrl(institute.code, port)},
            {QStringLiteral("City"), institute.city},
            {QStringLiteral("OmCode"), institute.omCode},
        });
    }
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}
