/*
 * Drives the demo service through CurlClient with JSON list and grid requests, and checks the
 * shapes callers read: item fields, row counts within bounds, paging totals, sort order and HTML
 * fragments inside cells. Each test signs in one or more demo accounts through signedIn, then
 * parses each reply with getJson and Qt's JSON classes. A reply of the wrong JSON kind reads as an
 * empty array or object, which then fails the count checks. Several tests chain requests: an id
 * taken from one combo list is fed into the query string of the next grid request, so the order of
 * that first list matters.
 */
#include "CurlClient.h"
#include "support/DemoService.h"
#include "support/DemoSuite.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Lists and grids as the client asks for them, on a fixed day in the autumn term.
class DemoListsTest : public DemoSuite<DemoListsTest> {
public:
    // Extra command-line arguments for the demo service; --today fixes the day the service treats
    // as current, which the day-dependent lists below rely on.
    static QStringList serviceArguments() {
        return {QStringLiteral("--today"), QStringLiteral("2024-11-20")};
    }

protected:
    // Builds a client on the shared service and signs the account in fully. EXPECT rather than
    // ASSERT records a failed sign-in but still returns the client, so the calling test keeps
    // running against whatever an unsigned client receives.
    static std::unique_ptr<CurlClient> signedIn(const DemoService::Account &account) {
        auto curl = std::make_unique<CurlClient>(*service);
        EXPECT_TRUE(curl->signInFully(account));
        return curl;
    }
};

// Shared path prefix of every combo-box list request; the tests append the action name and query
// string.
const QString kCombo = QStringLiteral("/api/ComboBoxHelperApi/");

// Each case bounds the list length inclusively. The trainee case, with bounds 0 and 0, demands an
// empty list for an account that teaches nothing.
TEST_F(DemoListsTest, ValueListsHaveValueAndTextInEveryItem) {
    const auto teacher = signedIn(DemoService::classTeacher());
    const auto trainee = signedIn(DemoService::trainee());
    // Non-owning view of one request: curl points into the unique_ptrs held above, which outlive
    // the loop.
    struct Case {
        const char *name;
        CurlClient *curl;
        QString path;
        int minimum;
        int maximum;
    };
    const Case cases[] = {
        {"teachers", teacher.get(), kCombo + QStringLiteral("GetTanar?filter[logic]=and&_=1"), 10,
         501},
        {"rooms", teacher.get(), kCombo + QStringLiteral("GetTeremList?filter[logic]=and&_=1"), 5,
         1000},
        {"classes and groups", teacher.get(),
         kCombo + QStringLiteral("GetOsztalyCsoportListByEvfolyam?filter[logic]=and&_=1"), 8, 1001},
        {"taught groups", teacher.get(),
         kCombo + QStringLiteral("GetTanarTanitottTanulokFoglalkozasList?cascadeFilter=-1&_=1"), 2,
         31},
        {"taught groups of a trainee", trainee.get(),
         kCombo + QStringLiteral("GetTanarTanitottTanulokFoglalkozasList?cascadeFilter=-1&_=1"), 0,
         0},
        {"taught classes", teacher.get(),
         kCombo + QStringLiteral("GetTanitottOsztalyokList?isVegyes=True&_=1"), 1, 50},
        {"own teacher id", teacher.get(),
         kCombo + QStringLiteral("GetPedagogusokListForNyomtatvanyokCBByFelhasznaloId?_=1"), 1, 1},
    };
    // SCOPED_TRACE tags every failure inside the loop with the case name, since all cases share
    // the same assertions.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // QJsonDocument::array yields an empty array when the reply is not a JSON array, so the
        // minimum bound catches a wrong reply kind wherever the minimum is above zero.
        const QJsonArray list = c.curl->getJson(c.path).array();
        EXPECT_GE(list.size(), c.minimum);
        EXPECT_LE(list.size(), c.maximum);
        for (const QJsonValue &item : list) {
            // Value must be a JSON string: a numeric or missing Value turns into an empty QString
            // and fails here.
            EXPECT_FALSE(item.toObject().value(QStringLiteral("Value")).toString().isEmpty());
            // Text is trimmed first, so a whitespace-only label fails just like an empty one.
            EXPECT_FALSE(
                item.toObject().value(QStringLiteral("Text")).toString().trimmed().isEmpty());
        }
    }
}

