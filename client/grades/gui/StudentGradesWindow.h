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
    void showReport(const StudentGradeReport &report);
    // "Táblázatos megtekintés": the table view, modally.
    void showTableView();

    void increaseFont();
    void decreaseFont();
    void chooseFont();

    // The grade text's lines as built, for the export.
    const QStringList &textLines() const { return m_lines; }
    StudentGradesView &view() { return *m_view; }

    QPlainTextEdit *gradeText() const { return m_gradeText; }
    QPushButton *exportButton() const { return m_exportButton; }
    QMenu *popup() const { return m_popup; }

protected:
    // `keepFontSetting`: the font commands store the font as the "Display" setting and the
    // text box takes that setting on showing; `clampChosenFont` limits a chosen font to the
    // screen font sizes.
    StudentGradesWindow(ServiceContext &ctx, GradesState &grades, DialogSeam &dialogs,
                        const QString &objectName, StudentGradesView *view, bool keepFontSetting,
                        bool clampChosenFont);

    void showEvent(QShowEvent *event) override;

    QFrame *m_topPanel = nullptr; // empty unless the window adds its own controls
    QHBoxLayout *m_bottomRow = nullptr;

private:
    void setTextFont(const QFont &font);

    StudentGradesView *m_view;
    bool m_keepFontSetting;
    bool m_clampChosenFont;
    // Kept as built: the text box gives no-break spaces back as plain ones.
    QStringList m_lines;
    QPlainTextEdit *m_gradeText = nullptr; // Memo1
    QPushButton *m_tableButton = nullptr;  // "Táblázatos megtekintés"
    QPushButton *m_exportButton = nullptr; // "Exportálás"
    QPushButton *m_closeButton = nullptr;  // "&Ablak bezárása"
    QMenu *m_popup = nullptr;
};
