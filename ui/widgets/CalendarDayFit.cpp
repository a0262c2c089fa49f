/*
 * Watches a calendar, its day table and that table's viewport, and on every resize, show, font or
 * style event looks for the largest quarter-point font in which every day number from 1 to 31, and
 * the digits' height, fit one cell. The size found is written into the calendar's weekday and
 * header text formats, which start from copies of the formats the calendar had at install time.
 * Size 0 writes those copies back unchanged. A flag stops a refit from starting another while it
 * runs.
 */
#include "CalendarDayFit.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QFontMetricsF>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace
{

// A month is drawn as six week rows, so cell height divides by six plus the header row when there
// is one.
constexpr int kWeekRows = 6;

// The widest of the day numbers 1 to 31.
qreal widestDay(const QFont& font)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (int day = 1; day <= 31; ++day)
        widest = std::max(widest, metrics.horizontalAdvance(QString::number(day)));
    return widest;
}

// The height the digits' ink takes.
qreal digitHeight(const QFont& font)
{
    return QFontMetricsF(font).tightBoundingRect(QStringLiteral("0123456789")).height();
}

QFont inPoints(QFont font, const QWidget& widget)
{
    // A pixel-sized font has no point size; it is converted at the widget's DPI so the
    // quarter-point search can work, e.g. 12 px at 96 DPI gives 9 pt.
    if (font.pointSizeF() <= 0 && font.pixelSize() > 0)
        font.setPointSizeF(font.pixelSize() * 72.0 / widget.logicalDpiY());
    return font;
}

} // namespace

CalendarDayFit* CalendarDayFit::Install(QCalendarWidget& calendar)
{
    auto* days = calendar.findChild<QTableView*>();
    if (!days)
        return nullptr;
    return new CalendarDayFit(calendar, *days);
}

CalendarDayFit::CalendarDayFit(QCalendarWidget& calendar, QTableView& days)
    : QObject(&calendar)
    , calendar_(calendar)
    , days_(days)
    , headerFormat_(calendar.headerTextFormat())
{
    // Kept so every later size change starts from the original format and can return to it
    // exactly.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        weekdayFormats_[day] = calendar.weekdayTextFormat(static_cast<Qt::DayOfWeek>(day));
    calendar_.installEventFilter(this);
    days_.installEventFilter(this);
    days_.viewport()->installEventFilter(this);
    refit();
}

bool CalendarDayFit::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ApplicationFontChange:
        refit();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CalendarDayFit::refit()
{
    // Setting text formats can raise the events this object watches; the flag ignores a refit
    // started during one.
    if (refitting_)
        return;
    refitting_ = true;
    const QSize room = days_.viewport()->size();
    const int columns = 7 + (calendar_.verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1);
    const int rows = kWeekRows + (calendar_.horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1);
    // The cell delegate keeps the focus frame's margin and a pixel free on either side.
    const int margin = days_.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &days_) + 1;
    // The division is in integers before the margins come off: a 160-pixel viewport, 7 columns and
    // a margin of 2 give 22 - 4 = 18.
    const qreal width = room.width() / columns - 2 * margin;
    const qreal height = room.height() / rows;
    const auto fits = [&](const QFont& font) { return widestDay(font) <= width && digitHeight(font) <= height; };

    QFont font = inPoints(days_.font(), days_);
    if (room.isEmpty() || font.pointSizeF() <= 0 || fits(font)) {
        applyPointSize(0);
    } else {
        // The search starts at the current size rounded down to a quarter point, e.g. 9.1 to 9.0,
        // and steps down by 0.25. When nothing above 1 fits, it ends at 1 and that size is
        // applied.
        qreal points = std::floor(font.pointSizeF() * 4) / 4;
        for (; points > 1; points -= 0.25) {
            font.setPointSizeF(points);
            if (fits(font))
                break;
        }
        applyPointSize(points);
    }
    refitting_ = false;
}

void CalendarDayFit::applyPointSize(qreal points)
{
    // Unchanged sizes write nothing, so repeated resize events leave the formats alone.
    if (points == fitted_)
        return;
    fitted_ = points;
    // Each day keeps its own format (the weekend's colour); only the size changes.
    for (const auto& [day, original] : weekdayFormats_) {
        QTextCharFormat format = original;
        if (points > 0)
            format.setFontPointSize(points);
        calendar_.setWeekdayTextFormat(static_cast<Qt::DayOfWeek>(day), format);
    }
    QTextCharFormat header = headerFormat_;
    if (points > 0)
        header.setFontPointSize(points);
    calendar_.setHeaderTextFormat(header);
}
