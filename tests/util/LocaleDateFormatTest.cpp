/*
 * Tests that LocaleDateFormat follows the process-wide locale and time zone, and that its wall
 * clock comes from the zone data set installed for each case. It also tests that StandardFolders
 * finds Home, Desktop, Documents and AppData from HOME, the XDG variables and user-dirs.dirs.
 */
#include "LocaleDateFormat.h"
#include "PinnedZones.h"
#include "StandardFolders.h"
#include "TimeZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// 2022-03-07 17:05 UTC: 09:05 in Vancouver, still 7 March.
constexpr double kInstant = 1646672700.0;

TEST(LocaleDateFormat, FollowsTheLocaleAndTheZone)
{
    ScopedTimeZone tz("America/Vancouver");
    LocaleDateFormat::SetLocale("en_US");
    EXPECT_EQ(LocaleDateFormat::MediumDate(kInstant), "Mar 7, 2022");
    EXPECT_EQ(LocaleDateFormat::ShortDate(kInstant), "3/7/22");
    // Only the first four characters are checked, so whatever separator and day-period text follow
    // 9:05 are left out.
    EXPECT_EQ(LocaleDateFormat::ShortTime(kInstant).substr(0, 4), "9:05");
    LocaleDateFormat::SetLocale("de_DE");
    EXPECT_EQ(LocaleDateFormat::MediumDate(kInstant), "07.03.2022");
    EXPECT_EQ(LocaleDateFormat::ShortTime(kInstant), "09:05");
    {
        // Kiritimati is fourteen hours ahead of UTC, so the same instant, 17:05 UTC, is 07:05 on 8
        // March there.
        ScopedTimeZone kiritimati("Pacific/Kiritimati");
        EXPECT_EQ(LocaleDateFormat::MediumDate(kInstant), "08.03.2022");
    }
    // SetLocale changes global state, so the test puts en_US back for the tests that follow.
    LocaleDateFormat::SetLocale("en_US");
}

// One instant formatted under one zone data set; name only labels a failing case.
struct RulesCase {
    const char* name;
    std::string rules; // TZDIR
    const char* zone;
    double instant;
    const char* medium;
    const char* shortTime;
};

// The wall clock comes from the system's zone data, not from ICU's built-in
// rules: on the rules where British Columbia stopped changing its clocks,
// December is at -07:00, the clock the user's own system shows.
TEST(LocaleDateFormat, FollowsTheSystemsZoneRules)
{
    // 2026-12-13 06:38 UTC and 2026-11-01 09:30 UTC.
    const RulesCase cases[] = {
        { "2026f December", PinnedZones::k2026f, "America/Vancouver", 1797143880.0, "Dec 12, 2026", "11:38\u202FPM" },
        { "2025b December", PinnedZones::k2025b, "America/Vancouver", 1797143880.0, "Dec 12, 2026", "10:38\u202FPM" },
        { "2026f no change", PinnedZones::k2026f, "America/Vancouver", 1793525400.0, "Nov 1, 2026", "2:30\u202FAM" },
        { "2025b changed", PinnedZones::k2025b, "America/Vancouver", 1793525400.0, "Nov 1, 2026", "1:30\u202FAM" },
        { "POSIX rules", PinnedZones::k2025b, "PST8PDT,M3.2.0,M11.1.0", 1797143880.0, "Dec 12, 2026", "10:38\u202FPM" },
    };
    LocaleDateFormat::SetLocale("en_US");
    // On 1 November at 09:30 UTC, 2025b has already fallen back to -08:00, giving 1:30 AM, while
    // 2026f stays at -07:00, giving 2:30 AM.
    for (const RulesCase& c : cases) {
        // Installs the rules and zone for this pass only; the last case passes a POSIX TZ string
        // with its own change rules, so December is at -08:00 and shows 10:38 PM whatever the data
        // set says.
        PinnedZones::ScopedZoneRules tz(c.rules, c.zone);
        EXPECT_EQ(LocaleDateFormat::MediumDate(c.instant), c.medium) << c.name;
        EXPECT_EQ(LocaleDateFormat::ShortTime(c.instant), c.shortTime) << c.name;
    }
}

class FoldersTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time from sharing one folder.
        root = std::filesystem::temp_directory_path() / ("korvale-folders-" + std::to_string(getpid()));
        std::filesystem::create_directories(root / ".config");
        setenv("HOME", root.c_str(), 1);
        // Cleared so that only the defaults derived from HOME apply.
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_DATA_HOME");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

TEST_F(FoldersTest, DefaultsBelowHome)
{
    EXPECT_EQ(StandardFolders::Home(), root.string());
    EXPECT_EQ(StandardFolders::Desktop(), root.string() + "/Desktop");
    EXPECT_EQ(StandardFolders::Documents(), root.string() + "/Documents");
    EXPECT_EQ(StandardFolders::AppData(), root.string() + "/.local/share");
    // The trailing slash given here is dropped from the result.
    setenv("XDG_DATA_HOME", "/tmp/data-home/", 1);
    EXPECT_EQ(StandardFolders::AppData(), "/tmp/data-home");
}

TEST_F(FoldersTest, UserDirsFileNamesTheDesktop)
{
    // The comment line is skipped, $HOME is expanded to the current HOME, and an absolute path is
    // taken as written. The temporary stream is flushed and closed at the end of this statement,
    // before the reads below.
    std::ofstream(root / ".config/user-dirs.dirs") << "# comment\nXDG_DESKTOP_DIR=\"$HOME/Bureau\"\n"
                                                      "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n";
    EXPECT_EQ(StandardFolders::Desktop(), root.string() + "/Bureau");
    EXPECT_EQ(StandardFolders::Documents(), "/srv/docs");
}

} // namespace
