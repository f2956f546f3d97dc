#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

// The update site under "/update/": the published client version and download list, the
// files with their signatures, the download counter and the site's page, and Freshet's own
// version and program file. Files are signed with the demo key made by the build (never a
// release key). Switches (POST /__demo/update) publish other versions and break things:
//   version=V            the client version published (default: the program's own)
//   freshet-version=V    Freshet's version published (default: the built Freshet's)
//   freshet-extra=TEXT   bytes added to the Freshet served, so a new copy differs
//   fault=tampered|bad-signature|traversal|missing|slow|none, file=NAME (tampered,
//   bad-signature and missing: which remote name; default the first file), delay=MS (slow:
//   pause per 8 KB piece)
// DELETE /__demo/update puts everything back.
class UpdateSite {
public:
    UpdateSite(std::string signingKeyFile, std::string freshetFile);

    static bool handles(const std::string &path);
    void serve(const httplib::Request &request, httplib::Response &response);
    void control(const httplib::Request &request, httplib::Response &response);
    // Wakes slow transfers so the server can stop.
    void stop() { m_stopping = true; }

    struct File {
        std::string remoteName;
        std::string localName;
        std::string comment;
        QByteArray content;
    };

private:
    struct State {
        std::string version;
        std::string freshetVersion;
        std::string freshetExtra;
        std::string fault;
        std::string faultFile;
        int delayMs = 200;
        int visits = 0;
    };
    State defaults() const;
    std::string downloadList(const State &state) const;
    // The signature file of a message that covers a file's content.
    QByteArray signatureText(const QByteArray &message) const;
    // Sends a file as the state says: "slow" for every file, "endless" and "drip" for the
    // chosen one only.
    void sendFile(httplib::Response &response, const QByteArray &content, const State &state,
                  bool chosen);

    std::string m_freshetFile;
    QByteArray m_secretKey;
    std::vector<File> m_files;
    mutable std::mutex m_mutex;
    State m_state;
    std::atomic<bool> m_stopping{false};
};
