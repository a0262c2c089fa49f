// Sizing a window to the text it shows, as the message windows do: the text
// is measured in the sizing environment at every wrap width, WindowSizing
// turns the heights into a size near the golden ratio, and the window goes
// centred across and one third down the main screen's available area.
#pragma once

#include <QString>

#include <cstdint>

class QWidget;

namespace WindowFit {

// The window width that suits `text` in a window whose text area leaves
// `widthMargin` beside it and may grow by `enlargement`.
int64_t BestWidth(const QString& text, int64_t widthMargin, double enlargement);

// Sizes `window` for `bestWidth` and places it for the size it actually took
// (its size limits may change what was asked for).
void SizeAndPlace(QWidget& window, int64_t bestWidth);

} // namespace WindowFit
