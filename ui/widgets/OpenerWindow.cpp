#include "OpenerWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace OpenerWindow {

QWidget* Current()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // Just after start-up, or where no window manager activates windows
    // (offscreen, a compositor without focus), the main window opens the rest.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && qobject_cast<QMainWindow*>(top))
            return top;
    }
    return nullptr;
}

void Adopt(QWidget& window)
{
    QWidget* opener = Current();
    if (!opener || opener == &window || window.parentWidget() == opener)
        return;
    const Qt::WindowFlags flags = window.windowFlags();
    window.setParent(opener, flags | Qt::Window);
}

void KeepAbove(QWidget& window)
{
    QWidget* opener = Current();
    if (!opener || opener == &window)
        return;
    window.winId(); // the native window, which carries the transient parent
    QWindow* own = window.windowHandle();
    QWindow* above = opener->window()->windowHandle();
    if (own && above)
        own->setTransientParent(above);
}

QScreen* Screen()
{
    if (const QWidget* opener = Current(); opener && opener->screen())
        return opener->screen();
    return QGuiApplication::primaryScreen();
}

} // namespace OpenerWindow