// The teacher list must contain at least one name of each textual shape; one flag per shape is set
// across all items and checked at the end.
TEST_F(DemoListsTest, TeacherListHasEveryShapeOfName) {
    const auto curl = signedIn(DemoService::teacher());
    const QJsonArray list = curl->getJson(kCombo + QStringLiteral("GetTanar?_=1")).array();
    bool shortForm = false, plain = false, leadingParenthesis = false, longParenthesis = false;
    for (const QJsonValue &item : list) {
        const QString text = item.toObject().value(QStringLiteral("Text")).toString();
        // open is -1 without a parenthesis, 0 when the text starts with one, and positive when a
        // parenthesis follows a name.
        const qsizetype open = text.indexOf(QLatin1Char('('));
        leadingParenthesis |= open == 0;
        plain |= open < 0;
        if (open > 0) {
            shortForm |= text.endsWith(QLatin1Char(')'));
            // For a text ending in ')', size - open - 2 is the length between the brackets. For "A
            // (" plus 20 letters plus ")", size is 24 and open is 2, so 24 - 2 - 2 = 20 > 19 sets
            // the flag. The check itself does not require the closing bracket.
            longParenthesis |= text.size() - open - 2 > 19;
        }
    }
    EXPECT_TRUE(shortForm);
    EXPECT_TRUE(plain);
    EXPECT_TRUE(leadingParenthesis);
    EXPECT_TRUE(longParenthesis);
}

// Chains three requests: the first taught class, its student grid, and the matching student combo
// list. It then reads the four student-data grids for the first student.
TEST_F(DemoListsTest, ClassTeacherSeesOwnClassFirstAndItsStudents) {
    const auto curl = signedIn(DemoService::classTeacher());
    // .first() takes the first taught class, which must be the teacher's own class; its Value
    // becomes the id for every later request.
    const QJsonObject own =
        curl->getJson(kCombo + QStringLiteral("GetTanitottOsztalyokList?isVegyes=True&_=1"))
            .array()
            .first()
            .toObject();
    EXPECT_EQ(own.value(QStringLiteral("Text")).toString(), QStringLiteral("9.a"));
    const QString id = own.value(QStringLiteral("Value")).toString();

    // arg fills both %1 places in the data JSON with the class id. The page size of 100 exceeds
    // the upper bound below, so one page holds the whole class.
    const QJsonObject grid =
        curl->getJson(
                QStringLiteral("/api/OsztalyTanuloiApi/"
                               "GetOsztalyTanuloiGrid?sort=TanuloNeveElotagNelkul-asc&page=1&"
                               "pageSize=100&group=&filter=&data={\"FeladatKategoriaId\":\"7553\","
                               "\"OsztalyCsoport_input\":\"%1\",\"OsztalyCsoport\":\"%1\"}&_=1")
                    .arg(id))
            .object();
    const QJsonArray rows = grid.value(QStringLiteral("Data")).toArray();
    // Total must equal the rows returned, which holds only when nothing is cut off by paging.
    EXPECT_EQ(grid.value(QStringLiteral("Total")).toInt(), rows.size());
    ASSERT_GE(rows.size(), 20);
    ASSERT_LE(rows.size(), 51);
    for (const QJsonValue &row : rows)
        for (const char *member :
             {"TanuloNeve", "OktatasiAzonosito", "AnyjaNeve", "SzuletesiHely", "SzuletesiIdo"})
            EXPECT_FALSE(row.toObject().value(QLatin1String(member)).toString().isEmpty())
                << member;

    // The same class id goes in as both cascadeFilter and the Value filter.
    const QJsonArray combo =
        curl->getJson(kCombo +
                      QStringLiteral(
                          "GetTanuloListByOsztalyCsoportIdForCascadeCombobBox?cascadeFilter=%1&"
                          "filter[filters][0][field]=Value&filter[filters][0][operator]=eq&"
                          "filter[filters][0][value]=%1&filter[logic]=and&_=1")
                          .arg(id))
            .array();
    // Combo and grid must list the same number of students. The grid is sorted by name ascending,
    // so its first row must be the combo's first entry.
    ASSERT_EQ(combo.size(), rows.size());
    EXPECT_EQ(combo.first().toObject().value(QStringLiteral("Text")).toString(),
              rows.first().toObject().value(QStringLiteral("TanuloNeve")).toString());

    // The student-data requests arrive with names and values stripped of quotation marks.
    const QString student = combo.first().toObject().value(QStringLiteral("Value")).toString();
    // %1 takes the student Value and %2 the class id, in the order passed to arg.
    const QString bare =
        QStringLiteral(
            "?sort=&page=1&pageSize=100&group=&filter=&data={tanuloId:%1,osztalyCsoportId:%2}&_=1")
            .arg(student, id);
    struct Card {
        const char *request;
        const char *member;
    };
    const Card cards[] = {{"GetTanuloiAlapadatokGrid", "CimText"},
                          {"GetTanuloiGondviseloAdatokGrid", "GondviseloNeve"},
                          {"GetTanuloiTanugyiadatokGrid", "Naplosorszam"},
                          {"GetTanuloiEgyebAdatokGrid", "Allampolgarsag"}};
    // Each card must answer with exactly one data row, and that row must carry the member named on
    // the card; the member's value is not checked.
    for (const Card &card : cards) {
        SCOPED_TRACE(card.request);
        const QJsonArray data = curl->getJson(QStringLiteral("/api/OsztalyTanuloiAdatokApi/") +
                                              QLatin1String(card.request) + bare)
                                    .object()
                                    .value(QStringLiteral("Data"))
                                    .toArray();
        ASSERT_EQ(data.size(), 1);
        EXPECT_TRUE(data.first().toObject().contains(QLatin1String(card.member)));
    }
    // Fetches the basic-data grid again to check the content of CimText, which the loop above only
    // checks for presence.
    const QJsonObject basics =
        curl->getJson(QStringLiteral("/api/OsztalyTanuloiAdatokApi/GetTanuloiAlapadatokGrid") +
                      bare)
            .object()
            .value(QStringLiteral("Data"))
            .toArray()
            .first()
            .toObject();
    // The address text comes with HTML line breaks between its parts.
    EXPECT_TRUE(
        basics.value(QStringLiteral("CimText")).toString().contains(QStringLiteral("<br>")));
}

