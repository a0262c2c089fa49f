// "Reading the Charts": every example in the compiled-in guide is the
// program's own answer, and the text's rules make the document the window shows.
#include "GuideText.h"
#include "AboutTexts.h"
#include "ChartTablePdf.h"
#include "Date_Time.h"
#include "EmbeddedTexts.h"
#include "GridFill.h"
#include "LocalDays.h"
#include "LocaleDateFormat.h"
#include "TideCurrent.h"
#include "TideTable.h"
#include "TimeZone.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <set>
#include <sstream>

namespace {

using GuideText::Example;

// The program's answer for a claim, or a reason it has none.
std::string answer(const std::string& claim)
{
    // The claim's first word picks the kind, and the words after it are read one by one with >>.
    std::istringstream words(claim);
    std::string kind;
    words >> kind;
    if (kind == "chart") {
        // An instant with its offset from UTC, so no zone data is needed.
        std::string when;
        words >> when;
        // An ISO instant with an offset, such as 2026-12-19T12:30-08:00, gives OffsetFromUTC.
        // "chart 2026-12-19 12:30" reads only the date, which has no offset, and is refused.
        const QDateTime t = QDateTime::fromString(QString::fromStdString(when), Qt::ISODate);
        if (!t.isValid() || t.timeSpec() != Qt::OffsetFromUTC)
            return "no instant with an offset in \"" + claim + "\"";
        // Seconds since the Unix epoch become minutes since 2000, the unit the chart number is
        // computed from.
        return std::to_string(TideCurrent::NumberChartCanada(Date_Time::rjMinSince2000_FromDT(t.toSecsSinceEpoch())));
    }
    if (kind == "grid") {
        // A day's cell in the grid as a boater in Pacific time sees it.
        std::string day, heading;
        words >> day >> heading;
        const QDate date = QDate::fromString(QString::fromStdString(day), Qt::ISODate);
        // indexOf gives −1 for an unknown heading such as "13P". Index 0 is refused as well, so
        // only the headings after the first name a cell.
        const int column = GridFill::Headings().indexOf(QString::fromStdString(heading));
        if (!date.isValid() || column < 1)
            return "no day and hour heading in \"" + claim + "\"";
        // Only for this call; the day's midnight and hour cells are taken in Pacific local time.
        ScopedTimeZone pacific("America/Vancouver");
        // Heading i is HourCharts entry i−1, because the first heading has no cell.
        return std::to_string(GridFill::HourCharts(LocalDays::Midnight(date))[static_cast<size_t>(column - 1)]);
    }
    if (kind == "file") {
        std::string stamp;
        // If the claim has no page, the page stays 0.
        int64_t page = 0;
        words >> stamp >> page;
        return ChartTablePdf::FileName(stamp, page);
    }
    // The whole summary is returned; the test looks for the shown figure inside it.
    if (kind == "report")
        return AboutTexts::AccuracySummary(ACCURACY_REPORT);
    // Unknown kinds land here, and so does an empty claim, because it reads an empty kind.
    return "no such claim as \"" + claim + "\"";
}

// Each guide example is one test case. The table is loaded once for the whole suite, not per
// example.
class GuideExamples : public testing::TestWithParam<Example> {
protected:
    static void SetUpTestSuite() { TideCurrent::UseTable(TideTable::Load(TIDE_TEXT)); }
    static void TearDownTestSuite() { TideCurrent::UseTable(nullptr); }
};

TEST_P(GuideExamples, AreTheProgramsOwnAnswers)
{
    const Example& example = GetParam();
    const std::string program = answer(example.claim);
    // The shown figure must appear after a space in the summary, so it cannot match the tail of a
    // longer number.
    if (example.claim == "report") // a figure quoted from the report's summary
        EXPECT_NE(program.find(" " + example.shown), std::string::npos) << example.shown << " not in:\n" << program;
    else
        EXPECT_EQ(example.shown, program) << example.claim;
}

// Names are the index plus the claim with every non-alphanumeric character turned to '_'. For
// example, claim "file A 3" at index 4 is named "4_file_A_3", and the index keeps repeated claims
// distinct.
INSTANTIATE_TEST_SUITE_P(ReadingTheCharts, GuideExamples, testing::ValuesIn(GuideText::Examples(READING_GUIDE)),
    [](const testing::TestParamInfo<Example>& info) {
        std::string name = std::to_string(info.index) + "_";
        for (const char c : info.param.claim)
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(ReadingTheCharts, ExamplesOfEveryKind)
{
    std::set<std::string> kinds;
    for (const Example& e : GuideText::Examples(READING_GUIDE))
        kinds.insert(e.claim.substr(0, e.claim.find(' ')));
    EXPECT_EQ(kinds, (std::set<std::string> { "chart", "file", "grid", "report" }));
}

TEST(ReadingTheCharts, CoversWhatABoaterAsks)
{
    std::vector<std::string> headings;
    // Sections without a heading are left out, so only titled sections are listed, in document
    // order.
    for (const AboutTexts::Section& s : GuideText::FromText(READING_GUIDE, "May 28, 2027"))
        if (!s.heading.empty())
            headings.push_back(s.heading);
    EXPECT_EQ(headings,
        (std::vector<std::string> { "What a number stands for", "The last column, \"12A\"", "The tints",
            "The two calendars", "Clock changes", "PDF pages", "How far to trust a number at sea",
            "Where the table ends" }));
}

TEST(ReadingTheCharts, ShowsNoneOfItsMarks)
{
    // No mark may survive, no body may keep a blank line, since blank lines split sections, and no
    // section may be empty.
    for (const AboutTexts::Section& s : GuideText::FromText(READING_GUIDE, "May 28, 2027 12:29 AM PDT")) {
        for (const char* mark : { "[[", "]]", "|", "{", "}", "\n\n" })
            EXPECT_EQ(s.body.find(mark), std::string::npos) << mark << " in:\n" << s.body;
        EXPECT_FALSE(s.body.empty()) << s.heading;
    }
}

TEST(ReadingTheCharts, NamesWhereTheTableEnds)
{
    ScopedTimeZone pacific("America/Vancouver");
    LocaleDateFormat::SetLocale("en_US");
    const auto table = TideTable::Load(TIDE_TEXT);
    const std::string end = AboutTexts::ChartNumbersEnd(table.get());
    // A loaded table always yields an end. Only a missing table gives "", as checked below.
    ASSERT_FALSE(end.empty());
    const AboutTexts::Document guide = GuideText::FromText(READING_GUIDE, end);
    EXPECT_NE(guide.back().body.find("gives chart numbers up to " + end + ". "), std::string::npos)
        << guide.back().body;
    // With an empty end, the guide falls back to a sentence that names no date.
    EXPECT_NE(
        GuideText::FromText(READING_GUIDE, "").back().body.find("up to the end of its tide table."), std::string::npos);
    EXPECT_EQ(AboutTexts::ChartNumbersEnd(nullptr), "");
}

// name labels the test case, text is the guide source, and document is the sections FromText must
// make from it.
struct RulesCase {
    const char* name;
    const char* text;
    AboutTexts::Document document;
};

class GuideRules : public testing::TestWithParam<RulesCase> {};

TEST_P(GuideRules, MakeTheDocument)
{
    // "END" stands in for the table's end, so only the {chart numbers end} rule changes the text.
    const AboutTexts::Document made = GuideText::FromText(GetParam().text, "END");
    // ASSERT stops the test before the loop could index past the shorter document.
    ASSERT_EQ(made.size(), GetParam().document.size());
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i].heading, GetParam().document[i].heading) << i;
        EXPECT_EQ(made[i].body, GetParam().document[i].body) << i;
    }
}

