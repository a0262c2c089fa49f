// The picture "Cover": an image resource of the program, loaded the first
// time it is needed and kept for the rest of the run. It is 110 x 150 points
// and holds more pixels than points (its device pixel ratio), for screens
// at a higher scale.
#pragma once

#include <QImage>

namespace Cover {

inline constexpr int kWidth = 110;
inline constexpr int kHeight = 150;

// Sized in points by deviceIndependentSize(); size() counts its pixels.
const QImage& Image();

} // namespace Cover
