// The help text store: cleaning rules, the dictionary, IsHTML and the shipped text.
#include "EmbeddedTexts.h"
#include "Help.h"
#include "HelpTextRules.h"
#include "ParamName.h"
#include "RecordingReporter.h"
#include "TempHome.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Files = std::map<std::string, std::string>;
using HelpTextRules::kBadContent;
using HelpTextRules::kBadDigits;
using HelpTextRules::kBadSeparators;

// Each test starts before any cleaning, as the program does.
class HelpStateTest : public ::testing::Test {
protected:
    // The help text and dictionary are shared globals, so they are reset before each test.
    // TempHome keeps Desktop copies out of the real home, and RecordingScope catches message boxes
    // instead of showing them.
    void SetUp() override
    {
        Help::sHelpText.clear();
        Help::helpDict.reset();
    }
    TempHome home;
    RecordingScope recording;

    // Builds the expected list holding one MessageBox record with the given text and an empty
    // third field.
    std::vector<RecordedMessage> messageBoxes(const std::string& text) const { return { { "MessageBox", text, {} } }; }
};

struct CleanCase {
    const char* name;
    std::string input;
    std::string cleaned; // sHelpText afterwards
    std::string message; // empty: none
    // Maps each Desktop file name to its content. A case that leaves no copies has an empty map.
    Files files; // on the Desktop, without stamps
};

// A changed text leaves both versions on the Desktop; a bad one only the original.
Files changed(const std::string& cleaned, const std::string& original)
{
    return { { "Cleaned.txt", cleaned }, { "Original.txt", original } };
}
Files bad(const std::string& original)
{
    return { { "BadOriginal.txt", original } };
}

// Twenty-three digits, far beyond a 64-bit integer. The width is kept exactly as written while the
// height of 0 is raised to 100.
const std::string kHuge = "99999999999999999999999";

// Records are id, title, content, width and height, separated by tabs and ended by <#CR>. Two
// fields become id and content, with an empty title and 0 0 sizes. A width or height under 100 is
// raised to 100 unless both are 0: 50 and 0 give 100 and 100, and 450 with no height gives 450 and
// 100. One bad record rejects the whole text, leaving sHelpText empty and only BadOriginal.txt.
const CleanCase kCleanCases[] = {
    { "CompleteRecordIsKept", "1\tOverview\t<p>Text</p>\t450\t520<#CR>", "1\tOverview\t<p>Text</p>\t450\t520<#CR>", "",
        {} },
    { "BothSizesZeroAreKept", "5\tT\tC\t0\t0<#CR>", "5\tT\tC\t0\t0<#CR>", "", {} },
    { "TwoFieldsAreIdAndContent", "2\tT<#CR>", "2\t\tT\t0\t0<#CR>", "", changed("2\t\tT\t0\t0<#CR>", "2\tT<#CR>") },
    { "ThreeFieldsGetZeroSizes", "2\tTitle\tC<#CR>", "2\tTitle\tC\t0\t0<#CR>", "",
        changed("2\tTitle\tC\t0\t0<#CR>", "2\tTitle\tC<#CR>") },
    { "LoneTitleBecomesContent", "3\tH\t\t450<#CR>", "3\t\tH\t450\t100<#CR>", "",
        changed("3\t\tH\t450\t100<#CR>", "3\tH\t\t450<#CR>") },
    { "FinalTabIsWhiteSpace", "3\tH\t<#CR>", "3\t\tH\t0\t0<#CR>", "", changed("3\t\tH\t0\t0<#CR>", "3\tH\t<#CR>") },
    { "SmallWidthRaisesBoth", "4\tT\tC\t50\t0<#CR>", "4\tT\tC\t100\t100<#CR>", "",
        changed("4\tT\tC\t100\t100<#CR>", "4\tT\tC\t50\t0<#CR>") },
    { "HeightAloneGetsWidth", "4\tT\tC\t0\t700<#CR>", "4\tT\tC\t100\t700<#CR>", "",
        changed("4\tT\tC\t100\t700<#CR>", "4\tT\tC\t0\t700<#CR>") },
    { "LeadingZerosCountByValue", "4\tT\tC\t050\t00120<#CR>", "4\tT\tC\t100\t00120<#CR>", "",
        changed("4\tT\tC\t100\t00120<#CR>", "4\tT\tC\t050\t00120<#CR>") },
    { "HugeWidthIsNoProblem", "4\tT\tC\t" + kHuge + "\t0<#CR>", "4\tT\tC\t" + kHuge + "\t100<#CR>", "",
        changed("4\tT\tC\t" + kHuge + "\t100<#CR>", "4\tT\tC\t" + kHuge + "\t0<#CR>") },
    { "RecordsOnLinesAreRejoined", "  1\tA\tB\t0\t0<#CR>\n\n2\tC<#CR>\n", "1\tA\tB\t0\t0<#CR>\n2\t\tC\t0\t0<#CR>", "",
        changed("1\tA\tB\t0\t0<#CR>\n2\t\tC\t0\t0<#CR>", "  1\tA\tB\t0\t0<#CR>\n\n2\tC<#CR>\n") },
    { "MissingTerminatorIsAdded", "1\tA\tB\t0\t0", "1\tA\tB\t0\t0<#CR>", "",
        changed("1\tA\tB\t0\t0<#CR>", "1\tA\tB\t0\t0") },
    { "RepeatedFinalTerminatorsGo", "1\tA\tB\t0\t0<#CR>\n<#CR>", "1\tA\tB\t0\t0<#CR>", "",
        changed("1\tA\tB\t0\t0<#CR>", "1\tA\tB\t0\t0<#CR>\n<#CR>") },
    { "LetterIdIsBad", "A\tT\tC\t0\t0<#CR>", "", std::string(kBadDigits), bad("A\tT\tC\t0\t0<#CR>") },
    { "BlankInWidthIsBad", "1\tT\tC\t 10\t0<#CR>", "", std::string(kBadDigits), bad("1\tT\tC\t 10\t0<#CR>") },
    { "DigitContentIsBad", "6\tT\t123\t0\t0<#CR>", "", std::string(kBadContent), bad("6\tT\t123\t0\t0<#CR>") },
    { "EmptyContentAndTitleIsBad", "9\t\t\t0\t0<#CR>", "", std::string(kBadContent), bad("9\t\t\t0\t0<#CR>") },
    { "SixFieldsAreBad", "7\tT\tC\t0\t0\t0<#CR>", "", std::string(kBadSeparators), bad("7\tT\tC\t0\t0\t0<#CR>") },
    { "OneFieldIsBad", "8<#CR>", "", std::string(kBadSeparators), bad("8<#CR>") },
    { "EmptyTextIsBad", "", "", std::string(kBadSeparators), bad("") },
    { "BadSecondRecordStopsAll", "1\tA\tB<#CR>x\tB<#CR>", "", std::string(kBadDigits), bad("1\tA\tB<#CR>x\tB<#CR>") },
};