// Takes the first group the class teacher teaches and lists its students through the grid request.
TEST_F(DemoListsTest, GroupStudentsMatchTheTaughtGroup) {
    const auto curl = signedIn(DemoService::classTeacher());
    const QJsonArray groups =
        curl->getJson(kCombo + QStringLiteral("GetTanarTanitottTanulokFoglalkozasList?_=1"))
            .array();
    // ASSERT stops the test here, because .first() on an empty array has no group id to give.
    ASSERT_FALSE(groups.isEmpty());
    const QString group = groups.first().toObject().value(QStringLiteral("Value")).toString();
    // The group id is set into the Foglalkozas member of the data JSON; the CsakBukasraAllok value
    // of False is passed as a quoted string.
    const QJsonArray rows =
        curl->getJson(QStringLiteral("/api/TanarTanitottTanulokApi/"
                                     "GetTanarTanitottTanulokGrid?sort=&page=1&pageSize=100&group="
                                     "&filter=&data={\"FoglalkozasTipus\":\"-1\",\"Foglalkozas\":"
                                     "\"%1\",\"CsakBukasraAllok\":\"False\"}&_=1")
                          .arg(group))
            .object()
            .value(QStringLiteral("Data"))
            .toArray();
    // Every row must carry a non-empty name and ID as strings; a numeric ID would read as empty
    // and fail.
    ASSERT_GE(rows.size(), 10);
    for (const QJsonValue &row : rows) {
        EXPECT_FALSE(
            row.toObject().value(QStringLiteral("TanuloNevElotagNelkul")).toString().isEmpty());
        EXPECT_FALSE(row.toObject().value(QStringLiteral("ID")).toString().isEmpty());
    }
    // An unknown group has no students rather than someone else's.
    EXPECT_TRUE(curl->getJson(QStringLiteral(
                                  "/api/TanarTanitottTanulokApi/"
                                  "GetTanarTanitottTanulokGrid?data={\"Foglalkozas\":\"999999\"}"))
                    .object()
                    .value(QStringLiteral("Data"))
                    .toArray()
                    .isEmpty());
}

