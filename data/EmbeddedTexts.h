// The texts compiled into the program: the Point Atkinson tide text, the help text,
// the report on the tide table's accuracy and the guide to reading the charts.
#pragma once
#include <string_view>

// High and low waters, one per line: minutes since 2000 (UTC), TAB, signed range in metres.
extern const std::string_view TIDE_TEXT;

// Help records: id TAB title TAB content TAB width TAB height, each ending with "<#CR>".
extern const std::string_view HELP_TEXT;

// The prediction against the water levels observed at Point Atkinson in 2013
// (tools/tidegen): a summary block under the title, then the details.
extern const std::string_view ACCURACY_REPORT;

// "Reading the Charts": sections under "# " headings, with every example
// written "[[shown|claim]]" (see ui/about/GuideText.h).
extern const std::string_view READING_GUIDE;
