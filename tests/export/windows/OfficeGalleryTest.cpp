// Every export dialog but the timetable's writes its workbook and its document from the demo
// service's data; LibreOffice turns each into a PDF, whose text shows that the suite read it
// as laid out. With ZENOBIT_OFFICE_GALLERY naming a folder, the files and their PDFs are kept
// there to be looked at (scripts/office-gallery makes page images of them).
#include "app/gui/GradeExportDialogs.h"
#include "base/gui/DialogSeam.h"
#include "base/gui/PreviousNextChooser.h"
#include "export/gui/ExportDialog.h"
#include "export/gui/NameListGroups.h"
#include "export/kinds/ExportKinds.h"
#include "export/office/LibreOffice.h"
#include "export/office/OfficeReadBack.h"
#include "export/windows/FakeGradeWindow.h"
#include "grades/gui/AtRiskStudentsWindow.h"
#include "grades/gui/ClassStudentGradesWindow.h"
#include "grades/gui/GradeChartDialog.h"
#include "grades/gui/GradeStatisticsWindow.h"
#include "grades/gui/GradeWindowSet.h"
#include "grades/gui/GroupGradesWindow.h"
#include "grades/gui/OwnGradesWindow.h"
#include "grades/gui/StudentGradesView.h"
#include "school/gui/AbsencesWindow.h"
#include "school/gui/CheckListWindow.h"
#include "school/gui/HomeworkWindow.h"
#include "school/gui/LessonsToLogWindow.h"
#include "school/gui/NameListWindow.h"
#include "school/gui/ProgressLogWindow.h"
#include "school/gui/SchoolWindowSet.h"
#include "school/gui/TeacherListWindow.h"
#include "service/xlsx/MibReadXlsx.h"
#include "support/DemoContext.h"
#include "support/DemoService.h"
#include "support/DemoWindowsSuite.h"
#include "support/FakePrinter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Shows nothing; an export dialog shown modally is handed to `onExport`.
struct GalleryDialogs : DialogSeam {
    std::function<void(ExportDialog &)> onExport;
    std::optional<QFont> chooseFont(const QFont &, QWidget *) override { return std::nullopt; }
    void showModal(QDialog &dialog) override {
        if (auto *exportDialog = dynamic_cast<ExportDialog *>(&dialog); exportDialog && onExport)
            onExport(*exportDialog);
    }
};

