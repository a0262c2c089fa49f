// The program's plain modal message box: one text, one OK button.
#pragma once

#include <string>

namespace MessageBoxes {

// Shows `text` through ModalShow::Exec and returns when it is dismissed.
void ShowOk(const std::string& text);

} // namespace MessageBoxes
