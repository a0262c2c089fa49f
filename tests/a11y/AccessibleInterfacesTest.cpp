// The accessible interfaces offscreen, as Qt hands them to a screen reader:
// the clock face's role, value, words and keys, the names of every control a
// user works, and the grid's headers. Qt sends accessibility events only to a
// live bridge, so the announcements are checked over AT-SPI instead
// (check_accessibility_tree.py).
#include "CalendarAccessibility.h"
#include "ChartGridView.h"
#include "ClockFace.h"
#include "CoverCanvas.h"
#include "DatePicker.h"
#include "DateTimeChooser.h"
#include "FakePrintHost.h"
#include "HelpWindowFrame.h"
#include "MainWindowAccessibility.h"
#include "WindowTestSupport.h"
#include "winDateRange.h"
#include "winMain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The expected spoken value for 925 minutes, 15:25. It has a narrow no-break space before "PM", so
// the comparison needs that exact character and not a plain blank.
const QString kThreeTwentyFive = QStringLiteral("3:25\u202fPM");

QString nameOf(QObject* object)
{
    // The returned interface is used without a null check, so callers must pass an object that has
    // an accessible interface.
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

bool isInteractive(QAccessible::Role role)
{
    // These are the roles a user acts on; others, such as labels and groupings, may stay unnamed.
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::ComboBox:
    case QAccessible::Table:
    case QAccessible::MenuItem:
    case QAccessible::EditableText:
        return true;
    default:
        return false;
    }
}

// The interactive parts under `iface` that have no name ("role: object name").
void collectUnnamed(QAccessibleInterface* iface, QStringList& unnamed)
{
    if (!iface)
        return;
    // A name of only blanks counts as no name. Each entry holds the role's number and the object
    // name, which is empty when the interface has no object.
    if (isInteractive(iface->role()) && iface->text(QAccessible::Name).trimmed().isEmpty())
        unnamed
            << QStringLiteral("%1: %2").arg(iface->role()).arg(iface->object() ? iface->object()->objectName() : "");
    // The descent stops only at a table that has rows; an empty table is still walked into.
    if (iface->tableInterface() && iface->tableInterface()->rowCount() > 0)
        return; // cells are named by their texts
    for (int i = 0; i < iface->childCount(); ++i)
        collectUnnamed(iface->child(i), unnamed);
}

// The name of the first header cell; Qt hands header cells over unowned, so
// they go into its cache, as a bridge does with them.
QString firstHeaderName(const QList<QAccessibleInterface*>& cells)
{
    // Registering passes the cells to Qt's cache, which then frees them.
    for (QAccessibleInterface* cell : cells)
        QAccessible::registerAccessibleInterface(cell);
    return cells.isEmpty() ? QString() : cells.first()->text(QAccessible::Name);
}

QStringList unnamedControls(QWidget& window)
{
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(&window), unnamed);
    return unnamed;
}

} // namespace

class AccessibleInterfacesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<WindowTestEnvironment> env;

