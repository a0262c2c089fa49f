// The paint handlers the grid's cells and headings call for their backgrounds.
// A handler returns true when it has drawn the background in full, so the
// view draws none (the text is drawn either way).
#pragma once

#include "DrawingSurface.h"

#include <cstdint>
#include <functional>

using CellBackgroundPaint = std::function<bool(DrawingSurface& g, int64_t row, int64_t column)>;
using HeaderBackgroundPaint = std::function<bool(DrawingSurface& g, int64_t column)>;
