// A fresh home folder for one test: HOME points at it and the XDG variables
// that could send Desktop or Documents elsewhere are cleared.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>

class TempHome {
public:
    // `below` adds folders between the temporary root and the home itself,
    // to try homes of other depths.
    explicit TempHome(const std::string& below = "home/ann")
    {
        static int count = 0;
        root_ = std::filesystem::temp_directory_path()
            / ("korvale-home-" + std::to_string(getpid()) + "-" + std::to_string(count++));
        home_ = root_ / below;
        std::filesystem::create_directories(home_);
        remember("HOME");
        remember("XDG_CONFIG_HOME");
        setenv("HOME", home_.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
    }
    ~TempHome()
    {
        restore("HOME", savedHome_);
        restore("XDG_CONFIG_HOME", savedConfig_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    std::string Home() const { return home_.string(); }
    std::string Root() const { return root_.string(); }

    static std::string Read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    void remember(const char* name)
    {
        const char* value = std::getenv(name);
        (std::string(name) == "HOME" ? savedHome_ : savedConfig_)
            = value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void restore(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    std::filesystem::path root_;
    std::filesystem::path home_;
    std::optional<std::string> savedHome_;
    std::optional<std::string> savedConfig_;
};
