// A temporary home for start-up tests: the application-data folder, the
// Desktop and everything else the start-up may touch live below it.
#pragma once

#include "Help.h"
#include "RecordingReporter.h"
#include "TideCurrent.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class TempHome {
public:
    TempHome()
    {
        root = std::filesystem::temp_directory_path()
            / ("korvale-app-" + std::to_string(getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(root);
        setenv("HOME", root.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CONFIG_HOME");
        Help::helpDict.reset();
        TideCurrent::UseTable(nullptr);
    }
    ~TempHome()
    {
        TideCurrent::UseTable(nullptr);
        std::filesystem::remove_all(root);
    }
    std::filesystem::path appFolder() const { return root / ".local/share/KorvaleCurrent"; }

    std::filesystem::path root;

private:
    static int& counter()
    {
        static int n = 0;
        return n;
    }
};
