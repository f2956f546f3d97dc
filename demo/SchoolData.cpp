/*
 * Generates a demo school and answers lookups and grade queries over it. It builds subjects,
 * teachers, rooms, classes with students, language groups, courses and a weekly timetable from the
 * calendar of a given day. The constructor fills the subjects and then must call buildPeople,
 * buildCourses and buildTimetable in that order, because each step refers by vector index to what
 * the step before created. Objects point at each other by int index, with -1 for none; string ids
 * are only resolved through the *ById lookups. Random choices come from DemoRandom instances
 * seeded with constants in the code, or, for grades, with a seed made from the student and course
 * ids.
 */
#include "SchoolData.h"

#include "DemoRandom.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace {
// The values are positions in m_subjects, so this order must match the subject list in the
// constructor. Regular courses cover Hungarian through ClassHour; MathsClub is used only for the
// club course.
enum SubjectIndex {
    Hungarian,
    Mathematics,
    History,
    English,
    German,
    Physics,
    Chemistry,
    Biology,
    Geography,
    Informatics,
    PhysicalEducation,
    Music,
    Art,
    ClassHour,
    MathsClub,
};

// The rooms a subject is taught in; an empty list means the class's own room.
enum class RoomKind { Home, Language, Physics, Chemistry, Computers, Gym, Music, Art, Library };

// Drawn both for students' family names and for their mothers' family names. Like every list here,
// it is indexed with between(0, size - 1), which treats both bounds as inclusive.
const QStringList kFamilyNames{
    QStringLiteral("Nagy"),     QStringLiteral("Kovács"),  QStringLiteral("Tóth"),
    QStringLiteral("Szabó"),    QStringLiteral("Horváth"), QStringLiteral("Varga"),
    QStringLiteral("Kiss"),     QStringLiteral("Molnár"),  QStringLiteral("Németh"),
    QStringLiteral("Farkas"),   QStringLiteral("Balogh"),  QStringLiteral("Papp"),
    QStringLiteral("Takács"),   QStringLiteral("Juhász"),  QStringLiteral("Lakatos"),
    QStringLiteral("Mészáros"), QStringLiteral("Oláh"),    QStringLiteral("Simon"),
    QStringLiteral("Rácz"),     QStringLiteral("Fekete"),  QStringLiteral("Szilágyi"),
    QStringLiteral("Török"),    QStringLiteral("Fehér"),   QStringLiteral("Balázs"),
    QStringLiteral("Gál"),      QStringLiteral("Szűcs"),   QStringLiteral("Kocsis"),
    QStringLiteral("Pintér"),   QStringLiteral("Fodor"),   QStringLiteral("Szalai"),
    QStringLiteral("Sipos"),    QStringLiteral("Magyar"),  QStringLiteral("Lukács"),
    QStringLiteral("Gulyás"),   QStringLiteral("Bíró"),    QStringLiteral("Király"),
    QStringLiteral("Katona"),   QStringLiteral("László"),  QStringLiteral("Jakab"),
    QStringLiteral("Sándor"),   QStringLiteral("Boros"),   QStringLiteral("Fazekas"),
    QStringLiteral("Kelemen"),  QStringLiteral("Antal"),   QStringLiteral("Orosz"),
    QStringLiteral("Somogyi"),  QStringLiteral("Fülöp"),   QStringLiteral("Veres"),
    QStringLiteral("Hegedűs"),  QStringLiteral("Deák"),    QStringLiteral("Bálint"),
    QStringLiteral("Illés"),    QStringLiteral("Vass"),    QStringLiteral("Szőke"),
    QStringLiteral("Fábián"),   QStringLiteral("Vörös"),   QStringLiteral("Lengyel"),
    QStringLiteral("Győri"),    QStringLiteral("Csonka"),  QStringLiteral("Ördög"),
};
const QStringList kBoyNames{
    QStringLiteral("Bence"),   QStringLiteral("Máté"),     QStringLiteral("Levente"),
    QStringLiteral("Dominik"), QStringLiteral("Ádám"),     QStringLiteral("Dániel"),
    QStringLiteral("Marcell"), QStringLiteral("Olivér"),   QStringLiteral("Zalán"),
    QStringLiteral("Milán"),   QStringLiteral("Botond"),   QStringLiteral("Gergő"),
    QStringLiteral("Áron"),    QStringLiteral("Zsombor"),  QStringLiteral("Benedek"),
    QStringLiteral("Márk"),    QStringLiteral("Kristóf"),  QStringLiteral("Hunor"),
    QStringLiteral("Bálint"),  QStringLiteral("Noel"),     QStringLiteral("Előd"),
    QStringLiteral("Ákos"),    QStringLiteral("Barnabás"), QStringLiteral("Örs"),
};
const QStringList kGirlNames{
    QStringLiteral("Hanna"),    QStringLiteral("Anna"),  QStringLiteral("Zoé"),
    QStringLiteral("Léna"),     QStringLiteral("Luca"),  QStringLiteral("Emma"),
    QStringLiteral("Boglárka"), QStringLiteral("Lili"),  QStringLiteral("Zsófia"),
    QStringLiteral("Jázmin"),   QStringLiteral("Réka"),  QStringLiteral("Eszter"),
    QStringLiteral("Dóra"),     QStringLiteral("Petra"), QStringLiteral("Nóra"),
    QStringLiteral("Laura"),    QStringLiteral("Fanni"), QStringLiteral("Csenge"),
    QStringLiteral("Lilla"),    QStringLiteral("Flóra"), QStringLiteral("Gréta"),
    QStringLiteral("Írisz"),    QStringLiteral("Ünige"), QStringLiteral("Kincső"),
};
const QStringList kMotherNames{
    QStringLiteral("Mária"),  QStringLiteral("Erzsébet"), QStringLiteral("Katalin"),
    QStringLiteral("Ildikó"), QStringLiteral("Andrea"),   QStringLiteral("Krisztina"),
    QStringLiteral("Judit"),  QStringLiteral("Éva"),      QStringLiteral("Zsuzsanna"),
    QStringLiteral("Anita"),  QStringLiteral("Tímea"),    QStringLiteral("Edit"),
};
const QStringList kFatherNames{
    QStringLiteral("László"), QStringLiteral("István"), QStringLiteral("József"),
    QStringLiteral("Zoltán"), QStringLiteral("Attila"), QStringLiteral("Gábor"),
    QStringLiteral("Tamás"),  QStringLiteral("Péter"),  QStringLiteral("Sándor"),
};
// Each entry carries its postcode. The repeated first town is drawn three times out of eight on
// average.
const QStringList kTowns{
    QStringLiteral("6000 Kecskemét"),        QStringLiteral("6000 Kecskemét"),
    QStringLiteral("6000 Kecskemét"),        QStringLiteral("6041 Kerekegyháza"),
    QStringLiteral("6050 Lajosmizse"),       QStringLiteral("6065 Lakitelek"),
    QStringLiteral("6100 Kiskunfélegyháza"), QStringLiteral("6120 Kiskunmajsa"),
};
const QStringList kStreets{
    QStringLiteral("Petőfi Sándor utca"), QStringLiteral("Kossuth Lajos utca"),
    QStringLiteral("Rákóczi út"),         QStringLiteral("Széchenyi tér"),
    QStringLiteral("Dózsa György út"),    QStringLiteral("Arany János utca"),
    QStringLiteral("Bem József utca"),    QStringLiteral("Szent István körút"),
    QStringLiteral("Hunyadi János utca"),
};
// Repeated entries weight the draw in the same way as in kTowns.
const QStringList kBirthPlaces{
    QStringLiteral("Kecskemét"),        QStringLiteral("Kecskemét"),
    QStringLiteral("Budapest"),         QStringLiteral("Szeged"),
    QStringLiteral("Kiskunfélegyháza"), QStringLiteral("Cegléd"),
    QStringLiteral("Szolnok"),          QStringLiteral("Baja"),
};

