// A D-Bus session bus of the test's own: a dbus-daemon started for the run
// and stopped at its end, with DBUS_SESSION_BUS_ADDRESS pointing at it. Its
// configuration names no service folders, so no notification service of the
// machine can be started on it behind the test's back.
#pragma once

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

class PrivateSessionBus {
public:
    PrivateSessionBus()
    {
        char folder[] = "/tmp/korvale-bus-XXXXXX";
        if (!mkdtemp(folder))
            throw std::runtime_error("no temporary folder for the bus");
        folder_ = folder;
        const std::filesystem::path config = folder_ / "session.conf";
        std::ofstream(config) << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                                 " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                                 "<busconfig>\n"
                                 "  <type>session</type>\n"
                                 "  <listen>unix:dir="
                              << folder_.string()
                              << "</listen>\n"
                                 "  <auth>EXTERNAL</auth>\n"
                                 "  <policy context=\"default\">\n"
                                 "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                                 "    <allow eavesdrop=\"true\"/>\n"
                                 "    <allow own=\"*\"/>\n"
                                 "  </policy>\n"
                                 "</busconfig>\n";
        // The daemon forks once it listens and prints its address and process id.
        const std::string command
            = "dbus-daemon --config-file=" + config.string() + " --fork --print-address=1 --print-pid=1";
        FILE* out = popen(command.c_str(), "r");
        if (!out)
            throw std::runtime_error("cannot run dbus-daemon");
        char line[512] = {};
        if (fgets(line, sizeof line, out))
            address_ = trimmed(line);
        if (fgets(line, sizeof line, out))
            pid_ = std::atoi(line);
        pclose(out);
        if (address_.empty() || pid_ <= 0)
            throw std::runtime_error("dbus-daemon did not start: " + command);
        setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    }
    ~PrivateSessionBus()
    {
        if (pid_ > 0)
            kill(pid_, SIGTERM);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    const std::string& Address() const { return address_; }

private:
    static std::string trimmed(std::string s)
    {
        while (!s.empty() && (s.back() == '\n' || s.back() == ' '))
            s.pop_back();
        return s;
    }

    std::filesystem::path folder_;
    std::string address_;
    pid_t pid_ = -1;
};
