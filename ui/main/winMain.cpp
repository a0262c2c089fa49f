/*
 * Builds the main window and wires its controls to handlers that fill the chart labels, the
 * calendar and the four-week grid. The constructor order matters: controls exist before they are
 * described, locked and chained for focus; handlers are connected before the Open handlers set
 * dates, so those dates reach the change handlers; the grid gets its rows before the calendar's
 * first fill. Every handler body runs inside centralGuard together with a label naming its control
 * and event. firstDateTime, dateFirstRange and dateLastRange are the state shared with PDF
 * printing through PdfPrintHost.
 */
#include "winMain.h"

#include "ChartGridView.h"
#include "ChooserTexts.h"
#include "Clock.h"
#include "CoverCanvas.h"
#include "DatePicker.h"
#include "DateTimeChooser.h"
#include "DayRows.h"
#include "EdgeLocks.h"
#include "FilledRectangle.h"
#include "FitLabel.h"
#include "GridFill.h"
#include "Guard.h"
#include "Help.h"
#include "LocalDays.h"
#include "MainWindowAccessibility.h"
#include "PdfPrint.h"
#include "RoundHelpButton.h"
#include "ScreenFit.h"
#include "SizingEnvironment.h"
#include "TableDays.h"
#include "WindowControls.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>

namespace {

// Builds the label that centralGuard receives, from the window, the control and the event names.
constexpr Place handlerAt(std::string_view control, std::string_view name)
{
    return Place::controlEvent("winMain", control, name);
}

// The present moment from Clock, as a local date and time.
QDateTime now()
{
    return LocalDays::FromClock(Clock::Now());
}

} // namespace

winMain::winMain(QWidget* parent)
    : QMainWindow(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("winMain"));
    setWindowTitle(QStringLiteral("Korvale Tidal Currents"));
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("controlArea"));
    area_ = area;
    setCentralWidget(area);
    resize(kWidth, kHeight);
    // The window is sized to the control area, given limits for the screen, and then shrunk to its
    // smallest allowed size.
    fitSizeLimits();
    resize(minimumSize());

    createControls(area);
    // Describe comes after createControls, since it works on controls that must already exist.
    MainWindowAccessibility::Describe(*this);
    lockEdges(area);
    setFocusOrder();
    connectHandlers();

    // The dtpAny value and the dtpShow selection set here run their change handlers. The grid must
    // have its rows before dtpShow_Open fills it, and dateUnfilledRows comes last to date any rows
    // that fill did not reach.
    dtpAny_Open();
    lbCurrentChart_Open();
    dtpShow_Open();
    dateUnfilledRows();
}

void winMain::InstallMenuBar(QMenuBar* menuBar)
{
    setMenuBar(menuBar);
    fitSizeLimits();
    resize(minimumSize());
}

void winMain::fitSizeLimits()
{
    // Before InstallMenuBar there is no menu widget, so the menu adds no height.
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    const std::optional<QRect> room = SizingEnvironment::ScreenRoom();
    const ScreenFit::Limits limits = ScreenFit::ForScreen(
        QSize(kWidth, kHeight + menuHeight), QSize(kWidth, kMaxHeight + menuHeight), room ? room->size() : QSize());
    // When the screen is too small, the control area is moved into a scroll area before the new
    // limits are applied.
    if (limits.scrolls)
        scrollControls();
    setMinimumSize(limits.minimum);
    setMaximumSize(limits.maximum);
}

