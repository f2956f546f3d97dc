#pragma once

#include <QJsonValue>
#include <QStringList>

// What a request brought back: the reply file's lines and, once its check passed, the
// parsed JSON. A request run without a check gives an empty reply; its files hold the rest.
struct Reply {
    QJsonValue root;
    QStringList lines;
};
