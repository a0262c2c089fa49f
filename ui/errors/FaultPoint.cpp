#include "FaultPoint.h"

#include <map>
#include <stdexcept>

namespace FaultPoint {

namespace {
// Armed places and how often each fired.
std::map<std::string, int, std::less<>>& armed()
{
    static std::map<std::string, int, std::less<>> places;
    return places;
}
} // namespace

void Hit(std::string_view where)
{
    const auto found = armed().find(where);
    if (found == armed().end())
        return;
    ++found->second;
    throw std::runtime_error("Deliberate failure at " + std::string(where));
}

ScopedFault::ScopedFault(std::string where) : where_(std::move(where))
{
    armed()[where_] = 0;
}

ScopedFault::~ScopedFault()
{
    armed().erase(where_);
}

int ScopedFault::Fired() const
{
    const auto found = armed().find(where_);
    return found == armed().end() ? 0 : found->second;
}

} // namespace FaultPoint
