// The worked sizing example: a text with these heights at the wrap widths
// 150 to 800, on a 1440 x 900 available area.
#pragma once

#include "SizingEnvironment.h"
#include "WindowSizing.h"

#include <stdexcept>

inline constexpr WindowSizing::WrapHeights kWorkedHeights
    = { 340, 255, 204, 170, 153, 136, 119, 102, 102, 85, 85, 85, 68, 68 };

inline int64_t workedHeight(const QString&, int64_t wrapWidth)
{
    return kWorkedHeights.at(static_cast<size_t>((wrapWidth - 150) / 50));
}

inline QRect workedArea()
{
    return QRect(0, 0, 1440, 900);
}

// Measures as the worked example does, on its screen.
class WorkedExample {
    SizingEnvironment::ScopedOverride override_ { workedHeight, workedArea };
};

// Real measuring (Helvetica 14 through the font system), on the worked screen.
class RealMeasureOnWorkedScreen {
    SizingEnvironment::ScopedOverride override_ { {}, workedArea };
};
