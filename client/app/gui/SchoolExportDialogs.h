#pragma once

#include "school/gui/SchoolExportSink.h"

#include <QObject>

class DialogSeam;
class PrinterSeam;
struct ExportKind;
struct ServiceContext;

// The export dialogs of the school windows, each made anew for every opening.
class SchoolExportDialogs : public QObject, public SchoolExportSink {
public:
    SchoolExportDialogs(ServiceContext &ctx, PrinterSeam &printers, DialogSeam &dialogs,
                        QObject *parent = nullptr);

    // Each opens the dialog of its kind, filled with what the window shows, modally.
    void lessonsToLog(const QList<QStringList> &rows) override;
    void checkList(int listKind, const QStringList &checkedEntries) override;
    void homework(const QList<QStringList> &rows) override;
    void absences(const QList<QStringList> &rows) override;
    void nameList(NameListWindow &window) override;
    void progressLog(const QString &chosenSheet) override;

private:
    void open(ExportKind kind);

    ServiceContext &m_ctx;
    PrinterSeam &m_printers;
    DialogSeam &m_dialogs;
};
