/*
 * Wraps one poppler document. The constructor checks the file's bytes itself before poppler loads
 * it, so common failures get a plain reason. Every page accessor goes through pageOf, which turns
 * the 1-based page into poppler's 0-based index and throws for a page poppler cannot give.
 * PageText joins poppler's text boxes into lines, and PageSize and Render pass the page's own
 * results through.
 */
#include "AtlasPdf.h"

#include <poppler-qt6.h>

#include <QFile>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// A PDF begins with "%PDF-" (readers allow some bytes before it) and ends
// with "%%EOF" in its last kilobyte; a download cut short lacks the end.
constexpr qint64 kHeaderWindow = 1024;
constexpr qint64 kTrailerWindow = 1024;

void checkBytes(const std::string& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error)
        throw AtlasFileError("cannot read " + path + ": " + error.message());
    if (std::filesystem::is_directory(status))
        throw AtlasFileError(path + " is a folder, not a PDF file");
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw AtlasFileError("cannot read " + path + ": " + file.errorString().toStdString());
    // Only the first 1024 bytes are searched for the header.
    if (!file.read(kHeaderWindow).contains("%PDF-"))
        throw AtlasFileError(path + " is not a PDF file");
    // A 300000-byte file is searched from byte 298976. A file under a kilobyte clamps to 0 and is
    // searched whole.
    file.seek(std::max<qint64>(0, file.size() - kTrailerWindow));
    if (!file.read(kTrailerWindow).contains("%%EOF"))
        throw AtlasFileError(path + " is a damaged PDF file (it ends before its last page is complete)");
}

// Poppler writes its complaints to standard error; the user hears ours instead.
void quietPoppler()
{
    // A function-local static is initialised once, on first use, so the silent handler is
    // installed by the first AtlasPdf only.
    static const bool done = [] {
        Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant());
        return true;
    }();
    (void)done;
}

std::unique_ptr<Poppler::Page> pageOf(const Poppler::Document& document, int page)
{
    // Page 1 is poppler's index 0. A page out of range gives null, which becomes an error naming
    // the page.
    std::unique_ptr<Poppler::Page> p = document.page(page - 1);
    if (!p)
        throw AtlasFileError("the atlas has no page " + std::to_string(page));
    return p;
}

} // namespace

AtlasPdf::AtlasPdf(const std::string& path)
{
    checkBytes(path);
    quietPoppler();
    document_ = Poppler::Document::load(QString::fromStdString(path));
    // A locked document is reported with its own reason before the general damaged-file check.
    if (document_ && document_->isLocked())
        throw AtlasFileError(path + " is locked with a password; save a copy without one and choose that");
    if (!document_ || document_->numPages() < 1)
        throw AtlasFileError(path + " is a damaged PDF file");
    // The hints apply to every later Render of this document.
    document_->setRenderHint(Poppler::Document::Antialiasing);
    document_->setRenderHint(Poppler::Document::TextAntialiasing);
}

// Defined here, where Poppler::Document is a complete type, as unique_ptr's deleter needs.
AtlasPdf::~AtlasPdf() = default;
AtlasPdf::AtlasPdf(AtlasPdf&&) noexcept = default;
AtlasPdf& AtlasPdf::operator=(AtlasPdf&&) noexcept = default;

int AtlasPdf::PageCount() const
{
    return document_->numPages();
}

std::string AtlasPdf::PageText(int page) const
{
    std::string text;
    for (const auto& box : pageOf(*document_, page)->textList())
        text += box->text().toStdString() + (box->hasSpaceAfter() ? " " : "\n");
    return text;
}

QSizeF AtlasPdf::PageSize(int page) const
{
    return pageOf(*document_, page)->pageSizeF();
}

QImage AtlasPdf::Render(int page, double dotsPerInch) const
{
    return pageOf(*document_, page)->renderToImage(dotsPerInch, dotsPerInch);
}
