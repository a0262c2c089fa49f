/*
 * Keeps a process-wide registry of armed fault places. ScopedFault arms a name for its lifetime,
 * Hit throws std::runtime_error at an armed name until its count runs out, and Fired reads how
 * many times it threw.
 */
#include "FaultPoint.h"

#include <map>
#include <stdexcept>

namespace FaultPoint {

namespace {
struct Fault {
    int fired = 0;
    int times = -1; // -1: every time
};

// Armed places and how often each fired.
std::map<std::string, Fault, std::less<>>& armed()
{
    static std::map<std::string, Fault, std::less<>> places;
    return places;
}
} // namespace

void Hit(std::string_view where)
{
    const auto found = armed().find(where);
    if (found == armed().end())
        return;
    Fault& fault = found->second;
    // With times 2 the place throws on its first two hits and then runs normally; -1 never runs
    // out.
    if (fault.times >= 0 && fault.fired >= fault.times)
        return;
    ++fault.fired;
    throw std::runtime_error("Deliberate failure at " + std::string(where));
}

ScopedFault::ScopedFault(std::string where, int times)
    : where_(std::move(where))
{
    armed()[where_] = Fault { 0, times };
}

ScopedFault::~ScopedFault()
{
    armed().erase(where_);
}

int ScopedFault::Fired() const
{
    const auto found = armed().find(where_);
    return found == armed().end() ? 0 : found->second.fired;
}

} // namespace FaultPoint
