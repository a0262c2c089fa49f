// Runs the built program as a user's shell would, with no display: DISPLAY,
// WAYLAND_DISPLAY and QT_QPA_PLATFORM are removed from its environment, and
// TZ, HOME and the locale are set per run. Returns what it printed and its
// exit status.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

struct ProgramResult {
    std::string out;
    std::string err;
    int status = -1; // the exit status; -1 when the program did not exit normally
};

// Where the program's standard output goes.
enum class Output { Captured, DevFull, Closed };

struct ProgramEnvironment {
    std::string zone = "America/Vancouver";
    std::string home; // empty: a folder that does not exist
    std::string locale = "C.UTF-8";
    Output output = Output::Captured; // otherwise ProgramResult::out stays empty
};

ProgramResult RunProgram(const std::vector<std::string>& arguments, const ProgramEnvironment& environment);

// Starts the program with `environment`, its standard output on `outFd` (or
// closed when -1) and its standard error on `errFd`; returns its process id.
int StartProgram(
    const std::vector<std::string>& arguments, const ProgramEnvironment& environment, int outFd, int errFd);

// The pieces of `text` between `separator`s; a final separator ends the last piece.
std::vector<std::string> Split(const std::string& text, char separator);
