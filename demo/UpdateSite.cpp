/*
 * Serves a demo update site under /update/: the version text, a download list, the files and their
 * signature files, a visit counter, an HTML page, and a separate program file with its version and
 * signature. serve copies the shared State under the mutex and answers from that copy, so a
 * control request that changes switches cannot alter a reply already under way. control sets or
 * resets the State from request parameters. Signatures are made with the key read at construction.
 * sendFile shapes slow, endless or dripping bodies, and these check m_stopping so that stop() can
 * end them.
 */
#include "UpdateSite.h"

#include "BuildInfo.h"
#include "FreshetBuild.h"
#include "Signature.h"
#include "VersionInfo.h"

#include <QFile>
#include <QString>
#include <httplib.h>

#include <chrono>
#include <thread>

namespace {
const std::string kPrefix = "/update/";
const std::string kFolder = "zenobit_update/";
const char *const kTextType = "text/plain; charset=utf-8";
constexpr const char *kProgramVersion = buildinfo::version;

// The text has 1800 numbered lines, so it spans many 8 KB pieces when the slow fault is on.
QByteArray changesText() {
    QByteArray text = "Zenobit - a változások listája\n==============================\n\n";
    for (int i = 1; i <= 1800; ++i)
        text += QByteArray("- ") + QByteArray::number(i) +
                ". javítás: a táblázatok oszlopai jobban igazodnak a tartalmukhoz.\n";
    return text;
}

QByteArray readmeText() {
    return "Zenobit frissítés\n\nA frissítést a Freshet program végezte: minden fájl "
           "aláírását ellenőrizte, mielőtt a régit lecserélte.\n";
}

// Escapes the four characters that would change the page's markup. The echoed v query parameter
// and the version pass through here.
std::string htmlEscaped(const std::string &text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// One digest of the whole content; both program and file signatures are built over it.
QByteArray HashOf(const QByteArray &content) {
    freshet::ContentHash hash;
    hash.add(content);
    return hash.finish();
}

} // namespace

// A key file line starting with "SECRET " holds the key as hex after that seven-character prefix.
// If the file cannot be opened or has no such line, m_secretKey stays empty.
UpdateSite::UpdateSite(std::string signingKeyFile, std::string freshetFile)
    : m_freshetFile(std::move(freshetFile)) {
    QFile key(QString::fromStdString(signingKeyFile));
    if (key.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : key.readAll().split('\n')) {
            if (line.startsWith("SECRET "))
                m_secretKey = QByteArray::fromHex(line.mid(7).trimmed());
        }
    }
    // Each file is published with the same remote and local name. The first one is the default
    // target of file faults.
    m_files = {
        {"valtozasok.txt", "valtozasok.txt", "A változások listája", changesText()},
        {"olvass_el.txt", "olvass_el.txt", "Tudnivalók a frissítésről", readmeText()},
    };
    m_state = defaults();
}

// The defaults publish the program's build version and the normalised file version of the built
// program. fault, faultFile and freshetExtra stay empty, the delay is 200 ms and visits is 0.
UpdateSite::State UpdateSite::defaults() const {
    State state;
    state.version = kProgramVersion;
    state.freshetVersion =
        freshet::NormaliseFileVersion(QString::fromLatin1(freshetbuild::fileVersion)).toStdString();
    return state;
}

bool UpdateSite::handles(const std::string &path) {
    // rfind starting at position 0 can only match at the start, so this is a prefix test.
    return path.rfind(kPrefix, 0) == 0;
}

// A signature file is the hex signature followed by a newline.
QByteArray UpdateSite::signatureText(const QByteArray &message) const {
    return freshet::SignMessage(m_secretKey, message).toHex() + '\n';
}

