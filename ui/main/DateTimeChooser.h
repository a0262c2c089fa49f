// The date-and-time chooser: a month calendar beside a clock face whose
// hands set the time, with an AM/PM choice. Its value is a local date-time
// in whole minutes; the calendar keeps the date between two limits. Every
// change of the value is reported, whether the user or the program made it;
// the first value the program sets is always reported.
#pragma once

#include <QDateTime>
#include <QWidget>

#include <optional>

class ClockFace;
class DatePicker;
class QAbstractButton;

class DateTimeChooser : public QWidget
{
    Q_OBJECT
public:
    explicit DateTimeChooser(QWidget* parent);

    // Earliest and latest selectable dates (their times are not used).
    void SetLimits(const QDateTime& earliest, const QDateTime& latest);

    // Sets the value (seconds dropped, date moved inside the limits).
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
    void showTime(int minutesOfDay);
    void userChangedTime(int minutesOfDay);
    void compose();

    DatePicker* calendar_;
    ClockFace* clock_;
    QAbstractButton* am_;
    QAbstractButton* pm_;
    std::optional<QDateTime> value_;
};
