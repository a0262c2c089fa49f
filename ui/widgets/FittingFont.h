// A font for a text that must show whole in a fixed width: the given font,
// or where the text would not fit, the same font just small enough.
#pragma once

#include <QFont>
#include <QString>

// `font` when `text` fits `width` (device-independent pixels) in it; else
// `font` at the largest point size, in quarter points, at which it fits.
QFont FittingFont(const QFont& font, const QString& text, qreal width);
