// Korvale Current: the CHART # of the tidal-current atlas of the Juan de Fuca
// Strait and the Strait of Georgia for any moment of its tide table.
#include "App.h"
#include "ArgumentForms.h"
#include "AtomicFile.h"
#include "CommandLine.h"
#include "FileTools.h"
#include "Int1Dou1ArrayDebugFile.h"
#include "LocaleStartup.h"
#include "ProgramIcon.h"
#include "RtrnDateString.h"
#include "RtrnString.h"
#include "StartUp.h"
#include "WindowReporter.h"
#include "winMain.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    // The command line answers before any window or display is touched.
    if (CommandLine::IsCommand(argc, argv)) {
        LocaleStartup::ApplyFromEnvironment();
        return CommandLine::Main(argc, argv, KORVALE_VERSION);
    }
    // Without a display the toolkit would abort; say what works instead.
    if (!ArgumentForms::WindowsHaveADisplay(std::vector<std::string>(argv + 1, argv + argc))) {
        std::cerr << ArgumentForms::NoDisplayMessage() << "\n";
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvale Current"));
    QApplication::setApplicationVersion(QStringLiteral(KORVALE_VERSION));
    // Wayland names the program by its desktop entry: its icon and its name in the task bar.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ProgramIcon::kName));
    // Before anything can report: messages and caught exceptions get real windows.
    BindWindowReporter();
    // The table's debug dump writes through the file utilities, which sit above it.
    Int1Dou1ArrayDebugFile::Bind({ RtrnDateString::rsAlphaDateTime, FileTools::CreateFolderOnDesktop,
        RtrnString::rsCorrectFileName, AtomicFile::WriteText });

    LocaleStartup::ApplyFromEnvironment();
    const auto window = StartUp::Run(App::Instance());
    return QApplication::exec();
}
