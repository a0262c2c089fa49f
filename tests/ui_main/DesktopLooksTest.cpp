// The windows on the desktops people run, offscreen: under a dark theme every
// text reads at 4.5:1 or better against what lies under it (the two hints
// excepted); at larger fonts and under a style sheet no date, time, chart or
// day number is cut, also after a font change while the program runs. The
// figures are printed for the record.
#include "ChartGridDelegate.h"
#include "ChartGridHeader.h"
#include "ChartGridView.h"
#include "DatePicker.h"
#include "DateTimeChooser.h"
#include "FilledRectangle.h"
#include "LooksMeasure.h"
#include "SizingEnvironment.h"
#include "WindowTestSupport.h"
#include "winDateRange.h"
#include "winMain.h"
#include "winReportError.h"
#include "winShowText.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace LooksMeasure;

namespace {

// A dark theme as GNOME's Adwaita dark or KDE's Breeze dark set it.
QPalette darkPalette()
{
    QPalette p;
    // Text #EEEEEE is drawn on a window of #353535 and a base of #2A2A2A; every role is set here,
    // so unset roles keep QPalette's defaults only where none is named.
    const QColor window(0x35, 0x35, 0x35), base(0x2A, 0x2A, 0x2A), text(0xEE, 0xEE, 0xEE);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    p.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x30));
    p.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(0xA0, 0xA0, 0xA0));
    return p;
}

// What fell short in the present test; every figure is printed before the
// test fails, so one run shows them all.
QStringList shortfalls;

// Records a shortfall and carries on rather than failing at once; cleanup() joins the list and
// fails the test a single time.
void expect(bool ok, const QString& what)
{
    if (!ok)
        shortfalls << what;
}

struct Sample {
    QString name;
    QRect area; // in the grabbed window's pixels
};

// Grabs `window` and measures each sample; fails below 4.5:1.
void checkContrast(QWidget& window, const std::vector<Sample>& samples)
{
    // The window is rendered into an image, so each sample's area must be given in this window's
    // pixels, as RectIn gives it.
    const QImage image = window.grab().toImage();
    for (const Sample& s : samples) {
        const Contrast c = TextContrast(image, s.area);
        qInfo(
            "contrast %s: %.2f:1 (#%06x on #%06x)", qPrintable(s.name), c.ratio, c.ink & 0xFFFFFF, c.ground & 0xFFFFFF);
        // The failure text carries the measured ratio to two decimals, e.g. "grid row 0 column 1
        // at 3.87:1".
        expect(c.ratio >= 4.5, QStringLiteral("%1 at %2:1").arg(s.name).arg(c.ratio, 0, 'f', 2));
    }
}

// A cell of an item view, less a few pixels at its left (a grid cell's
// thick border) and a pixel elsewhere.
Sample cellSample(const QString& name, QAbstractItemView* view, const QModelIndex& index, QWidget* top)
{
    // visualRect is in viewport coordinates, so the viewport is mapped to the top window.
    // adjusted(3, 1, -1, -1) turns a 40×20 cell at (0, 0) into 36×18 at (3, 1).
    return { name, RectIn(view->viewport(), top, view->visualRect(index).adjusted(3, 1, -1, -1)) };
}

Sample widgetSample(QWidget* w, QWidget* top)
{
    // The sample takes the widget's objectName as its name, so unnamed widgets print an empty
    // name.
    return { w->objectName(), RectIn(w, top) };
}

// Every day number of `calendar`'s month view is whole.
void checkCalendarDays(const QString& what, QCalendarWidget* calendar)
{
    // The month view is the calendar's internal table, found as its only or first QTableView
    // child.
    auto* days = calendar->findChild<QTableView*>();
    // Starts far above any real slack, so the first cell replaces it; the cell with the least room
    // left over is printed afterwards.
    double worst = 1e9;
    Fit worstFit;
    // Row 0 of the calendar's model holds the weekday headings, so day numbers are measured from
    // row 1 on.
    for (int row = 1; row < days->model()->rowCount(); ++row)
        for (int column = 0; column < days->model()->columnCount(); ++column) {
            const QModelIndex index = days->model()->index(row, column);
            // FontRole may carry only some attributes, such as bold; resolve fills the rest, like
            // the point size, from the view's font.
            const QFont font = index.data(Qt::FontRole).value<QFont>().resolve(days->font());
            const Fit fit = CellFit(days, index, font);
            expect(fit.fits(),
                QStringLiteral("%1 day %2: %3 px in %4 px")
                    .arg(what, index.data().toString())
                    .arg(fit.text)
                    .arg(fit.room));
            // Slack goes negative for a cut day, and the most negative one is then the one
            // printed.
            if (fit.room - fit.text < worst) {
                worst = fit.room - fit.text;
                worstFit = fit;
            }
        }
    qInfo("fit %s days: widest %.1f px in %.1f px", qPrintable(what), worstFit.text, worstFit.room);
}

