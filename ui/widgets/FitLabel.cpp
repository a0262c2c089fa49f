/*
 * Paints a plain-text label in the largest font that fits both the width and the height of the
 * margin-inset contents rectangle. When that font equals the label's own, the label falls back to
 * QLabel's painting. Font, style and application-font changes schedule a repaint, so the fit is
 * measured again.
 */
#include "FitLabel.h"

#include "FittingFont.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

FitLabel::FitLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    // The fit measures the raw text's advance, which only matches what is drawn when the text is
    // not read as markup.
    setTextFormat(Qt::PlainText);
}

QRect FitLabel::textRect() const
{
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

QFont FitLabel::DrawnFont() const
{
    const QRect room = textRect();
    QFont fitted = FittingFont(font(), text(), room.width());
    // A line taller than the label would lose the tops of its digits.
    while (fitted.pointSizeF() > 1 && QFontMetricsF(fitted).height() > room.height() + 1)
        fitted.setPointSizeF(fitted.pointSizeF() - 0.25);
    return fitted;
}

void FitLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        update();
}

bool FitLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ApplicationFontChange)
        update();
    return QLabel::event(event);
}

void FitLabel::paintEvent(QPaintEvent* event)
{
    const QFont fitted = DrawnFont();
    // Equal fonts mean no shrinking was needed, so QLabel draws with all its own behaviour.
    if (fitted == font())
        return QLabel::paintEvent(event);
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(fitted);
    style()->drawItemText(&painter, textRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
        isEnabled(), text(), foregroundRole());
}
