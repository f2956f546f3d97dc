/*
 * Writes A4 PDF documents through an engine from the PDF module, taking millimetres from the top
 * left and converting them to points from the lower left. Start makes the engine once and reuses
 * it, begins a document, loads regular Arial and opens the first page. Drawing calls are ignored
 * before a page exists, and other faces load on first use with regular Arial as fall-back. Save
 * refuses a document that needed a missing face, writes to a ".part" file, renames it and releases
 * the document whatever happens.
 */
#include "export/PdfExport.h"

#include "BuildInfo.h"
#include "base/Settings.h"
#include "export/PdfEngine.h"
#include "platform/ModuleLoader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstdio>

namespace {

// There are 72 points to an inch of 25.4 mm, so the 210 mm page width is about 595.3 points.
constexpr double PointsPerMillimetre = 72.0 / 25.4;

double Points(double millimetres) {
    return millimetres * PointsPerMillimetre;
}

std::string Utf8(const QString &text) {
    return text.toStdString();
}

QString FamilyOf(PdfFace face) {
    return QString::fromLatin1(pdfengine::Faces[static_cast<size_t>(face)].family);
}

// A new engine from the PDF module, or null with `error` set.
std::unique_ptr<pdfengine::Engine> NewEngine(QString *error) {
    return std::unique_ptr<pdfengine::Engine>(
        moduleloader::Make<pdfengine::Engine>(pdfengine::Module, error));
}

QString ErrorText(const QString &what, const QString &fileName, const QString &reason) {
    QString text = what;
    if (!fileName.isEmpty())
        text += QStringLiteral(": ") + QDir::toNativeSeparators(fileName);
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    return text;
}

QString Reason(const std::string &reason) {
    return QString::fromStdString(reason);
}

} // namespace

QStringList WrapPdfLines(const QString &text, int width) {
    QStringList lines;
    // Works on code points, so a character outside the BMP counts once and is never split into
    // halves.
    QList<uint> rest = text.toUcs4();
    if (width < 1)
        width = 1;
    const auto toText = [](const QList<uint> &chars) {
        return QString::fromUcs4(reinterpret_cast<const char32_t *>(chars.constData()),
                                 chars.size());
    };
    while (rest.size() > width) {
        qsizetype cut = -1;
        // Looks back over indices width-15..width-1 at most; with width 10, "aaaa bbbbbbbbb"
        // breaks at the space at index 4 into "aaaa" and "bbbbbbbbb".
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
            // With no space near the end the line is cut hard, e.g. "abcdefghijkl" at width 5
            // gives "abcde", "fghij" and "kl".
            lines.append(toText(rest.mid(0, width)));
            rest = rest.mid(width);
        }
    }
    // The remainder always ends the list, so an empty text yields one empty line.
    lines.append(toText(rest));
    return lines;
}

struct PdfExport::Impl {
    std::unique_ptr<pdfengine::Engine> engine; // kept from one document to the next
    bool started = false;
    bool onPage = false;
    // Each face is loaded when it is first selected: loading and embedding a face costs more
    // than writing a long list, and a document uses two or three of the eight.
    std::array<bool, pdfengine::Faces.size()> loaded{};
    QString missingFace; // a face that could not be loaded; the document is not saved then
    int pages = 0;

    // The face, or the regular Arial face the document started with when it cannot be found.
    PdfFace face(PdfFace which) {
        const auto index = static_cast<size_t>(which);
        if (!loaded[index]) {
            std::string reason;
            // A failed load stays false and is tried again the next time that face is selected.
            loaded[index] = engine->loadFace(index, reason);
        }
        if (loaded[index])
            return which;
        // Only the first missing family is kept, for the error text.
        if (missingFace.isEmpty())
            missingFace = FamilyOf(which);
        return PdfFace::ArialRegular;
    }

    void release() {
        if (engine)
            engine->release();
        started = false;
        onPage = false;
        loaded = {};
        missingFace.clear();
        pages = 0;
    }
};

PdfExport::PdfExport() : d(std::make_unique<Impl>()) {}

PdfExport::~PdfExport() {
    d->release();
}