// Each file adds three lines: remote name, local name and comment. The traversal fault adds one
// more entry whose local name climbs out of the folder.
std::string UpdateSite::downloadList(const State &state) const {
    std::string list;
    for (const File &file : m_files)
        list += file.remoteName + "\n" + file.localName + "\n" + file.comment + "\n";
    if (state.fault == "traversal")
        list += "olvass_el.txt\n../kivul.txt\nEgy fájl a program könyvtárán kívülre\n";
    return list;
}

void UpdateSite::sendFile(httplib::Response &response, const QByteArray &content,
                          const State &state, bool chosen) {
    // The slow delay applies only when chosen. serve passes chosen as true for every file while
    // slow is on, so slow covers all of them.
    const int delayMs = chosen && state.fault == "slow" ? state.delayMs : 0;
    if (chosen && state.fault == "endless") {
        // No length announced, and the body never ends.
        response.set_chunked_content_provider(
            "application/octet-stream", [this](size_t, httplib::DataSink &sink) {
                static const std::string block(64 * 1024, 'z');
                return !m_stopping && sink.write(block.data(), block.size());
            });
        return;
    }
    if (chosen && state.fault == "drip") {
        // The length is announced, then a byte now and then: never idle, never done.
        const int pause = state.delayMs > 0 ? state.delayMs : 1000;
        // Each call waits the pause in 20 ms steps, checking m_stopping, then writes one byte at
        // the current offset. A delay of 0 or below falls back to 1000 ms.
        response.set_content_provider(
            static_cast<size_t>(content.size()), "application/octet-stream",
            [this, content, pause](size_t offset, size_t, httplib::DataSink &sink) {
                for (int waited = 0; waited < pause && !m_stopping; waited += 20)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                return !m_stopping && sink.write(content.constData() + offset, 1);
            });
        return;
    }
    if (delayMs <= 0) {
        response.set_content(content.constData(), static_cast<size_t>(content.size()),
                             "application/octet-stream");
        return;
    }
    // A slow line: the length is announced, the bytes come in small pieces.
    response.set_content_provider(
        static_cast<size_t>(content.size()), "application/octet-stream",
        [this, content, delayMs](size_t offset, size_t length, httplib::DataSink &sink) {
            for (int waited = 0; waited < delayMs && !m_stopping; waited += 20)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (m_stopping)
                return false;
            const size_t piece = std::min<size_t>(length, 8192);
            sink.write(content.constData() + offset, piece);
            return true;
        });
}

