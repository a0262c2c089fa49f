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
    return {PageSheets::Title(page.start), "KorvaleTidalCurrent", "Dravelin", "Korvale"};
}

void requireFolder(const std::string& folder)
{
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        throw std::system_error(error ? error : std::make_error_code(std::errc::no_such_file_or_directory),
            "The folder " + folder + " for the PDF pages does not exist");
}

} // namespace

std::string FileName(const std::string& stamp, int64_t page)
{
    return stamp + "pg" + std::to_string(page) + "TideCurrent.pdf";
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
    for (int64_t k = 1; k <= layout.pageCount; ++k) {
        const ChartPages::Page page = ChartPages::BuildPage(firstDay, layout, k, options.chartAt);
        const PageSheet sheet = PageSheets::SheetOf(page);
        const std::string path = options.folder + "/" + FileName(options.stamp(), k);
        CairoPdfPage::Save(path, PageRenderer::kPageWidth, PageRenderer::kPageHeight, infoFor(page), fonts,
            [&](PageCanvas& canvas) { PageRenderer::Draw(sheet, canvas); });
        saved.push_back(path);
        if (options.saved)
            options.saved(path);
    }
    return saved;
}

} // namespace ChartTablePdf