// For each grid, checks that every row carries each member in its list. Presence is checked with
// contains, so null or empty values still pass.
TEST_F(DemoListsTest, GridsCarryTheMembersTheWindowsRead) {
    const auto teacher = signedIn(DemoService::classTeacher());
    const auto student = signedIn(DemoService::student());
    const auto guardian = signedIn(DemoService::guardian());
    struct Case {
        const char *name;
        CurlClient *curl;
        QString path;
        QStringList members;
        // Defaults to false, so cases that leave it out take the Total-equals-rows branch.
        bool morePagesThanOne = false;
    };
    const QStringList lessonMembers{QStringLiteral("OraKezdeteDateST"), QStringLiteral("Oraszam"),
                                    QStringLiteral("TargyNevForNyomtatvany"),
                                    QStringLiteral("OsztalyNev"), QStringLiteral("TanarNev")};
    const QStringList homeworkMembers{QStringLiteral("HaziFeladatRogzitesDatuma"),
                                      QStringLiteral("HaziFeladatHatarido"),
                                      QStringLiteral("TantargyNev"), QStringLiteral("TanarNeve"),
                                      QStringLiteral("HaziFeladaSzoveg")};
    const QStringList testMembers{QStringLiteral("SzamonkeresDatuma"), QStringLiteral("TargyNev"),
                                  QStringLiteral("TanarNev"), QStringLiteral("ErtekelesModNev"),
                                  QStringLiteral("SzamonkeresMegnevezes")};
    const QStringList absenceMembers{QStringLiteral("MulasztasDatum"),
                                     QStringLiteral("Oraszam"),
                                     QStringLiteral("Targy"),
                                     QStringLiteral("TanarNeve"),
                                     QStringLiteral("MulasztasTipus_DNAME"),
                                     QStringLiteral("IgazolasTipus_DNAME"),
                                     QStringLiteral("Igazolt_BNAME"),
                                     QStringLiteral("Tema")};
    // The trailing "_=" has no value; the homework and tests paths are shared by two accounts
    // each.
    const QString homework = QStringLiteral(
        "/api/TanuloHaziFeladatApi/"
        "GetTanulotHaziFeladatGrid?sort=HaziFeladatHatarido-asc&page=1&pageSize=100&group=&filter=&"
        "data={\"RegiHaziFeladatokElrejtese\":true,\"ElkeszitettHaziFeladatokElrejtese\":true}&_=");
    const QString tests = QStringLiteral(
        "/api/TanuloBejelentettSzamonkeresekApi/"
        "GetBejelentettSzamonkeresekGrid?sort=SzamonkeresDatuma-asc~Oraszam-asc&page=1&pageSize="
        "100&group=&filter=&data={\"RegiSzamonkeresekElrejtese\":true}&_=");
    // The absences request has no page or pageSize parameters, yet Total must still equal the rows
    // returned.
    const QString absences = QStringLiteral(
        "/api/HianyzasokApi/GetHianyzasGrid?sort=MulasztasDatum-desc&group=&filter=&data={}&_=1");
    const Case cases[] = {
        {"lessons to log", teacher.get(),
         QStringLiteral("/api/NemNaplozottTanorakApi/"
                        "GetNemNaplozottTanorakGrid?sort=OraKezdeteTimeText-ascs~OraKezdeteDate-"
                        "asc&page=1&pageSize=100&group=&filter=&data={CsakAHelyettesiteseim:false,"
                        "HelyettesitettOraimIs:false,JovobeniOrakMegjelenitese:false}&_=1"),
         lessonMembers},
        {"student's homework", student.get(), homework, homeworkMembers, true},
        {"guardian's homework", guardian.get(), homework, homeworkMembers, true},
        {"announced tests", student.get(), tests, testMembers, true},
        {"absences", student.get(), absences, absenceMembers},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject grid = c.curl->getJson(c.path).object();
        const QJsonArray rows = grid.value(QStringLiteral("Data")).toArray();
        // A paged grid must fill the whole first page of 100 rows and report a larger Total; an
        // unpaged grid must report exactly the rows it sent.
        if (c.morePagesThanOne) {
            // The first page of 100 rows; the total counts them all.
            EXPECT_EQ(rows.size(), 100);
            EXPECT_GT(grid.value(QStringLiteral("Total")).toInt(), 100);
        } else {
            EXPECT_EQ(grid.value(QStringLiteral("Total")).toInt(), rows.size());
        }
        // The two-row minimum applies to both branches, so a paged grid already passes it at 100.
        EXPECT_GE(rows.size(), 2);
        for (const QJsonValue &row : rows)
            for (const QString &member : c.members)
                EXPECT_TRUE(row.toObject().contains(member)) << member.toStdString();
    }

    // Absences come newest first, dates written with their time part.
    const QJsonArray rows =
        student->getJson(absences).object().value(QStringLiteral("Data")).toArray();
    // Compares the date strings as text. The newest-first order holds only because this date
    // format sorts correctly character by character.
    for (qsizetype i = 1; i < rows.size(); ++i)
        EXPECT_GE(rows[i - 1].toObject().value(QStringLiteral("MulasztasDatum")).toString(),
                  rows[i].toObject().value(QStringLiteral("MulasztasDatum")).toString());
    // rows comes from a fresh request, so this check stands apart from the loop's checks on the
    // same grid.
    EXPECT_TRUE(rows.first()
                    .toObject()
                    .value(QStringLiteral("MulasztasDatum"))
                    .toString()
                    .contains(QLatin1Char('T')));
}

