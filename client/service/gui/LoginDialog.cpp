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

namespace {

constexpr quint32 kPanel2Colour = 0x006FF3FB;
// As long as the command line's presets may be.
constexpr int MaxFieldCharacters = 100;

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
        option.currentText =
            fontMetrics().elidedText(option.currentText, Qt::ElideMiddle, field.width() - 4);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

void pause(int ms) {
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
    ComboBox1 = new InstituteChooser(panel);
    ComboBox1->setGeometry(12, 30, 336, 24);
    ComboBox1->setMaxVisibleItems(16);
    ComboBox1->view()->setTextElideMode(Qt::ElideMiddle);
    ComboBox1->setToolTip(QStringLiteral("Válassza ki intézményét ebből a listából!"));
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });

    Panel2 = new QPushButton(QStringLiteral("Összes iskola letöltése"), panel);
    Panel2->setGeometry(354, 30, 152, 24);
    Panel2->setFlat(true);
    setPanel2Pressed(false);
    connect(Panel2, &QPushButton::pressed, this, [this] { setPanel2Pressed(true); });
    connect(Panel2, &QPushButton::released, this, [this] { setPanel2Pressed(false); });
    connect(Panel2, &QPushButton::clicked, this, [this] { Panel2Click(); });

    Label2 = new QLabel(panel);
    Label2->setGeometry(12, 60, 494, 54);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setWordWrap(true);

    auto *idLabel = label(panel, QStringLiteral("Azonosító:"), 12, 124, 80);
    idLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edit1 = new QLineEdit(panel);
    Edit1->setGeometry(98, 124, 240, 24);
    LimitToCharacters(*Edit1, MaxFieldCharacters);
    Edit1->setToolTip(QStringLiteral("Adja meg a \"Kréta\" rendszerben használt azonosítóját!"));
    Image2 = new QToolButton(panel);
    Image2->setGeometry(344, 124, 24, 24);
    Image2->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    Image2->setToolTip(QStringLiteral("Mentett nevek"));
    connect(Image2, &QToolButton::clicked, this, [this] { Image2Click(); });

    auto *pwLabel = label(panel, QStringLiteral("Jelszó:"), 12, 156, 80);
    pwLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edit2 = new QLineEdit(panel);
    Edit2->setGeometry(98, 156, 240, 24);
    Edit2->setEchoMode(QLineEdit::Password);
    LimitToCharacters(*Edit2, MaxFieldCharacters);
    SpeedButton1 = new QToolButton(panel);
    SpeedButton1->setGeometry(344, 156, 24, 24);
    SpeedButton1->setIcon(EyeIcon());
    SpeedButton1->setToolTip(QStringLiteral("Jelszó megmutatása"));
    connect(SpeedButton1, &QToolButton::pressed, this,
            [this] { Edit2->setEchoMode(QLineEdit::Normal); });
    connect(SpeedButton1, &QToolButton::released, this,
            [this] { Edit2->setEchoMode(QLineEdit::Password); });

    auto *note = new QLabel(
        QStringLiteral("Az azonosító lehet admin, diák, gondviselő vagy (osztályfőnöki) tanári "
                       "azonosító is."),
        panel);
    note->setGeometry(12, 190, 494, 40);
    note->setWordWrap(true);

    ListBox1 = new QListWidget(panel);
    ListBox1->setGeometry(98, 150, 270, 84);
    ListBox1->hide();
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });

    BitBtn1 = new QPushButton(QStringLiteral("Belépés!"), this);
    BitBtn1->setGeometry(300, 258, 104, 30);
    BitBtn1->setDefault(true);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    BitBtn2 = new QPushButton(QStringLiteral("Mégsem"), this);
    BitBtn2->setGeometry(414, 258, 104, 30);
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void LoginDialog::setPresets(const QString &loginName, const QString &password) {
    m_presetName = loginName;
    m_presetPassword = password;
}

void LoginDialog::setPanel2Pressed(bool pressed) {
    if (pressed)
        SetWidgetColours(Panel2, WinColor(m_ctx.settings.Color1), Qt::white);
    else
        SetWidgetColours(Panel2, WinColor(kPanel2Colour), Qt::black);
}

