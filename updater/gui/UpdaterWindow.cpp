/*
 * The frameless main window of the updater, which also serves as the view Updater reports to. The
 * constructor builds the widgets, creates the Updater with the window as its view, and calls
 * prepare. The first show then schedules runUpdate, which runs the whole update synchronously and
 * closes the window. Because run blocks the ordinary event loop, the view methods and the wait
 * callback handle events themselves, so the window keeps painting and Cancel stays clickable.
 */
#include "gui/UpdaterWindow.h"

#include "Signature.h"
#include "gui/ReliefLabel.h"
#include "platform/UpdaterPlatform.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLinearGradient>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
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

// Static so it can serve as the setup's wait callback. A zero or negative ms returns at once; 250
// ms runs as steps of 100, 100 and 50.
void UpdaterWindow::pump(int ms) {
    // In steps of 100 ms, handling what the window system sends meanwhile.
    for (int waited = 0; waited < ms; waited += 100) {
        QEventLoop loop;
        // Each step gets its own event loop that quits on the timer, so paints and the Cancel
        // click are handled while the caller waits.
        QTimer::singleShot(std::min(100, ms - waited), &loop, &QEventLoop::quit);
        loop.exec();
    }
}

UpdaterWindow::UpdaterWindow(const QStringList &arguments, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_arguments(arguments) {
    setObjectName(QStringLiteral("Form1"));
    // The caption is painted by paintEvent, so its height is added above the content area and the
    // content is placed below top.
    setFixedSize(433, 176 + CaptionHeight);
    setBackground(this, WindowColour);
    const int top = CaptionHeight;

    m_versionLine = new QLabel(this);
    m_versionLine->setGeometry(8, top + 8, 417, 22);
    m_versionLine->setAlignment(Qt::AlignCenter);
    m_versionLine->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_versionLine->setFont(boldFont(font()));

    m_titleLabel = new ReliefLabel(QStringLiteral("Freshet"), this);
    m_titleLabel->setFont(QFont(QStringLiteral("Times New Roman"), 24, QFont::Bold));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setGeometry(8, top + 38, 417, 44);
    m_versionLabel = new ReliefLabel(QString(), this);
    m_versionLabel->setAlignment(Qt::AlignCenter);
    m_versionLabel->setGeometry(8, top + 84, 417, 20);
    m_copyrightLabel = new ReliefLabel(m_versionInfo.LegalCopyRight(), this);
    m_copyrightLabel->setAlignment(Qt::AlignCenter);
    m_copyrightLabel->setGeometry(8, top + 106, 417, 20);

    m_filePanel = new QFrame(this);
    m_filePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_filePanel->setGeometry(8, top + 36, 417, 100);
    setBackground(m_filePanel, PanelColour);
    m_fileNameLabel = new QLabel(m_filePanel);
    m_fileNameLabel->setFont(boldFont(font()));
    m_fileNameLabel->move(8, 6);
    m_progressText = new QLabel(m_filePanel);
    m_progressText->move(8, 6);
    m_commentLabel = new QLabel(m_filePanel);
    m_commentLabel->setWordWrap(true);
    m_commentLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_commentLabel->setGeometry(8, 28, 401, 36);
    m_progressBar = new QProgressBar(m_filePanel);
    m_progressBar->setGeometry(8, 70, 401, 20);
    m_progressBar->setTextVisible(false);
    m_progressBar->setStyleSheet(
        QStringLiteral("QProgressBar { border: 1px solid #000080; background: white; }"
                       "QProgressBar::chunk { background: #0000FF; }"));
    // Stops the download; nothing received so far is put in place.
    m_cancelButton = new QPushButton(m_filePanel);
    m_cancelButton->setObjectName(QStringLiteral("btnCancel"));
    m_cancelButton->setGeometry(329, 4, 80, 22);
    m_filePanel->hide();

    m_statusLine = new QLabel(this);
    m_statusLine->setGeometry(8, top + 146, 417, 22);
    m_statusLine->setAlignment(Qt::AlignCenter);

    const QString title =
        m_versionInfo.ProductName() + QStringLiteral("  v") + m_versionInfo.FileVersionShort();
    setWindowTitle(title);
    m_versionLabel->setText(m_versionInfo.FileVersion());
    UpdaterSetup setup;
    setup.language = platform::systemLocaleIsHungarian() ? Language::Hungarian : Language::English;
    setup.ownFolder = platform::ownFolder();
    setup.ownVersion = m_versionInfo.FileVersion();
    setup.publicKey = BuiltInPublicKey();
    // pump is handed over as the wait callback, so Updater's fixed pauses keep the window
    // responsive.
    setup.wait = &UpdaterWindow::pump;
    // Updater holds a reference to this window as its view, so the labels above must already
    // exist; prepare then runs immediately.
    m_updater = std::make_unique<Updater>(*this, setup);
    m_updater->prepare();
    m_cancelButton->setText(TextsFor(setup.language).cancel);
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        // The button is disabled first, so a second click cannot reach cancel again.
        m_cancelButton->setEnabled(false);
        m_updater->cancel();
    });

    // Centres the window on the primary screen's free area. Without a screen, the window keeps its
    // default position.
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
    // Deferred to a zero-length timer so the show finishes and the window is painted before run
    // takes over. The flag stops later shows from starting the run again.
    QTimer::singleShot(0, this, [this] { runUpdate(); });
}

