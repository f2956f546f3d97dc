/*
 * Requests the document printer's xls workbooks from the demo service with today pinned to
 * 2025-06-25, and reads them back through XlsxPeek. SetUp signs the fixture's client in as the
 * class teacher and stores the internal id that document() posts as a one-element id list,
 * together with the action name. decode() turns the reply's nested Item2.Item2 number array into
 * file bytes. The tests check sheet titles and cells by column and row, and require that given
 * edge cases appear somewhere in the data. They also cover replies that carry no file and a
 * request sent without the verification token.
 */
#include "CurlClient.h"
#include "XlsxPeek.h"
#include "support/DemoService.h"
#include "support/DemoSuite.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The document printer's workbooks, read back as the client would get them: after the
// year-end close, so that half-year and year-end marks are in.
class DemoWorkbookTest : public DemoSuite<DemoWorkbookTest> {
public:
    static QStringList serviceArguments() {
        return {QStringLiteral("--today"), QStringLiteral("2025-06-25")};
    }

protected:
    // Reads the first Value of this list as the signed-in user's id for the document requests; the
    // callers treat an empty result as a failure.
    static QString internalIdOf(const CurlClient &curl) {
        return curl.firstValue(QStringLiteral(
            "/api/ComboBoxHelperApi/GetPedagogusokListForNyomtatvanyokCBByFelhasznaloId?_=1"));
    }
    // Returns early after a fatal failure in the base SetUp, so no sign-in is tried then;
    // otherwise every test starts signed in, with internalId set.
    void SetUp() override {
        DemoSuite::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(curl.signInFully(DemoService::classTeacher()));
        internalId = internalIdOf(curl);
        ASSERT_FALSE(internalId.isEmpty());
    }

    // Posts a compact JSON body holding ControllerAction, listMember as a one-element array of id,
    // and NyomtatvanyTipus "xls" to /Nyomtatvanyok/Nyomtatvanyok/ followed by action. withToken
    // adds an X-Request-Verification-Token header made of 'A' characters; without it the request
    // is identical but has no such header.
    CurlClient::Reply document(const QString &action, const QString &listMember, const QString &id,
                               bool withToken = true) const {
        const QByteArray body =
            QJsonDocument(QJsonObject{{QStringLiteral("ControllerAction"), action},
                                      {listMember, QJsonArray{id}},
                                      {QStringLiteral("NyomtatvanyTipus"), QStringLiteral("xls")}})
                .toJson(QJsonDocument::Compact);
        QStringList headers;
        if (withToken)
            headers << QStringLiteral("X-Request-Verification-Token: ") +
                           QString(151, QLatin1Char('A'));
        return curl.post(QStringLiteral("/Nyomtatvanyok/Nyomtatvanyok/") + action, body,
                         "application/json; charset=utf-8", headers);
    }
    // The bytes of a document reply, as the client decodes them.
    static QByteArray decode(const QByteArray &reply) {
        // Any missing level, such as no Item2 object, yields an empty array, so a reply without a
        // file decodes to no bytes, which the nothing-to-print test relies on.
        const QJsonArray numbers = QJsonDocument::fromJson(reply)
                                       .object()
                                       .value(QStringLiteral("Item2"))
                                       .toObject()
                                       .value(QStringLiteral("Item2"))
                                       .toArray();
        QByteArray bytes;
        // Each element must be a JSON number from 0 to 255 and becomes one byte, e.g. [80, 75]
        // gives the bytes 0x50 0x4B.
        for (const QJsonValue &number : numbers) {
            EXPECT_TRUE(number.isDouble());
            EXPECT_GE(number.toInt(), 0);
            EXPECT_LE(number.toInt(), 255);
            bytes.append(char(number.toInt()));
        }
        return bytes;
    }
    // Lets sheet titles and group captions be compared while ignoring blanks and dots, e.g. "9.a
    // angol" becomes "9aangol".
    static QString stripped(QString text) {
        return text.remove(QLatin1Char(' ')).remove(QLatin1Char('.'));
    }

    // One client per fixture, built on the running service and signed in by SetUp.
    CurlClient curl{*service};
    QString internalId;
};

