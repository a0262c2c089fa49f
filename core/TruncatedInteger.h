// A double truncated toward zero to a 64-bit integer, defined for every
// double: a plain cast is undefined for NaN, the infinities and magnitudes
// of 2^63 and more.
#pragma once

#include <cstdint>

// NaN gives 0; values beyond the integer's range give its nearest end.
int64_t TruncatedInteger(double value);