QString PdfText(const QString &pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class OfficeGallery : public DemoWindowsSuite<OfficeGallery> {
public:
    static QStringList serviceArguments() { return TodayArguments({2025, 3, 12}); }

protected:
    void SetUp() override {
        DemoWindowsSuite::SetUp();
        gallery = dir.filePath(QStringLiteral("gallery"));
        ASSERT_TRUE(QDir().mkpath(gallery));
        printer = std::make_unique<FakePrinter>(dir.filePath(QStringLiteral("printed.pdf")));
        grades = std::make_unique<GradeWindowSet>(ctx, ctx.grades, dialogs, roleMenus());
        school = std::make_unique<SchoolWindowSet>(ctx, dialogs, roleMenus());
        gradeExports = std::make_unique<GradeExportDialogs>(ctx, *printer, dialogs);
        grades->setExportSink(gradeExports.get());
    }
    void TearDown() override {
        gradeExports.reset();
        school.reset();
        grades.reset();
        DemoWindowsSuite::TearDown();
    }

    // Writes the dialog's workbook and document (saved and "opened" by the recorder) and moves
    // them into the gallery as `name`.xlsx and `name`.docx.
    void writeBoth(ExportDialog &dialog, const QString &name) {
        dialog.setDocumentOpener(opener);
        const struct {
            ExportTarget target;
            const char *folder;
            const char *extension;
        } targets[] = {{ExportTarget::Spreadsheet, "xls", ".xlsx"},
                       {ExportTarget::WordProcessor, "doc", ".docx"}};
        for (const auto &t : targets) {
            dialog.setTarget(t.target);
            dialog.runExport();
            ASSERT_TRUE(rec.boxes.isEmpty())
                << name.toStdString() << ": " << rec.boxes.first().text.toStdString();
            const QDir saved(ctx.folders.dataFolder + QLatin1String(t.folder));
            const QStringList files = saved.entryList(QDir::Files);
            ASSERT_EQ(files.size(), 1) << name.toStdString();
            ASSERT_TRUE(QFile::rename(saved.filePath(files[0]), gallery + QLatin1Char('/') + name +
                                                                    QLatin1String(t.extension)));
        }
    }
    // Every grade window's export goes through the window's own button.
    void exportFromGradeWindow(QPushButton *button, const QString &name,
                               std::function<void(ExportDialog &)> prepare = {}) {
        dialogs.onExport = [this, name, prepare](ExportDialog &dialog) {
            if (prepare)
                prepare(dialog);
            writeBoth(dialog, name);
        };
        button->click();
        dialogs.onExport = nullptr;
    }

    // LibreOffice's PDF of every file in the gallery, as text by file name (without extension
    // of the PDF: "name.xlsx" -> its text).
    QMap<QString, QString> convertGallery() {
        QMap<QString, QString> texts;
        QStringList files;
        for (const QString &name : QDir(gallery).entryList(QDir::Files, QDir::Name))
            files.append(gallery + QLatin1Char('/') + name);
        // A workbook and a document of the same name would give the same PDF name: one run each.
        for (const QString &extension : {QStringLiteral(".xlsx"), QStringLiteral(".docx")}) {
            const QString out = dir.filePath(QStringLiteral("pdf") + extension);
            QStringList some;
            for (const QString &file : files)
                if (file.endsWith(extension))
                    some.append(file);
            QString log;
            EXPECT_TRUE(LibreOfficeConvert(dir.filePath(QStringLiteral("profile")),
                                           QStringLiteral("pdf"), some, out, &log))
                << log.toStdString();
            for (const QString &file : some) {
                const QFileInfo info(file);
                const QString pdf =
                    out + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".pdf");
                texts.insert(info.fileName(), PdfText(pdf));
                keep(pdf, info.fileName() + QStringLiteral(".pdf"));
            }
        }
        for (const QString &file : files)
            keep(file, QFileInfo(file).fileName());
        return texts;
    }
    // Copies `file` into the folder ZENOBIT_OFFICE_GALLERY names, when it names one.
    static void keep(const QString &file, const QString &name) {
        const QString folder = qEnvironmentVariable("ZENOBIT_OFFICE_GALLERY");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        QFile::remove(folder + QLatin1Char('/') + name);
        QFile::copy(file, folder + QLatin1Char('/') + name);
    }
    // Each file's PDF holds the footer and the texts its layout put there.
    static void expectTexts(const QMap<QString, QString> &texts, const QString &name,
                            const QStringList &expected) {
        for (const QString &extension : {QStringLiteral(".xlsx"), QStringLiteral(".docx")}) {
            const QString text = texts.value(name + extension);
            // The PDF's lines, with the layout's runs of blanks made one.
            const QString simple = QString(text).replace(QRegularExpression(QStringLiteral(" +")),
                                                         QStringLiteral(" "));
            EXPECT_TRUE(simple.contains(QStringLiteral("zenobit")))
                << (name + extension).toStdString();
            for (const QString &each : expected)
                EXPECT_TRUE(simple.contains(each))
                    << (name + extension).toStdString() << " lacks " << each.toStdString() << "\n"
                    << simple.toStdString();
        }
    }

    QString gallery;
    GalleryDialogs dialogs;
    RecordingOpener opener;
    std::unique_ptr<FakePrinter> printer;
    std::unique_ptr<GradeWindowSet> grades;
    std::unique_ptr<SchoolWindowSet> school;
    std::unique_ptr<GradeExportDialogs> gradeExports;
};

} // namespace

