// What the two help windows share: the frame around the content control, the
// Done button, sizing to the text, placing at the top right of the screen, and
// the size note written when Done is pressed with Alt held.
#pragma once

#include "HelpSizing.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <string>

class QDialog;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QWidget;

namespace HelpWindowFrame {

// Height of a text word-wrapped at a width, truncated.
using Measure = std::function<std::int64_t(const QString& text, std::int64_t wrapWidth)>;

// Lays out a 414 x 446 window (limits 200 x 200 to 1500 x 3000) with `content`
// at 20, 20 (374 x 379) growing with the window, and returns its Done button
// (80 x 20, 20 from the right and 15 from the bottom edge).
QPushButton* Build(QDialog& window, QWidget& content, const QString& layoutTitle);

// The content control takes no input, no focus and no selection, yet it
// scrolls (a disabled control would not), so an entry taller than its window
// can still be read.
void MakeReadOnly(QPlainTextEdit& content);
void MakeReadOnly(QTextEdit& content);

// Height of `text` at each of the wrap widths.
HelpSizing::WrapHeights MeasureWrapHeights(const QString& text, const Measure& measure);

// The plain window's measure: the system font, 14 units high.
std::int64_t WrappedHeightInSystemFont(const QString& text, std::int64_t wrapWidth);

// Sets the window to width x height, or to the text when either is 0, then
// places it at the top right of the main screen's available area.
void SizeAndPlace(QWidget& window, const QString& text, const Measure& measure, int width, int height);

// "Width: 450   Height: 520  Title: Overview"
std::string SizeNoteText(int width, int height, const std::string& title);

// With Alt held, writes the window's size note to the Desktop as "WindowSizeInfo".
void NoteSizeIfAltDown(const QWidget& window);

} // namespace HelpWindowFrame
