#include "export/ExportBuilders.h"

namespace exportbuilders {

namespace {

using Kind = ExportLine::Kind;

QString Cell(const QStringList &row, int index) {
    return index < row.size() ? row[index] : QString();
}

ExportLayout TitledLayout(PdfFace titleFace, double titleSize, double footerGap) {
    ExportLayout layout;
    layout.pdfTitleFace = titleFace;
    layout.pdfTitleSize = titleSize;
    layout.pdfFirstLine = PdfExport::Margin + 2 * PdfExport::LineStep;
    layout.pdfFooterGap = footerGap;
    return layout;
}

} // namespace

ExportBlock AtRiskBlock(const QString &userFullName, const QStringList &sourceLines) {
    ExportBlock block{userFullName, {}};
    for (const QString &line : sourceLines) {
        const bool detail = line.isEmpty() || line.startsWith(QLatin1Char(' '));
        block.lines.append({line, detail ? Kind::Detail : Kind::Heading});
    }
    return block;
}

ExportLayout AtRiskLayout() {
    ExportLayout layout = TitledLayout(PdfFace::ArialBold, 14, 9);
    layout.pdfFirstLine = PdfExport::Margin + 3 * PdfExport::LineStep;
    layout.pdfStyledKinds = true;
    layout.pdfHeadingSize = 12;
    layout.pdfDetailX = 28;
    return layout;
}

ExportBlock LessonsToLogBlock(const QString &userFullName, const QList<QStringList> &rows) {
    ExportBlock block{userFullName + QStringLiteral(" beirandó órái"), {}};
    for (const QStringList &row : rows)
        block.lines.append({exportlines::LessonToLogLine(row), Kind::Plain});
    return block;
}

ExportLayout LessonsToLogLayout() {
    ExportLayout layout = TitledLayout(PdfFace::ArialBold, 14, PdfExport::LineStep);
    layout.printTitleSize = 14;
    return layout;
}

ExportBlock CheckedListBlock(const QStringList &checkedEntries, const QString &sep,
                             const exportlines::CheckedLineOptions &options) {
    ExportBlock block;
    for (qsizetype i = 0; i < checkedEntries.size(); ++i)
        block.lines.append(
            {exportlines::CheckedListLine(sep, static_cast<int>(i + 1), checkedEntries[i], options),
             Kind::Plain});
    return block;
}

ExportLayout CheckedListLayout(bool entryPerPage) {
    ExportLayout layout;
    layout.textFormFeedAfterEachLine = entryPerPage;
    return layout;
}

ExportBlock HomeworkBlock(const QString &userFullName, const QList<QStringList> &rows) {
    ExportBlock block{userFullName, {}};
    for (const QStringList &row : rows) {
        block.lines.append({Cell(row, 0) + QStringLiteral(" Beadás: ") + Cell(row, 1) +
                                QStringLiteral(", ") + Cell(row, 4) +
                                QStringLiteral(" (kitűzve: ") + Cell(row, 2) +
                                QStringLiteral("), ") + Cell(row, 3),
                            Kind::Plain});
        block.lines.append({Cell(row, 5), Kind::Task});
    }
    return block;
}

ExportLayout HomeworkLayout() {
    return TitledLayout(PdfFace::ArialRegular, 12, PdfExport::LineStep);
}

ExportBlock AbsenceBlock(const QList<QStringList> &rows) {
    ExportBlock block;
    for (const QStringList &row : rows) {
        const QString first = Cell(row, 0);
        if (first.trimmed().isEmpty())
            block.lines.append({QString(), Kind::Gap});
        else if (first.startsWith(QLatin1Char(' ')))
            block.lines.append({row.mid(0, 6).join(QStringLiteral(", ")), Kind::Detail});
        else
            block.lines.append({first, Kind::Heading});
    }
    return block;
}

ExportLayout AbsenceLayout() {
    ExportLayout layout;
    layout.pdfFooterGap = PdfExport::LineStep;
    layout.pdfStyledKinds = true;
    layout.pdfHeadingSize = 13;
    layout.pdfDetailX = 30;
    layout.printStyledKinds = true;
    return layout;
}

ExportBlock TextLinesBlock(const QString &userFullName, const QStringList &lines) {
    return {userFullName, PlainLines(lines)};
}

ExportLayout TextLinesLayout() {
    return TitledLayout(PdfFace::ArialRegular, 12, 9);
}

} // namespace exportbuilders
