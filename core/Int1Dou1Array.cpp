/*
 * Implements the table's core on two parallel vectors, ai1 and ar1, which the edits here keep at
 * one length: sizing, bounds-tested reads, writes and row edits. Each method wraps its body in
 * centralGuard with a Place naming it, so an escaping std::exception is reported and the method
 * returns zero or nothing. Reads check the row against LastRowIndex and return a sentinel after a
 * logic-error window. Writes let at() raise instead. Edits touching both columns change ai1 first,
 * and changeSecondOrUndoFirst rolls ai1 back if ar1's change throws.
 */
#include "Int1Dou1Array.h"

#include "Guard.h"
#include "TruncatedInteger.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

constexpr Place place(std::string_view method)
{
    return Place::classMethod("Int1Dou1Array", method);
}

// Get1 and Get2 share this text; row 7 in Get1 gives "Inappropriate parameter (index: 7) passed -
// CLASS: Int1Dou1Array -- METHOD: Get1".
std::string badIndexMessage(int64_t row, std::string_view method)
{
    return "Inappropriate parameter (index: " + std::to_string(row)
        + ") passed - CLASS: Int1Dou1Array -- METHOD: " + std::string(method);
}

// Makes the second column's change; should it throw, undoes the first
// column's change, so both columns keep one length, and lets the exception on.
template <class Change, class Undo>
void changeSecondOrUndoFirst(Change&& changeSecond, Undo&& undoFirst)
{
    try {
        changeSecond();
    } catch (...) {
        undoFirst();
        throw;
    }
}

} // namespace

Int1Dou1Array::Int1Dou1Array() = default;

Int1Dou1Array::Int1Dou1Array(int64_t lastRowIndex)
{
    // lastRowIndex 4 gives five rows of 0 and 0.0; -1 or below gives an empty table.
    centralGuard(place("Constructor"), [&] { ResizeArray(lastRowIndex); });
}

void Int1Dou1Array::ResizeArray(int64_t lastRowIndex)
{
    centralGuard(place("ResizeArray"), [&] {
        // Below -1 there is nothing sensible to keep: treat it as emptying.
        // Counted unsigned, so the largest index cannot overflow.
        const size_t rows = lastRowIndex < -1 ? 0 : static_cast<size_t>(lastRowIndex) + 1;
        // A count either vector cannot reach is refused before anything changes, so the
        // length_error leaves both columns as they were.
        if (rows > std::min(ai1.max_size(), ar1.max_size()))
            throw std::length_error("Int1Dou1Array cannot hold " + std::to_string(rows) + " rows");
        const size_t before = ai1.size();
        ai1.resize(rows, 0);
        // If ar1 cannot grow, ai1 is cut back to its earlier size, keeping the columns equal.
        changeSecondOrUndoFirst([&] { ar1.resize(rows, 0.0); }, [&] { ai1.resize(before); });
    });
}

int64_t Int1Dou1Array::LastRowIndex() const
{
    return centralGuard(place("LastRowIndex"), [&] { return static_cast<int64_t>(ai1.size()) - 1; });
}

int64_t Int1Dou1Array::Get1(int64_t row) const
{
    return centralGuard(place("Get1"), [&]() -> int64_t {
        // A row of -1 or past the end shows the window and yields -1 instead of reading the
        // vector.
        if (row < 0 || row > LastRowIndex()) {
            reporter().ShowLogicError(badIndexMessage(row, "Get1"), "Logical Error");
            return -1;
        }
        return ai1[static_cast<size_t>(row)];
    });
}

double Int1Dou1Array::Get2(int64_t row) const
{
    return centralGuard(place("Get2"), [&]() -> double {
        if (row < 0 || row > LastRowIndex()) {
            reporter().ShowLogicError(badIndexMessage(row, "Get2"), "Logical Error");
            return -1.0;
        }
        return ar1[static_cast<size_t>(row)];
    });
}

int64_t Int1Dou1Array::Get(int64_t column, int64_t row) const
{
    return centralGuard(place("Get"), [&]() -> int64_t {
        const std::string title = "Opps! Error in code logic.";
        // The column is checked before the row; both failures share the title and return -1, but a
        // bad column shows an explanation and a bad row a logic error.
        if (column < 1 || column > 2) {
            reporter().ShowExplanation(
                "Inappropriate parameter (col) passed - CLASS: Int1Dou1Array -- METHOD: Get", title);
            return -1;
        }
        if (row < 0 || row > LastRowIndex()) {
            reporter().ShowLogicError(
                "Inappropriate parameter (index) passed - CLASS: Int1Dou1Array -- METHOD: Get", title);
            return -1;
        }
        const auto i = static_cast<size_t>(row);
        // Column 2 comes back through TruncatedInteger, so Get(2, r) returns an integer where
        // Get2(r) returns the double.
        return column == 1 ? ai1[i] : TruncatedInteger(ar1[i]);
    });
}

