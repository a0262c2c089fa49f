// An analogue clock face that sets a time of day: the user drags the hour or
// the minute hand with the mouse, or steps with the arrow keys (Left and
// Right by a minute, Up and Down by an hour).
#pragma once

#include "ClockFaceMath.h"

#include <QWidget>

class ClockFace : public QWidget {
    Q_OBJECT
public:
    explicit ClockFace(QWidget* parent);

    int Minutes() const { return minutes_; }
    // Sets the time shown (minutes of the day) without reporting it.
    void SetMinutes(int minutesOfDay);
    // Sets the time as the user's own change, reported like a key press (for
    // assistive technology that adjusts the value).
    void SetMinutesAsUser(int minutesOfDay) { userSet(minutesOfDay); }

    // The face's centre and radius in widget coordinates.
    QPointF Centre() const;
    double Radius() const;

signals:
    // A change the user made.
    void TimeChanged(int minutesOfDay);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void userSet(int minutesOfDay);
    void drawFace(QPainter& p) const;
    void drawHand(QPainter& p, double angle, double length, double width, bool grabbed) const;

    int minutes_ = 0;
    ClockFaceMath::Hand grabbed_ = ClockFaceMath::Hand::None;
};
