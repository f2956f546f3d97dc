// Any bytes as what a browser sends to the sign-in page server, cut into arbitrary pieces as
// they might arrive: the request line is found whatever the cuts, never runs past the first
// line end, and an overlong line is refused.
#include "service/signin/KretaPages.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzedDataProvider input(data, size);
    const size_t pieceSize = input.ConsumeIntegralInRange<size_t>(1, 5000);
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const QByteArray sent(rest.data(), qsizetype(rest.size()));

    RequestLineReader reader;
    RequestLineReader::State state = RequestLineReader::State::Incomplete;
    for (qsizetype at = 0; at < sent.size() && state == RequestLineReader::State::Incomplete;
         at += qsizetype(pieceSize))
        state = reader.add(
            QByteArrayView(sent.constData() + at, qMin(qsizetype(pieceSize), sent.size() - at)));

    // The line counts when its end comes within the limit, whatever the pieces were.
    const qsizetype lineEnd = sent.indexOf('\n');
    const qsizetype limit = RequestLineReader::MaxLineLength;
    const bool complete = lineEnd >= 0 && lineEnd <= limit;
    const bool tooLong = !complete && (lineEnd > limit || sent.size() > limit);
    switch (state) {
    case RequestLineReader::State::Complete:
        if (!complete || reader.requestLine() != sent.left(lineEnd))
            std::abort();
        (void)RequestedPagePath(reader.requestLine());
        break;
    case RequestLineReader::State::TooLong:
        if (!tooLong)
            std::abort();
        break;
    case RequestLineReader::State::Incomplete:
        if (complete || tooLong)
            std::abort();
        break;
    }
    return 0;
}
