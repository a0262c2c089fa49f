// Copying whole tables into this one and comparing two tables.
#include "Int1Dou1Array.h"
#include "Int1Dou1ArrayDetail.h"

#include <algorithm>

using Int1Dou1ArrayDetail::place;

void Int1Dou1Array::CopyAnotherIntoMe(const Int1Dou1Array& other)
{
    centralGuard(place("CopyAnotherIntoMe"), [&] {
        if (LastRowIndex() != other.LastRowIndex()) {
            reporter().MessageBox("CopyAnotherIntoMe passed a Int1Dou1Array of a different size.");
            return;
        }
        ai1 = other.ai1;
        ar1 = other.ar1;
    });
}

void Int1Dou1Array::CopyAnotherDifferentSizeIntoMe(const Int1Dou1Array& other)
{
    centralGuard(place("CopyAnotherDifferentSizeIntoMe"), [&] {
        const size_t rows = std::min(ai1.size(), other.ai1.size());
        std::copy_n(other.ai1.begin(), rows, ai1.begin());
        std::copy_n(other.ar1.begin(), rows, ar1.begin());
    });
}

void Int1Dou1Array::AddAnotherToMe(const Int1Dou1Array& other)
{
    centralGuard(place("AddAnotherToMe"), [&] {
        // Copies first, so adding a table to itself doubles it rather than
        // reading the rows it is appending.
        const std::vector<int64_t> integers = other.ai1;
        const std::vector<double> reals = other.ar1;
        ai1.reserve(ai1.size() + integers.size());
        ar1.reserve(ar1.size() + reals.size());
        ai1.insert(ai1.end(), integers.begin(), integers.end());
        ar1.insert(ar1.end(), reals.begin(), reals.end());
    });
}

bool Int1Dou1Array::rbSameAsAnother(const Int1Dou1Array& other) const
{
    return centralGuard(place("rbSameAsAnother"), [&] {
        // vector == compares sizes, then each element with ==.
        return ai1 == other.ai1 && ar1 == other.ar1;
    });
}
