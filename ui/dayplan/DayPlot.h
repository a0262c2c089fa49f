// The plot of one local day: the Point Atkinson tide curve (metres above the
// day's lowest water) with its high and low waters and each phase's range,
// under it the strip of chart periods coloured by range group, and the time
// axis with the local hours and any clock change. Vertical lines mark the
// picked minute and, within the day, the present one.
//
// Drawn in logical units from the widget's rectangle, so it is crisp at any
// device pixel ratio; where a minute falls is PlotScale's pure arithmetic.
#pragma once

#include "ChartPeriods.h"
#include "DayClock.h"
#include "PlanDays.h"
#include "TideCurve.h"

#include <QWidget>

#include <optional>

class DayPlot : public QWidget {
    Q_OBJECT
public:
    explicit DayPlot(QWidget* parent = nullptr);

    struct Content {
        PlanDays::Span span;
        TideCurve::Curve curve;
        std::vector<ChartPeriods::Period> periods;
        std::vector<int64_t> hours;
        std::vector<DayClock::Change> changes;
    };
    void SetContent(Content content);
    void SetMarks(int64_t picked, std::optional<int64_t> now);
    int64_t Picked() const { return picked_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user clicked at `minute` of the day.
    void MinuteClicked(int64_t minute);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Frame;
    Frame frame() const;
    void paintCurve(QPainter& p, const Frame& f) const;
    void paintStrip(QPainter& p, const Frame& f) const;
    void paintAxis(QPainter& p, const Frame& f) const;
    void paintMarks(QPainter& p, const Frame& f) const;

    Content content_;
    int64_t picked_ = 0;
    std::optional<int64_t> now_;
};
