/*
 * Picks out the students at risk of failing in each group and turns them into the lines of a
 * printed list. Each group with such students gets its title, one line per student and its own
 * count; groups without any leave no lines. A blank line separates groups, and two blanks precede
 * the closing total.
 */
#include "grades/AtRiskList.h"

#include "base/TextCut.h"

bool IsAtRisk(const GroupGradeRow &student, bool withoutGrades) {
    const QString average = student.AverageCell.trimmed();
    // Only the leading character is tested, so "1,99" counts and "2,00" does not.
    return average.startsWith(QLatin1Char('1')) || (average.isEmpty() && withoutGrades);
}

QStringList BuildAtRiskList(const QList<GradeBookGroup> &groups, bool withoutGrades) {
    const QString blank = QStringLiteral(" ");
    QStringList lines;
    int total = 0;
    for (const GradeBookGroup &group : groups) {
        int inGroup = 0;
        for (const GroupGradeRow &student : group.Students) {
            if (!IsAtRisk(student, withoutGrades))
                continue;
            ++total;
            // The title is written with the group's first at-risk student; the blank before it
            // keeps it apart from the previous group's count line.
            if (++inGroup == 1) {
                if (!lines.isEmpty())
                    lines.append(blank);
                lines.append(group.Title);
            }
            const QString average = student.AverageCell.trimmed();
            // The average is cut to its first four characters by LeftCharacters.
            lines.append(average.isEmpty()
                             ? QStringLiteral("  ") + student.Name +
                                   QStringLiteral(" ( Nincs osztályzata! )")
                             : QStringLiteral("  ") + student.Name + QStringLiteral(" ( Átlaga: ") +
                                   textcut::LeftCharacters(average, 4) + QStringLiteral(" )"));
        }
        if (inGroup > 0)
            lines.append(QStringLiteral("Bukásra állók száma a csoportban: ") +
                         QString::number(inGroup));
    }
    // When nothing was listed, the closing line stands alone without the leading blanks.
    if (!lines.isEmpty())
        lines << blank << blank;
    lines.append(total == 0
                     ? QStringLiteral("Nincs bukásra álló diák!")
                     : QStringLiteral("Bukásra állók száma összesen: ") + QString::number(total));
    return lines;
}
