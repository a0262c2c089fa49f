#include "PendingPart.h"

#include <csignal>
#include <cstring>
#include <unistd.h>

namespace PendingPart {

namespace {

// A fixed buffer and a flag: all a signal handler may touch.
char slot[4096];
volatile std::sig_atomic_t held = 0;

} // namespace

void Track(const char* path) noexcept
{
    held = 0;
    const size_t length = std::strlen(path);
    if (length >= sizeof slot)
        return;
    std::memcpy(slot, path, length + 1);
    held = 1;
}

void Clear() noexcept
{
    held = 0;
}

void RemoveNow() noexcept
{
    if (held)
        ::unlink(slot);
}

} // namespace PendingPart
