/*
 * Paints the Cover image scaled over the whole widget; it takes no focus.
 */
#include "CoverCanvas.h"

#include "Cover.h"
#include "MainAccessibleFactory.h"

#include <QPainter>

CoverCanvas::CoverCanvas(QWidget* parent)
    : QWidget(parent)
{
    // The factory must be installed before this canvas's accessible interface is first requested.
    InstallMainAccessibleFactory();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void CoverCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), Cover::Image());
}
