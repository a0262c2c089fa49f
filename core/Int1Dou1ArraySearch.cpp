// Searching by value and removing rows by value.
#include "Int1Dou1Array.h"
#include "Int1Dou1ArrayDetail.h"

#include <algorithm>

using Int1Dou1ArrayDetail::place;

namespace {

template <class Column, class Value>
int64_t firstIndexOf(const Column& column, const Value& value)
{
    const auto found = std::find(column.begin(), column.end(), value);
    return found == column.end() ? -1 : static_cast<int64_t>(found - column.begin());
}

} // namespace

int64_t Int1Dou1Array::HasThisValue_ai1(int64_t value) const
{
    return centralGuard(place("HasThisValue_ai1"), [&] { return firstIndexOf(ai1, value); });
}

int64_t Int1Dou1Array::HasThisValue_ar1(double value) const
{
    return centralGuard(place("HasThisValue_ar1"), [&] { return firstIndexOf(ar1, value); });
}

int64_t Int1Dou1Array::SameAsMe_ai1(int64_t row) const
{
    return centralGuard(place("SameAsMe_ai1"), [&]() -> int64_t {
        const int64_t value = ai1.at(static_cast<size_t>(row)); // a row outside the table raises here
        for (int64_t i = 0; i <= LastRowIndex(); ++i) {
            if (i != row && ai1[static_cast<size_t>(i)] == value)
                return i;
        }
        return -1;
    });
}

void Int1Dou1Array::RemoveTooBigValue_ai1(int64_t limit)
{
    centralGuard(place("RemoveTooBigValue_ai1"), [&] {
        // One pass that keeps the others in order, rather than a Remove per row.
        size_t kept = 0;
        for (size_t i = 0; i < ai1.size(); ++i) {
            if (ai1[i] <= limit) {
                ai1[kept] = ai1[i];
                ar1[kept] = ar1[i];
                ++kept;
            }
        }
        ai1.resize(kept);
        ar1.resize(kept);
    });
}
