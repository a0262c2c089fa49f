// The texts that say what the index holds: the command line's lines per
// chart, the page lists, the window's page label and its summary.
#pragma once

#include "AtlasIndex.h"

#include <string>
#include <vector>

namespace AtlasReport {

// "found", "marked", "derived" or "missing".
std::string SourceName(AtlasIndex::Source source);

// "61,62".
std::string PageList(const std::vector<int>& pages);

// "chart 26: pages 61,62 (found)" or "chart 26: missing".
std::string ChartLine(const AtlasIndex::ChartPages& chart);

// "Chart 26: page 61", "Chart 26: pages 61 and 62", "Chart 26: pages 61, 62
// and 63"; "Chart 26: not in the atlas index" when it has no pages.
std::string PageLabel(const AtlasIndex::ChartPages& chart);

// "43 charts found" or "40 found, 2 marked by hand, 1 derived from the marks,
// 0 missing": only the kinds present, missing always.
std::string Summary(const std::vector<AtlasIndex::ChartPages>& charts);

} // namespace AtlasReport
