// A fresh home folder for one test: HOME points at it, so the Desktop is
// <temp>/Desktop, and no user-dirs.dirs of the real user is read.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>

#include <fstream>
#include <sstream>
#include <unistd.h>

class TempHome {
public:
    TempHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvale-help-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        remember("HOME");
        remember("XDG_CONFIG_HOME");
        setenv("HOME", root_.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
    }
    ~TempHome()
    {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    std::filesystem::path desktop() const { return root_ / "Desktop"; }

    // The Desktop's files by name without their time stamp ("Cleaned.txt"), with their contents.
    std::map<std::string, std::string> desktopFiles() const
    {
        static const std::regex stamp("^[0-9]{6}_[0-9]{6}");
        std::map<std::string, std::string> files;
        if (!std::filesystem::exists(desktop()))
            return files;
        for (const auto& entry : std::filesystem::directory_iterator(desktop())) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            files[std::regex_replace(entry.path().filename().string(), stamp, "")] = text.str();
        }
        return files;
    }

private:
    void remember(const std::string& name)
    {
        const char* value = std::getenv(name.c_str());
        saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }

    std::filesystem::path root_;
    std::map<std::string, std::optional<std::string>> saved_;
};
