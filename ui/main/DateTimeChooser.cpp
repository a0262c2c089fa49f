#include "DateTimeChooser.h"

#include "ClockFace.h"
#include "DatePicker.h"

#include <QButtonGroup>
#include <QPushButton>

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
    auto* halves = new QButtonGroup(this);
    halves->addButton(am_);
    halves->addButton(pm_);
    am_->setChecked(true);

    setTabOrder(calendar_, clock_);
    setTabOrder(clock_, am_);
    setTabOrder(am_, pm_);

    connect(calendar_, &DatePicker::DateChanged, this, [this] { compose(); });
    connect(clock_, &ClockFace::TimeChanged, this, &DateTimeChooser::userChangedTime);
    connect(am_, &QAbstractButton::clicked, this,
        [this] { userChangedTime(ClockFaceMath::WithHalf(clock_->Minutes(), false)); });
    connect(pm_, &QAbstractButton::clicked, this,
        [this] { userChangedTime(ClockFaceMath::WithHalf(clock_->Minutes(), true)); });
}

void DateTimeChooser::SetLimits(const QDateTime& earliest, const QDateTime& latest)
{
    calendar_->SetLimits(earliest.toLocalTime().date(), latest.toLocalTime().date());
    if (value_)
        compose(); // the limits may have moved the date
}

void DateTimeChooser::SetValue(const QDateTime& value)
{
    const QDateTime local = value.toLocalTime();
    showTime(local.time().hour() * 60 + local.time().minute());
    calendar_->SetSelectedQuietly(local.date());
    compose();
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

void DateTimeChooser::showTime(int minutesOfDay)
{
    clock_->SetMinutes(minutesOfDay);
    (ClockFaceMath::IsAfternoon(minutesOfDay) ? pm_ : am_)->setChecked(true);
}

void DateTimeChooser::userChangedTime(int minutesOfDay)
{
    showTime(minutesOfDay);
    compose();
}

void DateTimeChooser::compose()
{
    const int m = clock_->Minutes();
    const QDateTime value(calendar_->selectedDate(), QTime(m / 60, m % 60), Qt::LocalTime);
    if (value_ && *value_ == value)
        return;
    value_ = value;
    emit DateChanged(value);
}
