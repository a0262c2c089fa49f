/*
 * Routes an Edit-menu command to the widget that has the focus. Apply works out the widget's kind
 * with qobject_cast, reaching a spin box through its inner line edit, and hands it to one template
 * shared by the three editor classes or to the label routine. Read-only editors refuse the
 * text-changing commands before the switch, so those commands never reach the editor.
 */
#include "EditCommands.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace EditCommands {

namespace {

// Undo, Cut, Paste and Delete alter the text. Copy and Select All only read or select, so a
// read-only control still takes those two.
bool changesText(Command command)
{
    return command == Command::Undo || command == Command::Cut || command == Command::Paste
        || command == Command::Delete;
}

// Deletes the selection only; with nothing selected, Delete does nothing.
void deleteSelection(QLineEdit& edit)
{
    if (edit.hasSelectedText())
        edit.del();
}

// For QTextEdit and QPlainTextEdit, the copied cursor is edited and then set back, so the widget
// shows the change. An empty selection removes nothing.
template <class Editor>
void deleteSelection(Editor& edit)
{
    QTextCursor cursor = edit.textCursor();
    cursor.removeSelectedText();
    edit.setTextCursor(cursor);
}

// QLineEdit, QTextEdit and QPlainTextEdit share these members but no base class.
template <class Editor>
void applyToEditor(Editor& edit, Command command)
{
    if (edit.isReadOnly() && changesText(command))
        return;
    switch (command) {
    case Command::Undo:
        edit.undo();
        break;
    case Command::Cut:
        edit.cut();
        break;
    case Command::Copy:
        edit.copy();
        break;
    case Command::Paste:
        edit.paste();
        break;
    case Command::Delete:
        deleteSelection(edit);
        break;
    case Command::SelectAll:
        edit.selectAll();
        break;
    }
}

void apply(QLabel& label, Command command)
{
    // A label has no copy or selectAll of its own, so Copy writes the selection to the clipboard
    // here. Undo, Cut, Paste and Delete do nothing on a label.
    if (command == Command::Copy && label.hasSelectedText())
        QGuiApplication::clipboard()->setText(label.selectedText());
    else if (command == Command::SelectAll)
        label.setSelection(0, static_cast<int>(label.text().size()));
}

} // namespace

bool Apply(QWidget* focus, Command command)
{
    // The spin box's text sits in a child QLineEdit, which the line-edit branch below then
    // handles. With no such child, focus becomes null and Apply returns false.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(focus))
        focus = spin->findChild<QLineEdit*>();
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        applyToEditor(*line, command);
        return true;
    }
    if (auto* text = qobject_cast<QTextEdit*>(focus)) {
        applyToEditor(*text, command);
        return true;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
        applyToEditor(*plain, command);
        return true;
    }
    // Labels that cannot be selected with the mouse fall through to false.
    if (auto* label = qobject_cast<QLabel*>(focus);
        label && (label->textInteractionFlags() & Qt::TextSelectableByMouse)) {
        apply(*label, command);
        return true;
    }
    return false;
}

} // namespace EditCommands
