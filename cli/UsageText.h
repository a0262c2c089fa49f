// The texts of --help and --version.
#pragma once

#include <string>

namespace UsageText {

// The usage in full: every form, WHEN, the exit status.
std::string Help();

// "Korvale Current 1.0.0" and the tide table's period.
std::string Version(const std::string& version);

// The pointer a usage error ends with.
inline constexpr const char* kSeeHelp = "see 'korvale-current --help'";

} // namespace UsageText
