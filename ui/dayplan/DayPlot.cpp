/*
 * Paints a day's tide curve, chart strip, time axis and marks, and turns clicks into minutes.
 * SetContent and SetMarks store what to draw and schedule a repaint. paintEvent builds a Frame
 * from the widget's size and font, then paints the curve, strip, axis and marks in that order, so
 * the marks lie over the rest. Every horizontal position comes from the Frame's PlotScale, which
 * maps minutes of content_.span to x and heights to y, and mousePressEvent maps back through the
 * same scale. Nothing is drawn or emitted while the span has no minutes.
 */
#include "DayPlot.h"

#include "GroupColours.h"
#include "LocaleDateFormat.h"
#include "PlotScale.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The minute goes through PlanDays::SecondsOf before it is formatted as the locale's short time.
QString timeText(int64_t minute)
{
    return QString::fromStdString(LocaleDateFormat::ShortTime(static_cast<double>(PlanDays::SecondsOf(minute))));
}

QString metres(double value)
{
    // One decimal place: a height of 2 gives "2.0 m".
    return QString::number(value, 'f', 1) + QStringLiteral(" m");
}

} // namespace

// The plot's parts, top to bottom: the title line, the curve with room for
// the water labels, the phase ranges, the chart strip, then the time axis.
struct DayPlot::Frame {
    // Scale for the curve area; its span and edges are shared with the strip and the axis.
    PlotScale curve;
    // Baseline of the phase range labels.
    double rangesBaseline = 0;
    // The chart strip, in the same horizontal extent as the curve.
    QRectF strip;
    // Y of the time axis line; the strip sits directly above it.
    double axisTop = 0;
    int line = 0; // one line of text
};

DayPlot::DayPlot(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("cnvPlot"));
    setAccessibleName(QStringLiteral("Tide and charts of the day"));
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize DayPlot::sizeHint() const
{
    // Sizes follow the font's line height: with a 16-pixel line, the preferred size is 960 by 304.
    const int line = fontMetrics().height();
    return { 60 * line, 19 * line };
}

QSize DayPlot::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return { 36 * line, 14 * line };
}

void DayPlot::SetContent(Content content)
{
    content_ = std::move(content);
    update();
}

void DayPlot::SetMarks(int64_t picked, std::optional<int64_t> now)
{
    picked_ = picked;
    now_ = now;
    update();
}

DayPlot::Frame DayPlot::frame() const
{
    const QFontMetrics fm = fontMetrics();
    Frame f;
    f.line = fm.height();
    // The left margin fits the widest height label, "00.0 m", plus one line height.
    const double left = fm.horizontalAdvance(QStringLiteral("00.0 m")) + f.line;
    const double right = width() - f.line * 1.5;
    // Working up from the bottom: the axis takes 3.2 lines, the strip takes 1.7 lines above it,
    // and the range labels sit 0.4 lines above the strip.
    const double axisHeight = f.line * 3.2;
    const double stripHeight = f.line * 1.7;
    f.axisTop = height() - axisHeight;
    f.strip = QRectF(left, f.axisTop - stripHeight, right - left, stripHeight);
    f.rangesBaseline = f.strip.top() - f.line * 0.4;
    f.curve.span = content_.span;
    f.curve.left = left;
    f.curve.right = right;
    // Room above for the title and the high-water labels, below for the low-water labels and the ranges.
    f.curve.top = f.line * 3.2;
    // Low-water labels go 1.2 lines under their dot, so the curve stops 2.6 lines above the range
    // baseline to leave them room.
    f.curve.bottom = f.rangesBaseline - f.line * 2.6;
    // The top of the scale is the highest water rounded up to the next half metre, and at least 1:
    // a highest of 3.2 gives ceil(6.4)/2 = 3.5, and 0.4 gives 1.
    f.curve.topHeight = std::max(1.0, std::ceil(content_.curve.highest * 2.0) / 2.0);
    return f;
}

void DayPlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().color(QPalette::Base));
    // An empty span leaves only the background.
    if (content_.span.Minutes() <= 0)
        return;
    const Frame f = frame();
    paintCurve(p, f);
    paintStrip(p, f);
    paintAxis(p, f);
    paintMarks(p, f);
}

void DayPlot::paintCurve(QPainter& p, const Frame& f) const
{
    const QColor text = palette().color(QPalette::Text);
    const PlotScale& s = f.curve;
    QColor faint = text;
    faint.setAlphaF(0.25);
    // The height scale, every half metre or metre, said to be relative.
    p.setPen(text);
    p.drawText(QPointF(4, f.line * 1.0), QStringLiteral("Tide at Point Atkinson, metres above the day's lowest water"));
    // With a top of 3.5, grid lines fall every metre, at 0, 1, 2 and 3; with a top of 3.0, they
    // fall every half metre, seven lines from 0 to 3.0. The 1e-9 keeps the top line when the sum
    // lands just above it.
    const double step = s.topHeight > 3.0 ? 1.0 : 0.5;
    for (double h = 0.0; h <= s.topHeight + 1e-9; h += step) {
        p.setPen(QPen(faint, 1));
        p.drawLine(QPointF(s.left, s.Y(h)), QPointF(s.right, s.Y(h)));
        p.setPen(text);
        const QString label = metres(h);
        p.drawText(
            QPointF(s.left - fontMetrics().horizontalAdvance(label) - 6, s.Y(h) + fontMetrics().ascent() / 2.0 - 1),
            label);
    }
    const auto& points = content_.curve.points;
    // Without points, the title and grid still show, and a centred message replaces the curve, the
    // water labels and the ranges.
    if (points.empty()) {
        p.drawText(QRectF(s.left, s.top, s.right - s.left, s.bottom - s.top), Qt::AlignCenter,
            QStringLiteral("The tide table does not reach this day."));
        return;
    }
    QPainterPath path;
    path.moveTo(s.X(points.front().minute), s.Y(points.front().height));
    for (const auto& point : points)
        path.lineTo(s.X(point.minute), s.Y(point.height));
    QColor fill = palette().color(QPalette::Highlight);
    fill.setAlphaF(0.18);
    // The area closes the curve down to height 0 at both ends, shading everything between the
    // curve and the day's lowest water.
    QPainterPath area = path;
    area.lineTo(s.X(points.back().minute), s.Y(0));
    area.lineTo(s.X(points.front().minute), s.Y(0));
    area.closeSubpath();
    p.fillPath(area, fill);
    p.setPen(QPen(palette().color(QPalette::Highlight), 2.5));
    p.drawPath(path);

    // High and low waters: a dot and the local time, above a high water, below a low one.
    p.setPen(text);
    for (const auto& w : content_.curve.waters) {
        const QPointF at(s.X(w.minute), s.Y(w.height));
        p.setBrush(text);
        p.drawEllipse(at, 3.5, 3.5);
        const QString label = (w.high ? QStringLiteral("High ") : QStringLiteral("Low ")) + timeText(w.minute);
        const double width = fontMetrics().horizontalAdvance(label);
        // The label is clamped to stay 2 pixels inside the widget at either edge.
        const double x = std::clamp(at.x() - width / 2, 2.0, this->width() - width - 2);
        // A high-water label sits half a line above its dot; a low-water label's baseline sits 1.2
        // lines below its dot.
        const double y = w.high ? at.y() - f.line * 0.5 : at.y() + f.line * 1.2;
        p.drawText(QPointF(x, y), label);
    }
    // Clears the dots' brush, so later shapes are not filled with the text colour.
    p.setBrush(Qt::NoBrush);
    // Each phase's range, under the middle of its part of the day.
    for (const auto& phase : content_.curve.phases) {
        // A phase running past the day is cut to the span, so its label centres on the part that
        // is shown.
        const int64_t from = std::max(phase.start, content_.span.first);
        const int64_t to = std::min(phase.end, content_.span.end);
        const QString label = (phase.range < 0 ? QStringLiteral("falls ") : QStringLiteral("rises "))
            + QString::number(std::abs(phase.range), 'f', 2) + QStringLiteral(" m");
        const double width = fontMetrics().horizontalAdvance(label);
        // A label that does not fit in its stretch with 4 pixels to spare is skipped rather than
        // overlapping.
        if (s.X(to) - s.X(from) < width + 4)
            continue;
        p.drawText(QPointF((s.X(from) + s.X(to) - width) / 2, f.rangesBaseline), label);
    }
}

