/*
 * Shows a plain modal box with one OK button, titled with the application's display name and
 * holding its text as plain text.
 */
#include "MessageBoxes.h"

#include "ModalShow.h"
#include "OpenerWindow.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace MessageBoxes {

void ShowOk(const std::string& text)
{
    QMessageBox box(
        QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), QString::fromStdString(text), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("MessageBox"));
    OpenerWindow::Adopt(box);
    box.setTextFormat(Qt::PlainText); // exception messages may hold "<"
    ModalShow::Exec(box);
}

} // namespace MessageBoxes
