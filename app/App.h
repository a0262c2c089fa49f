// The application object: the program's one global object. It holds what
// outlives every window, above all the tide table, and runs the start-up work
// in its opening event.
#pragma once

#include "Int1Dou1Array.h"

#include <memory>
#include <string>
#include <string_view>

class App {
public:
    // No tide table and no folder yet.
    App() = default;

    // The application object of the run.
    static App& Instance();

    // The Point Atkinson tide table; written once by Event_Open, then only read.
    std::shared_ptr<Int1Dou1Array> tideData;
    // The folder "KorvaleCurrent" in the per-user application-data folder.
    std::string appSupportFolder;

    // The opening event: makes sure the application-data folder exists, fills
    // the help dictionary and loads the compiled-in tide text. A failure shows
    // the "Oops! App.Open" message box; a folder that cannot be made is
    // reported and the help and the table load all the same, while a failure
    // while loading skips the steps after it. Chart selection is given the
    // table only once it has loaded in full, so a broken text gives "-1"
    // charts rather than wrong ones.
    void Event_Open();
    // The same with another tide text.
    void Event_Open(std::string_view tideText);
};
