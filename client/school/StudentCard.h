#pragma once

#include "service/catalogue/RequestCatalogue.h"

#include <QList>
#include <QString>

// The card of one student of the class teacher's class: four requests, each giving some rows
// of label and value.

struct CardRow {
    QString label;
    QString value;
};

struct CardPart {
    RequestId request;
    QString waitCaption;
    QString name;          // what the part holds, for messages: "gondviselői adatok"
    QList<CardRow> fields; // label and the reply member it shows
};
const QList<CardPart> &StudentCardParts();

// A value as the card shows it: every "<br>" and "<br />" becomes " | ".
QString CardValueText(const QString &value);
