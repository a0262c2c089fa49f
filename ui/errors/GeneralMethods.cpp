/*
 * Shows text in one of three modal message windows through one template, which builds the window
 * on the stack, sets its text and title, sizes it to that text and runs it through ModalShow::Exec
 * before closing it.
 */
#include "GeneralMethods.h"

#include "Guard.h"
#include "ModalShow.h"
#include "OpenerWindow.h"
#include "winExplain.h"
#include "winLogicError.h"
#include "winShowText.h"

namespace GeneralMethods {

namespace {

template <class Window>
void showModally(const std::string& text, const std::string& title)
{
    Window window;
    OpenerWindow::Adopt(window);
    window.SetText(QString::fromStdString(text));
    window.setWindowTitle(QString::fromStdString(title));
    // Sizing must follow SetText, because the best width is measured from the text then in the
    // text area.
    window.AdjustWindowSize();
    ModalShow::Exec(window);
    window.close();
}

} // namespace

void ShowText(const std::string& text, const std::string& title)
{
    localGuard(Place::moduleMethod("GeneralMethods", "ShowText"), [&] { showModally<winShowText>(text, title); });
}

void ShowExplanation(const std::string& text, const std::string& title)
{
    localGuard(Place::moduleMethod("GeneralMethods", "ShowExplanation"), [&] { showModally<winExplain>(text, title); });
}

void ShowLogicError(const std::string& text, const std::string& title)
{
    // Unlike the other two, a failure here goes through the central guard rather than a local one.
    centralGuard(
        Place::moduleMethod("GeneralMethods", "ShowLogicError"), [&] { showModally<winLogicError>(text, title); });
}

} // namespace GeneralMethods
