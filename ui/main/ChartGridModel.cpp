/*
 * Table model behind the chart grid. rows_ holds each row's GridFill::kColumns texts and
 * thick-border flags, alignments_ holds one alignment per column, and headings_ holds the fixed
 * heading labels. Every read and write of a cell goes through rowAt, which rejects a bad row or
 * column with std::out_of_range. Each write emits dataChanged for just the role it touched.
 */
#include "ChartGridModel.h"
#include "GridFill.h"

#include <stdexcept>
#include <string>

ChartGridModel::ChartGridModel(QObject* parent)
    : QAbstractTableModel(parent)
    , headings_(GridFill::Headings())
{
    // Every column starts left-aligned and vertically centred until SetColumnAlignment changes it.
    alignments_.fill(Qt::AlignLeft | Qt::AlignVCenter);
}

int ChartGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ChartGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : GridFill::kColumns;
}

QVariant ChartGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = rows_[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return row.texts[static_cast<size_t>(index.column())];
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignments_[static_cast<size_t>(index.column())]);
    case ThickLeftBorderRole:
        return row.thickLeft[static_cast<size_t>(index.column())];
    default:
        return {};
    }
}

QVariant ChartGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Sections beyond headings_ fall through to the base class, which numbers them.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headings_.size())
        return headings_[section];
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole)
        return GridFill::HeadingTip(section);
    // Each row is headed by its day, so a screen reader can name a cell's
    // row as well as its column; the vertical header itself stays hidden.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && section >= 0 && section < rowCount())
        return rows_[static_cast<size_t>(section)].texts[0];
    return QAbstractTableModel::headerData(section, orientation, role);
}

void ChartGridModel::AddRow(const QStringList& texts)
{
    const int r = rowCount();
    // Rows are announced before rows_ grows and confirmed after it, the order Qt's views need to
    // keep their row count in step.
    beginInsertRows({}, r, r);
    Row row;
    // Texts past the last column are dropped and missing ones leave empty cells: three texts fill
    // cells 0 to 2.
    for (int c = 0; c < GridFill::kColumns && c < texts.size(); ++c)
        row.texts[static_cast<size_t>(c)] = texts[c];
    rows_.push_back(row);
    endInsertRows();
}

ChartGridModel::Row& ChartGridModel::rowAt(int row, int column)
{
    // Reuses the const overload's checks and casts the constness away again, which holds because
    // this object is not const here.
    return const_cast<Row&>(std::as_const(*this).rowAt(row, column));
}

const ChartGridModel::Row& ChartGridModel::rowAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= GridFill::kColumns)
        throw std::out_of_range("No grid cell at row " + std::to_string(row) + ", column " + std::to_string(column));
    return rows_[static_cast<size_t>(row)];
}

void ChartGridModel::SetCell(int row, int column, const QString& text)
{
    rowAt(row, column).texts[static_cast<size_t>(column)] = text;
    emit dataChanged(index(row, column), index(row, column), { Qt::DisplayRole });
    // Cell 0 is also the row's vertical heading, so changing it also signals headerDataChanged for
    // that row.
    if (column == 0)
        emit headerDataChanged(Qt::Vertical, row, row);
}

void ChartGridModel::SetRow(int row, const GridFill::RowTexts& texts)
{
    // Column 0 is passed only for rowAt's column check; the whole row's texts are replaced.
    rowAt(row, 0).texts = texts;
    emit dataChanged(index(row, 0), index(row, GridFill::kColumns - 1), { Qt::DisplayRole });
    emit headerDataChanged(Qt::Vertical, row, row);
}

QString ChartGridModel::Cell(int row, int column) const
{
    return rowAt(row, column).texts[static_cast<size_t>(column)];
}

void ChartGridModel::SetCellBorderLeftThick(int row, int column)
{
    // Nothing in this model clears a flag once it is set.
    rowAt(row, column).thickLeft[static_cast<size_t>(column)] = true;
    emit dataChanged(index(row, column), index(row, column), { ThickLeftBorderRole });
}

bool ChartGridModel::CellBorderLeftThick(int row, int column) const
{
    return rowAt(row, column).thickLeft[static_cast<size_t>(column)];
}

void ChartGridModel::SetColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= GridFill::kColumns)
        throw std::out_of_range("No grid column " + std::to_string(column));
    alignments_[static_cast<size_t>(column)] = alignment;
    // With no rows, index(0, column) would be invalid, so no signal is sent; rows added later read
    // the new alignment through data.
    if (rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column), { Qt::TextAlignmentRole });
}
