#pragma once

#include <QString>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>

struct Account;

// Signed-in web sessions, keyed by the value of the session cookie.
class Sessions {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kLifetime{45 * 60};
    static const char *cookieName() { return "demo_session"; }

    struct Session {
        const Account *account = nullptr;
        std::string instituteCode;
        Clock::time_point lastUse;
    };

    std::string open(const Account &account, const std::string &instituteCode);
    // The live session of this token at this institute; touch renews its lifetime.
    std::optional<Session> find(const std::string &token, const std::string &instituteCode,
                                bool touch);
    // Seconds left before the session ends, 0 when it is gone.
    long long remainingSeconds(const std::string &token, const std::string &instituteCode);

    // The session token carried by a Cookie header, empty when there is none.
    static std::string tokenFromCookieHeader(const std::string &cookieHeader);

private:
    std::mutex m_mutex;
    std::map<std::string, Session> m_sessions;
};
