// The texts of the four-week grid: rows of 25 cells under one heading row,
// with per-column alignment and a per-cell thick left border. It offers what
// the main window's grid handlers use: add a row, set a cell's text or left
// border, set a column's alignment. A cell outside the rows raises
// std::out_of_range. Each row's heading is its day text (cell 0), for
// assistive technology; the view does not show row headings.
#pragma once

#include "GridFill.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

class ChartGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Role of a cell's thick left border (bool).
    static constexpr int ThickLeftBorderRole = Qt::UserRole + 1;

    explicit ChartGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // A new last row; its first cells take `texts`, the rest stay empty.
    void AddRow(const QStringList& texts);
    void SetCell(int row, int column, const QString& text);
    // Sets all 25 texts of `row` at once.
    void SetRow(int row, const GridFill::RowTexts& texts);
    QString Cell(int row, int column) const;
    void SetCellBorderLeftThick(int row, int column);
    bool CellBorderLeftThick(int row, int column) const;
    void SetColumnAlignment(int column, Qt::Alignment alignment);
    int LastColumnIndex() const { return GridFill::kColumns - 1; }

private:
    struct Row {
        GridFill::RowTexts texts;
        std::array<bool, GridFill::kColumns> thickLeft {};
    };
    Row& rowAt(int row, int column);
    const Row& rowAt(int row, int column) const;

    std::vector<Row> rows_;
    QStringList headings_;
    std::array<Qt::Alignment, GridFill::kColumns> alignments_;
};
