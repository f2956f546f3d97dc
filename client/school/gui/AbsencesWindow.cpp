/*
 * Shows the absences grid under a row of five check boxes that decide which columns are visible.
 * Every toggle runs applyColumnSwitches. That method reads the boxes into AbsenceColumnSwitches,
 * asks AbsenceColumnWidths for one width per column, and hides the zero-width columns. load
 * fetches rows through SchoolLoaders, fills the grid and applies the switches again. handExportTo
 * passes the grid's rows to the export sink.
 */
#include "school/gui/AbsencesWindow.h"

#include "school/Absences.h"
#include "school/SchoolLoaders.h"
#include "school/gui/SchoolExportSink.h"
#include "service/loaders/ServiceContext.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

AbsencesWindow::AbsencesWindow(SchoolHost &host)
    : SchoolWindow(host, QStringLiteral("frmDiakHianyzas"), QStringLiteral("Hiányzás, késés")) {
    resize(820, 560);
    auto *layout = new QVBoxLayout(this);
    QFrame *top = panel(QStringLiteral("Panel1"));
    auto *switches = new QHBoxLayout(top);
    // The lambda creates each box inside the top panel, appends it to the switch row and returns
    // it so the member pointer can be set.
    auto box = [top, switches](const QString &text, const QString &name, bool checked) {
        auto *b = new QCheckBox(text, top);
        b->setObjectName(name);
        b->setChecked(checked);
        switches->addWidget(b);
        return b;
    };
    m_topicCheck = box(QStringLiteral("Óra témája"), QStringLiteral("cbTema"), true);
    m_teacherCheck = box(QStringLiteral("Tanár neve"), QStringLiteral("cbTanar"), false);
    m_kindCheck = box(QStringLiteral("Hiányzás"), QStringLiteral("CheckBox1"), false);
    m_excuseKindCheck = box(QStringLiteral("Igazolás típusa"), QStringLiteral("CheckBox2"), false);
    m_excusedCheck = box(QStringLiteral("Igazolt?"), QStringLiteral("CheckBox3"), true);
    // The stretch keeps the boxes packed to the left when the window widens.
    switches->addStretch(1);
    layout->addWidget(top);
    m_grid = schoolgrid::Create(this, QStringLiteral("sgHianyzas"), AbsenceTitles());
    // Fixed sections stop the user from dragging column widths, so the widths stay as
    // applyColumnSwitches sets them.
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    layout->addWidget(m_grid, 1);
    QPushButton *exportButton = button(QStringLiteral("Exportálás"), QStringLiteral("BitBtn2"));
    QPushButton *closeButton = button(QStringLiteral("&Ablak bezárása"), QStringLiteral("BitBtn1"));
    layout->addLayout(buttonRow(exportButton, closeButton));
    for (QCheckBox *b :
         {m_topicCheck, m_teacherCheck, m_kindCheck, m_excuseKindCheck, m_excusedCheck})
        connect(b, &QCheckBox::toggled, this, &AbsencesWindow::applyColumnSwitches);
    addFontCommands({m_grid});
    // Running this once here makes the starting states take effect before the first load, with
    // topic and "Igazolt?" on and the others off.
    applyColumnSwitches();
}

bool AbsencesWindow::load() {
    const std::optional<QList<QStringList>> rows = SchoolLoaders(ctx()).LoadAbsences();
    if (!rows)
        return false;
    schoolgrid::Fill(m_grid, *rows);
    // Applied again after every fill so the refilled grid's columns follow the check boxes.
    applyColumnSwitches();
    return true;
}

void AbsencesWindow::applyColumnSwitches() {
    AbsenceColumnSwitches switches;
    switches.topic = m_topicCheck->isChecked();
    switches.teacher = m_teacherCheck->isChecked();
    switches.kind = m_kindCheck->isChecked();
    switches.excuse = m_excuseKindCheck->isChecked();
    switches.excused = m_excusedCheck->isChecked();
    const auto widths = AbsenceColumnWidths(switches);
    // The widths are indexed by column, and AbsenceColumns columns are read. A width of zero hides
    // the column. A positive width shows the column and sets its width. A hidden column is not
    // resized, so it keeps its old width for when it reappears.
    for (int c = 0; c < AbsenceColumns; ++c) {
        m_grid->setColumnHidden(c, widths[static_cast<size_t>(c)] == 0);
        if (widths[static_cast<size_t>(c)] > 0)
            m_grid->setColumnWidth(c, widths[static_cast<size_t>(c)]);
    }
}

QList<QStringList> AbsencesWindow::gridRows() const {
    return schoolgrid::Rows(m_grid);
}

void AbsencesWindow::applyFont(const QFont &font) {
    m_grid->setFont(font);
}

void AbsencesWindow::handExportTo(SchoolExportSink &sink) {
    sink.absences(gridRows());
}
