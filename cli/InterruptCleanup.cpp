#include "InterruptCleanup.h"

#include "PendingPart.h"

#include <csignal>
#include <initializer_list>

namespace InterruptCleanup {

namespace {

void removeAndEnd(int signal)
{
    PendingPart::RemoveNow();
    // SA_RESETHAND put the default action back; it runs once the handler
    // returns, so the exit status still tells which signal ended the run.
    std::raise(signal);
}

} // namespace

void RemovePartFilesOnSignals()
{
    struct sigaction action {};
    action.sa_handler = removeAndEnd;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int number : { SIGINT, SIGTERM, SIGHUP, SIGPIPE }) {
        struct sigaction before {};
        // A signal the caller ignores ("nohup", a shell's background job) stays ignored.
        if (sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        sigaction(number, &action, nullptr);
    }
}

} // namespace InterruptCleanup
