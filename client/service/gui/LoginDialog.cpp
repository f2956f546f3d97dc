/*
 * The sign-in dialog: an institute chooser with a button that downloads the full institute list,
 * identifier and password fields, a list of saved names and a hold-to-show password button. ask
 * runs prepare and then the modal loop, returning the typed identifier and password only when the
 * dialog is accepted. prepare fills the chooser once per dialog, from the administrator's list or
 * from the built-in institutes, and choosing an entry copies that institute into the shared
 * session. Downloading the list runs a request through the context's runner; when it fails, the
 * dialog is rejected and m_programEnd is called.
 */
#include "service/gui/LoginDialog.h"

#include "base/gui/LimitToCharacters.h"
#include "base/gui/WidgetColours.h"
#include "service/catalogue/Request.h"
#include "service/loaders/ServiceContext.h"
#include "service/runner/ErrorCodes.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QFrame>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr quint32 kDownloadButtonColour = 0x006FF3FB;
// As long as the command line's presets may be.
constexpr int MaxFieldCharacters = 100;

// Every label is one line high, 21 pixels.
QLabel *label(QWidget *parent, const QString &text, int x, int y, int w) {
    auto *l = new QLabel(text, parent);
    l->setGeometry(x, y, w, 21);
    return l;
}

// An eye, drawn so it needs no picture file or emoji font.
QIcon EyeIcon() {
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    // Two quadratic curves from (1,10) to (19,10), bent up and down through (10,1) and (10,19),
    // make the almond outline; the pupil is a 3.5 pixel circle at its centre.
    outline.moveTo(1, 10);
    outline.quadTo(10, 1, 19, 10);
    outline.quadTo(10, 19, 1, 10);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(outline);
    p.setBrush(QColor(40, 90, 160));
    p.drawEllipse(QPointF(10, 10), 3.5, 3.5);
    return QIcon(pixmap);
}

// The chooser shortens a long entry in the middle, so the institute code in angle brackets at
// its end stays whole; the list does the same.
class InstituteChooser : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent *) override {
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, this);
        // The frame is drawn first from the unchanged option; only the label text is shortened, to
        // the edit field's width less 4 pixels.
        option.currentText =
            fontMetrics().elidedText(option.currentText, Qt::ElideMiddle, field.width() - 4);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

