#pragma once

#include "timetable/CutRule.h"

#include <QDialog>
#include <array>

class DialogSeam;
class QCheckBox;
class QFrame;
class QListWidget;
class QMenu;
class QSpinBox;
class QTableWidget;
class QToolButton;
struct TimetableData;

// The lesson grid of the timetable built last, with the cutting rules that shorten its cell
// texts. The timetable windows set its caption and rule and show it modally.
class TimetableTableDialog : public QDialog {
    Q_OBJECT
public:
    TimetableTableDialog(const TimetableData &data, DialogSeam &dialogs, QWidget *parent = nullptr);

    // The settings panel's controls from a CutRuleString, and back.
    void ApplyCutRuleString(const QString &text);
    QString MakeCutRuleString() const;
    // The rule the controls show.
    CutRule cutRule() const;

    // Fills the grid from the shared lesson grid with the current rule.
    void RenderTimetableView();

    // Shows or hides the settings panel ("Szerkesztés").
    void mnEditorClick();
    // Default row height for 1, 2 or 3 text lines.
    void SetRowLines(int lines);
    void IncreaseFont();
    void DecreaseFont();
    void ChooseFont();

    // The grid as the export and the print read it: column 0 the lesson numbers, row 0 the
    // day names.
    int columnCount() const;
    int rowCount() const;
    QString cellText(int column, int row) const;
    // One width unit of the column layout: the lesson column is 1 unit, a day 5.
    int widthUnit() const;

    static constexpr int CollapsedPanelWidth = 16;
    static constexpr int OpenPanelWidth = 184;

    QFrame *pnlSettings = nullptr;
    QListWidget *cblTipus = nullptr; // "Tantárgy", "1. információ" ... "3. információ"
    std::array<QSpinBox *, CutRule::InfoCount> seMaxHossz{};
    // [information][cutting character]: cbAkt101 ... cbAkt305, seKezd101 ... seKezd305
    std::array<std::array<QCheckBox *, InfoLineRule::CutCount>, CutRule::InfoCount> cbAkt{};
    std::array<std::array<QSpinBox *, InfoLineRule::CutCount>, CutRule::InfoCount> seKezd{};
    QTableWidget *sgOrarend = nullptr;
    QMenu *popup = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildSettingsPanel();
    void buildMenu();
    void setGridFont(const QFont &font);
    void resizeColumns();
    void setCutRule(const CutRule &rule);
    void placePanelControls();

    const TimetableData &m_data;
    DialogSeam &m_dialogs;
    QToolButton *m_panelToggle = nullptr;
    QWidget *m_panelContents = nullptr;
    int m_rowLines = 2;
    bool m_applying = false; // the controls are being set from a rule: render once at the end
};