void LoginDialog::FormActivate() {
    SetWidgetColours(this, WinColor(m_ctx.settings.Color1));
    ListBox1->clear();
    ListBox1->addItems(m_ctx.settings.namesList);
    ListBox1->hide();
    Image2->setVisible(ListBox1->count() > 0);
    if (!m_presetName.isEmpty())
        Edit1->setText(m_presetName);
    if (!m_presetPassword.isEmpty())
        Edit2->setText(m_presetPassword);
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
        const int index = adminList->preselect - 1;
        ComboBox1->setCurrentIndex(index >= 0 && index < ComboBox1->count() ? index : -1);
    } else {
        fillChooser(BuiltInInstitutes(m_ctx.site));
        ComboBox1->setCurrentIndex(0);
    }
    ComboBox1Change();
    Edit1->setFocus();
}

void LoginDialog::fillChooser(const QList<Institute> &institutes) {
    const QSignalBlocker block(ComboBox1);
    m_institutes = institutes;
    ComboBox1->clear();
    const QStringList forms = SortedDisplayForms(institutes);
    // Long directories are added in slices so the processing window keeps moving.
    for (qsizetype i = 0; i < forms.size(); i += 128) {
        ComboBox1->addItems(forms.mid(i, 128));
        QCoreApplication::processEvents();
    }
    ComboBox1->setCurrentIndex(-1);
}

void LoginDialog::ComboBox1Change() {
    if (ComboBox1->currentIndex() < 0)
        return;
    const auto institute = FindInstitute(m_institutes, ComboBox1->currentText());
    if (!institute)
        return;
    Label2->setText(institute->displayForm() + QLatin1Char('\n') + institute->city +
                    QLatin1Char('\n') + institute->url);
    Session &session = m_ctx.session;
    session.instituteCode = institute->code;
    session.instituteName = institute->name;
    session.instituteUrl = institute->url;
    session.instituteCity = institute->city;
}

void LoginDialog::Panel2Click() {
    Runner &runner = m_ctx.runner;
    Request request =
        Request::of(RequestId::reqInstituteList, QStringLiteral("Iskolák listájának lekérése"));
    request.checkReply = false;
    {
        const QSignalBlocker block(ComboBox1);
        ComboBox1->clear();
    }
    const bool ran = runner.run(request).has_value();
    Runner::BusyHold hold(runner);
    runner.ShowBusy(QStringLiteral("Mindjárt kész!"),
                    QStringLiteral("Iskolák névsorba rendezése..."));
    pause(100);
    const std::optional<Reply> institutes =
        ran ? runner.CheckReply(errorcode::Sy01002) : std::optional<Reply>();
    if (!institutes) {
        runner.HideBusy();
        reject();
        m_programEnd();
        return;
    }
    fillChooser(ParseInstitutes(institutes->root.toArray()));
    const QString builtIn = BuiltInInstitutes(m_ctx.site).constFirst().displayForm();
    ComboBox1->setCurrentIndex(ComboBox1->findText(builtIn, Qt::MatchExactly));
    ComboBox1Change();
    QFile reply(runner.files().replyFile);
    if (reply.open(QIODevice::ReadOnly))
        SaveInstituteDirectory(m_ctx.folders.archiveFolder(), reply.readAll());
    runner.HideBusy();
    Edit1->setFocus();
}

void LoginDialog::Image2Click() {
    ListBox1->setVisible(!ListBox1->isVisible());
    if (ListBox1->isVisible()) {
        ListBox1->raise();
        if (!ListBox1->currentItem() && ListBox1->count() > 0)
            ListBox1->setCurrentRow(0);
    }
}

void LoginDialog::ListBox1DblClick() {
    if (QListWidgetItem *item = ListBox1->currentItem())
        Edit1->setText(item->text());
    ListBox1->hide();
}

std::optional<SignInDialog::Entry> LoginDialog::ask() {
    FormActivate();
    if (parentWidget())
        move(parentWidget()->geometry().center() - QPoint(width() / 2, height() / 2));
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return Entry{Edit1->text(), Edit2->text()};
}

void LoginDialog::setIdentifierText(const QString &text) {
    Edit1->setText(text);
}
