/*
 * Maps each reply kind to its byte limit and builds the user's message for a reply that went over
 * its limit.
 */
#include "service/catalogue/ReplyLimits.h"

qint64 ReplyLimits::of(ReplyKind kind) const {
    switch (kind) {
    case ReplyKind::Json:
        return json;
    case ReplyKind::Page:
        return page;
    case ReplyKind::KeepAlive:
        return keepAlive;
    case ReplyKind::Document:
        return document;
    case ReplyKind::UpdateText:
        return updateText;
    }
    // Reached only for a value outside the enumerators, which then gets the JSON limit.
    return json;
}

QString ReplyKindName(ReplyKind kind) {
    switch (kind) {
    case ReplyKind::Json:
        return QStringLiteral("adatválasz (JSON)");
    case ReplyKind::Page:
        return QStringLiteral("weboldal");
    case ReplyKind::KeepAlive:
        return QStringLiteral("a munkamenet hátralévő ideje");
    case ReplyKind::Document:
        return QStringLiteral("letöltött munkafüzet");
    case ReplyKind::UpdateText:
        return QStringLiteral("frissítési információ");
    }
    return QString();
}

QString SizeText(qint64 bytes) {
    // The largest unit that divides the count exactly is chosen: 64 << 20 gives "64 MiB", while
    // 1536 is not a whole KiB and stays "1536 bájt". Zero and negative counts are always given in
    // bytes.
    if (bytes > 0 && bytes % (qint64(1) << 20) == 0)
        return QString::number(bytes >> 20) + QStringLiteral(" MiB");
    if (bytes > 0 && bytes % (qint64(1) << 10) == 0)
        return QString::number(bytes >> 10) + QStringLiteral(" KiB");
    return QString::number(bytes) + QStringLiteral(" bájt");
}

QString ReplyTooLargeText(ReplyKind kind, qint64 limit) {
    // The message's lines are separated by "\r".
    return QStringLiteral("Túl nagy válasz érkezett a szerverről, a letöltés leállt!\r"
                          "Túllépett korlát: ") +
           ReplyKindName(kind) + QStringLiteral(", legfeljebb ") + SizeText(limit) +
           QStringLiteral(".\rA letöltött részt a program törölte.");
}
