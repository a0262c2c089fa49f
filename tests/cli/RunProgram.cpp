/*
 * Starts the built program as a child process with a controlled environment and collects what it
 * prints. RunProgram makes two temporary files with mkstemp and chooses where standard output
 * goes: the first file, /dev/full, or closed. StartProgram then forks and execs KORVALE_PROGRAM,
 * and RunProgram waits for the child, reads both files back and deletes them. The child gets the
 * test's own environment minus the display, zone, home and locale variables, and then TZ, HOME and
 * LC_ALL are set from ProgramEnvironment.
 */
#include "RunProgram.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

bool dropped(const std::string& entry)
{
    // Matching the prefix together with its '=' drops only these variables, so a name that merely
    // starts the same way, such as TZX, is kept.
    for (const char* name : { "DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "TZ=", "HOME=", "LANG=", "LC_ALL=",
             "LC_TIME=", "LANGUAGE=", "XDG_CONFIG_HOME=" })
        if (entry.rfind(name, 0) == 0)
            return true;
    return false;
}

} // namespace

int StartProgram(const std::vector<std::string>& arguments, const ProgramEnvironment& environment, int outFd, int errFd)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (!dropped(*e))
            env.emplace_back(*e);
    env.push_back("TZ=" + environment.zone);
    env.push_back("HOME=" + (environment.home.empty() ? std::string("/nonexistent-korvale-home") : environment.home));
    env.push_back("LC_ALL=" + environment.locale);

    std::vector<char*> argv { const_cast<char*>(KORVALE_PROGRAM) };
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        // As a terminal's shell starts it, whatever this test run ignores.
        for (const int number : { SIGINT, SIGTERM, SIGHUP, SIGPIPE })
            std::signal(number, SIG_DFL);
        // With -1, standard output is closed, so the program's writes to it fail.
        if (outFd >= 0)
            dup2(outFd, STDOUT_FILENO);
        else
            close(STDOUT_FILENO);
        dup2(errFd, STDERR_FILENO);
        execve(argv[0], argv.data(), envp.data());
        // Reached only when execve fails; _exit leaves alone the exit handlers and buffers the
        // child copied from the parent.
        _exit(127);
    }
    return child;
}

ProgramResult RunProgram(const std::vector<std::string>& arguments, const ProgramEnvironment& environment)
{
    char outPath[] = "/tmp/korvale-cli-out-XXXXXX";
    char errPath[] = "/tmp/korvale-cli-err-XXXXXX";
    const int out = mkstemp(outPath);
    const int err = mkstemp(errPath);
    if (out < 0 || err < 0)
        throw std::runtime_error("no temporary files for the program's output");
    int outFd = out;
    if (environment.output == Output::DevFull)
        outFd = open("/dev/full", O_WRONLY | O_CLOEXEC);
    else if (environment.output == Output::Closed)
        outFd = -1;
    const pid_t child = StartProgram(arguments, environment, outFd, err);
    if (outFd != out && outFd >= 0)
        close(outFd);
    close(out);
    close(err);
    int wstatus = 0;
    waitpid(child, &wstatus, 0);
    // The output files are read back only after waitpid, once the child has finished writing.
    ProgramResult result { readAll(outPath), readAll(errPath), WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1 };
    unlink(outPath);
    unlink(errPath);
    return result;
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    return parts;
}
