/*
 * Exercises the helpers that write a text to a named file below the user's home or Desktop.
 * StringToFile builds a leaf from the proposed name, a time stamp chosen by the style and a
 * default extension, resolves the folder text through the user's folder settings, makes the
 * folders with CreateAllFoldersInPath and replaces the file as a whole. Problems surface as
 * recorded message boxes, log lines and beeps rather than as return values, so most tests compare
 * the recorder's contents. A fixed clock makes every stamp 230105_141503 for style 4 or
 * 20230105_141503 for style 9, while styles 0 and 10 add none. The smaller path and name helpers
 * are checked one rule per case.
 */
#include "FileTools.h"
#include "ParamName.h"
#include "RecordingReporter.h"
#include "RtrnString.h"
#include "ScopedClock.h"
#include "TempHome.h"
#include "TimeZone.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The tail of every message StringToFile gives when it cannot write the file.
const std::string kUnableSuffix = " file. Method: StringToFile";

// Sorted, so comparisons do not depend on the order in which the directory iterator returns
// entries.
std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// 14:15:03 on 5 January 2023, local time, in a fresh home folder.
class FileToolsTest : public testing::Test {
protected:
    // The zone is set along with the clock so the local stamp does not depend on the machine
    // running the test.
    ScopedTimeZone zone { "America/Vancouver" };
    ScopedClock clock { ScopedClock::Local(2023, 1, 5, 14, 15, 3) };
    TempHome home;
    // Collects the message boxes, log lines and beeps the code reports, for the tests to inspect.
    RecordingScope scope;
    fs::path desktop() const { return fs::path(home.Home()) / "Desktop"; }
    std::vector<RecordedMessage>& messages() { return scope.recorder.messages; }
};

// A second write in the same clock second reaches the same stamped name, so it replaces the first
// file rather than adding another.
TEST_F(FileToolsTest, WritesStampedFileOnTheDesktopAndReplacesIt)
{
    FileTools::StringToFile("first\nline", "WindowSizeInfo", "Desktop", 4);
    const fs::path file = desktop() / "230105_141503WindowSizeInfo.txt";
    EXPECT_EQ(TempHome::Read(file), "first\nline");
    FileTools::StringToFile("second", "WindowSizeInfo", "Desktop", 4);
    EXPECT_EQ(TempHome::Read(file), "second");
    EXPECT_EQ(namesIn(desktop()), std::vector<std::string> { "230105_141503WindowSizeInfo.txt" });
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(scope.recorder.beeps, 0);
}

// One proposed name and style, the leaf it must become on the Desktop, and the single message it
// must raise, if any.
struct NameCase {
    const char* name;
    std::string fileName;
    int64_t style;
    std::string expectedLeaf;
    std::string expectedMessage; // "" for none
};

class FileNames : public FileToolsTest, public testing::WithParamInterface<NameCase> {};

TEST_P(FileNames, NameOnDisk)
{
    const auto& c = GetParam();
    FileTools::StringToFile("T", c.fileName, "Desktop", c.style);
    EXPECT_EQ(namesIn(desktop()), std::vector<std::string> { c.expectedLeaf });
    EXPECT_EQ(TempHome::Read(desktop() / c.expectedLeaf), "T");
    if (c.expectedMessage.empty()) {
        EXPECT_TRUE(messages().empty());
    } else {
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0], (RecordedMessage { "MessageBox", c.expectedMessage, "" }));
    }
}

// The message rbHasExtension gives for a name such as a/b, which is still written, as a_b.txt.
const std::string kNotAppropriate = "rbHasExtension passed a proposed file name that is not appropriate";