// Replaces Hungarian accented vowels one character at a time; any other character passes
// unchanged. This builds e-mail local parts: "Szűcs Áron" folds to "Szucs Aron" and then, lowered
// and dotted, to "szucs.aron".
QString asciiFolded(const QString &text) {
    // The two strings must stay aligned position by position, because an index found in from is
    // read back from to.
    static const QString from = QStringLiteral("áéíóöőúüűÁÉÍÓÖŐÚÜŰ");
    static const QString to = QStringLiteral("aeiooouuuAEIOOOUUU");
    QString out;
    for (QChar c : text) {
        const qsizetype at = from.indexOf(c);
        out += at >= 0 ? to.at(at) : c;
    }
    return out;
}

// Index of the first element whose member equals the value, -1 when none does.
template <typename T>
int indexWhere(const std::vector<T> &list, QString T::*member, const QString &value) {
    // A linear scan where the first match wins. A value held by several elements always returns
    // the earliest one.
    for (int i = 0; i < int(list.size()); ++i)
        if (list[i].*member == value)
            return i;
    return -1;
}
} // namespace

// m_calendar is initialised from today before the body runs. buildPeople reads its start year to
// draw birth dates.
SchoolData::SchoolData(QDate today) : m_calendar(today) {
    // Converts UTF-16 literals to a QStringList, so the accented topic texts are stored without
    // any codec step.
    auto topics = [](std::initializer_list<const char16_t *> list) {
        QStringList out;
        for (const char16_t *topic : list)
            out << QString::fromUtf16(topic);
        return out;
    };
    m_subjects = {
        {QStringLiteral("Magyar nyelv és irodalom"), QStringLiteral("magyar"),
         QStringLiteral("Magyar nyelv és irodalom"), 4, true,
         topics({u"Az ókori görög irodalom", u"Homéroszi eposzok", u"A Biblia", u"Szófajok",
                 u"Mondatrészek", u"Petőfi Sándor lírája", u"Arany János balladái",
                 u"A romantika"})},
        {QStringLiteral("Matematika"), QStringLiteral("matematika"), QStringLiteral("Matematika"),
         4, true,
         topics({u"Halmazok", u"Algebrai kifejezések", u"Lineáris egyenletek",
                 u"Másodfokú egyenletek", u"Függvények", u"Háromszögek", u"Hasonlóság",
                 u"Valószínűség"})},
        {QStringLiteral("Történelem"), QStringLiteral("történelem"), QStringLiteral("Történelem"),
         2, true,
         topics({u"Az ókori Kelet", u"Az ókori Görögország", u"Róma", u"A kereszténység",
                 u"Az Árpád-kor", u"A reformkor"})},
        {QStringLiteral("Angol nyelv"), QStringLiteral("angol"), QStringLiteral("Angol nyelv"), 3,
         true,
         topics({u"Present Simple", u"Present Continuous", u"Past Simple", u"Family and friends",
                 u"Travelling", u"Future forms"})},
        {QStringLiteral("Német nyelv"), QStringLiteral("német"), QStringLiteral("Német nyelv"), 3,
         true,
         topics({u"Präsens", u"Perfekt", u"Die Familie", u"Modalverben", u"Mein Tag", u"Reisen"})},
        {QStringLiteral("Fizika"), QStringLiteral("fizika"), QStringLiteral("Fizika"), 2, true,
         topics({u"Egyenes vonalú mozgás", u"Newton törvényei", u"Munka és energia", u"Nyomás",
                 u"Hőtan", u"Elektrosztatika"})},
        {QStringLiteral("Kémia"), QStringLiteral("kémia"), QStringLiteral("Kémia"), 1, true,
         topics({u"Az atom szerkezete", u"Periódusos rendszer", u"Kémiai kötések", u"Oldatok",
                 u"Savak és bázisok"})},
        {QStringLiteral("Biológia"), QStringLiteral("biológia"), QStringLiteral("Biológia"), 2,
         true,
         topics({u"A sejt", u"Egysejtűek", u"Növények", u"Állatok", u"Az ember szervezete",
                 u"Ökológia"})},
        {QStringLiteral("Földrajz"), QStringLiteral("földrajz"), QStringLiteral("Földrajz"), 1,
         true,
         topics({u"A Föld mozgásai", u"Légkör", u"Vízburok", u"Magyarország tájai", u"Európa"})},
        {QStringLiteral("Informatika"), QStringLiteral("informatika"),
         QStringLiteral("Informatika"), 1, true,
         topics({u"Táblázatkezelés", u"Algoritmusok", u"Programozás alapjai", u"Hálózatok",
                 u"Adatbázisok"})},
        {QStringLiteral("Testnevelés"), QStringLiteral("testnevelés"),
         QStringLiteral("Testnevelés"), 4, true,
         topics({u"Atlétika", u"Kosárlabda", u"Röplabda", u"Torna", u"Labdarúgás"})},
        {QStringLiteral("Ének-zene"), QStringLiteral("ének-zene"), QStringLiteral("Ének-zene"), 1,
         true, topics({u"Népdalok", u"A barokk zene", u"Bach és Händel", u"A bécsi klasszika"})},
        {QStringLiteral("Vizuális kultúra"), QStringLiteral("vizuális kultúra"),
         QStringLiteral("Vizuális kultúra"), 1, true,
         topics({u"Perspektíva", u"Színtan", u"Az ókor művészete", u"Plakáttervezés"})},
        {QStringLiteral("Osztályfőnöki"), QStringLiteral("osztályfőnöki"),
         QStringLiteral("Osztályfőnöki"), 1, false,
         topics({u"Házirend", u"Tanulásmódszertan", u"Osztálykirándulás szervezése",
                 u"Pályaorientáció", u"Egészséges életmód"})},
        {QStringLiteral("Matematika szakkör"), QStringLiteral("matematika szakkör"),
         QStringLiteral("Matematika"), 1, false,
         topics(
             {u"Versenyfeladatok", u"Kombinatorika", u"Számelmélet", u"Geometriai szerkesztések"})},
    };
    // The order of these calls matters. Courses use the class and teacher indices made by
    // buildPeople, and the timetable places the courses.
    buildPeople();
    buildCourses();
    buildTimetable();
}

