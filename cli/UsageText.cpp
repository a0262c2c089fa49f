/*
 * Holds the fixed usage text for --help and builds the --version text. The version text combines
 * the given version string with the tide table period that ChartAnswers reports. Neither function
 * reads any argument or state beyond that.
 */
#include "UsageText.h"

#include "ChartAnswers.h"

namespace UsageText {

// Returns one raw string literal that is printed exactly as written. The column alignment of the
// usage lines is therefore kept by hand, and the text ends with a line feed.
std::string Help()
{
    // The limits and defaults stated here, such as 1 to 366 and 28 for --days and 1 for --changes,
    // repeat the constants in Request.h. The exit statuses 0, 1 and 2 describe what the callers
    // return. A change to any of those has to be made in this text as well, because nothing ties
    // them together.
    return R"(Usage:
  korvale-current                          the desktop program
  korvale-current --chart [WHEN]           the CHART # at WHEN (default: now), the number alone on a line
  korvale-current --explain [WHEN]         why that chart: the tide phase behind it
  korvale-current --grid [FROM] [--days N] hourly chart numbers as TSV, as the four-week grid shows them
  korvale-current --changes [DAY] [--days N] when the chart changes, as TSV, as the Day Plan lists it
  korvale-current --pdf FROM TO [--output DIR]   the PDF pages for that range, as "Print PDF" writes them
  korvale-current --set-atlas FILE [--chart-page N=P]...   read your copy of the atlas PDF and remember it
  korvale-current --atlas-pages [WHEN]     the pages of the atlas PDF that show the chart at WHEN
  korvale-current --help | --version       also -h and -V

WHEN is now, or a date and time YYYY-MM-DD HH:MM[:SS] or YYYY-MM-DDTHH:MM[:SS],
optionally followed by Z or an offset +HH:MM or -HH:MM. Without one it is local
time in the zone TZ names; a local time the clocks skip is an error, and of a
repeated local time the earlier instant is meant.
--explain prints key: value lines: instant, chart, slack (the high or low water
that began the phase), next (the following one), range (metres, negative when
falling), group, elapsed (minutes since slack) and band.
--grid: FROM is a date YYYY-MM-DD (default: today), N is 1 to 366 days
(default: 28); -1 stands for an hour outside the tide table.
--changes: one line per chart period of N local days (1 to 366, default: 1)
from DAY (YYYY-MM-DD, default: today): from (local time and offset), chart,
group and band; the first line is the chart at DAY's first minute, then one
line for every minute the chart changes; -1, - and - outside the tide table.
--pdf: FROM and TO are dates YYYY-MM-DD within the days the date range dialog
offers; a TO less than two days after FROM moves to two days after it, as in
the dialog. The files go to DIR (default: the Desktop; created when missing
and its parent exists), and the path of each one is printed. No file is
replaced: when a page's name is taken, the page gets the same name with -2
(or the next free number up to -99) before TideCurrent.pdf, and its line
says which NAME is taken.
--set-atlas: FILE is your own copy of the atlas PDF. Every page labelled with
one chart is indexed; a line per chart gives its pages and where they came
from (found, marked or derived), as in: chart 26: pages 59,60 (found), or
says: chart N: missing. --chart-page N=P says that page P shows chart N (a
scanned copy has no text to find); from two such marks the other charts
follow at the same spacing. The index is kept in
$XDG_CONFIG_HOME/korvale-current/atlas.json (default ~/.config); exit status 1
when a chart is missing (the index is kept), 2 when FILE is not a readable PDF.
--atlas-pages prints the page numbers as a PDF reader shows them, 1 for the
first page, comma-separated; exit status 1 when no atlas is set.
An option's value may also follow it after "=", as in --days=7.

Exit status: 0 success; 1 the answer is not available (outside the tide table),
a file cannot be written or standard output did not take the answer; 2 a usage
error.
)";
}

// Two lines, each ending in a line feed. The version string and the period text are inserted
// unchanged.
std::string Version(const std::string& version)
{
    return "Korvale Current " + version + "\nTide table: Point Atkinson, charts from " + ChartAnswers::TablePeriod()
        + "\n";
}

} // namespace UsageText
