// One atlas PDF opened with poppler: its pages' texts and their pictures.
// Each object holds its own document; poppler documents are not shared
// between threads, so a renderer on another thread opens its own.
#pragma once

#include <QImage>
#include <QSizeF>

#include <memory>
#include <stdexcept>
#include <string>

namespace Poppler {
class Document;
}

// A file that is not a readable PDF; what() says why in a line for the user.
class AtlasFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AtlasPdf {
public:
    // Opens `path`. Throws AtlasFileError when it cannot be read, is not a
    // PDF, is damaged or locked by a password.
    explicit AtlasPdf(const std::string& path);
    ~AtlasPdf();
    AtlasPdf(AtlasPdf&&) noexcept;
    AtlasPdf& operator=(AtlasPdf&&) noexcept;

    int PageCount() const;
    // The words of page `page` (1 for the first) in reading order, UTF-8.
    std::string PageText(int page) const;
    // Its size in points.
    QSizeF PageSize(int page) const;
    // Its picture at `dotsPerInch`, white where the page is blank; a null
    // image when poppler cannot draw it.
    QImage Render(int page, double dotsPerInch) const;

private:
    std::unique_ptr<Poppler::Document> document_;
};