void UpdaterWindow::runUpdate() {
    m_updater->run(m_arguments);
    // After a usage error, four rounds of pending events are handled before the window closes;
    // otherwise it closes straight away.
    if (m_updater->usageError())
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    close();
}

void UpdaterWindow::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The caption: from blue at the top to the window colour, white text.
    const QRect caption(0, 0, width(), CaptionHeight);
    // The vertical gradient covers only the caption strip, going from blue to the window colour so
    // it blends into the body.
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
    // Stores the cursor's offset from the window's top-left corner, whichever button was pressed.
    m_dragFrom = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void UpdaterWindow::mouseMoveEvent(QMouseEvent *event) {
    // Only a held left button drags. The stored offset keeps the same point of the window under
    // the cursor.
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - m_dragFrom);
}

void UpdaterWindow::setVersionLine(const QString &text) {
    m_versionLine->setText(text);
}

void UpdaterWindow::setStatus(const QString &text) {
    m_statusLine->setText(text);
    // Handles events right away because run holds the thread, so the new text appears before the
    // next step.
    QCoreApplication::processEvents();
}

void UpdaterWindow::setPanelVisible(bool visible) {
    m_filePanel->setVisible(visible);
    QCoreApplication::processEvents();
}

void UpdaterWindow::setFileName(const QString &name) {
    m_fileNameLabel->setText(name);
    m_fileNameLabel->adjustSize();
    // The progress text shares the file name's row and starts 6 pixels after the name's new width.
    m_progressText->move(m_fileNameLabel->x() + m_fileNameLabel->width() + 6, m_progressText->y());
}

void UpdaterWindow::setComment(const QString &comment) {
    m_commentLabel->setText(comment);
    QCoreApplication::processEvents();
}

void UpdaterWindow::setProgress(qint64 position, qint64 maximum, const QString &text) {
    // The gauge counts in kilobytes when the file is large, so it stays within an int.
    const int scale = maximum > (1 << 30) ? 1024 : 1;
    // A maximum of zero or less counts as 1, and the position is capped at the maximum. A 3 GiB
    // file (3221225472 bytes) exceeds 2^30 and gives a range of 3145728.
    m_progressBar->setMaximum(int(std::max<qint64>(maximum, 1) / scale));
    m_progressBar->setValue(int(std::min(position, std::max<qint64>(maximum, 1)) / scale));
    m_progressText->setText(text);
    m_progressText->adjustSize();
    QCoreApplication::processEvents();
}

void UpdaterWindow::showMessage(Icon icon, const QString &caption, const QString &text) {
    const QMessageBox::Icon boxIcon = icon == Icon::Error     ? QMessageBox::Critical
                                      : icon == Icon::Warning ? QMessageBox::Warning
                                                              : QMessageBox::Information;
    // Carriage returns in the text become line feeds before the modal box is shown.
    QMessageBox box(boxIcon, caption, QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                    QMessageBox::Ok, this);
    box.exec();
}

bool UpdaterWindow::ask(const QString &caption, const QString &text) {
    QMessageBox box(QMessageBox::Question, caption,
                    QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                    QMessageBox::Yes | QMessageBox::No, this);
    // Any way of closing the box other than Yes counts as no.
    return box.exec() == QMessageBox::Yes;
}

} // namespace freshet
