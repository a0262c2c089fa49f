#include "WindowControls.h"

namespace WindowControls {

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

} // namespace WindowControls
