/*
 * Runs the sign-in sequence against the service through the Runner and records the results in the
 * shared Session. run asks the dialog for an identifier and password and sends the login request,
 * then checks the reply's ErrorCode. It then reads the role chooser's response headers from a
 * file, and fetches pages that refine the role into class teacher or guardian. Next it reads the
 * layout data for the OM code and the user's name, and counts unread messages. Each failure clears
 * the institute fields and returns its own Outcome; success enables opening Kréta and starts the
 * keep-alive through SignInView.
 */
#include "service/signin/SignIn.h"

#include "base/Messages.h"
#include "base/TextCut.h"
#include "service/catalogue/Request.h"
#include "service/catalogue/Session.h"
#include "service/runner/ErrorCodes.h"
#include "service/runner/ReplyReader.h"
#include "service/runner/Runner.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

const QString SignIn::UnrecognisedText = QStringLiteral(
    "Az Ön szerepét/beosztását nem ismertem fel!\rPillanatnyilag <tanár>,<diák>,<gondviselő> "
    "szerepben lehet belépni.\rAkkor itt a vég!");

SignIn::SignIn(Runner &runner, Session &session, const QStringList &namesList,
               const Messages &messages, SignInView &view)
    : m_runner(runner), m_session(session), m_names(namesList), m_messages(messages), m_view(view),
      m_curlProbe([] { return !Runner::FindCurl().isEmpty(); }) {}

QString SignIn::IdentifierFromEntry(const QString &boxText, const QStringList &namesList) {
    // The box must equal a whole saved entry, ignoring case. For "Kiss Anna <ka123>", open is the
    // index of '<', and mid drops that bracket and the last character, giving "ka123".
    for (const QString &entry : namesList) {
        if (entry.compare(boxText, Qt::CaseInsensitive) != 0)
            continue;
        const QString trimmed = boxText.trimmed();
        const qsizetype open = trimmed.indexOf(QLatin1Char('<'));
        // A matched entry with no '<' is sent as typed.
        if (open < 0 || trimmed.size() < 2)
            return boxText;
        return trimmed.mid(open + 1, trimmed.size() - open - 2);
    }
    return boxText;
}

std::optional<int> SignIn::RoleFromHeaders(const QStringList &headerLines) {
    // Admin is the role when there is a status line but no known redirect.
    bool answered = false;
    int role = Session::Admin;
    // Two passes make the order of the headers irrelevant. A student redirect overrides a teacher
    // one, and a redirect back to the sign-in page rejects the result wherever it stands.
    for (QString line : headerLines) {
        line = line.trimmed();
        if (line.startsWith(QStringLiteral("HTTP/"), Qt::CaseInsensitive))
            answered = true;
        if (line.compare(QStringLiteral("Location: /Orarend/TanariOrarend"), Qt::CaseInsensitive) ==
            0)
            role = Session::Teacher;
    }
    for (QString line : headerLines) {
        line = line.trimmed();
        if (line.compare(QStringLiteral("Location: /Intezmeny/Faliujsag"), Qt::CaseInsensitive) ==
            0)
            role = Session::Student;
        // Sent back to the sign-in page: the service did not take us in any role.
        if (line.startsWith(QStringLiteral("Location:"), Qt::CaseInsensitive) &&
            line.contains(QStringLiteral("/Adminisztracio/Login"), Qt::CaseInsensitive))
            return std::nullopt;
    }
    // No status line, for example from an empty or missing headers file, gives no role.
    if (!answered)
        return std::nullopt;
    return role;
}

QString SignIn::RoleText(int role, bool isClassTeacher) {
    switch (role) {
    case Session::Teacher:
        return isClassTeacher ? QStringLiteral("Tanár, osztályfőnök") : QStringLiteral("Tanár");
    case Session::Student:
        return QStringLiteral("Diák");
    case Session::Guardian:
        return QStringLiteral("Gondviselő");
    case Session::Admin:
        return QStringLiteral("Admin");
    default:
        return QStringLiteral("???");
    }
}

