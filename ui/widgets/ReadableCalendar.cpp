#include "ReadableCalendar.h"

#include "TextColours.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QFontMetricsF>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace {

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

// `colour`, lightened towards white until it reads at 4.5:1 on `base`.
QColor readableOn(const QColor& colour, const QColor& base)
{
    QColor lighter = colour;
    for (int step = 1; step <= 10 && TextColours::ContrastRatio(lighter, base) < 4.5; ++step)
        lighter = TextColours::Over(colour, QColor(255, 255, 255, 255 * step / 10));
    return lighter;
}

QFont inPoints(QFont font, const QWidget& widget)
{
    if (font.pointSizeF() <= 0 && font.pixelSize() > 0)
        font.setPointSizeF(font.pixelSize() * 72.0 / widget.logicalDpiY());
    return font;
}

} // namespace

ReadableCalendar* ReadableCalendar::Install(QCalendarWidget& calendar)
{
    auto* days = calendar.findChild<QTableView*>();
    if (!days)
        return nullptr;
    return new ReadableCalendar(calendar, *days);
}

ReadableCalendar::ReadableCalendar(QCalendarWidget& calendar, QTableView& days)
    : QObject(&calendar)
    , calendar_(calendar)
    , days_(days)
    , headerFormat_(calendar.headerTextFormat())
    // A viewport without a pending resize has its size already: a calendar shown before.
    , sized_(!days.viewport()->testAttribute(Qt::WA_PendingResizeEvent))
{
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        weekdayFormats_[day] = calendar.weekdayTextFormat(static_cast<Qt::DayOfWeek>(day));
    calendar_.installEventFilter(this);
    days_.installEventFilter(this);
    days_.viewport()->installEventFilter(this);
    refit();
}

bool ReadableCalendar::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: while the day view is destroyed, its other events
    // reach here after its scroll-area part, viewport() included, is gone.
    if (event->type() == QEvent::Resize && watched == days_.viewport())
        sized_ = true;
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ApplicationFontChange:
    case QEvent::PaletteChange:
        refit();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ReadableCalendar::refit()
{
    // Until the day cells have their size there is nothing to fit: a calendar
    // not laid out yet has the default 100 x 30, where every font is too big,
    // and a pass then would try each smaller size only to be redone at once.
    if (refitting_ || !sized_)
        return;
    refitting_ = true;
    const QSize room = days_.viewport()->size();
    const int columns = 7 + (calendar_.verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1);
    const int rows = kWeekRows + (calendar_.horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1);
    // The cell delegate keeps the focus frame's margin and a pixel free on either side.
    const int margin = days_.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &days_) + 1;
    const qreal width = room.width() / columns - 2 * margin;
    const qreal height = room.height() / rows;
    const auto fits = [&](const QFont& font) { return widestDay(font) <= width && digitHeight(font) <= height; };

    const bool darkBase = TextColours::On(days_.palette().color(QPalette::Base)) == QColor(Qt::white);
    QFont font = inPoints(days_.font(), days_);
    if (room.isEmpty() || font.pointSizeF() <= 0 || fits(font)) {
        apply(0, darkBase);
    } else {
        qreal points = std::floor(font.pointSizeF() * 4) / 4;
        for (; points > 1; points -= 0.25) {
            font.setPointSizeF(points);
            if (fits(font))
                break;
        }
        apply(points, darkBase);
    }
    refitting_ = false;
}

void ReadableCalendar::apply(qreal points, bool darkBase)
{
    if (points == fitted_ && darkBase == darkBase_)
        return;
    fitted_ = points;
    darkBase_ = darkBase;
    // Each day keeps its own format; only the size and, on a dark base, a
    // coloured day's colour change.
    const QColor base = days_.palette().color(QPalette::Base);
    for (const auto& [day, original] : weekdayFormats_) {
        QTextCharFormat format = original;
        if (points > 0)
            format.setFontPointSize(points);
        if (darkBase && format.hasProperty(QTextFormat::ForegroundBrush))
            format.setForeground(readableOn(format.foreground().color(), base));
        calendar_.setWeekdayTextFormat(static_cast<Qt::DayOfWeek>(day), format);
    }
    QTextCharFormat header = headerFormat_;
    if (points > 0)
        header.setFontPointSize(points);
    calendar_.setHeaderTextFormat(header);
}
