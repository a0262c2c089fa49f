// Accessible interfaces of the main window's own drawn controls: the clock
// face as an adjustable time and the canvas "Cover" as an image. Installed
// once, before the first such control exists, so that no standard interface
// is cached for it first.
#pragma once

void InstallMainAccessibleFactory();