private slots:
    void init()
    {
        // Each test gets a fresh environment with a fixed local "now", so windows built from the
        // current time show the same days on every run.
        env = std::make_unique<WindowTestEnvironment>();
        WindowTestEnvironment::SetNow(QDateTime(QDate(2022, 7, 14), QTime(15, 20), Qt::LocalTime));
    }
    // Dropping the environment after each test lets the next init start from scratch.
    void cleanup() { env.reset(); }

    void clockFaceIsAnAdjustableTime()
    {
        ClockFace face(nullptr);
        // 925 minutes is 15 × 60 + 25, that is, 3:25 PM.
        face.SetMinutes(925);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&face);
        QCOMPARE(iface->role(), QAccessible::SpinBox);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Time of day"));
        QCOMPARE(iface->text(QAccessible::Value), kThreeTwentyFive);
        QVERIFY(iface->text(QAccessible::Description).contains("Left and Right arrow keys"));
        QAccessibleValueInterface* value = iface->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 925);
        QCOMPARE(value->minimumValue().toInt(), 0);
        // The range 0 to 1439 covers every minute of one day.
        QCOMPARE(value->maximumValue().toInt(), 1439);
        QCOMPARE(value->minimumStepSize().toInt(), 1);
        QAccessibleTextInterface* words = iface->textInterface();
        QVERIFY(words);
        QCOMPARE(words->text(0, words->characterCount()), kThreeTwentyFive);
        // The first four characters are the hour digit, the colon and the minutes.
        QCOMPARE(words->text(0, 4), QStringLiteral("3:25"));
    }

    void clockFaceFollowsKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("words");
        // Right and Left step one minute (925 ± 1); Up and Down step one hour (925 ± 60 gives 985
        // and 865).
        QTest::newRow("Right") << int(Qt::Key_Right) << 926 << QStringLiteral("3:26\u202fPM");
        QTest::newRow("Left") << int(Qt::Key_Left) << 924 << QStringLiteral("3:24\u202fPM");
        QTest::newRow("Up") << int(Qt::Key_Up) << 985 << QStringLiteral("4:25\u202fPM");
        QTest::newRow("Down") << int(Qt::Key_Down) << 865 << QStringLiteral("2:25\u202fPM");
    }
    void clockFaceFollowsKeys()
    {
        QFETCH(int, key);
        QFETCH(int, minutes);
        QFETCH(QString, words);
        ClockFace face(nullptr);
        face.SetMinutes(925);
        QTest::keyClick(&face, Qt::Key(key));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&face);
        QCOMPARE(iface->valueInterface()->currentValue().toInt(), minutes);
        QCOMPARE(iface->text(QAccessible::Value), words);
        // An end offset of -1 asks for the whole text.
        QCOMPARE(iface->textInterface()->text(0, -1), words);
    }

    void clockFaceTakesValuesAndActionsAsTheUsersOwn()
    {
        ClockFace face(nullptr);
        face.SetMinutes(925);
        QSignalSpy changes(&face, &ClockFace::TimeChanged);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&face);
        QAccessibleActionInterface* actions = iface->actionInterface();
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
        // Each increase or decrease action moves the clock by one minute, as a key would.
        actions->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(face.Minutes(), 926);
        actions->doAction(QAccessibleActionInterface::decreaseAction());
        actions->doAction(QAccessibleActionInterface::decreaseAction());
        QCOMPARE(face.Minutes(), 924);
        iface->valueInterface()->setCurrentValue(0);
        QCOMPARE(face.Minutes(), 0);
        iface->valueInterface()->setCurrentValue(1440); // outside the day: ignored
        QCOMPARE(face.Minutes(), 0);
        // Four signals: +1, −1, −1 and the set to 0. The ignored 1440 emits nothing.
        QCOMPARE(changes.size(), 4);
        QCOMPARE(changes.last().at(0).toInt(), 0);
    }

    void mainWindowControlsAreNamed()
    {
        winMain w;
        // No interactive part anywhere in the main window's tree may be without a name.
        QCOMPARE(unnamedControls(w), QStringList());
        QCOMPARE(nameOf(w.lbCurrentChart), QStringLiteral("Hourly chart numbers, four weeks"));
        QAccessibleInterface* cover = QAccessible::queryAccessibleInterface(w.cnvCover);
        QCOMPARE(cover->role(), QAccessible::Graphic);
        QCOMPARE(cover->text(QAccessible::Name), QStringLiteral("Cover"));
        QVERIFY(!cover->text(QAccessible::Description).isEmpty());
        for (QAbstractButton* half : { w.dtpAny->AmButton(), w.dtpAny->PmButton() })
            QCOMPARE(QAccessible::queryAccessibleInterface(half)->role(), QAccessible::RadioButton);
        // Both calendars are checked: the shown-date picker and the chooser's own calendar.
        for (QCalendarWidget* calendar : std::initializer_list<QCalendarWidget*> { w.dtpShow, w.dtpAny->Calendar() }) {
            QVERIFY(!nameOf(calendar).isEmpty());
            // Qt gives its month navigation buttons these object names; the test checks that they
            // carry readable names.
            QCOMPARE(nameOf(calendar->findChild<QWidget*>("qt_calendar_prevmonth")), QStringLiteral("Previous month"));
            QCOMPARE(nameOf(calendar->findChild<QWidget*>("qt_calendar_nextmonth")), QStringLiteral("Next month"));
        }
        QCOMPARE(nameOf(w.dtpAny->Clock()), QStringLiteral("Time of day"));
    }

    void chooserPartsAreReachedByTab()
    {
        winMain w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.dtpShow->setFocus();
        QList<QWidget*> visited;
        // The loop presses Tab at most 20 times and stops once focus reaches pbPrint. Along the
        // way it records, in order, each focused widget inside the chooser.
        for (int presses = 0; presses < 20 && QApplication::focusWidget() != w.pbPrint; ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (w.dtpAny->isAncestorOf(QApplication::focusWidget()))
                visited << QApplication::focusWidget();
        }
        QCOMPARE(QApplication::focusWidget(), w.pbPrint);
        // The first chooser part reached must lie inside its calendar, so Tab enters the chooser
        // at the calendar.
        QVERIFY(!visited.isEmpty() && w.dtpAny->Calendar()->isAncestorOf(visited.first()));
        QVERIFY(visited.contains(w.dtpAny->Clock()));
        // Either half is enough, since the test does not require both AM and PM to take Tab focus.
        QVERIFY(visited.contains(w.dtpAny->AmButton()) || visited.contains(w.dtpAny->PmButton()));
    }

    void gridHeadersAreHoursAndDays()
    {
        winMain w;
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(w.lbCurrentChart)->tableInterface();
        QVERIFY(table);
        // The grid has 28 day rows and 25 columns: the date column plus the 24 hours.
        QCOMPARE(table->rowCount(), 28);
        QCOMPARE(table->columnCount(), 25);
        const struct {
            int row, column;
            const char* columnHeader;
        } cases[] = { { 0, 1, "1A" }, { 0, 12, "12P" }, { 13, 6, "6A" }, { 27, 24, "12A" } };
        for (const auto& c : cases) {
            QAccessibleTableCellInterface* cell = table->cellAt(c.row, c.column)->tableCellInterface();
            QCOMPARE(firstHeaderName(cell->columnHeaderCells()), QString::fromLatin1(c.columnHeader));
            const QString day = w.lbCurrentChart->Model().Cell(c.row, 0);
            // A row's header name must equal the text of that row's date cell.
            QCOMPARE(firstHeaderName(cell->rowHeaderCells()), day);
        }
        // Row 13 lies 13 days after the first row under the fixed "now".
        QCOMPARE(w.lbCurrentChart->Model().Cell(13, 0), QStringLiteral("Jul 27, 2022 Wed"));
        // The date column serves as the row header, so the numbered vertical header stays hidden.
        QVERIFY(w.lbCurrentChart->verticalHeader()->isHidden());
    }

    void chartLabelKeepsItsTextAsItsName()
    {
        winMain w;
        QDateTime t(QDate(2022, 7, 14), QTime(15, 20), Qt::LocalTime);
        w.dtpAny->SetValue(t);
        // QLabel announces a new text only while it has no accessible name of its own.
        QVERIFY(w.labChart->accessibleName().isEmpty());
        // With no name of its own, the label's accessible name is its text.
        QCOMPARE(nameOf(w.labChart), w.labChart->text());
    }

    void dateRangeAndHelpWindowsAreNamed()
    {
        FakePrintHost host;
        host.dateFirstRange = QDateTime(QDate(2022, 7, 14), QTime(0, 0), Qt::LocalTime);
        // The first and last days are 27 days apart, 28 days counting both ends.
        host.dateLastRange = host.dateFirstRange.addDays(27);
        winDateRange range(host);
        QCOMPARE(unnamedControls(range), QStringList());
        QCOMPARE(nameOf(range.dtpFirst), QStringLiteral("First date"));
        QCOMPARE(nameOf(range.dtpLast), QStringLiteral("Last date"));
        QCOMPARE(QAccessible::queryAccessibleInterface(range.dtpFirst)->text(QAccessible::Description),
            QStringLiteral("First date included on PDF"));

        QDialog help;
        auto* text = new QPlainTextEdit(&help);
        // The help window's name and its text area's name both come from Build.
        HelpWindowFrame::Build(help, *text, QStringLiteral("Show Text Help"));
        QCOMPARE(unnamedControls(help), QStringList());
        QCOMPARE(nameOf(text), QStringLiteral("Help text"));
    }
};

QTEST_MAIN(AccessibleInterfacesTest)
#include "AccessibleInterfacesTest.moc"
