#include "AlertIcon.h"

#include "FaultPoint.h"

#include <QPainter>

#include <algorithm>
#include <exception>

AlertIcon::AlertIcon(QStyle::StandardPixmap icon, const Place& paintPlace, QWidget* parent)
    : QWidget(parent)
    , icon_(icon)
    , paintPlace_(paintPlace)
{
}

void AlertIcon::paintEvent(QPaintEvent*)
{
    try {
        FaultPoint::Hit(paintPlace_.name());
        const int side
            = std::min({ style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this), width(), height() });
        QPainter painter(this);
        painter.drawPixmap(0, 0, style()->standardIcon(icon_, nullptr, this).pixmap(side, side));
    } catch (const std::exception&) {
        reportOnce(std::current_exception());
    }
}

void AlertIcon::reportOnce(std::exception_ptr failure)
{
    // A failure that lasts would come back with every repaint; and a modal
    // box must not run inside a paint event. So the local guard shows the
    // first failure once the paint is over, and later ones go unreported.
    if (reported_)
        return;
    reported_ = true;
    QMetaObject::invokeMethod(
        this, [this, failure] { localGuard(paintPlace_, [&] { std::rethrow_exception(failure); }); },
        Qt::QueuedConnection);
}
