/*
 * Renders one PDF page with cairo into a ReplacingFile and commits the file only after cairo has
 * finished the document. CairoCanvas maps PageCanvas calls onto a cairo context. Sink is cairo's
 * write callback and keeps the first exception the file throws. check rethrows that exception
 * before looking at cairo's status, so callers see the file's own error. render creates the
 * surface, metadata and context, runs the caller's draw and finishes the surface; Save and
 * SaveUnderFreeName differ only in how they commit.
 */
#include "CairoPdfPage.h"

#include "PdfFonts.h"
#include "ReplacingFile.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace {

class CairoCanvas final : public PageCanvas {
public:
    CairoCanvas(cairo_t* cr, PdfFonts& fonts)
        : cr_(cr)
        , fonts_(fonts)
    {
    }

    // Rgb channels out of 255 are scaled to cairo's 0 to 1.
    void SetColour(Rgb c) override { cairo_set_source_rgb(cr_, c.r / 255.0, c.g / 255.0, c.b / 255.0); }
    void SetPenWidth(double width) override { cairo_set_line_width(cr_, width); }
    void SetFont(const std::string& family, double size) override
    {
        // fonts_ refers to the caller's PdfFonts, so it must outlive the drawing.
        cairo_set_font_face(cr_, fonts_.Face(family));
        cairo_set_font_size(cr_, size);
    }
    void FillRect(double x, double y, double width, double height) override
    {
        cairo_rectangle(cr_, x, y, width, height);
        // Each shape is filled or stroked at once, so no path carries over to the next call.
        cairo_fill(cr_);
    }
    void Line(double x1, double y1, double x2, double y2) override
    {
        cairo_move_to(cr_, x1, y1);
        cairo_line_to(cr_, x2, y2);
        cairo_stroke(cr_);
    }
    void Text(double x, double baselineY, const std::string& utf8) override
    {
        cairo_move_to(cr_, x, baselineY);
        cairo_show_text(cr_, utf8.c_str());
    }

private:
    cairo_t* cr_;
    PdfFonts& fonts_;
};

// cairo's output stream into the replacing file. cairo is C: the first
// failure is kept here and raised again once cairo has returned.
struct Sink {
    ReplacingFile& file;
    std::exception_ptr failure;

    static cairo_status_t write(void* closure, const unsigned char* data, unsigned int length)
    {
        auto* sink = static_cast<Sink*>(closure);
        // After a failure no more bytes reach the file; cairo gets a write error for every later
        // chunk.
        if (sink->failure)
            return CAIRO_STATUS_WRITE_ERROR;
        // Exceptions must not cross cairo's C frames, so they are caught and kept for check.
        try {
            sink->file.Write(data, length);
            return CAIRO_STATUS_SUCCESS;
        } catch (...) {
            sink->failure = std::current_exception();
            return CAIRO_STATUS_WRITE_ERROR;
        }
    }
};

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

void check(cairo_status_t status, const Sink& sink, const std::string& path)
{
    // The file's own exception wins over cairo's status, which would only say write error.
    if (sink.failure)
        std::rethrow_exception(sink.failure);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("Cannot write " + path + ": " + cairo_status_to_string(status));
}

void setInfo(cairo_surface_t* surface, const PdfInfo& info)
{
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, info.title.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_SUBJECT, info.subject.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_AUTHOR, info.author.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, info.creator.c_str());
}

} // namespace

namespace CairoPdfPage {

namespace {

// Draws the page into `file`'s hidden temporary file, complete.
void render(ReplacingFile& file, const std::string& path, double width, double height, const PdfInfo& info,
    PdfFonts& fonts, const std::function<void(PageCanvas&)>& draw)
{
    Sink sink { file, nullptr };
    // The surface holds sink's address; declared after sink, it is destroyed first.
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_pdf_surface_create_for_stream(&Sink::write, &sink, width, height));
    check(cairo_surface_status(surface.get()), sink, path);
    setInfo(surface.get(), info);
    {
        // The context is destroyed at the end of this block, before the surface is finished.
        std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
        CairoCanvas canvas(cr.get(), fonts);
        draw(canvas);
        check(cairo_status(cr.get()), sink, path);
    }
    // Finishing flushes the rest of the PDF through Sink, and the check after it makes a late
    // write failure throw before any commit.
    cairo_surface_finish(surface.get());
    check(cairo_surface_status(surface.get()), sink, path);
}

} // namespace

void Save(const std::string& path, double width, double height, const PdfInfo& info, PdfFonts& fonts,
    const std::function<void(PageCanvas&)>& draw)
{
    // If render throws, Commit is never reached and the file is not committed.
    ReplacingFile file(path);
    render(file, path, width, height, info, fonts, draw);
    file.Commit();
}

std::string SaveUnderFreeName(const std::function<std::string(int copy)>& pathOf, int copies, double width,
    double height, const PdfInfo& info, PdfFonts& fonts, const std::function<void(PageCanvas&)>& draw)
{
    // The page is drawn once; each name in turn goes to CommitIfFree, and the first it accepts is
    // returned. With copies below 1 the loop is skipped and the error is thrown.
    const std::string first = pathOf(1);
    ReplacingFile file(first);
    render(file, first, width, height, info, fonts, draw);
    for (int copy = 1; copy <= copies; ++copy) {
        const std::string path = copy == 1 ? first : pathOf(copy);
        if (file.CommitIfFree(path))
            return path;
    }
    // The message counts names after the first, so with copies 5 it says "the next 4".
    throw std::system_error(std::make_error_code(std::errc::file_exists),
        "Cannot save " + first + ": it and the next " + std::to_string(copies - 1) + " names for it are taken");
}

} // namespace CairoPdfPage
