#include "LocaleDateFormat.h"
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
    EXPECT_EQ(LocaleDateFormat::ShortTime(kInstant).substr(0, 4), "9:05");
    LocaleDateFormat::SetLocale("de_DE");
    EXPECT_EQ(LocaleDateFormat::MediumDate(kInstant), "07.03.2022");
    EXPECT_EQ(LocaleDateFormat::ShortTime(kInstant), "09:05");
    {
        ScopedTimeZone kiritimati("Pacific/Kiritimati");
        EXPECT_EQ(LocaleDateFormat::MediumDate(kInstant), "08.03.2022");
    }
    LocaleDateFormat::SetLocale("en_US");
}

class FoldersTest : public testing::Test {
protected:
    void SetUp() override
    {
        root = std::filesystem::temp_directory_path() / ("korvale-folders-" + std::to_string(getpid()));
        std::filesystem::create_directories(root / ".config");
        setenv("HOME", root.c_str(), 1);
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
    setenv("XDG_DATA_HOME", "/tmp/data-home/", 1);
    EXPECT_EQ(StandardFolders::AppData(), "/tmp/data-home");
}

TEST_F(FoldersTest, UserDirsFileNamesTheDesktop)
{
    std::ofstream(root / ".config/user-dirs.dirs") << "# comment\nXDG_DESKTOP_DIR=\"$HOME/Bureau\"\n"
                                                       "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n";
    EXPECT_EQ(StandardFolders::Desktop(), root.string() + "/Bureau");
    EXPECT_EQ(StandardFolders::Documents(), "/srv/docs");
}

} // namespace
