// The loaders against the demo service, signed in through the runner as each role would be.
#include "service/loaders/GradeLoaders.h"
#include "service/loaders/ReferenceLoaders.h"
#include "service/loaders/TestFiles.h"
#include "service/xlsx/MibReadXlsx.h"
#include "support/DemoClient.h"
#include "support/DemoService.h"
#include "support/DemoSuite.h"
#include "support/Utf8Text.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// One run of the client with its loaders.
struct Client : DemoClient {
    using DemoClient::DemoClient;
    // Both loader sets are built on the client's context, so the tables, files and runner they
    // fill are the ones the tests read through client.context.
    ReferenceLoaders loaders{context};
    GradeLoaders grades{context};

    // Lists the plain files in the archive folder, so a test can count how many downloads were
    // archived.
    QStringList archive() const {
        return QDir(context.folders.archiveFolder()).entryList(QDir::Files);
    }
};

class DemoLoaders : public DemoSuite<DemoLoaders> {
protected:
    // The demo service is shared by the whole suite, so each test clears any fault and the request
    // log first. requestCount then counts only that test's requests.
    void SetUp() override {
        DemoSuite::SetUp();
        service->clearFault();
        service->clearRequests();
    }
    // The number of requests the demo service has logged since SetUp cleared its log.
    static int requestCount() { return int(service->requests().size()); }
};

TEST_F(DemoLoaders, ClassTeacherTablesAreFilledOnce) {
    Client client(*service);
    ASSERT_TRUE(client.signIn(DemoService::classTeacher()));
    const SharedTables &t = client.context.tables;

    // The own class is loaded before its students. The students check below relies on OwnClass
    // already being filled.
    ASSERT_TRUE(client.loaders.LoadOwnClass());
    EXPECT_FALSE(t.OwnClass.Id.isEmpty());
    EXPECT_EQ(t.OwnClass.Name, L("9.a"));
    ASSERT_TRUE(client.loaders.LoadOwnClassStudents());
    EXPECT_GT(t.OwnClass.StudentCount(), 0);
    for (const OwnClassStudent &student : t.OwnClass.Students)
        EXPECT_FALSE(student.Id.isEmpty() || student.Name.isEmpty());

    ASSERT_TRUE(client.loaders.LoadTeachers());
    ASSERT_TRUE(client.loaders.LoadClassesAndGroups());
    ASSERT_TRUE(client.loaders.LoadGroups());
    EXPECT_TRUE(t.TeacherNames.contains(L("Kovács Katalin")))
        << t.TeacherNames.join('|').toStdString();
    EXPECT_EQ(t.TeacherNames.size(), t.TeacherTable.size());
    EXPECT_TRUE(t.ClassGroupNames.contains(L("9.a")));
    EXPECT_EQ(t.ClassGroupNames.size(), t.ClassGroupTable.size());
    EXPECT_FALSE(t.GroupNames.isEmpty());
    EXPECT_EQ(t.GroupNames.size(), t.GroupTable.size());
    for (const TeacherEntry &teacher : t.TeacherTable)
        EXPECT_FALSE(teacher.Id.isEmpty() || teacher.Name.isEmpty())
            << teacher.FullText.toStdString();

    // Repeating the three table loads must send no request and leave the names as they were,
    // because the tables are already filled.
    const int before = requestCount();
    const QStringList teachers = t.TeacherNames;
    EXPECT_TRUE(client.loaders.LoadTeachers());
    EXPECT_TRUE(client.loaders.LoadClassesAndGroups());
    EXPECT_TRUE(client.loaders.LoadGroups());
    EXPECT_EQ(requestCount(), before);
    EXPECT_EQ(t.TeacherNames, teachers);

    // The grid has one entry per student loaded earlier into OwnClass.
    const std::optional<QJsonArray> students = client.loaders.LoadOwnClassStudentGrid();
    ASSERT_TRUE(students);
    EXPECT_EQ(students->size(), t.OwnClass.StudentCount());
    EXPECT_TRUE(client.recorder.boxes.isEmpty());
}