TEST_F(DemoWorkbookTest, TeacherGradeWorkbookHasOneSheetPerTaughtGroup) {
    const auto reply = document(QStringLiteral("PedagogusAltalAdottOsztalyzatok"),
                                QStringLiteral("PedagogusIdList"), internalId);
    // The bytes must open as a zip archive with a shared-strings part, so text cells come from the
    // shared string table.
    const XlsxPeek book(decode(reply.body));
    ASSERT_TRUE(book.isValid());
    EXPECT_TRUE(book.entries().contains(QStringLiteral("xl/sharedStrings.xml")));

    QStringList groups;
    // Group captions are stripped the same way as the sheet names, so the containment check below
    // ignores blanks and dots.
    for (const QJsonValue &group :
         QJsonDocument::fromJson(
             curl.get(QStringLiteral(
                          "/api/ComboBoxHelperApi/GetTanarTanitottTanulokFoglalkozasList?_=1"))
                 .body)
             .array())
        groups << stripped(group.toObject().value(QStringLiteral("Text")).toString());
    const QStringList titles = book.sheetTitles();
    ASSERT_GE(titles.size(), 3);
    // An average is a digit 1 to 5, a comma and two digits, e.g. "3,75".
    const QRegularExpression average(QStringLiteral("^[1-5],\\d\\d$"));
    // Each flag must become true somewhere in the workbook: a cell holding several grades, an
    // average starting with 1, a row without grades, an exempt row, and a half-year mark of "-".
    bool severalInACell = false, failing = false, withoutGrades = false, exempt = false,
         notYetThere = false;
    // Sheets are numbered from 1, as XlsxPeek::cell expects, while titles is indexed from 0.
    for (int sheet = 1; sheet <= titles.size(); ++sheet) {
        const QString title = titles.at(sheet - 1);
        SCOPED_TRACE(title.toStdString());
        // "N name": the number, a space, and a name that one of the taught groups contains.
        ASSERT_TRUE(title.startsWith(QString::number(sheet) + QLatin1Char(' ')));
        // The name is everything after the first blank, e.g. "2 9.a angol" gives "9.a angol",
        // stripped to "9aangol", which must occur inside some stripped group caption.
        const QString name = stripped(title.section(QLatin1Char(' '), 1));
        EXPECT_TRUE(std::any_of(groups.begin(), groups.end(),
                                [&](const QString &g) { return g.contains(name); }));

        // Row 1 holds headings; student rows start at row 2 and run until column 1 is blank after
        // trimming, so the loop leaves row one past the last student.
        int row = 2;
        for (; !book.cell(sheet, 1, row).trimmed().isEmpty(); ++row) {
            // Column 1 numbers the students from 1, column 2 must be filled, and column 3 must be
            // exactly 11 characters long.
            EXPECT_EQ(book.cell(sheet, 1, row), QString::number(row - 1));
            EXPECT_FALSE(book.cell(sheet, 2, row).isEmpty());
            EXPECT_EQ(book.cell(sheet, 3, row).size(), 11);
            // Columns 5 to 9 and 11 to 16 hold grade lists: empty, or digits 1 to 5 joined by
            // single blanks such as "4 5 3". Column 10 is the half-year mark, 17 the year-end mark
            // and 18 the average.
            for (int column : {5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16}) {
                const QString grades = book.cell(sheet, column, row);
                EXPECT_TRUE(QRegularExpression(QStringLiteral("^([1-5]( [1-5])*)?$"))
                                .match(grades)
                                .hasMatch())
                    << grades.toStdString();
                severalInACell |= grades.contains(QLatin1Char(' '));
            }
            const QString mean = book.cell(sheet, 18, row);
            const QString half = book.cell(sheet, 10, row);
            // The exempt case is checked before the empty-average case, because an exempt row also
            // has an empty average and would otherwise count as a row without grades.
            if (half == QStringLiteral("Felmentett")) {
                // Exempt from grading: no grades, no average, no year-end mark.
                exempt = true;
                EXPECT_TRUE(mean.isEmpty());
                EXPECT_EQ(book.cell(sheet, 17, row), QStringLiteral("Felmentett"));
                continue;
            }
            // Apart from exemption, an empty average means the row has no grades: the half-year
            // cell is empty or "-", and the year-end cell stays empty.
            if (mean.isEmpty()) {
                withoutGrades = true;
                // The newcomer was not in the group yet at the half-year close.
                EXPECT_TRUE(half.isEmpty() || half == QStringLiteral("-")) << half.toStdString();
                notYetThere |= half == QStringLiteral("-");
                EXPECT_TRUE(book.cell(sheet, 17, row).isEmpty());
                continue;
            }
            // A graded row needs a well-formed average, and both term marks, columns 10 and 17,
            // must be single digits from 1 to 5.
            EXPECT_TRUE(average.match(mean).hasMatch()) << mean.toStdString();
            failing |= mean.startsWith(QLatin1Char('1'));
            for (int term : {10, 17})
                EXPECT_TRUE(QRegularExpression(QStringLiteral("^[1-5]$"))
                                .match(book.cell(sheet, term, row))
                                .hasMatch());
        }
        // row - 2 is the number of student rows, e.g. a first blank column-1 cell in row 12 means
        // 10 students; each sheet needs at least 8.
        EXPECT_GE(row - 2, 8);
    }
    EXPECT_TRUE(severalInACell);
    EXPECT_TRUE(failing);
    EXPECT_TRUE(withoutGrades);
    EXPECT_TRUE(exempt);
    EXPECT_TRUE(notYetThere);
}

