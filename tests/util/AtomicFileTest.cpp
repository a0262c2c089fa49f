/*
 * Checks the helpers that replace a file as a whole. AtomicFile::WriteText and Replace leave
 * either the complete new content or the old file, and a ReplacingFile commits its content only to
 * a name that nothing holds. Each test works in a fresh temporary home, and counting the folder's
 * entries shows that no temporary is left behind after a success, a false return or a throw.
 */
#include "AtomicFile.h"
#include "ReplacingFile.h"
#include "TempHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public testing::Test {
protected:
    TempHome home;
    fs::path folder() const { return home.Home(); }
    fs::path target() const { return folder() / "out.txt"; }
    // Counts what the folder holds, so a temporary file left beside the target shows up as one
    // entry too many.
    size_t entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(folder()), {})); }
};

TEST_F(AtomicFileTest, WritesAndReplacesWholeContent)
{
    ASSERT_TRUE(AtomicFile::WriteText(target(), "first"));
    // The embedded NUL checks that the whole three-byte string is written, not just the text
    // before it.
    ASSERT_TRUE(AtomicFile::WriteText(target(), std::string("a\0b", 3)));
    EXPECT_EQ(TempHome::Read(target()), std::string("a\0b", 3));
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, FailureLeavesNoTemporaryFile)
{
    // A folder with a child at the target's name cannot be replaced, so the write must fail and
    // leave both in place.
    fs::create_directories(target() / "child");
    EXPECT_FALSE(AtomicFile::WriteText(target(), "x"));
    EXPECT_TRUE(fs::is_directory(target() / "child"));
    EXPECT_EQ(entries(), 1u);
    EXPECT_FALSE(AtomicFile::WriteText(folder() / "missing" / "out.txt", "x"));
}

TEST_F(AtomicFileTest, ReplaceKeepsTheOldFileWhenTheWriterFails)
{
    std::ofstream(target()) << "old";
    EXPECT_FALSE(AtomicFile::Replace(target(), [](const fs::path& temp) {
        std::ofstream(temp) << "half";
        return false;
    }));
    // A writer that throws lets the exception through, and the old content still survives.
    EXPECT_THROW(AtomicFile::Replace(target(),
                     [](const fs::path& temp) -> bool {
                         std::ofstream(temp) << "half";
                         throw std::runtime_error("writer broke");
                     }),
        std::runtime_error);
    EXPECT_EQ(TempHome::Read(target()), "old");
    EXPECT_EQ(entries(), 1u);

    EXPECT_TRUE(AtomicFile::Replace(target(), [](const fs::path& temp) {
        std::ofstream(temp) << "new";
        return true;
    }));
    EXPECT_EQ(TempHome::Read(target()), "new");
    EXPECT_EQ(entries(), 1u);
}

} // namespace

namespace {

// CommitIfFree refuses a name held by a file or by a folder and succeeds on a free one, so three
// entries remain.
TEST_F(AtomicFileTest, CommitIfFreeNeverTakesAnExistingName)
{
    std::ofstream(target()) << "theirs";
    fs::create_directories(folder() / "out-2.txt");
    {
        ReplacingFile file(target().string());
        file.Write("mine", 4);
        EXPECT_FALSE(file.CommitIfFree(target().string()));
        EXPECT_FALSE(file.CommitIfFree((folder() / "out-2.txt").string()));
        EXPECT_TRUE(file.CommitIfFree((folder() / "out-3.txt").string()));
    }
    EXPECT_EQ(TempHome::Read(target()), "theirs");
    EXPECT_TRUE(fs::is_directory(folder() / "out-2.txt"));
    EXPECT_EQ(TempHome::Read(folder() / "out-3.txt"), "mine");
    EXPECT_EQ(entries(), 3u);
}

// When no commit succeeds, the file's destruction must leave no temporary behind.
TEST_F(AtomicFileTest, AContentNoNameTookLeavesNoTemporaryFile)
{
    std::ofstream(target()) << "theirs";
    {
        ReplacingFile file(target().string());
        file.Write("mine", 4);
        EXPECT_FALSE(file.CommitIfFree(target().string()));
    }
    EXPECT_EQ(TempHome::Read(target()), "theirs");
    EXPECT_EQ(entries(), 1u);
}

} // namespace