void SchoolData::buildPeople() {
    struct TeacherSeed {
        const char16_t *name;
        const char16_t *listText;
    };
    const TeacherSeed teachers[] = {
        {u"Vincze Gábor", u"(Óraadó) Vincze Gábor"},
        {u"Balogh Andrea", u"Balogh Andrea (BA)"},
        {u"Farkas László", u"Farkas László"},
        {u"Fehér Dóra", u"Fehér Dóra (FD)"},
        {u"Juhász Márta", u"Juhász Márta (JM)"},
        {u"Kiss Zoltán", u"Kiss Zoltán (KZ)"},
        {u"Kovács Katalin", u"Kovács Katalin (KK)"},
        {u"Lakatos Réka", u"Lakatos Réka (LR)"},
        {u"Mészáros Anna", u"Mészáros Anna (MA)"},
        {u"Molnár Éva", u"Molnár Éva (Igazgatóhelyettes, matematika)"},
        {u"Nagy Péter", u"Nagy Péter"},
        {u"Oláh Krisztina", u"Oláh Krisztina (OK)"},
        {u"Pintér Gergely", u"Pintér Gergely"},
        {u"Próba Tamás", u"Próba Tamás (PT)"},
        {u"Rácz Erika", u"Rácz Erika (RE)"},
        {u"Simon Balázs", u"Simon Balázs (SB)"},
        {u"Szabó Ildikó", u"Szabó Ildikó (SZI)"},
        {u"Tóth Gábor", u"Tóth Gábor (TG)"},
        {u"Török Csaba", u"Török Csaba (TCS)"},
        {u"Varga Judit", u"Varga Judit (VJ)"},
    };
    // Teacher ids run from 2401 in seed order, so a teacher's index in m_teachers equals their
    // seed position. The internal id is "91" plus the id: the third teacher gets "2403" and
    // "912403".
    int number = 0;
    for (const TeacherSeed &seed : teachers) {
        const QString id = QString::number(2401 + number++);
        m_teachers.push_back({id, QStringLiteral("91") + id, QString::fromUtf16(seed.name),
                              QString::fromUtf16(seed.listText)});
    }

    const char16_t *roomNames[] = {
        u"101-es terem",   u"102-es terem", u"103-as terem",  u"104-es terem",   u"105-ös terem",
        u"106-os terem",   u"107-es terem", u"108-as terem",  u"Nyelvi labor 1", u"Nyelvi labor 2",
        u"Fizika előadó",  u"Kémia labor",  u"Informatika 1", u"Informatika 2",  u"Tornaterem",
        u"Kis tornaterem", u"Énekterem",    u"Rajzterem",     u"Könyvtár",       u"Díszterem",
    };
    // Room ids run from 4101. Classes later take homeRoom = class index, so the eight numbered
    // classrooms must stay first in this list.
    number = 0;
    for (const char16_t *name : roomNames)
        m_rooms.push_back({QString::number(4101 + number++), QString::fromUtf16(name)});

    struct ClassSeed {
        const char16_t *name;
        int grade;
        const char16_t *classTeacher;
    };
    const ClassSeed classes[] = {
        {u"9.a", 9, u"Kovács Katalin"}, {u"9.b", 9, u"Szabó Ildikó"},
        {u"10.a", 10, u"Tóth Gábor"},   {u"10.b", 10, u"Balogh Andrea"},
        {u"11.a", 11, u"Varga Judit"},  {u"11.b", 11, u"Mészáros Anna"},
        {u"12.a", 12, u"Simon Balázs"}, {u"12.b", 12, u"Rácz Erika"},
    };
    // Sorting with a Hungarian collator orders accented letters by Hungarian rules, not by code
    // point.
    QCollator collator{QLocale(QLocale::Hungarian, QLocale::Hungary)};
    // Shared by all classes, so student names are unique across the school. studentByName relies
    // on this to find one student.
    std::set<QString> usedNames;
    DemoRandom random(20240901);
    for (int c = 0; c < int(std::size(classes)); ++c) {
        const ClassSeed &seed = classes[c];
        SchoolClass schoolClass;
        schoolClass.id = QString::number(3101 + c);
        schoolClass.name = QString::fromUtf16(seed.name);
        schoolClass.grade = seed.grade;
        // Yields -1 when the seed name is missing from the teacher list.
        schoolClass.classTeacher = teacherByName(QString::fromUtf16(seed.classTeacher));
        schoolClass.homeRoom = c;

        // Two students with fixed names are put into their classes before any random draw. They
        // also enter usedNames, so no random name can repeat theirs.
        QStringList names;
        if (schoolClass.name == QStringLiteral("9.a"))
            names << QStringLiteral("Szabó Bence");
        if (schoolClass.name == QStringLiteral("10.b"))
            names << QStringLiteral("Varga Lili");
        for (const QString &name : names)
            usedNames.insert(name);
        // Class sizes vary between 24 and 30. For example c = 2 gives 24 + 6 = 30, c = 3 gives 24
        // + 9 % 7 = 26, and c = 7 gives 24 + 0 = 24.
        const int size = 24 + (c * 3) % 7;
        while (names.size() < size) {
            const QStringList &given = random.chance(0.5) ? kBoyNames : kGirlNames;
            const QString name = kFamilyNames.at(random.between(0, int(kFamilyNames.size()) - 1)) +
                                 QLatin1Char(' ') +
                                 given.at(random.between(0, int(given.size()) - 1));
            // insert().second is false for a repeat, so that draw is thrown away and the loop
            // draws again. There are 60 × 24 possible pairs per given-name list, far more than are
            // needed.
            if (usedNames.insert(name).second)
                names << name;
        }
        // Sorting happens after all names are drawn, so the fixed students land at their
        // alphabetical place. k below is the position in this sorted order.
        std::sort(names.begin(), names.end(),
                  [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });

        for (int k = 0; k < names.size(); ++k) {
            Student student;
            // The id is 560001 plus the running student count, so subtracting 560001 from an id
            // gives the student's index in m_students.
            student.id = QString::number(560001 + int(m_students.size()));
            student.name = names.at(k);
            student.classIndex = c;
            QString digits;
            // Ten random digits behind a leading "7" make an 11-character education id.
            for (int d = 0; d < 10; ++d)
                digits += QChar(u'0' + random.between(0, 9));
            student.educationId = QStringLiteral("7") + digits;
            const QString family = student.name.section(QLatin1Char(' '), 0, 0);
            student.motherName = kFamilyNames.at(random.between(0, int(kFamilyNames.size()) - 1)) +
                                 QLatin1Char(' ') +
                                 kMotherNames.at(random.between(0, int(kMotherNames.size()) - 1));
            student.birthPlace = kBirthPlaces.at(random.between(0, int(kBirthPlaces.size()) - 1));
            // Births fall in the school year that is grade + 6 years before the start year. With
            // grade 9 the range begins on 1 September, 15 years before the start year, and runs up
            // to 364 days later.
            const QDate earliest(m_calendar.startYear() - seed.grade - 6, 9, 1);
            student.birthDate = earliest.addDays(random.between(0, 364));
            // The address contains a literal <br> between the town line and the street line, so it
            // is HTML rather than plain text.
            student.address =
                kTowns.at(random.between(0, int(kTowns.size()) - 1)) + QStringLiteral("<br>") +
                kStreets.at(random.between(0, int(kStreets.size()) - 1)) + QLatin1Char(' ') +
                QString::number(random.between(1, 120)) + QLatin1Char('.');
            student.phone = QStringLiteral("+36 %1 %2 %3")
                                .arg(random.chance(0.5) ? 30 : 70)
                                .arg(random.between(100, 999))
                                .arg(random.between(1000, 9999));
            student.email =
                asciiFolded(student.name).toLower().replace(QLatin1Char(' '), QLatin1Char('.')) +
                QStringLiteral("@diak.example.hu");
            // In every class, the sixth student in alphabetical order is left without a guardian
            // name.
            if (k != 5)
                student.guardianName =
                    family + QLatin1Char(' ') +
                    kFatherNames.at(random.between(0, int(kFatherNames.size()) - 1));
            // Ability is 2.3 plus up to 2.7 times unit(). It is still drawn for the fixed students
            // and then overwritten, so the random sequence for everyone after them stays the same.
            student.ability = 2.3 + 2.7 * random.unit();
            if (student.name == QStringLiteral("Szabó Bence"))
                student.ability = 4.3;
            // This fixed student always gets a guardian, even when placed sixth by the rule above.
            if (student.name == QStringLiteral("Varga Lili")) {
                student.ability = 3.8;
                student.guardianName = QStringLiteral("Varga Zoltán");
            }
            schoolClass.students.push_back(int(m_students.size()));
            m_students.push_back(student);
        }
        // Two students near failing and, in 9.a, a newcomer without grades: the lists that
        // single such students out have something to show.
        std::vector<int> ordinary;
        // The fixed students are excluded so their set abilities are never replaced. Every class
        // has at least 24 students, so positions 3 and 11 always exist.
        for (int s : schoolClass.students)
            if (m_students[s].name != QStringLiteral("Szabó Bence") &&
                m_students[s].name != QStringLiteral("Varga Lili"))
                ordinary.push_back(s);
        // Abilities this low, plus the bias and noise drawn in gradesBetween, round mostly to 1s
        // and 2s.
        m_students[ordinary.at(3)].ability = 1.25;
        m_students[ordinary.at(11)].ability = 1.45;
        // Only the first class (9.a) gets a newcomer, its last non-fixed student. gradesBetween
        // returns no grades for newcomers.
        if (c == 0)
            m_students[ordinary.back()].newcomer = true;
        m_classes.push_back(schoolClass);
    }
}

