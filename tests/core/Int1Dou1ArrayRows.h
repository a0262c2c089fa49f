// Small tables for the Int1Dou1Array tests: build one from rows, read its rows back.
#pragma once

#include "Int1Dou1Array.h"
#include "RecordingReporter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Int1Dou1ArrayRows {

using Rows = std::vector<std::pair<int64_t, double>>;

inline Int1Dou1Array tableOf(const Rows& rows)
{
    Int1Dou1Array table;
    for (const auto& [a, b] : rows)
        table.AddRow(a, b);
    return table;
}

inline Rows contents(const Int1Dou1Array& table)
{
    Rows out;
    for (int64_t i = 0; i <= table.LastRowIndex(); ++i)
        out.emplace_back(table.Get1(i), table.Get2(i));
    return out;
}

// Rows (i, i + 0.5) for i = first .. first + count - 1.
inline Rows numbered(int64_t count, int64_t first = 0)
{
    Rows out;
    for (int64_t i = first; i < first + count; ++i)
        out.emplace_back(i, static_cast<double>(i) + 0.5);
    return out;
}

// One row of a table-driven test: start from `before`, run the operation,
// then expect its result, the rows after it and the guard's log lines.
struct TableCase {
    const char* name;
    Rows before;
    std::function<int64_t(Int1Dou1Array&)> operation; // the method's result, or 0 for none
    int64_t result;
    Rows after;
    std::vector<std::string> log; // guard lines, when the method must fail
};

inline void expectCase(const TableCase& c)
{
    RecordingScope scope;
    auto table = tableOf(c.before);
    EXPECT_EQ(c.operation(table), c.result);
    EXPECT_EQ(contents(table), c.after);
    EXPECT_EQ(scope.recorder.log, c.log);
    EXPECT_EQ(scope.recorder.messages.size(), c.log.size());
}

} // namespace Int1Dou1ArrayRows
