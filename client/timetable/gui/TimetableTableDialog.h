#pragma once

#include "base/gui/TableViewDialog.h"
#include "timetable/CutRule.h"

#include <array>

class QCheckBox;
class QFrame;
class QListWidget;
class QSpinBox;
class QToolButton;
struct TimetableData;

// The lesson grid of the timetable built last, with the cutting rules that shorten its cell
// texts. The timetable windows set its caption and rule and show it modally. Column 0 holds
// the lesson numbers, row 0 the day names; the lesson column is 1 width unit, a day 5.
class TimetableTableDialog : public TableViewDialog {
    Q_OBJECT
public:
    TimetableTableDialog(const TimetableData &data, DialogSeam &dialogs, QWidget *parent = nullptr);

    // The settings panel's controls from a CutRuleString, and back.
    void applyCutRuleString(const QString &text);
    QString cutRuleString() const;
    // The rule the controls show.
    CutRule cutRule() const;

    // Fills the grid from the shared lesson grid with the current rule.
    void fillGrid();

    // Shows or hides the settings panel ("Szerkesztés").
    void toggleSettingsPanel();
    // Default row height for 1, 2 or 3 text lines.
    void setRowLines(int lines);

    static constexpr int CollapsedPanelWidth = 16;
    static constexpr int OpenPanelWidth = 184;

    // The settings panel, collapsed to a strip or open.
    QFrame *settingsPanel() const { return m_settingsPanel; }
    // What the cells show: "Tantárgy", "1. információ" ... "3. információ".
    QListWidget *partList() const { return m_partList; }
    // An information line's length, and its cutting characters with where their search starts
    // (seMaxHossz1..3, cbAkt101 ... cbAkt305, seKezd101 ... seKezd305).
    QSpinBox *maxLengthSpin(size_t info) const { return m_maxLengthSpins.at(info); }
    QCheckBox *cutCheck(size_t info, size_t cut) const { return m_cutChecks.at(info).at(cut); }
    QSpinBox *cutStartSpin(size_t info, size_t cut) const {
        return m_cutStartSpins.at(info).at(cut);
    }

protected:
    int rowHeight(const QFont &font) const override;

private:
    QWidget *buildSettingsPanel();
    void buildMenu();
    void setCutRule(const CutRule &rule);
    void placePanelControls();
    // The lesson column 1 unit, each day 5, of the width beside the settings panel.
    void shareColumns();

    const TimetableData &m_data;
    QFrame *m_settingsPanel = nullptr;
    QListWidget *m_partList = nullptr;
    std::array<QSpinBox *, CutRule::InfoCount> m_maxLengthSpins{};
    // [information][cutting character]
    std::array<std::array<QCheckBox *, InfoLineRule::CutCount>, CutRule::InfoCount> m_cutChecks{};
    std::array<std::array<QSpinBox *, InfoLineRule::CutCount>, CutRule::InfoCount>
        m_cutStartSpins{};
    QToolButton *m_panelToggle = nullptr;
    QWidget *m_panelContents = nullptr;
    int m_rowLines = 2;
    bool m_applying = false; // the controls are being set from a rule: render once at the end
};
