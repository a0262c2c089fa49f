// The atlas pages on screen: rendered pictures one after the other in a
// scrolling area. It keeps the zoom (fit width, fit page or a scale of its
// own) and asks for new pictures when the scale changes; Ctrl+wheel zooms,
// the arrow and page keys scroll, and a drag with the mouse pans.
#pragma once

#include "PageZoom.h"

#include <QImage>
#include <QScrollArea>
#include <QVector>

class QLabel;

class AtlasPageView : public QScrollArea {
    Q_OBJECT
public:
    explicit AtlasPageView(QWidget* parent);

    // The pages to show, by their sizes in points; pictures follow through SetPictures.
    void SetPages(const QVector<QSizeF>& sizes);
    // Pictures of those pages rendered for `scale`; ignored when the scale has moved on.
    void SetPictures(const QVector<QImage>& pictures, double scale);
    // Nothing to show.
    void Clear();

    void SetFit(PageZoom::Fit fit);
    void ZoomBy(int steps);
    double Scale() const { return scale_; }
    PageZoom::Fit FitMode() const { return fit_; }

    // What is on screen now, one picture of the pages in device pixels (tests).
    QImage Shown() const;

signals:
    // The scale changed: pictures for it are wanted.
    void ScaleChanged(double scale);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void refit();
    void setScale(double scale);

    QLabel* canvas_;
    QVector<QSizeF> sizes_;
    QImage shown_;
    double scale_ = 1;
    PageZoom::Fit fit_ = PageZoom::Fit::Width;
    QPoint dragFrom_;
    bool dragging_ = false;
};
