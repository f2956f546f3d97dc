#pragma once

#include <QByteArray>
#include <QString>

class WordDocument;

// The main part (word/document.xml) of the document of `word`.
QByteArray DocxDocumentXml(const WordDocument &word);

// Writes the document of `word` as a .docx file (WordprocessingML parts in a ZIP). The file is
// written beside its final name and renamed when complete, so a failed save leaves no half file
// under that name. False, with `error` naming the file, when it cannot be written.
bool WriteDocxFile(const WordDocument &word, const QString &fileName, const QString &title,
                   QString *error);
