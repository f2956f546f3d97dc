#pragma once

#include "platform/ModuleInterface.h"

#include <array>
#include <cstddef>
#include <string>

// What the PDF module does for `PdfExport`: one document at a time, positions in points from
// the lower left corner of an A4 page, texts in UTF-8. The module (pdfengine/) holds PoDoFo and
// the libraries behind it, which the program loads only when the first PDF is made: loading
// them at every start costs more than the rest of the start-up's extra work together.
// Program and module come from the same build; the interface version keeps a stray module of
// another build from being used. No call throws: a failure is kept and `write` reports it.
namespace pdfengine {

// The module's one exported function: `Engine *zenobit_pdf_engine_create(int version)`, null
// when `version` is not the module's own. The caller deletes the engine.
inline constexpr moduleloader::Interface Module{"zenobit-pdf.so", "zenobit_pdf_engine_create", 1,
                                                "A PDF-készítő modul"};

// The font families of the faces, in the order of `PdfFace`: the "Times New Roman" roles, then
// the "Arial" roles, each regular, bold, italic, bold italic.
struct FaceFont {
    const char *family;
    bool bold;
    bool italic;
};
inline constexpr std::array<FaceFont, 8> Faces{{
    {"Liberation Serif", false, false},
    {"Liberation Serif", true, false},
    {"Liberation Serif", false, true},
    {"Liberation Serif", true, true},
    {"Liberation Sans", false, false},
    {"Liberation Sans", true, false},
    {"Liberation Sans", false, true},
    {"Liberation Sans", true, true},
}};

struct DocumentTexts {
    std::string title;
    std::string author;
    std::string creator;
    std::string producer;
    std::string subject;
    std::string keywords;
};

class Engine {
public:
    virtual ~Engine() = default;
    // A new document with these information entries; any earlier one is released. False, with
    // `reason` set, when it cannot be made.
    virtual bool begin(const DocumentTexts &texts, std::string &reason) = 0;
    // Loads face `face` (an index of `Faces`) to be embedded as a subset. False when it cannot
    // be found (`reason` left empty) or loading failed (`reason` set).
    virtual bool loadFace(std::size_t face, std::string &reason) = 0;
    // Ends the current page, if any, and starts a new A4 page.
    virtual void addPage() = 0;
    // Selects a loaded face; an unloaded one falls back to the regular sans face.
    virtual void setFont(std::size_t face, double points) = 0;
    virtual void drawText(double x, double y, const std::string &text) = 0;
    // A JPEG picture at one point per pixel, its lower left corner at (x, y).
    virtual void drawJpeg(double x, double y, const char *data, std::size_t size) = 0;
    // Ends the page and writes the document to `path`. False, with `reason` set, when writing
    // fails or an earlier call failed. The document is released either way.
    virtual bool write(const std::string &path, std::string &reason) = 0;
    virtual void release() = 0;
};

} // namespace pdfengine
