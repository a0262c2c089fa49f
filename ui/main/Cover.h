// The picture "Cover": an image resource of the program, loaded the first
// time it is needed and kept for the rest of the run.
#pragma once

#include <QImage>

namespace Cover
{

inline constexpr int kWidth = 110;
inline constexpr int kHeight = 150;

const QImage& Image();

} // namespace Cover