// The rules shown: lines join with a space; blank lines start an untitled section, and several
// count as one; "- " items become bullet lines; [[shown|claim]] keeps only shown; the end
// placeholder is filled in.
INSTANTIATE_TEST_SUITE_P(GuideText, GuideRules,
    testing::Values(RulesCase { "linesJoin", "# Title\none\ntwo\n", { { "Title", "one two" } } },
        RulesCase { "emptyLineParts", "# Title\none\n\ntwo\n\n\n# Next\nthree",
            { { "Title", "one" }, { "", "two" }, { "Next", "three" } } },
        RulesCase {
            "itemsOnTheirOwnLines", "Before:\n- a\n- b\nAfter.", { { "", "Before:\n\u2022 a\n\u2022 b\nAfter." } } },
        RulesCase {
            "examplesShowTheirText", "at [[12:30|chart x]] it is [[22|chart y]].", { { "", "at 12:30 it is 22." } } },
        RulesCase { "endOfTheTable", "up to {chart numbers end}.", { { "", "up to END." } } }),
    [](const testing::TestParamInfo<RulesCase>& info) { return std::string(info.param.name); });

TEST(GuideText, ExamplesAndTheirClaims)
{
    // The text holds three examples: one with a claim, one with no '|', and one that is never
    // closed.
    const auto examples = GuideText::Examples("a [[22|chart 2026-12-19T12:30-08:00]] b [[x]] c [[y|z");
    ASSERT_EQ(examples.size(), size_t(3));
    EXPECT_EQ(examples[0].shown, "22");
    EXPECT_EQ(examples[0].claim, "chart 2026-12-19T12:30-08:00");
    EXPECT_EQ(examples[1].shown, "x"); // no claim: a test holds it wrong
    EXPECT_EQ(examples[1].claim, "");
    EXPECT_EQ(examples[2].claim, ""); // never closed
}

TEST(GuideText, AClaimWithoutAnAnswerIsWrong)
{
    // Each malformed claim answers with a "no …" message, so a guide example with such a claim can
    // never equal its shown text.
    for (const char* claim : { "", "chart 2026-12-19 12:30", "grid 2026-12-19 13P", "tide 3" })
        EXPECT_NE(answer(claim).find("no "), std::string::npos) << claim;
}

} // namespace
