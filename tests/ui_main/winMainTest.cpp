// The main window offscreen: its frame, layout, start state and handlers.
#include "winMain.h"
#include "ChartGridView.h"
#include "ChooserTexts.h"
#include "ClockFace.h"
#include "Cover.h"
#include "CoverCanvas.h"
#include "DatePicker.h"
#include "DateTimeChooser.h"
#include "DayRows.h"
#include "GridFill.h"
#include "Help.h"
#include "LocalDays.h"
#include "ModalRecorder.h"
#include "RecordingSurface.h"
#include "RoundHelpButton.h"
#include "TableDays.h"
#include "WindowTestSupport.h"
#include "winDateRange.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <filesystem>

namespace {

// Seconds are always zero. The wall time is read in the process zone, which each test's
// environment sets to America/Vancouver through TZ and tzset before any window is built.
QDateTime local(int y, int mo, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
}

// The named control that owns `w` (a control or one of its parts).
QString ownerName(QWidget* w, const winMain& window)
{
    // Walks up from the focused widget towards the window and returns the first widget, the start
    // included, that has a name and whose parent is named "controlArea". A focused inner part of a
    // composite control, such as a calendar's day table, therefore reports the control's own name.
    for (; w && w != &window; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && w->parentWidget() && w->parentWidget()->objectName() == "controlArea")
            return w->objectName();
    }
    // Empty when the walk reaches the window, or starts at null, without meeting a control under
    // controlArea.
    return {};
}

} // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it. A slot
// ending in _data supplies the rows that the slot of the same name fetches with QFETCH.
class WinMainTest : public QObject {
    Q_OBJECT

private:
    // The environment is rebuilt for every test, so each test gets a new temporary home, an empty
    // recorder and a freshly loaded tide table. Holding it by pointer lets cleanup check the
    // recorder first and destroy the environment afterwards.
    std::unique_ptr<WindowTestEnvironment> env;
    // Thursday 14 July 2022, 15:20:45 in Vancouver.
    const QDateTime now = QDateTime(QDate(2022, 7, 14), QTime(15, 20, 45), Qt::LocalTime);

private slots:
    void init()
    {
        // Must come before SetNow and before any winMain exists: it sets TZ, HOME and the table
        // that the window reads while it opens.
        env = std::make_unique<WindowTestEnvironment>();
        WindowTestEnvironment::SetNow(now);
    }
    void cleanup()
    {
        // Prints every report first, so a failing check shows what was reported. Tests that expect
        // reports clear the list themselves before cleanup runs.
        for (const RecordedMessage& m : env->recording.recorder.messages)
            qWarning("unexpected report: %s", m.text.c_str());
        QVERIFY(env->recording.recorder.messages.empty());
        // Destroying the environment clears the clock source, unloads the table and removes the
        // temporary home.
        env.reset();
    }