TEST_F(DemoLoaders, GradeWorkbookSheetsMatchTheTaughtGroupsAndTheirStudents) {
    Client client(*service);
    ASSERT_TRUE(client.signIn(DemoService::classTeacher()));
    SharedTables &t = client.context.tables;
    ASSERT_TRUE(client.grades.LoadInternalTeacherId());
    EXPECT_FALSE(t.InternalTeacherId.isEmpty());
    ASSERT_TRUE(client.loaders.LoadGroups());
    // Groups are loaded first, so the sheet titles below can be matched against GroupNames. The
    // one download leaves exactly one file in the archive.
    ASSERT_TRUE(client.grades.LoadTeacherGradeWorkbook(L("Névsorok")));
    EXPECT_EQ(client.archive().size(), 1);

    TMibReadXlsx workbook(client.context.runner.files().teacherGradeWorkbook);
    ASSERT_FALSE(workbook.FileName().isEmpty());
    ASSERT_GT(workbook.SheetCount(), 0);
    for (int sheet = 1; sheet <= workbook.SheetCount(); ++sheet) {
        const QString title = workbook.SheetName(sheet);
        // Each sheet title must map to a known group name, and after the lookup CurrentGroupId
        // must not be "0".
        EXPECT_TRUE(t.GroupNames.contains(t.FindGroupForSheet(title, true))) << title.toStdString();
        EXPECT_NE(t.CurrentGroupId, L("0")) << title.toStdString();

        workbook.SelectSheet(sheet);
        int rows = 0;
        // Student rows start at row 2 and end at the first row whose column 1 is blank. Columns 2
        // and 3 go to SetStudentName at index r - 2, so row 2 fills index 0.
        for (int r = 2; !workbook.CellText(1, r).trimmed().isEmpty(); ++r, ++rows)
            t.SetStudentName(r - 2, workbook.CellText(2, r), workbook.CellText(3, r));
        ASSERT_GT(rows, 0) << title.toStdString();
        // The ids are cleared, so the check after LoadGroupStudentIds shows that this call filled
        // them for this sheet's students.
        for (int k = 0; k < rows; ++k)
            t.StudentNameTable[k].Id.clear();
        ASSERT_TRUE(client.loaders.LoadGroupStudentIds());
        for (int k = 0; k < rows; ++k)
            EXPECT_FALSE(t.StudentNameTable[k].Id.isEmpty())
                << title.toStdString() << ": " << t.StudentNameTable[k].Name.toStdString();
    }
    EXPECT_TRUE(client.recorder.boxes.isEmpty());

    // Fetched again only when the user says so.
    const int before = requestCount();
    // The recorder answers the next question with no. The existing workbook is then kept: no
    // request is sent, the archive stays at one file, and the load still reports success.
    client.recorder.answers = {false};
    EXPECT_TRUE(client.grades.LoadTeacherGradeWorkbook(L("Jegyek")));
    EXPECT_EQ(requestCount(), before);
    EXPECT_EQ(client.archive().size(), 1);
}

TEST_F(DemoLoaders, ProgressLogAndClassStatisticsAreSavedAndArchived) {
    Client client(*service);
    ASSERT_TRUE(client.signIn(DemoService::classTeacher()));
    ASSERT_TRUE(client.grades.LoadInternalTeacherId());
    ASSERT_TRUE(client.loaders.LoadProgressLogDocument());
    EXPECT_GT(TMibReadXlsx(client.context.runner.files().progressLogWorkbook).SheetCount(), 0);

    // The class statistics workbook is loaded after the own class. Together with the progress log,
    // the two downloads leave two archived files.
    ASSERT_TRUE(client.loaders.LoadOwnClass());
    ASSERT_TRUE(client.grades.LoadClassStatsWorkbook());
    TMibReadXlsx stats(client.context.runner.files().classStatsWorkbook);
    ASSERT_GT(stats.SheetCount(), 0);
    EXPECT_FALSE(stats.CellText(1, 3).isEmpty()); // the first student
    EXPECT_EQ(client.archive().size(), 2);
    EXPECT_TRUE(client.recorder.boxes.isEmpty());
}

// The trainee account signs in but gets no progress log. The load fails with a single box carrying
// the caption checked below, no workbook file appears, and nothing is archived.
TEST_F(DemoLoaders, TraineeWithoutGroupsGetsNoProgressLog) {
    Client client(*service);
    ASSERT_TRUE(client.signIn(DemoService::trainee()));
    ASSERT_TRUE(client.grades.LoadInternalTeacherId());
    EXPECT_FALSE(client.loaders.LoadProgressLogDocument());
    ASSERT_EQ(client.recorder.boxes.size(), 1);
    EXPECT_EQ(client.recorder.boxes[0].caption, L("Információ"));
    EXPECT_FALSE(QFile::exists(client.context.runner.files().progressLogWorkbook));
    EXPECT_TRUE(client.archive().isEmpty());
}

