/*
 * Fills a read-only table, which selects one whole row at a time, from a day's chart periods and
 * reports which period the user picks. SetPeriods keeps its own copy of the periods and builds
 * four cells per row; SelectPeriodAt moves the selection to the period in force at a given minute.
 * Both raise quiet_ around their changes, so the currentCellChanged handler emits PeriodChosen
 * only when the user moves the selection. The Copy keys are claimed as a shortcut override in
 * event(), so they reach keyPressEvent, which emits CopyRequested.
 */
#include "ChangesTable.h"

#include "ChangesText.h"
#include "GroupColours.h"
#include "LocalTimeText.h"
#include "LocalWallTime.h"
#include "LocaleDateFormat.h"
#include "PlanDays.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPixmap>

namespace {

// Cells can be selected but never edited, because ItemIsEditable is left out of the flags.
QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// A 12 by 12 pixel square of the group's fill; an absent group still gets whatever fill
// GroupColours gives for none.
QIcon swatch(std::optional<TideCurrent::Group> group)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(GroupColours::Fill(group));
    return QIcon(pixmap);
}

} // namespace

ChangesTable::ChangesTable(QWidget* parent)
    : QTableWidget(0, 4, parent)
{
    setObjectName(QStringLiteral("lbChanges"));
    setAccessibleName(QStringLiteral("Chart changes"));
    setHorizontalHeaderLabels(
        { QStringLiteral("From"), QStringLiteral("Chart"), QStringLiteral("Group"), QStringLiteral("Band") });
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    // Only the new row is taken from the signal; it is -1 when no cell is current, and that never
    // emits.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!quiet_ && row >= 0)
            emit PeriodChosen(RowMinute(row));
    });
}

void ChangesTable::SetPeriods(const std::vector<ChartPeriods::Period>& periods, bool withOffsets)
{
    // quiet_ stays up for the whole rebuild, so the current-cell changes Qt makes while rows are
    // replaced do not emit PeriodChosen.
    quiet_ = true;
    // RowMinute and SelectPeriodAt read this copy later.
    periods_ = periods;
    clearContents();
    setRowCount(static_cast<int>(periods.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const ChartPeriods::Period& p = periods_[static_cast<size_t>(row)];
        const ChangesText::Fields f = ChangesText::FieldsOf(p);
        const int64_t seconds = PlanDays::SecondsOf(p.from);
        QString from = QString::fromStdString(LocaleDateFormat::ShortTime(static_cast<double>(seconds)));
        if (withOffsets)
            from += QStringLiteral(" ")
                + QString::fromStdString(LocalTimeText::Offset(LocalWallTime::OffsetAt(seconds)));
        auto* fromItem = cell(from);
        // The time as --changes prints it, for whoever reads the table's data.
        fromItem->setData(Qt::UserRole, QString::fromStdString(f.from));
        setItem(row, 0, fromItem);
        // A chart of -1 marks a period with no chart.
        setItem(row, 1, cell(p.chart == -1 ? QStringLiteral("no chart") : QString::fromStdString(f.chart)));
        auto* group = cell(QString::fromStdString(f.group));
        group->setIcon(swatch(p.group));
        setItem(row, 2, group);
        setItem(row, 3, cell(QString::fromStdString(f.band)));
    }
    quiet_ = false;
}

void ChangesTable::SelectPeriodAt(int64_t minute)
{
    const int64_t index = ChartPeriods::IndexAt(periods_, minute);
    quiet_ = true;
    // When IndexAt returns a negative index, the selection is left as it was.
    if (index >= 0)
        setCurrentCell(static_cast<int>(index), 0);
    quiet_ = false;
}

int64_t ChangesTable::RowMinute(int row) const
{
    // at() throws std::out_of_range for a row outside periods_.
    return periods_.at(static_cast<size_t>(row)).from;
}

bool ChangesTable::event(QEvent* event)
{
    // Accepting the ShortcutOverride makes Qt deliver the Copy keys to keyPressEvent instead of
    // firing an application shortcut bound to the same keys.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        return true;
    }
    return QTableWidget::event(event);
}

void ChangesTable::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        emit CopyRequested();
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}
