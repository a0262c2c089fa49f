/*
 * Clamps a double into int64_t's range before truncating, so the cast sees only values it can
 * represent.
 */
#include "TruncatedInteger.h"

#include <cmath>
#include <limits>

int64_t TruncatedInteger(double value)
{
    using Limits = std::numeric_limits<int64_t>;
    // 2^63 is exact as a double; INT64_MAX is not.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (std::isnan(value))
        return 0;
    if (value >= kTwoTo63)
        return Limits::max();
    // -2^63 itself passes and converts exactly to INT64_MIN.
    if (value < -kTwoTo63)
        return Limits::min();
    return static_cast<int64_t>(std::trunc(value));
}
