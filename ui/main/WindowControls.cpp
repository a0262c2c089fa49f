/*
 * Implements the label helpers: bold FitLabels, a text colour chosen for a fill the program
 * paints, small centred text in a given colour, and widening a label to fit sample texts.
 */
#include "WindowControls.h"

#include "FitLabel.h"
#include "TextColours.h"

#include <QFontMetrics>

#include <algorithm>

namespace WindowControls {

QLabel* boldLabel(const char* designText, QWidget* parent)
{
    auto* label = new FitLabel(QString::fromLatin1(designText), parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

void onFill(QLabel* label, QColor fill)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, TextColours::On(fill));
    label->setPalette(palette);
}

void makeSmallGrey(QLabel* label, QColor color)
{
    QFont small = label->font();
    // The font is scaled to 85 percent of its present size, so 10 pt becomes 8.5 pt.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    label->setFont(small);
    QPalette grey = label->palette();
    grey.setColor(QPalette::WindowText, color);
    label->setPalette(grey);
    label->setAlignment(Qt::AlignCenter);
}

void widenToFit(QLabel* label, std::initializer_list<const char*> texts, int widest)
{
    const QFontMetrics metrics(label->font());
    int needed = 0;
    for (const char* text : texts)
        needed = std::max(needed, metrics.horizontalAdvance(QString::fromLatin1(text)) + 2 * label->margin() + 2);
    if (needed > label->width())
        label->resize(std::min(needed, std::max(widest, label->width())), label->height());
}

} // namespace WindowControls
