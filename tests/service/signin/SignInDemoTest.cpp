/*
 * Runs the whole sign-in flow against the demo service through a DemoClient, with the window and
 * dialog replaced by recorders. RecordingView stores what SignIn shows. ScriptedDialog plays the
 * user by filling the session's institute fields and returning a prepared entry. The SignInDemo
 * fixture builds a fresh SignIn for each attempt, while the runner, session, view and message
 * recorder carry over between attempts. Tests compare the Outcome, the session, the view, the
 * recorded message boxes and the files the runner leaves, covering each role, refused and faulty
 * replies, saved-name entries and a missing curl.
 */
#include "service/catalogue/RequestFiles.h"
#include "service/signin/SignIn.h"
#include "support/DemoClient.h"
#include "support/DemoSuite.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

struct RecordingView : SignInView {
    // Each field holds the last value SignIn passed through the matching override. The defaults
    // stand for a view that has had no call yet.
    bool roleMenusHidden = false;
    QString institute, city, url;
    QString fullName, loginName, roleText, omCode;
    int shownRole = -1;
    bool classTeacherMenu = false;
    bool signInEnabled = true;
    bool openKretaEnabled = false;
    int keepAliveStarts = 0;

    void hideRoleMenus() override {
        roleMenusHidden = true;
        // Hiding the menus also clears the recorded role, so a role seen earlier cannot survive a
        // later refusal.
        shownRole = -1;
    }
    void showInstitute(const QString &n, const QString &c, const QString &u) override {
        institute = n;
        city = c;
        url = u;
    }
    void showUser(const QString &f, const QString &l, const QString &r, const QString &o) override {
        fullName = f;
        loginName = l;
        roleText = r;
        omCode = o;
    }
    void showRoleMenus(int role, bool isClassTeacher) override {
        shownRole = role;
        classTeacherMenu = isClassTeacher;
    }
    void setSignInEnabled(bool e) override { signInEnabled = e; }
    void setOpenKretaEnabled(bool e) override { openKretaEnabled = e; }
    // Starts are counted rather than flagged, so a test can tell one start from several.
    void startKeepAlive() override { ++keepAliveStarts; }
};

// The sign-in window as a script: picks the demo institute and types the entry.
struct ScriptedDialog : SignInDialog {
    Session &session;
    QString instituteCode;
    std::optional<Entry> entry;
    QString identifierShown;
    ScriptedDialog(Session &s, const QString &code) : session(s), instituteCode(code) {}
    // Each call writes the demo institute into the session before returning the entry, as if the
    // user had picked it in the window.
    std::optional<Entry> ask() override {
        session.instituteCode = instituteCode;
        session.instituteName = QStringLiteral("Demó Gimnázium");
        session.instituteCity = QStringLiteral("Kecskemét");
        session.instituteUrl = QStringLiteral("https://demo.example.hu");
        return entry;
    }
    void setIdentifierText(const QString &text) override { identifierShown = text; }
};

class SignInDemo : public DemoSuite<SignInDemo> {
protected:
    void SetUp() override {
        DemoSuite::SetUp();
        // Emergency stops are counted: a test checks that none came.
        ctx.runner.setProgramEnd([this] { ++programEnds; });
    }

    SignIn::Outcome signIn(const QString &identifier, const QString &password,
                           const QStringList &names = {}) {
        dialog.entry = SignInDialog::Entry{identifier, password};
        m_names = names;
        // A new SignIn is built on every call from the shared context. Each attempt starts from a
        // fresh SignIn, while the session, runner and view keep what earlier attempts left.
        SignIn s(ctx.runner, ctx.session, m_names, ctx.messages, view);
        return s.run(dialog);
    }

    // Members initialise in declaration order: demo first, then the client built on it, then ctx
    // and rec inside the client. dialog comes last because it binds to ctx.session, and moving it
    // above ctx would bind it to an object not yet built.
    DemoService &demo = *service;
    DemoClient client{demo};
    AppContext &ctx = client.context;
    MessageRecorder &rec = client.recorder;
    RecordingView view;
    ScriptedDialog dialog{ctx.session, DemoService::defaultInstituteCode()};
    QStringList m_names;
    int programEnds = 0;
};

} // namespace

