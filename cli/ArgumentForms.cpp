/*
 * Classifies and rewrites raw argument lists before the command line parses them. AsksForWindows
 * walks the list against three fixed sets of toolkit option names, and consumes the following
 * argument where an option needs a value. Expanded rewrites the short and joined forms one
 * argument at a time. WindowsHaveADisplay combines environment variables with the platform and
 * display options found in the list. Names are compared only after toolkitName strips one or two
 * leading dashes.
 */
#include "ArgumentForms.h"

#include <cstdlib>
#include <optional>
#include <set>

namespace ArgumentForms {

namespace {

// The toolkit's documented options (QGuiApplication, QApplication and X11),
// named without their dashes. The toolkit takes "-name" and "--name" alike.
const std::set<std::string>& optionsWithValue()
{
    static const std::set<std::string> names { "platform", "platformpluginpath", "platformtheme", "plugin",
        "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "display", "geometry" };
    return names;
}

// Those the toolkit also takes as "-name=value".
const std::set<std::string>& optionsWithEquals()
{
    static const std::set<std::string> names { "style", "stylesheet", "qmljsdebugger" };
    return names;
}

const std::set<std::string>& optionsAlone()
{
    static const std::set<std::string> names { "reverse", "widgetcount", "nograb", "dograb" };
    return names;
}

// "-style" and "--style" are "style"; anything else is nothing.
std::optional<std::string> toolkitName(const std::string& argument)
{
    // A lone "-" or an argument without a leading dash is not a toolkit option; "--" alone gives
    // an empty name, which no set holds.
    if (argument.size() < 2 || argument[0] != '-')
        return std::nullopt;
    return argument.substr(argument[1] == '-' ? 2 : 1);
}

std::string nameBeforeEquals(const std::string& name)
{
    return name.substr(0, name.find('='));
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

bool AsksForWindows(const std::vector<std::string>& arguments)
{
    for (size_t i = 0; i < arguments.size(); ++i) {
        const auto name = toolkitName(arguments[i]);
        if (!name)
            return false;
        if (optionsAlone().count(*name))
            continue;
        // A joined form counts only with a value after the '=': "-style=" falls through to the
        // lookup of "style=" below, which fails.
        if (name->find('=') != std::string::npos && name->back() != '='
            && optionsWithEquals().count(nameBeforeEquals(*name)))
            continue;
        // A value option given as the last argument has no value, so the list is not the
        // toolkit's: "-style" alone asks for the command line.
        if (!optionsWithValue().count(*name) || i + 1 == arguments.size())
            return false;
        ++i;
    }
    return true;
}

std::vector<std::string> Expanded(const std::vector<std::string>& arguments)
{
    std::vector<std::string> expanded;
    for (const std::string& argument : arguments) {
        const size_t equals = argument.find('=');
        if (argument == "-h")
            expanded.push_back("--help");
        else if (argument == "-V")
            expanded.push_back("--version");
        else if (argument.rfind("--", 0) == 0 && equals != std::string::npos && equals > 2) {
            expanded.push_back(argument.substr(0, equals));
            expanded.push_back(argument.substr(equals + 1));
        } else {
            expanded.push_back(argument);
        }
    }
    return expanded;
}

bool WindowsHaveADisplay(const std::vector<std::string>& arguments)
{
    if (!environment("DISPLAY").empty() || !environment("WAYLAND_DISPLAY").empty())
        return true;
    std::string platform = environment("QT_QPA_PLATFORM");
    // Arguments are read pairwise without consulting the toolkit sets, and the last platform
    // option overrides QT_QPA_PLATFORM and any earlier one.
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string name = toolkitName(arguments[i]).value_or("");
        const std::string value = i + 1 < arguments.size() ? arguments[i + 1] : "";
        if (name == "display" && !value.empty())
            return true;
        if (name == "platform")
            platform = value;
    }
    // The platform may name plugin options after a colon: "xcb:…".
    const std::string plugin = platform.substr(0, platform.find(':'));
    // Reached only with both display variables unset, so no platform, xcb or any name starting
    // with "wayland" gives false, while for example "offscreen" gives true.
    return !plugin.empty() && plugin != "xcb" && plugin.rfind("wayland", 0) != 0;
}

std::string NoDisplayMessage()
{
    return "korvale-current: the desktop program needs a display and none was found; 'korvale-current --help' lists "
           "what works without one";
}

} // namespace ArgumentForms
