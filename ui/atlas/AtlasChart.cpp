/*
 * Reuses the Atlas Chart window that is a direct child of the main window, or creates one, then
 * shows, raises and activates it.
 */
#include "AtlasChart.h"

#include "winAtlasChart.h"

namespace AtlasChart {

void Show(QWidget* mainWindow, DateTimeChooser* chooser)
{
    auto* window = mainWindow->findChild<winAtlasChart*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new winAtlasChart(mainWindow, chooser);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace AtlasChart
