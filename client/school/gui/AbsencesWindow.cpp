#include "school/gui/AbsencesWindow.h"

#include "school/Absences.h"
#include "school/SchoolLoaders.h"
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
    auto box = [top, switches](const QString &text, const QString &name, bool checked) {
        auto *b = new QCheckBox(text, top);
        b->setObjectName(name);
        b->setChecked(checked);
        switches->addWidget(b);
        return b;
    };
    cbTema = box(QStringLiteral("Óra témája"), QStringLiteral("cbTema"), true);
    cbTanar = box(QStringLiteral("Tanár neve"), QStringLiteral("cbTanar"), false);
    CheckBox1 = box(QStringLiteral("Hiányzás"), QStringLiteral("CheckBox1"), false);
    CheckBox2 = box(QStringLiteral("Igazolás típusa"), QStringLiteral("CheckBox2"), false);
    CheckBox3 = box(QStringLiteral("Igazolt?"), QStringLiteral("CheckBox3"), true);
    switches->addStretch(1);
    layout->addWidget(top);
    sgHianyzas = schoolgrid::Create(this, QStringLiteral("sgHianyzas"), AbsenceTitles());
    sgHianyzas->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    layout->addWidget(sgHianyzas, 1);
    BitBtn2 = button(QStringLiteral("Exportálás"), QStringLiteral("BitBtn2"));
    BitBtn1 = button(QStringLiteral("&Ablak bezárása"), QStringLiteral("BitBtn1"));
    layout->addLayout(buttonRow(BitBtn2, BitBtn1));
    for (QCheckBox *b : {cbTema, cbTanar, CheckBox1, CheckBox2, CheckBox3})
        connect(b, &QCheckBox::toggled, this, &AbsencesWindow::ApplyColumnSwitches);
    addFontCommands({sgHianyzas});
    ApplyColumnSwitches();
}

bool AbsencesWindow::Load() {
    const std::optional<QList<QStringList>> rows = SchoolLoaders(ctx()).LoadAbsences();
    if (!rows)
        return false;
    schoolgrid::Fill(sgHianyzas, *rows);
    ApplyColumnSwitches();
    return true;
}

void AbsencesWindow::ApplyColumnSwitches() {
    AbsenceColumnSwitches switches;
    switches.topic = cbTema->isChecked();
    switches.teacher = cbTanar->isChecked();
    switches.kind = CheckBox1->isChecked();
    switches.excuse = CheckBox2->isChecked();
    switches.excused = CheckBox3->isChecked();
    const auto widths = AbsenceColumnWidths(switches);
    for (int c = 0; c < AbsenceColumns; ++c) {
        sgHianyzas->setColumnHidden(c, widths[static_cast<size_t>(c)] == 0);
        if (widths[static_cast<size_t>(c)] > 0)
            sgHianyzas->setColumnWidth(c, widths[static_cast<size_t>(c)]);
    }
}

QList<QStringList> AbsencesWindow::gridRows() const {
    return schoolgrid::Rows(sgHianyzas);
}

void AbsencesWindow::applyFont(const QFont &font) {
    sgHianyzas->setFont(font);
}