TEST_F(DemoWorkbookTest, ClassStatisticsFollowTheSubjectColumnsWithTheFourCounts) {
    // Takes the Value of the first class in the taught-classes list.
    const QString classId =
        QJsonDocument::fromJson(
            curl.get(QStringLiteral(
                         "/api/ComboBoxHelperApi/GetTanitottOsztalyokList?isVegyes=True&_=1"))
                .body)
            .array()
            .first()
            .toObject()
            .value(QStringLiteral("Value"))
            .toString();
    const XlsxPeek book(decode(document(QStringLiteral("OsztalyEvVegiStatisztika"),
                                        QStringLiteral("OsztalyIdList"), classId)
                                   .body));
    ASSERT_TRUE(book.isValid());
    ASSERT_GE(book.sheetTitles().size(), 1);
    // Scans row 2 from column 3 for the first heading containing "Tanulm" and gives up at column
    // 25. Columns 3 to end - 1 are subject columns, at least 8 of them. If the heading is in
    // column 14, there are 11 subject columns and the four counts sit in columns 16 to 19.
    int end = 3;
    while (end < 25 && !book.cell(1, end, 2).contains(QStringLiteral("Tanulm")))
        ++end;
    ASSERT_LT(end, 25);
    EXPECT_GE(end - 3, 8);
    for (int count = 0; count < 4; ++count)
        EXPECT_FALSE(book.cell(1, end + 2 + count, 2).isEmpty());

    int students = 0;
    bool zero = false, notWhole = false;
    // Student rows start at row 3 and continue while column 2 is filled; column 1 must be filled
    // too.
    for (int row = 3; !book.cell(1, 2, row).isEmpty(); ++row) {
        ++students;
        EXPECT_FALSE(book.cell(1, 1, row).isEmpty());
        // A subject cell may be empty, a whole mark from 1 to 5, or other text; the other-text
        // kind must appear at least once.
        for (int column = 3; column < end; ++column) {
            const QString value = book.cell(1, column, row);
            bool whole = false;
            const int mark = value.toInt(&whole);
            if (whole) {
                EXPECT_GE(mark, 1);
                EXPECT_LE(mark, 5);
            }
            notWhole |= !value.isEmpty() && !whole;
        }
        // All four count columns must parse as integers in every row, and at least one of them
        // must be exactly "0" somewhere.
        for (int count = 0; count < 4; ++count) {
            bool number = false;
            book.cell(1, end + 2 + count, row).toInt(&number);
            EXPECT_TRUE(number);
            zero |= book.cell(1, end + 2 + count, row) == QStringLiteral("0");
        }
    }
    EXPECT_GE(students, 20);
    EXPECT_TRUE(zero);
    EXPECT_TRUE(notWhole);
}

