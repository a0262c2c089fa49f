#include "AlertIcon.h"

#include <QPainter>

#include <algorithm>

AlertIcon::AlertIcon(QStyle::StandardPixmap icon, const Place& paintPlace, QWidget* parent)
    : QWidget(parent), icon_(icon), paintPlace_(paintPlace)
{
}

void AlertIcon::paintEvent(QPaintEvent*)
{
    localGuard(paintPlace_, [&] {
        const int side
            = std::min({style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this), width(), height()});
        QPainter painter(this);
        painter.drawPixmap(0, 0, style()->standardIcon(icon_, nullptr, this).pixmap(side, side));
    });
}