    // The width is 1000 at both limits, so only the height can change, from 520 to 750.
    void windowFrame()
    {
        winMain w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Korvale Tidal Currents"));
        QCOMPARE(w.size(), QSize(1000, 520));
        QCOMPARE(w.minimumSize(), QSize(1000, 520));
        QCOMPARE(w.maximumSize(), QSize(1000, 750));
        const Qt::WindowFlags flags = w.windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowMaximizeButtonHint);
        QVERIFY(flags & Qt::CustomizeWindowHint);
        // CustomizeWindowHint turns off the default title-bar buttons, so only the hinted ones
        // remain. This check shows the close button is not among them.
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    }

    // The bar is created without a parent and handed to the window. Its hinted height is added to
    // both limits while the width stays fixed. For a 24-point bar the limits become 1000×544 and
    // 1000×774.
    void menuBarAddsItsHeightToTheLimits()
    {
        winMain w;
        auto* bar = new QMenuBar;
        bar->addMenu("&File");
        w.InstallMenuBar(bar);
        const int h = bar->sizeHint().height();
        QVERIFY(h > 0);
        QCOMPARE(w.minimumSize(), QSize(1000, 520 + h));
        QCOMPARE(w.maximumSize(), QSize(1000, 750 + h));
    }

    // Each row holds a control name, its rectangle at a height of 520 and its rectangle at 750, so
    // the window grows by 230. Controls below the chart move down by 230, for example pbQuit from
    // y 480 to 710. The chart grows from 200 to 430 high. The top row and labExplainTime keep
    // their places.
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("atStart");
        QTest::addColumn<QRect>("tallest"); // after growing 230 points
        auto row = [](const char* name, QRect start, QRect tall) { QTest::newRow(name) << name << start << tall; };
        row("rectDateTimeChooser", { 578, 275, 322, 225 }, { 578, 505, 322, 225 });
        row("dtpAny", { 600, 315, 298, 155 }, { 600, 545, 298, 155 });
        row("labSelectedDateTime", { 600, 279, 214, 20 }, { 600, 509, 214, 20 });
        row("labExplainTime", { 598, 471, 282, 20 }, { 598, 471, 282, 20 });
        row("pbQuit", { 920, 480, 60, 20 }, { 920, 710, 60, 20 });
        row("pbHelp", { 20, 20, 25, 25 }, { 20, 20, 25, 25 });
        row("pbNow", { 57, 20, 80, 25 }, { 57, 20, 80, 25 });
        row("labDateNow", { 156, 20, 329, 20 }, { 156, 20, 329, 20 });
        row("lbCurrentChart", { 20, 57, 960, 200 }, { 20, 57, 960, 430 });
        row("cnvCover", { 375, 306, 110, 150 }, { 375, 536, 110, 150 });
        row("dtpShow", { 20, 324, 146, 155 }, { 20, 554, 146, 155 });
        row("labDateFromCalendar", { 37, 292, 100, 20 }, { 37, 522, 100, 20 });
        row("pbPrint", { 880, 20, 100, 20 }, { 880, 20, 100, 20 });
    }

    // Showing the window and waiting for exposure lets the layout run before any geometry is read.
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, atStart);
        QFETCH(QRect, tallest);
        winMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* control = w.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), atStart);
        w.resize(1000, 750);
        // The central widget fills the whole window only because no menu bar is installed here.
        QCOMPARE(w.centralWidget()->size(), QSize(1000, 750));
        QCOMPARE(control->geometry(), tallest);
        // Shrinking back must restore the starting rectangles, which shows that positions come
        // from the current height and do not build up across resizes.
        w.resize(1000, 520);
        QCOMPARE(control->geometry(), atStart);
    }

    // labChart's width depends on the font, so it is checked here instead of in the layout table.
    void chartLabelFitsEveryChartNumber()
    {
        winMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect at = w.labChart->geometry();
        QCOMPARE(at.topLeft(), QPoint(828, 279));
        QCOMPARE(at.height(), 20);
        QVERIFY(at.width() >= 60);
        // The chooser's rectangle starts at x 578 and is 322 wide, so its last pixel column is
        // 899; QRect::right is x + width − 1.
        QVERIFY(at.right() < 900); // inside the chooser's rectangle
        const QFontMetrics metrics(w.labChart->font());
        // The widest expected texts: a two-digit chart, and -1 for an instant beyond the table.
        for (const char* text : { "Chart: 43", "Chart: -1", "Chart: 38" })
            QVERIFY2(metrics.horizontalAdvance(text) <= at.width(), text);
        w.resize(1000, 750);
        // When the window reaches its tallest size, the label moves down by the same 230 points as
        // the chooser around it.
        QCOMPARE(w.labChart->geometry(), at.translated(0, 230));
    }

    // QObject keeps its children in the order they were added, so this list is the order in which
    // the window created its controls.
    void controlsAreCreatedInOrder()
    {
        winMain w;
        QStringList names;
        // Skips non-widget children such as layouts, which have no place in the expected list.
        for (QObject* child : w.centralWidget()->children()) {
            if (child->isWidgetType())
                names << child->objectName();
        }
        const QStringList expected { "rectDateTimeChooser", "dtpAny", "labChart", "labSelectedDateTime",
            "labExplainTime", "pbQuit", "pbHelp", "pbNow", "labDateNow", "lbCurrentChart", "cnvCover", "dtpShow",
            "labDateFromCalendar", "pbPrint" };
        QCOMPARE(names, expected);
    }

    // Apart from pbNow and pbPrint, every widget in the window is checked to have no tooltip.
    void captionsAndTooltips()
    {
        winMain w;
        QCOMPARE(w.pbQuit->text(), "Quit");
        QCOMPARE(w.pbNow->text(), "Now");
        QCOMPARE(w.pbPrint->text(), "Print PDF");
        QVERIFY(w.pbHelp->text().isEmpty());
        QCOMPARE(w.labExplainTime->text(), "To select a specific time move the hands of clock");
        QCOMPARE(w.labExplainTime->palette().color(QPalette::WindowText), QColor(0x92, 0x92, 0x92));
        QCOMPARE(w.labExplainTime->alignment(), Qt::AlignCenter);
        QCOMPARE(w.pbNow->toolTip(), "Display the chart number for current time");
        QCOMPARE(w.pbPrint->toolTip(), "Creates a PDF on the Desktop showing containing numbers for specified dates");
        for (QWidget* child : w.findChildren<QWidget*>()) {
            if (child != w.pbNow && child != w.pbPrint)
                QVERIFY2(child->toolTip().isEmpty(), qPrintable(child->objectName()));
        }
        for (QLabel* label : { w.labChart, w.labSelectedDateTime, w.labDateNow, w.labDateFromCalendar }) {
            QVERIFY(label->font().bold());
            QCOMPARE(label->textInteractionFlags() & Qt::TextSelectableByMouse, Qt::TextInteractionFlags());
        }
        QCOMPARE(w.cnvCover->focusPolicy(), Qt::NoFocus);
        // The cover image's size equals cnvCover's 110×150 rectangle in the layout table.
        QCOMPARE(Cover::Image().deviceIndependentSize(), QSizeF(110, 150));
    }

    void focusOrder()
    {
        winMain w;
        w.show();
        // Key clicks move focus only inside the active window, so the window is activated and the
        // test waits for it first.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.pbQuit->setFocus();
        QStringList visited { ownerName(QApplication::focusWidget(), w) };
        // A composite control can take several Tab presses among its own parts. Repeated owners
        // are therefore collapsed, and the loop stops at 8 owners, counting the return to pbQuit.
        // The cap of 40 presses ends the loop if focus never comes back round.
        for (int presses = 0; presses < 40 && visited.size() < 8; ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QString owner = ownerName(QApplication::focusWidget(), w);
            if (owner != visited.last())
                visited << owner;
        }
        const QStringList expected { "pbQuit", "pbHelp", "pbNow", "lbCurrentChart", "dtpShow", "dtpAny", "pbPrint",
            "pbQuit" };
        QCOMPARE(visited, expected);
    }

    // At the fixed start of Thursday 14 July 2022, the grid's 28 rows run from that day to 14 + 27
    // days, which is 10 August.
    void startShowsThePresentMomentAndTheFourWeeksFromToday()
    {
        winMain w;
        QVERIFY(w.labExplainTime->isVisibleTo(&w));
        QVERIFY(!w.labDateNow->isVisibleTo(&w));
        QCOMPARE(w.labDateNow->text(), "Selected Date");
        // Setting the pickers' dates at opening runs their change handlers.
        QVERIFY(w.labSelectedDateTime->isVisibleTo(&w));
        // The narrow no-break space before PM is what US English time formatting produces.
        QCOMPARE(w.labSelectedDateTime->text(), QString::fromUtf8("Jul 14, 2022 3:20\u202FPM"));
        QCOMPARE(w.labChart->text(), ChooserTexts::Chart(ChooserTexts::ChartAt(now)));
        // The clock's 45 seconds are gone: the chooser keeps only whole minutes, 15:20.
        QCOMPARE(w.dtpAny->Value(), local(2022, 7, 14, 15, 20));
        QVERIFY(w.labDateFromCalendar->isVisibleTo(&w));
        QCOMPARE(w.labDateFromCalendar->text(), "Jul 14, 2022");
        QCOMPARE(w.lbCurrentChart->Model().Cell(0, 0), "Jul 14, 2022 Thu");
        QCOMPARE(w.lbCurrentChart->Model().Cell(27, 0), "Aug 10, 2022 Wed");
        QCOMPARE(w.firstDateTime, local(2022, 7, 14));
        QCOMPARE(w.dateFirstRange, local(2022, 7, 14));
        QCOMPARE(w.dateLastRange, local(2022, 8, 10));
        // Starts false: no print has been cancelled yet.
        QCOMPARE(w.didCancelPDF, false);
    }

    void pickerLimits()
    {
        winMain w;
        // The earliest date is the same fixed value for both pickers. The latest is the table's
        // last grid start, which is 29 April 2027 for the compiled-in table.
        QCOMPARE(w.dtpShow->minimumDate(), QDate(2021, 6, 5));
        QCOMPARE(w.dtpAny->Calendar()->minimumDate(), QDate(2021, 6, 5));
        QCOMPARE(w.dtpShow->maximumDate(), TableDays::LatestGridStart().date());
        QCOMPARE(w.dtpAny->Calendar()->maximumDate(), TableDays::LatestGridStart().date());
        QCOMPARE(w.dtpShow->maximumDate(), QDate(2027, 4, 29));
    }

    void chooserChangeShowsItsDateAndChart_data()
    {
        QTest::addColumn<QDateTime>("picked");
        QTest::addColumn<QString>("text");
        // 13 March 2022 is the spring clock change in Vancouver. 01:30 comes before the skipped
        // hour and 04:05 after it.
        QTest::newRow("morning") << local(2022, 3, 13, 1, 30) << QString::fromUtf8("Mar 13, 2022 1:30\u202FAM");
        QTest::newRow("after the spring change")
            << local(2022, 3, 13, 4, 5) << QString::fromUtf8("Mar 13, 2022 4:05\u202FAM");
        QTest::newRow("evening") << local(2026, 12, 31, 23, 59) << QString::fromUtf8("Dec 31, 2026 11:59\u202FPM");
    }

    void chooserChangeShowsItsDateAndChart()
    {
        QFETCH(QDateTime, picked);
        QFETCH(QString, text);
        winMain w;
        w.dtpAny->SetValue(picked);
        QCOMPARE(w.labSelectedDateTime->text(), text);
        const int64_t chart = ChooserTexts::ChartAt(picked);
        // Any instant covered by the table gives a chart from 1 to 43.
        QVERIFY(chart >= 1 && chart <= 43);
        QCOMPARE(w.labChart->text(), "Chart: " + QString::number(chart));
    }

    void chooserLabelsShowTheClocksInstantOnChangeDays_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("text");
        // Builds each instant in UTC and converts it to Vancouver time, so instants that are
        // ambiguous or skipped in local time can still be named.
        const auto utc = [](int mo, int d, int h, int mi) {
            return QDateTime(QDate(2022, mo, d), QTime(h, mi), Qt::UTC).toLocalTime();
        };
        // 01:30 an hour on is skipped: the first instant after the skip.
        QTest::newRow("spring skip") << utc(3, 13, 9, 30) << int(Qt::Key_Up) << utc(3, 13, 10, 0)
                                     << QString::fromUtf8("Mar 13, 2022 3:00\u202FAM");
        // 01:59 of the first occurrence, a minute on: 01:00 of the second.
        QTest::newRow("autumn repeat") << utc(11, 6, 8, 59) << int(Qt::Key_Right) << utc(11, 6, 9, 0)
                                       << QString::fromUtf8("Nov 6, 2022 1:00\u202FAM");
    }

    void chooserLabelsShowTheClocksInstantOnChangeDays()
    {
        QFETCH(QDateTime, start);
        QFETCH(int, key);
        QFETCH(QDateTime, value);
        QFETCH(QString, text);
        winMain w;
        w.dtpAny->SetValue(start);
        QTest::keyClick(w.dtpAny->Clock(), Qt::Key(key));
        QCOMPARE(w.dtpAny->Value(), value);
        // The clock face follows the wall time of the new value: 180 minutes for 3:00 and 60
        // minutes for 1:00.
        QCOMPARE(w.dtpAny->Clock()->Minutes(), value.time().hour() * 60 + value.time().minute());
        QCOMPARE(w.labSelectedDateTime->text(), text);
        QCOMPARE(w.labChart->text(), "Chart: " + QString::number(ChooserTexts::ChartAt(value)));
    }

    // The chooser is moved away from the start first, so that a change to it after Now would show.
    void nowChangesOnlyItsLabelAndTheGridCalendar()
    {
        winMain w;
        w.dtpAny->SetValue(local(2022, 3, 13, 4, 5));
        const QString chooserText = w.labSelectedDateTime->text();
        const QString chartText = w.labChart->text();

        const QDateTime later(QDate(2023, 1, 2), QTime(8, 9, 10), Qt::LocalTime);
        WindowTestEnvironment::SetNow(later);
        QTest::mouseClick(w.pbNow, Qt::LeftButton);

        QVERIFY(w.labDateNow->isVisibleTo(&w));
        // The seconds (8:09:10) are dropped, and the chart for the same instant follows the time
        // on the same line.
        QCOMPARE(w.labDateNow->text(),
            QString::fromUtf8("Jan 2, 2023 8:09\u202FAM Chart: ") + QString::number(ChooserTexts::ChartAt(later)));
        QCOMPARE(w.dtpShow->selectedDate(), QDate(2023, 1, 2));
        QCOMPARE(w.lbCurrentChart->Model().Cell(0, 0), "Jan 2, 2023 Mon");
        QCOMPARE(w.dtpAny->Value(), local(2022, 3, 13, 4, 5));
        QCOMPARE(w.labSelectedDateTime->text(), chooserText);
        QCOMPARE(w.labChart->text(), chartText);
    }

    // The new clock source is set after the window opens, so only the handler, called directly,
    // sees the late instant, 00:30 PDT on 28 May.
    void nowAfterTheTableShowsMinusOne()
    {
        winMain w;
        // 07:30 UTC on 28 May 2027, a minute after the second-to-last row.
        const QDateTime late = QDateTime(QDate(2027, 5, 28), QTime(7, 30), Qt::UTC).toLocalTime();
        WindowTestEnvironment::SetNow(late);
        w.pbNow_Action();
        QVERIFY(w.labDateNow->text().endsWith(" Chart: -1"));
        // The calendar keeps to its limits; "Now" does not.
        QCOMPARE(w.dtpShow->selectedDate(), QDate(2027, 4, 29));
    }

    void calendarChangeFillsTheGrid_data()
    {
        QTest::addColumn<QDate>("picked");
        QTest::addColumn<QString>("firstRow");
        QTest::newRow("spring change") << QDate(2022, 3, 13) << "Mar 13, 2022 Sun";
        QTest::newRow("autumn change") << QDate(2022, 11, 6) << "Nov 6, 2022 Sun";
        // The last day the calendar allows, so that the grid's final row still has data.
        QTest::newRow("latest") << QDate(2027, 4, 29) << "Apr 29, 2027 Thu";
    }

    void calendarChangeFillsTheGrid()
    {
        QFETCH(QDate, picked);
        QFETCH(QString, firstRow);
        winMain w;
        w.dtpShow->setSelectedDate(picked); // as a click would
        const QDateTime midnight = LocalDays::Midnight(picked);
        QVERIFY(w.labDateFromCalendar->isVisibleTo(&w));
        // Dropping the last four characters removes the weekday, so "Mar 13, 2022 Sun" becomes
        // "Mar 13, 2022".
        QCOMPARE(w.labDateFromCalendar->text(), firstRow.left(firstRow.size() - 4));
        QCOMPARE(w.firstDateTime, midnight);
        QCOMPARE(w.dateFirstRange, midnight);
        // The range spans 28 days: the first day plus 27.
        QCOMPARE(w.dateLastRange, midnight.addDays(27));
        const ChartGridModel& grid = w.lbCurrentChart->Model();
        QCOMPARE(grid.rowCount(), 28);
        QCOMPARE(grid.Cell(0, 0), firstRow);
        // Each row is built independently, from the same day starts and row filling, and compared
        // with all 25 cells, the date column and 24 hour columns. On a day with a clock change,
        // the hours are checked against that day's own starts.
        const auto days = DayRows::Starts(midnight, GridFill::kRows);
        for (int r = 0; r < 28; ++r) {
            const auto expected = GridFill::Row(days[static_cast<size_t>(r)]);
            for (int c = 0; c < 25; ++c)
                QCOMPARE(grid.Cell(r, c), expected[static_cast<size_t>(c)]);
        }
    }

    // The range fields are set apart from firstDateTime first, so a change to either would be
    // visible.
    void updateListBoxLeavesThePdfRangeAlone()
    {
        winMain w;
        w.dateFirstRange = local(2022, 3, 1);
        w.dateLastRange = local(2022, 5, 1);
        w.firstDateTime = local(2022, 3, 20, 14, 30);
        w.UpdateListBox();
        // A mid-afternoon start still fills from the start of that day. The 28th row is 20 March
        // plus 27 days, which is 16 April.
        QCOMPARE(w.lbCurrentChart->Model().Cell(0, 0), "Mar 20, 2022 Sun");
        QCOMPARE(w.lbCurrentChart->Model().Cell(27, 0), "Apr 16, 2022 Sat");
        QCOMPARE(w.dtpShow->selectedDate(), QDate(2022, 3, 20));
        QCOMPARE(w.labDateFromCalendar->text(), "Mar 20, 2022");
        QCOMPARE(w.dateFirstRange, local(2022, 3, 1));
        QCOMPARE(w.dateLastRange, local(2022, 5, 1));
    }

    void gridLayout()
    {
        winMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ChartGridView& view = *w.lbCurrentChart;
        const ChartGridModel& grid = view.Model();
        QCOMPARE(grid.columnCount(), 25);
        QCOMPARE(grid.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Date");
        QCOMPARE(grid.headerData(12, Qt::Horizontal, Qt::DisplayRole).toString(), "12P");
        QCOMPARE(grid.headerData(24, Qt::Horizontal, Qt::DisplayRole).toString(), "12A");
        for (int r = 0; r < 28; ++r) {
            for (int c = 0; c < 25; ++c)
                QCOMPARE(grid.CellBorderLeftThick(r, c), c == 1);
        }
        QCOMPARE(grid.index(3, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignLeft | Qt::AlignVCenter);
        for (int c = 1; c < 25; ++c)
            QCOMPARE(grid.index(3, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);

        QCOMPARE(view.horizontalHeader()->sectionSize(0), 130);
        int total = 0;
        for (int c = 0; c < 25; ++c)
            total += view.horizontalHeader()->sectionSize(c);
        // The column widths add up exactly to the viewport, which is why no horizontal scroll bar
        // is ever needed.
        QCOMPARE(total, view.viewport()->width());
        QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(view.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(view.horizontalHeader()->sectionResizeMode(5), QHeaderView::Fixed);
        QVERIFY(!view.horizontalHeader()->sectionsMovable());
        QCOMPARE(view.selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(view.font().families().value(0), "Menlo");
        QCOMPARE(view.font().styleHint(), QFont::Monospace);
    }

    void headingsCarryTheirMeaningAsTooltips_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("tip");
        QTest::newRow("Date") << 0 << "Day, in your time zone";
        // Column c holds the chart at the start of hour c: column 1 is 1 AM and column 15 is 3 PM.
        QTest::newRow("1A") << 1 << QString::fromUtf8("Chart at 1:00\u202FAM, the start of the hour");
        QTest::newRow("3P") << 15 << QString::fromUtf8("Chart at 3:00\u202FPM, the start of the hour");
    }

    void headingsCarryTheirMeaningAsTooltips()
    {
        QFETCH(int, column);
        QFETCH(QString, tip);
        winMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QHeaderView* header = w.lbCurrentChart->horizontalHeader();
        QCOMPARE(header->model()->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString(), tip);
        // As the mouse resting on the heading asks for it.
        const QPoint at(
            header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
        // Sends the same help event a resting mouse would produce, at the middle of the column's
        // heading.
        QHelpEvent event(QEvent::ToolTip, at, header->viewport()->mapToGlobal(at));
        QApplication::sendEvent(header->viewport(), &event);
        // Polls, because the tooltip may appear after the event has returned.
        QTRY_COMPARE(QToolTip::text(), tip);
        // Hidden, so that the tip does not carry over into later tests.
        QToolTip::hideText();
    }

    // Scrolled down with a later day picked, then restarted at a day: that
    // day is the top row in view and nothing else stays picked.
    void aRestartShowsThePickedDayFirst_data()
    {
        QTest::addColumn<bool>("fromPrint");
        QTest::newRow("left calendar") << false;
        QTest::newRow("date range dialog's first day") << true;
    }

    void aRestartShowsThePickedDayFirst()
    {
        QFETCH(bool, fromPrint);
        const QDate picked(2026, 12, 19);
        winMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ChartGridView& view = *w.lbCurrentChart;
        // The view is scrolled so that row 20 is at the top and row 21 is current. Both checks
        // below confirm that the view is really off its first row before the restart.
        view.scrollTo(view.Model().index(20, 3), QAbstractItemView::PositionAtTop);
        view.setCurrentIndex(view.Model().index(21, 3)); // picks the row, as a click on a cell would
        QVERIFY(!view.selectionModel()->selectedIndexes().isEmpty());
        QVERIFY(view.rowAt(0) > 0);

        // For each modal dialog the window opens, this handler runs in place of the dialog's own
        // event loop. It picks a four-day range starting at the chosen day and accepts.
        ModalRecorder shown([&](QDialog& d) {
            auto& dialog = static_cast<winDateRange&>(d);
            dialog.dtpFirst->setSelectedDate(picked);
            dialog.dtpLast->setSelectedDate(picked.addDays(3));
            dialog.pbOK->click();
            return int(QDialog::Accepted);
        });
        if (fromPrint) {
            // The Desktop folder is created inside the temporary home, so anything the print
            // writes stays there.
            std::filesystem::create_directories(std::filesystem::path(env->home.path().toStdString()) / "Desktop");
            w.pbPrint->click();
            QCOMPARE(shown.dialogs.size(), size_t(1));
        } else {
            w.dtpShow->setSelectedDate(picked); // as a click would
        }

        QCOMPARE(view.Model().Cell(0, 0), "Dec 19, 2026 Sat");
        QCOMPARE(view.rowAt(0), 0);
        // The view scrolls back to the top, and the picked row is dropped. The current cell moves
        // to row 0 but keeps column 3.
        QCOMPARE(view.verticalScrollBar()->value(), 0);
        QVERIFY(view.selectionModel()->selectedIndexes().isEmpty());
        QCOMPARE(view.currentIndex().row(), 0);
        QCOMPARE(view.currentIndex().column(), 3);
    }

    void cellBackground_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("ops");
        // The recording surface is 34×30, so each fill covers the whole cell.
        const QString fill = "fill 0 0 34 30";
        // Even rows use the pale green band and odd rows the pale yellow band. Green is always
        // left as the drawing color afterwards.
        QTest::newRow("even day column") << 0 << 0 << QStringList { "color DCFFDC", fill, "color 00FF00" };
        QTest::newRow("odd hour") << 1 << 5 << QStringList { "color FFFFDC", fill, "color 00FF00" };
        // Columns 6, 12 and 24 also get green at 90 percent transparency. The next column after 5
        // is tinted, but 5 itself is not.
        QTest::newRow("even 6A") << 2 << 6
                                 << QStringList { "color DCFFDC", fill, "color 00FF00", "transparency 90", fill };
        QTest::newRow("odd 12A") << 27 << 24
                                 << QStringList { "color FFFFDC", fill, "color 00FF00", "transparency 90", fill };
        // Row 40 lies past the 28 rows, yet it is painted the same way, following only the row's
        // parity and the column.
        QTest::newRow("row without data")
            << 40 << 12 << QStringList { "color DCFFDC", fill, "color 00FF00", "transparency 90", fill };
    }

    void cellBackground()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QStringList, ops);
        winMain w;
        RecordingSurface g(34, 30);
        // Returns false in every listed case.
        QCOMPARE(w.lbCurrentChart_CellBackgroundPaint(g, row, column), false);
        QCOMPARE(g.ops, ops);
    }

    void headingBackground_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<QStringList>("ops");
        // Headings 6A, 12P, 6P and 12A get a stronger tint, 70 percent transparency, over the
        // 24-point-high heading.
        const QStringList tint { "color 00FF00", "transparency 70", "fill 0 0 34 24" };
        QTest::newRow("Date") << 0 << false << QStringList {};
        QTest::newRow("5A") << 5 << false << QStringList {};
        QTest::newRow("6A") << 6 << true << tint;
        QTest::newRow("12P") << 12 << true << tint;
        QTest::newRow("6P") << 18 << true << tint;
        QTest::newRow("12A") << 24 << true << tint;
    }

    void headingBackground()
    {
        QFETCH(int, column);
        QFETCH(bool, drawn);
        QFETCH(QStringList, ops);
        winMain w;
        RecordingSurface g(34, 24);
        // Returns true exactly when it drew something.
        QCOMPARE(w.lbCurrentChart_HeaderBackgroundPaint(g, column), drawn);
        QCOMPARE(g.ops, ops);
    }

    void paintedGridShowsTheBandsAndTints()
    {
        winMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Removes the selection, so that no highlight covers the probed cells.
        w.lbCurrentChart->clearSelection();
        const QImage shot = w.lbCurrentChart->viewport()->grab().toImage();
        auto colourAt = [&](int row, int column) {
            const QRect cell = w.lbCurrentChart->visualRect(w.lbCurrentChart->Model().index(row, column));
            // Reads the top-right corner of each cell, away from its centered text.
            return QColor(shot.pixel(cell.right() - 3, cell.top() + 2)); // a corner clear of the text
        };
        auto near = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) <= 1 && std::abs(a.green() - b.green()) <= 1
                && std::abs(a.blue() - b.blue()) <= 1;
        };
        QCOMPARE(colourAt(0, 3), QColor(0xDC, 0xFF, 0xDC));
        QCOMPARE(colourAt(1, 3), QColor(0xFF, 0xFF, 0xDC));
        QCOMPARE(colourAt(1, 0), QColor(0xFF, 0xFF, 0xDC));
        // 10 % green over the bands: each other channel keeps about 90 %.
        QVERIFY2(near(colourAt(0, 6), QColor(198, 255, 198)), qPrintable(colourAt(0, 6).name()));
        QVERIFY2(near(colourAt(1, 12), QColor(229, 255, 198)), qPrintable(colourAt(1, 12).name()));
    }

    void aSixWeekMonthFitsBothCalendars_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("weeks from Sunday") << "en_US";
        QTest::newRow("weeks from Monday") << "de_DE";
    }

    void aSixWeekMonthFitsBothCalendars()
    {
        QFETCH(QString, locale);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        // The default locale is restored however the test ends, so later tests keep their starting
        // locale.
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        winMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // October 2022 runs from a Saturday to a Monday: six week rows whether
        // the week starts on Sunday or on Monday.
        const QDate month(2022, 10, 1);
        w.dtpShow->setSelectedDate(month);
        w.dtpAny->Calendar()->setSelectedDate(month);
        // Both calendars are checked: the standalone one and the one inside the date-and-time
        // chooser.
        for (DatePicker* calendar : { w.dtpShow, w.dtpAny->Calendar() }) {
            const auto* days = calendar->findChild<QTableView*>();
            QVERIFY(days);
            const QAbstractItemModel& model = *days->model();
            const QRect shown = days->viewport()->rect();
            int firstRow = -1;
            int lastRow = -1;
            // Row 0 of each calendar holds the day names. With October 2022 there are six week
            // rows after it, whichever day starts the week.
            for (int row = 0; row < model.rowCount(); ++row) {
                for (int column = 0; column < model.columnCount(); ++column) {
                    const QModelIndex cell = model.index(row, column);
                    const QString text = model.data(cell).toString();
                    const QRect at = days->visualRect(cell);
                    // Each cell must lie wholly inside the visible table.
                    QVERIFY2(shown.contains(at), qPrintable(text + " lies outside the calendar"));
                    // The day number is drawn whole, without an ellipsis.
                    QVERIFY(at.width() >= days->fontMetrics().horizontalAdvance(text));
                    if (text == "1" && firstRow < 0)
                        firstRow = row;
                    if (text == "31")
                        lastRow = row;
                }
            }
            // Below the day names, the 1st stands in the first row and the
            // 31st (September has 30 days) in the last.
            QCOMPARE(firstRow, 1);
            QCOMPARE(lastRow, model.rowCount() - 1);
        }
    }

    void handlerFailuresAreReportedAndTheWindowStillOpens()
    {
        // Without a table, both pickers fail when the window opens them, and each failure is
        // reported instead of stopping construction.
        TideCurrent::UseTable(nullptr); // no table: the pickers have no latest date
        {
            winMain w;
            QVERIFY(!w.labSelectedDateTime->isVisibleTo(&w));
            QVERIFY(!w.labDateFromCalendar->isVisibleTo(&w));
            QCOMPARE(w.lbCurrentChart->Model().rowCount(), 28);
            // Unfilled, the rows show their short dates from today.
            QCOMPARE(w.lbCurrentChart->Model().Cell(0, 0), "7/14/22");
            QCOMPARE(w.lbCurrentChart->Model().Cell(27, 0), "8/10/22");
            QCOMPARE(w.lbCurrentChart->Model().Cell(0, 1), "");
        }
        auto& messages = env->recording.recorder.messages;
        // Exactly two reports, in the order dtpAny then dtpShow, which is also the order in which
        // the controls are created.
        QCOMPARE(messages.size(), size_t(2));
        QCOMPARE(QString::fromStdString(messages[0].text),
            "std::runtime_error in winMain.dtpAny.Open\n\nWINDOW: winMain\nCONTROL: dtpAny\nEVENT: Open\n"
            "TYPE: std::runtime_error\nERROR CODE: 0\nERROR MESSAGE: The tide table is not loaded");
        QVERIFY(messages[1].text.starts_with("std::runtime_error in winMain.dtpShow.Open\n\nWINDOW: winMain\n"
                                             "CONTROL: dtpShow\nEVENT: Open\n"));
        const std::vector<std::string> log { "Exception - winMain.dtpAny.Open", "Exception - winMain.dtpShow.Open" };
        QCOMPARE(env->recording.recorder.log, log);
        // Cleared, so that cleanup's check for unexpected reports passes.
        messages.clear();
    }

    void gridCellsOutsideTheRowsRaise()
    {
        ChartGridModel grid;
        grid.AddRow({ "a" });
        // With one row, row 1 is past the end, and so are row −1 and column 25; the columns run 0
        // to 24.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.SetCell(1, 0, "x"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.SetRow(-1, {}));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.SetCell(0, 25, "x"));
        // The failing calls left the existing cell unchanged.
        QCOMPARE(grid.Cell(0, 0), "a");
    }

    void helpButtonShowsTopicOne()
    {
        // The help dictionary is filled first, so that a topic is available to show.
        Help::FillDictionaryFromHELP_TEXT();
        ModalRecorder shown;
        winMain w;
        QTest::mouseClick(w.pbHelp, Qt::LeftButton);
        // Exactly one dialog opens, and it has a title.
        QCOMPARE(shown.dialogs.size(), size_t(1));
        QVERIFY(!shown.dialogs[0].title.isEmpty());
    }

    void printCancelledWritesNothing()
    {
        // A recorder with no handler answers each dialog with Cancel, as the note on this line
        // says.
        ModalRecorder shown; // closes the date range dialog with Cancel
        winMain w;
        const QDateTime first = w.firstDateTime;
        QTest::mouseClick(w.pbPrint, Qt::LeftButton);
        QCOMPARE(shown.dialogs.size(), size_t(1));
        QVERIFY(w.didCancelPDF);
        // A cancelled print leaves the grid's first day as it was.
        QCOMPARE(w.firstDateTime, first);
        const auto desktop = std::filesystem::path(env->home.path().toStdString()) / "Desktop";
        // The temporary home has no Desktop unless a test creates one. Either way, the folder must
        // not gain a file.
        QVERIFY(!std::filesystem::exists(desktop) || std::filesystem::is_empty(desktop));
    }
};

// Creates the application object and runs every test slot. The moc include that follows is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(WinMainTest)
#include "winMainTest.moc"
