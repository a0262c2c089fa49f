/*
 * Draws the test PDFs with cairo on landscape letter pages. drawPage decides what each 1-based
 * page number shows: a title page, the contents, the selection diagram, more front prose, two
 * pages per chart, and a closing notes page. writePdf runs any page-drawing function over every
 * page of a new PDF surface. The text atlas passes drawPage straight through; the image atlas
 * passes imagePage, which draws the same page into a bitmap and pastes it in, so no text layer is
 * left. The truncated and encrypted files start from a text atlas written to a sibling path that
 * is removed afterwards.
 */
#include "AtlasMaker.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

namespace AtlasMaker {

namespace {

// PDF surfaces measure in points, 72 to the inch, so the page is 11 by 8.5 inches.
constexpr double kWidth = 792; // landscape letter, in points
constexpr double kHeight = 612;
// Resolution of the bitmaps in the image atlas: 792 × 100/72 = 1100 by 612 × 100/72 = 850 pixels
// per page.
constexpr double kImageDpi = 100;

void text(cairo_t* cr, double x, double y, double size, const std::string& line, bool bold = false)
{
    // The face is chosen on every call because bold and regular lines are mixed on the same page.
    cairo_select_font_face(
        cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, line.c_str());
}

// Current arrows whose places depend on the chart and the page, so no two
// pages look alike.
void arrows(cairo_t* cr, int chart, int half)
{
    cairo_set_source_rgb(cr, 0.1, 0.3, 0.7);
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < 12; ++i) {
        const double x = 80 + 55 * i;
        // y swings up to 40 points either side of 200, following a sine of the chart, the arrow's
        // index and the page half.
        const double y = 200 + 40 * std::sin(chart * 0.7 + i + half * 1.3);
        const double angle = chart * 0.3 + i * 0.5 + half;
        const double dx = 30 * std::cos(angle);
        const double dy = 30 * std::sin(angle);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + dx, y + dy);
        cairo_stroke(cr);
        // The filled dot marks the downstream tip of the arrow.
        cairo_arc(cr, x + dx, y + dy, 4, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_set_source_rgb(cr, 0.85, 0.75, 0.5); // land
    // The land block moves with the chart modulo 7 and the page half; for example, chart 9's
    // second page puts it at x = 100, y = 410.
    cairo_rectangle(cr, 60 + 20 * (chart % 7), 380 + 30 * half, 250, 120);
    cairo_fill(cr);
}

void chartPage(cairo_t* cr, int chart, int half)
{
    cairo_set_source_rgb(cr, 0, 0, 0);
    // The label reader finds this heading; chart 26's first page is FirstPageOf(26) = 8 + 50 + 1 =
    // 59.
    text(cr, 40, 60, 28, "CHART " + std::to_string(chart), true);
    text(cr, 40, 90, 14, half == 0 ? "Juan de Fuca Strait to Strait of Georgia" : "Strait of Georgia (continued)");
    arrows(cr, chart, half);
    cairo_set_source_rgb(cr, 0, 0, 0);
    // The corner number is the PDF page index, so chart 26's second page prints 60.
    text(cr, 700, 590, 12, std::to_string(FirstPageOf(chart) + half));
}

void contentsPage(cairo_t* cr)
{
    cairo_set_source_rgb(cr, 0, 0, 0);
    text(cr, 40, 50, 22, "Contents", true);
    for (int chart = 1; chart <= kCharts; ++chart) {
        // Two columns of 22 rows hold charts 1 to 22 on the left and 23 to 43 on the right; chart
        // 23 starts the right column at y = 80.
        const double x = chart <= 22 ? 40 : 420;
        const double y = 80 + 23 * ((chart - 1) % 22);
        text(cr, x, y, 12, "Chart " + std::to_string(chart) + " ........ page " + std::to_string(FirstPageOf(chart)));
    }
}

void selectionDiagram(cairo_t* cr)
{
    cairo_set_source_rgb(cr, 0, 0, 0);
    text(cr, 40, 50, 22, "Chart selection diagram", true);
    cairo_set_line_width(cr, 1);
    for (int chart = 1; chart <= kCharts; ++chart) {
        // Seven boxes to a row: chart 8 starts the second row at (40, 150), and chart 43 sits
        // alone in the seventh row at y = 500.
        const double x = 40 + 100 * ((chart - 1) % 7);
        const double y = 80 + 70 * ((chart - 1) / 7);
        cairo_rectangle(cr, x, y, 90, 60);
        cairo_stroke(cr);
        text(cr, x + 8, y + 35, 13, "CHART " + std::to_string(chart));
    }
}

void prosePage(cairo_t* cr, const std::string& heading, int page)
{
    cairo_set_source_rgb(cr, 0, 0, 0);
    text(cr, 40, 60, 22, heading, true);
    const char* lines[] = { "Find the chart number for the time you need in the tables,",
        "then turn to that chart. Arrows show the direction of the current;",
        "figures show its speed in knots at spring tides.", "Times are Pacific Standard Time." };
    double y = 110;
    for (const char* line : lines) {
        text(cr, 40, y, 13, line);
        y += 24;
    }
    text(cr, 700, 590, 12, std::to_string(page));
}

// Painting white first makes the PDF pages and the fresh bitmaps of imagePage start from the same
// background.
void drawPage(cairo_t* cr, int page)
{
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    if (page == 1)
        return prosePage(cr, "CURRENT ATLAS", page);
    if (page == 2)
        return contentsPage(cr);
    if (page == 3)
        return selectionDiagram(cr);
    // Pages 4 to 8 become parts 1 to 5 of the instructions.
    if (page <= kFrontPages)
        return prosePage(cr, "How to use this atlas, part " + std::to_string(page - 3), page);
    // Page 95 must be caught before the chart mapping, which would otherwise give index 86 and a
    // chart 44.
    if (page == kPageCount)
        return prosePage(cr, "Notes", page);
    // Page 9 gives index 0, which is chart 1, first half; page 60 gives index 51, which is chart
    // 26, second half.
    const int index = page - kFrontPages - 1;
    chartPage(cr, index / kPagesPerChart + 1, index % kPagesPerChart);
}

void writePdf(const std::string& path, int pages, const std::function<void(cairo_t*, int)>& draw)
{
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    for (int page = 1; page <= pages; ++page) {
        draw(cr, page);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    // Finishing writes the rest of the PDF out, so the status read afterwards catches a path that
    // could not be written, and a runtime_error follows.
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write the test atlas " + path);
}

void imagePage(cairo_t* cr, int page)
{
    const double scale = kImageDpi / 72;
    cairo_surface_t* image = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, static_cast<int>(kWidth * scale), static_cast<int>(kHeight * scale));
    cairo_t* picture = cairo_create(image);
    // Scaling the bitmap's context lets drawPage keep working in points.
    cairo_scale(picture, scale, scale);
    drawPage(picture, page);
    cairo_destroy(picture);
    cairo_save(cr);
    // Scaling down by 1/scale makes the 1100-pixel bitmap cover exactly the 792-point page; save
    // and restore put the transform back for the next page.
    cairo_scale(cr, 1 / scale, 1 / scale);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(image);
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the file as raw bytes; an unopened file yields an empty string.
    return { std::istreambuf_iterator<char>(in), {} };
}

} // namespace

void WriteTextAtlas(const std::string& path)
{
    writePdf(path, kPageCount, drawPage);
}

void WriteImageAtlas(const std::string& path)
{
    writePdf(path, kPageCount, imagePage);
}

void WriteTruncated(const std::string& path)
{
    const std::string whole = path + ".whole";
    WriteTextAtlas(whole);
    const std::string bytes = readAll(whole);
    std::filesystem::remove(whole);
    // Keeping only the first half of the bytes drops the end of the PDF; the bad-file test expects
    // it to be reported as ending before its last page is complete.
    std::ofstream(path, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
}

void WriteTextFile(const std::string& path)
{
    // The test expects this file to be refused as not a PDF file.
    std::ofstream(path) << "Chart 26 is the one for this afternoon.\nNot a PDF at all.\n";
}

void WriteEncrypted(const std::string& path)
{
    const std::string plain = path + ".plain";
    WriteTextAtlas(plain);
    // qpdf's stderr is discarded, so a missing or failing qpdf shows only as a non-zero status.
    const std::string command = "qpdf --encrypt secret owner-secret 256 -- '" + plain + "' '" + path + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    // The plain copy is removed before the status is checked, so it does not linger when qpdf
    // fails.
    std::filesystem::remove(plain);
    if (status != 0)
        throw std::runtime_error("qpdf could not lock the test atlas (is qpdf installed?)");
}

void WriteOtherBook(const std::string& path)
{
    // Five prose pages with no CHART heading, so indexing finds nothing to go on.
    writePdf(path, 5, [](cairo_t* cr, int page) { prosePage(cr, "Tide tables, volume 5", page); });
}

} // namespace AtlasMaker
