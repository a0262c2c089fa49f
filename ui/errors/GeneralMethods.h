// Shows a text to the user in one of the modal message windows and returns
// when the user has dismissed it. The first argument is the text, the second
// the window title.
#pragma once

#include <string>

namespace GeneralMethods {

// Plain text (winShowText).
void ShowText(const std::string& text, const std::string& title);
// An explanation, with the note icon (winExplain).
void ShowExplanation(const std::string& text, const std::string& title);
// A logic error found by the program's own checks, with the stop icon (winLogicError).
void ShowLogicError(const std::string& text, const std::string& title);

} // namespace GeneralMethods
