// Writes a range of days as PDF pages of hourly chart numbers: one file of
// at most 28 day rows per page, named by a fresh time stamp, "pg", the page
// number and "TideCurrent.pdf".
#pragma once

#include "ChartPages.h"

#include <QDateTime>

#include <cstdint>
#include <functional>
#include <string>

namespace ChartTablePdf {

// "230105_141503" + "pg" + "2" + "TideCurrent.pdf"; a later `copy` of that
// name, for when it is taken, has "-" and the copy's number before
// "TideCurrent.pdf": "230105_141503pg2-2TideCurrent.pdf".
std::string FileName(const std::string& stamp, int64_t page, int copy = 1);

// How many names a page that must not replace a file tries: its own, then
// copies 2 to 99.
inline constexpr int kFreeNameCopies = 99;

struct Options {
    std::string folder; // where the files go, without a trailing "/"
    std::function<std::string()> stamp; // taken anew just before each page is saved
    ChartPages::ChartLookup chartAt; // CHART # at minutes since 2000
    // Told of each page once it is saved: its path, and the name it could not
    // take because a file held it (empty when it got its own name).
    std::function<void(const std::string& path, const std::string& takenName)> saved = {};
    // False: a file of a page's name is replaced, as the window's "Print PDF"
    // does. True: it is left alone and the page takes the next free copy name.
    bool keepExistingFiles = false;
};

// The program's options for pages written into `folder`: the stamp in style 4
// and the chart of the program's tide table.
Options ProgramOptions(const std::string& folder);

// Saves every page of the range, in order, and returns their paths. The
// first failure raises and ends the run: pages saved before it stay, the
// failing page leaves no file, later pages are not written.
std::vector<std::string> WritePages(const QDateTime& firstDay, const QDateTime& lastDay, const Options& options);

} // namespace ChartTablePdf
