/*
 * Implements the PDF test helpers. The first group makes scoped changes to HOME, the global tide
 * table and the clock, and each destructor undoes its constructor's change. The second group reads
 * written files by running poppler-utils commands through Run and parsing their text or PPM
 * output. Words joins pdftotext's boxes with the ascent and descent found in the file to work out
 * each word's font size and baseline. Raster decodes page 1 at two pixels per point and answers
 * colour queries in point coordinates.
 */
#include "PdfTestSupport.h"

#include "Clock.h"
#include "LocaleDateFormat.h"
#include "PublishedTideText.h"
#include "TideCurrent.h"
#include "TideTable.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace PdfTest {

namespace {

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file; a file that cannot be opened gives an empty string.
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

std::string quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

std::string unescape(std::string text)
{
    const std::array<std::pair<std::string, std::string>, 5> entities { { { "&lt;", "<" }, { "&gt;", ">" },
        { "&quot;", "\"" }, { "&apos;", "'" }, { "&amp;", "&" } } };
    // "&amp;" comes last so that "&amp;lt;" becomes "&lt;" and not "<". Each search resumes after
    // the replacement text, so a freshly inserted "&" is never scanned again.
    for (const auto& [entity, plain] : entities)
        for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + plain.size()))
            text.replace(at, entity.size(), plain);
    return text;
}

// The font's ascent and descent in thousandths of the font size, as the file states them.
std::pair<double, double> ascentDescent(const fs::path& pdf)
{
    const std::string bytes = readFile(pdf);
    std::smatch ascent, descent;
    // Takes the first /Ascent and the first /Descent anywhere in the file.
    if (!std::regex_search(bytes, ascent, std::regex(R"(/Ascent\s+(-?[0-9.]+))"))
        || !std::regex_search(bytes, descent, std::regex(R"(/Descent\s+(-?[0-9.]+))")))
        throw std::runtime_error("no font descriptor in " + pdf.string());
    return { std::stod(ascent[1]), std::stod(descent[1]) };
}

std::shared_ptr<const Int1Dou1Array> publishedTable()
{
    // Loaded once, on the first call, and then shared by every later PublishedTable.
    static const std::shared_ptr<const Int1Dou1Array> table = TideTable::Load(PUBLISHED_TIDE_TEXT);
    return table;
}

std::shared_ptr<const Int1Dou1Array>& savedTable()
{
    // One slot shared by every PublishedTable: the constructor fills it and the destructor
    // restores from it.
    static std::shared_ptr<const Int1Dou1Array> saved;
    return saved;
}

} // namespace

TempHome::TempHome()
{
    std::random_device random;
    // The process id plus a random suffix keep concurrent test runs in separate folders.
    root_ = fs::temp_directory_path()
        / ("korvale-pdf-" + std::to_string(getpid()) + "-" + std::to_string(random() % 1000000));
    fs::create_directories(root_ / "Desktop");
    if (const char* home = std::getenv("HOME")) {
        oldHome_ = home;
        hadHome_ = true;
    }
    setenv("HOME", root_.c_str(), 1);
    // Per the XDG convention, an unset XDG_CONFIG_HOME falls back to a folder under HOME, here the
    // temporary one.
    unsetenv("XDG_CONFIG_HOME");
}

TempHome::~TempHome()
{
    if (hadHome_)
        setenv("HOME", oldHome_.c_str(), 1);
    else
        unsetenv("HOME");
    std::error_code ignored;
    // Gives the owner full rights on Desktop again so remove_all can delete it even if a test took
    // them away. Errors are ignored because a destructor must not throw.
    fs::permissions(root_ / "Desktop", fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root_, ignored);
}

std::vector<std::string> TempHome::DesktopFiles() const
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Desktop()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

PublishedTable::PublishedTable()
{
    // Saves the current table before replacing it, so the destructor can put it back.
    savedTable() = TideCurrent::Table();
    TideCurrent::UseTable(publishedTable());
}

PublishedTable::~PublishedTable()
{
    TideCurrent::UseTable(savedTable());
}

FixedClock::FixedClock(std::chrono::system_clock::time_point instant)
{
    // The lambda captures the instant by value, so every read of the clock returns the same
    // moment.
    Clock::SetSource([instant] { return instant; });
    LocaleDateFormat::SetLocale("en_US");
}

FixedClock::~FixedClock()
{
    Clock::SetSource({});
}

QDateTime Day(int year, int month, int day)
{
    return QDate(year, month, day).startOfDay();
}

