// The PDF module: the engine behind `PdfExport`, written with PoDoFo. Built as a shared module
// of its own (see PdfEngine.h for why); nothing of the program is linked into it.
#include "export/PdfEngine.h"

#include <podofo/podofo.h>

#include <memory>
#include <new>

namespace {

PoDoFo::PdfString PdfText(const std::string &utf8) {
    return PoDoFo::PdfString(reinterpret_cast<const PoDoFo::pdf_utf8 *>(utf8.data()),
                             static_cast<PoDoFo::pdf_long>(utf8.size()));
}

std::string Reason(const PoDoFo::PdfError &error) {
    const char *name = PoDoFo::PdfError::ErrorName(error.GetError());
    return name ? std::string(name) : std::string("PoDoFo");
}

// Runs `step`; what PoDoFo throws (or exhausted memory) comes back as its reason, success as
// an empty text. Nothing is thrown across the module's border.
template <typename Step> std::string Attempt(Step &&step) {
    try {
        step();
        return std::string();
    } catch (const PoDoFo::PdfError &error) {
        return Reason(error);
    } catch (const std::bad_alloc &) {
        return "out of memory";
    }
}

class PodofoEngine final : public pdfengine::Engine {
public:
    ~PodofoEngine() override { release(); }

    bool begin(const pdfengine::DocumentTexts &texts, std::string &reason) override {
        release();
        reason = Attempt([&] {
            document = std::make_unique<PoDoFo::PdfMemDocument>();
            PoDoFo::PdfInfo *info = document->GetInfo();
            info->SetTitle(PdfText(texts.title));
            info->SetAuthor(PdfText(texts.author));
            info->SetProducer(PdfText(texts.producer));
            info->SetCreator(PdfText(texts.creator));
            info->SetSubject(PdfText(texts.subject));
            info->SetKeywords(PdfText(texts.keywords));
        });
        if (reason.empty())
            return true;
        release();
        return false;
    }

    bool loadFace(std::size_t face, std::string &reason) override {
        if (!document || face >= fonts.size())
            return false;
        PoDoFo::PdfFont *&loaded = fonts[face];
        if (!loaded) {
            const pdfengine::FaceFont &font = pdfengine::Faces[face];
            reason = Attempt([&] {
                // The font owns its encoding (auto-delete); Identity-H keeps every character.
                auto *encoding = new PoDoFo::PdfIdentityEncoding(0, 0xffff, true);
                loaded = document->CreateFontSubset(font.family, font.bold, font.italic, false,
                                                    encoding);
            });
        }
        return loaded != nullptr;
    }

    void addPage() override {
        if (!usable())
            return;
        fail(Attempt([&] {
            if (page)
                painter.FinishPage();
            page = nullptr;
            page = document->CreatePage(
                PoDoFo::PdfPage::CreateStandardPageSize(PoDoFo::ePdfPageSize_A4));
            painter.SetPage(page);
        }));
    }

    void setFont(std::size_t face, double points) override {
        if (!usable() || !page)
            return;
        PoDoFo::PdfFont *chosen = face < fonts.size() ? fonts[face] : nullptr;
        font = chosen ? chosen : fonts[SansRegular];
        fontSize = points;
    }

    void drawText(double x, double y, const std::string &text) override {
        if (!usable() || !page || !font)
            return;
        fail(Attempt([&] {
            // Each face keeps its size: set it on every call, another text may have changed it.
            font->SetFontSize(static_cast<float>(fontSize));
            painter.SetFont(font);
            painter.DrawText(x, y, PdfText(text));
        }));
    }

    void drawJpeg(double x, double y, const char *data, std::size_t size) override {
        if (!usable() || !page)
            return;
        fail(Attempt([&] {
            PoDoFo::PdfImage picture(document.get());
            picture.LoadFromJpegData(reinterpret_cast<const unsigned char *>(data),
                                     static_cast<PoDoFo::pdf_long>(size));
            painter.DrawImage(x, y, &picture);
        }));
    }

    bool write(const std::string &path, std::string &reason) override {
        if (!document)
            reason = "no document";
        else if (!failure.empty())
            reason = failure;
        else
            reason = Attempt([&] {
                if (page)
                    painter.FinishPage();
                page = nullptr;
                document->Write(path.c_str());
            });
        release();
        return reason.empty();
    }

    void release() override {
        Attempt([&] {
            if (page)
                painter.FinishPage();
        });
        page = nullptr;
        font = nullptr;
        fonts = {};
        failure.clear();
        document.reset();
    }

private:
    static constexpr std::size_t SansRegular = 4;

    bool usable() const { return document && failure.empty(); }
    // Keeps the first failure; the document is not written then.
    void fail(const std::string &reason) {
        if (failure.empty())
            failure = reason;
    }

    std::unique_ptr<PoDoFo::PdfMemDocument> document;
    PoDoFo::PdfPainter painter;
    PoDoFo::PdfPage *page = nullptr;
    std::array<PoDoFo::PdfFont *, pdfengine::Faces.size()> fonts{};
    PoDoFo::PdfFont *font = nullptr;
    double fontSize = 12;
    std::string failure; // the first failed drawing call; the document is not written then
};

} // namespace

extern "C" __attribute__((visibility("default"))) pdfengine::Engine *
zenobit_pdf_engine_create(int version) {
    if (version != pdfengine::Module.version)
        return nullptr;
    return new (std::nothrow) PodofoEngine;
}
