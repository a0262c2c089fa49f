// Writing the table out as text: CSV lines and the message windows.
#include "Int1Dou1Array.h"
#include "Int1Dou1ArrayDetail.h"

#include <algorithm>

using Int1Dou1ArrayDetail::place;
using Int1Dou1ArrayDetail::RowLine;

namespace {

// Rows first..last (inclusive; none when last < first) as row lines, each ended by a line feed.
std::string rowLines(const Int1Dou1Array& table, int64_t first, int64_t last)
{
    std::string text;
    // The reads go through Get1 and Get2, so each row is bounds-tested; first 3 with last 2 gives
    // an empty string.
    for (int64_t i = first; i <= last; ++i)
        text += RowLine(table.Get1(i), table.Get2(i)) + "\n";
    return text;
}

} // namespace

std::string Int1Dou1Array::CSV_Text(bool withHeader, const std::string& separator, int64_t count, int64_t mode) const
{
    return centralGuard(place("CSV_Text"), [&] {
        const int64_t rows = LastRowIndex() + 1;
        int64_t first = 0;
        int64_t last = rows - 1;
        // With 10 rows and count 3, mode 2 gives rows 7 to 9 and any other mode gives rows 0 to 2.
        if (count != -1 && count <= rows) {
            count = std::max<int64_t>(count, 0); // any other negative count chooses no rows
            first = mode == 2 ? rows - count : 0;
            last = mode == 2 ? rows - 1 : count - 1;
        }
        std::string text;
        if (withHeader)
            text += "Idx" + separator + "Col_1" + separator + "Col_2" + "\n";
        for (int64_t i = first; i <= last; ++i) {
            // Column 2 uses PlainReal, not the six-decimal mask, so 2.5 prints as "2.5".
            text += std::to_string(i) + separator + std::to_string(ai1[static_cast<size_t>(i)]) + separator
                + Int1Dou1ArrayDetail::PlainReal(ar1[static_cast<size_t>(i)]) + "\n";
        }
        return text;
    });
}

void Int1Dou1Array::DisplayContent(int64_t count, bool fromStart) const
{
    centralGuard(place("DisplayContent"), [&] {
        count = std::clamp<int64_t>(count, 0, 10000);
        const int64_t last = LastRowIndex();
        std::string titlePart = " All";
        int64_t first = 0;
        int64_t end = last;
        // A part is taken only when there are more rows than count; with 100 rows, count 10 and
        // fromStart false, rows 90 to 99 are shown as "Last 10".
        if (last + 1 > count) {
            titlePart = (fromStart ? "First " : "Last ") + std::to_string(count);
            first = fromStart ? 0 : last + 1 - count;
            end = fromStart ? count - 1 : last;
        }
        // Trim removes the final line feed before the window shows the text.
        reporter().ShowText(Int1Dou1ArrayDetail::Trim(rowLines(*this, first, end)), "Int1Dou1Array: " + titlePart);
    });
}

void Int1Dou1Array::DisplayAll() const
{
    centralGuard(place("DisplayAll"), [&] { reporter().MessageBox(rowLines(*this, 0, LastRowIndex())); });
}

void Int1Dou1Array::DisplayHead(int64_t count) const
{
    centralGuard(place("DisplayHead"), [&] {
        count = std::max<int64_t>(count, 0); // no rows, and no overflow below
        // count 0 makes the end -1, so no rows are shown; a count past the end stops at the last
        // row.
        reporter().MessageBox(rowLines(*this, 0, std::min(LastRowIndex(), count - 1)));
    });
}

void Int1Dou1Array::DisplayTail(int64_t count) const
{
    centralGuard(place("DisplayTail"), [&] {
        count = std::max<int64_t>(count, 0); // no rows, and no overflow below
        const int64_t last = LastRowIndex();
        // With last 9 and count 3, rows 7 to 9 are shown; a count beyond the table starts at row
        // 0.
        reporter().MessageBox(rowLines(*this, std::max<int64_t>(0, last - count + 1), last));
    });
}

void Int1Dou1Array::DisplayOneAfterAnother() const
{
    centralGuard(place("DisplayOneAfterAnother"), [&] {
        // Indexes run from 0 to 50 at most, so no more than 51 boxes appear.
        const int64_t last = std::min<int64_t>(LastRowIndex(), 50);
        for (int64_t i = 0; i <= last; ++i)
            reporter().MessageBox(RowLine(Get1(i), Get2(i)));
    });
}
