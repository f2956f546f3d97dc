#include "app/gui/AboutDialog.h"

#include "BuildInfo.h"
#include "app/AppContext.h"
#include "app/gui/MainWindow.h"
#include "base/gui/WidgetColours.h"
#include "update/UpdateCheck.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>

namespace {

// The program's logo, drawn: an open book with a "Z" on a green plate.
QPixmap logoPixmap() {
    QPixmap pixmap(124, 86);
    // The transparent fill lets the panel's colour show around the rounded corners.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient plate(0, 0, 0, 86);
    plate.setColorAt(0, QColor(0x2E, 0x8B, 0x57));
    plate.setColorAt(1, QColor(0x1E, 0x5B, 0x22));
    p.setBrush(plate);
    p.setPen(QPen(QColor(0x10, 0x30, 0x10), 2));
    // The plate is inset by 2 pixels so the 2-pixel outline is not clipped at the pixmap's edges.
    p.drawRoundedRect(QRectF(2, 2, 120, 82), 12, 12);
    p.setBrush(QColor(0xFA, 0xFA, 0xF0));
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    // The two pages mirror each other about x = 62 with a 4-pixel gap; their inner edges sit lower
    // (26 to 72) than their outer ones (20 to 66).
    p.drawPolygon(QPolygonF({QPointF(16, 20), QPointF(60, 26), QPointF(60, 72), QPointF(16, 66)}));
    p.drawPolygon(
        QPolygonF({QPointF(64, 26), QPointF(108, 20), QPointF(108, 66), QPointF(64, 72)}));
    QFont font(QStringLiteral("Times New Roman"), 30, QFont::Bold);
    // The pixel size overrides the point size of 30, so the letter keeps the same size on every
    // screen resolution.
    font.setPixelSize(40);
    p.setFont(font);
    p.setPen(QColor(0xC0, 0x20, 0x20));
    // The letter is centred over the whole book, from x 16 to 108 and y 20 to 72.
    p.drawText(QRectF(16, 20, 92, 52), Qt::AlignCenter, QStringLiteral("Z"));
    return pixmap;
}
} // namespace

QString AboutInformationHtml() {
    return QStringLiteral(
        "<div style=\"font-family:'Times New Roman'; font-size:9pt; text-align:justify\">"
        "<p>A <b>Zenobit</b> program az E-Kréta rendszer nem hivatalos kiegészítő programja.</p>"
        "<p></p>"
        "<p align=\"center\">A program csak az E-Kréta adatait kérdezi le, az eredeti adatokon "
        "semmi<br><b><span style=\"color:#0000ff\">változtatást nem végez!</span></b></p>"
        "<p>Köszönet mindazoknak a tanároknak, diákoknak és szülőknek, akik ötleteikkel és "
        "hibajelentéseikkel segítették a program fejlődését, valamint a Qt, a libzip, a "
        "libxlsxwriter, a PoDoFo, a libsodium és a cpp-httplib szerzőinek.</p>"
        "<p>A program ingyenesen használható és továbbadható. A szerzők semmilyen felelősséget "
        "nem vállalnak a program használatából eredő károkért; a program használata a "
        "felhasználó saját felelősségére történik.</p></div>");
}

AboutDialog::AboutDialog(AppContext &ctx, QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_ctx(ctx),
      m_main(mainWindow) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Névjegy"));
    // The fixed size together with the hint keeps the dialog from being resized.
    setFixedSize(520, 402);

    m_panel = new QFrame(this);
    m_panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_panel->setGeometry(8, 8, 504, 346);
    m_logo = new QLabel(m_panel);
    m_logo->setGeometry(12, 12, 124, 86);
    // The label has the same 124x86 size as the pixmap, so the logo is shown unscaled.
    m_logo->setPixmap(logoPixmap());

    m_title = new QLabel(QStringLiteral("Zenobit"), m_panel);
    QFont title(QStringLiteral("Times New Roman"));
    title.setPixelSize(37);
    title.setBold(true);
    m_title->setFont(title);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setGeometry(146, 12, 346, 50);

    m_versionLink = new QLabel(QStringLiteral("v") + QString::fromLatin1(programVersion), m_panel);
    QFont version(QStringLiteral("Arial"), 11);
    version.setItalic(true);
    m_versionLink->setFont(version);
    m_versionLink->setAlignment(Qt::AlignCenter);
    m_versionLink->setGeometry(146, 62, 346, 22);
    m_versionLink->setCursor(Qt::PointingHandCursor);
    m_versionLink->setToolTip(QStringLiteral("Kattintson ide!"));
    // The filter lets the dialog see the label's mouse events, since a plain label does not signal
    // clicks.
    m_versionLink->installEventFilter(this);

    m_copyright = new QLabel(QString::fromUtf8(buildinfo::copyright), m_panel);
    m_copyright->setAlignment(Qt::AlignCenter);
    m_copyright->setGeometry(146, 86, 346, 20);

    m_information = new QTextEdit(m_panel);
    m_information->setReadOnly(true);
    m_information->setGeometry(12, 110, 480, 224);
    m_information->setHtml(AboutInformationHtml());

    m_okButton = new QPushButton(QStringLiteral("&Elolvastam"), this);
    m_okButton->setGeometry(195, 362, 130, 32);
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    applyColours();
}

void AboutDialog::applyColours() {
    // Color1 colours the dialog around the panel and Color2 colours the panel itself.
    SetWidgetColours(this, WinColor(m_ctx.settings.Color1));
    SetWidgetColours(m_panel, WinColor(m_ctx.settings.Color2));
}

void AboutDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // A dialog without a main window keeps the position the window system gives it.
    if (m_main)
        PlaceNearMain(this, m_main);
    // Colours are applied again on each show, so settings changed since construction are
    // reflected.
    applyColours();
    // Focus goes to the button so that Enter or Space closes the dialog straight away.
    m_okButton->setFocus();
}

bool AboutDialog::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_versionLink && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        openUpdatePage();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::openUpdatePage() {
    // Without an update environment a click on the version does nothing.
    if (m_ctx.updates)
        OpenUpdatePage(m_ctx.site.updateHost, *m_ctx.updates);
}
