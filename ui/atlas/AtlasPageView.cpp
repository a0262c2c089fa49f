/*
 * Shows a chart's pages stacked in a scroll area and owns the zoom. SetPages and resizes recompute
 * the scale for the fit mode, and each change of scale emits ScaleChanged. The owner answers with
 * SetPictures, which drops pictures made for an older scale.
 */
#include "AtlasPageView.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

AtlasPageView::AtlasPageView(QWidget* parent)
    : QScrollArea(parent)
    , canvas_(new QLabel)
{
    setObjectName(QStringLiteral("AtlasPageView"));
    canvas_->setAlignment(Qt::AlignCenter);
    canvas_->setAccessibleName(QStringLiteral("Atlas page"));
    setWidget(canvas_);
    setWidgetResizable(true);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::StrongFocus);
    // The page's own white, not the theme's: the atlas is printed on white.
    setBackgroundRole(QPalette::Dark);
    viewport()->setCursor(Qt::OpenHandCursor);
}

void AtlasPageView::SetPages(const QVector<QSizeF>& sizes)
{
    sizes_ = sizes;
    refit();
    // Emitted even when refit left the scale alone, so new pages always get pictures; when refit
    // did change it, the signal goes out twice.
    emit ScaleChanged(scale_);
}

void AtlasPageView::SetPictures(const QVector<QImage>& pictures, double scale)
{
    // Pictures made for another scale are stale, and an empty set, as a failed render gives, would
    // leave nothing to show; both keep the current picture.
    if (std::abs(scale - scale_) > 1e-9 || pictures.isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    const int gap = static_cast<int>(PageZoom::kMargin * ratio);
    int width = 0;
    int height = 0;
    for (const QImage& picture : pictures) {
        width = std::max(width, picture.width());
        height += picture.height() + (height ? gap : 0);
    }
    QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    int y = 0;
    for (const QImage& picture : pictures) {
        // Example: pictures 800 and 600 pixels wide give a sheet 800 wide; the second is drawn at
        // x 100, one gap below the first.
        painter.drawImage((width - picture.width()) / 2, y, picture);
        y += picture.height() + gap;
    }
    painter.end();
    shown_ = sheet;
    QPixmap pixmap = QPixmap::fromImage(sheet);
    pixmap.setDevicePixelRatio(ratio);
    canvas_->setPixmap(pixmap);
}

void AtlasPageView::Clear()
{
    sizes_.clear();
    shown_ = QImage();
    canvas_->clear();
}

void AtlasPageView::SetFit(PageZoom::Fit fit)
{
    fit_ = fit;
    refit();
}

void AtlasPageView::ZoomBy(int steps)
{
    // Zooming by hand leaves the fit mode, so later resizes keep the chosen scale.
    fit_ = PageZoom::Fit::None;
    setScale(PageZoom::Stepped(scale_, steps));
}

QImage AtlasPageView::Shown() const
{
    return shown_;
}

void AtlasPageView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    refit();
}

void AtlasPageView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QScrollArea::wheelEvent(event);
        return;
    }
    // One notch is 120 units. Smaller deltas give 0 steps, and the event is still accepted, so it
    // neither zooms nor scrolls.
    const int steps = event->angleDelta().y() / 120;
    if (steps)
        ZoomBy(steps);
    event->accept();
}

bool AtlasPageView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        dragging_ = true;
        dragFrom_ = mouse->position().toPoint();
        viewport()->setCursor(Qt::ClosedHandCursor);
        return true;
    }
    case QEvent::MouseMove: {
        if (!dragging_)
            break;
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QPoint moved = at - dragFrom_;
        dragFrom_ = at;
        // Scrolling against the pointer's movement keeps the page under the pointer.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - moved.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - moved.y());
        return true;
    }
    case QEvent::MouseButtonRelease:
        dragging_ = false;
        viewport()->setCursor(Qt::OpenHandCursor);
        return true;
    default:
        break;
    }
    return QScrollArea::viewportEvent(event);
}

void AtlasPageView::refit()
{
    if (sizes_.isEmpty() || fit_ == PageZoom::Fit::None)
        return;
    QSizeF widest;
    // Width and height are maximised separately, so the fit covers both the widest and the tallest
    // page.
    for (const QSizeF& size : sizes_)
        widest = widest.expandedTo(size);
    // The scroll bar's width is left out, so fitting the width does not bring one up.
    const double width
        = viewport()->width() - (verticalScrollBar()->isVisible() ? 0 : verticalScrollBar()->sizeHint().width());
    setScale(fit_ == PageZoom::Fit::Width ? PageZoom::FitWidth(widest, width)
                                          : PageZoom::FitPage(widest, QSizeF(viewport()->size())));
}

void AtlasPageView::setScale(double scale)
{
    // Changes below 1e-9 are ignored, so no extra ScaleChanged or render follows.
    if (std::abs(scale - scale_) < 1e-9)
        return;
    scale_ = scale;
    emit ScaleChanged(scale_);
}
