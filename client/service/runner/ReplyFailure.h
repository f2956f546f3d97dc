#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// What a failed request tells the user beyond the raw start of its reply: a server that could
// not be reached (with curl's own reason) and an error page shown as text, not markup.
namespace replyfailure {

// curl's exit codes for a server that was never reached: proxy or host not resolved, no
// connection, time-out.
bool IsUnreachable(int curlExitCode);

// curl's own reason from its error output: the last "curl: (N) ..." line; empty when none.
QString CurlReason(const QByteArray &errorOutput);

// The text of the box shown when the server could not be reached.
QString UnreachableText(const QString &curlReason, int curlExitCode);

// The title and the text of an HTML page without its tags, scripts and styles, entities
// decoded, one line per block ("\r" between lines); nothing when the text is not an HTML page.
std::optional<QString> HtmlPageText(const QString &text);

} // namespace replyfailure
