// A growable table of rows, each pairing a 64-bit integer (column 1, `ai1`)
// with a double (column 2, `ar1`). The tide table is one: column 1 holds the
// minute of each high or low water, column 2 the signed range that follows it.
//
// Reads are bounds-tested and report a bad row in a logic-error window;
// writes (`Set`, `Set1`, `Set2`, `Remove`) are not, and a bad row raises
// std::out_of_range, which each method's guard reports.
#pragma once

#include <cstdint>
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

    virtual void Set(int64_t row, int64_t value1, double value2);
    virtual void Set1(int64_t row, int64_t value);
    virtual void Set2(int64_t row, double value);

    virtual void AddRow(int64_t value1, double value2);
    virtual void Insert(int64_t row, int64_t value1, double value2);
    virtual void Remove(int64_t row);
    virtual void Swap(int64_t a, int64_t b);
    virtual void Reverse();

protected:
    std::vector<int64_t> ai1;
    std::vector<double> ar1;
};
