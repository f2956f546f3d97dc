/*
 * Shows the grades of one student of the class teacher's own class at a time, built on
 * StudentGradesWindow. fillStudents loads the student names into the chooser. Each index change
 * calls showSelectedStudent, which requests that student's grades by Id and builds the report into
 * the shared GradesState (studentGrades and studentName). It then shows the report and, if the box
 * is on, opens the table view. While the runner is busy, the load is put off through a single-shot
 * timer, with at most one pending. The export passes the text lines, the view's table and the name
 * of the student whose grades are shown.
 */
#include "grades/gui/ClassStudentGradesWindow.h"

#include "base/gui/PreviousNextChooser.h"
#include "grades/GradesState.h"
#include "grades/StudentGrades.h"
#include "grades/gui/GradeExportSink.h"
#include "grades/gui/StudentGradesView.h"
#include "service/loaders/GradeLoaders.h"
#include "service/loaders/ServiceContext.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QTimer>
#include <QToolButton>

ClassStudentGradesWindow::ClassStudentGradesWindow(ServiceContext &ctx, GradesState &grades,
                                                   DialogSeam &dialogs)
    : StudentGradesWindow(ctx, grades, dialogs, QStringLiteral("frmOfDiakJegyek"),
                          StudentGradesView::forClassStudent(dialogs), false, false) {
    auto *row = new QHBoxLayout(m_topPanel);
    m_studentChooser = new PreviousNextChooser(QStringLiteral("Diák:"), m_topPanel);
    m_studentChooser->setListSize(20, 260);
    row->addWidget(m_studentChooser, 1);
    m_autoTableCheck = new QCheckBox(m_topPanel);
    m_autoTableCheck->setObjectName(QStringLiteral("cbAutoTable"));
    m_autoTableCheck->setToolTip(QStringLiteral("Táblázat automatán nyílik"));
    m_autoTableCheck->setChecked(true);
    row->addWidget(m_autoTableCheck);
    m_topPanel->show();

    auto fontButton = [this](const QString &name, const QString &text, const QString &hint) {
        auto *button = new QToolButton(this);
        button->setObjectName(name);
        button->setText(text);
        button->setToolTip(hint);
        // Each button is inserted in front of the row's last two widgets, so the three calls end
        // up in the order A-, A+, F, ahead of those two.
        m_bottomRow->insertWidget(m_bottomRow->count() - 2, button);
        return button;
    };
    m_smallerFontButton = fontButton(QStringLiteral("SpeedButton2"), QStringLiteral("A-"),
                                     QStringLiteral("Betűméret csökkentése"));
    m_largerFontButton = fontButton(QStringLiteral("SpeedButton3"), QStringLiteral("A+"),
                                    QStringLiteral("Betűméret növelése"));
    m_fontDialogButton = fontButton(QStringLiteral("SpeedButton4"), QStringLiteral("F"),
                                    QStringLiteral("Font beállítása"));
    connect(m_smallerFontButton, &QToolButton::clicked, this, &StudentGradesWindow::decreaseFont);
    connect(m_largerFontButton, &QToolButton::clicked, this, &StudentGradesWindow::increaseFont);
    connect(m_fontDialogButton, &QToolButton::clicked, this, &StudentGradesWindow::chooseFont);

    // Every change of choice, by arrow or list, starts a load.
    connect(m_studentChooser, &PreviousNextChooser::currentIndexChanged, this,
            &ClassStudentGradesWindow::showSelectedStudent);
}

void ClassStudentGradesWindow::fillStudents() {
    QStringList names;
    for (const OwnClassStudent &student : m_ctx.tables.OwnClass.Students)
        names.append(student.Name);
    m_studentChooser->setItems(names);
}

void ClassStudentGradesWindow::showSelectedStudent() {
    const int index = m_studentChooser->currentIndex();
    const QList<OwnClassStudent> &students = m_ctx.tables.OwnClass.Students;
    // An empty chooser gives -1, and an index past the current student list is ignored.
    if (index < 0 || index >= students.size())
        return;
    // Another request (the keep-alive) may be running: the runner would refuse this one and
    // the previous student's grades would stand under this name. Load once it is done.
    if (m_ctx.runner.busyFlag()) {
        // Only one timer runs at a time; when it fires it reads the current index again, so the
        // latest choice made while busy is the one loaded.
        if (!m_retryPending) {
            m_retryPending = true;
            QTimer::singleShot(RetryInterval, this, [this] {
                m_retryPending = false;
                showSelectedStudent();
            });
        }
        return;
    }
    Request request =
        Request::of(RequestId::reqStudentGrades, QStringLiteral("Diákok adatainak letöltése 1 ..."),
                    {{QStringLiteral("dddd"), students[index].Id}});
    // A failed request has shown its message; the previous student's grades stay.
    const std::optional<Reply> reply = m_ctx.runner.run(request);
    if (!reply)
        return;
    const auto rows = GradeLoaders(m_ctx).ReadGradeGrid(*reply);
    // A reply whose grid cannot be read also leaves the previous student's grades in place.
    if (!rows)
        return;
    m_grades.studentGrades = BuildStudentGradeReport(*rows);
    // The name is set only after a successful load, so studentName always matches studentGrades.
    m_grades.studentName = students[index].Name;
    showReport(m_grades.studentGrades);
    // The box starts checked, so by default every successful load opens the table view.
    if (m_autoTableCheck->isChecked())
        showTableView();
}

QString ClassStudentGradesWindow::shownStudent() const {
    return m_grades.studentName;
}

void ClassStudentGradesWindow::handExportTo(GradeExportSink &sink) {
    sink.classStudentGrades(textLines(), view().table(), shownStudent());
}
