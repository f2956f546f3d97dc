/*
 * Builds a fixed-size window of read-only, selectable value boxes with a notes memo below them,
 * and fills it again each time it is shown. The constructor lays the rows out top-down. showEvent
 * places the window near the main window and calls fill, which reads colours, system values and
 * folders and writes the notes. fitNotes then grows the memo, panel, button and window by one
 * shared extra height. setSources swaps the two value sources; it must be called before the window
 * is shown to affect what fill reads.
 */
#include "app/gui/SystemInfoDialog.h"

#include "app/AppContext.h"
#include "app/gui/MainWindow.h"
#include "base/gui/WidgetColours.h"
#include "platform/Platform.h"
#include "update/UpdateCheck.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QtMath>
#include <algorithm>

// The system values and the key state come from the platform functions by default, so a dialog
// works without calling setSources.
SystemInfoDialog::SystemInfoDialog(AppContext &ctx, QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_ctx(ctx),
      m_main(mainWindow), m_systemInfo(platform::ReadSystemInfo),
      m_shiftCtrlDown(platform::isShiftCtrlDown) {
    setObjectName(QStringLiteral("frmSoftware"));
    setWindowTitle(QStringLiteral("Operációs rendszer adatai"));
    setFixedSize(Width, BaseHeight);
    m_panel = new QFrame(this);
    m_panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_panel->setGeometry(8, 8, 433, BasePanelHeight);

    // Each call puts one row at the running y and moves it down 22 px. An empty caption leaves
    // only the value box, so the CPU identifier sits under the CPU row. With 11 rows, y goes from
    // 8 to 250, which puts the memo at 254 with height 318 - 250 - 10 = 58.
    int y = 8;
    auto field = [&](const QString &caption) {
        if (!caption.isEmpty()) {
            auto *label = new QLabel(caption, m_panel);
            label->setGeometry(6, y, 78, 20);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        auto *value = new QLabel(m_panel);
        value->setGeometry(90, y, 333, 20);
        value->setFrameStyle(QFrame::Box | QFrame::Plain);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        SetWidgetColours(value, Qt::white);
        y += 22;
        return value;
    };
    m_familyField = field(QStringLiteral("OS család:"));
    m_nameField = field(QStringLiteral("OS név:"));
    m_versionField = field(QStringLiteral("Verzió:"));
    m_releaseField = field(QStringLiteral("Release:"));
    m_buildField = field(QStringLiteral("Build:"));
    m_cpuField = field(QStringLiteral("CPU:"));
    m_cpuIdentifierField = field(QString());
    m_memoryField = field(QStringLiteral("Memória:"));
    m_systemField = field(QStringLiteral("Windows:"));
    m_documentsField = field(QStringLiteral("Dokument:"));
    m_tempField = field(QStringLiteral("Temp:"));

    // Its lines wrap at its width, so none needs scrolling sideways.
    m_notes = new QPlainTextEdit(m_panel);
    m_notes->setReadOnly(true);
    m_notes->setGeometry(6, y + 4, 421, BasePanelHeight - y - 10);
    // The first height is kept so fitNotes always measures growth from it, and a later fill
    // without the diagnostic block can shrink back.
    m_baseNotesHeight = m_notes->height();

    m_closeButton = new QPushButton(QStringLiteral("&Ablak bezárása"), this);
    m_closeButton->setGeometry(150, BaseHeight - 38, 150, 32);
    m_closeButton->setDefault(true);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

void SystemInfoDialog::setSources(std::function<platform::SystemInfo()> systemInfo,
                                  std::function<bool()> shiftCtrlDown) {
    m_systemInfo = std::move(systemInfo);
    m_shiftCtrlDown = std::move(shiftCtrlDown);
}

// fill runs here, on every show, so values are read afresh each time the window opens; fitNotes
// does nothing while the dialog is hidden.
void SystemInfoDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (m_main)
        PlaceNearMain(this, m_main);
    fill();
}

void SystemInfoDialog::fill() {
    // The colours are read from the settings on each fill, so a colour change shows at the next
    // opening.
    SetWidgetColours(this, WinColor(m_ctx.settings.Color1));
    SetWidgetColours(m_panel, WinColor(m_ctx.settings.Color2));
    m_notes->clear();

    const platform::SystemInfo info = m_systemInfo();
    m_familyField->setText(info.family);
    m_nameField->setText(info.name);
    m_versionField->setText(info.version);
    m_releaseField->setText(info.release);
    m_buildField->setText(info.build);
    m_cpuField->setText(info.cpu);
    m_cpuIdentifierField->setText(info.cpuIdentifier);
    m_memoryField->setText(info.memory);
    m_systemField->setText(info.systemFolder);
    // The temp and documents paths come from the context and the platform, not from the SystemInfo
    // value.
    m_tempField->setText(m_ctx.folders.tempFolder);
    m_documentsField->setText(platform::documentsFolder());

    const UpdateSite site(m_ctx.site.updateHost);
    QStringList lines = {
        QStringLiteral("A 'Zenobit' program kiegészítő programok nélküli futtatásához legalább "
                       "Windows 10 (Build: 17134; Release: 1803) verzió szükséges."),
        QStringLiteral("Korábbi verziók esetén szükséges lehet a curl.exe program telepítése. A "
                       "programot meg lehet találni a"),
        QStringLiteral("\t") + site.pageFolder(),
        QStringLiteral("helyből kiindulva és/vagy az Internet-en is."),
    };
    // The diagnostic block depends on the key state at fill time; the password is never read, only
    // a fixed row of stars is written.
    if (m_shiftCtrlDown()) {
        // Without an update environment, or when the download gives no value, the line ends with
        // an empty text after its caption.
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
    m_notes->setPlainText(lines.join(QLatin1Char('\n')));
    fitNotes();
}

// The memo's needed height is the sum of its laid-out block heights plus the document margins and
// the frame.
void SystemInfoDialog::fitNotes() {
    // The memo grows to its text, the window with it, so the diagnostic block is read
    // without scrolling; without the block they take their first size again. The text is laid
    // out at the memo's width only once the window shows.
    if (!isVisible())
        return;
    const QTextDocument *text = m_notes->document();
    qreal textHeight = 0;
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next())
        textHeight += text->documentLayout()->blockBoundingRect(block).height();
    // Example: blocks of 100.3 px, margin 4 and frame 1 give ceil(108.3) + 2 = 111; from a base of
    // 58 the extra is 53, so the window becomes 372 + 53 = 425 high.
    const int needed = qCeil(textHeight + 2 * text->documentMargin()) + 2 * m_notes->frameWidth();
    // Short text never shrinks the memo below its first height.
    const int extra = std::max(0, needed - m_baseNotesHeight);
    m_notes->resize(m_notes->width(), m_baseNotesHeight + extra);
    m_panel->resize(m_panel->width(), BasePanelHeight + extra);
    // The button moves by the same extra, so it stays 38 px above the window's bottom edge.
    m_closeButton->move(m_closeButton->x(), BaseHeight - 38 + extra);
    setFixedSize(Width, BaseHeight + extra);
}