void DayPlot::paintStrip(QPainter& p, const Frame& f) const
{
    const auto& periods = content_.periods;
    for (size_t i = 0; i < periods.size(); ++i) {
        // Each period runs to the next period's start, and the last one to the span's end: periods
        // from minutes 0 and 390 of a 1440-minute day make segments of 390 and 1050 minutes.
        const int64_t end = i + 1 < periods.size() ? periods[i + 1].from : content_.span.end;
        const QRectF segment(
            f.curve.X(periods[i].from), f.strip.top(), f.curve.X(end) - f.curve.X(periods[i].from), f.strip.height());
        p.fillRect(segment, GroupColours::Fill(periods[i].group));
        // A period without a group gets a diagonal hatch in the no-group text colour over its grey
        // fill.
        if (!periods[i].group)
            // Hatched as well as grey, so "no chart" never reads as a seventh colour.
            p.fillRect(segment, QBrush(GroupColours::Text(std::nullopt), Qt::BDiagPattern));
        p.setPen(QPen(palette().color(QPalette::Base), 1));
        // A one-pixel line in the background colour on each segment's left edge separates
        // neighbours of the same colour.
        p.drawLine(segment.topLeft(), segment.bottomLeft());
        const QString label = periods[i].chart == -1 ? QStringLiteral("no chart") : QString::number(periods[i].chart);
        const double labelWidth = fontMetrics().horizontalAdvance(label);
        // The chart label is drawn only where it fits with 4 pixels to spare.
        if (labelWidth + 4 <= segment.width()) {
            if (!periods[i].group) {
                // For a hatched segment, a solid patch of the no-group fill behind the label keeps
                // the text off the hatching.
                const QRectF behind(
                    segment.center().x() - labelWidth / 2 - 3, segment.top() + 2, labelWidth + 6, segment.height() - 4);
                p.fillRect(behind, GroupColours::Fill(std::nullopt));
            }
            p.setPen(GroupColours::Text(periods[i].group));
            p.drawText(segment, Qt::AlignCenter, label);
        }
    }
    p.setPen(palette().color(QPalette::Text));
    p.drawText(QRectF(0, f.strip.top(), f.strip.left() - 6, f.strip.height()), Qt::AlignRight | Qt::AlignVCenter,
        QStringLiteral("Chart"));
}

