// Named places where a test can make the program fail on purpose, to check
// that a failure while reporting a failure is handled. In a normal run no
// fault is armed and Hit() does nothing.
#pragma once

#include <string>
#include <string_view>

namespace FaultPoint {

// Throws std::runtime_error when a fault is armed at `where`.
void Hit(std::string_view where);

// Arms a fault at `where` for the lifetime of this object; with `times`, it
// fires only that often, then lets the place run.
class ScopedFault {
public:
    explicit ScopedFault(std::string where, int times = -1);
    ~ScopedFault();
    ScopedFault(const ScopedFault&) = delete;
    ScopedFault& operator=(const ScopedFault&) = delete;

    // How many times the fault fired.
    int Fired() const;

private:
    std::string where_;
};

} // namespace FaultPoint
