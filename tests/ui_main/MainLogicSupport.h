// Shared set-up for the main window's logic tests: Vancouver time, US English
// date styles, the compiled-in tide table, and minutes since 2000 of UTC
// wall times.
#pragma once

#include "Date_Time.h"
#include "LocaleDateFormat.h"
#include "PublishedTideText.h"
#include "RecordingReporter.h"
#include "TideCurrent.h"
#include "TideTable.h"
#include "TimeZone.h"

#include <gtest/gtest.h>

#include <chrono>

// Minutes since 2000 of a UTC date and time.
inline int64_t utcMinutes(int y, unsigned mo, unsigned d, int h, int mi = 0)
{
    using namespace std::chrono;
    const sys_days date = year(y) / month(mo) / std::chrono::day(d);
    return Date_Time::rjMinSince2000_FromDT(sys_seconds(date) + hours(h) + minutes(mi));
}

class VancouverTest : public testing::Test {
protected:
    void SetUp() override
    {
        LocaleDateFormat::SetLocale("en_US");
        TideCurrent::UseTable(TideTable::Load(PUBLISHED_TIDE_TEXT));
    }
    void TearDown() override
    {
        TideCurrent::UseTable(nullptr);
        EXPECT_TRUE(recording.recorder.messages.empty()) << recording.recorder.messages.front().text;
    }
    ScopedTimeZone zone { "America/Vancouver" };
    RecordingScope recording;
};
