// A round help button with a question mark and no caption.
#pragma once

#include <QAbstractButton>

class RoundHelpButton : public QAbstractButton {
public:
    explicit RoundHelpButton(QWidget* parent);
    QSize sizeHint() const override { return { 25, 25 }; }

protected:
    void paintEvent(QPaintEvent* event) override;
};
