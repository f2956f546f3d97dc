#pragma once

#include "Accounts.h"
#include "CalendarReplies.h"
#include "DemoOptions.h"
#include "Faults.h"
#include "InstituteDirectory.h"
#include "ListReplies.h"
#include "RequestLog.h"
#include "SchoolData.h"
#include "Sessions.h"
#include "UpdateSite.h"
#include "Workbooks.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

// The web service stand-in: the institute directory on localhost, each demo institute on its
// own host CODE.localhost (told apart by the Host header), and a control endpoint for tests.
class DemoServer {
public:
    explicit DemoServer(const DemoOptions &options);
    ~DemoServer();
    DemoServer(const DemoServer &) = delete;
    DemoServer &operator=(const DemoServer &) = delete;

    // Binds 127.0.0.1 only; port 0 takes a free one. The bound port, or -1.
    int bind(int port);
    // Serves until stop(); false when the server could not run.
    bool run();
    void stop();

    const Accounts &accounts() const { return m_accounts; }
    const InstituteDirectory &directory() const { return m_directory; }

    struct Context {
        const httplib::Request &request;
        httplib::Response &response;
        const DemoInstitute &institute;
        const Account *account; // null on routes open without sign-in
        std::string sessionToken;
        FaultSetting fault;
    };

private:
    using Handler = std::function<void(Context &)>;
    struct Route {
        bool needsSession = true;
        Faults::RequestKind kind = Faults::RequestKind::Ordinary;
        Handler handler;
        // Whether a request on this route counts as activity that extends the session.
        bool renewsSession = true;
    };

    void addRoute(const std::string &method, const std::string &path, Route route);
    void addSignInRoutes();
    void addSessionRoutes();
    void addListRoutes();
    void addCalendarRoutes();
    void addDocumentRoutes();
    // A GET route answering the JSON that reply() makes for the signed-in account.
    void addJsonRoute(const std::string &path, std::function<QByteArray(Context &)> reply);

    bool isControlRequest(const httplib::Request &request) const;
    void dispatch(const httplib::Request &request, httplib::Response &response);
    void serveControl(const httplib::Request &request, httplib::Response &response);
    void serveDirectory(const httplib::Request &request, httplib::Response &response);
    void serveInstitute(const DemoInstitute &institute, const httplib::Request &request,
                        httplib::Response &response);
    // Runs the handler under the switched-on fault, if any applies.
    void serveWithFault(const std::string &path, Faults::RequestKind kind,
                        httplib::Response &response,
                        const std::function<void(FaultSetting)> &serve);

    void signInCheck(Context &context);
    void chooseRole(Context &context);

    DemoOptions m_options;
    int m_port = 0;
    std::unique_ptr<httplib::Server> m_server;
    Accounts m_accounts;
    InstituteDirectory m_directory;
    Sessions m_sessions;
    Faults m_faults;
    RequestLog m_log;
    SchoolData m_school;
    ListReplies m_lists;
    CalendarReplies m_calendar;
    Workbooks m_workbooks;
    UpdateSite m_updateSite{ZENOBIT_DEMO_SIGNING_KEY, ZENOBIT_DEMO_FRESHET};
    std::map<std::string, Route> m_routes;
};
