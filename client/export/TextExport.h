#pragma once

#include <QSaveFile>
#include <QString>

// A text-file export: UTF-8 without byte-order mark, every line ended by CR LF. The file is
// written beside its final name and takes that name only when it is complete, so a failed
// export never leaves half a file under the export's name.
class TextExport {
public:
    // Creates the file (its folder too). False, with `error` set, when it cannot be created.
    bool Open(const QString &fileName, QString *error);
    bool isOpen() const { return m_file.isOpen(); }

    void WriteLine(const QString &line);
    // The page break between blocks: a line holding the form-feed character alone.
    void WriteFormFeed();
    // Two empty lines, then `footerLine`.
    void WriteFooter(const QString &footerLine);
    // Gives the file its name. False, with `error` set, when anything could not be written.
    bool Close(QString *error);
    // Drops what was written; the final name is not touched.
    void Cancel();

private:
    QSaveFile m_file;
};
