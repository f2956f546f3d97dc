// Makes one PDF, one calendar file and one workbook the way the exports do, and reads the
// workbook back the way the loaders read downloaded ones, from wherever this program is put: the
// packaging test runs it from the installed bin/ folder to show that the installed modules are
// found.
#include "export/PdfExport.h"
#include "export/TimetableCalendar.h"
#include "export/office/XlsxFileWriter.h"
#include "export/office/SpreadsheetDocument.h"
#include "service/xlsx/MibReadXlsx.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

int Fail(const QString &error) {
    std::fprintf(stderr, "%s\n", error.toUtf8().constData());
    return 1;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s OUT.pdf OUT.ics OUT.xlsx\n", argv[0]);
        return 2;
    }
    const QString pdfName = QString::fromLocal8Bit(argv[1]);
    PdfExport pdf;
    QString error;
    if (!pdf.Start(QStringLiteral("Névsor"), &error))
        return Fail(error);
    pdf.SelectFont(PdfFace::ArialBold, 14);
    pdf.WriteText(PdfExport::Margin, PdfExport::Margin, QStringLiteral("Kovács Őrs"));
    pdf.WriteFooter(280, PdfExport::Margin, QStringLiteral("lábléc"));
    if (!pdf.Save(pdfName, &error))
        return Fail(error);

    timetablecalendar::CalendarLesson lesson;
    lesson.uid = QStringLiteral("1-próba@zenobit");
    lesson.date = QDate(2026, 12, 17);
    lesson.start = QDateTime(lesson.date, QTime(8, 0));
    lesson.end = QDateTime(lesson.date, QTime(8, 45));
    lesson.summary = QStringLiteral("matematika");
    const QString calendar = timetablecalendar::CalendarText(
        {lesson}, QStringLiteral("9.a"), QDateTime::currentDateTimeUtc(), &error);
    if (calendar.isEmpty())
        return Fail(error);
    QFile ics(QString::fromLocal8Bit(argv[2]));
    if (!ics.open(QIODevice::WriteOnly) || ics.write(calendar.toUtf8()) < 0)
        return Fail(QStringLiteral("cannot write ") + ics.fileName());
    ics.close();

    const QString workbookName = QString::fromLocal8Bit(argv[3]);
    SpreadsheetDocument excel(1);
    excel.CellText(1, 1, QStringLiteral("Kovács Őrs"));
    if (!WriteXlsxFile(excel, workbookName, QString(), &error))
        return Fail(error);
    const TMibReadXlsx workbook(workbookName);
    if (workbook.CellText(1, 1) != QStringLiteral("Kovács Őrs"))
        return Fail(QStringLiteral("the workbook does not read back: ") + workbook.LoadError());
    return QFileInfo(pdfName).size() > 0 ? 0 : 1;
}
