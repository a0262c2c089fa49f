// A growable table of rows, each pairing a 64-bit integer (column 1, `ai1`)
// with a double (column 2, `ar1`). The tide table is one: column 1 holds the
// minute of each high or low water, column 2 the signed range that follows it.
//
// Reads are bounds-tested and report a bad row in a logic-error window;
// writes (`Set`, `Set1`, `Set2`, `Remove`) are not, and a bad row raises
// std::out_of_range, which each method's guard reports.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class Int1Dou1Array {
public:
    Int1Dou1Array();
    explicit Int1Dou1Array(int64_t lastRowIndex);
    virtual ~Int1Dou1Array() = default;

    virtual void ResizeArray(int64_t lastRowIndex);
    virtual int64_t LastRowIndex() const;

    virtual int64_t Get1(int64_t row) const;
    virtual double Get2(int64_t row) const;
    virtual int64_t Get(int64_t column, int64_t row) const;
    virtual int64_t GetColRow(int64_t column, int64_t row) const;
    // Both columns as they stand, unchecked: for a search that checks its rows
    // against the table's size once instead of on every probe.
    std::span<const int64_t> Column1() const { return ai1; }
    std::span<const double> Column2() const { return ar1; }

    virtual void Set(int64_t row, int64_t value1, double value2);
    virtual void Set1(int64_t row, int64_t value);
    virtual void Set2(int64_t row, double value);

    virtual void AddRow(int64_t value1, double value2);
    virtual void Insert(int64_t row, int64_t value1, double value2);
    virtual void Remove(int64_t row);
    virtual void Swap(int64_t a, int64_t b);
    virtual void Reverse();

    // Ordering by column 1, ascending; each row's double moves with its
    // integer, and rows with equal integers keep their order.
    virtual void Sort();
    // Moves one row to its place in an otherwise ascending table by swapping
    // with neighbours (never past an equal value); returns its new index.
    virtual int64_t PutMeInOrder(int64_t row);
    // Inserts before the first row >= value, or appends when value is not
    // below the last row's; returns the new row's index.
    virtual int64_t InsertIntoOrderedArray_ai1(int64_t value1, double value2);

    // Searches from row 0; -1 when absent. Doubles compare exactly.
    virtual int64_t HasThisValue_ai1(int64_t value) const;
    virtual int64_t HasThisValue_ar1(double value) const;
    // First other row with the same column-1 value as `row`, or -1.
    virtual int64_t SameAsMe_ai1(int64_t row) const;
    // Removes every row whose integer is greater than `limit`.
    virtual void RemoveTooBigValue_ai1(int64_t limit);

    // Copies a table of the same size row for row; refuses another size.
    virtual void CopyAnotherIntoMe(const Int1Dou1Array& other);
    // Copies the rows both tables have; this table keeps its size.
    virtual void CopyAnotherDifferentSizeIntoMe(const Int1Dou1Array& other);
    // Appends every row of `other` (itself included).
    virtual void AddAnotherToMe(const Int1Dou1Array& other);
    // Same size, same integers and exactly the same doubles.
    virtual bool rbSameAsAnother(const Int1Dou1Array& other) const;

    // Rows as text lines "index<sep>integer<sep>double". count -1 (or more
    // than there are) takes all rows; mode 2 takes the last count, else the first.
    virtual std::string CSV_Text(bool withHeader, const std::string& separator, int64_t count, int64_t mode) const;
    // The first (or last) `count` rows, at most 10,000, in the text window.
    virtual void DisplayContent(int64_t count, bool fromStart) const;
    // Rows in a message box: all, the first `count`, the last `count`.
    virtual void DisplayAll() const;
    virtual void DisplayHead(int64_t count) const;
    virtual void DisplayTail(int64_t count) const;
    // One message box per row, for at most the first 51 rows.
    virtual void DisplayOneAfterAnother() const;
    // Dumps rows 0 to maxRow into a stamped text file in the Desktop folder
    // "DeBug_Tremo" (see Int1Dou1ArrayDebugFile.h for where it is bound).
    virtual void DiskAllDebugMessage(const std::string& message, const std::string& namePart, const std::string& title1,
        const std::string& title2, int64_t maxRow) const;

protected:
    std::vector<int64_t> ai1;
    std::vector<double> ar1;
};
