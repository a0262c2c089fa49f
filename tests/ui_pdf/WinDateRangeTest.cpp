/*
 * Checks the date range dialog on its own, built over a FakePrintHost whose range gives the
 * pickers their opening days. The tests cover layout and texts, the date limits taken from the
 * published tide table, and the two-day gap kept between the pickers. They also check how OK,
 * Cancel, closing and keys write back to the host, and the reports raised when no tide table is
 * loaded. The time zone, table and en_US date locale are set once for the run. Each test builds
 * its own dialog through openDialog, which resets the host first.
 */
#include "winDateRange.h"
#include "FakePrintHost.h"
#include "LocaleDateFormat.h"
#include "ModalRecorder.h"
#include "PdfTestSupport.h"
#include "RecordingReporter.h"
#include "TideCurrent.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <memory>

using PdfTest::Day;

class WinDateRangeTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScopedTimeZone> zone_;
    std::unique_ptr<PdfTest::PublishedTable> table_;
    // The dialog takes its opening range from this host, and the tests read its OK or Cancel
    // answer back from the same fields.
    FakePrintHost host_;

    // A dialog on the range 2023-01-10 .. 2023-02-06 (the grid's four weeks).
    std::unique_ptr<winDateRange> openDialog(QDate first = { 2023, 1, 10 }, QDate last = { 2023, 2, 6 })
    {
        // A fresh host clears didCancelPDF and any range from an earlier test before the dialog
        // reads the range.
        host_ = FakePrintHost();
        host_.dateFirstRange = first.startOfDay();
        host_.dateLastRange = last.startOfDay();
        return std::make_unique<winDateRange>(host_);
    }

    // The day grid inside a calendar widget is the item view that takes key focus; key and focus
    // tests aim at it rather than at the calendar itself.
    static QAbstractItemView* calendarView(QCalendarWidget* picker) { return picker->findChild<QAbstractItemView*>(); }