void checkLabel(const QString& what, const QLabel* label)
{
    const Fit fit = LabelFit(label);
    qInfo("fit %s %s \"%s\": %.1f px in %.1f px (%.2f pt drawn)", qPrintable(what), qPrintable(label->objectName()),
        qPrintable(label->text()), fit.text, fit.room, DrawnFont(label).pointSizeF());
    expect(fit.fits(),
        QStringLiteral("%1 %2 \"%3\": %4 px in %5 px")
            .arg(what, label->objectName(), label->text())
            .arg(fit.text)
            .arg(fit.room));
}

// The grid's day and hour cells in the font the delegate draws them in.
void checkGridCells(const QString& what, ChartGridView* grid)
{
    // The delegate sets the font it draws a cell in through initStyleOption, so the measurement
    // uses that font, not the view's.
    auto* delegate = dynamic_cast<ChartGridDelegate*>(grid->itemDelegate());
    for (int column : { 0, 1, 12, 24 }) {
        const QModelIndex index = grid->model()->index(0, column);
        QStyleOptionViewItem option;
        option.initFrom(grid->viewport());
        // Seeded with the grid's font, so a delegate that leaves the font alone is measured with
        // the grid's font.
        option.font = grid->font();
        option.rect = grid->visualRect(index);
        delegate->initStyleOption(&option, index);
        const Fit fit = CellFit(grid, index, option.font);
        qInfo("fit %s grid column %d \"%s\": %.1f px in %.1f px", qPrintable(what), column,
            qPrintable(index.data().toString()), fit.text, fit.room);
        expect(fit.fits(), QStringLiteral("%1 grid column %2").arg(what).arg(column));
    }
    // The hour headings in the font they are drawn in, against the section
    // less the margins a heading keeps on either side.
    QHeaderView* header = grid->horizontalHeader();
    const auto* chartHeader = dynamic_cast<ChartGridHeader*>(header);
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column : { 1, 12, 24 }) {
        const QString text = grid->model()->headerData(column, Qt::Horizontal).toString();
        // A plain header draws every heading in its own font.
        const QFont drawn = chartHeader ? chartHeader->LabelFont(column) : header->font();
        const Fit fit { QFontMetricsF(drawn).horizontalAdvance(text),
            double(header->sectionSize(column) - 2 * margin) };
        qInfo("fit %s heading %d \"%s\": %.1f px in %.1f px", qPrintable(what), column, qPrintable(text), fit.text,
            fit.room);
        expect(fit.fits(), QStringLiteral("%1 heading %2").arg(what).arg(column));
    }
}

} // namespace

class DesktopLooksTest : public QObject {
    Q_OBJECT

private:
    // A fresh environment is made in init() and dropped in cleanup(), so no test sees another's
    // settings.
    std::unique_ptr<WindowTestEnvironment> env;
    // Caught once before any test changes the application font, then restored after each test and
    // used as the base for the larger point sizes.
    QFont defaultFont;

