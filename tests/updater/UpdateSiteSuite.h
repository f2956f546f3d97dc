#pragma once

#include "Updater.h"
#include "support/DemoSuite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// Tests of Freshet against the demo update site: each test starts from the site's defaults
// (no fault, the program's own version published) and an empty program folder of its own.
template <typename Suite> class UpdateSiteSuite : public DemoSuite<Suite> {
protected:
    using DemoSuite<Suite>::service;

    void SetUp() override {
        DemoSuite<Suite>::SetUp();
        ASSERT_TRUE(service->clearFault());
        ASSERT_TRUE(service->resetUpdate());
        ASSERT_TRUE(dir.isValid());
        program = QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/Zenobit program/");
        ASSERT_TRUE(QDir().mkpath(program));
    }

    static QByteArray readAll(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Transfers that never finished.
    QStringList leftovers() const {
        return QDir(program).entryList({freshet::Updater::partialPrefix() + QLatin1Char('*')},
                                       QDir::Files | QDir::Hidden);
    }

    QTemporaryDir dir;
    QString program; // ends with "/"
};
