// The plain text of help HTML.
#include "HtmlText.h"

#include <gtest/gtest.h>

namespace {

// One example for HtmlText::Raw: name becomes the test's suffix, html is the input and text the
// exact expected output.
struct RawCase {
    const char* name;
    QString html;
    QString text;
};

// Each row pins one rule; for instance "a&nbsp;b&NBSPc" expects "a ;b c", so both spellings become
// a space and the semicolon after the first is kept.
const RawCase kRawCases[] = {
    { "ParagraphsAroundEmptyLine", "<p>A</p>\n\n<p>B</p>", "A\n B" },
    { "UpperCaseParagraphs", "<P>A</P><P>B</P>", "A\n\nB" },
    { "OnlyTheBodyIsKept", "<html><head><title>T</title></head><BODY>Text</Body></html>", "Text" },
    { "EmptyBodyKeepsEverything", "<body></body>Tail", "Tail" },
    { "LineEndsStayWithoutParagraphs", "a\nb", "a\nb" },
    { "NbspWithoutItsSemicolon", "a&nbsp;b&NBSPc", "a ;b c" },
    { "BreaksBecomeLineEnds", "a<br/>b<BR/>c", "a\nb\nc" },
    { "TagsAreDropped", "<b>bold</b> and <span style=\"x\">span</span>", "bold and span" },
    { "LoneAngleBracketStays", "a < b", "a < b" },
    { "NestedBracketKeepsOuter", "<a<b>c", "<ac" },
    { "OutsideWhiteSpaceIsTrimmed", "  \n\t x \n ", "x" },
    { "LongRunKeepsItsFirstTwo", "a\t\n" + QString(10000, ' ') + "b", "a\t\nb" },
    { "EmptyText", "", "" },
};

class RawTextTest : public ::testing::TestWithParam<RawCase> {};

TEST_P(RawTextTest, GivesThePlainText)
{
    // Both sides are turned into std::string so a mismatch prints as readable text.
    EXPECT_EQ(HtmlText::Raw(GetParam().html).toStdString(), GetParam().text.toStdString());
}

// Test names come straight from the rows, so each row's name must stay letters, digits and
// underscores as gtest requires.
INSTANTIATE_TEST_SUITE_P(Examples, RawTextTest, ::testing::ValuesIn(kRawCases),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
