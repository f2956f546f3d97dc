#pragma once

#include "export/TimetableExport.h"
#include "export/gui/ExportDialog.h"
#include "timetable/gui/TimetableExporter.h"

#include <QFont>
#include <QList>
#include <QPointer>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class TimetableHost;
class TimetableWindow;

// "Órarend exportálása": one to four weeks of the opening timetable window, walked week by week
// and back again, to a spreadsheet (the generated table), a document (the lessons listed by day
// or the table view's grid), a text file, a PDF file, the printer (as a list or as the table
// view's grid) or a calendar file. The bulk export runs it for every checked name with the options
// chosen here.
class TimetableExportDialog : public ExportDialog, public TimetableExporter {
    Q_OBJECT
public:
    TimetableExportDialog(ServiceContext &ctx, PrinterSeam &printers, TimetableHost &host,
                          QWidget *parent = nullptr);

    using ExportDialog::open; // QDialog's window-modal open() stays reachable
    // TimetableExporter
    void open(TimetableWindow &window) override;
    void exportTimetable(TimetableWindow &window) override;
    int target() const override;

    // The window the dialog exports, set by open() and by each step of the bulk export.
    void setWindow(TimetableWindow &window);
    // SourceLines: the window's day list when it opened the dialog or stepped.
    const QStringList &sourceLines() const { return m_sourceLines; }

    // The weeks asked for (cbKetHetes index + 1).
    int weekCount() const;
    const QFont &listFont() const { return m_listFont; }
    const QFont &tableFont() const { return m_tableFont; }
    // SpeedButton2Click / SpeedButton3Click: the font dialog for the list or table print font.
    void ChooseListFont();
    void ChooseTableFont();

    QComboBox *cbKetHetes = nullptr;
    QLineEdit *Edit1 = nullptr; // "Táblázat címe:"
    QLineEdit *Edit2 = nullptr; // "Bal sarok (A/B pl.):"
    QGroupBox *sizeBox = nullptr;
    QComboBox *cbNoNulla = nullptr;
    QComboBox *cbUtolso = nullptr;
    QComboBox *cbTeljes = nullptr;
    QComboBox *cbVonalaz = nullptr;
    QComboBox *cbLandscape = nullptr;
    QComboBox *cbKulonNap = nullptr;
    QComboBox *cbLista = nullptr;
    QComboBox *cbHelyettesites = nullptr;
    QComboBox *cbFormazas = nullptr;
    QComboBox *cbOraKezd = nullptr;
    QComboBox *cbFekvo = nullptr;
    QRadioButton *rbPrintList = nullptr;
    QRadioButton *rbPrintTable = nullptr;
    QLabel *stFontList = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QLabel *stFontTable = nullptr;
    QToolButton *SpeedButton3 = nullptr;

protected:
    bool runTarget(ExportTarget target, QString *error) override;
    void targetOptionsUpdated() override;
    bool suppliesOffice(ExportTarget) const override { return true; }
    bool fillSpreadsheet(SpreadsheetDocument &excel, QString *error) override;
    bool fillDocument(WordDocument &word, QString *error) override;
    QString officeFileName() const override { return m_printName; }

private:
    // An option of this dialog enabled for `targets` only.
    template <typename Control> Control *own(Control *control, TargetSet targets);
    QComboBox *choice(const QString &name, const QStringList &items, int chosen, TargetSet targets);
    void buildOptions();
    void showFonts();

    timetableexport::CollectedWeeks collectWeeks();
    // The window's checks for `chosen`, then the walk over the weeks. False, with `error` set,
    // when there is nothing to write.
    bool weeksFor(ExportTarget chosen, timetableexport::CollectedWeeks *collected, QString *error);
    // The information box when fewer weeks were there than asked.
    void tellFewerWeeks(const timetableexport::CollectedWeeks &collected);
    bool writeText(const QList<TimetableWeek> &weeks, QString *error);
    bool writePdf(const QList<TimetableWeek> &weeks, QString *error);
    bool print(const QList<TimetableWeek> &weeks, QString *error);
    bool writeCalendar(const QList<TimetableWeek> &weeks, QString *error);

    TimetableHost &m_host;
    QPointer<TimetableWindow> m_window;
    QStringList m_sourceLines;
    QString m_printName;
    TimetableKind m_kind = TimetableKind::Own;
    QFont m_listFont;
    QFont m_tableFont;
    QList<QPair<QWidget *, TargetSet>> m_own;
};