TEST_F(DemoWorkbookTest, ProgressLogListsLoggedLessonsPerGroup) {
    const auto reply = document(QStringLiteral("HaladasiMunkafuzetTanaronkent"),
                                QStringLiteral("PedagogusIdList"), internalId);
    // The raw JSON reply is measured first; replies without a file stay under 2000 bytes, as the
    // next test shows.
    EXPECT_GE(reply.body.size(), 2000);
    const XlsxPeek book(decode(reply.body));
    ASSERT_TRUE(book.isValid());
    ASSERT_GE(book.sheetTitles().size(), 3);
    int headingsOnly = 0;
    // Every title starts with its sheet number and a blank; data rows run from row 2 while column
    // 6 is filled.
    for (int sheet = 1; sheet <= book.sheetTitles().size(); ++sheet) {
        SCOPED_TRACE(book.sheetTitles().at(sheet - 1).toStdString());
        EXPECT_TRUE(
            book.sheetTitles().at(sheet - 1).startsWith(QString::number(sheet) + QLatin1Char(' ')));
        int row = 2;
        for (; !book.cell(sheet, 6, row).trimmed().isEmpty(); ++row) {
            // Column 1 numbers the rows from 1, column 4 must be filled, and column 5 holds a date
            // with a trailing dot, such as "2024.09.02.".
            EXPECT_EQ(book.cell(sheet, 1, row), QString::number(row - 1));
            EXPECT_FALSE(book.cell(sheet, 4, row).isEmpty());
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^20\\d\\d\\.\\d\\d\\.\\d\\d\\.$"))
                            .match(book.cell(sheet, 5, row))
                            .hasMatch());
        }
        // One study group has not met yet: its sheet holds the headings alone.
        if (book.sheetTitles().at(sheet - 1).endsWith(QStringLiteral(" (új csoport)"))) {
            // The group with nothing logged has no data rows, but row 1 still holds the "Óraszám"
            // heading in column 6.
            ++headingsOnly;
            EXPECT_EQ(row - 2, 0);
            EXPECT_EQ(book.cell(sheet, 6, 1), QStringLiteral("Óraszám"));
        } else {
            // Every other group must list at least 20 logged lessons.
            EXPECT_GE(row - 2, 20);
        }
    }
    // Exactly one headings-only sheet is allowed.
    EXPECT_EQ(headingsOnly, 1);
}

TEST_F(DemoWorkbookTest, NothingToPrintGivesAShortReplyWithoutAFile) {
    CurlClient trainee(*service);
    // A second client, signed in as the trainee, provides the id of a teacher without groups.
    ASSERT_TRUE(trainee.signInFully(DemoService::trainee()));
    const QString traineeId = internalIdOf(trainee);
    ASSERT_FALSE(traineeId.isEmpty());

    // shortFault switches on the service's "short-document" fault just before that case's request.
    struct Case {
        const char *name;
        QString id;
        bool shortFault;
    };
    // Three ways to get no file: an id with no groups, an id that matches no teacher, and the
    // class teacher's own id with the fault on.
    const Case cases[] = {
        {"teacher without groups", traineeId, false},
        {"unknown teacher", QStringLiteral("999999"), false},
        {"short-document switched on", internalId, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.shortFault) {
            // The check after the loop expects this fault to be spent by the one request that
            // follows.
            ASSERT_TRUE(service->setFault(QStringLiteral("short-document"), {}, 1));
        }
        const auto reply = document(QStringLiteral("HaladasiMunkafuzetTanaronkent"),
                                    QStringLiteral("PedagogusIdList"), c.id);
        // A reply without a file is still a JSON object, under 2000 bytes, and it decodes to no
        // bytes.
        EXPECT_LT(reply.body.size(), 2000);
        EXPECT_TRUE(QJsonDocument::fromJson(reply.body).isObject());
        EXPECT_TRUE(decode(reply.body).isEmpty());
    }
    // The fault was used up by that one request.
    EXPECT_GE(document(QStringLiteral("HaladasiMunkafuzetTanaronkent"),
                       QStringLiteral("PedagogusIdList"), internalId)
                  .body.size(),
              2000);
}

TEST_F(DemoWorkbookTest, DocumentRequestWithoutVerificationTokenIsRefused) {
    const auto reply = document(QStringLiteral("PedagogusAltalAdottOsztalyzatok"),
                                QStringLiteral("PedagogusIdList"), internalId, false);
    // Only the header differs from the other tests, with the same body and session, so the 400
    // answer comes from the missing token.
    EXPECT_EQ(reply.status, 400);
    EXPECT_FALSE(QJsonDocument::fromJson(reply.body).isObject());
}

} // namespace
