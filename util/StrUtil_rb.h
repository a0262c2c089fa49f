// Yes-or-no questions about texts.
#pragma once

#include <string>

namespace StrUtil_rb {

// True when `text` ends with `suffix`; letter case counts.
bool DoesStringEndWith(const std::string& text, const std::string& suffix);

// True when `text` is not empty and holds only the ASCII digits 0 to 9
// (no sign, blank or point; leading zeros and any length accepted).
bool IsPosInteger(const std::string& text);

} // namespace StrUtil_rb