    // Opens the main window with two-digit days selected. processEvents lets the layouts settle
    // before anything is measured.
    std::unique_ptr<winMain> openMain()
    {
        auto w = std::make_unique<winMain>();
        w->show();
        // Two-digit days and the longest texts the labels show.
        w->dtpAny->SetValue(QDateTime(QDate(2026, 12, 28), QTime(22, 48), Qt::LocalTime));
        w->pbNow->click();
        w->dtpShow->SetSelected(QDate(2026, 12, 28));
        QCoreApplication::processEvents();
        return w;
    }

private slots:
    void initTestCase() { defaultFont = QApplication::font(); }
    void init()
    {
        shortfalls.clear();
        env = std::make_unique<WindowTestEnvironment>();
        // Called after the environment exists, so every test starts from the same present moment,
        // 13 Dec 2026 15:25.
        WindowTestEnvironment::SetNow(QDateTime(QDate(2026, 12, 13), QTime(15, 25), Qt::LocalTime));
    }
    void cleanup()
    {
        // The shortfalls are read before the state is restored. QVERIFY2 comes last because it
        // returns on failure and would otherwise skip the restores.
        const QString failed = shortfalls.join(QStringLiteral("; "));
        shortfalls.clear();
        qApp->setStyleSheet(QString());
        QApplication::setFont(defaultFont);
        // The style's standard palette undoes the dark palette set by the contrast tests.
        QApplication::setPalette(QApplication::style()->standardPalette());
        env.reset();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    void darkMainWindowReads()
    {
        QApplication::setPalette(darkPalette());
        const auto w = openMain();
        ChartGridView* grid = w->lbCurrentChart;
        std::vector<Sample> samples;
        for (int row : { 0, 1 })
            for (int column : { 0, 1, 6 })
                samples.push_back(cellSample(QStringLiteral("grid row %1 column %2").arg(row).arg(column), grid,
                    grid->model()->index(row, column), w.get()));
        QHeaderView* header = grid->horizontalHeader();
        // Each heading's section less a pixel on every side, mapped from the header's viewport
        // into the window.
        for (int column : { 1, 6 })
            samples.push_back({ QStringLiteral("grid heading %1").arg(column),
                RectIn(header->viewport(), w.get(),
                    QRect(header->sectionViewportPosition(column) + 1, 1, header->sectionSize(column) - 2,
                        header->height() - 2)) });
        // The buttons are the theme's own drawing, text and all.
        for (QWidget* label : std::initializer_list<QWidget*> {
                 w->labChart, w->labSelectedDateTime, w->labDateNow, w->labDateFromCalendar })
            samples.push_back(widgetSample(label, w.get()));
        QCalendarWidget* calendar = w->dtpShow;
        auto* days = calendar->findChild<QTableView*>();
        // Samples all seven columns of model row 3 of the calendar's month view.
        for (int column = 0; column < 7; ++column)
            samples.push_back(cellSample(
                QStringLiteral("calendar day column %1").arg(column), days, days->model()->index(3, column), w.get()));
        checkContrast(*w, samples);
    }

    void darkDateRangeReads()
    {
        QApplication::setPalette(darkPalette());
        const auto w = openMain();
        winDateRange dialog(*w, w.get());
        dialog.show();
        QCoreApplication::processEvents();
        // Named here because the samples and failure texts take the widgets' object names.
        dialog.labFirst->setObjectName(QStringLiteral("labFirst"));
        dialog.labLast->setObjectName(QStringLiteral("labLast"));
        std::vector<Sample> samples;
        for (QWidget* control : std::initializer_list<QWidget*> { dialog.labFirst, dialog.labLast })
            samples.push_back(widgetSample(control, &dialog));
        auto* days = dialog.dtpFirst->findChild<QTableView*>();
        for (int column = 0; column < 7; ++column)
            samples.push_back(cellSample(
                QStringLiteral("first day column %1").arg(column), days, days->model()->index(3, column), &dialog));
        checkContrast(dialog, samples);
    }

    void darkMessageWindowsRead()
    {
        QApplication::setPalette(darkPalette());
        const auto w = openMain();
        auto* report = new winReportError(QStringLiteral("ERROR MESSAGE: the chart for 28 Dec 2026"));
        QCoreApplication::processEvents();
        auto* message = report->findChild<QLabel*>(QStringLiteral("labMessage"));
        // Only the first 300×20 pixels of the message label are sampled.
        checkContrast(
            *report, { { QStringLiteral("report labMessage"), RectIn(message, report, QRect(0, 0, 300, 20)) } });
        report->close();

        winShowText text;
        text.SetText(QStringLiteral("Chart 26 from 3:25 PM"));
        text.show();
        QCoreApplication::processEvents();
        auto* area = text.findChild<QPlainTextEdit*>();
        // Only the first 150×20 pixels of the text area's viewport are sampled.
        checkContrast(
            text, { { QStringLiteral("message text"), RectIn(area->viewport(), &text, QRect(0, 0, 150, 20)) } });
    }

    void largerFontsFit_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("styleSheet");
        QTest::newRow("10pt") << 10 << QString();
        QTest::newRow("12pt") << 12 << QString();
        QTest::newRow("14pt") << 14 << QString();
        // A point size of 0 leaves the application font alone, so this row enlarges text only
        // through the style sheet.
        QTest::newRow("styleSheet12pt") << 0 << QStringLiteral("QWidget { font-size: 12pt; }");
    }
    void largerFontsFit()
    {
        QFETCH(int, points);
        QFETCH(QString, styleSheet);
        const QString what = QString::fromLatin1(QTest::currentDataTag());
        if (points > 0) {
            QFont font = defaultFont;
            font.setPointSize(points);
            QApplication::setFont(font);
        }
        qApp->setStyleSheet(styleSheet);
        const auto w = openMain();
        for (const QLabel* label :
            { w->labChart, w->labSelectedDateTime, w->labDateNow, w->labDateFromCalendar, w->labExplainTime })
            checkLabel(what, label);
        // labChart's right edge must stay left of the chooser frame's right edge.
        expect(w->labChart->geometry().right() < w->rectDateTimeChooser->geometry().right(),
            what + " labChart overruns the chooser's border");
        checkCalendarDays(what + " dtpShow", w->dtpShow);
        checkCalendarDays(what + " dtpAny", w->dtpAny->Calendar());
        checkGridCells(what, w->lbCurrentChart);

        winDateRange dialog(*w, w.get());
        dialog.show();
        QCoreApplication::processEvents();
        dialog.labFirst->setObjectName(QStringLiteral("labFirst"));
        dialog.labLast->setObjectName(QStringLiteral("labLast"));
        dialog.labExplainRange->setObjectName(QStringLiteral("labExplainRange"));
        // Selects the 28th, as openMain does, so the range calendars also show two-digit days.
        dialog.dtpFirst->setSelectedDate(QDate(2026, 12, 28));
        QCoreApplication::processEvents();
        for (const QLabel* label : { dialog.labFirst, dialog.labLast, dialog.labExplainRange })
            checkLabel(what, label);
        checkCalendarDays(what + " dtpFirst", dialog.dtpFirst);
        checkCalendarDays(what + " dtpLast", dialog.dtpLast);
    }

