#include "timetable/CutRule.h"

#include <QStringList>
#include <algorithm>

namespace {

// Item positions of a CutRuleString.
constexpr int showFlagsBase = 1; // items 1..4: category, info 1..3
const std::array<int, CutRule::InfoCount> infoMarkerPositions = {5, 39, 73};
constexpr int unusedPairCount = 11;

// Views, not copies: only the first hundred or so items are ever read.
int NumberAt(const QList<QStringView> &items, int position) {
    if (position >= items.size())
        return 0;
    bool ok = false;
    const int number = items[position].toInt(&ok);
    return ok ? number : 0;
}

int SpinValue(int number) {
    return std::clamp(number, CutRule::MinNumber, CutRule::MaxNumber);
}

QString Flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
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
    QStringList items{QStringLiteral("St"), Flag(rule.showCategory)};
    for (bool shown : rule.showInfo)
        items.append(Flag(shown));
    const std::array<QString, CutRule::InfoCount> markers = {
        QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3")};
    for (size_t n = 0; n < rule.info.size(); ++n) {
        items.append(markers[n]);
        items.append(QString::number(rule.info[n].maxLength));
        for (const CharacterCut &cut : rule.info[n].cuts) {
            items.append(Flag(cut.enabled));
            items.append(QString::number(cut.start));
        }
        for (int unused = 0; unused < unusedPairCount; ++unused) {
            items.append(QStringLiteral("0"));
            items.append(QStringLiteral("10"));
        }
    }
    items.append(QStringLiteral("Vg"));
    return items.join(QLatin1Char(','));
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
    return 0;
}