void UpdateSite::serve(const httplib::Request &request, httplib::Response &response) {
    State state;
    {
        // Only download.php is counted, and before the copy is taken, so that reply already sees
        // the new count.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (request.path == kPrefix + "download.php")
            ++m_state.visits;
        state = m_state;
    }
    // Only paths that handles() accepted may arrive here; a path shorter than the prefix would
    // make substr throw.
    const std::string path = request.path.substr(kPrefix.size());
    response.status = 200;
    if (path == kFolder + "freshet1.txt") {
        response.set_content(state.version + "\r\n", kTextType);
        return;
    }
    if (path == kFolder + "freshet2.txt") {
        response.set_content(downloadList(state), kTextType);
        return;
    }
    if (path == "download.php") {
        response.set_content("OK", kTextType);
        return;
    }
    if (path == "zenobit/szamlalo.txt") {
        // The counter starts at 1000, so after five counted downloads it reads 1005.
        response.set_content(std::to_string(1000 + state.visits), kTextType);
        return;
    }
    if (path == "zenobit/index.php" || path == "zenobit/") {
        response.set_content(
            "<!DOCTYPE html><html lang=\"hu\"><head><meta charset=\"utf-8\"><title>Zenobit "
            "frissítések</title></head><body><h1>Zenobit frissítések (demó)</h1><p>Az Ön "
            "verziója: " +
                htmlEscaped(request.get_param_value("v")) +
                "</p><p>A legfrissebb verzió: " + htmlEscaped(state.version) + "</p></body></html>",
            "text/html; charset=utf-8");
        return;
    }
    if (path == "freshet.txt") {
        response.set_content(state.freshetVersion + "\r\n", kTextType);
        return;
    }
    if (path == "freshet" || path == "freshet.sig") {
        // The program file is read on each request, and freshetExtra is appended before hashing,
        // so the signature covers exactly the bytes that are served.
        QFile program(QString::fromStdString(m_freshetFile));
        if (!program.open(QIODevice::ReadOnly)) {
            response.status = 404;
            return;
        }
        const QByteArray content =
            program.readAll() + QByteArray::fromStdString(state.freshetExtra);
        const bool chosen = state.faultFile == "freshet";
        // Under tampered, one byte is added to the body while the signature is still computed
        // without it. The body goes out as not chosen, so no other fault shapes it.
        if (path == "freshet" && state.fault == "tampered" && chosen)
            sendFile(response, content + "!", state, false);
        else if (path == "freshet")
            sendFile(response, content, state, chosen || state.fault == "slow");
        else
            response.set_content(
                signatureText(freshet::ProgramSignedMessage(
                                  QString::fromStdString(state.freshetVersion), HashOf(content)))
                    .toStdString(),
                kTextType);
        return;
    }
    // File faults hit faultFile, or the first file's remote name when faultFile is empty.
    const std::string faultFile =
        state.faultFile.empty() ? m_files.front().remoteName : state.faultFile;
    for (const File &file : m_files) {
        const std::string address = kFolder + file.remoteName;
        if (path != address && path != address + ".sig")
            continue;
        const bool chosen = file.remoteName == faultFile;
        // missing breaks out for both the file and its .sig, so both fall through to the 404
        // below.
        if (chosen && state.fault == "missing")
            break;
        if (path == address) {
            QByteArray content = file.content;
            // The added line changes only the body; the signature below still hashes file.content,
            // so the two no longer match.
            if (chosen && state.fault == "tampered")
                content += "\nEgy sor, amit útközben írtak hozzá.\n";
            sendFile(response, content, state, chosen || state.fault == "slow");
        } else {
            // The signed message binds the published version, the local name and the content hash,
            // so changing the version switch changes every file signature.
            QByteArray signature = signatureText(freshet::SignedMessage(
                QString::fromStdString(state.version), QString::fromStdString(file.localName),
                HashOf(file.content)));
            if (chosen && state.fault == "bad-signature")
                signature = QByteArray(128, 'a') + '\n';
            response.set_content(signature.toStdString(), kTextType);
        }
        return;
    }
    response.status = 404;
    response.set_content("Nincs ilyen fájl.", kTextType);
}

void UpdateSite::control(const httplib::Request &request, httplib::Response &response) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // DELETE restores the defaults but keeps the visit count.
    if (request.method == "DELETE") {
        const int visits = m_state.visits;
        m_state = defaults();
        m_state.visits = visits;
    } else {
        if (request.has_param("version"))
            m_state.version = request.get_param_value("version");
        if (request.has_param("freshet-version"))
            m_state.freshetVersion = request.get_param_value("freshet-version");
        if (request.has_param("freshet-extra"))
            m_state.freshetExtra = request.get_param_value("freshet-extra");
        if (request.has_param("fault"))
            m_state.fault = request.get_param_value("fault") == "none"
                                ? std::string()
                                : request.get_param_value("fault");
        if (request.has_param("file"))
            m_state.faultFile = request.get_param_value("file");
        if (request.has_param("delay"))
            m_state.delayMs = std::atoi(request.get_param_value("delay").c_str());
    }
    response.status = 200;
    // The reply shows the state after this request's change.
    response.set_content("{\"version\":\"" + m_state.version + "\",\"freshetVersion\":\"" +
                             m_state.freshetVersion + "\",\"fault\":\"" + m_state.fault +
                             "\",\"visits\":" + std::to_string(m_state.visits) + "}",
                         "application/json; charset=utf-8");
}
