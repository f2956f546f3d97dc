/*
 * Renders the site's combo lists and grids from SchoolData for a signed-in account. Combo lists
 * are bare arrays of Value/Text pairs; grids wrap their rows in an object with Data, Total and
 * null AggregateResults and Errors. Teacher and student indexes come from matching the account's
 * full name, or a guardian's child name. A negative index yields an empty reply. Grade cells are
 * HTML spans whose accented letters are written as numeric references.
 */
#include "ListReplies.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>

namespace {
QByteArray compact(const QJsonArray &array) {
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// Total is just the row count of this reply, so all rows travel in Data at once.
QByteArray grid(const QJsonArray &rows) {
    return QJsonDocument(QJsonObject{{QStringLiteral("Data"), rows},
                                     {QStringLiteral("Total"), rows.size()},
                                     {QStringLiteral("AggregateResults"), QJsonValue::Null},
                                     {QStringLiteral("Errors"), QJsonValue::Null}})
        .toJson(QJsonDocument::Compact);
}

QJsonObject valueText(const QString &value, const QString &text) {
    return QJsonObject{{QStringLiteral("Value"), value}, {QStringLiteral("Text"), text}};
}

// The ISO date gains T00:00:00, a midnight time without a zone.
QString isoDateTime(const QDate &date) {
    return date.toString(Qt::ISODate) + QStringLiteral("T00:00:00");
}

// A grade as the grid's HTML fragment carries it; attribute values stand in single quotes.
QString gradeSpan(int value, int weight, const QString &topic, const QDate &date,
                  const QString &evaluator, const QString &kind) {
    // The sequential arg calls fill %1, then %2 (followed by a literal percent sign, so weight 200
    // reads 200%), then %3 to %5 together, then %6; dates appear as yyyy.MM.dd. with a trailing
    // dot.
    return QStringLiteral("<span class='jegy' data-tipusmod='%1' data-suly='%2%' "
                          "data-ertekelestema='%3' data-datum='%4' "
                          "data-ertekelonyomtatasinev='%5'>%6</span>")
        .arg(ListReplies::withLetterReferences(kind))
        .arg(weight)
        .arg(ListReplies::withLetterReferences(topic), date.toString(QStringLiteral("yyyy.MM.dd.")),
             ListReplies::withLetterReferences(evaluator))
        .arg(value);
}
} // namespace

// Each letter found in letters is replaced by &#N; using the number at the same index of codes, so
// á becomes &#225;; any other character is copied unchanged.
QString ListReplies::withLetterReferences(const QString &text) {
    // The site writes ő and ű with the numbers of õ and û; the client maps them back.
    static const QString letters = QStringLiteral("áÁéÉíÍóÓöÖőŐúÚüÜűŰ");
    static const int codes[] = {225, 193, 233, 201, 237, 205, 243, 211, 246,
                                214, 245, 213, 250, 218, 252, 220, 251, 219};
    QString out;
    for (QChar c : text) {
        const qsizetype at = letters.indexOf(c);
        if (at >= 0)
            out += QStringLiteral("&#%1;").arg(codes[at]);
        else
            out += c;
    }
    return out;
}

QString ListReplies::dataMember(const QString &data, const QString &name) {
    // Finds name:value at the start of data or after { or a comma, with optional quotes on both
    // sides. It returns the trimmed value up to the next quote, comma or closing brace, so
    // {classId:"7",x:1} with name classId gives 7. A missing name gives an empty string; the name
    // is escaped and matched literally.
    const QRegularExpression pattern(QStringLiteral("(?:^|[{,])\\s*\"?%1\"?\\s*:\\s*\"?([^\",}]*)")
                                         .arg(QRegularExpression::escape(name)));
    const QRegularExpressionMatch match = pattern.match(data);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

int ListReplies::teacherOf(const Account &account) const {
    return account.role == Role::Teacher ? m_school.teacherByName(account.fullName) : -1;
}

int ListReplies::studentOf(const Account &account) const {
    // A guardian is served the data of the student whose name equals the account's childName.
    if (account.role == Role::Student)
        return m_school.studentByName(account.fullName);
    if (account.role == Role::Guardian)
        return m_school.studentByName(account.childName);
    return -1;
}

QByteArray ListReplies::taughtClasses(const Account &account) const {
    const int teacher = teacherOf(account);
    std::vector<int> classes;
    // A class teacher's own classes go first, then classes reached through courses. A group course
    // takes its group's class, and the find check lists each class once.
    if (teacher >= 0) {
        // The class teacher's own class comes first.
        for (int c = 0; c < int(m_school.classes().size()); ++c)
            if (account.isClassTeacher && m_school.classes()[c].classTeacher == teacher)
                classes.push_back(c);
        for (int course : m_school.coursesOfTeacher(teacher)) {
            const SchoolData::Course &taught = m_school.courses()[course];
            const int c = taught.classIndex >= 0 ? taught.classIndex
                                                 : m_school.groups()[taught.group].classIndex;
            if (c >= 0 && std::find(classes.begin(), classes.end(), c) == classes.end())
                classes.push_back(c);
        }
    }
    QJsonArray list;
    for (int c : classes)
        list.append(valueText(m_school.classes()[c].id, m_school.classes()[c].name));
    return compact(list);
}

QByteArray ListReplies::classStudentGrid(const QString &classId) const {
    QJsonArray rows;
    const int c = m_school.classById(classId);
    if (c >= 0) {
        for (int s : m_school.classes()[c].students) {
            const SchoolData::Student &student = m_school.students()[s];
            rows.append(QJsonObject{
                {QStringLiteral("ID"), student.id},
                {QStringLiteral("TanuloNeve"), student.name},
                {QStringLiteral("TanuloNeveElotagNelkul"), student.name},
                {QStringLiteral("OktatasiAzonosito"), student.educationId},
                {QStringLiteral("AnyjaNeve"), student.motherName},
                {QStringLiteral("SzuletesiHely"), student.birthPlace},
                {QStringLiteral("SzuletesiIdo"), isoDateTime(student.birthDate)},
            });
        }
    }
    return grid(rows);
}

QByteArray ListReplies::studentCombo(const QString &classId) const {
    QJsonArray list;
    const int c = m_school.classById(classId);
    if (c >= 0)
        for (int s : m_school.classes()[c].students)
            list.append(valueText(m_school.students()[s].id, m_school.students()[s].name));
    return compact(list);
}

QByteArray ListReplies::studentCard(CardPart part, const QString &studentId) const {
    const int s = m_school.studentById(studentId);
    // An unknown student id gives an empty grid.
    if (s < 0)
        return grid({});
    const SchoolData::Student &student = m_school.students()[s];
    const SchoolData::SchoolClass &schoolClass = m_school.classes()[student.classIndex];
    // The student's zero-based place in its class list, used for the register number and the
    // last-login spread.
    const auto position = std::find(schoolClass.students.begin(), schoolClass.students.end(), s) -
                          schoolClass.students.begin();
    QJsonObject row{{QStringLiteral("ID"), student.id}};
    switch (part) {
    case CardPart::Basics:
        row[QStringLiteral("OktatasiAzonosito")] = student.educationId;
        row[QStringLiteral("AnyjaNeve")] = student.motherName;
        row[QStringLiteral("SzuletesiHely")] = student.birthPlace;
        row[QStringLiteral("SzuletesiIdo")] = isoDateTime(student.birthDate);
        row[QStringLiteral("CimText")] = student.address;
        row[QStringLiteral("Telefonszam")] = student.phone;
        row[QStringLiteral("EmailCim")] = student.email;
        break;
    case CardPart::Guardians:
        if (student.guardianName.isEmpty()) {
            // A student without guardian data on record: the row is there, its values are not.
            for (const char *member :
                 {"GondviseloNeve", "CimText", "Telefonszam", "EmailCim", "UtolsoBelepes"})
                row[QLatin1String(member)] = QJsonValue::Null;
        } else {
            row[QStringLiteral("GondviseloNeve")] = student.guardianName;
            row[QStringLiteral("CimText")] = student.address;
            // The guardian's phone is the student's with +36 30 changed to +36 20; the e-mail is
            // built from the student id.
            row[QStringLiteral("Telefonszam")] =
                QString(student.phone).replace(QStringLiteral("+36 30"), QStringLiteral("+36 20"));
            row[QStringLiteral("EmailCim")] =
                QStringLiteral("gondviselo.%1@example.hu").arg(student.id);
            // The last login lies position % 9 days before today, so position 9 shows today again;
            // 19:42 is literal text in the format.
            row[QStringLiteral("UtolsoBelepes")] =
                m_school.calendar()
                    .today()
                    .addDays(-int(position % 9))
                    .toString(QStringLiteral("yyyy.MM.dd. 19:42"));
        }
        break;
    case CardPart::Records:
        row[QStringLiteral("Evfolyam")] = QStringLiteral("%1. évfolyam").arg(schoolClass.grade);
        row[QStringLiteral("Naplosorszam")] = QString::number(position + 1);
        // The year part is the start year minus the grade plus 9: for grade 9 it equals the start
        // year, for grade 10 it is one less.
        row[QStringLiteral("Torzslapszam")] = QStringLiteral("%1/%2").arg(100 + s).arg(
            m_school.calendar().startYear() - schoolClass.grade + 9);
        row[QStringLiteral("BeirasiNaploSorszam")] = QString::number(2000 + s);
        break;
    case CardPart::Other:
        row[QStringLiteral("Allampolgarsag")] = QStringLiteral("magyar");
        // Built from slices of the education id: a leading 0, then characters 1-2, 3-5 and 6-8,
        // separated by spaces.
        row[QStringLiteral("TajSzam")] =
            QStringLiteral("0%1 %2 %3")
                .arg(student.educationId.mid(1, 2), student.educationId.mid(3, 3),
                     student.educationId.mid(6, 3));
        row[QStringLiteral("IsMagantanulo")] = QStringLiteral("Nem");
        row[QStringLiteral("MagantanulosagOka")] = QJsonValue::Null;
        row[QStringLiteral("IsTankotelezett")] = QStringLiteral("Igen");
        row[QStringLiteral("TankotelezettsegVegeText")] =
            QDate(student.birthDate.year() + 16, 8, 31).toString(QStringLiteral("yyyy.MM.dd."));
        row[QStringLiteral("JogviszonyatSzunetelteto")] = QStringLiteral("Nem");
        row[QStringLiteral("IsMagantanuloSajatKeresere")] = QStringLiteral("Nem");
        row[QStringLiteral("KilepettTanulo")] = QStringLiteral("Nem");
        break;
    }
    return grid({row});
}

QByteArray ListReplies::gradeGrid(int student) const {
    QJsonArray rows;
    // A negative index, for no student or a non-student account, gives an empty grid.
    if (student < 0)
        return grid(rows);
    const SchoolCalendar &calendar = m_school.calendar();
    const int year = calendar.startYear();
    struct Month {
        const char *key;
        QDate from;
        QDate to;
    };
    const QDate close = calendar.halfYearClose();
    // The months run from September to June. January splits at the half-year close: grades up to
    // the close day fall in JanuarI, later ones in JanuarII. February's end is computed, so leap
    // years are covered.
    const Month months[] = {
        {"Szeptember", QDate(year, 9, 1), QDate(year, 9, 30)},
        {"Oktober", QDate(year, 10, 1), QDate(year, 10, 31)},
        {"November", QDate(year, 11, 1), QDate(year, 11, 30)},
        {"December", QDate(year, 12, 1), QDate(year, 12, 31)},
        {"JanuarI", QDate(year + 1, 1, 1), close},
        {"JanuarII", close.addDays(1), QDate(year + 1, 1, 31)},
        {"Februar", QDate(year + 1, 2, 1), QDate(year + 1, 2, 1).addMonths(1).addDays(-1)},
        {"Marcius", QDate(year + 1, 3, 1), QDate(year + 1, 3, 31)},
        {"Aprilis", QDate(year + 1, 4, 1), QDate(year + 1, 4, 30)},
        {"Majus", QDate(year + 1, 5, 1), QDate(year + 1, 5, 31)},
        {"Junius", QDate(year + 1, 6, 1), QDate(year + 1, 6, 30)},
    };
    for (int course : m_school.coursesOfStudent(student)) {
        const SchoolData::Course &taught = m_school.courses()[course];
        const SchoolData::Subject &subject = m_school.subjects()[taught.subject];
        if (!subject.graded)
            continue;
        const QString teacher = m_school.teachers()[taught.teacher].name;
        const std::vector<SchoolData::Grade> grades = m_school.grades(student, course);
        QJsonObject row{{QStringLiteral("TantargyNev"), withLetterReferences(subject.name)}};
        for (const Month &month : months) {
            QString cell;
            // A cell joins the spans of all grades dated within the month's inclusive range, in
            // the order grades() returns them.
            for (const SchoolData::Grade &grade : grades)
                if (grade.date >= month.from && grade.date <= month.to)
                    cell += gradeSpan(grade.value, grade.weight, grade.topic, grade.date, teacher,
                                      QStringLiteral("Évközi jegy"));
            // A month already begun without grades shows a dash; later months stay empty.
            if (cell.isEmpty() && month.from <= calendar.today())
                cell = QStringLiteral("-");
            row[QLatin1String(month.key)] = cell;
        }
        const auto half = m_school.halfYearGrade(student, course);
        // Term marks carry weight 100 and are dated at the close or the calendar's last day; the
        // cell is empty when SchoolData has no mark.
        row[QStringLiteral("I")] = half ? gradeSpan(*half, 100, QStringLiteral("Félévi értékelés"),
                                                    close, teacher, QStringLiteral("Félévi jegy"))
                                        : QString();
        const auto yearEnd = m_school.yearEndGrade(student, course);
        row[QStringLiteral("II")] =
            yearEnd ? gradeSpan(*yearEnd, 100, QStringLiteral("Év végi értékelés"),
                                calendar.lastDay(), teacher, QStringLiteral("Év végi jegy"))
                    : QString();
        row[QStringLiteral("Atlag")] = SchoolData::decimalComma(m_school.average(student, course));
        rows.append(row);
    }
    // Conduct and diligence carry only the term marks: their rows have no month members.
    const SchoolData::Student &who = m_school.students()[student];
    const QString classTeacher =
        m_school.teachers()[m_school.classes()[who.classIndex].classTeacher].name;
    // Conduct is 5 from ability 3.0 and 4 below; diligence rounds ability half up and clamps it to
    // 2..5, so 1.4 gives 2 and 4.6 gives 5.
    const int conduct = who.ability >= 3.0 ? 5 : 4;
    for (const QString &name : {QStringLiteral("Magatartás"), QStringLiteral("Szorgalom")}) {
        const int mark = name == QStringLiteral("Magatartás")
                             ? conduct
                             : std::clamp(int(who.ability + 0.5), 2, 5);
        QJsonObject row{{QStringLiteral("TantargyNev"), withLetterReferences(name)}};
        // These marks show strictly after the half-year close, and from the last day on for the
        // year end, signed by the class teacher.
        row[QStringLiteral("I")] =
            calendar.today() > close
                ? gradeSpan(mark, 100, name, close, classTeacher, QStringLiteral("Félévi jegy"))
                : QString();
        row[QStringLiteral("II")] = calendar.today() >= calendar.lastDay()
                                        ? gradeSpan(mark, 100, name, calendar.lastDay(),
                                                    classTeacher, QStringLiteral("Év végi jegy"))
                                        : QString();
        row[QStringLiteral("Atlag")] = QString();
        rows.append(row);
    }
    return grid(rows);
}

QByteArray ListReplies::lessonsToLog(const Account &account) const {
    QJsonArray rows;
    const int teacher = teacherOf(account);
    if (teacher >= 0) {
        for (const SchoolData::Lesson &lesson : m_school.unloggedLessons(teacher)) {
            const SchoolData::Course &course = m_school.courses()[lesson.course];
            // The ID is the course id followed by the date's Julian day number; the start joins
            // the date with the lesson's start time from SchoolCalendar.
            rows.append(QJsonObject{
                {QStringLiteral("ID"),
                 QStringLiteral("%1%2").arg(course.id).arg(lesson.date.toJulianDay())},
                {QStringLiteral("OraKezdeteDateST"),
                 lesson.date.toString(QStringLiteral("yyyy.MM.dd. ")) +
                     SchoolCalendar::lessonStart(lesson.slot.lesson)
                         .toString(QStringLiteral("HH:mm"))},
                {QStringLiteral("Oraszam"), lesson.slot.lesson},
                {QStringLiteral("TargyNevForNyomtatvany"),
                 m_school.subjects()[course.subject].name},
                {QStringLiteral("OsztalyNev"), m_school.courseAudience(lesson.course)},
                {QStringLiteral("TanarNev"), m_school.teachers()[teacher].name},
            });
        }
    }
    return grid(rows);
}

QByteArray ListReplies::taughtGroups(const Account &account) const {
    QJsonArray list;
    const int teacher = teacherOf(account);
    if (teacher >= 0)
        for (int course : m_school.coursesOfTeacher(teacher))
            list.append(valueText(m_school.courses()[course].id, m_school.courses()[course].name));
    return compact(list);
}

QByteArray ListReplies::teachers() const {
    QJsonArray list;
    // Text is the teacher's listText rather than the plain name.
    for (const SchoolData::Teacher &teacher : m_school.teachers())
        list.append(valueText(teacher.id, teacher.listText));
    return compact(list);
}

QByteArray ListReplies::rooms() const {
    QJsonArray list;
    for (const SchoolData::Room &room : m_school.rooms())
        list.append(valueText(room.id, room.name));
    return compact(list);
}

QByteArray ListReplies::classesAndGroups() const {
    QJsonArray list;
    // Each class is followed by its own groups; groups without a class come after all classes.
    for (int c = 0; c < int(m_school.classes().size()); ++c) {
        list.append(valueText(m_school.classes()[c].id, m_school.classes()[c].name));
        for (const SchoolData::Group &group : m_school.groups())
            if (group.classIndex == c)
                list.append(valueText(group.id, group.name));
    }
    for (const SchoolData::Group &group : m_school.groups())
        if (group.classIndex < 0)
            list.append(valueText(group.id, group.name));
    return compact(list);
}

QByteArray ListReplies::ownTeacherId(const Account &account) const {
    QJsonArray list;
    const int teacher = teacherOf(account);
    // Value is the teacher's internalId, not its id; other roles get an empty array.
    if (teacher >= 0)
        list.append(
            valueText(m_school.teachers()[teacher].internalId, m_school.teachers()[teacher].name));
    return compact(list);
}

QByteArray ListReplies::groupStudents(const QString &courseId) const {
    QJsonArray rows;
    const int course = m_school.courseById(courseId);
    if (course >= 0) {
        for (int s : m_school.courseStudents(course)) {
            const SchoolData::Student &student = m_school.students()[s];
            rows.append(QJsonObject{
                {QStringLiteral("ID"), student.id},
                {QStringLiteral("TanuloNev"), student.name},
                {QStringLiteral("TanuloNevElotagNelkul"), student.name},
                {QStringLiteral("OktatasiAzonosito"), student.educationId},
                {QStringLiteral("OsztalyNev"), m_school.classes()[student.classIndex].name},
            });
        }
    }
    return grid(rows);
}
