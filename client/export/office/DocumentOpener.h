#pragma once

#include <QString>

// Opens a finished spreadsheet or document in the user's default application. The program
// uses SystemDocumentOpener; tests record what would have been opened.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    // False when there is no application to open it with.
    virtual bool open(const QString &file) = 0;
};

class SystemDocumentOpener : public DocumentOpener {
public:
    bool open(const QString &file) override;
};
