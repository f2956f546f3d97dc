#pragma once

#include "app/AppContext.h"
#include "support/FakePrinter.h"
#include "support/MessageRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// An export dialog's surroundings: a context signed in as Nagy Péter whose data folder is a
// temporary one, its messages recorded, and a printer that prints into printed().
struct ExportDialogFixture : ::testing::Test {
    QTemporaryDir dir;
    AppContext ctx;
    MessageRecorder recorder;
    std::unique_ptr<FakePrinter> printer;
    void SetUp() override {
        ctx.messages.setBackend(&recorder);
        ctx.folders.dataFolder = dir.path() + QStringLiteral("/Zenobit/");
        ctx.session.userFullName = QStringLiteral("Nagy Péter");
        printer = std::make_unique<FakePrinter>(printed());
    }
    QString printed() const { return dir.path() + QStringLiteral("/printed.pdf"); }
    // The files an export saved under `folder` of the data folder (txt, pdf, xls, doc).
    QStringList files(const QString &folder) const {
        return QDir(ctx.folders.dataFolder + folder).entryList(QDir::Files);
    }
    // The one file saved under `folder`; empty when there is none or more than one.
    QString onlyPath(const QString &folder) const {
        const QStringList names = files(folder);
        return names.size() == 1 ? ctx.folders.dataFolder + folder + QLatin1Char('/') + names[0]
                                 : QString();
    }
    QByteArray onlyFile(const QString &folder) const {
        QFile file(onlyPath(folder));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
