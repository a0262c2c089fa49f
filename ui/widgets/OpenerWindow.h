// The window a new window is opened from. Every window the program opens
// takes it as its parent, so every compositor (Wayland's too, which places
// windows itself) keeps the new window above it, and sizes come from the
// screen it is on, which need not be the primary one.
#pragma once

class QScreen;
class QWidget;

namespace OpenerWindow {

// The open modal window, else the active window, else the visible main
// window; none before any window is shown.
QWidget* Current();

// Makes `window` a window of its own with the current opener as its
// transient parent (its flags kept). A window is never its own opener.
void Adopt(QWidget& window);

// Makes the current opener the transient parent of `window` without owning
// it: for a window that may outlive its opener (a report window opened from
// a help window stays when the help closes).
void KeepAbove(QWidget& window);

// The screen of the current opener, else the primary screen (none without
// any screen).
QScreen* Screen();

} // namespace OpenerWindow
