/*
 * Horizontal header for the chart grid. Each section's label font is shrunk by FittingFont to fit
 * the section width, less the style's header margin on both sides. initStyleOptionForIndex hands
 * those font metrics to the style. paintSection lets the window's handler paint the background
 * first. When the handler draws nothing, the standard section is painted instead; otherwise only
 * the label is drawn over the handler's background.
 */
#include "ChartGridHeader.h"

#include "FittingFont.h"
#include "PainterSurface.h"
#include "TextColours.h"

#include <QPainter>

ChartGridHeader::ChartGridHeader(HeaderBackgroundPaint paint, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
    , paint_(std::move(paint))
{
}

QFont ChartGridHeader::labelFont(int logicalIndex, int width) const
{
    // Example: a 40-pixel section with a 4-pixel margin leaves FittingFont 32 pixels for the
    // label.
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    return FittingFont(font(), model()->headerData(logicalIndex, orientation()).toString(), width - 2 * margin);
}

QFont ChartGridHeader::LabelFont(int logicalIndex) const
{
    return labelFont(logicalIndex, sectionSize(logicalIndex));
}

void ChartGridHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    option->fontMetrics = QFontMetrics(LabelFont(logicalIndex));
}

void ChartGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // The fitted font is set on the painter before either branch, so the label below can take its
    // metrics from the painter.
    painter->setFont(labelFont(logicalIndex, rect.width()));
    bool drewBackground = false;
    std::optional<QColor> painted;
    if (paint_) {
        painter->save();
        painter->setClipRect(rect);
        painter->translate(rect.topLeft());
        PainterSurface g(*painter, rect.size(), viewport()->palette().color(viewport()->backgroundRole()));
        drewBackground = paint_(g, logicalIndex);
        painted = g.Painted();
        painter->restore();
    }
    if (!drewBackground) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    QStyleOptionHeader label;
    initStyleOption(&label);
    label.rect = rect;
    label.section = logicalIndex;
    label.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    label.textAlignment = defaultAlignment();
    label.fontMetrics = painter->fontMetrics();
    // The tint is the window's own fill: its label takes the colour that belongs to it.
    if (painted)
        label.palette.setColor(QPalette::ButtonText, TextColours::On(*painted));
    // CE_HeaderLabel draws only the label, leaving the handler's background where the style's
    // section background would otherwise be.
    style()->drawControl(QStyle::CE_HeaderLabel, &label, painter, this);
}