class CleanHelpTextTest : public HelpStateTest, public ::testing::WithParamInterface<CleanCase> {};

TEST_P(CleanHelpTextTest, CleansReportsAndLeavesCopies)
{
    const CleanCase& c = GetParam();
    // The results are checked only through sHelpText, the recorded messages and the Desktop files.
    Help::CleanHelpText(c.input);
    EXPECT_EQ(Help::sHelpText, c.cleaned);
    EXPECT_EQ(
        recording.recorder.messages, c.message.empty() ? std::vector<RecordedMessage> {} : messageBoxes(c.message));
    EXPECT_EQ(home.desktopFiles(), c.files);
}

INSTANTIATE_TEST_SUITE_P(Rules, CleanHelpTextTest, ::testing::ValuesIn(kCleanCases),
    [](const auto& info) { return std::string(info.param.name); });

// A rejected text leaves the earlier cleaned text in place instead of clearing it.
TEST_F(HelpStateTest, BadTextKeepsTheEarlierCleanedText)
{
    Help::CleanHelpText("1\tA\tB\t0\t0<#CR>");
    Help::CleanHelpText("x\tB<#CR>");
    EXPECT_EQ(Help::sHelpText, "1\tA\tB\t0\t0<#CR>");
}

struct DictionaryCase {
    const char* name;
    std::string input;
    std::map<std::int64_t, std::string> expected;
};

// Each value is the cleaned record without its id and terminator. A repeated id keeps the later
// record, ids are read as numbers (007 is 7), and a bad text still leaves an empty dictionary
// present.
const DictionaryCase kDictionaryCases[] = {
    { "OneRecord", "1\tOverview\t<p>A</p>\t450\t520<#CR>", { { 1, "Overview\t<p>A</p>\t450\t520" } } },
    { "FilledRecords", "1\tA<#CR>\n2\tT\tB\t50<#CR>", { { 1, "\tA\t0\t0" }, { 2, "T\tB\t100\t100" } } },
    { "LaterIdReplacesEarlier", "3\tA<#CR>3\tB<#CR>", { { 3, "\tB\t0\t0" } } },
    { "LeadingZerosInId", "007\tA<#CR>", { { 7, "\tA\t0\t0" } } },
    { "BadTextGivesNoEntries", "1\tA\tB\tC\tD\tE<#CR>", {} },
};

class FillDictionaryTest : public HelpStateTest, public ::testing::WithParamInterface<DictionaryCase> {};

