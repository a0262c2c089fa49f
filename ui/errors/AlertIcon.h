// A canvas that paints one of the style's standard alert icons at its
// top-left corner: the stop icon of winLogicError, the note icon of winExplain.
#pragma once

#include "Guard.h"

#include <QStyle>
#include <QWidget>

class AlertIcon : public QWidget {
    Q_OBJECT
public:
    // `paintPlace` is the guard of the paint handler, e.g. winLogicError.cnStop.Paint.
    AlertIcon(QStyle::StandardPixmap icon, const Place& paintPlace, QWidget* parent);

    QStyle::StandardPixmap Icon() const { return icon_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStyle::StandardPixmap icon_;
    Place paintPlace_;
};
