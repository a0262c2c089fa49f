// Small helpers for windows laid out at fixed positions: name and place a
// control in one line, and the label styles the main window uses.
#pragma once

#include <QColor>
#include <QLabel>
#include <QRect>
#include <QString>

#include <initializer_list>

namespace WindowControls {

// Gives `control` its name and its position and size; returns it.
template <class Control>
Control* place(Control* control, const char* name, const QRect& geometry)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

// A single-line label in the bold system font whose text is never cut
// (FitLabel), in the theme's text colour.
QLabel* boldLabel(const char* designText, QWidget* parent);

// Gives `label`, which sits on a fill the program paints, the text colour
// that belongs to that fill (black on a light one), whatever the theme.
void onFill(QLabel* label, QColor fill);

// The small system font in `color`, centred.
void makeSmallGrey(QLabel* label, QColor color);

// Widens `label` where its font needs more room for the longest of `texts`,
// so that no digit is cut off, but never beyond `widest`; a text still too
// wide is drawn smaller by the label itself.
void widenToFit(QLabel* label, std::initializer_list<const char*> texts, int widest);

} // namespace WindowControls
