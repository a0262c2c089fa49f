#include "ChartGridDelegate.h"

#include "ChartGridModel.h"
#include "FittingFont.h"
#include "PainterSurface.h"
#include "TextColours.h"

#include <QApplication>
#include <QPainter>

ChartGridDelegate::ChartGridDelegate(CellBackgroundPaint paint, QObject* parent)
    : QStyledItemDelegate(parent)
    , paint_(std::move(paint))
{
}

void ChartGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    bool drewAll = false;
    std::optional<QColor> painted;
    if (paint_) {
        painter->save();
        painter->setClipRect(option.rect);
        painter->translate(option.rect.topLeft());
        PainterSurface g(*painter, option.rect.size(), option.palette.color(QPalette::Base));
        drewAll = paint_(g, index.row(), index.column());
        painted = g.Painted();
        painter->restore();
    }
    QStyleOptionViewItem rest(option);
    if (drewAll)
        rest.state &= ~QStyle::State_Selected;
    // The text on the window's own fill takes the colour that belongs to it,
    // not the theme's (a dark theme's light text on the pale fills). A
    // selected row keeps the theme's highlight and its text colour.
    if (painted)
        rest.palette.setColor(QPalette::Text, TextColours::On(*painted));
    QStyledItemDelegate::paint(painter, rest, index);

    if (index.data(ChartGridModel::ThickLeftBorderRole).toBool()) {
        const QRect r = option.rect;
        painter->fillRect(QRect(r.left(), r.top(), kThickBorderWidth, r.height()), Qt::black);
    }
}

void ChartGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // A day text longer than its column ("14 juill. 2022 Thu" in French) would
    // be cut off with an ellipsis; draw it a little smaller instead. The style
    // keeps its focus-frame margin plus one point free on either side.
    if (option->text.isEmpty() || option->rect.width() <= 0)
        return;
    const QStyle* style = option->widget ? option->widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option->widget) + 1;
    option->font = FittingFont(option->font, option->text, option->rect.width() - 2 * margin);
    option->fontMetrics = QFontMetrics(option->font);
}
