/*
 * Converts a CutRule to and from its comma-separated settings text, and picks which of five
 * settings slots a timetable window uses. Reading goes by fixed item positions, not by the
 * markers. Each information line's block starts at 5, 39 or 73 and holds its marker, its length,
 * five enabled/start pairs and eleven unused pairs, 34 items in all. Writing emits the same layout
 * in order, so a rule whose numbers lie within MinNumber..MaxNumber reads back unchanged.
 */
#include "timetable/CutRule.h"

#include <QStringList>
#include <algorithm>

namespace {

// Item positions of a CutRuleString.
constexpr int showFlagsBase = 1; // items 1..4: category, info 1..3
// Each block is 34 items: marker, length, five pairs and eleven unused pairs. So 5 + 34 = 39, 39 +
// 34 = 73, and the closing "Vg" lands at item 107.
const std::array<int, CutRule::InfoCount> infoMarkerPositions = {5, 39, 73};
constexpr int unusedPairCount = 11;

// Views, not copies: only the first hundred or so items are ever read.
int NumberAt(const QList<QStringView> &items, int position) {
    // A position past the end of a short text is treated like a non-number and reads as 0.
    if (position >= items.size())
        return 0;
    bool ok = false;
    const int number = items[position].toInt(&ok);
    return ok ? number : 0;
}

int SpinValue(int number) {
    // Example: 0 from a missing item becomes 1, and 150 becomes 99.
    return std::clamp(number, CutRule::MinNumber, CutRule::MaxNumber);
}

QStringView Flag(bool on) {
    return on ? u"1" : u"0";
}

} // namespace

CutRule ApplyCutRuleString(const QString &text) {
    const QList<QStringView> items = QStringView(text).split(u',');
    CutRule rule;
    rule.showCategory = NumberAt(items, showFlagsBase) == 1;
    for (int n = 0; n < CutRule::InfoCount; ++n) {
        const auto index = static_cast<size_t>(n);
        rule.showInfo[index] = NumberAt(items, showFlagsBase + 1 + n) == 1;
        InfoLineRule &line = rule.info[index];
        const int base = infoMarkerPositions[index];
        line.maxLength = SpinValue(NumberAt(items, base + 1));
        for (int c = 0; c < InfoLineRule::CutCount; ++c) {
            CharacterCut &cut = line.cuts[static_cast<size_t>(c)];
            cut.enabled = NumberAt(items, base + 2 + 2 * c) == 1;
            cut.start = SpinValue(NumberAt(items, base + 3 + 2 * c));
        }
    }
    return rule;
}

QString MakeCutRuleString(const CutRule &rule) {
    // Written straight into one text: a rule has 106 items, and a list of them cost an
    // allocation each.
    QString text;
    text.reserve(320);
    // Puts a comma before every item except the first, so the text has no trailing comma.
    const auto item = [&text](QStringView value) {
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += value;
    };
    const auto number = [&item](int value) { item(QString::number(value)); };
    item(u"St");
    item(Flag(rule.showCategory));
    for (bool shown : rule.showInfo)
        item(Flag(shown));
    const std::array<QStringView, CutRule::InfoCount> markers = {u"R1", u"R2", u"R3"};
    for (size_t n = 0; n < rule.info.size(); ++n) {
        item(markers[n]);
        number(rule.info[n].maxLength);
        for (const CharacterCut &cut : rule.info[n].cuts) {
            item(Flag(cut.enabled));
            number(cut.start);
        }
        // The unused pairs are written with fixed values so that the next block's marker and
        // numbers stay at the positions ApplyCutRuleString reads.
        for (int unused = 0; unused < unusedPairCount; ++unused) {
            item(u"0");
            item(u"10");
        }
    }
    item(u"Vg");
    return text;
}

int CutRuleSettingIndex(TimetableKind kind, bool signedInAsTeacher) {
    switch (kind) {
    case TimetableKind::Own:
        return signedInAsTeacher ? 0 : 3;
    case TimetableKind::Teacher:
        return 1;
    case TimetableKind::Room:
        return 2;
    case TimetableKind::Class:
        return 4;
    }
    // Reached only for a value outside the named enumerators, which falls back to slot 0.
    return 0;
}
