// The texts compiled into the program: the Point Atkinson tide text and the help text.
#pragma once
#include <string_view>

// High and low waters, one per line: minutes since 2000 (UTC), TAB, signed range in metres.
extern const std::string_view TIDE_TEXT;

// Help records: id TAB title TAB content TAB width TAB height, each ending with "<#CR>".
extern const std::string_view HELP_TEXT;
