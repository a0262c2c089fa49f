// The Help menu's "Reading the Charts": a guide, in a boater's words, to what
// the grid, the calendars and the PDF pages show and how far to trust them.
// The same kind of window as the About windows.
#pragma once

class QWidget;

namespace ReadingGuide {

// Opens the guide in front of `parent` (its transient parent; none when
// null) and returns when the user has closed it.
void Show(QWidget* parent);

} // namespace ReadingGuide
