/*
 * Turns a grade-grid reply into subject rows and a cell's HTML into grade entries. ReadGradeGrid
 * joins the reply lines, replaces the Hungarian character references, takes the array through
 * replyshape and reads each object into a row of 13 cell texts. ParseGradeCell splits one such
 * cell text into its span elements.
 */
#include "service/loaders/GradeGrid.h"

#include "base/TextCut.h"
#include "service/loaders/ReplyShape.h"

#include <QJsonArray>
#include <QJsonObject>

namespace gradegrid {

const QStringList GradeCellKeys = {
    QStringLiteral("Szeptember"), QStringLiteral("Oktober"), QStringLiteral("November"),
    QStringLiteral("December"),   QStringLiteral("JanuarI"), QStringLiteral("JanuarII"),
    QStringLiteral("Februar"),    QStringLiteral("Marcius"), QStringLiteral("Aprilis"),
    QStringLiteral("Majus"),      QStringLiteral("Junius"),  QStringLiteral("I"),
    QStringLiteral("II"),
};

namespace {
// Marks a cell whose key was absent; ParseGradeCell treats such a cell as holding no grades.
const QString MissingCell = QStringLiteral("-");
const QString SpanOpen = QStringLiteral("<span");
const QString SpanClose = QStringLiteral("</span>");

// The value of `name` in a tag: the text between the first single quotation mark after the
// name and the next one.
QString attributeValue(const QString &element, const QString &name) {
    // The first occurrence of the name is used and only single-quoted values are read; any missing
    // piece gives an empty text. Example: in " data-suly='200%'>5" the value of data-suly is
    // "200%".
    const qsizetype at = element.indexOf(name);
    if (at < 0)
        return QString();
    const qsizetype open = element.indexOf(QLatin1Char('\''), at + name.size());
    if (open < 0)
        return QString();
    const qsizetype close = element.indexOf(QLatin1Char('\''), open + 1);
    if (close < 0)
        return QString();
    return element.mid(open + 1, close - open - 1);
}
} // namespace

QString ReplaceCharacterReferences(QString text) {
    struct Reference {
        const char *code;
        char16_t letter;
    };
    // 245, 213, 251 and 219 stand for the letters with double acute.
    static const Reference references[] = {
        {"&#225;", u'á'}, {"&#193;", u'Á'}, {"&#233;", u'é'}, {"&#201;", u'É'}, {"&#237;", u'í'},
        {"&#205;", u'Í'}, {"&#243;", u'ó'}, {"&#211;", u'Ó'}, {"&#246;", u'ö'}, {"&#214;", u'Ö'},
        {"&#245;", u'ő'}, {"&#213;", u'Ő'}, {"&#250;", u'ú'}, {"&#218;", u'Ú'}, {"&#252;", u'ü'},
        {"&#220;", u'Ü'}, {"&#251;", u'ű'}, {"&#219;", u'Ű'},
    };
    for (const Reference &reference : references)
        text.replace(QLatin1String(reference.code), QString(QChar(reference.letter)));
    return text;
}

std::optional<QList<GradeGridRow>> ReadGradeGrid(const QStringList &replyText, QString *error) {
    auto fail = [error](const QString &reason) -> std::optional<QList<GradeGridRow>> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    const std::optional<QJsonArray> array = replyshape::ArrayBetweenBrackets(
        ReplaceCharacterReferences(replyText.join(QLatin1Char('\n'))));
    if (!array)
        return fail(replyshape::NoArrayInReply());
    QList<GradeGridRow> rows;
    rows.reserve(array->size());
    for (int i = 0; i < array->size(); ++i) {
        if (!array->at(i).isObject())
            return fail(replyshape::NotAnObject(i));
        const QJsonObject item = array->at(i).toObject();
        GradeGridRow row;
        // A missing subject name gives an empty Subject rather than a failure.
        row.Subject =
            replyshape::RequiredText(item, QStringLiteral("TantargyNev")).value_or(QString());
        for (const QString &key : GradeCellKeys)
            row.Cells.append(replyshape::RequiredText(item, key).value_or(MissingCell));
        // Example: an Atlag of "4.5714" becomes "4.57"; shorter texts are kept whole.
        row.Average = textcut::LeftCharacters(
            replyshape::RequiredText(item, QStringLiteral("Atlag")).value_or(QString()), 4);
        rows.append(row);
    }
    return rows;
}

QList<GradeEntry> ParseGradeCell(const QString &text) {
    QList<GradeEntry> entries;
    const QString trimmed = text.trimmed();
    // The emptiness test uses the trimmed text, but the spans are searched for in the text as
    // given.
    if (trimmed.isEmpty() || trimmed == MissingCell)
        return entries;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = text.indexOf(SpanOpen, from);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(SpanClose, open + SpanOpen.size());
        if (close < 0)
            break; // an element that is never closed holds no grade
        // The element holds the tag's attributes and content: for "<span
        // data-suly='100%'>5</span>" it is " data-suly='100%'>5", so the grade is "5". When the
        // element has no ">", the whole element becomes GradeText.
        const QString element = text.mid(open + SpanOpen.size(), close - open - SpanOpen.size());
        GradeEntry entry;
        entry.GradeText = element.mid(element.lastIndexOf(QLatin1Char('>')) + 1);
        entry.Weight = attributeValue(element, QStringLiteral("data-suly"));
        entry.Topic = attributeValue(element, QStringLiteral("data-ertekelestema"));
        entry.GradeDate = attributeValue(element, QStringLiteral("data-datum"));
        entry.Evaluator = attributeValue(element, QStringLiteral("data-ertekelonyomtatasinev"));
        entries.append(entry);
        // The search resumes after this closing tag, so each span is read once and in order.
        from = close + SpanClose.size();
    }
    return entries;
}

} // namespace gradegrid
