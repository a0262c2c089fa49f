#include "StartUp.h"

#include "App.h"
#include "MainMenuBar.h"
#include "ProgramIcon.h"
#include "winMain.h"

#include <QApplication>

namespace StartUp {

std::unique_ptr<winMain> Run(App& app)
{
    // Every window of the program shows its icon, not the toolkit's.
    QApplication::setWindowIcon(ProgramIcon::Icon());
    auto menuBar = std::make_unique<MainMenuBar>();
    app.Event_Open();
    auto window = std::make_unique<winMain>();
    window->InstallMenuBar(menuBar.release());
    window->show();
    return window;
}

} // namespace StartUp