bool PdfExport::Start(const QString &title, QString *error) {
    // An earlier unsaved document is dropped before the new one begins.
    d->release();
    if (!d->engine) {
        d->engine = NewEngine(error);
        if (!d->engine)
            return false;
    }
    pdfengine::DocumentTexts texts;
    texts.title = Utf8(title);
    texts.author = Utf8(QStringLiteral("Zenobit – ") + QString::fromUtf8(buildinfo::copyright));
    texts.producer = Utf8(QStringLiteral("Zenobit"));
    texts.creator = Utf8(QStringLiteral("zenobit v") + QString::fromLatin1(programVersion));
    texts.subject = Utf8(QStringLiteral("Zenobit az e-Kréta nem hivatalos kiegészitő programja."));
    texts.keywords =
        Utf8(QStringLiteral("Zenobit, e-Kréta, ") + QString::fromUtf8(buildinfo::copyright));
    std::string reason;
    if (!d->engine->begin(texts, reason)) {
        d->release();
        if (error)
            *error = ErrorText(QStringLiteral("A PDF dokumentum nem hozható létre"), QString(),
                               Reason(reason));
        return false;
    }
    // Regular Arial is loaded at once because every other face falls back to it; without it
    // nothing can be written.
    const auto regular = static_cast<size_t>(PdfFace::ArialRegular);
    // An empty reason means the font was not found, which gets its own message naming the family.
    if (!d->engine->loadFace(regular, reason)) {
        d->release();
        if (error) {
            *error = reason.empty()
                         ? ErrorText(QStringLiteral("A PDF dokumentum betűtípusa nem található"),
                                     QString(), FamilyOf(PdfFace::ArialRegular))
                         : ErrorText(QStringLiteral("A PDF dokumentum nem hozható létre"),
                                     QString(), Reason(reason));
        }
        return false;
    }
    d->loaded[regular] = true;
    d->started = true;
    AddPage();
    return true;
}

bool PdfExport::isStarted() const {
    return d->started;
}

void PdfExport::AddPage() {
    if (!d->started)
        return;
    d->engine->addPage();
    d->onPage = true;
    ++d->pages;
    // Each page starts in Arial 12, so a caller writing in another face selects it again after a
    // page break.
    SelectFont(PdfFace::ArialRegular, 12);
}

bool PdfExport::CheckPage(double &y, double top) {
    // With the default top of 25 mm, y up to 272 stays on the page, while 272.5 starts a new page
    // with y at 25.
    if (y <= PageHeight - top)
        return false;
    AddPage();
    y = top;
    return true;
}

void PdfExport::SelectFont(PdfFace face, double points) {
    if (!d->onPage)
        return;
    d->engine->setFont(static_cast<size_t>(d->face(face)), points);
}

void PdfExport::WriteText(double x, double y, const QString &text) {
    if (!d->onPage || text.isEmpty())
        return;
    // Flips the vertical axis: text at y 25 mm goes to 272 mm from the bottom, about 771 points.
    d->engine->drawText(Points(x), Points(PageHeight - y), Utf8(text));
}

void PdfExport::WriteWrapped(double &y, int width, const QString &text, double step, double x) {
    const QStringList lines = WrapPdfLines(text, width);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The first line is written at y as given and unchecked; only the following lines move
        // down and may break the page.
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
    if (!d->onPage || image.isNull())
        return;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // Converted to RGB32 before JPEG encoding at quality 95; a picture that fails to encode is
    // skipped without a message.
    if (!image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", 95))
        return;
    d->engine->drawJpeg(Points(x), Points(PageHeight - y), jpeg.constData(),
                        static_cast<size_t>(jpeg.size()));
}

void PdfExport::DrawPictures(double &y, const QList<QImage> &pictures) {
    if (pictures.isEmpty())
        return;
    // The slot keeps 2 mm below each picture and a little room above it.
    const double slot = pictures.first().height() * 3 * 0.125;
    for (const QImage &picture : pictures) {
        double bottom = y + slot;
        // A first picture 400 px high gives a 150 mm slot. From y 100 the bottom at 250 fits, so
        // the lower edge lands at 248. From y 150 the bottom passes 272, so the picture goes to a
        // new page at 25 + 150 - 2 = 173.
        y = CheckPage(bottom) ? Margin + slot - 2 : y + slot - 2;
        DrawImage(Margin, y, picture);
    }
}

int PdfExport::pageCount() const {
    return d->pages;
}

bool PdfExport::Save(const QString &fileName, QString *error) {
    const QString what = QStringLiteral("A PDF fájl nem menthető");
    if (!d->started) {
        if (error)
            *error = ErrorText(what, fileName, QStringLiteral("Nincs elkészült dokumentum."));
        return false;
    }
    if (!d->missingFace.isEmpty()) {
        const QString face = d->missingFace;
        // Released without writing, so a document that used a fall-back face never yields a file.
        d->release();
        if (error)
            *error = ErrorText(QStringLiteral("A PDF dokumentum betűtípusa nem található"),
                               fileName, face);
        return false;
    }
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    const QString partial = fileName + QStringLiteral(".part");
    std::string reason;
    const bool written = d->engine->write(QFile::encodeName(partial).toStdString(), reason);
    // Released before the outcome is checked, so every path leaves the export without a document.
    d->release();
    if (!written) {
        QFile::remove(partial);
        if (error)
            *error = ErrorText(what, fileName, Reason(reason));
        return false;
    }
    // Only a completely written file reaches the export's name; the ".part" file is removed on
    // either failure.
    if (std::rename(QFile::encodeName(partial).constData(),
                    QFile::encodeName(fileName).constData()) != 0) {
        QFile::remove(partial);
        if (error)
            *error = ErrorText(what, fileName, QString());
        return false;
    }
    return true;
}
