// The "Atlas Chart" window, offscreen, on atlases drawn with cairo: it
// follows the chooser, its label names the pages, the pixels it shows are
// poppler's own for those pages, and bad files change nothing.
#include "AtlasFiles.h"
#include "AtlasIndexing.h"
#include "AtlasPageView.h"
#include "AtlasPdf.h"
#include "AtlasSettings.h"
#include "ChartChanges.h"
#include "DateTimeChooser.h"
#include "Date_Time.h"
#include "ModalRecorder.h"
#include "WindowTestSupport.h"
#include "winAtlasChart.h"
#ifdef KORVALE_ASK_PROGRAM
#include "RunProgram.h"
#endif

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A wall-clock time in the process's local zone, the way the chooser holds its values.
QDateTime local(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
}

// Uses the same seconds-to-minutes-since-2000 conversion as the program, so chart numbers match
// the window's.
int64_t minuteOf(const QDateTime& value)
{
    return Date_Time::rjMinSince2000_FromDT(static_cast<double>(value.toSecsSinceEpoch()));
}

int chartAt(const QDateTime& value)
{
    return static_cast<int>(TideCurrent::NumberChartCanada(minuteOf(value)));
}

// A chart's pages are its first page and the one after it. If FirstPageOf(12) were 25, this gives
// "Chart 12: pages 25 and 26".
QString pagesLabel(int chart)
{
    const int first = AtlasMaker::FirstPageOf(chart);
    return QStringLiteral("Chart %1: pages %2 and %3").arg(chart).arg(first).arg(first + 1);
}

// Reads the raw bytes; a file that cannot be opened yields an empty string.
std::string readAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

} // namespace

class AtlasWindowTest : public QObject {
    Q_OBJECT

private:
    // Created first in init and reset last in cleanup, after the widgets that depend on it are
    // gone.
    std::unique_ptr<WindowTestEnvironment> env;
    // Parent of the chooser and of every window open() makes, so resetting it deletes them all.
    std::unique_ptr<QWidget> main;
    DateTimeChooser* chooser = nullptr;
    std::string atlasPath;

    // The window is not deleted here; main owns it as its parent and frees it in cleanup.
    winAtlasChart* open()
    {
        auto* window = new winAtlasChart(main.get(), chooser);
        window->show();
        return window;
    }

    // Indexes the atlas and saves it to the settings, so a window opened afterwards starts on it.
    // A failed save fails the test with the error text.
    void remember(const std::string& path)
    {
        std::string error;
        QVERIFY2(AtlasSettings::Save(AtlasIndexing::Index(path), error), error.c_str());
    }

    // Polls the event loop for up to 20 s, until the window is idle and has a picture.
    static void waitUntilDrawn(winAtlasChart& window)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!window.Busy() && !window.pageView->Shown().isNull(), 20000);
    }

    // The top of the view's picture against poppler's rendering of `page` at the view's scale.
    static void checkShows(winAtlasChart& window, const std::string& path, int page)
    {
        waitUntilDrawn(window);
        // The resolution is derived from the view's scale and the screen's pixel ratio, so poppler
        // renders at the same size the view shows.
        const double dpi = PageZoom::DotsPerInch(window.pageView->Scale(), window.devicePixelRatioF());
        const QImage expected = AtlasPdf(path).Render(page, dpi).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage shown = window.pageView->Shown();
        // The shown picture is at least as wide and strictly taller, so the page is compared
        // against its top part only.
        QVERIFY(shown.width() >= expected.width() && shown.height() > expected.height());
        // The page is centred horizontally. A 900-pixel picture holding an 800-pixel page gives
        // left = 50.
        const int left = (shown.width() - expected.width()) / 2;
        QCOMPARE(shown.copy(left, 0, expected.width(), expected.height()), expected);
    }