void SchoolData::buildCourses() {
    const auto teacher = [this](const char16_t *name) {
        return teacherByName(QString::fromUtf16(name));
    };
    // Who teaches a subject: the classes are shared out in turn.
    const std::vector<std::vector<int>> subjectTeachers = {
        {teacher(u"Szabó Ildikó"), teacher(u"Mészáros Anna")},
        {teacher(u"Kovács Katalin"), teacher(u"Molnár Éva"), teacher(u"Juhász Márta")},
        {teacher(u"Nagy Péter"), teacher(u"Mészáros Anna")},
        {teacher(u"Tóth Gábor"), teacher(u"Simon Balázs")},
        {teacher(u"Balogh Andrea"), teacher(u"Pintér Gergely")},
        {teacher(u"Kovács Katalin"), teacher(u"Vincze Gábor")},
        {teacher(u"Oláh Krisztina"), teacher(u"Farkas László")},
        {teacher(u"Farkas László"), teacher(u"Rácz Erika")},
        {teacher(u"Nagy Péter"), teacher(u"Rácz Erika")},
        {teacher(u"Varga Judit"), teacher(u"Vincze Gábor")},
        {teacher(u"Kiss Zoltán"), teacher(u"Török Csaba")},
        {teacher(u"Lakatos Réka")},
        {teacher(u"Lakatos Réka")},
    };

    // A separate seed from buildPeople, so adding or removing draws there does not change the
    // language split.
    DemoRandom random(20240902);
    for (int c = 0; c < int(m_classes.size()); ++c) {
        SchoolClass &schoolClass = m_classes[c];
        // Each class gets a pair of language groups. Their ids are 3201 + 2c and 3202 + 2c, and
        // they are pushed in pairs, so a class's English group sits at index 2c and its German
        // group at 2c + 1.
        Group english{
            QString::number(3201 + 2 * c), schoolClass.name + QStringLiteral(" angol"), c, {}};
        Group german{
            QString::number(3202 + 2 * c), schoolClass.name + QStringLiteral(" német"), c, {}};
        for (int s : schoolClass.students) {
            const QString &name = m_students[s].name;
            // The draw is made for every student, including the two whose group is then forced.
            // This keeps the sequence for the others unchanged.
            bool toEnglish = random.chance(0.55);
            if (name == QStringLiteral("Szabó Bence"))
                toEnglish = true;
            if (name == QStringLiteral("Varga Lili"))
                toEnglish = false;
            (toEnglish ? english : german).students.push_back(s);
        }
        // Saved before pushing. The German group is always the next index, which the German course
        // relies on below.
        const int englishGroup = int(m_groups.size());
        m_groups.push_back(english);
        m_groups.push_back(german);

        // Fourteen courses are made per class. Language courses point at their group and take its
        // name; all others point at the class and are named from the class and the subject's short
        // name, such as "9.a matematika".
        for (int subject = Hungarian; subject <= ClassHour; ++subject) {
            Course course;
            course.subject = subject;
            if (subject == English || subject == German) {
                course.group = englishGroup + (subject == German ? 1 : 0);
                course.name = m_groups[course.group].name;
            } else {
                course.classIndex = c;
                course.name = schoolClass.name + QLatin1Char(' ') + m_subjects[subject].shortName;
            }
            if (subject == ClassHour) {
                course.teacher = schoolClass.classTeacher;
            } else {
                const std::vector<int> &candidates = subjectTeachers.at(subject);
                // Teachers are assigned by class index modulo the number of candidates.
                // Mathematics has three candidates, so class 4 gets the second one.
                course.teacher = candidates.at(c % candidates.size());
            }
            // Course ids are 7001 plus the course's index in m_courses.
            course.id = QString::number(7001 + int(m_courses.size()));
            m_courses.push_back(course);
        }
    }

    // A club with members from two classes.
    Group club{QString::number(3301), QStringLiteral("Matematika szakkör"), -1, {}};
    // Takes positions 0, 4, 8 and so on from the alphabetical lists of the first two classes. The
    // club group has class index -1, so it belongs to no class.
    for (int c = 0; c < 2; ++c) {
        const std::vector<int> &members = m_classes[c].students;
        for (size_t k = 0; k < members.size(); k += 4)
            club.students.push_back(members[k]);
    }
    // One fixed student is put at the front of the club unless the every-fourth rule already
    // picked them.
    const int bence = studentByName(QStringLiteral("Szabó Bence"));
    if (std::find(club.students.begin(), club.students.end(), bence) == club.students.end())
        club.students.insert(club.students.begin(), bence);
    m_groups.push_back(club);
    Course clubCourse;
    clubCourse.id = QString::number(7001 + int(m_courses.size()));
    clubCourse.name = club.name;
    clubCourse.subject = MathsClub;
    clubCourse.teacher = teacherByName(QStringLiteral("Kovács Katalin"));
    // Points at the group just pushed.
    clubCourse.group = int(m_groups.size()) - 1;
    m_courses.push_back(clubCourse);
}

