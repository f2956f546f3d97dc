/*
 * Keeps signed-in sessions in a mutex-guarded map from a random 32-hex-digit token to the account,
 * the institute code and the time of last use. open makes the token and stores the entry. find
 * checks a token: it drops entries idle for kLifetime or more, refuses a different institute and
 * can renew lastUse. remainingSeconds builds on find without renewing, and tokenFromCookieHeader
 * reads the token from a Cookie header without touching the map.
 */
#include "Sessions.h"

#include <algorithm>
#include <random>

std::string Sessions::open(const Account &account, const std::string &instituteCode) {
    static const char kHex[] = "0123456789abcdef";
    std::random_device device;
    std::string token;
    for (int i = 0; i < 32; ++i)
        token += kHex[device() % 16];
    std::lock_guard lock(m_mutex);
    m_sessions[token] = Session{&account, instituteCode, Clock::now()};
    return token;
}

std::optional<Sessions::Session> Sessions::find(const std::string &token,
                                                const std::string &instituteCode, bool touch) {
    std::lock_guard lock(m_mutex);
    auto it = m_sessions.find(token);
    if (it == m_sessions.end())
        return std::nullopt;
    // Expiry is checked before the institute, so an expired token is erased even when it is asked
    // for with the wrong institute.
    if (Clock::now() - it->second.lastUse >= kLifetime) {
        m_sessions.erase(it);
        return std::nullopt;
    }
    if (it->second.instituteCode != instituteCode)
        return std::nullopt;
    if (touch)
        it->second.lastUse = Clock::now();
    return it->second;
}

long long Sessions::remainingSeconds(const std::string &token, const std::string &instituteCode) {
    // touch is false, so asking how long is left does not itself extend the session.
    auto session = find(token, instituteCode, false);
    if (!session)
        return 0;
    auto left = kLifetime - (Clock::now() - session->lastUse);
    return std::max<long long>(0, std::chrono::duration_cast<std::chrono::seconds>(left).count());
}

std::string Sessions::tokenFromCookieHeader(const std::string &cookieHeader) {
    const std::string name = cookieName();
    size_t pos = 0;
    while (pos < cookieHeader.size()) {
        size_t end = cookieHeader.find(';', pos);
        if (end == std::string::npos)
            end = cookieHeader.size();
        std::string pair = cookieHeader.substr(pos, end - pos);
        const size_t first = pair.find_first_not_of(' ');
        pair = first == std::string::npos ? std::string() : pair.substr(first);
        // Matching on the name plus '=' skips a cookie whose name only starts with the session
        // name, such as "demo_session2=x".
        if (pair.compare(0, name.size() + 1, name + "=") == 0)
            return pair.substr(name.size() + 1);
        pos = end + 1;
    }
    return {};
}
