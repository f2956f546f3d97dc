#include "export/ModuleLoader.h"
#include "export/TimetableCalendar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Modules, AreLoadedFromBesideTheProgramsFolder) {
    const QString expected =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/zenobit"));
    EXPECT_EQ(moduleloader::ModuleFolder(), expected + QLatin1Char('/'));
    for (const char *module : {"zenobit-pdf.so", "zenobit-calendar.so"})
        EXPECT_TRUE(QFile::exists(expected + QLatin1Char('/') + QLatin1String(module))) << module;
}

// Without the calendar module the calendar text is empty and the error names the module; the
// next call with the module in place works.
TEST(Modules, AMissingCalendarModuleIsAnErrorNotACrash) {
    timetablecalendar::CalendarLesson lesson;
    lesson.uid = QStringLiteral("1@zenobit");
    lesson.date = QDate(2026, 12, 17);
    lesson.summary = QStringLiteral("matematika");
    const QDateTime now(QDate(2026, 12, 17), QTime(10, 0), Qt::UTC);
    QTemporaryDir empty;
    for (const bool broken : {false, true}) {
        SCOPED_TRACE(broken ? "a broken module" : "no module");
        const QString module = empty.path() + QStringLiteral("/zenobit-calendar.so");
        if (broken) {
            QFile file(module);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(200, 'x'));
        }
        moduleloader::SetModuleFolderForTests(empty.path());
        QString error;
        const QString text =
            timetablecalendar::CalendarText({lesson}, QStringLiteral("9.a"), now, &error);
        moduleloader::SetModuleFolderForTests(QString());
        EXPECT_TRUE(text.isEmpty());
        EXPECT_TRUE(
            error.startsWith(QStringLiteral("A naptárfájl-készítő modul nem tölthető be: ") +
                             module + QLatin1Char('\n')))
            << error.toStdString();
        EXPECT_TRUE(error.contains(broken ? QStringLiteral("A modul sérült vagy hiányos.")
                                          : QStringLiteral("A fájl nem található.")))
            << error.toStdString();
    }
    QString error;
    const QString text =
        timetablecalendar::CalendarText({lesson}, QStringLiteral("9.a"), now, &error);
    EXPECT_TRUE(text.contains(QStringLiteral("SUMMARY:matematika"))) << error.toStdString();
}
