// Saves one page as a PDF document of its own with cairo, replacing a file
// of the same name only once the whole document is written.
#pragma once

#include "PageCanvas.h"

#include <functional>
#include <string>

class PdfFonts;

struct PdfInfo {
    std::string title;
    std::string subject;
    std::string author;
    std::string creator;
};

namespace CairoPdfPage {

// Draws one `width` x `height` point page through `draw` and saves it at
// `path`. Throws std::system_error or std::runtime_error when the page
// cannot be written; no partial file is left behind.
void Save(const std::string& path, double width, double height, const PdfInfo& info, PdfFonts& fonts,
    const std::function<void(PageCanvas&)>& draw);

// The same, but never over an existing file: saved at the first of
// pathOf(1) .. pathOf(copies), all in one folder, that no file holds; returns
// that path. Throws std::system_error when every one is taken.
std::string SaveUnderFreeName(const std::function<std::string(int copy)>& pathOf, int copies, double width,
    double height, const PdfInfo& info, PdfFonts& fonts, const std::function<void(PageCanvas&)>& draw);

} // namespace CairoPdfPage
