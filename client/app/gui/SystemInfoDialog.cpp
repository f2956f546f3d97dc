#include "app/gui/SystemInfoDialog.h"

#include "app/AppContext.h"
#include "app/gui/MainWindow.h"
#include "base/gui/WidgetColours.h"
#include "platform/Platform.h"
#include "update/UpdateCheck.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

SystemInfoDialog::SystemInfoDialog(AppContext &ctx, QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_ctx(ctx),
      m_main(mainWindow), m_systemInfo(platform::ReadSystemInfo),
      m_shiftCtrlDown(platform::isShiftCtrlDown) {
    setObjectName(QStringLiteral("frmSoftware"));
    setWindowTitle(QStringLiteral("Operációs rendszer adatai"));
    setFixedSize(449, 372);
    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(8, 8, 433, 318);

    int y = 8;
    auto field = [&](const QString &caption) {
        if (!caption.isEmpty()) {
            auto *label = new QLabel(caption, Panel1);
            label->setGeometry(6, y, 78, 20);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        auto *value = new QLabel(Panel1);
        value->setGeometry(90, y, 333, 20);
        value->setFrameStyle(QFrame::Box | QFrame::Plain);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        SetWidgetColours(value, Qt::white);
        y += 22;
        return value;
    };
    edFamily = field(QStringLiteral("OS család:"));
    edName = field(QStringLiteral("OS név:"));
    edVersion = field(QStringLiteral("Verzió:"));
    edRelease = field(QStringLiteral("Release:"));
    edBuild = field(QStringLiteral("Build:"));
    edCpu = field(QStringLiteral("CPU:"));
    edCpuIdentifier = field(QString());
    edMemory = field(QStringLiteral("Memória:"));
    edSystem = field(QStringLiteral("Windows:"));
    edDocuments = field(QStringLiteral("Dokument:"));
    edTemp = field(QStringLiteral("Temp:"));

    Memo = new QPlainTextEdit(Panel1);
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setGeometry(6, y + 4, 421, 318 - y - 10);

    btnClose = new QPushButton(QStringLiteral("&Ablak bezárása"), this);
    btnClose->setGeometry(150, 334, 150, 32);
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

void SystemInfoDialog::setSources(std::function<platform::SystemInfo()> systemInfo,
                                  std::function<bool()> shiftCtrlDown) {
    m_systemInfo = std::move(systemInfo);
    m_shiftCtrlDown = std::move(shiftCtrlDown);
}

void SystemInfoDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (m_main)
        PlaceNearMain(this, m_main);
    FormActivate();
}

void SystemInfoDialog::FormActivate() {
    SetWidgetColours(this, WinColor(m_ctx.settings.Color1));
    SetWidgetColours(Panel1, WinColor(m_ctx.settings.Color2));
    Memo->clear();

    const platform::SystemInfo info = m_systemInfo();
    edFamily->setText(info.family);
    edName->setText(info.name);
    edVersion->setText(info.version);
    edRelease->setText(info.release);
    edBuild->setText(info.build);
    edCpu->setText(info.cpu);
    edCpuIdentifier->setText(info.cpuIdentifier);
    edMemory->setText(info.memory);
    edSystem->setText(info.systemFolder);
    edTemp->setText(m_ctx.folders.tempFolder);
    edDocuments->setText(platform::documentsFolder());

    const UpdateSite site(m_ctx.site.updateHost);
    QStringList lines = {
        QStringLiteral("A 'Zenobit' program kiegészítő programok nélküli futtatásához legalább "
                       "Windows 10 (Build: 17134; Release: 1803) verzió szükséges."),
        QStringLiteral("Korábbi verziók esetén szükséges lehet a curl.exe program telepítése. A "
                       "programot meg lehet találni a"),
        QStringLiteral("\t") + site.pageFolder(),
        QStringLiteral("helyből kiindulva és/vagy az Internet-en is."),
    };
    if (m_shiftCtrlDown()) {
        auto fetch = [this](const QString &url) {
            const auto text = m_ctx.updates ? m_ctx.updates->download(url) : std::nullopt;
            return text.value_or(QString()).trimmed();
        };
        lines << QString() << QStringLiteral("============================") << QString()
              << QStringLiteral("Belépési adatok: ") + m_ctx.session.loginName +
                     QStringLiteral(" / ********")
              << QString() << QStringLiteral("Szimulált böngésző:")
              << m_ctx.runner.userAgentOption() << QString()
              << QStringLiteral("Update látogatók: ") + fetch(site.counterUrl())
              << QStringLiteral("Aktuális verzió: ") + fetch(site.publishedVersionUrl())
              << QString();
    }
    Memo->setPlainText(lines.join(QLatin1Char('\n')));
}
