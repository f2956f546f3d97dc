/*
 * Writes a text export through a QSaveFile. Open first drops any file still pending and creates
 * the target's folder. Lines go out as UTF-8 ended by CR LF, and Close commits the finished file
 * under its name.
 */
#include "export/TextExport.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString CannotWrite(const QString &fileName, const QString &reason) {
    return QStringLiteral("A szövegfájl nem hozható létre: ") + QDir::toNativeSeparators(fileName) +
           QStringLiteral("\n") + reason;
}

} // namespace

bool TextExport::Open(const QString &fileName, QString *error) {
    // A previous unfinished file is dropped here, never committed.
    Cancel();
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    m_file.setFileName(fileName);
    if (m_file.open(QIODevice::WriteOnly))
        return true;
    if (error)
        *error = CannotWrite(fileName, m_file.errorString());
    return false;
}

void TextExport::WriteLine(const QString &line) {
    // Lines written before Open, or after a failed Open, are ignored.
    if (!m_file.isOpen())
        return;
    m_file.write(line.toUtf8());
    m_file.write("\r\n", 2);
}

void TextExport::WriteFormFeed() {
    WriteLine(QStringLiteral("\f"));
}

void TextExport::WriteFooter(const QString &footerLine) {
    WriteLine(QString());
    WriteLine(QString());
    WriteLine(footerLine);
}

bool TextExport::Close(QString *error) {
    // Close without an open file fails instead of committing anything.
    if (!m_file.isOpen()) {
        if (error)
            *error = CannotWrite(m_file.fileName(), QStringLiteral("A fájl nincs megnyitva."));
        return false;
    }
    if (m_file.commit())
        return true;
    if (error)
        *error = CannotWrite(m_file.fileName(), m_file.errorString());
    return false;
}

void TextExport::Cancel() {
    if (m_file.isOpen())
        m_file.cancelWriting();
    if (m_file.isOpen())
        m_file.commit(); // commit after cancelWriting discards the temporary file
}