TEST_F(OfficeGallery, TeachersDialogs) {
    SignInToDemo(ctx, DemoService::teacher(), Session::Teacher);
    grades->openGroupGrades();
    rec.boxes.clear(); // "Letöltsem újra?" and the like
    GroupGradesWindow &groupGrades = grades->groupGrades();
    const QString firstStudent = groupGrades.cellText(1, 1);
    exportFromGradeWindow(
        groupGrades.exportButton(), QStringLiteral("jegyek"),
        [](ExportDialog &d) { d.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(1); });
    // A sheet per group, named as the group selector shows it, the taught group's name in
    // its title, and the window still on its group.
    {
        TMibReadXlsx book(gallery + QStringLiteral("/jegyek.xlsx"));
        ASSERT_EQ(book.SheetCount(), groupGrades.groupChooser()->count());
        EXPECT_EQ(groupGrades.groupChooser()->currentIndex(), 0);
        for (int k = 1; k <= book.SheetCount(); ++k)
            EXPECT_EQ(book.SheetName(k), groupGrades.groupChooser()->itemText(k - 1)) << k;
        const QString prefix = DemoService::teacher().fullName + QStringLiteral(", ");
        ASSERT_TRUE(book.CellText(1, 1).startsWith(prefix));
        EXPECT_TRUE(ctx.tables.GroupNames.contains(book.CellText(1, 1).mid(prefix.size())));
        EXPECT_EQ(book.CellText(1, 3), firstStudent);
    }
    // The document in landscape, one group.
    exportFromGradeWindow(groupGrades.exportButton(), QStringLiteral("jegyek-fekvo"),
                          [](ExportDialog &d) {
                              ExportDialog &grades = d;
                              grades.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(0);
                              grades.choice(QStringLiteral("cbLandscape"))->setCurrentIndex(0);
                          });
    grades->openStatistics();
    rec.boxes.clear(); // "Letöltsem újra?" and the like
    GradeStatisticsWindow &statistics = grades->statistics();
    exportFromGradeWindow(statistics.exportButton(), QStringLiteral("jegystat"));
    // The document carries the diagram window's three charts.
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(
            QImage::fromData(ZipPart(gallery + QStringLiteral("/jegystat.docx"),
                                     QStringLiteral("word/media/image%1.png").arg(k).toUtf8()))
                .size(),
            statistics.diagram().chart(k - 1).size())
            << k;

    school->openLessonsToLog();

    rec.boxes.clear(); // "Letöltsem újra?" and the like
    {
        ExportDialog dialog(ctx, *printer, kinds::LessonsToLog(school->lessonsToLog().gridRows()));
        writeBoth(dialog, QStringLiteral("beirando"));
    }
    school->openProgressLog();
    rec.boxes.clear(); // "Letöltsem újra?" and the like
    {
        ExportDialog dialog(ctx, *printer,
                            kinds::ProgressLog(school->progressLog().sheets()->currentText()));
        dialog.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(1);
        writeBoth(dialog, QStringLiteral("haladasi"));
    }
    school->openNameList();
    rec.boxes.clear(); // "Letöltsem újra?" and the like
    {
        ExportDialog dialog(ctx, *printer, kinds::NameList(NameListGroups(school->nameList())));
        dialog.choice(QStringLiteral("cbOsszes"))->setCurrentIndex(2);
        writeBoth(dialog, QStringLiteral("nevsor"));
    }
    school->openCheckList(CheckListKind::Teachers);
    rec.boxes.clear(); // "Letöltsem újra?" and the like
    CheckListWindow &teachers = school->checkList(CheckListKind::Teachers);
    teachers.checkAll();
    QStringList checked = teachers.checkedEntries();
    ASSERT_GE(checked.size(), 2);
    {
        ExportDialog dialog(ctx, *printer,
                            kinds::CheckList(kinds::ListKind(teachers.variant().exportListKind),
                                             checked.mid(0, 12)));
        dialog.choice(QStringLiteral("cbLapok"))->setCurrentIndex(1);
        dialog.choice(QStringLiteral("cbAlair"))->setCurrentIndex(0);
        writeBoth(dialog, QStringLiteral("listak-tanarok"));
    }

    for (CheckListKind kind : {CheckListKind::Rooms, CheckListKind::ClassesAndGroups}) {
        school->openCheckList(kind);
        rec.boxes.clear();
        CheckListWindow &list = school->checkList(kind);
        list.checkAll();
        ExportDialog dialog(ctx, *printer,
                            kinds::CheckList(kinds::ListKind(list.variant().exportListKind),
                                             list.checkedEntries().mid(0, 8)));
        writeBoth(dialog, kind == CheckListKind::Rooms ? QStringLiteral("listak-termek")
                                                       : QStringLiteral("listak-osztalyok"));
    }

    const QMap<QString, QString> texts = convertGallery();
    const QString user = DemoService::teacher().fullName;
    expectTexts(texts, QStringLiteral("jegyek"),
                {user, groupGrades.groupChooser()->count() > 0 ? firstStudent : QString()});
    expectTexts(texts, QStringLiteral("jegystat"), {user + QStringLiteral(", ")});
    expectTexts(texts, QStringLiteral("beirando"), {user + QStringLiteral(" beirandó órái")});
    expectTexts(texts, QStringLiteral("haladasi"), {user + QStringLiteral(", ")});
    expectTexts(texts, QStringLiteral("nevsor"), {});
    expectTexts(texts, QStringLiteral("listak-tanarok"), {checked[0], checked[1]});
}

