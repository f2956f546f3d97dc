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
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(520, 440);

    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4 = new QLabel(LabelText(warningText), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    for (QLabel *label : {Label4, Label5})
        label->setWordWrap(true);
    Button1 = new QPushButton(QStringLiteral("Tömeges exportálás indítása"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    BitBtn1 = new QPushButton(QStringLiteral("&Ablak bezárása"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));

    auto *side = new QVBoxLayout();
    side->addWidget(Label5);
    side->addSpacing(12);
    side->addWidget(Label4);
    side->addStretch(1);
    side->addWidget(Label3);
    side->addWidget(Button1);
    side->addWidget(BitBtn1);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(CheckListBox1, 1);
    layout->addLayout(side);

    connect(Button1, &QPushButton::clicked, this, &AdminTimetableDialog::Button1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::close);
}

QString AdminTimetableDialog::TargetText(int target) {
    static const QStringList targets = {
        QStringLiteral("MS Excel"),       QStringLiteral("MS Word"),
        QStringLiteral("Nyomtató"),       QStringLiteral("TXT file"),
        QStringLiteral("Adobe PDF file"), QStringLiteral("Naptárfájl (.ics)")};
    const QString name =
        target >= 0 && target < targets.size() ? targets[target] : QStringLiteral(" - ");
    return QStringLiteral("Exportálási beállítások:\rCél: ") + name;
}

void AdminTimetableDialog::Prepare(TimetableWindow &source) {
    m_source = &source;
    CheckListBox1->clear();
    if (const QComboBox *names = source.nameSelector()) {
        for (int i = 0; i < names->count(); ++i) {
            auto *item = new QListWidgetItem(names->itemText(i), CheckListBox1);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    Label3->clear();
}

void AdminTimetableDialog::Open(TimetableWindow &source) {
    Prepare(source);
    m_host.dialogs().showModal(*this);
}

void AdminTimetableDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    const TimetableExporter *exporter = m_host.exporter();
    Label5->setText(LabelText(TargetText(exporter ? exporter->target() : -1)));
}

void AdminTimetableDialog::Button1Click() {
    if (m_running || !m_source)
        return;
    RunWhenIdle(this, m_host.context().runner, [this] { exportChecked(); });
}

void AdminTimetableDialog::exportChecked() {
    TimetableExporter *exporter = m_host.exporter();
    if (m_running || !m_source || !exporter || m_source->kind() == TimetableKind::Own)
        return;
    // The wait windows let clicks through: a second run would step the window under this one.
    m_running = true;
    const InputLock lock({Button1, CheckListBox1});
    for (int i = 0; i < CheckListBox1->count() && m_source; ++i) {
        const QListWidgetItem *item = CheckListBox1->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        Label3->setText(item->text());
        Label3->repaint();
        if (m_source->SelectName(i, item->text()))
            exporter->exportTimetable(*m_source);
    }
    Label3->clear();
    m_running = false;
}
