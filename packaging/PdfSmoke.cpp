// Makes one PDF the way the export dialogs do, from wherever this program is put: the packaging
// test runs it from the installed bin/ folder to show that the installed PDF module is found.
#include "export/PdfExport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.pdf\n", argv[0]);
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    PdfExport pdf;
    QString error;
    if (!pdf.Start(QStringLiteral("Névsor"), &error)) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        return 1;
    }
    pdf.SelectFont(PdfFace::ArialBold, 14);
    pdf.WriteText(PdfExport::Margin, PdfExport::Margin, QStringLiteral("Kovács Őrs"));
    pdf.WriteFooter(280, PdfExport::Margin, QStringLiteral("lábléc"));
    if (!pdf.Save(name, &error)) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        return 1;
    }
    return QFileInfo(name).size() > 0 ? 0 : 1;
}
