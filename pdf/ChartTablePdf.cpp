/*
 * Turns a range of days into one PDF file per page. It checks the folder, works out the page
 * layout once, and then, for each page, builds its chart rows, turns them into a sheet of texts
 * and saves that sheet through cairo with one shared font cache. The stamp is taken anew for each
 * page, so the pages of one run may carry different stamps. With keepExistingFiles a page tries
 * its own name and then numbered copies; without it, an existing file is replaced. Each saved path
 * is collected and also reported through the optional callback.
 */
#include "ChartTablePdf.h"

#include "CairoPdfPage.h"
#include "PageRenderer.h"
#include "PageSheet.h"
#include "PdfFonts.h"
#include "RtrnDateString.h"
#include "TideCurrent.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace ChartTablePdf {

namespace {

PdfInfo infoFor(const ChartPages::Page& page)
{
    // The document title is the page start in the short date style; the other three fields are
    // fixed texts.
    return { PageSheets::Title(page.start), "KorvaleTidalCurrent", "Dravelin", "Korvale" };
}

void requireFolder(const std::string& folder)
{
    std::error_code error;
    // This overload reports through `error` and does not throw. A missing path leaves `error`
    // clear, and so does a path that is a plain file, so both fall back to
    // no_such_file_or_directory.
    if (!std::filesystem::is_directory(folder, error))
        throw std::system_error(error ? error : std::make_error_code(std::errc::no_such_file_or_directory),
            "The folder " + folder + " for the PDF pages does not exist");
}

} // namespace

std::string FileName(const std::string& stamp, int64_t page, int copy)
{
    // FileName("230105_141503", 3, 1) gives "230105_141503pg3TideCurrent.pdf"; with copy 3 it
    // gives "230105_141503pg3-3TideCurrent.pdf". Copy 1 and anything below it add no suffix.
    return stamp + "pg" + std::to_string(page) + (copy > 1 ? "-" + std::to_string(copy) : "") + "TideCurrent.pdf";
}

Options ProgramOptions(const std::string& folder)
{
    Options options;
    options.folder = folder;
    options.stamp = [] { return RtrnDateString::rsAlphaDateTime(4); };
    options.chartAt = [](int64_t minutes) { return TideCurrent::NumberChartCanada(minutes); };
    return options;
}

std::vector<std::string> WritePages(const QDateTime& firstDay, const QDateTime& lastDay, const Options& options)
{
    requireFolder(options.folder);
    const ChartPages::RangeLayout layout = ChartPages::LayoutOf(firstDay, lastDay);
    PdfFonts fonts;
    std::vector<std::string> saved;
    // Pages are 1-based. A layout of zero pages writes nothing and returns an empty list, but only
    // after the folder check has passed.
    for (int64_t k = 1; k <= layout.pageCount; ++k) {
        const ChartPages::Page page = ChartPages::BuildPage(firstDay, layout, k, options.chartAt);
        const PageSheet sheet = PageSheets::SheetOf(page);
        // The stamp is read once per page, so every copy name tried for this page shares the same
        // stamp.
        const std::string stamp = options.stamp();
        const auto pathOf = [&](int copy) { return options.folder + "/" + FileName(stamp, k, copy); };
        const auto draw = [&](PageCanvas& canvas) { PageRenderer::Draw(sheet, canvas); };
        std::string path = pathOf(1);
        // SaveUnderFreeName builds candidate names through pathOf by copy number and returns the
        // path it actually used, which replaces the default.
        if (options.keepExistingFiles)
            path = CairoPdfPage::SaveUnderFreeName(pathOf, kFreeNameCopies, PageRenderer::kPageWidth,
                PageRenderer::kPageHeight, infoFor(page), fonts, draw);
        else
            CairoPdfPage::Save(path, PageRenderer::kPageWidth, PageRenderer::kPageHeight, infoFor(page), fonts, draw);
        saved.push_back(path);
        // The taken name is the bare file name of copy 1, without the folder, and is passed only
        // when the page had to fall back to a later copy.
        if (options.saved)
            options.saved(path, path == pathOf(1) ? std::string() : FileName(stamp, k));
    }
    return saved;
}

} // namespace ChartTablePdf
