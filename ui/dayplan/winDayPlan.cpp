/*
 * Builds and drives the non-modal day plan window: the constructor makes the controls, lays them
 * out and wires them, and then ShowMinute fills every part for the local day of a minute.
 * ShowMinute reads the tide table once and derives the span's curve, chart periods, hour starts
 * and clock changes, which it hands to the plot and the changes table. mark then moves the plot's
 * vertical lines and rewrites the explanation for one minute. The plot's picked minute is the
 * window's marked minute, so ShowDay keeps the clock time by reading it back. day_, span_ and
 * days_ are shared state: the day buttons compare day_ with days_, and Copy rebuilds the periods
 * from span_.
 */
#include "winDayPlan.h"

#include "ChangesTable.h"
#include "ChangesText.h"
#include "ChartPeriods.h"
#include "Clock.h"
#include "Date_Time.h"
#include "DayClock.h"
#include "DayPlot.h"
#include "GridFill.h"
#include "Guard.h"
#include "LocalDays.h"
#include "PlanWords.h"
#include "TideCurrent.h"
#include "TideCurve.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Serves both as the window's object name and as the window part of every guard place built here.
constexpr const char* kName = "winDayPlan";

// Builds the guard place for a control's Action handler in this window; each button handler below
// passes its own control name.
Place handler(const char* control)
{
    return Place::controlEvent(kName, control, "Action");
}

// The present minute, converted from the clock's seconds since 1970 to the table's count of
// minutes since 2000, and passed to the plot as its present-minute mark.
std::optional<int64_t> nowMinute()
{
    return Date_Time::rjMinSince2000_FromDT(Clock::SecondsSince1970(Clock::Now()));
}

// Formats the heading from the local midnight that starts the day, so it reads like the grid's day
// text.
QString dayHeading(const PlanDays::Date& day)
{
    return GridFill::DayText(LocalDays::Midnight(QDate(day.year, day.month, day.day)));
}

} // namespace

winDayPlan::winDayPlan(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QString::fromLatin1(kName));
    setWindowTitle(QStringLiteral("Day Plan"));
    // A dialog type, so the window manager is told it belongs to the main window.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setModal(false);
    // Without a tide table days_ stays empty, and updateButtons then disables both day buttons.
    if (const auto table = TideCurrent::Table())
        days_ = PlanDays::TableDays(*table);
    // The controls must exist before layOut and connectHandlers use their pointers.
    createControls();
    layOut();
    connectHandlers();
}

void winDayPlan::createControls()
{
    pbPrevious = new QPushButton(QStringLiteral("◀ Previous day"), this);
    pbPrevious->setObjectName(QStringLiteral("pbPrevious"));
    // The tooltips name the shortcut keys that connectHandlers binds to the same actions.
    pbPrevious->setToolTip(QStringLiteral("Page Up"));
    labDay = new QLabel(this);
    labDay->setObjectName(QStringLiteral("labDay"));
    labDay->setAlignment(Qt::AlignCenter);
    QFont bold = labDay->font();
    bold.setBold(true);
    labDay->setFont(bold);
    labDay->setAccessibleName(QStringLiteral("Day"));
    pbNext = new QPushButton(QStringLiteral("Next day ▶"), this);
    pbNext->setObjectName(QStringLiteral("pbNext"));
    pbNext->setToolTip(QStringLiteral("Page Down"));
    cnvPlot = new DayPlot(this);
    lbChanges = new ChangesTable(this);
    labExplain = new QLabel(this);
    labExplain->setObjectName(QStringLiteral("labExplain"));
    labExplain->setAccessibleName(QStringLiteral("Why this chart"));
    labExplain->setWordWrap(true);
    labExplain->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    labExplain->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    labExplain->setFocusPolicy(Qt::StrongFocus);
    pbCopy = new QPushButton(QStringLiteral("Copy"), this);
    pbCopy->setObjectName(QStringLiteral("pbCopy"));
    pbCopy->setToolTip(QStringLiteral("Copy the day's chart changes as tab-separated text"));
    pbClose = new QPushButton(QStringLiteral("Close"), this);
    pbClose->setObjectName(QStringLiteral("pbClose"));
    // No button is auto-default, so Enter pressed in the dialog does not press whichever button
    // has focus.
    pbClose->setAutoDefault(false);
    pbCopy->setAutoDefault(false);
    pbPrevious->setAutoDefault(false);
    pbNext->setAutoDefault(false);
}

