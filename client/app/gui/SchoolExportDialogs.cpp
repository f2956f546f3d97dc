/*
 * Implements the school windows' export sink. Each override turns what a window hands over into an
 * export kind and passes it to open, which builds a fresh ExportDialog on the stack and shows it
 * modally through the dialog seam.
 */
#include "app/gui/SchoolExportDialogs.h"

#include "base/gui/DialogSeam.h"
#include "export/gui/ExportDialog.h"
#include "export/gui/NameListGroups.h"
#include "export/kinds/ExportKinds.h"

SchoolExportDialogs::SchoolExportDialogs(ServiceContext &ctx, PrinterSeam &printers,
                                         DialogSeam &dialogs, QObject *parent)
    : QObject(parent), m_ctx(ctx), m_printers(printers), m_dialogs(dialogs) {}

void SchoolExportDialogs::lessonsToLog(const QList<QStringList> &rows) {
    open(kinds::LessonsToLog(rows));
}

void SchoolExportDialogs::checkList(int listKind, const QStringList &checkedEntries) {
    // The list kind arrives as a plain int and is converted by kinds::ListKind.
    open(kinds::CheckList(kinds::ListKind(listKind), checkedEntries));
}

void SchoolExportDialogs::homework(const QList<QStringList> &rows) {
    open(kinds::Homework(rows));
}

void SchoolExportDialogs::absences(const QList<QStringList> &rows) {
    open(kinds::Absences(rows));
}

void SchoolExportDialogs::nameList(NameListWindow &window) {
    open(kinds::NameList(NameListGroups(window)));
}

void SchoolExportDialogs::progressLog(const QString &chosenSheet) {
    open(kinds::ProgressLog(chosenSheet));
}

void SchoolExportDialogs::open(ExportKind kind) {
    ExportDialog dialog(m_ctx, m_printers, std::move(kind));
    // The dialog gets the same seam that then shows it.
    dialog.setDialogs(m_dialogs);
    m_dialogs.showModal(dialog);
}