TEST_F(OfficeGallery, StudentsDialogs) {
    SignInToDemo(ctx, DemoService::student(), Session::Student);
    grades->openOwnGrades();
    rec.boxes.clear(); // "Letöltsem újra?" and the like
    exportFromGradeWindow(grades->ownGrades().exportButton(), QStringLiteral("diakjegyek"));
    school->openAbsences(false);
    rec.boxes.clear(); // "Letöltsem újra?" and the like
    const QList<QStringList> absences = school->absences().gridRows();
    ASSERT_FALSE(absences.isEmpty());
    {
        ExportDialog dialog(ctx, *printer, kinds::Absences({}));
        dialog.setKind(kinds::Absences(absences));
        writeBoth(dialog, QStringLiteral("hianyzas"));
    }
    school->openHomework();
    rec.boxes.clear(); // "Letöltsem újra?" and the like
    {
        ExportDialog dialog(ctx, *printer, kinds::Homework({}));
        dialog.setKind(kinds::Homework(school->homework().gridRows()));
        writeBoth(dialog, QStringLiteral("hazifeladat"));
    }
    const QMap<QString, QString> texts = convertGallery();
    const QString user = DemoService::student().fullName;
    const QList<QStringList> &table = grades->ownGrades().view().table();
    ASSERT_GT(table.size(), 1);
    // The workbook has the table, the document the grade text: both name the first subject.
    expectTexts(texts, QStringLiteral("diakjegyek"), {table[1][0]});
    expectTexts(texts, QStringLiteral("hianyzas"),
                {user + QStringLiteral(" hiányzásai"), absences[0][0].trimmed()});
    expectTexts(texts, QStringLiteral("hazifeladat"), {user});
}

TEST_F(OfficeGallery, ClassTeachersDialogs) {
    SignInToDemo(ctx, DemoService::classTeacher(), Session::Teacher);
    grades->openAtRisk();
    rec.boxes.clear(); // "Letöltsem újra?" and the like
    exportFromGradeWindow(grades->atRisk().exportButton(), QStringLiteral("bukasra-allok"));
    grades->openStudentGrades();
    rec.boxes.clear(); // "Letöltsem újra?" and the like
    ClassStudentGradesWindow &student = grades->studentGrades();
    const QString name = student.shownStudent();
    exportFromGradeWindow(student.exportButton(), QStringLiteral("ofdiakjegyek"));
    // The workbook holds the student's table view under the teacher's and the student's name.
    const QList<QStringList> &table = student.view().table();
    ASSERT_GT(table.size(), 1);
    {
        TMibReadXlsx book(gallery + QStringLiteral("/ofdiakjegyek.xlsx"));
        EXPECT_EQ(book.CellText(1, 1),
                  DemoService::classTeacher().fullName + QStringLiteral(", ") + name);
        EXPECT_EQ(book.CellText(1, 3), table[1][0]);
        EXPECT_EQ(book.CellText(15, 3), table[1][14]);
    }
    const QMap<QString, QString> texts = convertGallery();
    const QString user = DemoService::classTeacher().fullName;
    expectTexts(texts, QStringLiteral("bukasra-allok"), {user});
    expectTexts(texts, QStringLiteral("ofdiakjegyek"), {user + QStringLiteral(", ") + name});
}
