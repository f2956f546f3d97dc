/*
 * Runs the demo HTTP service on 127.0.0.1. One catch-all handler sends every GET, POST and DELETE
 * to dispatch, which picks the control endpoint, the update site, the institute directory or an
 * institute from the Host header. Institute requests are matched in a table of routes keyed by
 * method and lower-case path. Each route says whether it needs a session and which request kind it
 * is for fault injection. serveWithFault wraps every non-control reply: it claims the active
 * fault, may replace or delay the reply, lets the route build it, then may corrupt the result. The
 * list, calendar and workbook builders all read the same SchoolData made at start.
 */
#include "DemoServer.h"

#include "BadReplies.h"

#include "DocumentReply.h"
#include "Pages.h"
#include "StudentRecords.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrlQuery>
#include <httplib.h>

#include <algorithm>
#include <cctype>

namespace {
const char *const kJsonType = "application/json; charset=utf-8";
const char *const kHtmlType = "text/html; charset=utf-8";
const std::string kControlPrefix = "/__demo/";
const std::string kDirectoryPath = "/intezmenyek/api/v1/institute";

std::string lowered(std::string text) {
    // The cast to unsigned char keeps tolower defined for bytes above 127; only ASCII letters
    // change.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void sendJson(httplib::Response &response, const QByteArray &json) {
    // Status is always 200 here; error replies set their own status afterwards, as Status500 does.
    response.status = 200;
    response.set_content(json.constData(), static_cast<size_t>(json.size()), kJsonType);
}

void sendJson(httplib::Response &response, const QJsonObject &object) {
    sendJson(response, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void sendHtml(httplib::Response &response, int status, const std::string &html) {
    response.status = status;
    response.set_content(html, kHtmlType);
}

// The host part of a Host header, lower case, without the port.
std::string hostName(const httplib::Request &request) {
    // Lower-cased and cut at the last colon, so Abc.Localhost:8080 becomes abc.localhost. A
    // bracketed IPv6 host such as [::1]:8080 contains ']' and is left whole, port included.
    std::string host = lowered(request.get_header_value("Host"));
    const size_t colon = host.rfind(':');
    if (colon != std::string::npos && host.find(']') == std::string::npos)
        host.erase(colon);
    return host;
}

QJsonObject faultJson(const FaultSetting &setting) {
    return QJsonObject{
        {QStringLiteral("mode"), QString::fromStdString(Faults::nameOf(setting.mode))},
        {QStringLiteral("path"), QString::fromStdString(setting.pathFilter)},
        {QStringLiteral("count"), setting.remaining},
        {QStringLiteral("delay"), static_cast<qint64>(setting.delay.count())},
        {QStringLiteral("size"), static_cast<qint64>(setting.size)},
    };
}

// A reply that starts like JSON and breaks off mid-way: it can never parse.
const char *const kMalformedJson =
    "{\"Data\":[{\"Value\" \"1\",\"Text\":\"Hib\\u00e1s v\\u00e1lasz\"}],"
    "\"Total\":1";
} // namespace

// The school data is laid out around --today when given, else around the current date.
// CalendarReplies keeps a reference to m_school, so m_school must outlive it.
DemoServer::DemoServer(const DemoOptions &options)
    : m_options(options), m_server(std::make_unique<httplib::Server>()),
      m_school(options.today.isValid() ? options.today : QDate::currentDate()), m_lists(m_school),
      m_calendar(m_school), m_workbooks(m_school) {
    // Hung requests hold a worker each; enough workers keep the control endpoint reachable.
    m_server->new_task_queue = [] { return new httplib::ThreadPool(32); };
    // Every path is registered for the three methods, so all routing is done by dispatch and the
    // route table; other methods reach no handler.
    auto handler = [this](const httplib::Request &request, httplib::Response &response) {
        dispatch(request, response);
    };
    m_server->Get(".*", handler);
    m_server->Post(".*", handler);
    m_server->Delete(".*", handler);
    addSignInRoutes();
    addSessionRoutes();
    addListRoutes();
    addCalendarRoutes();
    addDocumentRoutes();
    // A fault given on the command line is set with the other FaultSetting members at their
    // defaults, as a control POST with only a mode would be.
    if (const auto mode = Faults::modeFromName(options.fault)) {
        FaultSetting setting;
        setting.mode = *mode;
        m_faults.set(setting);
    }
}

DemoServer::~DemoServer() {
    stop();
}

int DemoServer::bind(int port) {
    // Port 0 lets the system choose. Both branches leave -1 on failure. The directory reply uses
    // m_port, so bind must come before any request is served.
    if (port == 0) {
        m_port = m_server->bind_to_any_port("127.0.0.1");
    } else {
        m_port = m_server->bind_to_port("127.0.0.1", port) ? port : -1;
    }
    return m_port;
}

bool DemoServer::run() {
    // Blocks while serving requests until stop is called, and needs a successful bind first.
    return m_server->listen_after_bind();
}

void DemoServer::stop() {
    // Faults are released first, so requests held by a Hang or StallMidReply fault are no longer
    // held while the server stops.
    m_faults.releaseAll();
    m_updateSite.stop();
    if (m_server)
        m_server->stop();
}

void DemoServer::addRoute(const std::string &method, const std::string &path, Route route) {
    // Paths are stored lower-cased and serveInstitute lowers the request path too, so matching
    // ignores case. A second route for the same method and path replaces the first.
    m_routes[method + " " + lowered(path)] = std::move(route);
}

bool DemoServer::isControlRequest(const httplib::Request &request) const {
    const std::string host = hostName(request);
    return (host == "localhost" || host == "127.0.0.1") &&
           request.path.rfind(kControlPrefix, 0) == 0;
}

void DemoServer::dispatch(const httplib::Request &request, httplib::Response &response) {
    if (isControlRequest(request)) {
        serveControl(request, response);
        return;
    }
    // Control requests have returned already, so the log holds only client traffic. Its headers
    // are recorded as sent, before Accept-Encoding is dropped.
    m_log.add({request.method,
               request.get_header_value("Host"),
               request.path,
               request.target,
               {request.headers.begin(), request.headers.end()},
               request.body});
    // curl runs without --compressed and would store a compressed body as it came, so replies
    // always go out plain. The request object is the server's own, handed to us as const.
    const_cast<httplib::Request &>(request).headers.erase("Accept-Encoding");
    // Order matters. Update-site paths are served on any host. A bare localhost host gets the
    // directory. A name ending in .localhost is read as an institute code.
    if (UpdateSite::handles(request.path)) {
        serveWithFault(request.path, Faults::RequestKind::Ordinary, response,
                       [&](FaultSetting) { m_updateSite.serve(request, response); });
        return;
    }
    const std::string host = hostName(request);
    if (host == "localhost" || host == "127.0.0.1") {
        serveDirectory(request, response);
        return;
    }
    const std::string suffix = ".localhost";
    // The size check keeps the code part non-empty: abc.localhost looks up abc, while .localhost
    // alone falls through to the 404 page.
    if (host.size() > suffix.size() &&
        host.compare(host.size() - suffix.size(), suffix.size(), suffix) == 0) {
        if (const DemoInstitute *institute =
                m_directory.find(host.substr(0, host.size() - suffix.size()))) {
            serveInstitute(*institute, request, response);
            return;
        }
    }
    sendHtml(response, 404, Pages::notFound());
}

void DemoServer::serveWithFault(const std::string &path, Faults::RequestKind kind,
                                httplib::Response &response,
                                const std::function<void(FaultSetting)> &serve) {
    // claim decides from the path and the request kind whether this request gets the fault. Modes
    // that stand for the whole reply return before the route runs; Slow and Hang only delay it.
    const FaultSetting fault = m_faults.claim(path, kind);
    switch (fault.mode) {
    case FaultMode::HtmlError:
        sendHtml(response, 200, Pages::serviceError());
        return;
    case FaultMode::MalformedJson:
        sendJson(response, QByteArray(kMalformedJson));
        return;
    case FaultMode::Status500:
        sendJson(response, QJsonObject{{QStringLiteral("Message"),
                                        QStringLiteral("An error has occurred.")}});
        response.status = 500;
        return;
    case FaultMode::Slow:
        // When the wait returns false, the request ends with 503 and an empty body instead of the
        // normal reply.
        if (!m_faults.pause(fault.delay)) {
            response.status = 503;
            return;
        }
        break;
    case FaultMode::Hang:
        if (!m_faults.holdWhileHung()) {
            response.status = 503;
            return;
        }
        break;
    case FaultMode::StreamedReply: {
        // Made piece by piece as curl takes it, so a reply of gigabytes costs the service
        // nothing; it ends when curl goes away.
        const std::uint64_t total = fault.size ? fault.size : badreplies::StreamedReplySize;
        response.status = 200;
        response.set_chunked_content_provider(
            kJsonType, [total](size_t offset, httplib::DataSink &sink) {
                static const std::string piece(64 * 1024, '1');
                // Each call writes up to 64 KiB from offset. With a size of 100000, the first call
                // writes 65536 bytes and the second 34464; the third finds offset at total and
                // ends the reply. A size of 0 means StreamedReplySize.
                if (offset >= total) {
                    sink.done();
                    return true;
                }
                const size_t length = size_t(std::min<std::uint64_t>(piece.size(), total - offset));
                return sink.write(piece.data(), length);
            });
        return;
    }
    case FaultMode::QuadraticPage:
        sendHtml(response, 200, badreplies::QuadraticPage());
        return;
    case FaultMode::HugeReply:
        // The length is fixed at HugeReplySize up front, and each call makes only the piece at
        // offset, capped at 1 MiB, so the whole reply is never held in memory.
        response.set_content_provider(badreplies::HugeReplySize, kJsonType,
                                      [](size_t offset, size_t length, httplib::DataSink &sink) {
                                          const std::string piece = badreplies::HugeReplyPiece(
                                              offset, std::min<size_t>(length, 1 << 20));
                                          return sink.write(piece.data(), piece.size());
                                      });
        return;
    default:
        break;
    }
    // Every other mode reaches the route, including the modes that routes check themselves through
    // their fault argument.
    serve(fault);
    // Padding headers are added after the route, using HugeHeadersSize when size is 0.
    if (fault.mode == FaultMode::HugeHeaders)
        for (const auto &[name, value] :
             badreplies::PaddingHeaders(fault.size ? fault.size : badreplies::HugeHeadersSize))
            response.set_header(name, value);
    // The rewriting modes act only on a body the route has put in place. A reply from a content
    // provider, or one with no body, goes out as it is.
    if (!response.body.empty()) {
        switch (fault.mode) {
        case FaultMode::WrongShape:
            response.set_content(badreplies::WrongShape(response.body), kJsonType);
            break;
        case FaultMode::MissingMembers:
            response.set_content(badreplies::MissingMembers(response.body), kJsonType);
            break;
        case FaultMode::InvalidUtf8:
            response.set_content(badreplies::InvalidUtf8(response.body), kJsonType);
            break;
        case FaultMode::HostileNames:
            response.set_content(badreplies::HostileNames(response.body), kJsonType);
            break;
        case FaultMode::StallMidReply: {
            // Half the reply goes out at once; the rest never comes while the fault holds.
            const std::string body = response.body;
            response.body.clear();
            // The body is copied into the provider before response.body is cleared. The declared
            // length stays the full size, so the client waits for bytes that never come. With 101
            // bytes, 50 go out at offset 0 and the next call blocks in holdWhileHung.
            response.set_content_provider(
                body.size(), kJsonType,
                [this, body](size_t offset, size_t, httplib::DataSink &sink) {
                    if (offset == 0)
                        return sink.write(body.data(), body.size() / 2);
                    m_faults.holdWhileHung();
                    return false;
                });
            break;
        }
        default:
            break;
        }
    }
    if (fault.mode == FaultMode::TruncatedJson && !response.body.empty()) {
        // Cut inside the reply so that at least its closing bracket is missing.
        response.body.resize(std::max<size_t>(1, response.body.size() / 2));
        const std::string type = response.get_header_value("Content-Type");
        // The route's Content-Type is kept, and JSON is used only when none was set.
        response.set_content(response.body, type.empty() ? kJsonType : type.c_str());
    }
}

void DemoServer::serveDirectory(const httplib::Request &request, httplib::Response &response) {
    // Only a GET of the directory path, compared without case, is served; anything else on a
    // localhost host is a 404.
    if (request.method != "GET" || lowered(request.path) != kDirectoryPath) {
        sendHtml(response, 404, Pages::notFound());
        return;
    }
    serveWithFault(request.path, Faults::RequestKind::Ordinary, response, [&](FaultSetting) {
        // The key check runs inside serveWithFault, so an injected fault replaces the reply even
        // when the key is wrong. The directory is given the bound port.
        if (request.get_header_value("apiKey") != m_options.directoryKey) {
            response.status = 401;
            response.set_content("Unauthorized: missing or invalid apiKey", "text/plain");
            return;
        }
        sendJson(response, m_directory.json(m_port));
    });
}

void DemoServer::serveInstitute(const DemoInstitute &institute, const httplib::Request &request,
                                httplib::Response &response) {
    // A method or path without a route gets the not-found page, not the sign-in page.
    const auto found = m_routes.find(request.method + " " + lowered(request.path));
    if (found == m_routes.end()) {
        sendHtml(response, 404, Pages::notFound());
        return;
    }
    const Route &route = found->second;
    serveWithFault(request.path, route.kind, response, [&](FaultSetting fault) {
        std::string token = Sessions::tokenFromCookieHeader(request.get_header_value("Cookie"));
        const Account *account = nullptr;
        if (route.needsSession) {
            // The session must belong to this institute's code. The route's flag decides whether
            // the lookup renews it.
            auto session =
                m_sessions.find(token, institute.code.toStdString(), route.renewsSession);
            if (!session) {
                // As on the real site: without a live session every page is the sign-in page.
                sendHtml(response, 200, Pages::signIn(institute.name));
                return;
            }
            account = session->account;
        }
        // account stays null on routes that need no session, so their handlers must not
        // dereference it.
        Context context{request, response, institute, account, token, fault};
        route.handler(context);
    });
}

void DemoServer::serveControl(const httplib::Request &request, httplib::Response &response) {
    // isControlRequest has checked the prefix, so substr is in range.
    const std::string what = request.path.substr(kControlPrefix.size());
    if (what == "update") {
        m_updateSite.control(request, response);
        return;
    }
    if (what == "fault") {
        // DELETE clears the fault and POST replaces it; any other method only reports. Each
        // answers with the fault in force afterwards.
        if (request.method == "DELETE") {
            m_faults.clear();
        } else if (request.method == "POST") {
            const auto mode = Faults::modeFromName(request.get_param_value("mode"));
            if (!mode) {
                sendHtml(response, 400, Pages::badRequest(QStringLiteral("Ismeretlen hibamód.")));
                return;
            }
            FaultSetting setting;
            setting.mode = *mode;
            setting.pathFilter = request.get_param_value("path");
            // atoi and strtoull give 0 for text that is not a number, and a size of 0 later means
            // the default size. Absent parameters keep FaultSetting's defaults.
            if (request.has_param("count"))
                setting.remaining = std::atoi(request.get_param_value("count").c_str());
            if (request.has_param("size"))
                setting.size = std::strtoull(request.get_param_value("size").c_str(), nullptr, 10);
            if (request.has_param("delay"))
                setting.delay =
                    std::chrono::milliseconds(std::atoi(request.get_param_value("delay").c_str()));
            m_faults.set(setting);
        }
        sendJson(response, faultJson(m_faults.current()));
        return;
    }
    if (what == "requests") {
        // DELETE clears the log, and the reply still carries the log, now empty.
        if (request.method == "DELETE")
            m_log.clear();
        sendJson(response, m_log.json());
        return;
    }
    if (what == "accounts") {
        std::string text;
        // One line per account, giving login, password, full name and description.
        for (const Account &account : m_accounts.all())
            text +=
                (account.login + QStringLiteral(" / ") + account.password + QStringLiteral("  ") +
                 account.fullName + QStringLiteral(" - ") + account.description + '\n')
                    .toStdString();
        response.set_content(text, "text/plain; charset=utf-8");
        return;
    }
    sendHtml(response, 404, Pages::notFound());
}

void DemoServer::addSignInRoutes() {
    // Sign-in and the sign-in page need no session. LoginCheck has the SignIn kind, so a fault can
    // aim at sign-in alone.
    Route login{false, Faults::RequestKind::SignIn,
                [this](Context &context) { signInCheck(context); }};
    addRoute("POST", "/Adminisztracio/Login/LoginCheck", login);
    Route page{false, Faults::RequestKind::Ordinary, [](Context &context) {
                   sendHtml(context.response, 200, Pages::signIn(context.institute.name));
               }};
    addRoute("GET", "/", page);
    addRoute("GET", "/Adminisztracio/Login", page);
    // The chooser needs a session, since chooseRole reads the account, which is set only on such
    // routes.
    Route chooser{true, Faults::RequestKind::Ordinary,
                  [this](Context &context) { chooseRole(context); }};
    addRoute("GET", "/Adminisztracio/SzerepkorValaszto", chooser);
    // The address the browser is forwarded to after the automatic sign-in.
    addRoute("GET", "/Szerepkorvalaszto", chooser);
}

void DemoServer::signInCheck(Context &context) {
    const httplib::Request &request = context.request;
    QString login;
    QString password;
    // A form is detected by its Content-Type, and any other body is read as JSON. A body that is
    // not a JSON object gives an empty login and password.
    const bool form =
        request.get_header_value("Content-Type").find("application/x-www-form-urlencoded") !=
        std::string::npos;
    if (form) {
        // QUrlQuery does not turn + into a space, so that is done first, and an encoded %2B still
        // decodes to +. UserName=kis+anna&Password=a%2Bb gives the login kis anna and the password
        // a+b.
        QUrlQuery query(
            QString::fromUtf8(request.body).replace(QLatin1Char('+'), QLatin1Char(' ')));
        login = query.queryItemValue(QStringLiteral("UserName"), QUrl::FullyDecoded);
        password = query.queryItemValue(QStringLiteral("Password"), QUrl::FullyDecoded);
    } else {
        const QJsonObject body =
            QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
        login = body.value(QStringLiteral("UserName")).toString();
        password = body.value(QStringLiteral("Password")).toString();
    }
    // WrongPassword makes even correct credentials fail, without calling signIn.
    const Account *account = context.fault.mode == FaultMode::WrongPassword
                                 ? nullptr
                                 : m_accounts.signIn(login, password);
    // A failed form sign-in gets the sign-in page with a message, and a failed JSON sign-in a JSON
    // error, both with status 200.
    if (!account) {
        if (form) {
            sendHtml(context.response, 200,
                     Pages::signIn(context.institute.name,
                                   QStringLiteral("Hibás felhasználónév vagy jelszó!")));
            return;
        }
        sendJson(
            context.response,
            QJsonObject{
                {QStringLiteral("ErrorCode"), QStringLiteral("HibasFelhasznaloNevVagyJelszo")},
                {QStringLiteral("Message"), QStringLiteral("Hibás felhasználónév vagy jelszó!")},
                {QStringLiteral("Success"), false}});
        return;
    }
    // The session is tied to this institute's code, so its cookie opens no other institute.
    const std::string token = m_sessions.open(*account, context.institute.code.toStdString());
    context.response.set_header("Set-Cookie", std::string(Sessions::cookieName()) + "=" + token +
                                                  "; path=/; HttpOnly");
    // Form clients are redirected to the role chooser, while JSON clients get the same address in
    // Url.
    if (form) {
        const std::string location = "/Adminisztracio/SzerepkorValaszto";
        context.response.set_redirect(location);
        context.response.set_content(Pages::redirectBody(location), kHtmlType);
        return;
    }
    sendJson(context.response, QJsonObject{{QStringLiteral("ErrorCode"), QStringLiteral("Ok")},
                                           {QStringLiteral("Message"), QJsonValue::Null},
                                           {QStringLiteral("Success"), true},
                                           {QStringLiteral("Url"),
                                            QStringLiteral("/Adminisztracio/SzerepkorValaszto")}});
}

void DemoServer::chooseRole(Context &context) {
    std::string location;
    // Teachers land on their timetable, students and guardians on the notice board, and
    // administrators on the basic-data page.
    switch (context.account->role) {
    case Role::Teacher:
        location = "/Orarend/TanariOrarend";
        break;
    case Role::Student:
    case Role::Guardian:
        location = "/Intezmeny/Faliujsag";
        break;
    case Role::Admin:
        location = "/Intezmeny/Alapadatok";
        break;
    }
    // Issued again so that the session lands in the cookie jar this request writes.
    context.response.set_header("Set-Cookie", std::string(Sessions::cookieName()) + "=" +
                                                  context.sessionToken + "; path=/; HttpOnly");
    context.response.set_redirect(location);
    context.response.set_content(Pages::redirectBody(location), kHtmlType);
}

void DemoServer::addSessionRoutes() {
    addRoute("GET", "/Orarend/TanariOrarend",
             {true, Faults::RequestKind::Ordinary, [](Context &context) {
                  const Account &account = *context.account;
                  sendHtml(
                      context.response, 200,
                      Pages::teacherTimetable(account.fullName, account.role == Role::Teacher &&
                                                                    account.isClassTeacher));
              }});
    addRoute("GET", "/Intezmeny/Faliujsag",
             {true, Faults::RequestKind::Ordinary, [](Context &context) {
                  const Account &account = *context.account;
                  sendHtml(context.response, 200,
                           Pages::noticeBoard(account.fullName, account.role == Role::Guardian));
              }});
    addRoute("GET", "/Intezmeny/Alapadatok",
             {true, Faults::RequestKind::Ordinary, [](Context &context) {
                  sendHtml(context.response, 200, Pages::adminHome(context.account->fullName));
              }});
    addRoute("POST", "/Layout/GetLayoutInformation",
             {true, Faults::RequestKind::Ordinary, [](Context &context) {
                  const Account &account = *context.account;
                  sendJson(context.response,
                           QJsonObject{
                               {QStringLiteral("OrganizationName"), context.institute.omCode +
                                                                        QStringLiteral(" - ") +
                                                                        context.institute.name},
                               {QStringLiteral("UserMenu"),
                                QJsonObject{{QStringLiteral("UserName"), account.fullName},
                                            {QStringLiteral("UserLoginName"), account.login}}},
                               {QStringLiteral("InstituteCode"), context.institute.code},
                           });
              }});
    addRoute("POST", "/Home/EUgyUzenetekRecheck",
             {true, Faults::RequestKind::Ordinary, [](Context &context) {
                  sendJson(context.response,
                           QJsonObject{{QStringLiteral("cnt"), context.account->unreadMessages}});
              }});
    addRoute("POST", "/Layout/GetRemainingTime",
             {true, Faults::RequestKind::Ordinary,
              [this](Context &context) {
                  // Asking for the time left does not extend the session.
                  const long long seconds = m_sessions.remainingSeconds(
                      context.sessionToken, context.institute.code.toStdString());
                  // The reply is the bare number of seconds, still sent with the JSON type.
                  sendJson(context.response, QByteArray::number(seconds));
              },
              false});
}

void DemoServer::addJsonRoute(const std::string &path, std::function<QByteArray(Context &)> reply) {
    // Every JSON route is a GET that needs a session and has the Ordinary kind; the builder's
    // bytes go out with status 200.
    addRoute("GET", path, {true, Faults::RequestKind::Ordinary, [reply](Context &context) {
                               sendJson(context.response, reply(context));
                           }});
}

namespace {
QString param(const httplib::Request &request, const char *name) {
    return QString::fromStdString(request.get_param_value(name));
}

int pageParam(const httplib::Request &request, const char *name, int fallback) {
    bool ok = false;
    const int value = param(request, name).toInt(&ok);
    // A missing, non-numeric, zero or negative value gives the fallback: 25 gives 25, while 0 or
    // abc give the fallback.
    return ok && value > 0 ? value : fallback;
}

QString dataParam(const httplib::Request &request, const char *member) {
    return ListReplies::dataMember(param(request, "data"), QLatin1String(member));
}
} // namespace

void DemoServer::addListRoutes() {
    const std::string combo = "/api/ComboBoxHelperApi/";
    addJsonRoute(combo + "GetTanitottOsztalyokList",
                 [this](Context &c) { return m_lists.taughtClasses(*c.account); });
    addJsonRoute("/api/OsztalyTanuloiApi/GetOsztalyTanuloiGrid", [this](Context &c) {
        return m_lists.classStudentGrid(dataParam(c.request, "OsztalyCsoport"));
    });
    addJsonRoute(combo + "GetTanuloListByOsztalyCsoportIdForCascadeCombobBox", [this](Context &c) {
        return m_lists.studentCombo(param(c.request, "cascadeFilter"));
    });
    const std::pair<const char *, ListReplies::CardPart> cards[] = {
        {"GetTanuloiAlapadatokGrid", ListReplies::CardPart::Basics},
        {"GetTanuloiGondviseloAdatokGrid", ListReplies::CardPart::Guardians},
        {"GetTanuloiTanugyiadatokGrid", ListReplies::CardPart::Records},
        {"GetTanuloiEgyebAdatokGrid", ListReplies::CardPart::Other},
    };
    for (const auto &[name, part] : cards) {
        addJsonRoute(std::string("/api/OsztalyTanuloiAdatokApi/") + name,
                     [this, part = part](Context &c) {
                         return m_lists.studentCard(part, dataParam(c.request, "tanuloId"));
                     });
    }
    addJsonRoute(
        "/api/TanuloErtekelesByTanuloApi/GetTanuloErtekelesByTanuloGrid", [this](Context &c) {
            // This grid takes the student id from the request, while the view below uses the
            // signed-in account's student and ignores any id.
            return m_lists.gradeGrid(m_school.studentById(dataParam(c.request, "tanuloId")));
        });
    addJsonRoute("/api/TanuloErtekelesByTanuloApi/GetTanuloErtekelesByTanuloGridTanuloView",
                 [this](Context &c) { return m_lists.gradeGrid(m_lists.studentOf(*c.account)); });
    addJsonRoute("/api/NemNaplozottTanorakApi/GetNemNaplozottTanorakGrid",
                 [this](Context &c) { return m_lists.lessonsToLog(*c.account); });
    addJsonRoute(combo + "GetTanarTanitottTanulokFoglalkozasList",
                 [this](Context &c) { return m_lists.taughtGroups(*c.account); });
    addJsonRoute(combo + "GetTanar", [this](Context &) { return m_lists.teachers(); });
    addJsonRoute(combo + "GetTeremList", [this](Context &) { return m_lists.rooms(); });
    addJsonRoute(combo + "GetOsztalyCsoportListByEvfolyam",
                 [this](Context &) { return m_lists.classesAndGroups(); });
    addJsonRoute("/api/HianyzasokApi/GetHianyzasGrid", [this](Context &c) {
        // StudentRecords is built for each request from the shared school data and list builder.
        return StudentRecords(m_school, m_lists).absences(*c.account);
    });
    addJsonRoute(combo + "GetPedagogusokListForNyomtatvanyokCBByFelhasznaloId",
                 [this](Context &c) { return m_lists.ownTeacherId(*c.account); });
    addJsonRoute("/api/TanarTanitottTanulokApi/GetTanarTanitottTanulokGrid", [this](Context &c) {
        return m_lists.groupStudents(dataParam(c.request, "Foglalkozas"));
    });
    addJsonRoute("/api/TanuloHaziFeladatApi/GetTanulotHaziFeladatGrid", [this](Context &c) {
        return StudentRecords(m_school, m_lists)
            .homework(*c.account, pageParam(c.request, "page", 1),
                      pageParam(c.request, "pageSize", 100));
    });
    addJsonRoute("/api/TanuloBejelentettSzamonkeresekApi/GetBejelentettSzamonkeresekGrid",
                 [this](Context &c) {
                     return StudentRecords(m_school, m_lists)
                         .announcedTests(*c.account, pageParam(c.request, "page", 1),
                                         pageParam(c.request, "pageSize", 100));
                 });
}

void DemoServer::addCalendarRoutes() {
    using View = CalendarReplies::View;
    const std::string api = "/api/CalendarApi/";
    addJsonRoute(api + "GetTanevHetek", [this](Context &) { return m_calendar.schoolWeeks(); });
    auto dates = [](const httplib::Request &request) {
        // Only the first ten characters are read, so a value with a time after the date
        // (YYYY-MM-DDThh:mm:ss) is cut to its date. An unparsable value gives an invalid date, and
        // events then returns an empty list.
        return std::pair{QDate::fromString(param(request, "start").left(10), Qt::ISODate),
                         QDate::fromString(param(request, "end").left(10), Qt::ISODate)};
    };
    addJsonRoute(api + "GetTanariOrarendOrarendiorakEsTanorak", [this, dates](Context &c) {
        const auto [start, end] = dates(c.request);
        return m_calendar.events(View::OwnTeacher, m_lists.teacherOf(*c.account), start, end);
    });
    addJsonRoute(api + "GetTanuloOrarend", [this, dates](Context &c) {
        const auto [start, end] = dates(c.request);
        return m_calendar.events(View::Student, m_lists.studentOf(*c.account), start, end);
    });
    addJsonRoute(api + "GetOrarendKereso", [this, dates](Context &c) {
        const auto [start, end] = dates(c.request);
        const QString teacher = param(c.request, "tanarId");
        const QString classOrGroup = param(c.request, "osztalyCsoportId");
        const QString room = param(c.request, "teremId");
        // An empty value and -1 both mean not chosen. A teacher wins over a room, and a room over
        // a class. An id that is no class is tried as a group, and a negative index from a failed
        // lookup gives an empty list.
        const QString none = QStringLiteral("-1");
        if (!teacher.isEmpty() && teacher != none)
            return m_calendar.events(View::Teacher, m_school.teacherById(teacher), start, end);
        if (!room.isEmpty() && room != none)
            return m_calendar.events(View::Room, m_school.roomById(room), start, end);
        if (m_school.classById(classOrGroup) >= 0)
            return m_calendar.events(View::Class, m_school.classById(classOrGroup), start, end);
        return m_calendar.events(View::Group, m_school.groupById(classOrGroup), start, end);
    });
}

namespace {
// The first id of a list member of a document request's body ("OsztalyIdList": ["123"]).
// Quotation marks may arrive doubled, as the command line writes them.
QString firstListId(const std::string &body, const char *member) {
    const QRegularExpression pattern(
        QStringLiteral("\"*%1\"*\\s*:\\s*\\[\\s*\"*([^\"\\],]*)").arg(QLatin1String(member)));
    const QRegularExpressionMatch match = pattern.match(QString::fromStdString(body));
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}
} // namespace

void DemoServer::addDocumentRoutes() {
    using Maker = std::function<std::pair<QByteArray, QString>(const std::string &body)>;
    auto documentRoute = [](Maker make) {
        return Route{
            true, Faults::RequestKind::Document, [make](Context &context) {
                // Checked in this order: a missing verification token is a 400 before any fault,
                // then ShortDocument, then the substitute files, then the real workbook.
                if (context.request.get_header_value("X-Request-Verification-Token").empty()) {
                    sendHtml(context.response, 400,
                             Pages::badRequest(QStringLiteral("Hiányzó ellenőrző kód.")));
                    return;
                }
                if (context.fault.mode == FaultMode::ShortDocument) {
                    sendJson(context.response, DocumentReply::empty());
                    return;
                }
                if (context.fault.mode == FaultMode::HtmlWorkbook ||
                    context.fault.mode == FaultMode::ZipBomb) {
                    // Both substitutes are named Munkafuzet.xlsx, whichever route was called.
                    sendJson(context.response,
                             DocumentReply::make(context.fault.mode == FaultMode::ZipBomb
                                                     ? badreplies::ZipBombWorkbook()
                                                     : badreplies::HtmlPageFile(),
                                                 QStringLiteral("Munkafuzet.xlsx")));
                    return;
                }
                auto [file, name] = make(context.request.body);
                // MultipliedSheets rewrites the real workbook instead of replacing it, and an
                // empty result is sent as the empty document reply.
                if (context.fault.mode == FaultMode::MultipliedSheets)
                    file = Workbooks::multipliedSheets(file, Workbooks::MultipliedSheetEntries);
                sendJson(context.response,
                         file.isEmpty() ? DocumentReply::empty() : DocumentReply::make(file, name));
            }};
    };
    const std::string printer = "/Nyomtatvanyok/Nyomtatvanyok/";
    addRoute("POST", printer + "OsztalyEvVegiStatisztika",
             documentRoute([this](const std::string &body) {
                 const int c = m_school.classById(firstListId(body, "OsztalyIdList"));
                 return std::pair{m_workbooks.classStatistics(c),
                                  QStringLiteral("OsztalyEvVegiStatisztika.xlsx")};
             }));
    addRoute("POST", printer + "HaladasiMunkafuzetTanaronkent",
             documentRoute([this](const std::string &body) {
                 // Both teacher documents look up the first PedagogusIdList entry with
                 // teacherByInternalId, not teacherById.
                 const int t = m_school.teacherByInternalId(firstListId(body, "PedagogusIdList"));
                 return std::pair{m_workbooks.progressLog(t),
                                  QStringLiteral("HaladasiMunkafuzetTanaronkent.xlsx")};
             }));
    addRoute("POST", printer + "PedagogusAltalAdottOsztalyzatok",
             documentRoute([this](const std::string &body) {
                 const int t = m_school.teacherByInternalId(firstListId(body, "PedagogusIdList"));
                 return std::pair{m_workbooks.teacherGrades(t),
                                  QStringLiteral("PedagogusAltalAdottOsztalyzatok.xlsx")};
             }));
}