private slots:
    // Every test gets a fresh environment, a chooser limited to 2021-06-05 through 2027-04-29 and
    // set to 2026-07-01 15:30, and a copy of the text atlas in the test home.
    void init()
    {
        env = std::make_unique<WindowTestEnvironment>();
        main = std::make_unique<QWidget>();
        main->setWindowTitle(QStringLiteral("Korvale Tidal Currents"));
        chooser = new DateTimeChooser(main.get());
        chooser->SetLimits(local(2021, 6, 5, 0, 0), local(2027, 4, 29, 0, 0));
        chooser->SetValue(local(2026, 7, 1, 15, 30));
        main->show();
        atlasPath = env->home.filePath(QStringLiteral("atlas.pdf")).toStdString();
        // A copy, so a test that removes atlasPath leaves the shared file alone.
        fs::copy_file(AtlasFiles::Get().Text(), atlasPath);
    }
    void cleanup()
    {
        // Windows go before the environment they use.
        main.reset();
        env.reset();
    }

    // No atlas is remembered here, so the label names only the chart, without pages.
    void isAWindowOfItsOwnBesideTheMainWindow()
    {
        winAtlasChart* window = open();
        QCOMPARE(window->windowTitle(), QStringLiteral("Atlas Chart"));
        QVERIFY(window->isWindow());
        QCOMPARE(window->parentWidget(), main.get());
        QCOMPARE(window->windowModality(), Qt::NonModal);
        QCOMPARE(window->labChartPages->text(), QStringLiteral("Chart %1").arg(chartAt(chooser->Value())));
        QVERIFY(window->labMessage->text().contains(QStringLiteral("Canadian Hydrographic Service")));
        QCOMPARE(window->labAtlas->text(), QStringLiteral("No atlas"));
    }

    void showsPopplersPagesOfTheChartAndFollowsTheChooser()
    {
        remember(atlasPath);
        winAtlasChart* window = open();
        // The last instant is the chooser's lower limit, the first moment it allows.
        for (const QDateTime& when : { local(2026, 7, 1, 15, 30), local(2026, 7, 2, 4, 10), local(2021, 6, 5, 0, 0) }) {
            chooser->SetValue(when);
            const int chart = chartAt(when);
            QCOMPARE(window->labChartPages->text(), pagesLabel(chart));
            checkShows(*window, atlasPath, AtlasMaker::FirstPageOf(chart));
            // The spin box for marking follows the chart on display.
            QCOMPARE(window->sbMarkChart->value(), chart);
#ifdef KORVALE_ASK_PROGRAM
            // The command-line program, run in the same zone and home, must name the same two
            // pages, as "first,second".
            const int first = AtlasMaker::FirstPageOf(chart);
            const ProgramResult pages = RunProgram({ "--atlas-pages", when.toString(Qt::ISODate).toStdString() },
                { "America/Vancouver", env->home.path().toStdString() });
            QCOMPARE(pages.out, std::to_string(first) + "," + std::to_string(first + 1) + "\n");
#endif
        }
        // The text atlas names 43 charts, the same total as the 2 marked plus 41 derived in the
        // image atlas test below.
        QCOMPARE(window->labAtlas->text(), QStringLiteral("atlas.pdf: 43 charts found"));
    }

    void previousAndNextStepToTheNeighbouringCharts()
    {
        remember(atlasPath);
        winAtlasChart* window = open();
        const int64_t start = minuteOf(chooser->Value());
        // Dereferenced without a check; the fixed start time has a next change.
        const int64_t next = *ChartChanges::NextChange(start);
        QVERIFY(!window->labNextTime->text().isEmpty());
        // Next moves to the next chart change.
        QTest::mouseClick(window->pbNextChart, Qt::LeftButton);
        QCOMPARE(minuteOf(chooser->Value()), next);
        QCOMPARE(window->labChartPages->text(), pagesLabel(chartAt(chooser->Value())));
        // The first Previous goes back to the start of the period containing start. A second one
        // goes to the start of the period before that.
        QTest::mouseClick(window->pbPreviousChart, Qt::LeftButton);
        QCOMPARE(minuteOf(chooser->Value()), *ChartChanges::PeriodStart(start));
        QTest::mouseClick(window->pbPreviousChart, Qt::LeftButton);
        QCOMPARE(minuteOf(chooser->Value()), *ChartChanges::PreviousPeriodStart(start));
    }

    void zoomsInStepsAndFits()
    {
        remember(atlasPath);
        winAtlasChart* window = open();
        waitUntilDrawn(*window);
        const double fitted = window->pageView->Scale();
        // Ctrl+Plus takes one zoom step up from the fitted scale.
        QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(window->pageView->Scale(), PageZoom::Stepped(fitted, 1));
        QTest::mouseClick(window->pbZoomOut, Qt::LeftButton);
        QTest::mouseClick(window->pbZoomOut, Qt::LeftButton);
        QCOMPARE(window->pageView->Scale(), PageZoom::Stepped(PageZoom::Stepped(fitted, 1), -2));
        checkShows(*window, atlasPath, AtlasMaker::FirstPageOf(chartAt(chooser->Value())));
        // Ctrl+wheel zooms; the wheel alone scrolls.
        const double before = window->pageView->Scale();
        const QPointF at(100, 100);
        // An angle delta of 120 is one wheel notch. With Ctrl held, it zooms one step.
        QWheelEvent up(at, window->pageView->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
            Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window->pageView->viewport(), &up);
        QCOMPARE(window->pageView->Scale(), PageZoom::Stepped(before, 1));
        // The same notch without Ctrl scrolls, so the scale stays where the previous event left
        // it.
        QWheelEvent scroll(at, window->pageView->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window->pageView->viewport(), &scroll);
        QCOMPARE(window->pageView->Scale(), PageZoom::Stepped(before, 1));
        QTest::mouseClick(window->pbFitPage, Qt::LeftButton);
        // 792 by 612 points is an 11 by 8.5 inch landscape page fitted into the viewport.
        QCOMPARE(window->pageView->Scale(),
            PageZoom::FitPage(QSizeF(792, 612), QSizeF(window->pageView->viewport()->size())));
        QTest::mouseClick(window->pbFitWidth, Qt::LeftButton);
        QCOMPARE(window->pageView->FitMode(), PageZoom::Fit::Width);
    }

    void theImageAtlasWorksAfterTwoMarks()
    {
        winAtlasChart* window = open();
        const QString images = QString::fromStdString(AtlasFiles::Get().Images());
        // Answers the file dialog by selecting the image atlas and accepting, as a user choosing
        // the file would.
        ModalRecorder recorder([&images](QDialog& dialog) {
            static_cast<QFileDialog&>(dialog).selectFile(images);
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(window->pbChooseAtlas, Qt::LeftButton);
        QCOMPARE(recorder.dialogs.size(), size_t(1));
        QTRY_VERIFY_WITH_TIMEOUT(!window->Busy(), 20000);
        // No page's text names a chart, so the atlas cannot be indexed from its pages.
        QVERIFY(window->labMessage->text().startsWith(QStringLiteral("No page of ") + images + " names a chart."));
        // Nothing is saved until marks make an index.
        QVERIFY(!fs::exists(AtlasSettings::File()));

        for (int chart : { 3, 40 }) {
            // The page is set before the chart; the button's text then names the chart that the
            // click will mark.
            window->sbPage->setValue(AtlasMaker::FirstPageOf(chart));
            window->sbMarkChart->setValue(chart);
            QCOMPARE(window->pbMarkPage->text(), QStringLiteral("This page shows chart %1").arg(chart));
            QTest::mouseClick(window->pbMarkPage, Qt::LeftButton);
        }
        const int chart = chartAt(chooser->Value());
        QCOMPARE(window->labChartPages->text(), pagesLabel(chart));
        checkShows(*window, AtlasFiles::Get().Images(), AtlasMaker::FirstPageOf(chart));
        // The two hand marks let the other 41 charts be derived, with none left missing.
        QCOMPARE(window->labAtlas->text(),
            QStringLiteral("scanned-atlas.pdf: 2 marked by hand, 41 derived from the marks, 0 missing"));
        // Both marks persist in the saved settings.
        const auto loaded = AtlasSettings::Load();
        QVERIFY(loaded.atlas);
        QCOMPARE(loaded.atlas->marks.size(), size_t(2));
    }

    void badFilesKeepTheAtlasInUse_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("says");
        const AtlasFiles& files = AtlasFiles::Get();
        // Each row pairs a bad file with the reason the window must give for it.
        QTest::newRow("truncated") << QString::fromStdString(files.Truncated())
                                   << " is a damaged PDF file (it ends before its last page is complete)";
        QTest::newRow("encrypted") << QString::fromStdString(files.Encrypted())
                                   << " is locked with a password; save a copy without one and choose that";
        QTest::newRow("text_named_pdf") << QString::fromStdString(files.TextFile()) << " is not a PDF file";
    }

    void badFilesKeepTheAtlasInUse()
    {
        QFETCH(QString, file);
        QFETCH(QString, says);
        remember(atlasPath);
        // Captured before the bad file is tried, so the settings can be shown to stay
        // byte-for-byte the same.
        const std::string before = readAll(AtlasSettings::File());
        winAtlasChart* window = open();
        waitUntilDrawn(*window);
        const QString label = window->labChartPages->text();
        window->UseAtlasFile(file);
        QTRY_VERIFY_WITH_TIMEOUT(!window->Busy(), 20000);
        // The message names the file and its fault, then the atlas that stays in use. The page
        // label, the atlas summary and the settings stay unchanged.
        QCOMPARE(window->labMessage->text(),
            file + says + "; the atlas " + QString::fromStdString(atlasPath) + " stays in use.");
        QCOMPARE(window->labChartPages->text(), label);
        QCOMPARE(window->labAtlas->text(), QStringLiteral("atlas.pdf: 43 charts found"));
        QCOMPARE(readAll(AtlasSettings::File()), before);
    }

    void anAtlasRemovedWhileOpenIsDropped()
    {
        remember(atlasPath);
        winAtlasChart* window = open();
        waitUntilDrawn(*window);
        // Removed while the window is open; the window must notice it within 10 s without any
        // action.
        fs::remove(atlasPath);
        QTRY_COMPARE_WITH_TIMEOUT(window->labMessage->text(),
            "The atlas " + QString::fromStdString(atlasPath)
                + " is gone; its chart index was dropped, choose the atlas again.",
            10000);
        // The index is dropped and the picture cleared, leaving the window as it is with no atlas.
        QCOMPARE(window->labAtlas->text(), QStringLiteral("No atlas"));
        QVERIFY(window->pageView->Shown().isNull());
    }
};

// Runs every private slot, with init before and cleanup after each.
QTEST_MAIN(AtlasWindowTest)
#include "AtlasWindowTest.moc"
