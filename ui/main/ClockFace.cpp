/*
 * Analogue clock widget holding one minute of the day in minutes_. Program updates go through
 * SetMinutes, which repaints and announces the change for accessibility. Dragging a hand or using
 * the arrow keys goes through userSet, which also emits TimeChanged, but only when the minute
 * changes. A mouse press picks the hand under the pointer with HandAt, moves turn the pointer's
 * angle into a new time, and release drops the grab. paintEvent draws the face, the hour hand, the
 * minute hand and the centre dot in that order, around the centre.
 */
#include "ClockFace.h"

#include "ClockFaceAccessible.h"
#include "MainAccessibleFactory.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace ClockFaceMath;

ClockFace::ClockFace(QWidget* parent)
    : QWidget(parent)
{
    InstallMainAccessibleFactory();
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
}

void ClockFace::SetMinutes(int minutesOfDay)
{
    const int old = minutes_;
    // old is captured before the store so AnnounceChange gets the previous value; the new value is
    // stored only after Step with a zero move.
    minutes_ = Step(minutesOfDay, 0);
    update();
    ClockFaceAccessible::AnnounceChange(this, old);
}

QPointF ClockFace::Centre() const
{
    return QRectF(rect()).center();
}

double ClockFace::Radius() const
{
    // Half the shorter side less 3 pixels keeps the face round and its outline inside the widget:
    // a 200 by 150 widget gives 72.
    return std::min(width(), height()) / 2.0 - 3.0;
}

void ClockFace::userSet(int minutesOfDay)
{
    const int m = Step(minutesOfDay, 0);
    // An unchanged minute emits nothing, so input that lands on the current value sends no
    // TimeChanged.
    if (m == minutes_)
        return;
    SetMinutes(m);
    emit TimeChanged(m);
}

void ClockFace::mousePressEvent(QMouseEvent* event)
{
    const QPointF d = event->position() - Centre();
    grabbed_ = HandAt(d.x(), d.y(), Radius(), minutes_);
    if (grabbed_ != Hand::None)
        setCursor(Qt::ClosedHandCursor);
    update();
}

void ClockFace::mouseMoveEvent(QMouseEvent* event)
{
    if (grabbed_ == Hand::None)
        return;
    const QPointF d = event->position() - Centre();
    if (std::hypot(d.x(), d.y()) < 1.0)
        return; // no direction at the centre
    const double angle = AngleOf(d.x(), d.y());
    userSet(grabbed_ == Hand::Minute ? DragMinuteHand(minutes_, angle) : DragHourHand(minutes_, angle));
}

void ClockFace::mouseReleaseEvent(QMouseEvent*)
{
    grabbed_ = Hand::None;
    setCursor(Qt::OpenHandCursor);
    update();
}

void ClockFace::keyPressEvent(QKeyEvent* event)
{
    // Left and Right move one minute, Up and Down one hour; any other key goes to QWidget's
    // handler.
    switch (event->key()) {
    case Qt::Key_Right:
        userSet(Step(minutes_, 1));
        break;
    case Qt::Key_Left:
        userSet(Step(minutes_, -1));
        break;
    case Qt::Key_Up:
        userSet(Step(minutes_, 60));
        break;
    case Qt::Key_Down:
        userSet(Step(minutes_, -60));
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ClockFace::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(Centre());
    drawFace(p);
    drawHand(p, HourHandAngle(minutes_), kHourHandLength, 4.0, grabbed_ == Hand::Hour);
    drawHand(p, MinuteHandAngle(minutes_), kMinuteHandLength, 2.5, grabbed_ == Hand::Minute);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(0, 0), 3.0, 3.0);
}

void ClockFace::drawFace(QPainter& p) const
{
    const double r = Radius();
    // The outline marks focus: the highlight colour at 2 pixels when focused, dark grey at 1 pixel
    // otherwise.
    p.setPen(QPen(hasFocus() ? palette().highlight().color() : QColor(0x40, 0x40, 0x40), hasFocus() ? 2.0 : 1.0));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), r, r);

    for (int tick = 0; tick < 60; ++tick) {
        const bool hour = tick % 5 == 0;
        // Ticks are 6 degrees apart, with every fifth one longer and thicker; y is negated because
        // screen y grows downward, so angle 0 points at 12.
        const double a = tick * 6.0 * std::numbers::pi / 180.0;
        const double inner = r * (hour ? 0.86 : 0.92);
        p.setPen(QPen(Qt::black, hour ? 1.6 : 0.7));
        p.drawLine(QPointF(inner * std::sin(a), -inner * std::cos(a)),
            QPointF(r * 0.97 * std::sin(a), -r * 0.97 * std::cos(a)));
    }
    QFont numerals = font();
    // Numerals are three quarters of the widget's font size, never below 6 points.
    numerals.setPointSizeF(std::max(6.0, font().pointSizeF() * 0.75));
    p.setFont(numerals);
    p.setPen(Qt::black);
    for (int hour = 1; hour <= 12; ++hour) {
        const double a = hour * 30.0 * std::numbers::pi / 180.0;
        const QPointF at(r * 0.70 * std::sin(a), -r * 0.70 * std::cos(a));
        // Each numeral is centred in a 20 by 16 box at 70% of the radius.
        p.drawText(QRectF(at.x() - 10, at.y() - 8, 20, 16), Qt::AlignCenter, QString::number(hour));
    }
}

void ClockFace::drawHand(QPainter& p, double angle, double length, double width, bool grabbed) const
{
    p.save();
    // The angle is in degrees, clockwise from 12, since the hand is drawn straight up along
    // negative y; length is a fraction of the radius.
    p.rotate(angle);
    p.setPen(QPen(grabbed ? palette().highlight().color() : QColor(Qt::black), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0), QPointF(0, -Radius() * length));
    p.restore();
}