// The control area keeps its own size limits and scrolls inside the window,
// so every control stays reachable on a small screen.
void winMain::scrollControls()
{
    // fitSizeLimits runs again from InstallMenuBar, so this may be called twice; the second call
    // does nothing.
    if (scroll_)
        return;
    // The area keeps its own 1000 x 520 to 750 limits, so the scroll area scrolls rather than
    // squeezing the controls.
    area_->setMinimumSize(kWidth, kHeight);
    area_->setMaximumSize(kWidth, kMaxHeight);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("controlScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    // takeCentralWidget hands over the area without deleting it, and the scroll area takes it from
    // there.
    scroll_->setWidget(takeCentralWidget());
    setCentralWidget(scroll_);
}

void winMain::createControls(QWidget* area)
{
    using namespace WindowControls;
    // The rectangle is created first, so the controls created later over it stack above it.
    rectDateTimeChooser = place(new FilledRectangle(QColor(0xFF, 0xFF, 0xF2), Qt::black, 1, area),
        "rectDateTimeChooser", { 578, 275, 322, 225 });
    dtpAny = place(new DateTimeChooser(area), "dtpAny", { 600, 315, 298, 155 });
    labChart = place(boldLabel("Chart", area), "labChart", { 828, 279, 60, 20 });
    // "Chart: 37" cut to "Chart: 3" would name the wrong chart. The label may
    // grow to the chooser's border; beyond that it draws its text smaller.
    widenToFit(labChart, { "Chart: 43", "Chart: -1" }, rectDateTimeChooser->geometry().right() - labChart->x());
    labSelectedDateTime = place(boldLabel("Date And Time", area), "labSelectedDateTime", { 600, 279, 214, 20 });
    for (QLabel* onChooser : { labChart, labSelectedDateTime })
        onFill(onChooser, rectDateTimeChooser->Fill());
    labExplainTime = place(new FitLabel(QStringLiteral("To select a specific time move the hands of clock"), area),
        "labExplainTime", { 598, 471, 282, 20 });
    makeSmallGrey(labExplainTime, QColor(0x92, 0x92, 0x92));
    pbQuit = place(new QPushButton(QStringLiteral("Quit"), area), "pbQuit", { 920, 480, 60, 20 });
    pbHelp = place(new RoundHelpButton(area), "pbHelp", { 20, 20, 25, 25 });
    pbNow = place(new QPushButton(QStringLiteral("Now"), area), "pbNow", { 57, 20, 80, 25 });
    pbNow->setToolTip(QStringLiteral("Display the chart number for current time"));
    labDateNow = place(boldLabel("Selected Date", area), "labDateNow", { 156, 20, 329, 20 });
    // The grid calls back into the two paint handlers for every cell and header background it
    // draws.
    lbCurrentChart = place(
        new ChartGridView([this](DrawingSurface& g, int64_t row,
                              int64_t column) { return lbCurrentChart_CellBackgroundPaint(g, row, column); },
            [this](DrawingSurface& g, int64_t column) { return lbCurrentChart_HeaderBackgroundPaint(g, column); },
            area),
        "lbCurrentChart", { 20, 57, 960, 200 });
    cnvCover = place(new CoverCanvas(area), "cnvCover", { 375, 306, 110, 150 });
    dtpShow = place(new DatePicker(area), "dtpShow", { 20, 324, 146, 155 });
    labDateFromCalendar = place(boldLabel("Date From Calendar", area), "labDateFromCalendar", { 37, 292, 100, 20 });
    pbPrint = place(new QPushButton(QStringLiteral("Print PDF"), area), "pbPrint", { 880, 20, 100, 20 });
    pbPrint->setToolTip(QStringLiteral("Creates a PDF on the Desktop showing containing numbers for specified dates"));

    // These labels stay hidden until a handler first gives them text, and every such handler shows
    // its label.
    for (QLabel* hidden : { labChart, labSelectedDateTime, labDateNow, labDateFromCalendar })
        hidden->hide();
}

void winMain::lockEdges(QWidget* area)
{
    using namespace EdgeLocks;
    // The locks are measured against the area's base size of kWidth x kHeight.
    locks_ = new EdgeLocker(area, QSize(kWidth, kHeight));
    for (QWidget* w : std::initializer_list<QWidget*> { rectDateTimeChooser, dtpAny, labChart, labSelectedDateTime,
             pbQuit, cnvCover, dtpShow, labDateFromCalendar })
        locks_->Lock(w, Left | Bottom);
    for (QWidget* w : std::initializer_list<QWidget*> { labExplainTime, pbHelp, pbNow, labDateNow, pbPrint })
        locks_->Lock(w, Left | Top);
    // The grid is the only control locked to both the top and the bottom edge.
    locks_->Lock(lbCurrentChart, Left | Top | Bottom);
}

void winMain::setFocusOrder()
{
    // Tab moves Quit, Help, Now, grid, calendar, the chooser's own controls, Print.
    setTabOrder(pbQuit, pbHelp);
    setTabOrder(pbHelp, pbNow);
    setTabOrder(pbNow, lbCurrentChart);
    setTabOrder(lbCurrentChart, dtpShow);
    // The chooser is made of several controls, so the chain enters at its first focusable part and
    // leaves from its last.
    setTabOrder(dtpShow, dtpAny->FirstFocus());
    setTabOrder(dtpAny->LastFocus(), pbPrint);
}

void winMain::connectHandlers()
{
    connect(dtpAny, &DateTimeChooser::DateChanged, this, &winMain::dtpAny_DateChanged);
    // The calendar reports a plain date; the handler receives that date's local midnight.
    connect(dtpShow, &DatePicker::DateChanged, this,
        [this](QDate date) { dtpShow_DateChanged(LocalDays::Midnight(date)); });
    connect(pbNow, &QPushButton::clicked, this, &winMain::pbNow_Action);
    connect(pbHelp, &QAbstractButton::clicked, this, &winMain::pbHelp_Action);
    connect(pbQuit, &QPushButton::clicked, this, &winMain::pbQuit_Action);
    connect(pbPrint, &QPushButton::clicked, this, &winMain::pbPrint_Action);
}

void winMain::dtpAny_Open()
{
    centralGuard(handlerAt("dtpAny", "Open"), [&] {
        dtpAny->SetLimits(TableDays::Earliest(), TableDays::LatestGridStart());
        // Runs dtpAny_DateChanged, which fills the chooser's two labels for the present moment.
        dtpAny->SetValue(now());
    });
}

void winMain::dtpAny_DateChanged(const QDateTime& value)
{
    centralGuard(handlerAt("dtpAny", "DateChanged"), [&] {
        labSelectedDateTime->show();
        labSelectedDateTime->setText(ChooserTexts::DateAndTime(value));
        const int64_t chart = ChooserTexts::ChartAt(value);
        labChart->show();
        labChart->setText(ChooserTexts::Chart(chart));
    });
}

void winMain::pbNow_Action()
{
    centralGuard(handlerAt("pbNow", "Action"), [&] {
        const QDateTime moment = now();
        const int64_t chart = ChooserTexts::ChartAt(moment);
        // The calendar is set loudly, so its change handler refills the grid from today and resets
        // the PDF range.
        dtpShow->SetSelected(moment.date());
        labDateNow->show();
        labDateNow->setText(ChooserTexts::DateNow(moment, chart));
    });
}

void winMain::pbHelp_Action()
{
    centralGuard(handlerAt("pbHelp", "Action"), [&] { Help::ShowHelp(1); });
}

void winMain::pbQuit_Action()
{
    // Exits with code 0 without going through centralGuard.
    QApplication::exit(0);
}

void winMain::pbPrint_Action()
{
    centralGuard(handlerAt("pbPrint", "Action"), [&] { PdfPrint::pbPrint_Action(*this); });
}

void winMain::lbCurrentChart_Open()
{
    centralGuard(handlerAt("lbCurrentChart", "Open"), [&] {
        // Undated rows: the calendar's first fill dates them all (dateUnfilledRows).
        ChartGridModel& grid = lbCurrentChart->Model();
        // The rows are added empty here and only replaced later by index, so all kRows must exist
        // before the first fillGrid.
        for (int r = 0; r < GridFill::kRows; ++r) {
            grid.AddRow({});
            grid.SetCellBorderLeftThick(r, 1);
        }
        // The PDF range starts at today until a calendar pick replaces it.
        setDefaultRange(LocalDays::MidnightOf(now()));
        // Column 0 holds the dates and keeps its own alignment; every column after it is centred.
        for (int column = 1; column <= grid.LastColumnIndex(); ++column)
            grid.SetColumnAlignment(column, Qt::AlignCenter);
    });
}

// Rows the calendar's first fill did not reach (it failed to open) show the
// short dates from today. Only then is the short-date formatter built.
void winMain::dateUnfilledRows()
{
    // Uses the same guard label as lbCurrentChart_Open.
    centralGuard(handlerAt("lbCurrentChart", "Open"), [&] {
        ChartGridModel& grid = lbCurrentChart->Model();
        QStringList dates;
        for (int r = 0; r < grid.rowCount(); ++r) {
            // A row with a non-empty first cell has already been dated by a fill.
            if (!grid.Cell(r, 0).isEmpty())
                continue;
            // The texts are built only once, when the first undated row turns up.
            if (dates.isEmpty())
                dates = GridFill::OpenRowTexts(now());
            // Row r takes the r-th text, so the rows keep their day order from today.
            grid.SetCell(r, 0, dates[r]);
        }
    });
}

bool winMain::lbCurrentChart_CellBackgroundPaint(DrawingSurface& g, int64_t row, int64_t column)
{
    return centralGuard(handlerAt("lbCurrentChart", "CellBackgroundPaint"), [&] {
        // Every cell is first filled whole: even rows in pale green, odd rows in pale yellow.
        g.SetDrawingColor(row % 2 == 0 ? 0xDCFFDC : 0xFFFFDC);
        g.FillRectangle(0, 0, g.Width(), g.Height());
        g.SetDrawingColor(0x00FF00);
        if (GridFill::IsTintedColumn(column)) {
            // At 90 percent transparency the green lies over the row colour only as a faint wash;
            // on a PainterSurface its alpha is 26.
            g.SetTransparency(90);
            g.FillRectangle(0, 0, g.Width(), g.Height());
        }
        // The cell handler always returns false; the header handler returns true only when it has
        // painted.
        return false;
    });
}

bool winMain::lbCurrentChart_HeaderBackgroundPaint(DrawingSurface& g, int64_t column)
{
    return centralGuard(handlerAt("lbCurrentChart", "HeaderBackgroundPaint"), [&] {
        // Header columns that are not tinted stay unpainted.
        if (!GridFill::IsTintedColumn(column))
            return false;
        g.SetDrawingColor(0x00FF00);
        // At 70 percent the alpha is lround(76.5) = 77, a stronger green than in the cells.
        g.SetTransparency(70);
        g.FillRectangle(0, 0, g.Width(), g.Height());
        return true;
    });
}

void winMain::dtpShow_Open()
{
    centralGuard(handlerAt("dtpShow", "Open"), [&] {
        // Same bounds as the chooser, reduced to dates because the calendar holds no time.
        dtpShow->SetLimits(TableDays::Earliest().date(), TableDays::LatestGridStart().date());
        // Runs dtpShow_DateChanged, which fills the grid with the four weeks from today.
        dtpShow->SetSelected(now().date());
    });
}

void winMain::dtpShow_DateChanged(const QDateTime& value)
{
    centralGuard(handlerAt("dtpShow", "DateChanged"), [&] {
        labDateFromCalendar->show();
        labDateFromCalendar->setText(ChooserTexts::Date(value));
        // firstDateTime is kept at midnight; UpdateListBox later refills the grid from it.
        firstDateTime = LocalDays::MidnightOf(value);
        fillGrid(firstDateTime);
        // A calendar pick also resets the PDF range to the weeks now shown.
        setDefaultRange(firstDateTime);
    });
}

void winMain::UpdateListBox()
{
    centralGuard(Place::windowMethod("winMain", "UpdateListBox"), [&] {
        // firstDateTime is brought to midnight before it is shown and used to fill.
        const QDateTime first = LocalDays::MidnightOf(firstDateTime);
        labDateFromCalendar->show();
        labDateFromCalendar->setText(ChooserTexts::Date(first));
        // Quietly, because dtpShow_DateChanged would refill the grid a second time and reset
        // dateFirstRange and dateLastRange.
        dtpShow->SetSelectedQuietly(first.date());
        fillGrid(first);
    });
}

void winMain::fillGrid(const QDateTime& first)
{
    ChartGridModel& grid = lbCurrentChart->Model();
    // One start per row; row r shows the day starting at days[r].
    const auto days = DayRows::Starts(first, GridFill::kRows);
    for (int r = 0; r < GridFill::kRows; ++r)
        grid.SetRow(r, GridFill::Row(days[static_cast<size_t>(r)]));
    // After a refill the view goes back to the first row.
    lbCurrentChart->ShowFirstRow();
}

void winMain::setDefaultRange(const QDateTime& first)
{
    dateFirstRange = LocalDays::MidnightOf(first);
    // The range is inclusive and covers kRows days: its last date lies kRows - 1 days after the
    // first.
    dateLastRange = LocalDays::Midnight(dateFirstRange.date().addDays(GridFill::kRows - 1));
}
