// The six colours of the range groups in the day plan's chart strip: blues
// and a bluish green for rising, vermilion, orange and purple for falling,
// from the Okabe-Ito palette, which stays distinct for the common
// colour-vision deficiencies and on dark backgrounds. A fill carries its
// own text colour, since it does not change with the theme.
#pragma once

#include "TideCurrent.h"

#include <QColor>

#include <optional>

namespace GroupColours {

// The fill of a group; a neutral grey for "no chart".
QColor Fill(std::optional<TideCurrent::Group> group);

// Black or white, whichever reads better on Fill(group).
QColor Text(std::optional<TideCurrent::Group> group);

} // namespace GroupColours
