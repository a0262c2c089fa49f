// The date-and-time chooser: a month calendar beside a clock face whose
// hands set the time, with an AM/PM choice. Its value is an instant in whole
// minutes, and the calendar and the clock always show what the local clock
// reads at it, also on the days the clocks change (ChooserMoves); the
// calendar keeps the date between two limits. Every change of the value is
// reported, whether the user or the program made it; the first value the
// program sets is always reported.
#pragma once

#include <QDateTime>
#include <QWidget>

#include <optional>

class ClockFace;
class DatePicker;
class QAbstractButton;

class DateTimeChooser : public QWidget {
    Q_OBJECT
public:
    explicit DateTimeChooser(QWidget* parent);

    // Earliest and latest selectable dates (their times are not used).
    void SetLimits(const QDateTime& earliest, const QDateTime& latest);

    // Sets the value (seconds dropped, date moved inside the limits, keeping
    // the clock time).
    void SetValue(const QDateTime& value);
    // Invalid until a value has been set.
    QDateTime Value() const;

    DatePicker* Calendar() const { return calendar_; }
    ClockFace* Clock() const { return clock_; }
    QAbstractButton* AmButton() const { return am_; }
    QAbstractButton* PmButton() const { return pm_; }

    // The chooser's own parts in keyboard order, first and last.
    QWidget* FirstFocus() const;
    QWidget* LastFocus() const;

signals:
    void DateChanged(const QDateTime& value);

private:
    void userChangedDate(QDate date);
    void userChangedTime(int minutesOfDay);
    QDateTime insideLimits(const QDateTime& instant) const;
    void moveTo(const QDateTime& instant);

    DatePicker* calendar_;
    ClockFace* clock_;
    QAbstractButton* am_;
    QAbstractButton* pm_;
    std::optional<QDateTime> value_;
};
