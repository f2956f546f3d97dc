#pragma once

#include "grades/gui/GradeWindow.h"

#include <QStringList>

class QFrame;
class QHBoxLayout;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class StudentGradesView;
struct StudentGradeReport;

// What the own-grades and the per-student grade windows share: the grade text in a read-only
// text box, the table view, the buttons and the font commands.
class StudentGradesWindow : public GradeWindow {
    Q_OBJECT
public:
    ~StudentGradesWindow() override;

    // Shows a report: the grade text in the box, the grade table in the table view.
    void ShowReport(const StudentGradeReport &report);
    // "Táblázatos megtekintés": the table view, modally.
    void ShowTableView();

    void IncreaseFont();
    void DecreaseFont();
    void ChooseFont();

    // The grade text shown, for the export.
    QStringList textLines() const;
    StudentGradesView &view() { return *m_view; }

    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *SpeedButton5 = nullptr; // the table button
    QPushButton *BitBtn2 = nullptr;      // "Exportálás"
    QPushButton *BitBtn1 = nullptr;      // "&Ablak bezárása"
    QMenu *popup = nullptr;

protected:
    // `keepFontSetting`: the font commands store the font as the "Display" setting and the
    // text box takes that setting on showing; `clampChosenFont` limits a chosen font to 7..20.
    StudentGradesWindow(ServiceContext &ctx, GradesState &grades, DialogSeam &dialogs,
                        const QString &objectName, StudentGradesView *view, bool keepFontSetting,
                        bool clampChosenFont);

    void showEvent(QShowEvent *event) override;

    QFrame *m_topPanel = nullptr; // empty unless the window adds its own controls
    QHBoxLayout *m_bottomRow = nullptr;

private:
    void setMemoFont(const QFont &font);

    StudentGradesView *m_view;
    bool m_keepFontSetting;
    bool m_clampChosenFont;
};