TEST_F(SignInDemo, EveryDemoRoleSignsInWithItsMenusAndRoleText) {
    struct Case {
        DemoService::Account account;
        int role;
        bool classTeacher;
        const char *roleText;
    };
    // Role numbers used throughout: 0 is teacher, with the class-teacher flag telling the two
    // teacher accounts apart; 1 is student, 2 guardian and 3 admin.
    const Case cases[] = {
        {DemoService::classTeacher(), 0, true, "Tanár, osztályfőnök"},
        {DemoService::teacher(), 0, false, "Tanár"},
        {DemoService::student(), 1, false, "Diák"},
        {DemoService::guardian(), 2, false, "Gondviselő"},
        {DemoService::admin(), 3, false, "Admin"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.account.login.toStdString());
        // The view, boxes and session are reset for each account, so a value left by the previous
        // case cannot make this one pass.
        view = RecordingView();
        rec.boxes.clear();
        ctx.session = Session();
        ASSERT_EQ(signIn(c.account.login, c.account.password), SignIn::Outcome::SignedIn);
        EXPECT_EQ(ctx.session.role, c.role);
        EXPECT_EQ(ctx.session.isClassTeacher, c.classTeacher);
        EXPECT_EQ(view.shownRole, c.role);
        EXPECT_EQ(view.classTeacherMenu, c.classTeacher);
        EXPECT_EQ(view.roleText, QString::fromUtf8(c.roleText));
        EXPECT_EQ(view.fullName, c.account.fullName);
        EXPECT_EQ(view.loginName, c.account.login);
        EXPECT_EQ(view.omCode.size(), 6);
        EXPECT_EQ(view.institute, QStringLiteral("Demó Gimnázium"));
        // After success the sign-in command is disabled, the other action is enabled and the
        // keep-alive is started exactly once.
        EXPECT_FALSE(view.signInEnabled);
        EXPECT_TRUE(view.openKretaEnabled);
        EXPECT_EQ(view.keepAliveStarts, 1);
        EXPECT_EQ(ctx.session.loginPassword, c.account.password);
        // Any box is the unread-messages notice.
        for (const auto &box : rec.boxes)
            EXPECT_TRUE(box.text.contains(QStringLiteral("olvasatlan üzenete van")))
                << box.text.toStdString();
        // A box appears exactly when the session counts unread messages.
        EXPECT_EQ(rec.boxes.isEmpty(), ctx.session.unreadMessages == 0);
        // The role chooser's header file is gone; the session cookies stay for later requests.
        EXPECT_FALSE(QFile::exists(ctx.runner.files().roleHeadersFile));
        EXPECT_TRUE(QFile::exists(ctx.runner.files().cookieJarSession));
    }
}

TEST_F(SignInDemo, WrongPasswordIsRefusedAndSignInStaysAvailable) {
    const DemoService::Account teacher = DemoService::teacher();
    EXPECT_EQ(signIn(teacher.login, QStringLiteral("rossz-jelszo")), SignIn::Outcome::Refused);
    ASSERT_EQ(rec.boxes.size(), 1);
    // A refused password gives one box with its own code. Its text ends with a carriage return and
    // the institute URL that the dialog put into the session.
    EXPECT_EQ(rec.boxes[0].caption, QStringLiteral("Hibakód: Sy01010"));
    EXPECT_TRUE(rec.boxes[0].text.startsWith(
        QStringLiteral("Bejelentkezéskor hiba lépett fel!\rVagy a név vagy a jelszó nem "
                       "megfelelő.\r\rA hiba szövege: ")));
    EXPECT_TRUE(rec.boxes[0].text.endsWith(QStringLiteral("\rhttps://demo.example.hu")));
    // Refusal leaves sign-in enabled and the menus hidden, with no institute shown. The retry
    // below shows that the refused attempt left nothing in the way.
    EXPECT_TRUE(view.signInEnabled);
    EXPECT_TRUE(view.roleMenusHidden);
    EXPECT_EQ(view.shownRole, -1);
    EXPECT_TRUE(view.institute.isEmpty());
    EXPECT_FALSE(view.openKretaEnabled);
    // A second try with the right password succeeds.
    rec.boxes.clear();
    EXPECT_EQ(signIn(teacher.login, teacher.password), SignIn::Outcome::SignedIn);
}

