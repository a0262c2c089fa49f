// The View menu's "Atlas Chart": one window per main window, opened or
// brought to the front; it does not block the main window.
#pragma once

class DateTimeChooser;
class QWidget;

namespace AtlasChart {

void Show(QWidget* mainWindow, DateTimeChooser* chooser);

} // namespace AtlasChart