void SchoolData::buildTimetable() {
    // Days are Qt weekdays 1 to 5 used directly as indices, so index 0 of each day array is
    // unused. Lessons 0 to 15 leave room for the early lesson 0 and for the club in lesson 11,
    // beyond the regular lessons 1 to 8.
    constexpr int kDays = 5;
    constexpr int kLessons = 16;
    using Busy = std::vector<std::array<std::array<bool, kLessons>, kDays + 1>>;
    Busy teacherBusy(m_teachers.size());
    Busy roomBusy(m_rooms.size());
    Busy classBusy(m_classes.size());
    // Resolves room names to indices on every call. The first room listed is the preferred one,
    // because freeRoom takes the first free room.
    auto roomsOfKind = [this](RoomKind kind, int classIndex) -> std::vector<int> {
        auto room = [this](const char16_t *name) {
            return indexWhere(m_rooms, &Room::name, QString::fromUtf16(name));
        };
        switch (kind) {
        case RoomKind::Language:
            return {room(u"Nyelvi labor 1"), room(u"Nyelvi labor 2")};
        case RoomKind::Physics:
            return {room(u"Fizika előadó")};
        case RoomKind::Chemistry:
            return {room(u"Kémia labor")};
        case RoomKind::Computers:
            return {room(u"Informatika 1"), room(u"Informatika 2")};
        case RoomKind::Gym:
            return {room(u"Tornaterem"), room(u"Kis tornaterem")};
        case RoomKind::Music:
            return {room(u"Énekterem")};
        case RoomKind::Art:
            return {room(u"Rajzterem")};
        case RoomKind::Library:
            return {room(u"Könyvtár")};
        case RoomKind::Home:
            break;
        }
        return {m_classes[classIndex].homeRoom};
    };
    // English is not listed and falls to Home, so it is taught in the class's own room, while
    // German goes to a language lab.
    auto kindOf = [](int subject) {
        switch (subject) {
        case German:
            return RoomKind::Language;
        case Physics:
            return RoomKind::Physics;
        case Chemistry:
            return RoomKind::Chemistry;
        case Informatics:
            return RoomKind::Computers;
        case PhysicalEducation:
            return RoomKind::Gym;
        case Music:
            return RoomKind::Music;
        case Art:
            return RoomKind::Art;
        case MathsClub:
            return RoomKind::Library;
        default:
            return RoomKind::Home;
        }
    };
    // Yields -1 for the club, whose group has no class.
    auto classOf = [this](const Course &course) {
        return course.classIndex >= 0 ? course.classIndex : m_groups[course.group].classIndex;
    };
    // Marks the teacher, room and class as busy for the slot. The club marks no class, so it
    // blocks no class lesson.
    auto place = [&](int courseIndex, int day, int lesson, int room) {
        Course &course = m_courses[courseIndex];
        course.weeklySlots.push_back({day, lesson, room});
        teacherBusy[course.teacher][day][lesson] = true;
        roomBusy[room][day][lesson] = true;
        const int c = classOf(course);
        if (c >= 0)
            classBusy[c][day][lesson] = true;
    };
    // std::max(0, ...) gives the club a valid class index; it is never read, because the club's
    // kind is Library, not Home. Returns -1 when every room of the kind is taken.
    auto freeRoom = [&](int courseIndex, int day, int lesson) {
        const Course &course = m_courses[courseIndex];
        for (int room : roomsOfKind(kindOf(course.subject), std::max(0, classOf(course))))
            if (!roomBusy[room][day][lesson])
                return room;
        return -1;
    };
    // Finds the first course of the class and subject. For language subjects the class is found
    // through the course's group.
    auto courseOf = [this](int classIndex, int subject) {
        for (int i = 0; i < int(m_courses.size()); ++i) {
            const Course &course = m_courses[i];
            const int c = course.classIndex >= 0
                              ? course.classIndex
                              : (course.group >= 0 ? m_groups[course.group].classIndex : -1);
            if (c == classIndex && course.subject == subject)
                return i;
        }
        return -1;
    };

    // Fixed weeklySlots first: an early lesson 0 and the club after the regular day.
    const int twelveA = 6;
    // This Tuesday lesson-0 slot is added on top of the subject's weekly lessons, so this class's
    // mathematics ends up with one slot more than weeklyLessons. It is placed before the main
    // loop, so it cannot be double-booked by it.
    place(courseOf(twelveA, Mathematics), 2, 0, m_classes[twelveA].homeRoom);
    // The club course was pushed last in buildCourses. It is placed on Thursday, lesson 11, after
    // every regular lesson.
    const int club = int(m_courses.size()) - 1;
    place(club, 4, 11, roomsOfKind(RoomKind::Library, 0).front());

    for (int c = 0; c < int(m_classes.size()); ++c) {
        // One unit per lesson; the two language groups share theirs. Subjects take turns so
        // that each one's lessons spread over the week.
        std::vector<int> order;
        // German never forms its own unit, because it is scheduled together with English.
        for (int subject = Hungarian; subject <= ClassHour; ++subject)
            if (subject != German)
                order.push_back(subject);
        // Rotating by 2c starts each class on a different subject. The list has 13 subjects, so
        // class 3 starts at position 6, Biology.
        std::rotate(order.begin(), order.begin() + (c * 2) % int(order.size()), order.end());
        std::vector<int> left(m_subjects.size());
        for (int subject : order)
            left[subject] = m_subjects[subject].weeklyLessons;
        std::vector<int> units;
        // Round-robin over the subjects: each pass takes one lesson from every subject with
        // lessons left, so a 4-lesson subject falls in four separate passes. A class ends up with
        // 27 units for its 40 slots of lessons 1 to 8.
        for (bool more = true; more;) {
            more = false;
            for (int subject : order)
                if (left[subject] > 0) {
                    units.push_back(subject);
                    --left[subject];
                    more = true;
                }
        }
        for (int subject : units) {
            // An English unit also carries the class's German course. Both groups then meet at the
            // same time, with different teachers and rooms.
            std::vector<int> parts{courseOf(c, subject)};
            if (subject == English)
                parts.push_back(courseOf(c, German));
            bool placed = false;
            // Lessons form the outer loop, so early lessons are filled on every day before later
            // ones are tried. The day order starts at (c % 5) + 1, which staggers the classes.
            for (int lesson = 1; lesson <= 8 && !placed; ++lesson) {
                for (int d = 0; d < kDays && !placed; ++d) {
                    const int day = (d + c) % kDays + 1;
                    if (classBusy[c][day][lesson])
                        continue;
                    std::vector<int> roomsChosen;
                    bool fits = true;
                    // Every part must have a free teacher and a room. The rooms must also differ,
                    // because freeRoom does not see rooms already picked for the other part of
                    // this same unit.
                    for (int part : parts) {
                        if (teacherBusy[m_courses[part].teacher][day][lesson]) {
                            fits = false;
                            break;
                        }
                        int room = freeRoom(part, day, lesson);
                        if (room < 0 || std::find(roomsChosen.begin(), roomsChosen.end(), room) !=
                                            roomsChosen.end()) {
                            fits = false;
                            break;
                        }
                        roomsChosen.push_back(room);
                    }
                    // A unit that fits nowhere in lessons 1 to 8 is left out without notice.
                    if (!fits)
                        continue;
                    // Nothing is marked busy until every part fits, so a rejected slot leaves no
                    // partial bookings.
                    for (size_t p = 0; p < parts.size(); ++p)
                        place(parts[p], day, lesson, roomsChosen[p]);
                    placed = true;
                }
            }
        }
    }
}

