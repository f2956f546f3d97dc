#pragma once

#include "timetable/TimetableKind.h"

#include <QChar>
#include <QString>
#include <array>

// One cutting character of an information line: when enabled, the text is cut before the
// first such character found from `start` (1-based) on.
struct CharacterCut {
    bool enabled = false;
    int start = 10;
    bool operator==(const CharacterCut &) const = default;
};

// How one information line (Line1, Line2 or Line3 of a cell) is shortened.
struct InfoLineRule {
    static constexpr int CutCount = 5;
    int maxLength = 20;
    std::array<CharacterCut, CutCount> cuts{}; // in the order of CutRule::CutCharacters
    bool operator==(const InfoLineRule &) const = default;
};

// What a cell of the table view shows and how the lines are shortened: the model behind the
// view's settings panel, stored in the settings as a CutRuleString (Vagas1 ... Vagas5).
// The defaults are the panel's design values.
struct CutRule {
    static constexpr int InfoCount = 3;
    // Lengths and start positions are spin-edit values; they stay in this range.
    static constexpr int MinNumber = 1;
    static constexpr int MaxNumber = 99;
    static constexpr std::array<QChar, InfoLineRule::CutCount> CutCharacters = {
        QChar(u'_'), QChar(u'-'), QChar(u','), QChar(u'.'), QChar(u' ')};

    bool showCategory = false;                               // "Tantárgy"
    std::array<bool, InfoCount> showInfo{true, true, false}; // "1. információ" ... "3. információ"
    std::array<InfoLineRule, InfoCount> info{};

    CutRule() { info[0].cuts[0].enabled = true; }
    bool operator==(const CutRule &) const = default;
};

// Reads a CutRuleString: 108 comma-separated items, by position. An item that is missing or
// not a number counts as 0: flags are on only when their item is 1; lengths and start positions
// are kept within MinNumber..MaxNumber, as the spin edits keep them, so 0 gives MinNumber.
// The markers and the unused pairs are not read.
CutRule ApplyCutRuleString(const QString &text);

// Writes a rule in the same layout ("St", flags, "R1", line 1, "R2", line 2, "R3", line 3, "Vg"),
// eleven unused "0,10" pairs per line, no trailing comma. ApplyCutRuleString reverses it.
QString MakeCutRuleString(const CutRule &rule);

// Which setting (0 = Vagas1 ... 4 = Vagas5) holds the rule of a timetable window: own as teacher,
// teacher timetables, room timetables, own as student or guardian, class timetables.
int CutRuleSettingIndex(TimetableKind kind, bool signedInAsTeacher);
