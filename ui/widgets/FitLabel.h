// A one-line label whose text is never cut. Where the text does not fit the
// label in its font (a larger desktop font, a style sheet, another locale),
// it is drawn in the same font just small enough; where it fits, the label
// draws exactly as a plain label does. The fit is measured at every paint
// and the label repaints on every font or style change, so a change while
// the program runs is taken at once.
#pragma once

#include <QFont>
#include <QLabel>

class FitLabel : public QLabel {
    Q_OBJECT
    // Read by tests that measure every label alike.
    Q_PROPERTY(QFont drawnFont READ DrawnFont)
public:
    explicit FitLabel(const QString& text, QWidget* parent = nullptr);

    // The font the text is drawn in now: the label's font or a smaller one.
    QFont DrawnFont() const;

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textRect() const;
};
