/*
 * Finds the user's home, config, data, desktop and documents folders. It uses the XDG environment
 * variables and user-dirs.dirs first, then fixed folders under Home(). An XDG value that is empty
 * or not absolute is ignored. Every result is stripped of trailing slashes, except a lone "/".
 */
#include "StandardFolders.h"

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <unistd.h>

namespace StandardFolders {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string withoutTrailingSlash(std::string path)
{
    // The size check keeps "/" intact, so "//" and "/" both give "/".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string configHome()
{
    const std::string xdg = environment("XDG_CONFIG_HOME");
    return xdg.empty() || xdg.front() != '/' ? Home() + "/.config" : withoutTrailingSlash(xdg);
}

// Reads KEY="..." from the user's user-dirs.dirs, where "$HOME" stands for the home folder.
std::string userDir(const std::string& key)
{
    // If the file cannot be opened, getline fails at once and the empty result sends callers to
    // their fallback.
    std::ifstream file(configHome() + "/user-dirs.dirs");
    std::string line;
    const std::string prefix = key + "=\"";
    while (std::getline(file, line)) {
        // The prefix test runs first, so an empty line never reaches back().
        if (line.rfind(prefix, 0) != 0 || line.back() != '"')
            continue;
        // XDG_DESKTOP_DIR="$HOME/Desktop" gives "$HOME/Desktop", which then becomes Home() +
        // "/Desktop".
        std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        if (value.rfind("$HOME", 0) == 0)
            value = Home() + value.substr(5);
        if (!value.empty() && value.front() == '/')
            return withoutTrailingSlash(value);
    }
    return {};
}

} // namespace

std::string Home()
{
    std::string home = environment("HOME");
    if (home.empty()) {
        // The password database is tried only when HOME is unset or empty.
        if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
            home = entry->pw_dir;
    }
    // With neither source available, the home folder is "/".
    return withoutTrailingSlash(home.empty() ? std::string("/") : home);
}

std::string Desktop()
{
    const std::string dir = userDir("XDG_DESKTOP_DIR");
    return dir.empty() ? Home() + "/Desktop" : dir;
}

std::string Documents()
{
    const std::string dir = userDir("XDG_DOCUMENTS_DIR");
    return dir.empty() ? Home() + "/Documents" : dir;
}

std::string AppData()
{
    const std::string xdg = environment("XDG_DATA_HOME");
    return xdg.empty() || xdg.front() != '/' ? Home() + "/.local/share" : withoutTrailingSlash(xdg);
}

std::string ConfigHome()
{
    return configHome();
}

std::vector<std::string> UserSettingFolders()
{
    // The order is always Desktop, Documents, AppData.
    return { Desktop(), Documents(), AppData() };
}

} // namespace StandardFolders
