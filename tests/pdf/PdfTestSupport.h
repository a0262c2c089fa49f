// Shared fixtures of the PDF tests: a temporary home with a Desktop, the
// embedded tide table, a fixed clock and locale, and readers of the written
// files through poppler-utils (pdfinfo, pdffonts, pdftotext, pdftoppm).
#pragma once

#include "ParamName.h"
#include "TimeZone.h"

#include <QDateTime>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace PdfTest {

// HOME points at a fresh temporary folder holding Desktop/ (removed at the end).
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;
    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path Desktop() const { return root_ / "Desktop"; }
    // Names of the files in the Desktop folder, sorted; hidden ones included.
    std::vector<std::string> DesktopFiles() const;

private:
    std::filesystem::path root_;
    std::string oldHome_;
    bool hadHome_ = false;
};

// The published tide table (to May 2027) as the global table, whichever the
// build compiles in; the previous one comes back at the end.
class PublishedTable {
public:
    PublishedTable();
    ~PublishedTable();
};

// Clock::Now() fixed at `instant`; en_US date styles.
class FixedClock {
public:
    explicit FixedClock(std::chrono::system_clock::time_point instant);
    ~FixedClock();
};

// Local midnight of a day in the current zone.
QDateTime Day(int year, int month, int day);

// Standard output of a command (standard error discarded).
std::string Run(const std::string& command);

// pdfinfo's "Key: value" lines.
std::map<std::string, std::string> Info(const std::filesystem::path& pdf);

struct FontRow {
    std::string name;
    bool embedded = false;
};
std::vector<FontRow> Fonts(const std::filesystem::path& pdf);

// A word as pdftotext -bbox sees it, with its baseline worked out from the
// font's ascent and descent written in the file.
struct Word {
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    double baseline = 0;
    double fontSize = 0;
};
std::vector<Word> Words(const std::filesystem::path& pdf);

// Page 1 rendered by pdftoppm at 144 dpi (2 pixels per point).
class Raster {
public:
    explicit Raster(const std::filesystem::path& pdf);
    // The colour at point (x, y) as 0xRRGGBB.
    uint32_t At(double x, double y) const;
    // The darkest pixel (by the sum of its channels) inside a box of points.
    uint32_t Darkest(double x0, double y0, double x1, double y1) const;
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    uint32_t pixel(int px, int py) const;
    int width_ = 0, height_ = 0;
    std::vector<unsigned char> rgb_;
};

// A parametrised case's name for a range of days in a zone:
// "America_Vancouver_2023_01_01_to_2023_03_01".
inline std::string RangeName(const char* zone, QDate first, QDate last)
{
    return ParamName(std::string(zone) + "_" + first.toString(Qt::ISODate).toStdString() + "_to_"
        + last.toString(Qt::ISODate).toStdString());
}

} // namespace PdfTest
