#pragma once

#include <QByteArray>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Replies that are broken in the ways the client must survive, made from the real reply.
namespace badreplies {

// The same data in the other shape: an array comes wrapped in an object, an object in an
// array inside an array.
std::string WrongShape(const std::string &json);
// The same data with every member renamed, so no member the client reads is there.
std::string MissingMembers(const std::string &json);
// The real reply with invalid UTF-8 byte sequences in its texts (after each "á").
std::string InvalidUtf8(const std::string &json);
// The real reply with every name member (a member whose name holds "name" or "nev") carrying a
// NUL, control characters, path separators and 300 more characters.
std::string HostileNames(const std::string &json);
// Size of the oversized reply.
constexpr size_t HugeReplySize = size_t(100) * 1024 * 1024;
// Piece `index` of the oversized reply (a JSON array of zeros), `size` bytes at most, or empty
// after the end.
std::string HugeReplyPiece(size_t offset, size_t size);
// Default length of a streamed reply: far more than any reply the client takes.
constexpr std::uint64_t StreamedReplySize = std::uint64_t(4) << 30;
// Default length of the padding header lines.
constexpr std::uint64_t HugeHeadersSize = std::uint64_t(4) << 20;
// A page whose every tag opens a script that never closes: "<html>" and 200000 "<script>".
std::string QuadraticPage();
// Header lines ("X-Demo-Padding-N: ...") of `size` bytes in all, give or take a line.
std::vector<std::pair<std::string, std::string>> PaddingHeaders(std::uint64_t size);
// An HTML page, as a file in place of a workbook.
QByteArray HtmlPageFile();
// A ZIP archive with the parts of a workbook whose sheet claims to inflate to 4 GiB.
QByteArray ZipBombWorkbook();

} // namespace badreplies