// Each lookup below is a linear scan returning the vector index of the first exact match, or -1.
// Case and accents must match.
int SchoolData::teacherByName(const QString &name) const {
    return indexWhere(m_teachers, &Teacher::name, name);
}

int SchoolData::teacherById(const QString &id) const {
    return indexWhere(m_teachers, &Teacher::id, id);
}

int SchoolData::teacherByInternalId(const QString &id) const {
    return indexWhere(m_teachers, &Teacher::internalId, id);
}

int SchoolData::studentByName(const QString &name) const {
    return indexWhere(m_students, &Student::name, name);
}

int SchoolData::studentById(const QString &id) const {
    return indexWhere(m_students, &Student::id, id);
}

int SchoolData::classById(const QString &id) const {
    return indexWhere(m_classes, &SchoolClass::id, id);
}

int SchoolData::groupById(const QString &id) const {
    return indexWhere(m_groups, &Group::id, id);
}

int SchoolData::roomById(const QString &id) const {
    return indexWhere(m_rooms, &Room::id, id);
}

int SchoolData::courseById(const QString &id) const {
    return indexWhere(m_courses, &Course::id, id);
}

// Returns a copy of the member list: the class's for class courses, the group's otherwise. at()
// throws std::out_of_range for a bad course index.
std::vector<int> SchoolData::courseStudents(int course) const {
    const Course &c = m_courses.at(course);
    return c.classIndex >= 0 ? m_classes[c.classIndex].students : m_groups[c.group].students;
}

