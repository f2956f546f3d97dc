#pragma once

#include <QString>

// The browser the requests pretend to come from, drawn once per run.
namespace useragent {

// The agent for a draw r in 0 ... 39 (out-of-range draws are clamped).
QString AgentForDraw(int r);
// " --user-agent \"" + agent + "\" ".
QString OptionFor(const QString &agent);
// Seeds a generator from the clock, draws r and returns the option text.
QString DrawOption();

} // namespace useragent
