// A window's size limits on the screen it opens on. Where the screen holds
// the window's smallest size nothing changes; on a smaller screen the window
// may shrink to the screen and its content scrolls, so every control stays
// reachable. Pure arithmetic on sizes in logical pixels.
#pragma once

#include <QSize>

namespace ScreenFit {

struct Limits {
    QSize minimum;
    QSize maximum;
    bool scrolls; // the content needs scroll bars to be reached whole
    bool operator==(const Limits&) const = default;
};

// Limits for a window designed for `minimum` to `maximum` on a screen whose
// available area is `available`.
Limits ForScreen(QSize minimum, QSize maximum, QSize available);

} // namespace ScreenFit
