// Names and descriptions that a screen reader gives the main window's
// controls where their own texts do not say what they are. Nothing a sighted
// user sees changes.
#pragma once

class winMain;

namespace MainWindowAccessibility {

inline constexpr const char* kGridName = "Hourly chart numbers, four weeks";

void Describe(winMain& window);

} // namespace MainWindowAccessibility
