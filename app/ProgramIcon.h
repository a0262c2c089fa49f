// The program's icon for its windows' title bars and the task bar: the
// installed theme icon where there is one, else the same picture drawn from
// the compiled-in cover (its middle square, as the installed icon is made).
#pragma once

#include <QIcon>

namespace ProgramIcon {

// The icon's name in the icon theme, which is also the program's desktop
// entry and, on Wayland, its application id.
inline constexpr const char* kName = "ca.korvale.KorvaleCurrent";

QIcon Icon();

} // namespace ProgramIcon
