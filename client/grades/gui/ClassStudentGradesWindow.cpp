#include "grades/gui/ClassStudentGradesWindow.h"

#include "grades/GradesState.h"
#include "grades/StudentGrades.h"
#include "grades/gui/ClassStudentGradesView.h"
#include "grades/gui/GradeWidgets.h"
#include "service/loaders/GradeLoaders.h"
#include "service/loaders/ServiceContext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

ClassStudentGradesWindow::ClassStudentGradesWindow(ServiceContext &ctx, GradesState &grades,
                                                   DialogSeam &dialogs)
    : StudentGradesWindow(ctx, grades, dialogs, QStringLiteral("frmOfDiakJegyek"),
                          new ClassStudentGradesView(dialogs), false, false) {
    auto *row = new QHBoxLayout(m_topPanel);
    const gradegui::Chooser chooser =
        gradegui::AddChooser(m_topPanel, row, QStringLiteral("Diák:"), 20, 260);
    Arrow1 = chooser.previous;
    ComboBox1 = chooser.combo;
    Arrow2 = chooser.next;
    cbAutoTable = new QCheckBox(m_topPanel);
    cbAutoTable->setObjectName(QStringLiteral("cbAutoTable"));
    cbAutoTable->setToolTip(QStringLiteral("Táblázat automatán nyílik"));
    cbAutoTable->setChecked(true);
    row->addWidget(cbAutoTable);
    m_topPanel->show();

    auto fontButton = [this](const QString &name, const QString &text, const QString &hint) {
        auto *button = new QToolButton(this);
        button->setObjectName(name);
        button->setText(text);
        button->setToolTip(hint);
        m_bottomRow->insertWidget(m_bottomRow->count() - 2, button);
        return button;
    };
    SpeedButton2 = fontButton(QStringLiteral("SpeedButton2"), QStringLiteral("A-"),
                              QStringLiteral("Betűméret csökkentése"));
    SpeedButton3 = fontButton(QStringLiteral("SpeedButton3"), QStringLiteral("A+"),
                              QStringLiteral("Betűméret növelése"));
    SpeedButton4 = fontButton(QStringLiteral("SpeedButton4"), QStringLiteral("F"),
                              QStringLiteral("Font beállítása"));
    connect(SpeedButton2, &QToolButton::clicked, this, &StudentGradesWindow::DecreaseFont);
    connect(SpeedButton3, &QToolButton::clicked, this, &StudentGradesWindow::IncreaseFont);
    connect(SpeedButton4, &QToolButton::clicked, this, &StudentGradesWindow::ChooseFont);

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(Arrow1, &QToolButton::clicked, this, &ClassStudentGradesWindow::Arrow1Click);
    connect(Arrow2, &QToolButton::clicked, this, &ClassStudentGradesWindow::Arrow2Click);
    updateArrows();
}

void ClassStudentGradesWindow::FillStudents() {
    const QSignalBlocker quiet(ComboBox1);
    ComboBox1->clear();
    for (const OwnClassStudent &student : m_ctx.tables.OwnClass.Students)
        ComboBox1->addItem(student.Name);
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    updateArrows();
}

void ClassStudentGradesWindow::ComboBox1Change() {
    const int index = ComboBox1->currentIndex();
    const QList<OwnClassStudent> &students = m_ctx.tables.OwnClass.Students;
    if (index < 0 || index >= students.size())
        return;
    // Another request (the keep-alive) may be running: the runner would refuse this one and
    // the previous student's grades would stand under this name. Load once it is done.
    if (m_ctx.runner.busyFlag()) {
        if (!m_retryPending) {
            m_retryPending = true;
            QTimer::singleShot(RetryInterval, this, [this] {
                m_retryPending = false;
                ComboBox1Change();
            });
        }
        return;
    }
    Request request =
        Request::of(RequestId::reqStudentGrades, QStringLiteral("Diákok adatainak letöltése 1 ..."),
                    {{QStringLiteral("dddd"), students[index].Id}});
    updateArrows();
    // A failed request has shown its message; the previous student's grades stay.
    const std::optional<Reply> reply = m_ctx.runner.run(request);
    if (!reply)
        return;
    const auto rows = GradeLoaders(m_ctx).ReadGradeGrid(*reply);
    if (!rows)
        return;
    m_grades.studentGrades = BuildStudentGradeReport(*rows);
    m_grades.studentName = students[index].Name;
    ShowReport(m_grades.studentGrades);
    if (cbAutoTable->isChecked())
        ShowTableView();
}

void ClassStudentGradesWindow::selectStudent(int index) {
    if (index < 0 || index >= ComboBox1->count() || index == ComboBox1->currentIndex())
        return;
    ComboBox1->setCurrentIndex(index); // runs ComboBox1Change
}

void ClassStudentGradesWindow::Arrow1Click() {
    selectStudent(ComboBox1->currentIndex() - 1);
}

void ClassStudentGradesWindow::Arrow2Click() {
    selectStudent(ComboBox1->currentIndex() + 1);
}

void ClassStudentGradesWindow::updateArrows() {
    const int index = ComboBox1->currentIndex();
    Arrow1->setEnabled(index > 0);
    Arrow2->setEnabled(index >= 0 && index < ComboBox1->count() - 1);
}

QString ClassStudentGradesWindow::shownStudent() const {
    return m_grades.studentName;
}