std::optional<QString> SignIn::RemainingTimeText(const QString &firstLine) {
    bool ok = false;
    // "1805" gives "30:5" followed by six spaces; seconds are not padded to two digits.
    const qint64 seconds = firstLine.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return QString::number(seconds / 60) + QLatin1Char(':') + QString::number(seconds % 60) +
           QStringLiteral("      ");
}

bool SignIn::pageContains(const QByteArray &marker) const {
    // This reads the reply file of the request that ran last, up to the runner's page limit.
    return replyreader::FileContains(m_runner.files().replyFile, marker,
                                     m_runner.replyLimits().page);
}

void SignIn::clearInstitute() {
    m_view.showInstitute(QString(), QString(), QString());
}

SignIn::Outcome SignIn::run(SignInDialog &dialog) {
    const RequestFiles &files = m_runner.files();
    m_view.hideRoleMenus();
    // Old cookie jars are removed so this sign-in does not start with the previous session's
    // cookies.
    QFile::remove(files.cookieJarLogin);
    QFile::remove(files.cookieJarSession);

    // Without curl, nothing else runs and the sign-in command is disabled.
    if (!m_curlProbe()) {
        m_messages.ShowError(ErrorCaption(errorcode::Sy99000), errortext::CurlMissing);
        m_view.setSignInEnabled(false);
        return Outcome::CurlMissing;
    }

    // The reply file is removed before and after the dialog, so no earlier reply is left to be
    // read as this sign-in's answer.
    QFile::remove(files.replyFile);
    const std::optional<SignInDialog::Entry> entry = dialog.ask();
    if (!entry)
        return Outcome::Cancelled;
    m_view.showInstitute(m_session.instituteName, m_session.instituteCity, m_session.instituteUrl);
    QFile::remove(files.replyFile);

    // An empty box is sent as the placeholder "Ismeretlen".
    QString boxText =
        entry->identifier.isEmpty() ? QStringLiteral("Ismeretlen") : entry->identifier;
    const QString password =
        entry->password.isEmpty() ? QStringLiteral("Ismeretlen") : entry->password;
    const QString identifier = IdentifierFromEntry(boxText, m_names);
    // When a saved entry was chosen, the box shows just the id, and the session's loginName holds
    // that id.
    if (identifier != boxText) {
        boxText = identifier;
        dialog.setIdentifierText(identifier);
    }
    m_session.loginName = boxText;
    m_session.loginPassword = password;

    Request login =
        Request::of(RequestId::reqLoginCheck, QStringLiteral("Bejelentkezés a rendszerbe..."),
                    {{QStringLiteral("bbbb"), identifier}, {QStringLiteral("cccc"), password}});
    const std::optional<Reply> loginReply = m_runner.run(login);
    if (!loginReply) {
        clearInstitute();
        return Outcome::RequestFailed;
    }
    // The ErrorCode is taken from the first element of the reply array; if it is missing, it reads
    // "-", which is not "Ok", so the sign-in counts as refused.
    const QString errorCode =
        replyreader::MemberText(loginReply->root.toArray().at(0).toObject(),
                                QStringLiteral("ErrorCode"), QStringLiteral("-"));
    if (errorCode != QLatin1String("Ok")) {
        m_messages.ShowError(ErrorCaption(errorcode::Sy01010),
                             errortext::SignInRefused(errorCode, m_session.instituteUrl));
        clearInstitute();
        return Outcome::Refused;
    }

    // A failed role-chooser request only stops the sign-in when its reply was oversized; other
    // failures go on, and the headers file decides.
    if (!m_runner.run(
            Request::of(RequestId::reqRoleChooser, QStringLiteral("Jogosultság ellenőrzése..."))) &&
        m_runner.lastReplyOversized()) {
        // Its box has said what went wrong.
        clearInstitute();
        return Outcome::Unrecognised;
    }
    const QStringList headers =
        QString::fromUtf8(replyreader::ReadPrefix(files.roleHeadersFile, MaxRoleHeaders))
            .split(QLatin1Char('\n'));
    const std::optional<int> role = RoleFromHeaders(headers);
    // The headers file is removed whether or not a role was found.
    QFile::remove(files.roleHeadersFile);
    if (!role) {
        m_messages.ShowError(QString(), UnrecognisedText);
        clearInstitute();
        return Outcome::Unrecognised;
    }
    m_session.role = *role;

    m_runner.run(Request::of(RequestId::reqTeacherTimetablePage,
                             QStringLiteral("Bejelentkezett felhasználó adatai...")));
    // The class-teacher flag comes from a marker in the timetable page just fetched, whatever the
    // role.
    m_session.isClassTeacher = pageContains(QByteArrayLiteral("n&#246;ki feladatok"));

    // A student redirect can also mean a guardian; the notice board page's "Eugyintezes" marker
    // decides.
    if (m_session.role == Session::Student) {
        m_runner.run(Request::of(RequestId::reqNoticeBoardPage,
                                 QStringLiteral("Jogosultság ellenőrzése...")));
        if (pageContains(QByteArrayLiteral("Eugyintezes")))
            m_session.role = Session::Guardian;
    }

    const std::optional<Reply> layoutReply = m_runner.run(Request::of(
        RequestId::reqLayoutInfo, QStringLiteral("Bejelentkezett felhasználó adatai...")));
    // Unreadable user data disables sign-in for the rest of the run.
    if (!layoutReply) {
        m_view.setSignInEnabled(false);
        clearInstitute();
        return Outcome::LayoutFailed;
    }
    const QJsonObject layout = layoutReply->root.toArray().at(0).toObject();
    // The OM code is the first six characters of OrganizationName, or "-" when that is missing.
    m_session.omCode = textcut::LeftCharacters(
        replyreader::MemberText(layout, QStringLiteral("OrganizationName"), QStringLiteral("-")),
        6);
    const QJsonValue userName =
        layout.value(QStringLiteral("UserMenu")).toObject().value(QStringLiteral("UserName"));
    // A UserName that is not a string gives an empty name.
    m_session.userFullName = userName.isString() ? userName.toString() : QString();

    m_view.showRoleMenus(m_session.role, m_session.isClassTeacher);
    m_view.showUser(m_session.userFullName, m_session.loginName,
                    RoleText(m_session.role, m_session.isClassTeacher), m_session.omCode);

    // Reset first, so a failed request leaves the count at 0.
    m_session.unreadMessages = 0;
    if (const std::optional<Reply> unread = m_runner.run(
            Request::of(RequestId::reqMessagesRecheck, QStringLiteral("Levelek...")))) {
        m_runner.ShowBusy(QString(), QStringLiteral("Levelek feldolgozása"));
        const QJsonValue count =
            unread->root.toArray().at(0).toObject().value(QStringLiteral("cnt"));
        // cnt may be a number or a string: 3 and "3" both give 3, and a non-numeric string gives
        // 0.
        m_session.unreadMessages = count.isDouble() ? count.toInt() : count.toString().toInt();
        m_runner.HideBusy();
    }
    if (m_session.unreadMessages > 0)
        m_messages.ShowInfo(QString(),
                            QLatin1Char('\r') + QString::number(m_session.unreadMessages) +
                                QStringLiteral(" olvasatlan üzenete van, nézze meg minél "
                                               "hamarabb!\rHasználja a \"File\" menü \"Kréta "
                                               "megnyitás\" pontot."));

    // After success, a second sign-in is blocked until the program is restarted, since nothing
    // here enables it again.
    m_view.setSignInEnabled(false);
    m_view.setOpenKretaEnabled(true);
    m_view.startKeepAlive();
    return Outcome::SignedIn;
}