// After the stamp and .txt are added, the leaf is cut to 50 characters: 13 + 60 + 4 = 77 keeps 37
// x, 13 + 35 + 3 = 51 drops the d of .md, and 13 + 36 + 2 + 4 = 55 keeps one é whole. A one-letter
// ending is not an extension, so .txt follows it.
INSTANTIATE_TEST_SUITE_P(Rules, FileNames,
    testing::Values(NameCase { "ExtensionKept", "notes.md", 0, "notes.md", "" },
        NameCase { "NoExtension", "notes", 0, "notes.txt", "" },
        NameCase { "OneLetterIsNoExtension", "notes.c", 0, "notes.c.txt", "" },
        NameCase { "StyleTenHasNoStamp", "notes", 10, "notes.txt", "" },
        NameCase { "StyleNineStamp", "notes", 9, "20230105_141503notes.txt", "" },
        NameCase { "SlashReportedAndReplaced", "a/b", 0, "a_b.txt", kNotAppropriate },
        NameCase { "BlanksAndColons", "my notes: draft", 4, "230105_141503my_notes__draft.txt", "" },
        NameCase { "CutToFifty", std::string(60, 'x'), 4, "230105_141503" + std::string(37, 'x'), "" },
        NameCase {
            "CutIntoTheExtension", std::string(35, 'y') + ".md", 4, "230105_141503" + std::string(35, 'y') + ".m", "" },
        NameCase { "CutKeepsWholeCharacters", std::string(36, 'z') + "\xC3\xA9\xC3\xA9", 4,
            "230105_141503" + std::string(36, 'z') + "\xC3\xA9", "" },
        NameCase { "TooLongReported", std::string(256, 'n'), 0, std::string(50, 'n'),
            "rbHasExtension passed a proposed file name that is too long" }),
    [](const auto& info) { return std::string(info.param.name); });

struct FolderCase {
    const char* name;
    std::string folder;
    std::string expectedBelowHome;
};

class Folders : public FileToolsTest, public testing::WithParamInterface<FolderCase> {};