private slots:
    void initTestCase()
    {
        zone_ = std::make_unique<ScopedTimeZone>("America/Vancouver");
        table_ = std::make_unique<PdfTest::PublishedTable>();
        // Picker captions such as "Feb 4, 2023" are formatted in this locale, so the gap test's
        // expected labels depend on it.
        LocaleDateFormat::SetLocale("en_US");
    }
    void cleanupTestCase()
    {
        table_.reset();
        zone_.reset();
    }

    void controlsStandWhereTheyBelong_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("frame");
        // Each row names one control and its exact geometry inside the fixed 450 x 300 dialog.
        QTest::addRow("labFirst") << "labFirst" << QRect(20, 20, 136, 20);
        QTest::addRow("labLast") << "labLast" << QRect(288, 20, 135, 20);
        QTest::addRow("dtpFirst") << "dtpFirst" << QRect(20, 60, 165, 148);
        QTest::addRow("dtpLast") << "dtpLast" << QRect(288, 60, 142, 148);
        QTest::addRow("labExplainRange") << "labExplainRange" << QRect(20, 232, 410, 20);
        QTest::addRow("pbCancel") << "pbCancel" << QRect(258, 260, 80, 20);
        QTest::addRow("pbOK") << "pbOK" << QRect(350, 260, 80, 20);
    }
    void controlsStandWhereTheyBelong()
    {
        QFETCH(QString, control);
        QFETCH(QRect, frame);
        auto dialog = openDialog();
        // Maps the data rows' names to the dialog's widgets; at() throws for a name the data lists
        // but this map lacks.
        const std::map<QString, QWidget*> controls { { "labFirst", dialog->labFirst }, { "labLast", dialog->labLast },
            { "dtpFirst", dialog->dtpFirst }, { "dtpLast", dialog->dtpLast },
            { "labExplainRange", dialog->labExplainRange }, { "pbCancel", dialog->pbCancel },
            { "pbOK", dialog->pbOK } };
        QCOMPARE(controls.at(control)->geometry(), frame);
    }

    void windowTextsAndSize()
    {
        auto dialog = openDialog();
        QCOMPARE(dialog->windowTitle(), QString("PDF Contents"));
        // Equal minimum and maximum sizes pin the dialog at 450 x 300 even though the maximize
        // hint is set.
        QCOMPARE(dialog->minimumSize(), QSize(450, 300));
        QCOMPARE(dialog->maximumSize(), QSize(450, 300));
        QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);

        QCOMPARE(dialog->labFirst->text(), QString("First Date"));
        QCOMPARE(dialog->labLast->text(), QString("Last Date"));
        QCOMPARE(dialog->labFirst->toolTip(), QString("First date included on PDF"));
        QCOMPARE(dialog->labLast->toolTip(), QString("Last date included on PDF"));
        QCOMPARE(dialog->labExplainRange->text(),
            QString("Specify the first and last dates that you want the PDF to include."));
        for (QLabel* label : { dialog->labFirst, dialog->labLast, dialog->labExplainRange })
            QCOMPARE(label->alignment(), Qt::AlignCenter);
        QCOMPARE(dialog->labFirst->palette().color(QPalette::WindowText), QColor(Qt::black));
        // The explanation line uses its own brown text colour, while the captions stay black.
        QCOMPARE(dialog->labExplainRange->palette().color(QPalette::WindowText), QColor(0x93, 0x51, 0x00));
        QVERIFY(dialog->labExplainRange->font().pointSizeF() < dialog->labFirst->font().pointSizeF());

        QCOMPARE(dialog->pbCancel->text(), QString("Cancel"));
        QCOMPARE(dialog->pbOK->text(), QString("OK"));
        QVERIFY(dialog->pbOK->isDefault());
        QVERIFY(!dialog->pbCancel->isDefault());
    }

    void prepareShowTitlesTheDialog()
    {
        auto dialog = openDialog();
        ModalRecorder recorder;
        // PrepareShow runs the dialog modally, here under the recorder, which closes it. The title
        // seen while it is shown is "Date Range", not the "PDF Contents" it has before.
        dialog->PrepareShow();
        QCOMPARE(recorder.dialogs.size(), size_t(1));
        QCOMPARE(recorder.dialogs[0].title, QString("Date Range"));
        QCOMPARE(recorder.dialogs[0].className, QString("winDateRange"));
        QCOMPARE(recorder.dialogs[0].size, QSize(450, 300));
    }

    void pickersOfferTheTideTableDays()
    {
        auto dialog = openDialog();
        // Both pickers start on the table's first day. The first picker ends 29 days before the
        // last picker does: 2027-04-28 against 2027-05-27.
        QCOMPARE(dialog->dtpFirst->minimumDate(), QDate(2021, 6, 5));
        QCOMPARE(dialog->dtpFirst->maximumDate(), QDate(2027, 4, 28));
        QCOMPARE(dialog->dtpLast->minimumDate(), QDate(2021, 6, 5));
        QCOMPARE(dialog->dtpLast->maximumDate(), QDate(2027, 5, 27));
    }

    void opensOnTheHostRangeWithTheCaptions()
    {
        auto dialog = openDialog();
        // FirstDay and LastDay read the pickers back as local midnights. The captions keep their
        // plain texts until a picker changes.
        QCOMPARE(dialog->FirstDay(), Day(2023, 1, 10));
        QCOMPARE(dialog->LastDay(), Day(2023, 2, 6));
        QCOMPARE(dialog->labFirst->text(), QString("First Date"));
        QCOMPARE(dialog->labLast->text(), QString("Last Date"));
    }

    // The last day is kept at least two days after the first. Whichever picker the user changes
    // keeps the picked day and shows it in its caption. The other picker moves only when the gap
    // would shrink below two days, and then its caption shows its new day too.
    void gapIsKeptFromEitherSide_data()
    {
        QTest::addColumn<bool>("changeFirst");
        QTest::addColumn<QDate>("picked");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QString>("firstLabel");
        QTest::addColumn<QString>("lastLabel");
        // The dialog opens on 2023-01-10 .. 2023-02-06.
        QTest::addRow("first two days before last")
            << true << QDate(2023, 2, 4) << QDate(2023, 2, 4) << QDate(2023, 2, 6) << "Feb 4, 2023"
            << "Last Date";
        // First moved to 2023-02-05 leaves one day before 02-06, so last is pushed to 02-07.
        QTest::addRow("first one day before last")
            << true << QDate(2023, 2, 5) << QDate(2023, 2, 5) << QDate(2023, 2, 7) << "Feb 5, 2023"
            << "Feb 7, 2023";
        QTest::addRow("first on last") << true << QDate(2023, 2, 6) << QDate(2023, 2, 6) << QDate(2023, 2, 8)
                                       << "Feb 6, 2023"
                                       << "Feb 8, 2023";
        QTest::addRow("first after last")
            << true << QDate(2023, 3, 1) << QDate(2023, 3, 1) << QDate(2023, 3, 3) << "Mar 1, 2023"
            << "Mar 3, 2023";
        QTest::addRow("last two days after first")
            << false << QDate(2023, 1, 12) << QDate(2023, 1, 10) << QDate(2023, 1, 12) << "First Date"
            << "Jan 12, 2023";
        // Last moved to 2023-01-11 leaves one day after 01-10, so first is pulled back to 01-09.
        QTest::addRow("last one day after first")
            << false << QDate(2023, 1, 11) << QDate(2023, 1, 9) << QDate(2023, 1, 11) << "Jan 9, 2023"
            << "Jan 11, 2023";
        QTest::addRow("last before first")
            << false << QDate(2022, 12, 25) << QDate(2022, 12, 23) << QDate(2022, 12, 25) << "Dec 23, 2022"
            << "Dec 25, 2022";
        // The first picker holds its earliest day; the last day then keeps the gap.
        QTest::addRow("last on the earliest day")
            << false << QDate(2021, 6, 5) << QDate(2021, 6, 5) << QDate(2021, 6, 7) << "Jun 5, 2021"
            << "Jun 7, 2021";
        // The first picker's own latest day still gets its gap: last moves to 2027-04-30, inside
        // the last picker's limit of 2027-05-27.
        QTest::addRow("first on its latest day")
            << true << QDate(2027, 4, 28) << QDate(2027, 4, 28) << QDate(2027, 4, 30) << "Apr 28, 2027"
            << "Apr 30, 2027";
    }
    void gapIsKeptFromEitherSide()
    {
        QFETCH(bool, changeFirst);
        QFETCH(QDate, picked);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QString, firstLabel);
        QFETCH(QString, lastLabel);
        auto dialog = openDialog();
        (changeFirst ? dialog->dtpFirst : dialog->dtpLast)->setSelectedDate(picked);
        QCOMPARE(dialog->FirstDay(), first.startOfDay());
        QCOMPARE(dialog->LastDay(), last.startOfDay());
        QCOMPARE(dialog->labFirst->text(), firstLabel);
        QCOMPARE(dialog->labLast->text(), lastLabel);
    }

    // With first already on the earliest day, 2021-06-05, a last of 06-06 cannot pull first back.
    // Last is pushed to 06-07 instead, and only the last caption changes.
    void lastOnTheEarliestDayWhenTheFirstIsThere()
    {
        auto dialog = openDialog({ 2021, 6, 5 }, { 2021, 6, 20 });
        dialog->dtpLast->setSelectedDate({ 2021, 6, 6 });
        QCOMPARE(dialog->FirstDay(), Day(2021, 6, 5));
        QCOMPARE(dialog->LastDay(), Day(2021, 6, 7));
        QCOMPARE(dialog->labLast->text(), QString("Jun 7, 2021"));
    }

    void okWritesTheRangeAsLocalMidnights()
    {
        auto dialog = openDialog();
        // Set beforehand so the test sees OK clear it.
        host_.didCancelPDF = true;
        dialog->dtpFirst->setSelectedDate({ 2023, 3, 12 });
        dialog->dtpLast->setSelectedDate({ 2023, 4, 2 });
        dialog->pbOK->click();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(host_.dateFirstRange, Day(2023, 3, 12));
        QCOMPARE(host_.dateLastRange, Day(2023, 4, 2));
        // The stored first day carries the time 00:00, not just the right date.
        QCOMPARE(host_.dateFirstRange.time(), QTime(0, 0));
        QVERIFY(!host_.didCancelPDF);
    }

    void okUnchangedReturnsTheOpeningRange()
    {
        auto dialog = openDialog();
        dialog->pbOK->click();
        QCOMPARE(host_.dateFirstRange, Day(2023, 1, 10));
        QCOMPARE(host_.dateLastRange, Day(2023, 2, 6));
        QVERIFY(!host_.didCancelPDF);
    }

    void cancelKeepsTheRange()
    {
        auto dialog = openDialog();
        // A picked but unconfirmed day is discarded: the host still holds the opening range after
        // Cancel.
        dialog->dtpFirst->setSelectedDate({ 2023, 3, 12 });
        dialog->pbCancel->click();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(host_.didCancelPDF);
        QCOMPARE(host_.dateFirstRange, Day(2023, 1, 10));
        QCOMPARE(host_.dateLastRange, Day(2023, 2, 6));
    }

    void closingWithoutOkCountsAsCancel()
    {
        auto dialog = openDialog();
        // Cleared first, so only the close itself can set it.
        host_.didCancelPDF = false;
        ModalRecorder recorder([](QDialog& d) {
            d.close();
            return int(QDialog::Rejected);
        });
        dialog->PrepareShow();
        QVERIFY(host_.didCancelPDF);
        QCOMPARE(host_.dateFirstRange, Day(2023, 1, 10));
    }

    void keysMapToTheButtons_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("accepted");
        // Return or Enter accepts wherever the focus is, even on the Cancel button and inside
        // either calendar; Escape rejects, on OK as well.
        QTest::addRow("Return on Cancel") << "pbCancel" << int(Qt::Key_Return) << true;
        QTest::addRow("Enter on OK") << "pbOK" << int(Qt::Key_Enter) << true;
        QTest::addRow("Return in the first calendar") << "dtpFirst" << int(Qt::Key_Return) << true;
        QTest::addRow("Return in the last calendar") << "dtpLast" << int(Qt::Key_Return) << true;
        QTest::addRow("Escape on OK") << "pbOK" << int(Qt::Key_Escape) << false;
        QTest::addRow("Escape in the first calendar") << "dtpFirst" << int(Qt::Key_Escape) << false;
    }
    void keysMapToTheButtons()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, accepted);
        auto dialog = openDialog();
        // Preset to the opposite of the expected outcome, so the later check passes only if the
        // key wrote didCancelPDF.
        host_.didCancelPDF = accepted;
        // 2023-01-15 reaches the host only when the key accepts; a rejection leaves the opening
        // 2023-01-10.
        dialog->dtpFirst->setSelectedDate({ 2023, 1, 15 });
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QWidget* target = focus == "pbCancel" ? static_cast<QWidget*>(dialog->pbCancel)
            : focus == "pbOK"                 ? static_cast<QWidget*>(dialog->pbOK)
            : focus == "dtpFirst"             ? calendarView(dialog->dtpFirst)
                                              : calendarView(dialog->dtpLast);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
        // Lets the key's effects settle before visibility, result and the host are read.
        QCoreApplication::processEvents();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(accepted ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(host_.didCancelPDF, !accepted);
        QCOMPARE(host_.dateFirstRange, accepted ? Day(2023, 1, 15) : Day(2023, 1, 10));
    }

    void aWholeMonthFitsEachPicker()
    {
        auto dialog = openDialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        for (QCalendarWidget* picker : { dialog->dtpFirst, dialog->dtpLast }) {
            auto* days = picker->findChild<QTableView*>();
            QVERIFY(days);
            const int lastColumn = days->model()->columnCount() - 1;
            const int lastRow = days->model()->rowCount() - 1;
            QVERIFY(
                days->columnViewportPosition(lastColumn) + days->columnWidth(lastColumn) <= days->viewport()->width());
            // The last row may overhang the viewport by up to two pixels.
            QVERIFY(days->rowViewportPosition(lastRow) + days->rowHeight(lastRow) <= days->viewport()->height() + 2);
            // Every day number fits its cell whole, without an ellipsis.
            const QAbstractItemView* view = days;
            // sizeHintForColumn is called through the QAbstractItemView pointer because QTableView
            // declares its override protected.
            for (int column = 0; column <= lastColumn; ++column)
                QVERIFY(days->columnWidth(column) >= view->sizeHintForColumn(column));
        }
        dialog->close();
    }

    void withoutATideTableTheOpenHandlersReport()
    {
        RecordingScope recording;
        // The loaded table is kept and restored right after the dialog is built, so only
        // construction runs without one and later tests still have it.
        const auto table = TideCurrent::Table();
        TideCurrent::UseTable(nullptr);
        auto dialog = openDialog();
        TideCurrent::UseTable(table);
        // Each picker's open handler reports once, the first picker before the last.
        QCOMPARE(recording.recorder.log,
            (std::vector<std::string> {
                "Exception - winDateRange.dtpFirst.Open", "Exception - winDateRange.dtpLast.Open" }));
        // The first report names the window, control and event of the failing handler.
        QVERIFY(recording.recorder.messages.at(0).text.find(
                    "winDateRange.dtpFirst.Open\n\nWINDOW: winDateRange\nCONTROL: dtpFirst\nEVENT: Open")
            != std::string::npos);
    }

    void tabOrderStartsWithTheButtons()
    {
        auto dialog = openDialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->pbCancel->setFocus();
        QCOMPARE(QApplication::focusWidget(), dialog->pbCancel);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog->pbOK);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // From Cancel, Tab goes to OK, then into the first calendar, then the last. isAncestorOf
        // is needed because focus lands on a child widget inside each calendar.
        QVERIFY(dialog->dtpFirst->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(dialog->dtpLast->isAncestorOf(QApplication::focusWidget()));
        dialog->close();
    }
};

QTEST_MAIN(WinDateRangeTest)
#include "WinDateRangeTest.moc"
