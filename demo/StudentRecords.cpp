/*
 * Builds the JSON replies for a student's grids: absences, homework and announced tests. Each
 * reply is derived from the shared school data (calendar, courses, lessons, topics) for the
 * student that m_lists maps the account to. Each method collects one QJsonObject per row, and
 * gridPage wraps a slice of those rows with the full row count in a
 * Data/Total/AggregateResults/Errors object. An account that maps to no student (studentOf below
 * 0) gets an empty grid with Total 0.
 */
#include "StudentRecords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <map>

namespace {

// A date in the form YYYY-MM-DD gains "T00:00:00", so every row time is midnight of its day.
QString isoDateTime(const QDate &date) {
    return date.toString(Qt::ISODate) + QStringLiteral("T00:00:00");
}

// A grid page: the rows of page `page` (from 1) and the number of all rows.
QByteArray gridPage(const std::vector<QJsonObject> &rows, int page, int pageSize) {
    QJsonArray data;
    // Page and size are clamped to at least 1, so page 0 acts as page 1. With page 3 and size 10
    // the slice is rows 20 to 29. A page past the end gives an empty Data but still the full
    // Total.
    const size_t first = size_t(std::max(page - 1, 0)) * size_t(std::max(pageSize, 1));
    for (size_t i = first; i < rows.size() && i < first + size_t(std::max(pageSize, 1)); ++i)
        data.append(rows[i]);
    return QJsonDocument(QJsonObject{{QStringLiteral("Data"), data},
                                     {QStringLiteral("Total"), int(rows.size())},
                                     {QStringLiteral("AggregateResults"), QJsonValue::Null},
                                     {QStringLiteral("Errors"), QJsonValue::Null}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

QByteArray StudentRecords::absences(const Account &account) const {
    std::vector<QJsonObject> rows;
    // A negative index means the account belongs to no student; then no rows are built and the
    // grid is empty.
    const int student = m_lists.studentOf(account);
    const SchoolCalendar &calendar = m_school.calendar();
    // The teaching days run from the first day up to yesterday, or up to the last day once the
    // year is over. The pattern counts back through this list, so days without teaching are never
    // chosen.
    const std::vector<QDate> past = calendar.teachingDays(
        calendar.firstDay(), std::min(calendar.today().addDays(-1), calendar.lastDay()));
    if (student >= 0 && !past.empty()) {
        const std::vector<int> courses = m_school.coursesOfStudent(student);
        struct Absence {
            size_t daysBack;
            int firstLesson; // -1: every lesson of the day
            int lastLesson;
            const char16_t *kind;
            const char16_t *excuse;
            const char16_t *excused;
        };
        // Over several weeks: whole days ill, late arrivals, single lessons, and a lesson
        // recorded twice (late, then absent after all).
        const Absence pattern[] = {
            {2, -1, -1, u"Hiányzás", u"Orvosi igazolás", u"Igen"},
            {6, 1, 1, u"Késés", u"", u"Nem"},
            {11, 2, 2, u"Hiányzás", u"Szülői igazolás", u"Igen"},
            {11, 5, 5, u"Hiányzás", u"Szülői igazolás", u"Igen"},
            {17, 3, 3, u"Késés", u"", u"Nem"},
            {17, 3, 3, u"Hiányzás", u"Igazgatói engedély", u"Igen"},
            {24, 4, 6, u"Hiányzás", u"Szülői igazolás", u"Igen"},
            {33, -1, -1, u"Hiányzás", u"Orvosi igazolás", u"Igen"},
        };
        for (const Absence &absence : pattern) {
            // daysBack counts from the end of past: 1 would be the latest teaching day and 2 the
            // one before. An entry that reaches before the first day is dropped, so early in the
            // year fewer absences appear.
            if (absence.daysBack > past.size())
                continue;
            const QDate day = past[past.size() - absence.daysBack];
            // number restarts for each pattern entry, so the first matching lesson asks
            // lessonTopic for topic 8 and the next for 9.
            int number = 0;
            // Only the student's own lessons on that day are looked at. firstLesson -1 takes all
            // of them; otherwise the slot must lie in the inclusive range, so 4 to 6 takes up to
            // three lessons.
            for (const SchoolData::Lesson &lesson : m_school.lessons(courses, day, day)) {
                const bool wanted =
                    absence.firstLesson < 0 || (lesson.slot.lesson >= absence.firstLesson &&
                                                lesson.slot.lesson <= absence.lastLesson);
                if (!wanted)
                    continue;
                const SchoolData::Course &course = m_school.courses()[lesson.course];
                rows.push_back(QJsonObject{
                    {QStringLiteral("MulasztasDatum"), isoDateTime(day)},
                    {QStringLiteral("Oraszam"), lesson.slot.lesson},
                    {QStringLiteral("Targy"), m_school.subjects()[course.subject].name},
                    {QStringLiteral("TanarNeve"), m_school.teachers()[course.teacher].name},
                    {QStringLiteral("MulasztasTipus_DNAME"), QString::fromUtf16(absence.kind)},
                    {QStringLiteral("IgazolasTipus_DNAME"), QString::fromUtf16(absence.excuse)},
                    {QStringLiteral("Igazolt_BNAME"), QString::fromUtf16(absence.excused)},
                    {QStringLiteral("Tema"), m_school.lessonTopic(lesson.course, ++number + 7)},
                });
            }
        }
        // The early-morning lesson 0 (the school choir) that the timetable does not show.
        if (past.size() >= 8) {
            // This row bypasses the timetable: slot 0, subject, teacher and topic come from
            // literals, not from SchoolData. It needs at least eight past teaching days.
            rows.push_back(QJsonObject{
                {QStringLiteral("MulasztasDatum"), isoDateTime(past[past.size() - 8])},
                {QStringLiteral("Oraszam"), 0},
                {QStringLiteral("Targy"), QStringLiteral("Ének-zene")},
                {QStringLiteral("TanarNeve"), QStringLiteral("Lakatos Réka")},
                {QStringLiteral("MulasztasTipus_DNAME"), QStringLiteral("Hiányzás")},
                {QStringLiteral("IgazolasTipus_DNAME"), QString()},
                {QStringLiteral("Igazolt_BNAME"), QStringLiteral("Nem")},
                {QStringLiteral("Tema"), QStringLiteral("Kórus: adventi próba")},
            });
        }
    }
    // Newest day first, as the request asks; a day's records in lesson order.
    std::stable_sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
        // The ISO text sorts like the date it holds, so a string comparison orders the days.
        // stable_sort keeps insertion order within a day, which holds the late-then-absent pair
        // for one lesson in that order.
        return a.value(QStringLiteral("MulasztasDatum")).toString() >
               b.value(QStringLiteral("MulasztasDatum")).toString();
    });
    // Everything goes out as one page whose size equals the row count. With no rows the size 0 is
    // clamped to 1 and Data stays empty.
    return gridPage(rows, 1, int(rows.size()));
}

QByteArray StudentRecords::homework(const Account &account, int page, int pageSize) const {
    std::vector<QJsonObject> rows;
    const int student = m_lists.studentOf(account);
    const SchoolCalendar &calendar = m_school.calendar();
    if (student >= 0) {
        const QStringList tasks{
            QStringLiteral("Tankönyv 45. oldal 3-6. feladat"),
            QStringLiteral("Olvassa el a következő fejezetet, és készítsen vázlatot!"),
            QStringLiteral("Munkafüzet 22. oldal"),
            QStringLiteral("Tanulja meg a szavakat a 4. leckéből!"),
            QStringLiteral("Gyűjtsön három példát a tanult jelenségre!"),
            QStringLiteral("Oldja meg a feladatlap páratlan feladatait!")};
        // Every graded lesson of the coming five weeks asks for something.
        const std::vector<SchoolData::Lesson> coming =
            m_school.lessons(m_school.coursesOfStudent(student), calendar.today().addDays(1),
                             std::min(calendar.today().addDays(35), calendar.lastDay()));
        int number = 0;
        for (const SchoolData::Lesson &lesson : coming) {
            const SchoolData::Course &course = m_school.courses()[lesson.course];
            // Ungraded lessons are skipped before number advances, so IDs and task choices count
            // graded lessons only.
            if (!m_school.subjects()[course.subject].graded)
                continue;
            // A task is set a week before its deadline, but never before the first day of the
            // year.
            const QDate set = std::max(calendar.firstDay(), lesson.date.addDays(-7));
            // The ID joins the course id and the running number with no separator, so course 12
            // and number 3 give "123". The task text cycles by number mod 6: number 1 takes the
            // second task and number 6 the first.
            rows.push_back(QJsonObject{
                {QStringLiteral("ID"), QStringLiteral("%1%2").arg(course.id).arg(++number)},
                {QStringLiteral("HaziFeladatRogzitesDatuma"), isoDateTime(set)},
                {QStringLiteral("HaziFeladatHatarido"), isoDateTime(lesson.date)},
                {QStringLiteral("TantargyNev"), m_school.subjects()[course.subject].name},
                {QStringLiteral("TanarNeve"), m_school.teachers()[course.teacher].name},
                {QStringLiteral("HaziFeladaSzoveg"),
                 tasks.at(number % tasks.size()) + QStringLiteral(" (") +
                     m_school.lessonTopic(lesson.course, number) + QLatin1Char(')')},
            });
        }
    }
    // Paging happens after all rows are built, so Total counts every homework row, not only the
    // page.
    return gridPage(rows, page, pageSize);
}

QByteArray StudentRecords::announcedTests(const Account &account, int page, int pageSize) const {
    std::vector<QJsonObject> rows;
    const int student = m_lists.studentOf(account);
    const SchoolCalendar &calendar = m_school.calendar();
    if (student >= 0) {
        const QStringList kinds{
            QStringLiteral("Témazáró dolgozat"), QStringLiteral("Írásbeli röpdolgozat"),
            QStringLiteral("Szóbeli felelet"), QStringLiteral("Írásbeli dolgozat")};
        // Every third graded lesson until the end of the year has a test announced.
        const std::vector<SchoolData::Lesson> coming = m_school.lessons(
            m_school.coursesOfStudent(student), calendar.today().addDays(3), calendar.lastDay());
        std::map<int, int> seen; // lessons met per course
        int number = 0;
        for (const SchoolData::Lesson &lesson : coming) {
            const SchoolData::Course &course = m_school.courses()[lesson.course];
            // The graded check comes first, so ungraded lessons never raise the per-course count.
            // Only a course's 3rd, 6th, 9th and later multiples of three become tests.
            if (!m_school.subjects()[course.subject].graded || ++seen[lesson.course] % 3 != 0)
                continue;
            ++number;
            // Kinds cycle by number mod 4, so the first test gets the second kind. The topic
            // number is the course's lesson count, always a multiple of three here.
            rows.push_back(QJsonObject{
                {QStringLiteral("ID"), QStringLiteral("%1%2").arg(course.id).arg(number)},
                {QStringLiteral("SzamonkeresDatuma"), isoDateTime(lesson.date)},
                {QStringLiteral("Oraszam"), lesson.slot.lesson},
                {QStringLiteral("TargyNev"), m_school.subjects()[course.subject].name},
                {QStringLiteral("TanarNev"), m_school.teachers()[course.teacher].name},
                {QStringLiteral("ErtekelesModNev"), kinds.at(number % kinds.size())},
                {QStringLiteral("SzamonkeresMegnevezes"),
                 m_school.lessonTopic(lesson.course, seen[lesson.course])},
            });
        }
    }
    // As with homework, Total counts every test and the page only limits Data.
    return gridPage(rows, page, pageSize);
}
