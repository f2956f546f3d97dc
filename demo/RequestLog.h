#pragma once

#include <QByteArray>
#include <deque>
#include <map>
#include <mutex>
#include <string>

// The latest requests as received, so that integration tests can check what the client sent.
class RequestLog {
public:
    struct Entry {
        std::string method;
        std::string host;
        std::string path;
        std::string target; // path with the query as sent
        std::multimap<std::string, std::string> headers;
        std::string body;
    };

    void add(Entry entry);
    void clear();
    // JSON array, oldest first: method, host, path, target, headers (object of arrays), body.
    QByteArray json() const;

private:
    static constexpr size_t kCapacity = 500;
    mutable std::mutex m_mutex;
    std::deque<Entry> m_entries;
};
