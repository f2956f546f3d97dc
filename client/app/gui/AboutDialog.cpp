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
QPixmap logo() {
    QPixmap pixmap(124, 86);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient plate(0, 0, 0, 86);
    plate.setColorAt(0, QColor(0x2E, 0x8B, 0x57));
    plate.setColorAt(1, QColor(0x1E, 0x5B, 0x22));
    p.setBrush(plate);
    p.setPen(QPen(QColor(0x10, 0x30, 0x10), 2));
    p.drawRoundedRect(QRectF(2, 2, 120, 82), 12, 12);
    p.setBrush(QColor(0xFA, 0xFA, 0xF0));
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.drawPolygon(QPolygonF({QPointF(16, 20), QPointF(60, 26), QPointF(60, 72), QPointF(16, 66)}));
    p.drawPolygon(
        QPolygonF({QPointF(64, 26), QPointF(108, 20), QPointF(108, 66), QPointF(64, 72)}));
    QFont font(QStringLiteral("Times New Roman"), 30, QFont::Bold);
    font.setPixelSize(40);
    p.setFont(font);
    p.setPen(QColor(0xC0, 0x20, 0x20));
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
    setFixedSize(520, 402);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(8, 8, 504, 346);
    Image1 = new QLabel(Panel1);
    Image1->setGeometry(12, 12, 124, 86);
    Image1->setPixmap(logo());

    Label1 = new QLabel(QStringLiteral("Zenobit"), Panel1);
    QFont title(QStringLiteral("Times New Roman"));
    title.setPixelSize(37);
    title.setBold(true);
    Label1->setFont(title);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(146, 12, 346, 50);

    // FormCreate
    Label2 = new QLabel(QStringLiteral("v") + QString::fromLatin1(programVersion), Panel1);
    QFont version(QStringLiteral("Arial"), 11);
    version.setItalic(true);
    Label2->setFont(version);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setGeometry(146, 62, 346, 22);
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->setToolTip(QStringLiteral("Kattintson ide!"));
    Label2->installEventFilter(this);

    Label4 = new QLabel(QString::fromUtf8(buildinfo::copyright), Panel1);
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setGeometry(146, 86, 346, 20);

    RichMemo1 = new QTextEdit(Panel1);
    RichMemo1->setReadOnly(true);
    RichMemo1->setGeometry(12, 110, 480, 224);
    RichMemo1->setHtml(AboutInformationHtml());

    btnOk = new QPushButton(QStringLiteral("&Elolvastam"), this);
    btnOk->setGeometry(195, 362, 130, 32);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    applyColours();
}

void AboutDialog::applyColours() {
    SetWidgetColours(this, WinColor(m_ctx.settings.Color1));
    SetWidgetColours(Panel1, WinColor(m_ctx.settings.Color2));
}

void AboutDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (m_main)
        PlaceNearMain(this, m_main);
    applyColours();
    btnOk->setFocus();
}

bool AboutDialog::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Label2 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Label2Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::Label2Click() {
    if (m_ctx.updates)
        OpenUpdatePage(m_ctx.site.updateHost, *m_ctx.updates);
}
