#include "WindowControls.h"

#include <QFontMetrics>

#include <algorithm>

namespace WindowControls
{

QLabel* boldLabel(const char* designText, QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(designText), parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    QPalette black = label->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(black);
    return label;
}

void makeSmallGrey(QLabel* label, QColor color)
{
    QFont small = label->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    label->setFont(small);
    QPalette grey = label->palette();
    grey.setColor(QPalette::WindowText, color);
    label->setPalette(grey);
    label->setAlignment(Qt::AlignCenter);
}

void widenToFit(QLabel* label, std::initializer_list<const char*> texts)
{
    const QFontMetrics metrics(label->font());
    int needed = 0;
    for (const char* text : texts)
        needed = std::max(needed, metrics.horizontalAdvance(QString::fromLatin1(text)) + 2 * label->margin() + 2);
    if (needed > label->width())
        label->resize(needed, label->height());
}

} // namespace WindowControls
