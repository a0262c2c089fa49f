// What the windows of this folder measure and place against: the height of a
// word-wrapped text in "Helvetica" 14 and the available area of the screen
// the window is opened on.
// Tests replace both to reproduce exact sizes on any machine.
#pragma once

#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace SizingEnvironment {

using Measure = std::function<int64_t(const QString& text, int64_t wrapWidth)>;
using Area = std::function<QRect()>;

// Height of `text` word-wrapped at `wrapWidth`, truncated, in "Helvetica" at
// 14 points (one point per logical unit), whatever family the font system
// substitutes for it.
int64_t WrappedHeight(const QString& text, int64_t wrapWidth);

// The screen of the window a new window is opened from (OpenerWindow), else
// the primary screen, without panels and docks.
QRect AvailableArea();

// The area a window must fit for all its controls to be reachable: the
// available area, or none on the offscreen platform, whose screen is a
// stand-in of no real size (unless a test sets an area).
std::optional<QRect> ScreenRoom();

// Replaces the measuring and the area for the lifetime of this object; an
// empty function keeps the real one.
class ScopedOverride {
public:
    ScopedOverride(Measure measure, Area area);
    ~ScopedOverride();
    ScopedOverride(const ScopedOverride&) = delete;
    ScopedOverride& operator=(const ScopedOverride&) = delete;

private:
    Measure previousMeasure_;
    Area previousArea_;
};

} // namespace SizingEnvironment
