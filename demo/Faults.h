#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

// Switchable misbehaviour, so that tests can watch the client meet a broken service.
enum class FaultMode {
    None,
    HtmlError,     // 200 with the service's HTML error page instead of the reply
    MalformedJson, // 200 with a body that looks like JSON but does not parse
    TruncatedJson, // the real reply cut off in the middle
    Slow,          // the real reply after a delay
    Hang,          // no reply until the fault is cleared or the service stops
    Status500,     // 500 with the JSON error object of the web API
    ShortDocument, // document requests answer a document reply with no file in it
    WrongPassword, // sign-in refuses every password
    // Bad input the client must survive (payloads in BadReplies.h):
    WrongShape,       // the real reply's data in the other shape (array <-> object)
    MissingMembers,   // the real reply with every member renamed
    InvalidUtf8,      // the real reply with invalid UTF-8 in its texts
    HugeReply,        // 100 MB of JSON instead of the reply
    StallMidReply,    // half the real reply, then nothing until the fault is cleared
    HtmlWorkbook,     // document requests answer an HTML page as the file
    ZipBomb,          // document requests answer an archive that claims 4 GiB
    MultipliedSheets, // document requests answer their workbook with 65,536 entries of sheet 1
    // Replies without end (sizes from FaultSetting::size):
    StreamedReply, // digits sent in chunks without a Content-Length, made as they go out
    QuadraticPage, // an HTML page of nothing but unclosed script tags
    HugeHeaders,   // the real reply behind a header section of many padding lines
    HostileNames,  // the real reply with NULs, separators and 300 more characters in its names
};

struct FaultSetting {
    FaultMode mode = FaultMode::None;
    // Only requests whose path contains this text are affected; empty: all.
    std::string pathFilter;
    // How many matching requests are affected before the fault switches itself off; -1: no end.
    int remaining = -1;
    std::chrono::milliseconds delay{2000};
    // Bytes of a streamed reply or of padding headers; 0: the mode's default.
    std::uint64_t size = 0;
};

// Shared by all request threads.
class Faults {
public:
    static std::optional<FaultMode> modeFromName(std::string_view name);
    static std::string nameOf(FaultMode mode);

    void set(const FaultSetting &setting);
    void clear();
    FaultSetting current() const;

    enum class RequestKind { Ordinary, SignIn, Document };
    // The fault to apply to this request, using up one of its remaining uses.
    FaultSetting claim(std::string_view path, RequestKind kind);

    // Waits for the given time or until released; true when the wait ran out normally.
    bool pause(std::chrono::milliseconds time);
    // Blocks a hung request until the fault is cleared (true) or the service stops (false).
    bool holdWhileHung();
    // Wakes every waiting request; called when the service stops.
    void releaseAll();

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    FaultSetting m_setting;
    unsigned m_generation = 0;
    bool m_stopping = false;
};
