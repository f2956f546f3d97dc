/*
 * Keeps the one fault switched on through set() and hands it out to request threads under a single
 * mutex. set() and clear() replace the setting and bump a generation counter. claim() tests each
 * request against the mode, the request kind and the path filter, and counts down the remaining
 * uses. pause() and holdWhileHung() sleep on a condition variable that set() and releaseAll()
 * wake.
 */
#include "Faults.h"

#include <array>
#include <utility>

namespace {
// modeFromName and nameOf both scan this table, so a mode left out of it cannot be chosen by name
// and prints as none.
const std::array<std::pair<FaultMode, const char *>, 21> kNames{{
    {FaultMode::None, "none"},
    {FaultMode::HtmlError, "html-error"},
    {FaultMode::MalformedJson, "malformed-json"},
    {FaultMode::TruncatedJson, "truncated-json"},
    {FaultMode::Slow, "slow"},
    {FaultMode::Hang, "hang"},
    {FaultMode::Status500, "status-500"},
    {FaultMode::ShortDocument, "short-document"},
    {FaultMode::WrongPassword, "wrong-password"},
    {FaultMode::WrongShape, "wrong-shape"},
    {FaultMode::MissingMembers, "missing-members"},
    {FaultMode::InvalidUtf8, "invalid-utf8"},
    {FaultMode::HugeReply, "huge-reply"},
    {FaultMode::StallMidReply, "stall-mid-reply"},
    {FaultMode::HtmlWorkbook, "html-workbook"},
    {FaultMode::ZipBomb, "zip-bomb"},
    {FaultMode::MultipliedSheets, "multiplied-sheets"},
    {FaultMode::StreamedReply, "streamed-reply"},
    {FaultMode::QuadraticPage, "quadratic-page"},
    {FaultMode::HugeHeaders, "huge-headers"},
    {FaultMode::HostileNames, "hostile-names"},
}};

// A hung request gives up after this long so that a forgotten fault cannot pin a thread forever.
constexpr std::chrono::minutes kLongestHang{10};
} // namespace

std::optional<FaultMode> Faults::modeFromName(std::string_view name) {
    for (const auto &[mode, text] : kNames)
        if (name == text)
            return mode;
    return std::nullopt;
}

std::string Faults::nameOf(FaultMode mode) {
    for (const auto &[known, text] : kNames)
        if (known == mode)
            return text;
    return "none";
}

void Faults::set(const FaultSetting &setting) {
    {
        std::lock_guard lock(m_mutex);
        m_setting = setting;
        // Zero uses left switches the fault off at once; -1 keeps it on without end.
        if (m_setting.remaining == 0)
            m_setting.mode = FaultMode::None;
        // A new generation wakes requests blocked in holdWhileHung, which wait for this number to
        // change.
        ++m_generation;
    }
    m_changed.notify_all();
}

void Faults::clear() {
    set(FaultSetting{});
}

FaultSetting Faults::current() const {
    std::lock_guard lock(m_mutex);
    return m_setting;
}

FaultSetting Faults::claim(std::string_view path, RequestKind kind) {
    std::lock_guard lock(m_mutex);
    const FaultMode mode = m_setting.mode;
    // Document-only modes apply just to document requests and WrongPassword just to sign-in; a
    // non-empty filter must occur somewhere in the path.
    const bool applies =
        mode != FaultMode::None &&
        ((mode != FaultMode::ShortDocument && mode != FaultMode::HtmlWorkbook &&
          mode != FaultMode::ZipBomb && mode != FaultMode::MultipliedSheets) ||
         kind == RequestKind::Document) &&
        (mode != FaultMode::WrongPassword || kind == RequestKind::SignIn) &&
        (m_setting.pathFilter.empty() || path.find(m_setting.pathFilter) != std::string_view::npos);
    if (!applies)
        return FaultSetting{};
    FaultSetting used = m_setting;
    // With remaining 2, the first match leaves 1 and the second reaches 0 and resets the setting,
    // so a third request runs without a fault; negative counts are not decremented.
    if (m_setting.remaining > 0 && --m_setting.remaining == 0) {
        m_setting = FaultSetting{};
        ++m_generation;
    }
    return used;
}

bool Faults::pause(std::chrono::milliseconds time) {
    std::unique_lock lock(m_mutex);
    // wait_for with a predicate returns true only once m_stopping is set, so the negation is true
    // when the full time passed.
    return !m_changed.wait_for(lock, time, [this] { return m_stopping; });
}

bool Faults::holdWhileHung() {
    std::unique_lock lock(m_mutex);
    const unsigned generation = m_generation;
    m_changed.wait_for(lock, kLongestHang,
                       [&] { return m_stopping || m_generation != generation; });
    // A wait that runs out after kLongestHang also returns true, the same as a cleared fault.
    return !m_stopping;
}

void Faults::releaseAll() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
}
