// Splitting a path at every "/", keeping empty pieces (the one before a
// leading "/" and the one after a trailing "/").
#pragma once

#include <string>
#include <vector>

namespace PathText {

std::vector<std::string> SplitAtSlashes(const std::string& path);

} // namespace PathText