TEST_F(SignInDemo, SavedNameEntryAndSpecialPasswordsReachTheServiceIntact) {
    const DemoService::Account special = DemoService::specialPassword();
    // The entry has the saved form "Full Name <login>" and is also passed as the saved-names list,
    // so SignIn sends only the login and shows it back in the dialog.
    const QString entry =
        special.fullName + QStringLiteral(" <") + special.login + QLatin1Char('>');
    ASSERT_EQ(signIn(entry, special.password, {entry}), SignIn::Outcome::SignedIn);
    EXPECT_EQ(dialog.identifierShown, special.login);
    EXPECT_EQ(ctx.session.loginName, special.login);
    // The password never stands on curl's command line, and its body file is gone.
    EXPECT_FALSE(ctx.runner.commandLine().contains(special.password));
    EXPECT_FALSE(QFile::exists(ctx.runner.files().loginBodyFile));
}

TEST_F(SignInDemo, EmptyBoxesSendIsmeretlenAndAreRefused) {
    // Requests are cleared so that only this attempt's requests are searched.
    demo.clearRequests();
    EXPECT_EQ(signIn(QString(), QString()), SignIn::Outcome::Refused);
    bool seen = false;
    // The body that holds UserName must contain Ismeretlen twice, once for each empty box. If
    // several bodies match, the last one decides.
    for (const QJsonValue &r : demo.requests()) {
        const QString body = r.toObject().value(QStringLiteral("body")).toString();
        if (body.contains(QStringLiteral("UserName")))
            seen = body.count(QStringLiteral("Ismeretlen")) == 2;
    }
    EXPECT_TRUE(seen);
}

TEST_F(SignInDemo, UnreadableRepliesEndTheSignInTheWayTheyShould) {
    const DemoService::Account teacher = DemoService::teacher();
    // The fault hits the LoginCheck request once. An HTML reply there ends as RequestFailed and
    // leaves sign-in enabled for another try.
    ASSERT_TRUE(demo.setFault(QStringLiteral("html-error"), QStringLiteral("LoginCheck"), 1));
    EXPECT_EQ(signIn(teacher.login, teacher.password), SignIn::Outcome::RequestFailed);
    ASSERT_EQ(rec.boxes.size(), 1);
    EXPECT_EQ(rec.boxes[0].caption, QStringLiteral("Hibakód: Sy99990"));
    EXPECT_TRUE(view.signInEnabled);
    EXPECT_TRUE(view.institute.isEmpty());

    rec.boxes.clear();
    // Malformed JSON for the layout request ends as LayoutFailed with a different code, and this
    // time sign-in is switched off.
    ASSERT_TRUE(
        demo.setFault(QStringLiteral("malformed-json"), QStringLiteral("GetLayoutInformation"), 1));
    EXPECT_EQ(signIn(teacher.login, teacher.password), SignIn::Outcome::LayoutFailed);
    ASSERT_EQ(rec.boxes.size(), 1);
    EXPECT_EQ(rec.boxes[0].caption, QStringLiteral("Hibakód: Sy01001"));
    EXPECT_FALSE(view.signInEnabled); // disabled for the rest of the run
    demo.clearFault();
    // Neither fault may trigger the program-end callback counted in SetUp. clearFault runs first
    // so the demo answers normally again.
    EXPECT_EQ(programEnds, 0);
}

TEST_F(SignInDemo, MissingCurlRefusesSignInForTheRun) {
    dialog.entry = SignInDialog::Entry{QStringLiteral("x"), QStringLiteral("y")};
    // SignIn is built directly here, not through signIn(), so that a curl probe reporting curl as
    // absent can be swapped in before any request.
    SignIn s(ctx.runner, ctx.session, m_names, ctx.messages, view);
    s.setCurlProbe([] { return false; });
    EXPECT_EQ(s.run(dialog), SignIn::Outcome::CurlMissing);
    ASSERT_EQ(rec.boxes.size(), 1);
    EXPECT_EQ(rec.boxes[0].caption, QStringLiteral("Hibakód: Sy99000"));
    EXPECT_FALSE(view.signInEnabled);
}
