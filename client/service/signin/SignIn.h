#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Messages;
class Runner;
struct Session;

// What the sign-in changes on the main window.
class SignInView {
public:
    virtual ~SignInView() = default;
    virtual void hideRoleMenus() = 0;
    // Institute, city and address fields; empty texts clear them.
    virtual void showInstitute(const QString &name, const QString &city, const QString &url) = 0;
    virtual void showUser(const QString &fullName, const QString &loginName,
                          const QString &roleText, const QString &omCode) = 0;
    // Shows the menus of the role ("Osztályfőnöki infók" only for a class teacher).
    virtual void showRoleMenus(int role, bool isClassTeacher) = 0;
    virtual void setSignInEnabled(bool enabled) = 0;
    virtual void setOpenKretaEnabled(bool enabled) = 0;
    // Starts the keep-alive timer and runs its request once at once.
    virtual void startKeepAlive() = 0;
};

// The sign-in window, shown modally. On OK the session holds the chosen institute.
class SignInDialog {
public:
    struct Entry {
        QString identifier; // the identifier box as typed
        QString password;
    };
    virtual ~SignInDialog() = default;
    virtual std::optional<Entry> ask() = 0;
    // The identifier box shows the identifier actually used.
    virtual void setIdentifierText(const QString &text) = 0;
};

// The sign-in sequence of the "Bejelentkezés" command: curl probe, sign-in window, sign-in
// request, role detection, user data, unread messages, keep-alive.
class SignIn {
public:
    enum class Outcome {
        CurlMissing,   // sign-in disabled for the run
        Cancelled,     // the window was closed without OK
        RequestFailed, // the sign-in reply was not readable
        Refused,       // the service said no (wrong name or password)
        Unrecognised,  // the role could not be told
        LayoutFailed,  // user data unreadable; sign-in disabled for the run
        SignedIn,
    };

    SignIn(Runner &runner, Session &session, const QStringList &namesList, const Messages &messages,
           SignInView &view);

    // How the presence of curl is tested; by default it is looked up on the search path.
    void setCurlProbe(std::function<bool()> probe) { m_curlProbe = std::move(probe); }

    Outcome run(SignInDialog &dialog);

    // The identifier to send: a saved-name entry ("Name <id>") typed or chosen whole gives
    // the id between the brackets; anything else is sent as typed.
    static QString IdentifierFromEntry(const QString &boxText, const QStringList &namesList);
    // The role from the role chooser's response headers: 0 teacher, 1 student (2 guardian is
    // decided later from the notice board), 3 admin; nothing when the headers show no
    // answer or a way back to the sign-in page.
    static std::optional<int> RoleFromHeaders(const QStringList &headerLines);
    static QString RoleText(int role, bool isClassTeacher);
    // Minutes ":" seconds and six blanks from the keep-alive reply's first line; nothing
    // when the line is not a number.
    static std::optional<QString> RemainingTimeText(const QString &firstLine);

    static const QString UnrecognisedText;
    // How much of the role chooser's response headers is read: the status and the
    // redirection come first, and a real header section is a few KB.
    static constexpr qint64 MaxRoleHeaders = 64 * 1024;

private:
    void clearInstitute();
    // Whether the page just fetched holds `marker` (read within the page limit).
    bool pageContains(const QByteArray &marker) const;

    Runner &m_runner;
    Session &m_session;
    const QStringList &m_names;
    const Messages &m_messages;
    SignInView &m_view;
    std::function<bool()> m_curlProbe;
};
