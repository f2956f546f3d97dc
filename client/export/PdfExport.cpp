#include "export/PdfExport.h"

#include "BuildInfo.h"
#include "base/Settings.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <podofo/podofo.h>

#include <array>
#include <cstdio>

namespace {

constexpr double PointsPerMillimetre = 72.0 / 25.4;

double Points(double millimetres) {
    return millimetres * PointsPerMillimetre;
}

PoDoFo::PdfString PdfText(const QString &text) {
    const QByteArray utf8 = text.toUtf8();
    return PoDoFo::PdfString(reinterpret_cast<const PoDoFo::pdf_utf8 *>(utf8.constData()),
                             static_cast<PoDoFo::pdf_long>(utf8.size()));
}

struct FaceFont {
    const char *family;
    bool bold;
    bool italic;
};

constexpr std::array<FaceFont, 8> Faces{{
    {"Liberation Serif", false, false},
    {"Liberation Serif", true, false},
    {"Liberation Serif", false, true},
    {"Liberation Serif", true, true},
    {"Liberation Sans", false, false},
    {"Liberation Sans", true, false},
    {"Liberation Sans", false, true},
    {"Liberation Sans", true, true},
}};

QString ErrorText(const QString &what, const QString &fileName, const QString &reason) {
    QString text = what;
    if (!fileName.isEmpty())
        text += QStringLiteral(": ") + QDir::toNativeSeparators(fileName);
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    return text;
}

QString Reason(const PoDoFo::PdfError &error) {
    const char *name = PoDoFo::PdfError::ErrorName(error.GetError());
    return name ? QString::fromLatin1(name) : QString();
}

} // namespace

QStringList WrapPdfLines(const QString &text, int width) {
    QStringList lines;
    QList<uint> rest = text.toUcs4();
    if (width < 1)
        width = 1;
    const auto toText = [](const QList<uint> &chars) {
        return QString::fromUcs4(reinterpret_cast<const char32_t *>(chars.constData()),
                                 chars.size());
    };
    while (rest.size() > width) {
        qsizetype cut = -1;
        for (qsizetype p = width - 1; p >= std::max<qsizetype>(0, width - 15); --p) {
            if (rest[p] == ' ') {
                cut = p;
                break;
            }
        }
        if (cut >= 0) {
            lines.append(toText(rest.mid(0, cut)));
            rest = rest.mid(cut + 1);
        } else {
            lines.append(toText(rest.mid(0, width)));
            rest = rest.mid(width);
        }
    }
    lines.append(toText(rest));
    return lines;
}

struct PdfExport::Impl {
    std::unique_ptr<PoDoFo::PdfMemDocument> document;
    PoDoFo::PdfPainter painter;
    PoDoFo::PdfPage *page = nullptr;
    // Each face is loaded when it is first selected: loading and embedding a face costs more
    // than writing a long list, and a document uses two or three of the eight.
    std::array<PoDoFo::PdfFont *, 8> fonts{};
    QString missingFace; // a face that could not be loaded; the document is not saved then
    PoDoFo::PdfFont *font = nullptr;
    double fontSize = 12;
    int pages = 0;

    // Null when the face cannot be found.
    PoDoFo::PdfFont *load(PdfFace which) {
        PoDoFo::PdfFont *&loaded = fonts[static_cast<size_t>(which)];
        if (!loaded) {
            const FaceFont &face = Faces[static_cast<size_t>(which)];
            // The font owns its encoding (auto-delete); Identity-H keeps every character.
            auto *encoding = new PoDoFo::PdfIdentityEncoding(0, 0xffff, true);
            loaded =
                document->CreateFontSubset(face.family, face.bold, face.italic, false, encoding);
        }
        return loaded;
    }
    // The face, or the regular Arial face the document started with when it cannot be found.
    PoDoFo::PdfFont *face(PdfFace which) {
        PoDoFo::PdfFont *loaded = nullptr;
        try {
            loaded = load(which);
        } catch (const PoDoFo::PdfError &) {
        }
        if (loaded)
            return loaded;
        if (missingFace.isEmpty())
            missingFace = QString::fromLatin1(Faces[static_cast<size_t>(which)].family);
        return fonts[static_cast<size_t>(PdfFace::ArialRegular)];
    }

    void release() {
        try {
            if (page)
                painter.FinishPage();
        } catch (const PoDoFo::PdfError &) {
        }
        page = nullptr;
        font = nullptr;
        fonts = {};
        missingFace.clear();
        document.reset();
        pages = 0;
    }
};

PdfExport::PdfExport() : d(std::make_unique<Impl>()) {}

PdfExport::~PdfExport() {
    d->release();
}

