/*
 * Builds two grade export kinds: a student's own grades, and one student's grades as seen by the
 * class teacher. Both share a text-line block and layout, and both use the same two office
 * layouts. Text targets receive the ready-made `lines` as plain lines under a title, and the
 * spreadsheet receives `table` through `GradeTableBlock`. The word processor types each line with
 * a style chosen by its first character. The own-grades kind is driven by choice options, while
 * the class kind uses check boxes and decides after the transfer whether to save or quit.
 */
#include "export/kinds/ExportKinds.h"

#include "export/ExportBuilders.h"
#include "export/office/OfficeDocuments.h"
#include "export/office/OfficeLayouts.h"
#include "export/office/SpreadsheetDocument.h"
#include "export/office/WordDocument.h"
#include "service/loaders/ServiceContext.h"
#include "service/runner/TextStamps.h"

namespace exportbuilders {

using Kind = ExportLine::Kind;

// The block is titled with the name given and carries the lines unchanged through `PlainLines`.
ExportBlock TextLinesBlock(const QString &userFullName, const QStringList &lines) {
    return {userFullName, PlainLines(lines)};
}

ExportLayout TextLinesLayout() {
    return TitledLayout(PdfFace::ArialRegular, 12, 9);
}

} // namespace exportbuilders

namespace officelayouts {

using Kind = ExportLine::Kind;

void StudentGradesSpreadsheet(SpreadsheetDocument &excel, const QList<QStringList> &table,
                              bool frame, bool firstHalfOnly, const QString &footerLine) {
    // Starts the workbook and then hands the whole table, the frame flag and the half-year flag to
    // the shared grade table writer.
    StartSpreadsheet(excel, QStringLiteral("Jegyek"));
    GradeTableBlock(excel, table, frame, firstHalfOnly, footerLine);
}

// Types the name at 14, then an empty paragraph at 12, then one paragraph per line, then the
// footer.
void StudentGradesDocument(WordDocument &word, const QString &userFullName,
                           const QStringList &lines, const QString &footerLine) {
    StartWordProcessor(word);
    NumberTabs(word);
    BlockFont(word, Arial, 14);
    word.Spacing(wd::LineSpaceSingle, 0, 0);
    word.TypeText(userFullName);
    word.TypeParagraph();
    word.FontSize(12);
    word.TypeParagraph();
    for (const QString &line : lines) {
        // An empty line becomes a single blank so it takes the plain branch and still yields a
        // paragraph.
        const QString text = line.isEmpty() ? QStringLiteral(" ") : line;
        if (text.startsWith(QLatin1Char(' '))) {
            word.TypeText(text);
        } else if (text.startsWith(QLatin1Char('*'))) {
            word.FontSize(14);
            word.Bold(true);
            word.TypeText(text);
            word.Bold(false);
            word.FontSize(12);
        } else {
            word.Italic(true);
            word.TypeText(text);
            word.Italic(false);
        }
        word.TypeParagraph();
    }
    WriteWordFooter(word, footerLine);
}

} // namespace officelayouts
namespace kinds {

ExportKind OwnGrades(const QStringList &lines, const QList<QStringList> &table) {
    // Both options of this kind apply only to the spreadsheet target.
    constexpr TargetSet sheet = TargetBit(ExportTarget::Spreadsheet);
    ExportKind kind;
    kind.objectName = QStringLiteral("frmExportDiakJegyek");
    kind.caption = QStringLiteral("Jegyek exportálása");
    kind.title = QStringLiteral("Jegyek");
    kind.filePrefix = QStringLiteral("DiákJegyek");
    kind.options = {
        ExportOption::choice(
            QStringLiteral("cbVonalaz"),
            {QStringLiteral("Vonalakat megrajzolja"), QStringLiteral("Nem húz vonalakat")}, 0,
            sheet),
        ExportOption::choice(QStringLiteral("cbIFelevCsak"),
                             {QStringLiteral("Mind a két félévet exportálja"),
                              QStringLiteral("Csak az 1. félévet exportálja")},
                             0, sheet),
    };
    // Every target except the office ones draws on `lines`; `table` feeds only the spreadsheet.
    kind.blocks = [lines](const ExportRun &run) {
        return QList<ExportBlock>{exportbuilders::TextLinesBlock(run.userFullName(), lines)};
    };
    kind.layout = [](const ExportRun &) { return exportbuilders::TextLinesLayout(); };
    kind.fillSpreadsheet = [table](SpreadsheetDocument &excel, const ExportRun &run, QString *) {
        // `cbVonalaz` choice 0 means the lines are drawn and so passes `frame` true.
        // `cbIFelevCsak` choice 1 limits the table to the first half-year.
        officelayouts::StudentGradesSpreadsheet(
            excel, table, run.choice(QStringLiteral("cbVonalaz")) == 0,
            run.choice(QStringLiteral("cbIFelevCsak")) == 1, textstamps::MakeFooterLine());
        return true;
    };
    kind.fillDocument = [lines](WordDocument &word, const ExportRun &run, QString *) {
        officelayouts::StudentGradesDocument(word, run.userFullName(), lines,
                                             textstamps::MakeFooterLine());
        return true;
    };
    return kind;
}

ExportKind ClassStudentGrades(const QStringList &lines, const QList<QStringList> &table,
                              const QString &studentName) {
    constexpr TargetSet sheet = TargetBit(ExportTarget::Spreadsheet);
    // Saving and quitting apply to both office targets, while the ruling and half-year boxes apply
    // only to the spreadsheet.
    constexpr TargetSet documents = sheet | TargetBit(ExportTarget::WordProcessor);
    ExportKind kind;
    kind.objectName = QStringLiteral("frmExportOfDiakJegyek");
    kind.caption = QStringLiteral("Jegyek exportálása");
    kind.title = QStringLiteral("Jegyek");
    kind.filePrefix = QStringLiteral("OsztályfőnökiJegyek");
    ExportOption quit =
        ExportOption::check(QStringLiteral("cbKilep"),
                            QStringLiteral("Mentés után programok bezárása"), false, documents);
    // Ties the quit box to `cbMent` by name.
    quit.needsChecked = QStringLiteral("cbMent");
    kind.options = {
        ExportOption::check(QStringLiteral("cbVonalaz"), QStringLiteral("Megvonalazza"), true,
                            sheet),
        ExportOption::check(QStringLiteral("cbIFelevCsak"), QStringLiteral("Csak I. félév"), false,
                            sheet),
        ExportOption::check(QStringLiteral("cbMent"),
                            QStringLiteral("Átvitel után automata mentés"), true, documents),
        quit,
    };
    // Save after the transfer when "automata mentés" is checked, and close the programs too
    // when "programok bezárása" is checked as well.
    kind.afterTransfer = [](const ExportRun &run) {
        // For example, with `cbMent` unchecked the documents stay open whatever `cbKilep` says.
        // With both boxes checked the documents are saved and the programs closed.
        if (!run.checked(QStringLiteral("cbMent")))
            return exporttarget::AfterTransfer::LeaveOpen;
        return run.checked(QStringLiteral("cbKilep")) ? exporttarget::AfterTransfer::SaveAndQuit
                                                      : exporttarget::AfterTransfer::Save;
    };
    // The user is the class teacher: the title names the student too.
    const auto title = [studentName](const ExportRun &run) {
        // Without a student name the title is just the user's name.
        return studentName.isEmpty() ? run.userFullName()
                                     : exportlines::GroupTitleLine(
                                           run.userFullName(), QStringLiteral(", "), studentName);
    };
    kind.blocks = [lines, title](const ExportRun &run) {
        return QList<ExportBlock>{exportbuilders::TextLinesBlock(title(run), lines)};
    };
    kind.layout = [](const ExportRun &) { return exportbuilders::TextLinesLayout(); };
    kind.fillSpreadsheet = [table, title](SpreadsheetDocument &excel, const ExportRun &run,
                                          QString *) {
        officelayouts::StudentGradesSpreadsheet(
            excel, table, run.checked(QStringLiteral("cbVonalaz")),
            run.checked(QStringLiteral("cbIFelevCsak")), textstamps::MakeFooterLine());
        // A1, above the table's header row, names whose grades these are.
        excel.CellText(1, 1, title(run));
        // Leaves A1 selected so the file opens on the title.
        excel.SelectRange(QStringLiteral("A1"));
        return true;
    };
    kind.fillDocument = [lines, title](WordDocument &word, const ExportRun &run, QString *) {
        // The same title heads the word processor document as heads the text blocks.
        officelayouts::StudentGradesDocument(word, title(run), lines, textstamps::MakeFooterLine());
        return true;
    };
    return kind;
}

} // namespace kinds
