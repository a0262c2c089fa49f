// The program's windows under the platform the environment names (the
// Wayland test runs it in a headless compositor): it starts, opens the help
// and the date range dialog through the menu and "Print PDF", shows each for
// real through the modal seam, checks that each is transient for the main
// window and paints something, saves a picture of each and quits.
//
// usage: WaylandRun OUTPUT_FOLDER; exit status 0 when all held.
#include "App.h"
#include "AppTestSupport.h"
#include "MainMenuBar.h"
#include "ModalShow.h"
#include "StartUp.h"
#include "winMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

int failures = 0;

void check(bool ok, const QString& what)
{
    std::fprintf(stderr, "%s: %s\n", ok ? "ok" : "FAIL", qPrintable(what));
    if (!ok)
        ++failures;
}

// A picture is not blank when it holds more than a handful of colours.
int colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

void saveAndCheck(QWidget& window, const QString& folder, const QString& name)
{
    const QImage shot = window.grab().toImage();
    const int colours = colourCount(shot);
    check(colours > 20, QStringLiteral("%1 painted %2 colours").arg(name).arg(colours));
    check(shot.save(QDir(folder).filePath(QStringLiteral("korvale-wayland-%1.png").arg(name))),
        QStringLiteral("%1 saved").arg(name));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    TempHome home;
    RecordingScope recording;
    std::fprintf(stderr, "platform: %s\n", qPrintable(QGuiApplication::platformName()));

    const auto window = StartUp::Run(App::Instance());
    auto* bar = dynamic_cast<MainMenuBar*>(window->menuWidget());
    QStringList shown;

    // Each modal window is shown for real, checked, pictured and closed.
    const ModalShow::ScopedHook hook([&](QDialog& dialog) {
        const QString name = dialog.windowTitle();
        shown << name;
        dialog.show();
        check(QTest::qWaitForWindowExposed(&dialog, 20000), name + " exposed");
        check(dialog.windowHandle() && dialog.windowHandle()->transientParent() == window->windowHandle(),
            name + " is transient for the main window");
        saveAndCheck(dialog, folder, shown.size() == 1 ? QStringLiteral("help") : QStringLiteral("range"));
        dialog.hide();
        return int(QDialog::Rejected);
    });

    QTimer::singleShot(0, [&] {
        check(QTest::qWaitForWindowExposed(window.get(), 20000), "main window exposed");
        saveAndCheck(*window, folder, QStringLiteral("main"));
        bar->HelpShowHelp->trigger();
        window->pbPrint->click();
        check(shown.size() == 2, QStringLiteral("windows shown: %1").arg(shown.join(QStringLiteral(", "))));
        for (const RecordedMessage& m : recording.recorder.messages)
            check(false, QStringLiteral("unexpected report: %1").arg(QString::fromStdString(m.text)));
        window->pbQuit->click();
    });
    // A window that never appears ends the run instead of hanging it.
    QTimer::singleShot(90000, [] {
        check(false, "finished in time");
        QApplication::exit(3);
    });
    const int status = QApplication::exec();
    return status == 0 && failures == 0 ? 0 : 1;
}
