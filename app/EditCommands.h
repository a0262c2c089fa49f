// The Edit menu's commands, applied to the text control that has the focus:
// line and text editors, and labels whose text can be selected. Read-only
// controls take only Copy and Select All.
#pragma once

class QWidget;

namespace EditCommands {

enum class Command { Undo, Cut, Copy, Paste, Delete, SelectAll };

// Applies `command` to `focus`; false when `focus` is no text control.
bool Apply(QWidget* focus, Command command);

} // namespace EditCommands
