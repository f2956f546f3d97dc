/*
 * Keeps a bounded queue of received requests and serialises it as a JSON array. add, clear and
 * json all take the same mutex, so requests can be recorded and read from different threads.
 */
#include "RequestLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The entry is pushed first and the queue trimmed afterwards. With kCapacity at 500, the 501st add
// drops the oldest entry, so at most 500 are kept.
void RequestLog::add(Entry entry) {
    std::lock_guard lock(m_mutex);
    m_entries.push_back(std::move(entry));
    while (m_entries.size() > kCapacity)
        m_entries.pop_front();
}

void RequestLog::clear() {
    std::lock_guard lock(m_mutex);
    m_entries.clear();
}

QByteArray RequestLog::json() const {
    std::lock_guard lock(m_mutex);
    QJsonArray list;
    for (const Entry &entry : m_entries) {
        QJsonObject headers;
        // A multimap may hold one name several times. Each value is appended to that name's array
        // in multimap order, so two "Cookie" headers give {"Cookie":["a","b"]}. Names are compared
        // exactly, so "Host" and "host" become separate keys.
        for (const auto &[name, value] : entry.headers) {
            const QString key = QString::fromStdString(name);
            QJsonArray values = headers.value(key).toArray();
            values.append(QString::fromStdString(value));
            headers[key] = values;
        }
        list.append(QJsonObject{
            {QStringLiteral("method"), QString::fromStdString(entry.method)},
            {QStringLiteral("host"), QString::fromStdString(entry.host)},
            {QStringLiteral("path"), QString::fromStdString(entry.path)},
            {QStringLiteral("target"), QString::fromStdString(entry.target)},
            {QStringLiteral("headers"), headers},
            {QStringLiteral("body"), QString::fromStdString(entry.body)},
        });
    }
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}
