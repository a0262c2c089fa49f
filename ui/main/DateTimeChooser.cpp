/*
 * Joins a DatePicker, a ClockFace and AM/PM buttons into one chooser whose value is a local
 * instant. User changes arrive at userChangedDate or userChangedTime, which derive an instant with
 * ChooserMoves, or with LocalClockTimes::At before any value exists. Program calls pass through
 * insideLimits first. All of these paths end in moveTo, which updates the parts quietly and emits
 * DateChanged only when the instant differs from the stored one.
 */
#include "DateTimeChooser.h"

#include "ChooserMoves.h"
#include "ClockFace.h"
#include "DatePicker.h"
#include "LocalClockTimes.h"

#include <QButtonGroup>
#include <QPushButton>

#include <algorithm>

DateTimeChooser::DateTimeChooser(QWidget* parent)
    : QWidget(parent)
    , calendar_(new DatePicker(this))
    , clock_(new ClockFace(this))
    , am_(new QPushButton(QStringLiteral("AM"), this))
    , pm_(new QPushButton(QStringLiteral("PM"), this))
{
    // Within the chooser's 298 x 155: the calendar on the left, the clock and
    // its AM/PM choice on the right.
    calendar_->setGeometry(0, 0, 150, 155);
    clock_->setGeometry(156, 0, 138, 128);
    am_->setGeometry(181, 131, 44, 22);
    pm_->setGeometry(227, 131, 44, 22);
    for (QAbstractButton* half : { am_, pm_ }) {
        half->setCheckable(true);
        half->setFocusPolicy(Qt::StrongFocus);
    }
    // The group makes AM and PM exclusive, so checking one in moveTo unchecks the other.
    auto* halves = new QButtonGroup(this);
    halves->addButton(am_);
    halves->addButton(pm_);
    am_->setChecked(true);

    setTabOrder(calendar_, clock_);
    setTabOrder(clock_, am_);
    setTabOrder(am_, pm_);

    connect(calendar_, &DatePicker::DateChanged, this, &DateTimeChooser::userChangedDate);
    connect(clock_, &ClockFace::TimeChanged, this, &DateTimeChooser::userChangedTime);
    // The buttons keep the clock time and switch its half: with the clock at 925 (3:25 PM), AM
    // gives WithHalf(925, false) = 205, which is 3:25 AM.
    connect(am_, &QAbstractButton::clicked, this,
        [this] { userChangedTime(ClockFaceMath::WithHalf(clock_->Minutes(), false)); });
    connect(pm_, &QAbstractButton::clicked, this,
        [this] { userChangedTime(ClockFaceMath::WithHalf(clock_->Minutes(), true)); });
}

void DateTimeChooser::SetLimits(const QDateTime& earliest, const QDateTime& latest)
{
    calendar_->SetLimits(earliest.toLocalTime().date(), latest.toLocalTime().date());
    // Narrower limits can leave the current value outside them, so it is moved back inside and
    // reported if it changed.
    if (value_)
        moveTo(insideLimits(*value_));
}

void DateTimeChooser::SetValue(const QDateTime& value)
{
    moveTo(insideLimits(LocalClockTimes::WholeMinute(value)));
}

QDateTime DateTimeChooser::Value() const
{
    return value_.value_or(QDateTime());
}

QWidget* DateTimeChooser::FirstFocus() const
{
    return calendar_;
}

QWidget* DateTimeChooser::LastFocus() const
{
    return pm_;
}

void DateTimeChooser::userChangedDate(QDate date)
{
    // With no value yet, the picked date and the clock's minutes are read as a local clock time.
    moveTo(value_ ? ChooserMoves::OnDate(*value_, date) : LocalClockTimes::At({ date, clock_->Minutes() }));
}

void DateTimeChooser::userChangedTime(int minutesOfDay)
{
    moveTo(value_ ? ChooserMoves::AfterClockMove(*value_, minutesOfDay)
                  : LocalClockTimes::At({ calendar_->selectedDate(), minutesOfDay }));
}

QDateTime DateTimeChooser::insideLimits(const QDateTime& instant) const
{
    const QDate date = LocalClockTimes::ClockTimeOf(instant).date;
    // Only the date is clamped; OnDate then carries the instant's clock time to that date.
    const QDate inside = std::clamp(date, calendar_->minimumDate(), calendar_->maximumDate());
    return inside == date ? instant : ChooserMoves::OnDate(instant, inside);
}

// Shows the instant on the calendar and the clock, and reports it when it is new.
void DateTimeChooser::moveTo(const QDateTime& instant)
{
    const LocalClockTimes::ClockTime reads = LocalClockTimes::ClockTimeOf(instant);
    // The parts are set without reports: SetSelectedQuietly blocks signals, and setChecked does
    // not emit clicked, so nothing loops back into userChanged….
    clock_->SetMinutes(reads.minutes);
    (ClockFaceMath::IsAfternoon(reads.minutes) ? pm_ : am_)->setChecked(true);
    calendar_->SetSelectedQuietly(reads.date);
    // An unchanged instant stops after the parts are refreshed, so setting the same value twice
    // emits nothing.
    if (value_ && *value_ == instant)
        return;
    value_ = instant;
    emit DateChanged(instant);
}