// Each folder text must resolve below the home: the word Desktop in any case, a trailing slash
// dropped, and one level of subfolder made.
TEST_P(Folders, FolderOnDisk)
{
    FileTools::StringToFile("T", "f", GetParam().folder, 0);
    EXPECT_EQ(TempHome::Read(fs::path(home.Home()) / GetParam().expectedBelowHome / "f.txt"), "T");
    EXPECT_TRUE(messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Named, Folders,
    testing::Values(FolderCase { "Desktop", "Desktop", "Desktop" },
        FolderCase { "DesktopAnyCase", "dEsKtOp", "Desktop" }, FolderCase { "Documents", "Documents", "Documents" },
        FolderCase { "DesktopLogs", "Desktop/Logs", "Desktop/Logs" },
        FolderCase { "DesktopLogsSlash", "Desktop/Logs/", "Desktop/Logs" },
        FolderCase { "DocumentsLogs", "Documents/Logs", "Documents/Logs" }),
    [](const auto& info) { return std::string(info.param.name); });

// An absolute folder text inside the home is made with all of its missing levels.
TEST_F(FileToolsTest, AbsoluteFolderBelowHomeIsMade)
{
    FileTools::StringToFile("T", "f", home.Home() + "/deep/er", 0);
    EXPECT_EQ(TempHome::Read(fs::path(home.Home()) / "deep/er/f.txt"), "T");
}

// The Desktop follows XDG_DESKTOP_DIR in .config/user-dirs.dirs, with $HOME replaced by the home
// folder.
TEST_F(FileToolsTest, DesktopComesFromTheUsersFolderSettings)
{
    fs::create_directories(fs::path(home.Home()) / ".config");
    std::ofstream(fs::path(home.Home()) / ".config/user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n";
    FileTools::StringToFile("T", "f", "Desktop/Logs", 0);
    EXPECT_EQ(TempHome::Read(fs::path(home.Home()) / "Bureau/Logs/f.txt"), "T");
}

// A Desktop that the user's settings put outside the home folder, there or
// not yet made: the logs and debug texts land in it, and no stray folder
// appears below home. On a disk that is not there, nothing is made at all.
struct OutsideCase {
    const char* name;
    bool parentThere;
    bool desktopThere;
};

class DesktopOutsideHome : public FileToolsTest, public testing::WithParamInterface<OutsideCase> {
protected:
    // A Desktop outside the home but inside the temporary root, so the test can see what gets made
    // in either place.
    fs::path elsewhere() const { return fs::path(home.Root()) / "disk2/anna/Desk"; }
};

TEST_P(DesktopOutsideHome, TextsLandThereAndNothingIsMadeElsewhere)
{
    fs::create_directories(fs::path(home.Home()) / ".config");
    std::ofstream(fs::path(home.Home()) / ".config/user-dirs.dirs")
        << "XDG_DESKTOP_DIR=\"" << elsewhere().string() << "\"\n";
    if (GetParam().parentThere)
        fs::create_directories(elsewhere().parent_path());
    if (GetParam().desktopThere)
        fs::create_directories(elsewhere());
    // Two texts and a debug folder, all aimed at the Desktop, to compare where each one lands.
    FileTools::StringToFile("log", "Session", "Desktop/Logs", 4);
    FileTools::StringToFile("raw", "Original", "Desktop", 4);
    const auto debugFolder = FileTools::CreateFolderOnDesktop("DeBug_Tremo");
    // In every case the home holds only the settings folder, so no Desktop was made below it.
    EXPECT_EQ(namesIn(home.Home()), std::vector<std::string> { ".config" });
    if (!GetParam().parentThere) {
        // With the disk's top folder missing, the root still holds only the home and no debug
        // folder is returned; the fifth message, of kind Exception, follows the four for the two
        // texts.
        EXPECT_EQ(namesIn(home.Root()), std::vector<std::string> { "home" });
        EXPECT_EQ(debugFolder, std::nullopt);
        ASSERT_EQ(messages().size(), 5u); // for each text: the failed folder, then the unwritten file
        EXPECT_TRUE(messages()[0].text.starts_with("Oops! FileTools.CreateAllFoldersInPath\n"));
        EXPECT_EQ(messages()[1].text, "Somehow unable to create the 230105_141503Session.txt" + kUnableSuffix);
        EXPECT_EQ(messages()[4].kind, "Exception");
        return;
    }
    // Once the parent is there, a missing Desktop and its Logs folder are both made.
    EXPECT_EQ(TempHome::Read(elsewhere() / "Logs/230105_141503Session.txt"), "log");
    EXPECT_EQ(TempHome::Read(elsewhere() / "230105_141503Original.txt"), "raw");
    EXPECT_EQ(debugFolder, (elsewhere() / "DeBug_Tremo").string());
    EXPECT_EQ(namesIn(home.Root()), (std::vector<std::string> { "disk2", "home" }));
    EXPECT_TRUE(messages().empty());
}

INSTANTIATE_TEST_SUITE_P(FileTools, DesktopOutsideHome,
    testing::Values(OutsideCase { "Present", true, true }, OutsideCase { "Missing", true, false },
        OutsideCase { "OnADiskThatIsNotThere", false, false }),
    [](const auto& info) { return std::string(info.param.name); });

// The Desktop folder the PDF pages go to: made when missing while the folder
// above it is there (a fresh account has none), never with its parents.
struct DesktopCase {
    const char* name;
    const char* setting; // XDG_DESKTOP_DIR below the root ("" for $HOME/Desktop)
    bool parentThere;
    bool made;
};

class DesktopFolder : public FileToolsTest, public testing::WithParamInterface<DesktopCase> {};

// DesktopFolder returns the resolved path and makes that one folder only when the folder above it
// exists.
TEST_P(DesktopFolder, IsMadeOnlyBelowAFolderThatIsThere)
{
    fs::path expected = desktop();
    if (*GetParam().setting) {
        expected = fs::path(home.Root()) / GetParam().setting;
        fs::create_directories(fs::path(home.Home()) / ".config");
        std::ofstream(fs::path(home.Home()) / ".config/user-dirs.dirs")
            << "XDG_DESKTOP_DIR=\"" << expected.string() << "\"\n";
    }
    if (GetParam().parentThere)
        fs::create_directories(expected.parent_path());
    EXPECT_EQ(FileTools::DesktopFolder(), expected.string());
    EXPECT_EQ(fs::is_directory(expected), GetParam().made);
    // The parent is never made, so it exists afterwards exactly when the case made it.
    EXPECT_EQ(fs::exists(expected.parent_path()), GetParam().parentThere);
    EXPECT_TRUE(messages().empty());
}

INSTANTIATE_TEST_SUITE_P(FileTools, DesktopFolder,
    testing::Values(DesktopCase { "InTheHome", "", true, true },
        DesktopCase { "ElsewhereBelowAFolderThatIsThere", "disk2/Desk", true, true },
        DesktopCase { "OnADiskThatIsNotThere", "disk3/anna/Desk", false, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileToolsTest, TwoLevelsBelowTheDesktopAreNotExpanded)
{
    // The text stays relative and resolves against the working folder, where nothing was made.
    const fs::path previous = fs::current_path();
    fs::current_path(home.Root());
    FileTools::StringToFile("T", "f", "Desktop/a/b", 0);
    fs::current_path(previous);
    EXPECT_TRUE(fs::is_directory(desktop() / "a/b")); // made below home
    EXPECT_FALSE(fs::exists(desktop() / "a/b/f.txt"));
    // The failed write gives the usual unwritten-file message and a single beep.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Somehow unable to create the f.txt" + kUnableSuffix);
    EXPECT_EQ(scope.recorder.beeps, 1);
}

// With no name, Desktop/report.txt is split into its folder and its file, while a bare Logs
// instead gives SavedFile on the Desktop, with the stamp in both.
TEST_F(FileToolsTest, EmptyNameTakesTheFolderTextAsThePath)
{
    FileTools::StringToFile("A", "", "Desktop/report.txt", 4);
    EXPECT_EQ(TempHome::Read(desktop() / "230105_141503report.txt"), "A");
    FileTools::StringToFile("B", "", "Logs", 4);
    EXPECT_EQ(TempHome::Read(desktop() / "230105_141503SavedFile.txt"), "B");
}

// The write goes through a link at the file's name to the file it points at, and the link itself
// stays.
TEST_F(FileToolsTest, FollowsALinkAtTheFileName)
{
    fs::create_directories(desktop());
    std::ofstream(fs::path(home.Home()) / "real.txt") << "old";
    fs::create_symlink(fs::path(home.Home()) / "real.txt", desktop() / "f.txt");
    FileTools::StringToFile("new", "f", "Desktop", 0);
    EXPECT_TRUE(fs::is_symlink(desktop() / "f.txt"));
    EXPECT_EQ(TempHome::Read(fs::path(home.Home()) / "real.txt"), "new");
}

// A folder holding the file's name blocks the replace and is kept as it was, and one message and
// one beep report it.
TEST_F(FileToolsTest, FailedReplaceKeepsWhatWasThereAndSaysSo)
{
    fs::create_directories(desktop() / "f.txt" / "inside");
    FileTools::StringToFile("T", "f", "Desktop", 0);
    EXPECT_TRUE(fs::is_directory(desktop() / "f.txt" / "inside"));
    EXPECT_EQ(namesIn(desktop()), std::vector<std::string> { "f.txt" }); // no temporary file left
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(
        messages()[0], (RecordedMessage { "MessageBox", "Somehow unable to create the f.txt" + kUnableSuffix, "" }));
    EXPECT_EQ(scope.recorder.beeps, 1);
}

// When the Desktop is a plain file, making the folder throws; the exception is shown and logged,
// the unwritten-file message follows, and the file is left untouched.
TEST_F(FileToolsTest, FolderThatIsAFileIsReportedAndLeftAlone)
{
    std::ofstream(desktop()) << "keep";
    FileTools::StringToFile("T", "f", "Desktop", 0);
    EXPECT_EQ(TempHome::Read(desktop()), "keep");
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_TRUE(messages()[0].text.starts_with(
        "Oops! FileTools.CreateAllFoldersInPath\nMODULE: FileTools\nMETHOD: CreateAllFoldersInPath\nTYPE: std::"));
    EXPECT_EQ(messages()[1].text, "Somehow unable to create the f.txt" + kUnableSuffix);
    EXPECT_EQ(scope.recorder.log, std::vector<std::string> { "Exception - FileTools.CreateAllFoldersInPath" });
}

// Homes of different depths: /root has one component, /home/ann two.
class HomeDepth : public testing::TestWithParam<const char*> {};

// Relative and absolute paths alike end up below the home, with a doubled slash read as one.
TEST_P(HomeDepth, MakesExactlyTheFoldersBelowHome)
{
    TempHome home(GetParam());
    RecordingScope scope;
    FileTools::CreateAllFoldersInPath(home.Home() + "/Desktop/Logs/");
    FileTools::CreateAllFoldersInPath("c/d");
    FileTools::CreateAllFoldersInPath("/e//f");
    EXPECT_EQ(namesIn(home.Home()), (std::vector<std::string> { "Desktop", "c", "e" }));
    EXPECT_EQ(namesIn(home.Home() + "/Desktop"), std::vector<std::string> { "Logs" });
    EXPECT_TRUE(fs::is_directory(home.Home() + "/c/d"));
    EXPECT_TRUE(fs::is_directory(home.Home() + "/e/f"));
    // A sibling whose name merely starts like the home folder lies outside it.
    FileTools::CreateAllFoldersInPath(home.Home() + "x/y");
    EXPECT_FALSE(fs::exists(home.Home() + "x"));
    // Such a path is instead placed below the home with its full text, which gives the home's path
    // twice.
    EXPECT_TRUE(fs::is_directory(home.Home() + home.Home() + "x/y"));
    EXPECT_TRUE(scope.recorder.messages.empty());
}

// Homes one, two and four levels deep check that the home is recognised whatever its depth.
INSTANTIATE_TEST_SUITE_P(Depths, HomeDepth, testing::Values("root", "home/ann", "srv/users/team/ann"),
    [](const auto& info) { return ParamName(info.param); });

// Pairs a call with its expected text, so helpers of different signatures share one test.
struct TextCase {
    const char* name;
    std::function<std::string()> call;
    std::string expected;
};

class PathTexts : public testing::TestWithParam<TextCase> {};

TEST_P(PathTexts, Result)
{
    EXPECT_EQ(GetParam().call(), GetParam().expected);
}

// The path is captured by value because the lambda runs after this helper has returned.
TextCase endSlash(const char* name, std::string path, std::string expected)
{
    return { name, [=] { return FileTools::PathFolderEndSlash(path); }, expected };
}
TextCase parent(const char* name, std::string path, std::string expected)
{
    return { name, [=] { return RtrnString::rsParentFolderPath(path); }, expected };
}
TextCase leaf(const char* name, std::string path, std::string expected)
{
    return { name, [=] { return RtrnString::rsOnlyFileName(path); }, expected };
}
// The cut counts characters: h and é are two characters though three bytes, and a negative length
// gives an empty text.
TextCase corrected(const char* name, std::string text, int64_t max, std::string expected)
{
    return { name, [=] { return RtrnString::rsCorrectFileName(text, max); }, expected };
}

// An empty path still ends in a slash, a bare name's parent is the root, a path ending in a slash
// is its own parent and has no leaf, and empty pieces between slashes are skipped.
INSTANTIATE_TEST_SUITE_P(Rules, PathTexts,
    testing::Values(endSlash("EndSlashAdded", "/a", "/a/"), endSlash("EndSlashKept", "/a/", "/a/"),
        endSlash("EndSlashOfEmpty", "", "/"), parent("ParentOfDesktopFile", "/u/a/Desktop/x.txt", "/u/a/Desktop/"),
        parent("ParentOfBareName", "c.txt", "/"), parent("ParentOfFolder", "/a/b/", "/a/b/"),
        parent("ParentSkipsEmptyPieces", "a//b/c", "/a/b/"), leaf("LeafOfFolder", "/a/b/", ""),
        leaf("LeafOfBareName", "x", "x"), leaf("LeafOfPath", "/a/b.txt", "b.txt"),
        corrected("CorrectedReplaces", "a b:c/d", 50, "a_b_c_d"), corrected("CorrectedCut", "abcdef", 3, "abc"),
        corrected("CorrectedWholeCharacters", "h\xC3\xA9llo", 2, "h\xC3\xA9"),
        corrected("CorrectedNegativeLength", "abc", -1, "")),
    [](const auto& info) { return std::string(info.param.name); });

// A proposed name, whether rbHasExtension accepts it, and the one message it must raise, if any.
struct ExtensionCase {
    const char* name;
    std::string proposed;
    bool expected;
    std::string message;
};

class Extensions : public testing::TestWithParam<ExtensionCase> {};

TEST_P(Extensions, Answer)
{
    RecordingScope scope;
    EXPECT_EQ(FileTools::rbHasExtension(GetParam().proposed), GetParam().expected);
    if (GetParam().message.empty()) {
        EXPECT_TRUE(scope.recorder.messages.empty());
    } else {
        ASSERT_EQ(scope.recorder.messages.size(), 1u);
        EXPECT_EQ(scope.recorder.messages[0], (RecordedMessage { "MessageBox", GetParam().message, "" }));
    }
}

// The cases pin rules the name alone does not show: a one-letter ending and html5 are refused,
// while v.2.3 and two accented letters pass, and 255 characters is the longest name accepted.
INSTANTIATE_TEST_SUITE_P(Rules, Extensions,
    testing::Values(ExtensionCase { "Txt", "a.txt", true, "" }, ExtensionCase { "Jpeg", "a.jpeg", true, "" },
        ExtensionCase { "TarGz", "archive.tar.gz", true, "" }, ExtensionCase { "C", "a.c", false, "" },
        ExtensionCase { "Html5", "a.html5", false, "" }, ExtensionCase { "NoDot", "notes", false, "" },
        ExtensionCase { "DottedNumbers", "v.2.3", true, "" },
        ExtensionCase { "TwoAccentedLetters", "a.\xC3\xA9\xC3\xA9", true, "" },
        ExtensionCase { "Longest", std::string(251, 'a') + ".txt", true, "" },
        ExtensionCase {
            "TooLong", std::string(256, 'a'), false, "rbHasExtension passed a proposed file name that is too long" },
        ExtensionCase { "LineFeed", "a\nb.txt", false, kNotAppropriate },
        ExtensionCase { "Slash", "a/b.txt", false, kNotAppropriate }),
    [](const auto& info) { return std::string(info.param.name); });

// Pairs a path text with the path it must become; a ~ in either stands for the temporary home.
class ViablePath : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(ViablePath, BelowHome)
{
    TempHome home;
    const std::string h = home.Home();
    // Replaces every ~, searching again from the start after each replacement.
    auto expand = [&](std::string s) {
        for (size_t at; (at = s.find("~")) != std::string::npos;)
            s.replace(at, 1, h);
        return s;
    };
    EXPECT_EQ(FileTools::rsViablePath(expand(GetParam().first)), expand(GetParam().second));
}

// Each result lies below the home: a leading dot and a colon become underscores, documents is
// capitalised, and absolute paths outside the home are moved beneath it.
INSTANTIATE_TEST_SUITE_P(Rules, ViablePath,
    testing::Values(std::pair<std::string, std::string> { "Desktop", "~/Desktop" },
        std::pair<std::string, std::string> { "documents", "~/Documents" },
        std::pair<std::string, std::string> { "a//b", "~/a/b" },
        std::pair<std::string, std::string> { "/a///b", "~/a//b" },
        std::pair<std::string, std::string> { "/x/.hidden", "~/x/_hidden" },
        std::pair<std::string, std::string> { "a:b", "~/a_b" },
        std::pair<std::string, std::string> { "../etc", "~/_./etc" },
        std::pair<std::string, std::string> { "/tmp/x", "~/tmp/x" },
        std::pair<std::string, std::string> { "~/Desktop/x.txt", "~/Desktop/x.txt" }),
    [](const auto& info) { return ParamName(info.param.first); });

// CreateFolderOnDesktop returns the folder's path and gives the same path again when the folder
// already exists.
TEST_F(FileToolsTest, FolderOnTheDesktop)
{
    const auto folder = FileTools::CreateFolderOnDesktop("Tables");
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(*folder, (desktop() / "Tables").string());
    EXPECT_TRUE(fs::is_directory(*folder));
    EXPECT_EQ(FileTools::CreateFolderOnDesktop("Tables"), folder); // an existing folder is fine
    EXPECT_TRUE(messages().empty());
    // An empty name, a slash and .. are each refused, with no folder and the same message.
    for (const std::string bad : { "", "a/b", ".." }) {
        EXPECT_EQ(FileTools::CreateFolderOnDesktop(bad), std::nullopt);
        EXPECT_EQ(
            messages().back(), (RecordedMessage { "MessageBox", "Problem with FileTools CreateFolderOnDesktop", "" }));
    }
}

} // namespace