    // On a screen smaller than the window the controls scroll inside it and
    // each can be brought into view; on a large one nothing changes.
    void smallScreenKeepsEveryControlReachable_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("Large") << QSize(1600, 1200) << false;
        QTest::newRow("LaptopAt150Percent") << QSize(910, 480) << true;
        QTest::newRow("Short") << QSize(1280, 400) << true;
    }
    void smallScreenKeepsEveryControlReachable()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, scrolls);
        // While this object lives, the screen's available area is a rectangle of the row's size at
        // the origin.
        const SizingEnvironment::ScopedOverride area({}, [screen] { return QRect(QPoint(0, 0), screen); });
        winMain w;
        w.show();
        QCoreApplication::processEvents();
        auto* scroll = qobject_cast<QScrollArea*>(w.centralWidget());
        // A scroll area becomes the central widget only when the window would not fit the screen.
        QCOMPARE(scroll != nullptr, scrolls);
        if (!scrolls) {
            // On a large screen the window keeps 1000×520 as both its size and its minimum.
            QCOMPARE(w.size(), QSize(1000, 520));
            QCOMPARE(w.minimumSize(), QSize(1000, 520));
            return;
        }
        QVERIFY(w.width() <= screen.width() && w.height() <= screen.height());
        QCOMPARE(scroll->widget()->objectName(), QStringLiteral("controlArea"));
        // The control area inside keeps at least the full 1000×520, so the controls scroll rather
        // than shrink.
        QVERIFY(scroll->widget()->width() >= 1000 && scroll->widget()->height() >= 520);
        for (QWidget* control : std::initializer_list<QWidget*> { w.pbPrint, w.pbQuit, w.pbNow, w.dtpAny, w.dtpShow }) {
            // Scrolls with zero margins, then checks that the control's whole rectangle lies
            // within the viewport.
            scroll->ensureWidgetVisible(control, 0, 0);
            const QRect seen = RectIn(control, scroll->viewport());
            QVERIFY2(scroll->viewport()->rect().contains(seen), qPrintable(control->objectName()));
        }
    }

    void chartStaysWholeAfterAFontChange_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("styleSheet");
        QTest::newRow("desktopFont14pt") << 14 << QString();
        QTest::newRow("styleSheet12pt") << 0 << QStringLiteral("QLabel { font-size: 12pt; }");
    }
    void chartStaysWholeAfterAFontChange()
    {
        QFETCH(int, points);
        QFETCH(QString, styleSheet);
        const auto w = openMain();
        // The chart label must fit at the default font first, so any later cut comes from the font
        // change.
        w->dtpAny->SetValue(QDateTime(QDate(2026, 12, 13), QTime(15, 25), Qt::LocalTime));
        expect(LabelFit(w->labChart).fits(), "labChart cut at the default font");
        if (points > 0) {
            QFont font = defaultFont;
            font.setPointSize(points);
            QApplication::setFont(font);
        }
        qApp->setStyleSheet(styleSheet);
        QCoreApplication::processEvents();
        // The application font of 14 pt and the 12 pt style sheet must each reach the label by
        // now.
        QVERIFY(w->labChart->font().pointSizeF() >= 12);
        checkLabel(QString::fromLatin1(QTest::currentDataTag()), w->labChart);
        checkCalendarDays(QString::fromLatin1(QTest::currentDataTag()) + " dtpShow", w->dtpShow);
    }
};

// QTEST_MAIN creates the application and runs the private slots. The .moc include is needed
// because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(DesktopLooksTest)
#include "DesktopLooksTest.moc"