void DayPlot::paintAxis(QPainter& p, const Frame& f) const
{
    const QColor text = palette().color(QPalette::Text);
    const PlotScale& s = f.curve;
    p.setPen(QPen(text, 1));
    p.drawLine(QPointF(s.left, f.axisTop), QPointF(s.right, f.axisTop));
    // Every hour a tick; a label where it fits, at least every third hour.
    const double hourWidth = (s.right - s.left) / std::max<size_t>(content_.hours.size(), 1);
    const double labelWidth = fontMetrics().horizontalAdvance(QStringLiteral("12:00 AM ")) + 4;
    // For a label width of 70 pixels: hours 80 pixels apart get every label, hours 40 apart get
    // every second, and hours 30 apart get every third.
    const size_t every = hourWidth >= labelWidth ? 1 : hourWidth * 2 >= labelWidth ? 2 : 3;
    for (size_t i = 0; i < content_.hours.size(); ++i) {
        const double x = s.X(content_.hours[i]);
        p.drawLine(QPointF(x, f.axisTop), QPointF(x, f.axisTop + f.line * 0.35));
        if (i % every == 0) {
            const QString label = timeText(content_.hours[i]);
            const double width = fontMetrics().horizontalAdvance(label);
            // The label is clamped so it never runs off either side of the widget.
            p.drawText(QPointF(std::clamp(x - width / 2, 0.0, this->width() - width), f.axisTop + f.line * 1.3), label);
        }
    }
    // A clock change: a dashed line across the plot and what the clocks do.
    for (const auto& change : content_.changes) {
        const double x = s.X(change.minute);
        p.setPen(QPen(text, 1, Qt::DashLine));
        p.drawLine(QPointF(x, s.top), QPointF(x, f.axisTop));
        p.setPen(text);
        // The shift is in minutes: 60 gives "clocks forward 1 h", and -30 gives "clocks back 30
        // min".
        const int64_t size = std::abs(change.shift);
        const QString amount = size % 60 == 0 ? QString::number(size / 60) + QStringLiteral(" h")
                                              : QString::number(size) + QStringLiteral(" min");
        const QString label = QStringLiteral("clocks ")
            + (change.shift > 0 ? QStringLiteral("forward ") : QStringLiteral("back ")) + amount;
        const double width = fontMetrics().horizontalAdvance(label);
        p.drawText(QPointF(std::clamp(x - width / 2, 0.0, this->width() - width), f.axisTop + f.line * 2.5), label);
    }
    // A day that is not 1440 minutes long is named by its length: 1380 minutes shows "23-hour day"
    // and 1410 shows "23.5-hour day". Any remainder shows as ".5".
    if (content_.span.Minutes() != 24 * 60) {
        const int64_t m = content_.span.Minutes();
        const QString length
            = QString::number(m / 60) + (m % 60 ? QStringLiteral(".5") : QString()) + QStringLiteral("-hour day");
        // Right-aligned to the curve's right edge, on the same line as the clock-change labels.
        p.drawText(QPointF(s.right - fontMetrics().horizontalAdvance(length), f.axisTop + f.line * 2.5), length);
    }
}

void DayPlot::paintMarks(QPainter& p, const Frame& f) const
{
    const PlotScale& s = f.curve;
    const QColor text = palette().color(QPalette::Text);
    const QPen picked(text, 2.5);
    const QPen now(text, 1.5, Qt::DotLine);
    // A legend at the top right says which line is which, and their times.
    struct Entry {
        QPen pen;
        QString label;
    };
    std::vector<Entry> legend;
    // Only minutes in [first, end) of the span get a line and a legend entry; others are dropped
    // silently.
    const auto line = [&](int64_t minute, const QPen& pen, const QString& name) {
        if (minute < content_.span.first || minute >= content_.span.end)
            return;
        p.setPen(pen);
        const double x = s.X(minute);
        // The line runs from half a line above the curve down to the bottom of the strip, crossing
        // both but not the axis.
        p.drawLine(QPointF(x, s.top - f.line * 0.5), QPointF(x, f.strip.bottom()));
        legend.push_back({ pen, name + QStringLiteral(" ") + timeText(minute) });
    };
    line(picked_, picked, QStringLiteral("marked"));
    if (now_)
        line(*now_, now, QStringLiteral("now"));
    double right = width() - f.line * 0.5;
    const double baseline = f.line * 1.0;
    // The legend is laid out right to left from the last entry, so "marked" reads before "now".
    // Each label has a short sample of its pen just to its left, and 1.2 lines separate the
    // entries.
    for (auto entry = legend.rbegin(); entry != legend.rend(); ++entry) {
        const double width = fontMetrics().horizontalAdvance(entry->label);
        p.setPen(text);
        p.drawText(QPointF(right - width, baseline), entry->label);
        p.setPen(entry->pen);
        const double x = right - width - f.line * 0.6;
        p.drawLine(QPointF(x, baseline - f.line * 0.8), QPointF(x, baseline + f.line * 0.2));
        right = x - f.line * 1.2;
    }
}

void DayPlot::mousePressEvent(QMouseEvent* event)
{
    if (content_.span.Minutes() <= 0)
        return;
    // The click's x is mapped back by MinuteAt on a frame computed just as paintEvent computes it,
    // so the minute matches the drawn position.
    emit MinuteClicked(frame().curve.MinuteAt(event->position().x()));
}
