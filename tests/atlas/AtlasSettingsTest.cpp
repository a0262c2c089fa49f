// The remembered atlas: the settings file, its fingerprint check and the
// dropping of a stale index.
#include "AtlasSettings.h"
#include "AtlasFiles.h"
#include "AtlasIndexing.h"
#include "TempHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Each test gets a temporary home holding a copy of the text atlas under Documents, so both the
// settings and the atlas file can be changed freely.
class AtlasSettingsTest : public testing::Test {
protected:
    AtlasSettingsTest()
    {
        atlasPath_ = home_.Home() + "/Documents/atlas.pdf";
        fs::create_directories(home_.Home() + "/Documents");
        fs::copy_file(AtlasFiles::Get().Text(), atlasPath_);
    }

    RememberedAtlas indexed()
    {
        RememberedAtlas atlas = AtlasIndexing::Index(atlasPath_);
        // Chart 26's own pages are 59 and 60; a mark on page 70 shows whether saved marks come
        // back and override what was found.
        atlas.marks[26] = { 70 };
        return atlas;
    }

    void save(const RememberedAtlas& atlas)
    {
        std::string error;
        // ASSERT inside a void helper returns only from the helper; the calling test goes on.
        ASSERT_TRUE(AtlasSettings::Save(atlas, error)) << error;
    }

    TempHome home_;
    std::string atlasPath_;
};

TEST_F(AtlasSettingsTest, NothingChosenYet)
{
    const auto loaded = AtlasSettings::Load();
    EXPECT_FALSE(loaded.atlas);
    // A fresh home has no settings file.
    EXPECT_EQ(loaded.problem, "no atlas has been chosen yet");
}

TEST_F(AtlasSettingsTest, SavesUnderTheConfigFolderAndReadsBackTheSameIndex)
{
    const RememberedAtlas atlas = indexed();
    save(atlas);
    EXPECT_EQ(AtlasSettings::File(), home_.Home() + "/.config/korvale-current/atlas.json");
    // Only the settings file: the temporary one it was written through is gone.
    std::vector<fs::path> files;
    // Listing the folder proves the save left no temporary file beside the settings.
    for (const auto& entry : fs::directory_iterator(home_.Home() + "/.config/korvale-current"))
        files.push_back(entry.path().filename());
    EXPECT_EQ(files, std::vector<fs::path> { "atlas.json" });

    const auto loaded = AtlasSettings::Load();
    ASSERT_TRUE(loaded.atlas) << loaded.problem;
    EXPECT_EQ(loaded.atlas->path, atlas.path);
    EXPECT_EQ(loaded.atlas->fingerprint, atlas.fingerprint);
    EXPECT_EQ(loaded.atlas->pageCount, 95);
    EXPECT_EQ(loaded.atlas->found, atlas.found);
    EXPECT_EQ(loaded.atlas->marks, atlas.marks);
    // The loaded mark wins over the found pages 59 and 60.
    EXPECT_EQ(AtlasIndex::Of(loaded.atlas->Charts(), 26).pages, std::vector<int> { 70 });
}

TEST_F(AtlasSettingsTest, FollowsXdgConfigHome)
{
    const std::string config = home_.Root() + "/elsewhere";
    // With XDG_CONFIG_HOME set, the settings go under that folder instead of the home's .config.
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    save(indexed());
    EXPECT_TRUE(fs::is_regular_file(config + "/korvale-current/atlas.json"));
    EXPECT_TRUE(AtlasSettings::Load().atlas);
}

struct Change {
    const char* name;
    std::function<void(const std::string& atlas)> apply;
    // Each case changes the saved atlas in one way and gives the text expected after the path.
    std::string why; // after "the atlas PATH"
};

void PrintTo(const Change& c, std::ostream* os)
{
    *os << c.name;
}

class AtlasChanges : public AtlasSettingsTest, public testing::WithParamInterface<Change> {};

