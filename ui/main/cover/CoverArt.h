// The picture "Cover", drawn by code: a stylised chart of the straits between
// Vancouver Island and the mainland, with tidal-current arrows and a compass
// star. Coordinates are points of the 110 x 150 picture.
#pragma once

class QPainter;

namespace CoverArt {

inline constexpr int kWidth = 110;
inline constexpr int kHeight = 150;

void Paint(QPainter& p);

} // namespace CoverArt
