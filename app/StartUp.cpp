#include "StartUp.h"

#include "App.h"
#include "MainMenuBar.h"
#include "winMain.h"

namespace StartUp
{

std::unique_ptr<winMain> Run(App& app)
{
    auto menuBar = std::make_unique<MainMenuBar>();
    app.Event_Open();
    auto window = std::make_unique<winMain>();
    window->InstallMenuBar(menuBar.release());
    window->show();
    return window;
}

} // namespace StartUp