void pause(int ms) {
    // A local event loop instead of sleeping, so timers and painting keep running during the wait;
    // other handlers of this dialog can run in that time too.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

LoginDialog::LoginDialog(ServiceContext &ctx, QWidget *parent)
    : QDialog(parent), m_ctx(ctx), m_programEnd([] { QCoreApplication::exit(0); }) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Bejelentkezés..."));
    setFixedSize(531, 298);
    SetWidgetColours(this, WinColor(ctx.settings.Color1));

    auto *panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(8, 8, 515, 240);
    SetWidgetColours(panel, WinColor(ctx.settings.Color2));

    label(panel, QStringLiteral("Válassza ki intézményét a listából!"), 12, 8, 380);
    m_instituteChooser = new InstituteChooser(panel);
    m_instituteChooser->setGeometry(12, 30, 336, 24);
    m_instituteChooser->setMaxVisibleItems(16);
    m_instituteChooser->view()->setTextElideMode(Qt::ElideMiddle);
    m_instituteChooser->setToolTip(QStringLiteral("Válassza ki intézményét ebből a listából!"));
    // Every change of the chosen entry copies that institute into the session; fillChooser blocks
    // this signal while it rebuilds the list.
    connect(m_instituteChooser, &QComboBox::currentIndexChanged, this,
            [this] { takeChosenInstitute(); });

    m_downloadAllButton = new QPushButton(QStringLiteral("Összes iskola letöltése"), panel);
    m_downloadAllButton->setGeometry(354, 30, 152, 24);
    m_downloadAllButton->setFlat(true);
    // The button is flat and is recoloured by hand on press and release.
    paintDownloadButton(false);
    connect(m_downloadAllButton, &QPushButton::pressed, this,
            [this] { paintDownloadButton(true); });
    connect(m_downloadAllButton, &QPushButton::released, this,
            [this] { paintDownloadButton(false); });
    connect(m_downloadAllButton, &QPushButton::clicked, this, [this] { downloadAllInstitutes(); });

    m_instituteDetails = new QLabel(panel);
    m_instituteDetails->setGeometry(12, 60, 494, 54);
    m_instituteDetails->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_instituteDetails->setWordWrap(true);

    auto *idLabel = label(panel, QStringLiteral("Azonosító:"), 12, 124, 80);
    idLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_identifierEdit = new QLineEdit(panel);
    m_identifierEdit->setGeometry(98, 124, 240, 24);
    LimitToCharacters(*m_identifierEdit, MaxFieldCharacters);
    m_identifierEdit->setToolTip(
        QStringLiteral("Adja meg a \"Kréta\" rendszerben használt azonosítóját!"));
    m_savedNamesButton = new QToolButton(panel);
    m_savedNamesButton->setGeometry(344, 124, 24, 24);
    m_savedNamesButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_savedNamesButton->setToolTip(QStringLiteral("Mentett nevek"));
    connect(m_savedNamesButton, &QToolButton::clicked, this, [this] { toggleSavedNames(); });

    auto *pwLabel = label(panel, QStringLiteral("Jelszó:"), 12, 156, 80);
    pwLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_passwordEdit = new QLineEdit(panel);
    m_passwordEdit->setGeometry(98, 156, 240, 24);
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    LimitToCharacters(*m_passwordEdit, MaxFieldCharacters);
    m_showPasswordButton = new QToolButton(panel);
    m_showPasswordButton->setGeometry(344, 156, 24, 24);
    m_showPasswordButton->setIcon(EyeIcon());
    m_showPasswordButton->setToolTip(QStringLiteral("Jelszó megmutatása"));
    // The password is readable only while the button is held down.
    connect(m_showPasswordButton, &QToolButton::pressed, this,
            [this] { m_passwordEdit->setEchoMode(QLineEdit::Normal); });
    connect(m_showPasswordButton, &QToolButton::released, this,
            [this] { m_passwordEdit->setEchoMode(QLineEdit::Password); });

    auto *note = new QLabel(
        QStringLiteral("Az azonosító lehet admin, diák, gondviselő vagy (osztályfőnöki) tanári "
                       "azonosító is."),
        panel);
    note->setGeometry(12, 190, 494, 40);
    note->setWordWrap(true);

    m_savedNamesList = new QListWidget(panel);
    // Placed over the password row and hidden until toggleSavedNames shows it.
    m_savedNamesList->setGeometry(98, 150, 270, 84);
    m_savedNamesList->hide();
    connect(m_savedNamesList, &QListWidget::itemDoubleClicked, this, [this] { takeSavedName(); });

    m_signInButton = new QPushButton(QStringLiteral("Belépés!"), this);
    m_signInButton->setGeometry(300, 258, 104, 30);
    m_signInButton->setDefault(true);
    m_signInButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    connect(m_signInButton, &QPushButton::clicked, this, &QDialog::accept);
    m_cancelButton = new QPushButton(QStringLiteral("Mégsem"), this);
    m_cancelButton->setGeometry(414, 258, 104, 30);
    m_cancelButton->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void LoginDialog::setPresets(const QString &loginName, const QString &password) {
    // Only stored; prepare copies non-empty presets into the fields, so they must be set before
    // ask.
    m_presetName = loginName;
    m_presetPassword = password;
}

void LoginDialog::paintDownloadButton(bool pressed) {
    if (pressed)
        SetWidgetColours(m_downloadAllButton, WinColor(m_ctx.settings.Color1), Qt::white);
    else
        SetWidgetColours(m_downloadAllButton, WinColor(kDownloadButtonColour), Qt::black);
}

void LoginDialog::prepare() {
    SetWidgetColours(this, WinColor(m_ctx.settings.Color1));
    m_savedNamesList->clear();
    m_savedNamesList->addItems(m_ctx.settings.namesList);
    m_savedNamesList->hide();
    // The list is reloaded on every call, and its button is hidden when no names are saved.
    m_savedNamesButton->setVisible(m_savedNamesList->count() > 0);
    if (!m_presetName.isEmpty())
        m_identifierEdit->setText(m_presetName);
    if (!m_presetPassword.isEmpty())
        m_passwordEdit->setText(m_presetPassword);
    // Everything below runs only on the first call for this dialog, so a later ask keeps the
    // chooser as it was left.
    if (m_activated)
        return;
    m_activated = true;
    QFile::remove(m_ctx.runner.files().replyFile);
    QCoreApplication::processEvents();
    const Folders &folders = m_ctx.folders;
    MoveAdminInstituteList(folders.exeFolder, folders.dataFolder);
    const auto adminList = ReadAdminInstituteList(folders.dataFolder + AdminListFileName);
    if (adminList) {
        fillChooser(adminList->institutes);
        // The preselection is counted from 1: a preselect of 3 picks index 2, while 0 or a number
        // past the list leaves nothing chosen, so the session keeps its institute.
        const int index = adminList->preselect - 1;
        m_instituteChooser->setCurrentIndex(
            index >= 0 && index < m_instituteChooser->count() ? index : -1);
    } else {
        fillChooser(BuiltInInstitutes(m_ctx.site));
        m_instituteChooser->setCurrentIndex(0);
    }
    takeChosenInstitute();
    m_identifierEdit->setFocus();
}

void LoginDialog::fillChooser(const QList<Institute> &institutes) {
    const QSignalBlocker block(m_instituteChooser);
    m_institutes = institutes;
    m_instituteChooser->clear();
    const QStringList forms = SortedDisplayForms(institutes);
    // Long directories are added in slices so the processing window keeps moving.
    for (qsizetype i = 0; i < forms.size(); i += 128) {
        // With 300 entries this adds 0-127, 128-255 and 256-299, processing events after each
        // slice.
        m_instituteChooser->addItems(forms.mid(i, 128));
        QCoreApplication::processEvents();
    }
    m_instituteChooser->setCurrentIndex(-1);
}

void LoginDialog::takeChosenInstitute() {
    if (m_instituteChooser->currentIndex() < 0)
        return;
    // The chooser shows sorted display forms while m_institutes keeps its own order, so the entry
    // is found by its text, never by index.
    const auto institute = FindInstitute(m_institutes, m_instituteChooser->currentText());
    if (!institute)
        return;
    // The details are three lines: display form, city and address.
    m_instituteDetails->setText(institute->displayForm() + QLatin1Char('\n') + institute->city +
                                QLatin1Char('\n') + institute->url);
    Session &session = m_ctx.session;
    session.instituteCode = institute->code;
    session.instituteName = institute->name;
    session.instituteUrl = institute->url;
    session.instituteCity = institute->city;
}

void LoginDialog::downloadAllInstitutes() {
    Runner &runner = m_ctx.runner;
    Request request =
        Request::of(RequestId::reqInstituteList, QStringLiteral("Iskolák listájának lekérése"));
    // run is told not to check the reply; the check is made below with CheckReply once the busy
    // window is up.
    request.checkReply = false;
    {
        const QSignalBlocker block(m_instituteChooser);
        // Cleared with signals blocked, so the session keeps the institute chosen before.
        m_instituteChooser->clear();
    }
    const bool ran = runner.run(request).has_value();
    Runner::BusyHold hold(runner);
    runner.ShowBusy(QStringLiteral("Mindjárt kész!"),
                    QStringLiteral("Iskolák névsorba rendezése..."));
    // The short pause lets the busy window be painted before the reply is checked.
    pause(100);
    const std::optional<Reply> institutes =
        ran ? runner.CheckReply(errorcode::Sy01002) : std::optional<Reply>();
    // A failed run or a refused reply rejects the dialog and then ends the program through
    // m_programEnd.
    if (!institutes) {
        runner.HideBusy();
        reject();
        m_programEnd();
        return;
    }
    fillChooser(ParseInstitutes(institutes->root.toArray()));
    const QString builtIn = BuiltInInstitutes(m_ctx.site).constFirst().displayForm();
    // The first built-in institute is chosen again if the downloaded list holds its exact display
    // form; findText gives -1 otherwise, and nothing is chosen.
    m_instituteChooser->setCurrentIndex(m_instituteChooser->findText(builtIn, Qt::MatchExactly));
    takeChosenInstitute();
    QFile reply(runner.files().replyFile);
    // The raw reply is archived, capped at the runner's JSON reply limit; if the file cannot be
    // opened, nothing is saved.
    if (reply.open(QIODevice::ReadOnly))
        SaveInstituteDirectory(m_ctx.folders.archiveFolder(),
                               reply.read(std::min(reply.size(), runner.replyLimits().json)));
    runner.HideBusy();
    m_identifierEdit->setFocus();
}

void LoginDialog::toggleSavedNames() {
    m_savedNamesList->setVisible(!m_savedNamesList->isVisible());
    if (m_savedNamesList->isVisible()) {
        m_savedNamesList->raise();
        // Selecting the first row when the list opens means it is shown with a row already
        // selected.
        if (!m_savedNamesList->currentItem() && m_savedNamesList->count() > 0)
            m_savedNamesList->setCurrentRow(0);
    }
}

void LoginDialog::takeSavedName() {
    // Takes the current row, and hides the list even when there is none.
    if (QListWidgetItem *item = m_savedNamesList->currentItem())
        m_identifierEdit->setText(item->text());
    m_savedNamesList->hide();
}

std::optional<SignInDialog::Entry> LoginDialog::ask() {
    prepare();
    if (parentWidget())
        move(parentWidget()->geometry().center() - QPoint(width() / 2, height() / 2));
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // The texts are returned as typed, without trimming.
    return Entry{m_identifierEdit->text(), m_passwordEdit->text()};
}

void LoginDialog::setIdentifierText(const QString &text) {
    m_identifierEdit->setText(text);
}
