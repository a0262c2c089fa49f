/*
 * Shows the two About windows: each public function builds its document from AboutTexts and passes
 * it to showModally, with the whole call run inside localGuard under the module and method names.
 */
#include "About.h"

#include "AboutTexts.h"
#include "EmbeddedTexts.h"
#include "Guard.h"
#include "ModalShow.h"
#include "OpenerWindow.h"
#include "TideCurrent.h"
#include "winAbout.h"

namespace About {

namespace {

void showModally(const char* name, const char* title, const AboutTexts::Document& document)
{
    winAbout window(name, QString::fromUtf8(title), document);
    OpenerWindow::Adopt(window);
    // Sizing happens after adoption and before the modal run, so the window opens at the size its
    // text needs.
    window.AdjustWindowSize();
    ModalShow::Exec(window);
    window.close();
}

} // namespace

void ShowTideData()
{
    localGuard(Place::moduleMethod("About", "ShowTideData"), [&] {
        // Null when no table is loaded; TideData then says so in its period section.
        const auto table = TideCurrent::Table();
        showModally("winAboutTideData", "About the Tide Data",
            AboutTexts::TideData(table.get(), AboutTexts::AccuracySummary(ACCURACY_REPORT)));
    });
}

void ShowProgram()
{
    localGuard(Place::moduleMethod("About", "ShowProgram"),
        [&] { showModally("winAboutKorvale", "About Korvale Tidal Currents", AboutTexts::Program(KORVALE_VERSION)); });
}

} // namespace About
