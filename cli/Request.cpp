/*
 * Turns the argument list into a Request. The first argument must be one of the known command
 * names. Each command then has split sort the remaining arguments into plain values and the
 * options that command accepts, checks how many there are, and fills the Request's fields. Every
 * rejection is a UsageError that echoes the offending argument. WhenOf gives other callers the
 * same WHEN joining that --chart and --explain use.
 */
#include "Request.h"

#include "ArgumentEcho.h"
#include "CommandErrors.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>

namespace CommandLine {

namespace {

using ArgumentEcho::Echoed;

// A function-local static, built on first use and shared by Parse and wrongOption.
const std::map<std::string, Command>& commands()
{
    static const std::map<std::string, Command> names { { "--help", Command::Help }, { "--version", Command::Version },
        { "--chart", Command::Chart }, { "--explain", Command::Explain }, { "--grid", Command::Grid },
        { "--changes", Command::Changes }, { "--pdf", Command::Pdf } };
    return names;
}

bool isOption(const std::string& argument)
{
    // A lone "-" and a dash before a digit (as in "-1") count as plain values, not options.
    return argument.size() > 1 && argument[0] == '-' && !std::isdigit(static_cast<unsigned char>(argument[1]));
}

[[noreturn]] void wrongOption(const std::string& option, const std::string& command)
{
    // The name of another command after the first one gets a conflict message instead of "unknown
    // option".
    if (commands().count(option))
        throw UsageError(option + " and " + command + " cannot be used together");
    throw UsageError("unknown option '" + Echoed(option) + "'");
}

[[noreturn]] void extraValue(const std::string& value, const std::string& command)
{
    throw UsageError("extra value '" + Echoed(value) + "' after " + command);
}

// Arguments after the command: its option values and its plain values.
struct Rest {
    std::vector<std::string> values;
    std::map<std::string, std::string> options;
};

Rest split(
    const std::vector<std::string>& arguments, const std::string& command, const std::vector<std::string>& valueOptions)
{
    Rest rest;
    // Starts at 1 because arguments[0] is the command itself.
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!isOption(argument)) {
            rest.values.push_back(argument);
            continue;
        }
        // Only the options this command takes are allowed. Each one may appear once and must be
        // followed by its value.
        if (std::find(valueOptions.begin(), valueOptions.end(), argument) == valueOptions.end())
            wrongOption(argument, command);
        if (rest.options.count(argument))
            throw UsageError(argument + " given twice");
        if (i + 1 == arguments.size())
            throw UsageError(argument + " needs a value");
        // The next argument is taken as the value even when it looks like an option, as in
        // "--output -x".
        rest.options[argument] = arguments[++i];
    }
    return rest;
}

bool isDateOnly(const std::string& text)
{
    // Checks only the shape: "2026-13-45" passes here and is left for the day parsing to refuse.
    static const std::regex date(R"(\d{4}-\d{2}-\d{2})");
    return std::regex_match(text, date);
}

// WHEN as one argument, or as a date and a time the shell split apart.
std::optional<std::string> when(const std::vector<std::string>& values, const std::string& command)
{
    // No values means WHEN was not given, which the Request reads as now.
    if (values.empty())
        return std::nullopt;
    if (values.size() == 1)
        return values[0];
    // Two values are joined only when the first is a bare date: "2026-07-01" and "15:30" become
    // "2026-07-01 15:30". Any other case with two or more values reports the last one as extra.
    if (values.size() == 2 && isDateOnly(values[0]))
        return values[0] + " " + values[1];
    extraValue(values.back(), command);
}

int days(const std::string& text)
{
    static const std::regex digits(R"(\d{1,3})");
    // Accepts at most three digits, so stoi cannot overflow. Text such as "0400", "+5" or "7d"
    // becomes 0, and the range check below then rejects it with the original text echoed.
    const int n = std::regex_match(text, digits) ? std::stoi(text) : 0;
    if (n < 1 || n > kMaxGridDays)
        throw UsageError(
            "--days takes a number of days from 1 to " + std::to_string(kMaxGridDays) + ", not '" + Echoed(text) + "'");
    return n;
}

} // namespace

Request Parse(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        throw UsageError("no option given");
    const std::string& command = arguments[0];
    const auto found = commands().find(command);
    if (found == commands().end()) {
        if (isOption(command))
            throw UsageError("unknown option '" + Echoed(command) + "'");
        throw UsageError("'" + Echoed(command) + "' is not an option");
    }
    Request request;
    request.command = found->second;
    // Every command's case calls split, so an option the command does not take is always rejected.
    switch (request.command) {
    case Command::Help:
    case Command::Version: {
        const Rest rest = split(arguments, command, {});
        if (!rest.values.empty())
            extraValue(rest.values[0], command);
        break;
    }
    case Command::Chart:
    case Command::Explain:
        // Chart and Explain accept no options at all.
        request.when = when(split(arguments, command, {}).values, command);
        break;
    case Command::Grid:
    case Command::Changes: {
        const Rest rest = split(arguments, command, { "--days" });
        if (rest.values.size() > 1)
            extraValue(rest.values[1], command);
        if (!rest.values.empty())
            request.from = rest.values[0];
        // Changes switches to kDefaultChangesDays, while Grid keeps the Request's default of
        // kDefaultGridDays. A --days value overrides either one.
        if (request.command == Command::Changes)
            request.days = kDefaultChangesDays;
        if (rest.options.count("--days"))
            request.days = days(rest.options.at("--days"));
        break;
    }
    case Command::Pdf: {
        const Rest rest = split(arguments, command, { "--output" });
        // Exactly two plain values are needed, FROM and then TO. They are stored as text here.
        if (rest.values.size() < 2)
            throw UsageError("--pdf needs the first and the last day, FROM and TO");
        if (rest.values.size() > 2)
            extraValue(rest.values[2], command);
        request.from = rest.values[0];
        request.to = rest.values[1];
        if (rest.options.count("--output"))
            request.output = rest.options.at("--output");
        break;
    }
    }
    return request;
}

std::optional<std::string> WhenOf(const std::vector<std::string>& values, const std::string& command)
{
    return when(values, command);
}

} // namespace CommandLine
