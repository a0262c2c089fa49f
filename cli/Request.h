// What the command line asks for, once its arguments have been read.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CommandLine {

enum class Command { Help, Version, Chart, Explain, Grid, Changes, Pdf };

inline constexpr int kDefaultGridDays = 28;
inline constexpr int kMaxGridDays = 366;
inline constexpr int kDefaultChangesDays = 1;

struct Request {
    Command command = Command::Help;
    std::optional<std::string> when; // --chart, --explain: absent means now
    std::optional<std::string> from; // --grid, --changes (absent: today), --pdf
    std::optional<std::string> to; // --pdf
    int days = kDefaultGridDays; // --grid, --changes
    std::optional<std::string> output; // --pdf: absent means the Desktop
};

// Reads the arguments after the program's name. Throws UsageError.
Request Parse(const std::vector<std::string>& arguments);

// WHEN from the plain values after `command`: one value, or a date and a
// time the shell split apart; nothing when there is none. Throws UsageError.
std::optional<std::string> WhenOf(const std::vector<std::string>& values, const std::string& command);

} // namespace CommandLine
