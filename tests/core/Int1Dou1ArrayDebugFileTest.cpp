#include "Int1Dou1ArrayDebugFile.h"
#include "Int1Dou1Array.h"
#include "Int1Dou1ArrayRows.h"
#include "RecordingReporter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Int1Dou1ArrayRows;
namespace fs = std::filesystem;

namespace {

// A temporary home with its Desktop, and services bound as the program binds
// them: a fixed stamp, folders on that Desktop, ":", "/" and blanks made "_"
// with the name cut to the asked length, and a writer that may be told to fail.
class DebugFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "korvale-dump-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        home_ = pattern;
        if (const char* old = std::getenv("HOME"))
            oldHome_ = old;
        setenv("HOME", home_.c_str(), 1);
        // The binding is made only after HOME points at the temporary folder. TearDown drops it
        // before HOME is restored.
        binding_.emplace(services());
    }
    void TearDown() override
    {
        binding_.reset();
        setenv("HOME", oldHome_.c_str(), 1);
        std::error_code ignored;
        fs::remove_all(home_, ignored);
    }

    Int1Dou1ArrayDebugFile::Services services()
    {
        return {
            [this](int64_t layout) {
                layouts.push_back(layout);
                return std::string("230105_141503_012");
            },
            [this](const std::string& name) -> std::optional<std::string> {
                // Returning no path is how this service says it has no folder. The dump must then
                // report a problem and never reach the writer.
                if (noFolder)
                    return std::nullopt;
                fs::create_directories(home_ / "Desktop" / name);
                return (home_ / "Desktop" / name).string();
            },
            [](const std::string& name, int64_t maxLength) {
                std::string out = name;
                std::replace_if(
                    out.begin(), out.end(), [](char c) { return c == ':' || c == '/' || c == ' '; }, '_');
                // The whole file name, ".txt" included, is cut to maxLength. For example, the 31
                // characters of stamp and "_Int1Dou1Array" plus 120 x's cut to 100 keep 69 x's and
                // lose the extension.
                return out.substr(0, static_cast<size_t>(maxLength));
            },
            [this](const fs::path& path, std::string_view text) {
                // The call is counted before the failure check, so a refused write still counts as
                // one request.
                ++writes;
                if (writeFails)
                    return false;
                // Binary mode writes the text byte for byte, so the comparison with the expected
                // text is exact.
                std::ofstream(path, std::ios::binary) << text;
                return true;
            },
        };
    }

    fs::path folder() const { return home_ / "Desktop" / "DeBug_Tremo"; }

    static std::string read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Every item of the folder, by name.
    static std::vector<std::string> items(const fs::path& path)
    {
        std::vector<std::string> out;
        // A folder that was never created yields an empty list instead of an error, which the
        // failure cases rely on.
        if (fs::exists(path))
            for (const auto& entry : fs::directory_iterator(path))
                out.push_back(entry.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    std::vector<int64_t> layouts;
    bool noFolder = false;
    bool writeFails = false;
    int writes = 0;
    fs::path home_;

private:
    std::string oldHome_;
    std::optional<Int1Dou1ArrayDebugFile::ScopedBinding> binding_;
};

// The single message every failed dump shows, whatever caused it.
const RecordedMessage kProblem { "MessageBox", "Problem with Int1Dou1Array DiskAllDebugMessage", "" };

struct DumpCase {
    const char* name;
    Rows rows;
    std::string message;
    std::string namePart;
    int64_t maxRow;
    std::string fileName;
    std::string text;
};

class DebugFileDump : public DebugFileTest, public testing::WithParamInterface<DumpCase> {};

TEST_P(DebugFileDump, WritesTheStampedFileInDeBugTremo)
{
    const auto& c = GetParam();
    RecordingScope scope;
    tableOf(c.rows).DiskAllDebugMessage(c.message, c.namePart, "Minute", "Range", c.maxRow);
    EXPECT_TRUE(scope.recorder.messages.empty());
    // Each dump asks for exactly one stamp, in layout 10.
    EXPECT_EQ(layouts, std::vector<int64_t> { 10 });
    EXPECT_EQ(items(folder()), std::vector<std::string> { c.fileName });
    EXPECT_EQ(read(folder() / c.fileName), c.text);
}

// Gives an example table with three rows whose last row index is 2. Its negative integer and its
// zero double check how each is printed.
const Rows kTide { { 11264102, -1.54 }, { 11264487, 0.25 }, { -3, 0.0 } };
const std::string kFirst = "230105_141503_012_Int1Dou1Array\n";
const std::string kHead = "Index\tMinute\tRange\n";
const std::string kRow0 = "0\t11264102\t-1.540000\n";
const std::string kRows = kRow0 + "1\t11264487\t0.250000\n2\t-3\t0.000000\n";

// The cases fix several rules. The message is trimmed, so "  Loaded table \n" becomes "Loaded
// table", and a message of only whitespace gives no line at all. maxRow 2 equals the last index,
// so all three rows are written with no cap line, while 0 writes one row and reports a total of 3.
// An empty name part ends the name at "Int1Dou1Array.txt". With maxRow -1 on an empty table, the
// file holds only the stamp line and the header.
INSTANTIATE_TEST_SUITE_P(Int1Dou1Array, DebugFileDump,
    testing::Values(DumpCase { "AllRowsWithTrimmedMessage", kTide, "  Loaded table \n", "Tides", 99,
                        "230105_141503_012_Int1Dou1ArrayTides.txt", kFirst + "Loaded table\n" + kHead + kRows },
        DumpCase { "MaxRowAtTheLastRowIsNoCap", kTide, "m", "Tides", 2, "230105_141503_012_Int1Dou1ArrayTides.txt",
            kFirst + "m\n" + kHead + kRows },
        DumpCase { "CappedRows", kTide, "m", "Tides", 0, "230105_141503_012_Int1Dou1ArrayTides.txt",
            kFirst + "m\nRows capped at 1. Total Rows: 3\n" + kHead + kRow0 },
        DumpCase { "BlankMessageHasNoLine", kTide, " \t\n ", "", 99, "230105_141503_012_Int1Dou1Array.txt",
            kFirst + kHead + kRows },
        DumpCase {
            "NamePartMadeValid", {}, "", "a b:c/d", -1, "230105_141503_012_Int1Dou1Arraya_b_c_d.txt", kFirst + kHead },
        DumpCase { "NameCutToOneHundred", {}, "", std::string(120, 'x'), -1,
            "230105_141503_012_Int1Dou1Array" + std::string(100 - 31, 'x'), kFirst + kHead }),
    [](const auto& info) { return std::string(info.param.name); });

// Both dumps get the same stamp and name part, so the second overwrites the first: one file
// remains, holding only the second dump's text.
TEST_F(DebugFileTest, ASecondDumpInTheSameStampReplacesTheFirst)
{
    RecordingScope scope;
    const auto table = tableOf(kTide);
    table.DiskAllDebugMessage("first", "T", "A", "B", 99);
    table.DiskAllDebugMessage("second", "T", "A", "B", 0);
    EXPECT_TRUE(scope.recorder.messages.empty());
    const std::string name = "230105_141503_012_Int1Dou1ArrayT.txt";
    EXPECT_EQ(items(folder()), std::vector<std::string> { name });
    EXPECT_EQ(read(folder() / name), kFirst + "second\nRows capped at 1. Total Rows: 3\nIndex\tA\tB\n" + kRow0);
}

// Each way of failing says so once, in the same words, and writes nothing.
TEST_F(DebugFileTest, FailuresAreReportedAndWriteNothing)
{
    // writesAsked is the number of writer calls expected. The writer is reached only when a folder
    // was found.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int writesAsked;
    };
    const std::vector<Case> cases = {
        { "no folder on the Desktop", [&] { noFolder = true; }, 0 },
        { "the writer fails", [&] { writeFails = true; }, 1 },
        { "nothing bound", [&] { Int1Dou1ArrayDebugFile::Bind({}); }, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new binding of the fixture's services and cleared flags before
        // its own arrangement is applied.
        Int1Dou1ArrayDebugFile::ScopedBinding fresh(services());
        noFolder = writeFails = false;
        writes = 0;
        c.arrange();
        RecordingScope scope;
        tableOf(kTide).DiskAllDebugMessage("m", "T", "A", "B", 99);
        EXPECT_EQ(scope.recorder.messages, std::vector<RecordedMessage> { kProblem });
        EXPECT_EQ(writes, c.writesAsked);
        EXPECT_EQ(items(folder()), std::vector<std::string> {});
    }
}

} // namespace