QString SchoolData::courseAudience(int course) const {
    const Course &c = m_courses.at(course);
    return c.classIndex >= 0 ? m_classes[c.classIndex].name : m_groups[c.group].name;
}

std::vector<int> SchoolData::coursesOfTeacher(int teacher) const {
    std::vector<int> list;
    for (int i = 0; i < int(m_courses.size()); ++i)
        if (m_courses[i].teacher == teacher)
            list.push_back(i);
    return list;
}

// A student belongs to all their class courses, to one language group's course, and to the club
// course if they are a member.
std::vector<int> SchoolData::coursesOfStudent(int student) const {
    std::vector<int> list;
    for (int i = 0; i < int(m_courses.size()); ++i) {
        const std::vector<int> members = courseStudents(i);
        if (std::find(members.begin(), members.end(), student) != members.end())
            list.push_back(i);
    }
    return list;
}

// Includes the class's own courses and the courses of both its language groups.
std::vector<int> SchoolData::coursesOfClass(int classIndex) const {
    std::vector<int> list;
    for (int i = 0; i < int(m_courses.size()); ++i) {
        const Course &course = m_courses[i];
        if (course.classIndex == classIndex ||
            (course.group >= 0 && m_groups[course.group].classIndex == classIndex))
            list.push_back(i);
    }
    return list;
}

std::vector<int> SchoolData::coursesOfGroup(int group) const {
    std::vector<int> list;
    for (int i = 0; i < int(m_courses.size()); ++i)
        if (m_courses[i].group == group)
            list.push_back(i);
    return list;
}

// Only teaching days yield lessons, so weekends and the autumn break week give none. Sorting by
// date, then lesson number, is stable, so the English and German lessons of one slot keep the
// order of the courses argument.
std::vector<SchoolData::Lesson> SchoolData::lessons(const std::vector<int> &courses, QDate from,
                                                    QDate to) const {
    std::vector<Lesson> list;
    for (const QDate &day : m_calendar.teachingDays(from, to))
        for (int course : courses)
            for (const Slot &slot : m_courses[course].weeklySlots)
                if (slot.weekday == day.dayOfWeek())
                    list.push_back({day, course, slot});
    std::stable_sort(list.begin(), list.end(), [](const Lesson &a, const Lesson &b) {
        return a.date != b.date ? a.date < b.date : a.slot.lesson < b.slot.lesson;
    });
    return list;
}

