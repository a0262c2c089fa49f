// The program's start, in order: the menu bar, the application's opening
// event, then the main window, which opens even when the opening event failed.
#pragma once

#include <memory>

class App;
class winMain;

namespace StartUp {

std::unique_ptr<winMain> Run(App& app);

} // namespace StartUp