bool PdfExport::Start(const QString &title, QString *error) {
    d->release();
    try {
        d->document = std::make_unique<PoDoFo::PdfMemDocument>();
        PoDoFo::PdfInfo *info = d->document->GetInfo();
        info->SetTitle(PdfText(title));
        info->SetAuthor(
            PdfText(QStringLiteral("Zenobit – ") + QString::fromUtf8(buildinfo::copyright)));
        info->SetProducer(PdfText(QStringLiteral("Zenobit")));
        info->SetCreator(
            PdfText(QStringLiteral("zenobit v") + QString::fromLatin1(programVersion)));
        info->SetSubject(
            PdfText(QStringLiteral("Zenobit az e-Kréta nem hivatalos kiegészitő programja.")));
        info->SetKeywords(PdfText(QStringLiteral("Zenobit, e-Kréta, ") +
                                  QString::fromUtf8(buildinfo::copyright)));
        if (!d->load(PdfFace::ArialRegular)) {
            d->release();
            if (error)
                *error = ErrorText(
                    QStringLiteral("A PDF dokumentum betűtípusa nem található"), QString(),
                    QString::fromLatin1(Faces[static_cast<size_t>(PdfFace::ArialRegular)].family));
            return false;
        }
    } catch (const PoDoFo::PdfError &pdfError) {
        d->release();
        if (error)
            *error = ErrorText(QStringLiteral("A PDF dokumentum nem hozható létre"), QString(),
                               Reason(pdfError));
        return false;
    }
    AddPage();
    return d->page != nullptr;
}

bool PdfExport::isStarted() const {
    return d->document != nullptr;
}

void PdfExport::AddPage() {
    if (!d->document)
        return;
    if (d->page)
        d->painter.FinishPage();
    d->page =
        d->document->CreatePage(PoDoFo::PdfPage::CreateStandardPageSize(PoDoFo::ePdfPageSize_A4));
    d->painter.SetPage(d->page);
    ++d->pages;
    SelectFont(PdfFace::ArialRegular, 12);
}

bool PdfExport::CheckPage(double &y, double top) {
    if (y <= PageHeight - top)
        return false;
    AddPage();
    y = top;
    return true;
}

void PdfExport::SelectFont(PdfFace face, double points) {
    if (!d->page)
        return;
    d->font = d->face(face);
    d->fontSize = points;
    d->font->SetFontSize(static_cast<float>(points));
    d->painter.SetFont(d->font);
}

void PdfExport::WriteText(double x, double y, const QString &text) {
    if (!d->page || text.isEmpty())
        return;
    d->font->SetFontSize(static_cast<float>(d->fontSize));
    d->painter.SetFont(d->font);
    d->painter.DrawText(Points(x), Points(PageHeight - y), PdfText(text));
}

void PdfExport::WriteWrapped(double &y, int width, const QString &text, double step, double x) {
    const QStringList lines = WrapPdfLines(text, width);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            y += step;
            CheckPage(y);
        }
        WriteText(x, y, lines[i]);
    }
}

void PdfExport::WriteFooter(double y, double x, const QString &footerLine) {
    SelectFont(PdfFace::TimesItalic, 8);
    WriteText(x, y, footerLine);
}

void PdfExport::DrawImage(double x, double y, const QImage &image) {
    if (!d->page || image.isNull())
        return;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", 95))
        return;
    PoDoFo::PdfImage picture(d->document.get());
    picture.LoadFromJpegData(reinterpret_cast<const unsigned char *>(jpeg.constData()),
                             jpeg.size());
    d->painter.DrawImage(Points(x), Points(PageHeight - y), &picture);
}

void PdfExport::DrawPictures(double &y, const QList<QImage> &pictures) {
    if (pictures.isEmpty())
        return;
    // The slot keeps 2 mm below each picture and a little room above it.
    const double slot = pictures.first().height() * 3 * 0.125;
    for (const QImage &picture : pictures) {
        double bottom = y + slot;
        y = CheckPage(bottom) ? Margin + slot - 2 : y + slot - 2;
        DrawImage(Margin, y, picture);
    }
}

int PdfExport::pageCount() const {
    return d->pages;
}

bool PdfExport::Save(const QString &fileName, QString *error) {
    const QString what = QStringLiteral("A PDF fájl nem menthető");
    if (!d->document) {
        if (error)
            *error = ErrorText(what, fileName, QStringLiteral("Nincs elkészült dokumentum."));
        return false;
    }
    if (!d->missingFace.isEmpty()) {
        const QString face = d->missingFace;
        d->release();
        if (error)
            *error = ErrorText(QStringLiteral("A PDF dokumentum betűtípusa nem található"),
                               fileName, face);
        return false;
    }
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    const QString partial = fileName + QStringLiteral(".part");
    try {
        d->painter.FinishPage();
        d->page = nullptr;
        d->document->Write(QFile::encodeName(partial).constData());
    } catch (const PoDoFo::PdfError &pdfError) {
        d->release();
        QFile::remove(partial);
        if (error)
            *error = ErrorText(what, fileName, Reason(pdfError));
        return false;
    }
    d->release();
    if (std::rename(QFile::encodeName(partial).constData(),
                    QFile::encodeName(fileName).constData()) != 0) {
        QFile::remove(partial);
        if (error)
            *error = ErrorText(what, fileName, QString());
        return false;
    }
    return true;
}
