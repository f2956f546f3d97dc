#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QString>
#include <gtest/gtest.h>

// Parses an inline JSON array; fails the test when the text is not one.
inline QJsonArray JsonArray(const char *text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_TRUE(document.isArray());
    return document.array();
}

// Reads an array from tests/fixtures/timetable/.
inline QJsonArray FixtureArray(const QString &name) {
    QFile file(QStringLiteral(ZENOBIT_FIXTURES_DIR "/timetable/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return JsonArray(file.readAll().constData());
}

// Sets the default locale for one scope and restores the previous one afterwards.
class LocaleScope {
public:
    explicit LocaleScope(const QString &name) { QLocale::setDefault(QLocale(name)); }
    ~LocaleScope() { QLocale::setDefault(m_saved); }
    LocaleScope(const LocaleScope &) = delete;
    LocaleScope &operator=(const LocaleScope &) = delete;

private:
    QLocale m_saved;
};