std::vector<SchoolData::Lesson> SchoolData::unloggedLessons(int teacher) const {
    // The lessons of the last two teaching days before today are still waiting to be logged.
    const QDate end = std::min(m_calendar.today().addDays(-1), m_calendar.lastDay());
    std::vector<QDate> days = m_calendar.teachingDays(m_calendar.firstDay(), end);
    // Before the first teaching day there is nothing to log.
    if (days.empty())
        return {};
    // If only one teaching day has passed, that day alone is used.
    const QDate from = days.size() >= 2 ? days[days.size() - 2] : days.back();
    return lessons(coursesOfTeacher(teacher), from, end);
}

std::vector<SchoolData::Grade> SchoolData::gradesBetween(int student, int course, QDate from,
                                                         QDate to) const {
    const Student &who = m_students.at(student);
    const Course &what = m_courses.at(course);
    const Subject &subject = m_subjects.at(what.subject);
    // Newcomers and ungraded subjects (class hour and the club) never get grades.
    if (who.newcomer || !subject.graded)
        return {};
    // The whole year is drawn every time so that a grade does not change with today.
    DemoRandom random(DemoRandom::seedOf(who.id, what.id));
    // A fixed bias between -0.7 and +0.7 for this student in this course.
    const double bent = (random.unit() - 0.5) * 1.4;
    std::vector<Grade> year;
    // Ten months starting in September. lessons() restricts each month to teaching days of this
    // course.
    for (int m = 0; m < 10; ++m) {
        const QDate monthStart = QDate(m_calendar.startYear(), 9, 1).addMonths(m);
        const std::vector<Lesson> monthLessons =
            lessons({course}, monthStart, monthStart.addMonths(1).addDays(-1));
        // Subjects with three or more weekly lessons get 0 to 3 grades a month; others get 0 to 2.
        const int count = random.between(0, subject.weeklyLessons >= 3 ? 3 : 2);
        // If a month has no lessons of the course, no grade is made that month.
        for (int k = 0; k < count && !monthLessons.empty(); ++k) {
            Grade grade;
            // The grade date is the date of a random lesson that month, so several grades may
            // share a date.
            grade.date = monthLessons[random.between(0, int(monthLessons.size()) - 1)].date;
            const double noise = (random.unit() - 0.5) * 2.2;
            // Noise lies between -1.1 and +1.1, and the sum is rounded and kept within 1 to 5. For
            // example, ability 4.3 + bias 0.5 + noise -0.4 = 4.4, which rounds to 4.
            grade.value = std::clamp(int(std::lround(who.ability + bent + noise)), 1, 5);
            grade.topic = subject.topics.at(random.between(0, int(subject.topics.size()) - 1));
            // About one grade in five becomes a topic test with weight 200 and a prefixed topic.
            if (random.chance(0.2)) {
                grade.weight = 200;
                grade.topic = QStringLiteral("Témazáró dolgozat: ") + grade.topic;
            }
            year.push_back(grade);
        }
    }
    std::vector<Grade> chosen;
    // The full year is drawn first and only then filtered. The window and today therefore hide
    // grades but never alter them, and grades dated after today are not returned.
    for (const Grade &grade : year)
        if (grade.date >= from && grade.date <= to && grade.date <= m_calendar.today())
            chosen.push_back(grade);
    // Stable sort, so grades with the same date keep the order in which they were drawn.
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const Grade &a, const Grade &b) { return a.date < b.date; });
    return chosen;
}

std::vector<SchoolData::Grade> SchoolData::grades(int student, int course) const {
    return gradesBetween(student, course, m_calendar.firstDay(), m_calendar.lastDay());
}

// For example, a 5 with weight 200 and a 3 with weight 100 give (1000 + 300) / 300 ≈ 4.33. An
// empty list, or a total weight of zero, yields nullopt.
std::optional<double> SchoolData::weightedAverage(const std::vector<Grade> &grades) {
    double sum = 0;
    double weights = 0;
    for (const Grade &grade : grades) {
        sum += grade.value * grade.weight;
        weights += grade.weight;
    }
    if (weights == 0)
        return std::nullopt;
    return sum / weights;
}

std::optional<int> SchoolData::halfYearGrade(int student, int course) const {
    // The half-year grade exists only after the close day. It is then drawn from grades between
    // the first day and the close.
    if (m_calendar.today() <= m_calendar.halfYearClose())
        return std::nullopt;
    const auto mean = weightedAverage(
        gradesBetween(student, course, m_calendar.firstDay(), m_calendar.halfYearClose()));
    if (!mean)
        return std::nullopt;
    // lround rounds halves away from zero, so an average of 3.5 becomes 4.
    return std::clamp(int(std::lround(*mean)), 1, 5);
}

std::optional<int> SchoolData::yearEndGrade(int student, int course) const {
    // Only on or after the last day of the school year. The whole year's weighted average is then
    // used.
    if (m_calendar.today() < m_calendar.lastDay())
        return std::nullopt;
    const auto mean = average(student, course);
    if (!mean)
        return std::nullopt;
    return std::clamp(int(std::lround(*mean)), 1, 5);
}

std::optional<double> SchoolData::average(int student, int course) const {
    return weightedAverage(grades(student, course));
}

QString SchoolData::decimalComma(std::optional<double> value) {
    if (!value)
        return {};
    // Two decimals with a decimal comma: 4.333 becomes "4,33". A missing value gives an empty
    // string.
    return QString::number(*value, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString SchoolData::lessonTopic(int course, int number) const {
    const Subject &subject = m_subjects.at(m_courses.at(course).subject);
    // The topic changes every three lessons and wraps around the list. With 8 topics, lesson 25
    // gives topic (25 / 3) % 8 = 0, and 25 % 3 = 1 selects the practice variant.
    const QString topic = subject.topics.at((number / 3) % subject.topics.size());
    switch (number % 3) {
    case 0:
        return topic;
    case 1:
        return topic + QStringLiteral(" - gyakorlás");
    default:
        return topic + QStringLiteral(" - összefoglalás");
    }
}
