#pragma once

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// Converts `files` with LibreOffice, headless, in a profile of its own; the converted files
// land in `outDir`.
inline bool LibreOfficeConvert(const QString &profile, const QString &filter,
                               const QStringList &files, const QString &outDir, QString *log) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        *log = QStringLiteral("LibreOffice (soffice) is missing; scripts/setup installs it");
        return false;
    }
    QProcess process;
    process.setProgram(soffice);
    process.setArguments(QStringList{QStringLiteral("-env:UserInstallation=file://") + profile,
                                     QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                     QStringLiteral("--convert-to"), filter,
                                     QStringLiteral("--outdir"), outDir} +
                         files);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    const bool finished = process.waitForFinished(180000);
    *log = QString::fromLocal8Bit(process.readAll());
    if (!finished)
        process.kill();
    return finished && process.exitCode() == 0;
}

// The CSV filter that writes every sheet of a workbook as "<name>-<sheet name>.csv", UTF-8.
inline const QString LibreOfficeAllSheetsCsv =
    QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1");

// A converted file's text.
inline QString LibreOfficeReadText(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
