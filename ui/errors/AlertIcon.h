// A canvas that paints one of the style's standard alert icons at its
// top-left corner: the stop icon of winLogicError, the note icon of winExplain.
// A failed paint is reported once per window, after the paint event.
#pragma once

#include "Guard.h"

#include <QStyle>
#include <QWidget>

#include <exception>

class AlertIcon : public QWidget {
    Q_OBJECT
public:
    // `paintPlace` is the guard of the paint handler, e.g. winLogicError.cnStop.Paint.
    AlertIcon(QStyle::StandardPixmap icon, const Place& paintPlace, QWidget* parent);

    QStyle::StandardPixmap Icon() const { return icon_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void reportOnce(std::exception_ptr failure);

    QStyle::StandardPixmap icon_;
    Place paintPlace_;
    bool reported_ = false; // a failed paint has been reported for this window
};
