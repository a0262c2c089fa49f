/*
 * Table view for the chart grid. It owns its ChartGridModel and installs the header and the
 * delegate that call the window's paint handlers. Column widths come from GridFill::ColumnWidths
 * for the viewport's width. They are applied at construction and again on every resize, with the
 * sections fixed against user resizing and no horizontal scroll bar.
 */
#include "ChartGridView.h"

#include "ChartGridDelegate.h"
#include "ChartGridHeader.h"
#include "GridFill.h"

ChartGridView::ChartGridView(CellBackgroundPaint cellPaint, HeaderBackgroundPaint headerPaint, QWidget* parent)
    : QTableView(parent)
    , model_(new ChartGridModel(this))
{
    setFont(GridFont());
    setHorizontalHeader(new ChartGridHeader(std::move(headerPaint), this));
    setModel(model_);
    setItemDelegate(new ChartGridDelegate(std::move(cellPaint), this));

    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->hide();

    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setDragEnabled(false);
    fitColumns();
}

void ChartGridView::ShowFirstRow()
{
    clearSelection();
    // Keyboard moves go on from the first row, in the column they were in.
    if (currentIndex().isValid())
        selectionModel()->setCurrentIndex(model_->index(0, currentIndex().column()), QItemSelectionModel::NoUpdate);
    scrollToTop();
}

QFont ChartGridView::GridFont()
{
    QFont font;
    font.setFamilies(
        { QStringLiteral("Menlo"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono") });
    // The style hint and fixed pitch pick a monospace face when none of the named families is
    // installed.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

void ChartGridView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

void ChartGridView::fitColumns()
{
    const auto widths = GridFill::ColumnWidths(viewport()->width());
    for (int c = 0; c < GridFill::kColumns; ++c) {
        // Only sections whose width differs are resized, so a resize that leaves the viewport's
        // width unchanged resizes no section.
        if (horizontalHeader()->sectionSize(c) != widths[static_cast<size_t>(c)])
            horizontalHeader()->resizeSection(c, widths[static_cast<size_t>(c)]);
    }
}
