/*
 * Builds the bulk export dialog: a checkable list of the source window's names beside the target,
 * warning and progress labels and two buttons. fillFrom copies the names, showEvent refreshes the
 * target label from the host's exporter, and the start button defers exportChecked through
 * RunWhenIdle. exportChecked walks the checked rows, selects each one in the source window and has
 * the exporter export it. m_running and an input lock allow only one run at a time.
 */
#include "timetable/gui/AdminTimetableDialog.h"

#include "base/gui/DialogSeam.h"
#include "base/gui/InputLock.h"
#include "service/gui/RunWhenIdle.h"
#include "service/loaders/ServiceContext.h"
#include "timetable/gui/TimetableExporter.h"
#include "timetable/gui/TimetableHost.h"
#include "timetable/gui/TimetableWindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The labels keep the texts' own line breaks; a label breaks lines at line feeds only.
QString LabelText(QString text) {
    // "\r\n" is replaced first so that a pair becomes one line feed rather than two. Example:
    // "Figyelem!\r\n\r\nElőször" gives exactly two line feeds.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

const QString warningText =
    QStringLiteral("Figyelem!\r\n\r\nElőször nézze meg a nyomtatási beállításokat!");

} // namespace

AdminTimetableDialog::AdminTimetableDialog(TimetableHost &host) : m_host(host) {
    setObjectName(QStringLiteral("frmAdminOrarend"));
    setWindowTitle(QStringLiteral("Tömeges exportálás"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // With this attribute off, closing the dialog does not end the application even when it is the
    // last window open.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(520, 440);

    m_nameList = new QListWidget(this);
    m_nameList->setObjectName(QStringLiteral("CheckListBox1"));
    m_progressLabel = new QLabel(this);
    m_progressLabel->setObjectName(QStringLiteral("Label3"));
    m_warningLabel = new QLabel(LabelText(warningText), this);
    m_warningLabel->setObjectName(QStringLiteral("Label4"));
    m_targetLabel = new QLabel(this);
    m_targetLabel->setObjectName(QStringLiteral("Label5"));
    for (QLabel *label : {m_warningLabel, m_targetLabel})
        label->setWordWrap(true);
    m_startButton = new QPushButton(QStringLiteral("Tömeges exportálás indítása"), this);
    m_startButton->setObjectName(QStringLiteral("Button1"));
    auto *closeButton = new QPushButton(QStringLiteral("&Ablak bezárása"), this);
    closeButton->setObjectName(QStringLiteral("BitBtn1"));

    auto *side = new QVBoxLayout();
    side->addWidget(m_targetLabel);
    side->addSpacing(12);
    side->addWidget(m_warningLabel);
    side->addStretch(1);
    side->addWidget(m_progressLabel);
    side->addWidget(m_startButton);
    side->addWidget(closeButton);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_nameList, 1);
    layout->addLayout(side);

    connect(m_startButton, &QPushButton::clicked, this, &AdminTimetableDialog::startExport);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
}

QString AdminTimetableDialog::targetText(int target) {
    static const QStringList targets = {
        QStringLiteral("MS Excel"),       QStringLiteral("MS Word"),
        QStringLiteral("Nyomtató"),       QStringLiteral("TXT file"),
        QStringLiteral("Adobe PDF file"), QStringLiteral("Naptárfájl (.ics)")};
    const QString name =
        target >= 0 && target < targets.size() ? targets[target] : QStringLiteral(" - ");
    // The "\r" becomes a line break through LabelText in showEvent. Example: target 4 gives "Cél:
    // Adobe PDF file", and 6 or -1 gives " - ".
    return QStringLiteral("Exportálási beállítások:\rCél: ") + name;
}

void AdminTimetableDialog::fillFrom(TimetableWindow &source) {
    m_source = &source;
    m_nameList->clear();
    // A source with no name selector leaves the list empty.
    if (const QComboBox *names = source.nameSelector()) {
        for (int i = 0; i < names->count(); ++i) {
            auto *item = new QListWidgetItem(names->itemText(i), m_nameList);
            // Rows are checkable but not selectable. They follow the selector's order, so row i is
            // selector index i, which exportChecked passes to selectName.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    m_progressLabel->clear();
}

void AdminTimetableDialog::openFor(TimetableWindow &source) {
    fillFrom(source);
    m_host.dialogs().showModal(*this);
}

void AdminTimetableDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    const TimetableExporter *exporter = m_host.exporter();
    // This runs on every showing because the chosen target can change in the export dialog between
    // openings. When no exporter is installed, -1 shows " - ".
    m_targetLabel->setText(LabelText(targetText(exporter ? exporter->target() : -1)));
}

void AdminTimetableDialog::startExport() {
    if (m_running || !m_source)
        return;
    // Deferred through the runner, so a request that is still running finishes before the export
    // loop starts.
    RunWhenIdle(this, m_host.context().runner, [this] { exportChecked(); });
}

void AdminTimetableDialog::exportChecked() {
    TimetableExporter *exporter = m_host.exporter();
    // Checked again because the state may have changed between the click and the idle run. The own
    // timetable has no names to step through.
    if (m_running || !m_source || !exporter || m_source->kind() == TimetableKind::Own)
        return;
    // The wait windows let clicks through: a second run would step the window under this one.
    m_running = true;
    const InputLock lock({m_startButton, m_nameList});
    // m_source is a QPointer, so the loop stops if the source window is destroyed while exporting.
    for (int i = 0; i < m_nameList->count() && m_source; ++i) {
        const QListWidgetItem *item = m_nameList->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        m_progressLabel->setText(item->text());
        // Painted at once because the loop keeps control until every checked name is done.
        m_progressLabel->repaint();
        // A name whose selection fails is skipped, and the loop moves on to the next checked row.
        if (m_source->selectName(i, item->text()))
            exporter->exportTimetable(*m_source);
    }
    m_progressLabel->clear();
    m_running = false;
}