TEST_P(AtlasChanges, DropTheIndexAndSaySoEveryTime)
{
    save(indexed());
    GetParam().apply(atlasPath_);
    const std::string why = "the atlas " + atlasPath_ + GetParam().why;
    // Loading twice checks that the problem is reported on every load, not just the first.
    for (int look = 0; look < 2; ++look) {
        const auto loaded = AtlasSettings::Load();
        EXPECT_FALSE(loaded.atlas);
        EXPECT_EQ(loaded.problem, why);
        EXPECT_EQ(loaded.lastPath, atlasPath_);
    }
    // The dropped index must also be gone from the settings file on disk.
    EXPECT_EQ(TempHome::Read(AtlasSettings::File()).find("\"found\""), std::string::npos);
}

const std::string kChanged = " has changed since it was indexed; its chart index was dropped, choose the atlas again";

INSTANTIATE_TEST_SUITE_P(Files, AtlasChanges,
    testing::Values(Change { "removed", [](const std::string& a) { fs::remove(a); },
                        " is gone; its chart index was dropped, choose the atlas again" },
        Change { "grown", [](const std::string& a) { std::ofstream(a, std::ios::app) << "%% more\n"; }, kChanged },
        Change { "first_byte_changed_same_time",
            [](const std::string& a) {
                // Restoring the old write time after changing one byte at offset 10 keeps the size
                // and time equal, so only the contents can show the edit.
                const auto time = fs::last_write_time(a);
                std::fstream f(a, std::ios::in | std::ios::out | std::ios::binary);
                f.seekp(10);
                f.put('#');
                f.close();
                fs::last_write_time(a, time);
            },
            kChanged },
        Change { "touched",
            [](const std::string& a) { fs::last_write_time(a, fs::last_write_time(a) + std::chrono::seconds(5)); },
            kChanged },
        Change { "replaced_by_a_folder",
            [](const std::string& a) {
                // A folder at the atlas path is reported like a removed file.
                fs::remove(a);
                fs::create_directory(a);
            },
            " is gone; its chart index was dropped, choose the atlas again" }),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(AtlasSettingsTest, UnreadableSettingsAreReported)
{
    fs::create_directories(fs::path(AtlasSettings::File()).parent_path());
    // A settings file cut off in the middle of an object.
    std::ofstream(AtlasSettings::File()) << "{ \"path\": \"/x.pdf\", \"size\": ";
    const auto loaded = AtlasSettings::Load();
    EXPECT_FALSE(loaded.atlas);
    EXPECT_EQ(
        loaded.problem, "the atlas settings in " + AtlasSettings::File() + " cannot be read; choose the atlas again");
}

TEST_F(AtlasSettingsTest, AFailedSaveSaysWhereAndWritesNothing)
{
    fs::create_directories(home_.Home() + "/.config");
    // A plain file where the config folder must go makes creating that folder fail.
    std::ofstream(home_.Home() + "/.config/korvale-current") << "a file where the folder should be";
    std::string error;
    EXPECT_FALSE(AtlasSettings::Save(indexed(), error));
    // rfind from position 0 checks that the error starts with this text, which leaves room for a
    // system reason after it.
    EXPECT_EQ(error.rfind("cannot save the atlas settings in " + AtlasSettings::File(), 0), 0u) << error;
    // The blocking file must be left as it was.
    EXPECT_EQ(TempHome::Read(home_.Home() + "/.config/korvale-current"), "a file where the folder should be");
}

TEST_F(AtlasSettingsTest, MarksStayWithTheSameUnchangedFileOnly)
{
    const RememberedAtlas before = indexed();
    RememberedAtlas again = AtlasIndexing::Index(atlasPath_);
    again.marks[1] = { 9 };
    // Marks from an earlier index of the same unchanged file join the new one: chart 1's fresh
    // mark and chart 26's old one.
    AtlasIndexing::KeepMarks(again, before);
    EXPECT_EQ(again.marks, (AtlasIndex::PagesByChart { { 1, { 9 } }, { 26, { 70 } } }));

    // Appending changes the file, so the earlier marks no longer apply.
    std::ofstream(atlasPath_, std::ios::app) << "%% edited\n";
    RememberedAtlas changed = AtlasIndexing::Index(atlasPath_);
    AtlasIndexing::KeepMarks(changed, before);
    EXPECT_TRUE(changed.marks.empty());
}

} // namespace