TEST_P(FillDictionaryTest, HoldsOneEntryPerRecord)
{
    Help::FillDictionaryFromHelpText(GetParam().input);
    ASSERT_TRUE(Help::helpDict.has_value());
    EXPECT_EQ(*Help::helpDict, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Records, FillDictionaryTest, ::testing::ValuesIn(kDictionaryCases),
    [](const auto& info) { return std::string(info.param.name); });

struct EntryCase {
    const char* name;
    std::string value;
    std::string title, content;
    std::int64_t width, height;
};

// An empty title reads as "Help", every field is trimmed of surrounding whitespace including
// newlines, and missing fields are empty or zero.
const EntryCase kEntryCases[] = {
    { "AllFields", "Overview\t<p>A</p>\t450\t520", "Overview", "<p>A</p>", 450, 520 },
    { "EmptyTitleIsHelp", "\tT\t0\t0", "Help", "T", 0, 0 },
    { "FieldsAreTrimmed", " Title \t\n Text \n\t100\t100", "Title", "Text", 100, 100 },
    { "MissingFieldsAreEmpty", "Title", "Title", "", 0, 0 },
};

class SplitEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(SplitEntryTest, GivesTitleContentAndSize)
{
    const HelpTextRules::Entry e = HelpTextRules::SplitEntry(GetParam().value);
    EXPECT_EQ(e.title, GetParam().title);
    EXPECT_EQ(e.content, GetParam().content);
    EXPECT_EQ(e.width, GetParam().width);
    EXPECT_EQ(e.height, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Values, SplitEntryTest, ::testing::ValuesIn(kEntryCases),
    [](const auto& info) { return std::string(info.param.name); });

struct HtmlCase {
    const char* text;
    bool html;
};

class IsHtmlTest : public ::testing::TestWithParam<HtmlCase> {};

TEST_P(IsHtmlTest, KnowsTheTagsThatNeedTheViewer)
{
    EXPECT_EQ(Help::IsHTML(GetParam().text), GetParam().html) << GetParam().text;
}

// The listed tags count as HTML in either letter case: p, b, i, em, body, span, style, h1, hr and
// html. div and br do not, and bare comparison signs are not tags.
INSTANTIATE_TEST_SUITE_P(Texts, IsHtmlTest,
    ::testing::Values(HtmlCase { "<p>A</p>", true }, HtmlCase { "only <B>bold</B>", true },
        HtmlCase { "<I>x</I>", true }, HtmlCase { "<em>x</em>", true }, HtmlCase { "<BODY>x", true },
        HtmlCase { "<span>x", true }, HtmlCase { "<style=x>", true }, HtmlCase { "<H1>T</H1>", true },
        HtmlCase { "<hr>", true }, HtmlCase { "<html>", true }, HtmlCase { "a < b and c > d", false },
        HtmlCase { "<div>x</div>", false }, HtmlCase { "<br>", false }, HtmlCase { "plain text", false },
        HtmlCase { "", false }),
    [](const auto& info) { return ParamName(info.param.text); });

// The shipped help text: one Overview record that cleaning leaves alone.
TEST_F(HelpStateTest, ShippedTextCleansToItselfAndWritesNothing)
{
    // Cleans and loads the embedded HELP_TEXT. Because cleaning changes nothing, no Desktop copies
    // are written and no message is shown.
    Help::FillDictionaryFromHELP_TEXT();
    EXPECT_EQ(Help::sHelpText, std::string(HELP_TEXT));
    EXPECT_TRUE(recording.recorder.messages.empty());
    EXPECT_TRUE(home.desktopFiles().empty());
    ASSERT_EQ(Help::helpDict->size(), 1u);
    ASSERT_EQ(Help::helpDict->count(1), 1u);
}

TEST_F(HelpStateTest, ShippedEntryIsFourHtmlParagraphsAt450By520)
{
    Help::FillDictionaryFromHELP_TEXT();
    const HelpTextRules::Entry e = HelpTextRules::SplitEntry(Help::helpDict->at(1));
    EXPECT_EQ(e.title, "Overview");
    EXPECT_EQ(e.width, 450);
    EXPECT_EQ(e.height, 520);
    EXPECT_TRUE(Help::IsHTML(e.content));
    // Splitting on the paragraph break gives four pieces. rfind("<p>", 0) == 0 checks that the
    // content starts with "<p>".
    EXPECT_EQ(HelpTextRules::Split(e.content, "</p>\n\n<p>").size(), 4u);
    EXPECT_EQ(e.content.rfind("<p>", 0), 0u);
    EXPECT_NE(e.content.find("<i>Current Atlas: Juan de Fuca Strait to Strait of Georgia</i>"), std::string::npos);
    for (const char* words : { "CHART #", "Point Atkinson", "212", "tedious" })
        EXPECT_NE(e.content.find(words), std::string::npos) << words;
}

} // namespace
