// No day-column text of the grid is cut off: for every day of a year in each
// locale, the text the cell draws fits the 130-point column less the style's
// text margins, measured with the real metrics of the font it is drawn in.
#include "ChartGridDelegate.h"
#include "ChartGridView.h"
#include "GridFill.h"
#include "LocalDays.h"
#include "LocaleDateFormat.h"
#include "WindowTestSupport.h"
#include "winMain.h"

#include <QHeaderView>
#include <QStyle>
#include <QTest>

class DayColumnFitTest : public QObject {
    Q_OBJECT

private slots:
    void everyDayOfAYearFits_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char* locale : { "en_US", "en_CA", "fr_CA", "de_DE", "ja_JP" })
            QTest::addRow("%s", locale) << QString::fromLatin1(locale);
    }
    void everyDayOfAYearFits()
    {
        QFETCH(QString, locale);
        WindowTestEnvironment env;
        LocaleDateFormat::SetLocale(locale.toStdString());
        WindowTestEnvironment::SetNow(QDateTime(QDate(2022, 1, 1), QTime(9, 0), Qt::LocalTime));
        winMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        ChartGridView& view = *w.lbCurrentChart;
        QCOMPARE(view.horizontalHeader()->sectionSize(0), GridFill::kDayColumnWidth);
        auto* delegate = dynamic_cast<ChartGridDelegate*>(view.itemDelegate());
        QVERIFY(delegate);
        const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
        const int usable = GridFill::kDayColumnWidth - 2 * margin;
        const QModelIndex cell = view.Model().index(0, 0);
        const QFontMetrics gridMetrics(view.font());

        int shrunk = 0;
        for (QDate day(2022, 1, 1); day.year() == 2022; day = day.addDays(1)) {
            const QString text = GridFill::DayText(LocalDays::Midnight(day));
            view.Model().SetCell(0, 0, text);
            QStyleOptionViewItem option;
            option.initFrom(&view);
            option.font = view.font();
            option.fontMetrics = view.fontMetrics();
            option.rect = view.visualRect(cell);
            option.widget = &view;
            QStyleOptionViewItem drawn = option;
            delegate->initStyleOption(&drawn, cell);

            QCOMPARE(drawn.text, text);
            const int advance = QFontMetrics(drawn.font).horizontalAdvance(text);
            QVERIFY2(advance <= usable,
                qPrintable(QStringLiteral("\"%1\" needs %2 of %3 points").arg(text).arg(advance).arg(usable)));
            // The style lays the text out the same way: it asks for no more than the column.
            QVERIFY(delegate->sizeHint(option, cell).width() <= GridFill::kDayColumnWidth);
            if (gridMetrics.horizontalAdvance(text) <= usable) {
                QCOMPARE(drawn.font, view.font()); // a text that fits keeps the grid's font
            } else {
                QVERIFY(drawn.font.pointSizeF() >= 0.8 * view.font().pointSizeF());
                ++shrunk;
            }
        }
        qInfo("%s: %d of 365 day texts drawn smaller to fit", qPrintable(locale), shrunk);
    }
};

QTEST_MAIN(DayColumnFitTest)
#include "DayColumnFitTest.moc"