// Checks two grade grids, the student's own and a teacher's view of a classmate, for encoded
// accents and well-formed grade spans.
TEST_F(DemoListsTest, GradeGridsHoldSpanFragmentsWithLetterReferences) {
    const auto student = signedIn(DemoService::student());
    const auto teacher = signedIn(DemoService::classTeacher());
    const QString classId =
        teacher->getJson(kCombo + QStringLiteral("GetTanitottOsztalyokList?_=1"))
            .array()
            .first()
            .toObject()
            .value(QStringLiteral("Value"))
            .toString();
    // .at(1) takes the second student of the class, so the combo list needs at least two entries.
    const QString someone =
        teacher
            ->getJson(kCombo +
                      QStringLiteral(
                          "GetTanuloListByOsztalyCsoportIdForCascadeCombobBox?cascadeFilter=%1")
                          .arg(classId))
            .array()
            .at(1)
            .toObject()
            .value(QStringLiteral("Value"))
            .toString();
    struct Case {
        const char *name;
        CurlClient *curl;
        QString path;
    };
    const Case cases[] = {
        {"own grades", student.get(),
         QStringLiteral("/api/TanuloErtekelesByTanuloApi/"
                        "GetTanuloErtekelesByTanuloGridTanuloView?sort=&group=&filter=&data={"
                        "\"tanuloId\":\"-1\",\"oktatasiNevelesiFeladatId\":\"1158\","
                        "\"isOsztalyAtlagMegjelenik\":\"False\"}&_=1")},
        {"a student of the class", teacher.get(),
         QStringLiteral(
             "/api/TanuloErtekelesByTanuloApi/"
             "GetTanuloErtekelesByTanuloGrid?sort=&group=&filter=&data={\"tanuloId\":\"%1\","
             "\"oktatasiNevelesiFeladatId\":\"1158\",\"isOsztalyAtlagMegjelenik\":\"False\"}&_=1")
             .arg(someone)},
    };
    // Attributes must appear in this order. data-suly and data-ertekelestema may be empty,
    // data-datum holds only digits and dots, and data-ertekelonyomtatasinev must be non-empty. The
    // span text is a single digit from 1 to 5.
    const QRegularExpression span(
        QStringLiteral("<span[^>]*data-suly='[^']*'[^>]*data-ertekelestema='[^']*'[^>]*data-datum='"
                       "[0-9.]+'[^>]*data-ertekelonyomtatasinev='[^']+'[^>]*>[1-5]</span>"));
    const QRegularExpression rawAccent(QStringLiteral("[áéíóöőúüűÁÉÍÓÖŐÚÜŰ]"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Uses the raw reply instead of getJson, because the accent checks below run on the body
        // bytes as sent.
        const auto reply = c.curl->get(c.path);
        const QJsonArray rows =
            QJsonDocument::fromJson(reply.body).object().value(QStringLiteral("Data")).toArray();
        ASSERT_GE(rows.size(), 5);
        // Accented letters travel as numeric references, ő and ű with the numbers 245 and 251.
        EXPECT_FALSE(rawAccent.match(QString::fromUtf8(reply.body)).hasMatch());
        EXPECT_TRUE(reply.body.contains("&#"));
        int spans = 0;
        bool termRowWithoutMonths = false;
        // spans counts every span across all cells of all rows and needs at least ten.
        // termRowWithoutMonths needs at least one row that lacks the Szeptember member.
        for (const QJsonValue &value : rows) {
            const QJsonObject row = value.toObject();
            EXPECT_FALSE(row.value(QStringLiteral("TantargyNev")).toString().isEmpty());
            termRowWithoutMonths |= !row.contains(QStringLiteral("Szeptember"));
            for (const QString &key : row.keys()) {
                // Non-string members read as empty strings here, so they count no spans.
                const QString cell = row.value(key).toString();
                spans += int(cell.count(QStringLiteral("<span")));
                // count adds each span in a cell, while match needs just one span in the cell to
                // fit the pattern.
                if (cell.contains(QStringLiteral("<span"))) {
                    EXPECT_TRUE(span.match(cell).hasMatch()) << cell.toStdString();
                }
            }
        }
        EXPECT_GE(spans, 10);
        EXPECT_TRUE(termRowWithoutMonths);
    }
}

} // namespace
