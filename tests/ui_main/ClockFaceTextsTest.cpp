// What a screen reader says for the clock face: the time in the locale's
// short time style, the same in every zone and on clock-change days.
#include "ClockFaceTexts.h"
#include "LocaleDateFormat.h"
#include "TimeZone.h"

#include <gtest/gtest.h>

namespace {

struct WordsCase {
    const char* locale;
    int minutesOfDay;
    const char* words;
};

class TimeInWords : public testing::TestWithParam<WordsCase> {
protected:
    void TearDown() override { LocaleDateFormat::SetLocale("en_US"); }
};

TEST_P(TimeInWords, IsTheLocalesShortTime)
{
    const WordsCase c = GetParam();
    LocaleDateFormat::SetLocale(c.locale);
    // Vancouver skips 02:00 to 03:00 on its spring day; a time of day has no date.
    for (const char* zone : { "UTC", "America/Vancouver", "Pacific/Kiritimati" }) {
        ScopedTimeZone tz(zone);
        EXPECT_EQ(ClockFaceTexts::TimeInWords(c.minutesOfDay).toStdString(), c.words) << zone;
    }
}

// ICU puts a narrow no-break space (U+202F) before AM and PM in en_US.
INSTANTIATE_TEST_SUITE_P(Locales, TimeInWords,
    testing::Values(WordsCase { "en_US", 925, "3:25\u202fPM" }, WordsCase { "en_US", 0, "12:00\u202fAM" },
        WordsCase { "en_US", 720, "12:00\u202fPM" }, WordsCase { "en_US", 150, "2:30\u202fAM" },
        WordsCase { "en_US", 1439, "11:59\u202fPM" }, WordsCase { "en_US", -1, "11:59\u202fPM" },
        WordsCase { "en_US", 1440 + 61, "1:01\u202fAM" }, WordsCase { "de_DE", 925, "15:25" },
        WordsCase { "fr_CA", 925, "15 h 25" }, WordsCase { "ja_JP", 65, "1:05" }),
    [](const testing::TestParamInfo<WordsCase>& info) {
        const int m = info.param.minutesOfDay;
        return std::string(info.param.locale) + (m < 0 ? "_minus" : "_") + std::to_string(m < 0 ? -m : m);
    });

TEST(ClockFaceTexts, NameAndKeys)
{
    EXPECT_EQ(ClockFaceTexts::Name(), "Time of day");
    const QString keys = ClockFaceTexts::Description();
    EXPECT_TRUE(keys.contains("Up and Down arrow keys move it by an hour"));
    EXPECT_TRUE(keys.contains("Left and Right arrow keys by a minute"));
}

} // namespace
