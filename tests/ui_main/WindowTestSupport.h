// Set-up shared by the main window's widget tests: Vancouver time, US English
// date styles, the compiled-in tide table, a fixed clock, a recording
// reporter, and a temporary home so nothing reaches the real Desktop.
#pragma once

#include "Clock.h"
#include "LocaleDateFormat.h"
#include "PublishedTideText.h"
#include "RecordingReporter.h"
#include "TideCurrent.h"
#include "TideTable.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>

class WindowTestEnvironment {
public:
    WindowTestEnvironment()
    {
        setenv("TZ", "America/Vancouver", 1);
        tzset();
        setenv("HOME", home.path().toLocal8Bit().constData(), 1);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_DATA_HOME");
        LocaleDateFormat::SetLocale("en_US");
        TideCurrent::UseTable(TideTable::Load(PUBLISHED_TIDE_TEXT));
    }
    ~WindowTestEnvironment()
    {
        Clock::SetSource({});
        TideCurrent::UseTable(nullptr);
    }

    // Makes `moment` the present for Clock::Now().
    static void SetNow(const QDateTime& moment)
    {
        const auto instant = Clock::Instant(std::chrono::milliseconds(moment.toMSecsSinceEpoch()));
        Clock::SetSource([instant] { return instant; });
    }

    QTemporaryDir home;
    RecordingScope recording;
};
