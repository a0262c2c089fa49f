#include "App.h"

#include "EmbeddedTexts.h"
#include "Guard.h"
#include "Help.h"
#include "StandardFolders.h"
#include "TideCurrent.h"
#include "TideTable.h"

#include <filesystem>

App& App::Instance()
{
    static App app;
    return app;
}

void App::Event_Open()
{
    Event_Open(TIDE_TEXT);
}

void App::Event_Open(std::string_view tideText)
{
    // Nothing is ever written into the folder, so a home that cannot take it
    // (read-only, full) is reported and the help and the table load all the same.
    localGuard(Place::appOpen(), [&] {
        appSupportFolder = StandardFolders::AppData() + "/KorvaleCurrent";
        // Found and left alone on later runs.
        if (!std::filesystem::is_directory(appSupportFolder))
            std::filesystem::create_directories(appSupportFolder);
    });
    localGuard(Place::appOpen(), [&] {
        Help::FillDictionaryFromHELP_TEXT();

        tideData = std::make_shared<Int1Dou1Array>();
        TideTable::LoadInto(*tideData, tideText);
        TideCurrent::UseTable(tideData);
    });
}
