// The debug dump bound to the program's own file utilities, as start-up binds
// it, on a temporary Desktop at a fixed moment.
#include "AtomicFile.h"
#include "Clock.h"
#include "FileTools.h"
#include "Int1Dou1Array.h"
#include "Int1Dou1ArrayDebugFile.h"
#include "Int1Dou1ArrayRows.h"
#include "RecordingReporter.h"
#include "RtrnDateString.h"
#include "RtrnString.h"
#include "TimeZone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace Int1Dou1ArrayRows;
namespace fs = std::filesystem;

namespace {

// Gives each test a new temporary folder as HOME, removes XDG_CONFIG_HOME, and saves both
// variables for TearDown. It also fixes the clock, so the real services bound below put the dump
// at a known path under a known name.
class DebugFileBinding : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "korvale-binding-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in the buffer itself, hence pattern.data(). On
        // failure the assertion ends SetUp before any variable is changed.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        home_ = pattern;
        keep("HOME");
        keep("XDG_CONFIG_HOME");
        setenv("HOME", home_.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        // 2023-01-05 14:15:03.012 UTC
        Clock::SetSource([] { return Clock::Instant(std::chrono::milliseconds(1672928103012)); });
    }
    void TearDown() override
    {
        // Removes the fixed time source set in SetUp.
        Clock::SetSource({});
        // A variable saved as nullopt was unset when the test began, so it is unset again rather
        // than set to an empty string.
        for (const auto& [name, value] : saved_)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        std::error_code ignored;
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        fs::remove_all(home_, ignored);
    }

    fs::path folder() const { return home_ / "Desktop" / "DeBug_Tremo"; }

    std::vector<std::string> items() const
    {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(folder()))
            out.push_back(entry.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    // Members are built before SetUp and destroyed after TearDown. The time zone and the binding
    // therefore cover the whole test, and the binding gives the stamp, folder, file-name and
    // writer services in that order.
    ScopedTimeZone utc_ { "UTC" };
    Int1Dou1ArrayDebugFile::ScopedBinding binding_ { { RtrnDateString::rsAlphaDateTime,
        FileTools::CreateFolderOnDesktop, RtrnString::rsCorrectFileName, AtomicFile::WriteText } };
    fs::path home_;

private:
    void keep(const std::string& name)
    {
        const char* value = std::getenv(name.c_str());
        saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The fixed stamp, then "_Int1Dou1Array", then the name part "Tide Dump" with its blank turned
// into "_", then ".txt".
const std::string kName = "230105_141503_012_Int1Dou1ArrayTide_Dump.txt";

TEST_F(DebugFileBinding, WritesTheWholeFileInDeBugTremoOnTheDesktop)
{
    RecordingScope scope;
    // maxRow 0 caps the dump at one row, so the cap line reports 1 of 2 rows and only row 0
    // follows. Its double is printed with six decimals.
    tableOf({ { 11264102, -1.54 }, { 11264487, 0.25 } }).DiskAllDebugMessage("check", "Tide Dump", "Min", "Rng", 0);
    EXPECT_TRUE(scope.recorder.messages.empty());
    ASSERT_EQ(items(), std::vector<std::string> { kName });
    std::ifstream in(folder() / kName, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
        "230105_141503_012_Int1Dou1Array\ncheck\nRows capped at 1. Total Rows: 2\nIndex\tMin\tRng\n"
        "0\t11264102\t-1.540000\n");
}

TEST_F(DebugFileBinding, AFailedWriteIsReportedAndLeavesNoTemporaryFile)
{
    // A non-empty folder sitting at the file's name makes the final rename fail. After the report,
    // only that folder remains in DeBug_Tremo, with its contents intact, and no temporary file is
    // left beside it.
    fs::create_directories(folder() / kName / "inside"); // the rename cannot replace a folder
    RecordingScope scope;
    tableOf({ { 1, 1.0 } }).DiskAllDebugMessage("", "Tide Dump", "Min", "Rng", 9);
    const RecordedMessage problem { "MessageBox", "Problem with Int1Dou1Array DiskAllDebugMessage", "" };
    EXPECT_EQ(scope.recorder.messages, std::vector<RecordedMessage> { problem });
    EXPECT_EQ(items(), std::vector<std::string> { kName });
    EXPECT_TRUE(fs::exists(folder() / kName / "inside"));
}

} // namespace
