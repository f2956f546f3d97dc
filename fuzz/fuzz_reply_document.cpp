// Any bytes as a document reply: decode them; a decoded file must survive being written back
// as a document and decoded again.
#include "service/loaders/ReplyDocument.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray reply(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const std::optional<QByteArray> bytes = replydocument::DecodeReplyDocument(reply, &error);
    if (!bytes) {
        if (error.isEmpty())
            std::abort(); // a refusal always says why
        return 0;
    }
    QByteArray again = R"({"Item2":{"Item2":[)";
    for (qsizetype i = 0; i < bytes->size(); ++i)
        again += (i ? "," : "") + QByteArray::number(quint8(bytes->at(i)));
    again += "]}}";
    if (replydocument::DecodeReplyDocument(again) != bytes)
        std::abort();
    return 0;
}
