#include "ZoneCheck.h"

#include "ArgumentEcho.h"

#include <cstdlib>
#include <filesystem>
#include <regex>

namespace ZoneCheck {

namespace {

// Where the C library looks for a zone file: TZDIR, else the usual folder.
bool zoneFileExists(const std::string& name)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (!name.empty() && name[0] == '/')
        return fs::is_regular_file(name, error);
    if (name.find("..") != std::string::npos)
        return false;
    const char* dir = std::getenv("TZDIR");
    const fs::path base = dir && *dir ? fs::path(dir) : fs::path("/usr/share/zoneinfo");
    return fs::is_regular_file(base / name, error);
}

// A rule the C library reads without a file: "EST5EDT,M3.2.0,M11.1.0",
// "<+0330>-3:30", "UTC0".
bool isPosixRule(const std::string& text)
{
    static const std::regex rule(R"(([A-Za-z]{3,}|<[A-Za-z0-9+-]{3,}>)[+-]?\d{1,2}(:\d{2}){0,2})"
                                 R"((([A-Za-z]{3,}|<[A-Za-z0-9+-]{3,}>)([+-]?\d{1,2}(:\d{2}){0,2})?)"
                                 R"((,[^,]+,[^,]+)?)?)");
    return std::regex_match(text, rule);
}

} // namespace

std::optional<std::string> UnknownZoneNote(const char* tz)
{
    if (!tz || !*tz)
        return std::nullopt;
    const std::string name = tz[0] == ':' ? tz + 1 : tz;
    // The C library's own names for UTC need no file.
    if (name.empty() || name == "UTC" || name == "GMT" || zoneFileExists(name) || isPosixRule(name))
        return std::nullopt;
    return "TZ '" + ArgumentEcho::Echoed(tz) + "' names no known time zone; using UTC";
}

} // namespace ZoneCheck
