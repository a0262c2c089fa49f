// The pixels of the picture "Cover", drawn at build time (cover/MakeCover.cpp):
// 32-bit ARGB, not premultiplied, rows of kPixelWidth * 4 bytes.
#pragma once

namespace CoverPixels {

extern const int kPixelWidth;
extern const int kPixelHeight;
extern const unsigned char kArgb32[];

} // namespace CoverPixels
