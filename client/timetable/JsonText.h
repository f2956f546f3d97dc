#pragma once

#include <QJsonValue>
#include <QString>

// A reply member shown as text: strings as they are, numbers and booleans in their JSON form,
// anything else (missing, null, arrays, objects) as empty.
QString JsonText(const QJsonValue &value);
