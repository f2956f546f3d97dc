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

    // The weeks asked for (the week count choice + 1).
    int weekCount() const;
    const QFont &listFont() const { return m_listFont; }
    const QFont &tableFont() const { return m_tableFont; }
    // The font dialog for the list or table print font.
    void chooseListFont();
    void chooseTableFont();

    QComboBox *weekCountChooser() const { return m_weekCountChooser; }
    QLineEdit *tableTitleEdit() const { return m_tableTitleEdit; }
    QLineEdit *cornerEdit() const { return m_cornerEdit; }
    QGroupBox *tableSizeBox() const { return m_tableSizeBox; }
    QComboBox *zeroLessonChooser() const { return m_zeroLessonChooser; }
    QComboBox *lastLessonChooser() const { return m_lastLessonChooser; }
    QComboBox *fullTextChooser() const { return m_fullTextChooser; }
    QComboBox *gridLinesChooser() const { return m_gridLinesChooser; }
    QComboBox *documentOrientationChooser() const { return m_documentOrientationChooser; }
    QComboBox *dayPerPageChooser() const { return m_dayPerPageChooser; }
    QComboBox *documentListChooser() const { return m_documentListChooser; }
    QComboBox *substitutionChooser() const { return m_substitutionChooser; }
    QComboBox *formattingChooser() const { return m_formattingChooser; }
    QComboBox *lessonTimeChooser() const { return m_lessonTimeChooser; }
    QComboBox *printOrientationChooser() const { return m_printOrientationChooser; }
    QRadioButton *listPrintRadio() const { return m_listPrintRadio; }
    QRadioButton *tablePrintRadio() const { return m_tablePrintRadio; }
    QLabel *listFontLabel() const { return m_listFontLabel; }
    QToolButton *listFontButton() const { return m_listFontButton; }
    QLabel *tableFontLabel() const { return m_tableFontLabel; }
    QToolButton *tableFontButton() const { return m_tableFontButton; }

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
    QComboBox *m_weekCountChooser = nullptr;
    QLineEdit *m_tableTitleEdit = nullptr;
    QLineEdit *m_cornerEdit = nullptr;
    QGroupBox *m_tableSizeBox = nullptr;
    QComboBox *m_zeroLessonChooser = nullptr;
    QComboBox *m_lastLessonChooser = nullptr;
    QComboBox *m_fullTextChooser = nullptr;
    QComboBox *m_gridLinesChooser = nullptr;
    QComboBox *m_documentOrientationChooser = nullptr;
    QComboBox *m_dayPerPageChooser = nullptr;
    QComboBox *m_documentListChooser = nullptr;
    QComboBox *m_substitutionChooser = nullptr;
    QComboBox *m_formattingChooser = nullptr;
    QComboBox *m_lessonTimeChooser = nullptr;
    QComboBox *m_printOrientationChooser = nullptr;
    QRadioButton *m_listPrintRadio = nullptr;
    QRadioButton *m_tablePrintRadio = nullptr;
    QLabel *m_listFontLabel = nullptr;
    QToolButton *m_listFontButton = nullptr;
    QLabel *m_tableFontLabel = nullptr;
    QToolButton *m_tableFontButton = nullptr;
};
