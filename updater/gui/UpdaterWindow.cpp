#include "gui/UpdaterWindow.h"

#include "Signature.h"
#include "gui/MibLabel.h"
#include "platform/UpdaterPlatform.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLinearGradient>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

namespace freshet {

namespace {
const QColor WindowColour(200, 230, 255);
const QColor PanelColour(190, 240, 255);
const QColor FrameColour(0xFF, 0xFF, 0xE0); // $00E0FFFF

void setBackground(QWidget *widget, const QColor &colour) {
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
}

QFont boldFont(const QFont &base) {
    QFont font = base;
    font.setBold(true);
    return font;
}
} // namespace

void UpdaterWindow::pump(int ms) {
    // In steps of 100 ms, handling what the window system sends meanwhile.
    for (int waited = 0; waited < ms; waited += 100) {
        QEventLoop loop;
        QTimer::singleShot(std::min(100, ms - waited), &loop, &QEventLoop::quit);
        loop.exec();
    }
}

UpdaterWindow::UpdaterWindow(const QStringList &arguments, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_arguments(arguments) {
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(433, 176 + CaptionHeight);
    setBackground(this, WindowColour);
    const int top = CaptionHeight;

    StaticText1 = new QLabel(this);
    StaticText1->setGeometry(8, top + 8, 417, 22);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setFont(boldFont(font()));

    MibLabel1 = new MibLabel(QStringLiteral("Freshet"), this);
    MibLabel1->setFont(QFont(QStringLiteral("Times New Roman"), 24, QFont::Bold));
    MibLabel1->setAlignment(Qt::AlignCenter);
    MibLabel1->setGeometry(8, top + 38, 417, 44);
    MibLabel2 = new MibLabel(QString(), this);
    MibLabel2->setAlignment(Qt::AlignCenter);
    MibLabel2->setGeometry(8, top + 84, 417, 20);
    MibLabel3 = new MibLabel(MibVersionInfo1.LegalCopyRight(), this);
    MibLabel3->setAlignment(Qt::AlignCenter);
    MibLabel3->setGeometry(8, top + 106, 417, 20);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(8, top + 36, 417, 100);
    setBackground(Panel1, PanelColour);
    lblFileName = new QLabel(Panel1);
    lblFileName->setFont(boldFont(font()));
    lblFileName->move(8, 6);
    Label2 = new QLabel(Panel1);
    Label2->move(8, 6);
    lblComment = new QLabel(Panel1);
    lblComment->setWordWrap(true);
    lblComment->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblComment->setGeometry(8, 28, 401, 36);
    Gauge1 = new QProgressBar(Panel1);
    Gauge1->setGeometry(8, 70, 401, 20);
    Gauge1->setTextVisible(false);
    Gauge1->setStyleSheet(
        QStringLiteral("QProgressBar { border: 1px solid #000080; background: white; }"
                       "QProgressBar::chunk { background: #0000FF; }"));
    Panel1->hide();

    StaticText2 = new QLabel(this);
    StaticText2->setGeometry(8, top + 146, 417, 22);
    StaticText2->setAlignment(Qt::AlignCenter);

    // FormCreate, update mode.
    const QString title =
        MibVersionInfo1.ProductName() + QStringLiteral("  v") + MibVersionInfo1.FileVersionShort();
    setWindowTitle(title);
    MibLabel2->setText(MibVersionInfo1.FileVersion());
    UpdaterSetup setup;
    setup.language = platform::systemLocaleIsHungarian() ? Language::Hungarian : Language::English;
    setup.ownFolder = platform::ownFolder();
    setup.ownVersion = MibVersionInfo1.FileVersion();
    setup.publicKey = BuiltInPublicKey();
    setup.wait = &UpdaterWindow::pump;
    m_updater = std::make_unique<Updater>(*this, setup);
    m_updater->prepare();

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

UpdaterWindow::~UpdaterWindow() = default;

void UpdaterWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void UpdaterWindow::FormActivate() {
    m_updater->run(m_arguments);
    if (m_updater->usageError())
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    close();
}

void UpdaterWindow::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The caption: from blue at the top to the window colour, white text.
    const QRect caption(0, 0, width(), CaptionHeight);
    QLinearGradient gradient(caption.topLeft(), caption.bottomLeft());
    gradient.setColorAt(0, QColor(0, 0, 255));
    gradient.setColorAt(1, WindowColour);
    painter.fillRect(caption, gradient);
    painter.setPen(Qt::white);
    painter.setFont(boldFont(font()));
    painter.drawText(caption.adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     windowTitle());
    // The frame round the whole window.
    painter.setPen(QPen(FrameColour, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(1, 1), QPoint(width() - 2, height() - 2)));
}

void UpdaterWindow::mousePressEvent(QMouseEvent *event) {
    m_dragFrom = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void UpdaterWindow::mouseMoveEvent(QMouseEvent *event) {
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - m_dragFrom);
}

void UpdaterWindow::setVersionLine(const QString &text) {
    StaticText1->setText(text);
}

void UpdaterWindow::setStatus(const QString &text) {
    StaticText2->setText(text);
    QCoreApplication::processEvents();
}

void UpdaterWindow::setPanelVisible(bool visible) {
    Panel1->setVisible(visible);
    QCoreApplication::processEvents();
}

void UpdaterWindow::setFileName(const QString &name) {
    lblFileName->setText(name);
    lblFileName->adjustSize();
    Label2->move(lblFileName->x() + lblFileName->width() + 6, Label2->y());
}

void UpdaterWindow::setComment(const QString &comment) {
    lblComment->setText(comment);
    QCoreApplication::processEvents();
}

void UpdaterWindow::setProgress(qint64 position, qint64 maximum, const QString &text) {
    // The gauge counts in kilobytes when the file is large, so it stays within an int.
    const int scale = maximum > (1 << 30) ? 1024 : 1;
    Gauge1->setMaximum(int(std::max<qint64>(maximum, 1) / scale));
    Gauge1->setValue(int(std::min(position, std::max<qint64>(maximum, 1)) / scale));
    Label2->setText(text);
    Label2->adjustSize();
    QCoreApplication::processEvents();
}

void UpdaterWindow::showMessage(Icon icon, const QString &caption, const QString &text) {
    const QMessageBox::Icon boxIcon = icon == Icon::Error     ? QMessageBox::Critical
                                      : icon == Icon::Warning ? QMessageBox::Warning
                                                              : QMessageBox::Information;
    QMessageBox box(boxIcon, caption, QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                    QMessageBox::Ok, this);
    box.exec();
}

bool UpdaterWindow::ask(const QString &caption, const QString &text) {
    QMessageBox box(QMessageBox::Question, caption,
                    QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                    QMessageBox::Yes | QMessageBox::No, this);
    return box.exec() == QMessageBox::Yes;
}

} // namespace freshet
