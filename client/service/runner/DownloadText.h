#pragma once

#include "service/catalogue/ReplyLimits.h"

#include <QString>

// One plain GET (update site, about window), outside the e-Kréta requests.
struct DownloadResult {
    bool ok = false; // status 200 and the body read
    int status = 0;  // HTTP status, 0 when no answer came
    QString text;    // the body (UTF-8) when ok
    QString error;   // what went wrong otherwise
};

// Waits in a local event loop, so the windows stay alive; gives up after `timeoutMs`. A body
// longer than `maxBytes` stops curl at once and is the download's error.
DownloadResult DownloadText(const QString &url, int timeoutMs = 30000,
                            qint64 maxBytes = ReplyLimits{}.updateText);