std::string Run(const std::string& command)
{
    // Standard error is discarded, and pclose closes the pipe when it goes out of scope.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>/dev/null").c_str(), "r"), pclose);
    if (!pipe)
        throw std::runtime_error("cannot run " + command);
    std::string output;
    std::array<char, 4096> buffer;
    // Reads in 4 KiB chunks until fread returns 0.
    for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;)
        output.append(buffer.data(), n);
    return output;
}

std::map<std::string, std::string> Info(const fs::path& pdf)
{
    std::map<std::string, std::string> info;
    std::istringstream lines(Run("pdfinfo " + quoted(pdf)));
    for (std::string line; std::getline(lines, line);) {
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const auto value = line.find_first_not_of(' ', colon + 1);
        // Splits at the first colon only, so values that contain colons stay whole. Leading spaces
        // are skipped, and a key with nothing after it maps to "".
        info[line.substr(0, colon)] = value == std::string::npos ? "" : line.substr(value);
    }
    return info;
}

std::vector<FontRow> Fonts(const fs::path& pdf)
{
    // name, type (may hold blanks), encoding, emb, sub, uni, object, generation
    const std::regex row(R"(^(\S+)\s+.*\s(yes|no)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)");
    std::vector<FontRow> fonts;
    std::istringstream lines(Run("pdffonts " + quoted(pdf)));
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_match(line, m, row))
            fonts.push_back({ m[1], m[2] == "yes" });
    }
    return fonts;
}

std::vector<Word> Words(const fs::path& pdf)
{
    const auto [ascent, descent] = ascentDescent(pdf);
    const std::string xhtml = Run("pdftotext -bbox " + quoted(pdf) + " -");
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    for (std::sregex_iterator it(xhtml.begin(), xhtml.end(), word), end; it != end; ++it) {
        Word w { unescape((*it)[5]), std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
            std::stod((*it)[4]) };
        // poppler's box spans ascent to descent around the baseline.
        w.fontSize = (w.yMax - w.yMin) * 1000.0 / (ascent - descent);
        w.baseline = w.yMax + descent / 1000.0 * w.fontSize;
        words.push_back(w);
    }
    return words;
}

Raster::Raster(const fs::path& pdf)
{
    // A hidden prefix beside the PDF; pdftoppm adds the page number and extension, so the file is
    // found by its name prefix.
    const fs::path prefix = pdf.parent_path() / (".raster-" + std::to_string(getpid()));
    Run("pdftoppm -r 144 -f 1 -l 1 " + quoted(pdf) + " " + quoted(prefix));
    fs::path ppm;
    for (const auto& entry : fs::directory_iterator(pdf.parent_path()))
        if (entry.path().filename().string().rfind(prefix.filename().string(), 0) == 0)
            ppm = entry.path();
    const std::string bytes = readFile(ppm);
    fs::remove(ppm);
    std::istringstream header(bytes);
    std::string magic;
    int maxValue = 0;
    header >> magic >> width_ >> height_ >> maxValue;
    if (magic != "P6" || maxValue != 255)
        throw std::runtime_error("pdftoppm gave no 8-bit PPM for " + pdf.string());
    // tellg stands just before the single whitespace byte that ends the header, and + 1 skips it.
    const size_t start = static_cast<size_t>(header.tellg()) + 1;
    rgb_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
    // The pixel data must be exactly three bytes per pixel for the whole image.
    if (rgb_.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3)
        throw std::runtime_error("short PPM for " + pdf.string());
}

uint32_t Raster::pixel(int px, int py) const
{
    // Rows are stored top to bottom, three bytes per pixel.
    const size_t at = (static_cast<size_t>(py) * static_cast<size_t>(width_) + static_cast<size_t>(px)) * 3;
    return (uint32_t { rgb_[at] } << 16) | (uint32_t { rgb_[at + 1] } << 8) | uint32_t { rgb_[at + 2] };
}

uint32_t Raster::At(double x, double y) const
{
    // Points become pixels by doubling and truncating, so (10.7, 3.2) reads pixel (21, 6).
    return pixel(static_cast<int>(x * 2), static_cast<int>(y * 2));
}

uint32_t Raster::Darkest(double x0, double y0, double x1, double y1) const
{
    // Starts from white, so an empty box returns 0xFFFFFF. The box is half-open in pixels, and on
    // ties the first pixel found is kept.
    uint32_t darkest = 0xFFFFFF;
    auto sum = [](uint32_t c) { return (c >> 16) + ((c >> 8) & 0xFF) + (c & 0xFF); };
    for (int py = static_cast<int>(y0 * 2); py < static_cast<int>(y1 * 2); ++py)
        for (int px = static_cast<int>(x0 * 2); px < static_cast<int>(x1 * 2); ++px)
            if (sum(pixel(px, py)) < sum(darkest))
                darkest = pixel(px, py);
    return darkest;
}

} // namespace PdfTest