TEST_F(DemoLoaders, StudentGridsAndOwnGrades) {
    Client client(*service);
    ASSERT_TRUE(client.signIn(DemoService::student()));
    // Both loaders share one signature, so a pointer-to-member loop applies the same checks. Each
    // root must be an array whose first object holds a Data array.
    for (std::optional<QJsonValue> (ReferenceLoaders::*load)() :
         {&ReferenceLoaders::LoadHomework, &ReferenceLoaders::LoadTests}) {
        const std::optional<QJsonValue> root = (client.loaders.*load)();
        ASSERT_TRUE(root);
        ASSERT_TRUE(root->isArray());
        EXPECT_TRUE(root->toArray().at(0).toObject().value(QStringLiteral("Data")).isArray());
    }
    // Own grades are fetched through the runner directly, and the reply is then parsed by
    // ReadGradeGrid.
    const std::optional<Reply> reply = client.context.runner.run(
        Request::of(RequestId::reqOwnGrades, QStringLiteral("Diák jegyek lekérése...")));
    ASSERT_TRUE(reply);
    const auto rows = client.grades.ReadGradeGrid(*reply);
    ASSERT_TRUE(rows.has_value());
    ASSERT_FALSE(rows->isEmpty());
    int grades = 0;
    for (const GradeGridRow &row : *rows) {
        EXPECT_FALSE(row.Subject.isEmpty());
        // Subjects must arrive with HTML character references already decoded, and each average is
        // at most four characters long.
        EXPECT_FALSE(row.Subject.contains(QStringLiteral("&#"))) << row.Subject.toStdString();
        EXPECT_LE(row.Average.size(), 4);
        for (const QString &cell : row.Cells)
            for (const GradeEntry &entry : gradegrid::ParseGradeCell(cell)) {
                EXPECT_FALSE(entry.GradeText.isEmpty());
                ++grades;
            }
    }
    EXPECT_GT(grades, 0);
    EXPECT_TRUE(client.recorder.boxes.isEmpty());
}

TEST_F(DemoLoaders, TeacherLessonsToLog) {
    Client client(*service);
    ASSERT_TRUE(client.signIn(DemoService::teacher()));
    const std::optional<QJsonValue> grid = client.loaders.LoadLessonsToLog();
    ASSERT_TRUE(grid);
    EXPECT_TRUE(grid->toArray().at(0).toObject().value("Data").isArray());
}

// A normal download first sets a baseline workbook that starts with "PK".
TEST_F(DemoLoaders, ShortDocumentKeepsThePreviousWorkbook) {
    Client client(*service);
    ASSERT_TRUE(client.signIn(DemoService::classTeacher()));
    ASSERT_TRUE(client.grades.LoadInternalTeacherId());
    ASSERT_TRUE(client.grades.LoadTeacherGradeWorkbook(L("Jegyek")));
    const QString path = client.context.runner.files().teacherGradeWorkbook;
    const QByteArray previous = readFile(path);
    ASSERT_TRUE(previous.startsWith("PK"));

    // The short-document fault is set for the endpoint named here, so the next workbook download
    // from it comes back short.
    ASSERT_TRUE(service->setFault(QStringLiteral("short-document"),
                                  QStringLiteral("PedagogusAltalAdottOsztalyzatok"), 1));
    // Answering yes lets the download go ahead. The short document must then be refused, the
    // previous bytes kept, and an error box must follow the question box, with the archive still
    // at one file.
    client.recorder.answers = {true};
    EXPECT_FALSE(client.grades.LoadTeacherGradeWorkbook(L("Jegyek")));
    EXPECT_EQ(readFile(path), previous);
    ASSERT_EQ(client.recorder.boxes.size(), 2); // the question, then why nothing was saved
    EXPECT_EQ(client.recorder.boxes[1].icon, MessageBackend::Icon::Error);
    EXPECT_EQ(client.archive().size(), 1);
}

} // namespace