int64_t Int1Dou1Array::GetColRow(int64_t column, int64_t row) const
{
    return centralGuard(place("GetColRow"), [&]() -> int64_t {
        // Negative arguments and too-large ones get separate texts; both return -99999 rather than
        // -1.
        if (column < 1 || row < 0) {
            reporter().ShowLogicError("Problem with Int1Dou1Array GetColRow", "Logical Error");
            return -99999;
        }
        if (column > 2 || row > LastRowIndex()) {
            reporter().ShowLogicError(
                "Problem with Int1Dou1Array GetColRow Passed values out of range.", "Logical Error");
            return -99999;
        }
        // Both arguments are already in range here, so the checks inside Get1 and Get2 pass
        // without a window.
        return column == 1 ? Get1(row) : TruncatedInteger(Get2(row));
    });
}

void Int1Dou1Array::Set(int64_t row, int64_t value1, double value2)
{
    centralGuard(place("Set"), [&] {
        // With both columns one length, a bad row raises std::out_of_range at the first at(),
        // before either column is written.
        ai1.at(static_cast<size_t>(row)) = value1;
        ar1.at(static_cast<size_t>(row)) = value2;
    });
}

void Int1Dou1Array::Set1(int64_t row, int64_t value)
{
    centralGuard(place("Set1"), [&] { ai1.at(static_cast<size_t>(row)) = value; });
}

void Int1Dou1Array::Set2(int64_t row, double value)
{
    centralGuard(place("Set2"), [&] { ar1.at(static_cast<size_t>(row)) = value; });
}

void Int1Dou1Array::AddRow(int64_t value1, double value2)
{
    centralGuard(place("AddRow"), [&] {
        ai1.push_back(value1);
        // A failed push onto ar1 pops the integer just pushed.
        changeSecondOrUndoFirst([&] { ar1.push_back(value2); }, [&] { ai1.pop_back(); });
    });
}

void Int1Dou1Array::Insert(int64_t row, int64_t value1, double value2)
{
    centralGuard(place("Insert"), [&] {
        const int64_t last = LastRowIndex();
        // Only existing rows 0 to last are accepted; on an empty table last is -1, so every row is
        // refused.
        if (row > last || row < 0) {
            reporter().ShowLogicError("Inappropriate parameter (index: " + std::to_string(row)
                    + " acceptable range: 0 to " + std::to_string(last) + ") - CLASS: Int1Dou1Array -- METHOD: Insert",
                "Logical Error");
            return;
        }
        ai1.insert(ai1.begin() + row, value1);
        // If ar1's insert throws, the integer just inserted at the same index is erased.
        changeSecondOrUndoFirst([&] { ar1.insert(ar1.begin() + row, value2); }, [&] { ai1.erase(ai1.begin() + row); });
    });
}

void Int1Dou1Array::Remove(int64_t row)
{
    centralGuard(place("Remove"), [&] {
        // at() raises for a bad row before either column changes.
        (void)ai1.at(static_cast<size_t>(row));
        (void)ar1.at(static_cast<size_t>(row));
        ai1.erase(ai1.begin() + row);
        ar1.erase(ar1.begin() + row);
    });
}

void Int1Dou1Array::Swap(int64_t a, int64_t b)
{
    centralGuard(place("Swap"), [&] {
        // A bad a or b shows a window from Get1 or Get2, then the at() checks below raise
        // out_of_range for this guard to report.
        const int64_t a1 = Get1(a);
        const double a2 = Get2(a);
        const int64_t b1 = Get1(b);
        // Fail before the first write, so a bad row cannot leave the good
        // row holding the -1 of the refused read.
        (void)ai1.at(static_cast<size_t>(a));
        (void)ai1.at(static_cast<size_t>(b));
        Set1(a, b1);
        Set1(b, a1);
        const double b2 = Get2(b);
        Set2(a, b2);
        Set2(b, a2);
    });
}

void Int1Dou1Array::Reverse()
{
    centralGuard(place("Reverse"), [&] {
        const int64_t last = LastRowIndex();
        if (last < 0)
            return; // -1 / 2 is 0: without this an empty table would "swap" row 0 with row -1
        // Each pair from the two ends swaps once; with last 4, rows 0 and 4 swap, then 1 and 3,
        // then 2 with itself.
        for (int64_t i = 0; i <= last / 2; ++i)
            Swap(i, last - i);
    });
}
