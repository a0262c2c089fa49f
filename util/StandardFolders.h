// The user's standard folders, from HOME and the XDG variables (tests point
// HOME and XDG_* at a temporary folder). Paths carry no trailing "/".
#pragma once

#include <string>
#include <vector>

namespace StandardFolders {

std::string Home();
// XDG_DESKTOP_DIR from user-dirs.dirs when set there, else $HOME/Desktop.
std::string Desktop();
// XDG_DOCUMENTS_DIR from user-dirs.dirs when set there, else $HOME/Documents.
std::string Documents();
// Per-user application data: $XDG_DATA_HOME, else $HOME/.local/share.
std::string AppData();
// Per-user settings: $XDG_CONFIG_HOME, else $HOME/.config.
std::string ConfigHome();

// The folders above, which the user's own settings may put anywhere, even
// outside the home folder.
std::vector<std::string> UserSettingFolders();

} // namespace StandardFolders