void winDayPlan::layOut()
{
    auto* top = new QHBoxLayout;
    top->addWidget(pbPrevious);
    top->addWidget(labDay, 1);
    top->addWidget(pbNext);

    auto* changes = new QVBoxLayout;
    auto* heading = new QLabel(QStringLiteral("Chart changes"), this);
    heading->setBuddy(lbChanges);
    changes->addWidget(heading);
    changes->addWidget(lbChanges);
    auto* explain = new QVBoxLayout;
    explain->addWidget(new QLabel(QStringLiteral("The marked minute"), this));
    explain->addWidget(labExplain, 1);
    auto* lower = new QHBoxLayout;
    // The table and the explanation share the lower row 3 to 2, and in the whole window the plot
    // takes 3 parts of the height to this row's 2.
    lower->addLayout(changes, 3);
    lower->addLayout(explain, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(pbCopy);
    buttons->addWidget(pbClose);

    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(cnvPlot, 3);
    all->addLayout(lower, 2);
    all->addLayout(buttons);
    // labDay is left out because it takes no focus; labExplain is in because createControls gave
    // it strong focus so its text can be selected by keyboard.
    setTabOrder(pbPrevious, pbNext);
    setTabOrder(pbNext, lbChanges);
    setTabOrder(lbChanges, labExplain);
    setTabOrder(labExplain, pbCopy);
    setTabOrder(pbCopy, pbClose);
    const int line = fontMetrics().height();
    // The size follows the font: with a 16-pixel line the window opens at 1024 by 704.
    resize(64 * line, 44 * line);
}

void winDayPlan::connectHandlers()
{
    connect(pbPrevious, &QPushButton::clicked, this, &winDayPlan::pbPrevious_Action);
    connect(pbNext, &QPushButton::clicked, this, &winDayPlan::pbNext_Action);
    connect(pbCopy, &QPushButton::clicked, this, &winDayPlan::pbCopy_Action);
    connect(pbClose, &QPushButton::clicked, this, &winDayPlan::pbClose_Action);
    // Page Up and Page Down reach the same actions as the buttons, and those actions check that
    // the button is enabled, so the keys stop at the table's first and last day too.
    connect(
        new QShortcut(QKeySequence(Qt::Key_PageUp), this), &QShortcut::activated, this, &winDayPlan::pbPrevious_Action);
    connect(
        new QShortcut(QKeySequence(Qt::Key_PageDown), this), &QShortcut::activated, this, &winDayPlan::pbNext_Action);
    connect(lbChanges, &ChangesTable::CopyRequested, this, &winDayPlan::pbCopy_Action);
    connect(lbChanges, &ChangesTable::PeriodChosen, this, [this](int64_t minute) { mark(minute); });
    // A click on the plot also selects the period holding that minute in the table; a period
    // chosen in the table is already selected, so it only moves the mark.
    connect(cnvPlot, &DayPlot::MinuteClicked, this, [this](int64_t minute) {
        mark(minute);
        lbChanges->SelectPeriodAt(minute);
    });
}

void winDayPlan::ShowMinute(int64_t minute)
{
    centralGuard(Place::windowMethod(kName, "ShowMinute"), [&] {
        // Sets day_ and span_ before anything reads them; updateButtons and ChangesText depend on
        // both.
        day_ = PlanDays::DateOf(minute);
        span_ = PlanDays::DaysFrom(day_);
        labDay->setText(dayHeading(day_));
        const auto table = TideCurrent::Table();
        const Int1Dou1Array empty;
        // Without a table the curve and periods are built from an empty row set, so the day still
        // shows, with no tide.
        const Int1Dou1Array& rows = table ? *table : empty;
        DayPlot::Content content { span_, TideCurve::Of(rows, span_), ChartPeriods::Of(rows, span_),
            DayClock::HourStarts(span_), DayClock::Changes(span_) };
        // The table and the accessible summary read the content before std::move hands it to the
        // plot; the flag tells the table whether the day has a clock change.
        lbChanges->SetPeriods(content.periods, !content.changes.empty());
        cnvPlot->setAccessibleDescription(
            QString::fromStdString(PlanWords::DaySummary(content.curve, content.periods)));
        cnvPlot->SetContent(std::move(content));
        // The marks are set once the new day's content is in place, and the table selection
        // follows them.
        mark(minute);
        lbChanges->SelectPeriodAt(minute);
        updateButtons();
    });
}

void winDayPlan::ShowDay(const PlanDays::Date& day)
{
    // Keeps the clock time of the current mark on the new day, so stepping from a mark at 14:30
    // lands on 14:30 of the next day.
    ShowMinute(PlanDays::SameClockTime(MarkedMinute(), day));
}

int64_t winDayPlan::MarkedMinute() const
{
    // The plot holds the picked minute, so the marked minute has a single owner.
    return cnvPlot->Picked();
}

QString winDayPlan::ChangesText() const
{
    const auto table = TideCurrent::Table();
    if (!table)
        return {};
    // Rebuilds the periods from span_ rather than reading the plot, and gives an empty string when
    // there is no table.
    return QString::fromStdString(ChangesText::Text(ChartPeriods::Of(*table, span_)));
}

void winDayPlan::mark(int64_t minute)
{
    cnvPlot->SetMarks(minute, nowMinute());
    const auto table = TideCurrent::Table();
    const Int1Dou1Array empty;
    QStringList lines;
    // Joins the explanation's lines with newlines in one label; with no table they are built from
    // empty rows.
    for (const std::string& line : PlanWords::Explanation(table ? *table : empty, minute))
        lines << QString::fromStdString(line);
    labExplain->setText(lines.join(QLatin1Char('\n')));
}

void winDayPlan::updateButtons()
{
    // Each button is enabled only while a table range exists and day_ lies strictly inside it on
    // that side, so Previous is disabled on the range's first day.
    pbPrevious->setEnabled(days_ && day_ > days_->first);
    pbNext->setEnabled(days_ && day_ < days_->last);
}

void winDayPlan::pbPrevious_Action()
{
    centralGuard(handler("pbPrevious"), [&] {
        // The shortcut fires even while the button is disabled, so this check keeps the step
        // inside the table's days.
        if (pbPrevious->isEnabled())
            ShowDay(PlanDays::AddDays(day_, -1));
    });
}

void winDayPlan::pbNext_Action()
{
    centralGuard(handler("pbNext"), [&] {
        if (pbNext->isEnabled())
            ShowDay(PlanDays::AddDays(day_, 1));
    });
}

void winDayPlan::pbCopy_Action()
{
    // The clipboard gets the same text that ChangesText returns, which is empty without a table.
    centralGuard(handler("pbCopy"), [&] { QApplication::clipboard()->setText(ChangesText()); });
}

void winDayPlan::pbClose_Action()
{
    close();
}
