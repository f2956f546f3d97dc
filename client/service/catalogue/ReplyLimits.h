#pragma once

#include <QString>
#include <QtGlobal>

// The kinds of reply the service sends, each with the most the client takes of it. A reply
// over its limit is stopped where it is (curl's --max-filesize, and the runner for replies
// without a length), removed at once and reported by its kind; no reader goes past it.
enum class ReplyKind {
    Json,       // the web API's JSON replies, the institute directory
    Page,       // HTML pages and their response headers
    KeepAlive,  // the remaining time of the session: one number
    Document,   // the workbook documents (JSON holding the file's bytes)
    UpdateText, // the update site's texts (versions, download lists)
};

struct ReplyLimits {
    // The largest grids and calendars are a few MB; the cap leaves room many times over.
    qint64 json = qint64(64) << 20;
    // A page of the service is a few hundred KB.
    qint64 page = qint64(8) << 20;
    // The answer is a number of seconds.
    qint64 keepAlive = qint64(64) << 10;
    // A workbook of a whole year, as Base64 inside JSON.
    qint64 document = qint64(64) << 20;
    // A version or a list of a few files; Freshet holds its texts to the same.
    qint64 updateText = qint64(1) << 20;

    qint64 of(ReplyKind kind) const;
};

// The kind as the user reads it in a message ("weboldal").
QString ReplyKindName(ReplyKind kind);
// A byte count as the message gives it: "64 MiB", "64 KiB", "100 bájt".
QString SizeText(qint64 bytes);
// The message of a reply over its limit: what was stopped, the limit, and that it is gone.
QString ReplyTooLargeText(ReplyKind kind, qint64 limit);
