// The compiled-in Point Atkinson table, loaded once for all benchmarks.
#pragma once

#include "EmbeddedTexts.h"
#include "TideTable.h"

#include <memory>

inline const Int1Dou1Array& tideTable()
{
    static const std::shared_ptr<Int1Dou1Array> table = TideTable::Load(TIDE_TEXT);
    return *table;
}
