// The main window at twice the scale (QT_SCALE_FACTOR=2), offscreen: the
// window has two device pixels per point, and the picture Cover is shown
// pixel for pixel rather than enlarged from a picture of half the size.
#include "Cover.h"
#include "CoverCanvas.h"
#include "WindowTestSupport.h"
#include "winMain.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdlib>

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void windowHasTwoPixelsPerPoint()
    {
        WindowTestEnvironment env;
        winMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.devicePixelRatio(), 2.0);
        QCOMPARE(w.size(), QSize(1000, 520)); // points, as at scale 1
    }

    void coverIsDrawnAtTheWindowsResolution()
    {
        WindowTestEnvironment env;
        QCOMPARE(Cover::Image().deviceIndependentSize(), QSizeF(110, 150));
        QVERIFY(Cover::Image().devicePixelRatio() >= 2.0);

        winMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage shown = w.cnvCover->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage picture = Cover::Image().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), QSize(220, 300));
        QCOMPARE(picture.size(), shown.size());
        QCOMPARE(qAlpha(picture.pixel(219, 299)), 255); // drawn over all its pixels, not a quarter
        int worst = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y), b = picture.pixel(x, y);
                worst = std::max({ worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                    std::abs(qBlue(a) - qBlue(b)) });
            }
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("pixels differ by up to %1").arg(worst)));
    }
};

int main(int argc, char** argv)
{
    // Before the application reads it.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HighDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HighDpiTest.moc"
