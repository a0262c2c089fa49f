// Keeping column 1 in ascending order.
#include "Int1Dou1Array.h"
#include "Int1Dou1ArrayDetail.h"

#include <algorithm>
#include <utility>

using Int1Dou1ArrayDetail::place;

void Int1Dou1Array::Sort()
{
    centralGuard(place("Sort"), [&] {
        // Sorting pairs keeps each double with its integer in O(n log n);
        // the columns are written back only once the order is known.
        std::vector<std::pair<int64_t, double>> rows(ai1.size());
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i] = { ai1[i], ar1[i] };
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < rows.size(); ++i) {
            ai1[i] = rows[i].first;
            ar1[i] = rows[i].second;
        }
    });
}

int64_t Int1Dou1Array::PutMeInOrder(int64_t row)
{
    return centralGuard(place("PutMeInOrder"), [&]() -> int64_t {
        const int64_t last = LastRowIndex();
        if (last < 1 || row > last)
            return row;
        const int64_t value = ai1.at(static_cast<size_t>(row)); // a negative row raises here
        const auto at = [&](int64_t i) { return ai1[static_cast<size_t>(i)]; };
        // Strict comparisons: the row never passes an equal value.
        const bool down = row == last || (row > 0 && at(row - 1) > value);
        if (down) {
            while (row > 0 && at(row - 1) > value) {
                Swap(row - 1, row);
                --row;
            }
        } else {
            while (row < last && at(row + 1) < value) {
                Swap(row, row + 1);
                ++row;
            }
        }
        return row;
    });
}

int64_t Int1Dou1Array::InsertIntoOrderedArray_ai1(int64_t value1, double value2)
{
    return centralGuard(place("InsertIntoOrderedArray_ai1"), [&]() -> int64_t {
        const int64_t last = LastRowIndex();
        // A value equal to the last row's is appended, after its equals;
        // any smaller one goes before the first row not below it.
        if (last >= 0 && value1 < ai1[static_cast<size_t>(last)]) {
            const auto found = std::find_if(ai1.begin(), ai1.end(), [&](int64_t v) { return v >= value1; });
            const int64_t index = found - ai1.begin();
            Insert(index, value1, value2);
            return index;
        }
        AddRow(value1, value2);
        return LastRowIndex();
    });
}
