#pragma once

#include "service/catalogue/RequestCatalogue.h"

#include <QList>
#include <QPair>
#include <QString>

// One run of a catalogue request, as a loader asks for it. `Request::of` takes the stamp,
// the reply check and the user-agent choice from the catalogue's row; callers change a
// field only where their request differs.
struct Request {
    RequestId id = RequestId::reqCurlProbe;
    // Values of the request's tokens other than "aaaa" (which is always the session's
    // institute code, replaced first), in replacement order: {"dddd", classId}, ...
    QList<QPair<QString, QString>> tokens;
    bool stamp = false;          // append MakeStamp to the "_=" at the end
    bool userAgent = true;       // put the user-agent option in front
    bool checkReply = false;     // run CheckReply with the values below
    QString errorCode;           // caption code of the reply check
    QString prefix;              // "[" for a wrapped check
    QString suffix;              // "]" for a wrapped check
    QString waitCaption;         // ShowWait text; empty: no wait window
    QString finishCaption;       // FinishWait text; empty: the wait caption
    bool keepWaitWindow = false; // leave the wait window shown; the caller hides it
    bool reportOversize = true;  // a reply over its limit is shown in a box

    static Request of(RequestId id, const QString &waitCaption = QString(),
                      const QList<QPair<QString, QString>> &tokens = {}) {
        const RequestRow &row = RequestCatalogue::row(id);
        Request r;
        r.id = id;
        r.tokens = tokens;
        r.stamp = row.stamp;
        r.userAgent = row.userAgent;
        r.checkReply = !row.errorCode.isEmpty();
        r.errorCode = row.errorCode;
        if (row.wrapped) {
            r.prefix = QStringLiteral("[");
            r.suffix = QStringLiteral("]");
        }
        r.waitCaption = waitCaption;
        return r;
    }
};
