// What the About windows say: the accuracy summary taken from the report,
// the table's period in local time, the making, the sources and the program.
#include "AboutTexts.h"
#include "AboutHtml.h"
#include "EmbeddedTexts.h"
#include "LocaleDateFormat.h"
#include "PinnedZones.h"
#include "TimeZone.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

// ICU writes a narrow no-break space before AM and PM.
const std::string kGap = "\u202F";

class AboutTexts_ : public ::testing::Test {
protected:
    // The zone is set when the fixture is constructed, before SetUp sets the locale, for every
    // test of the fixture.
    ScopedTimeZone zone { "America/Vancouver" };
    void SetUp() override { LocaleDateFormat::SetLocale("en_US"); }
};

// A table of high and low waters at these minutes since 2000.
Int1Dou1Array tableAt(std::initializer_list<int64_t> times)
{
    // Every row gets level 0.5 and the rows keep the order of the times given.
    Int1Dou1Array table;
    for (const int64_t t : times)
        table.AddRow(t, 0.5);
    return table;
}

// Throws when no section has the heading, so a missing section makes the test fail.
const AboutTexts::Section& section(const AboutTexts::Document& d, const std::string& heading)
{
    for (const auto& s : d)
        if (s.heading == heading)
            return s;
    throw std::out_of_range("no section " + heading);
}

struct SummaryCase {
    std::string report;
    std::string summary;
};

TEST(AccuracySummary, IsTheFirstBlockUnderTheUnderlinedTitle)
{
    // The summary is the first block after the underline: leading blank lines are skipped, and it
    // ends at the next blank line or at the end. Without an underlined title, or with no lines
    // after it, it is empty.
    const SummaryCase cases[] = {
        { "Title\n=====\n\nfirst: 1 %\nsecond: 2 %\n\nDetails\n-------\nmore\n", "first: 1 %\nsecond: 2 %" },
        { "Title\n=====\nonly line\n", "only line" },
        { "Title\n=====\n\n\n\nafter blank lines\n\nrest", "after blank lines" },
        { "Title\n=====\n", "" },
        { "no underlined title\n\nhourly chart agreement: 1.0 %\n", "" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(AboutTexts::AccuracySummary(c.report), c.summary) << c.report;
}

TEST(AccuracySummary, OfTheCompiledInReportLeadsWithTheHourlyAgreement)
{
    const std::string summary = AboutTexts::AccuracySummary(ACCURACY_REPORT);
    // The compiled-in report's summary starts with the hourly agreement to one decimal place,
    // includes the observed water levels line and holds no blank line.
    EXPECT_TRUE(std::regex_search(summary, std::regex("^hourly chart agreement: [0-9]+\\.[0-9] %\n"))) << summary;
    EXPECT_NE(summary.find("\nobserved water levels: "), std::string::npos) << summary;
    EXPECT_EQ(summary.find("\n\n"), std::string::npos);
    // The summary must also appear in the report exactly between the underline and a blank line.
    EXPECT_NE(std::string_view(ACCURACY_REPORT).find("=\n\n" + summary + "\n\n"), std::string_view::npos);
}

TEST_F(AboutTexts_, LocalDateTimeInTheUsersZoneAndLocale)
{
    // 2021-06-01 07:02 UTC and 2022-01-15 20:00 UTC.
    EXPECT_EQ(AboutTexts::LocalDateTime(11264102), "Jun 1, 2021 12:02" + kGap + "AM PDT");
    // 20:00 UTC at -08:00 is 12:00 PM PST, while the June instant at -07:00 falls just after
    // midnight.
    EXPECT_EQ(AboutTexts::LocalDateTime(11593200), "Jan 15, 2022 12:00" + kGap + "PM PST");
    ScopedTimeZone berlin("Europe/Berlin");
    LocaleDateFormat::SetLocale("de_DE");
    // In Berlin, -07:00 becomes +02:00, so the same instant reads 09:02 CEST in German style.
    EXPECT_EQ(AboutTexts::LocalDateTime(11264102), "01.06.2021 09:02 CEST");
}

TEST_F(AboutTexts_, PeriodIsTheLoadedTablesFirstAndLastRow)
{
    // The published table's first two and last two rows, on rules that still
    // have daylight saving time in 2027.
    PinnedZones::ScopedZoneRules rules { PinnedZones::k2025b, "America/Vancouver" };
    // The last row is 412 minutes after the one before it: 12:29 AM + 6 h 52 min = 7:21 AM. Chart
    // numbers stop at the earlier row.
    const Int1Dou1Array table = tableAt({ 11264102, 11264487, 14413409, 14413821 });
    EXPECT_EQ(section(AboutTexts::TideData(&table, ""), "Period of the tide table").body,
        "First high or low water: Jun 1, 2021 12:02" + kGap + "AM PDT\n" + "Last high or low water: May 28, 2027 7:21"
            + kGap + "AM PDT\n" + "4 high and low waters; chart numbers up to May 28, 2027 12:29" + kGap
            + "AM PDT, as the last one only ends the phase before it.");
}

TEST_F(AboutTexts_, PeriodFollowsTheSystemsZoneRules)
{
    // On rules where British Columbia keeps -07:00 all year, December is on
    // that time, whatever ICU's own, older rules say (-08:00 there).
    PinnedZones::ScopedZoneRules bc { PinnedZones::k2026f, "America/Vancouver" };
    // 2026-12-13 06:38 and 13:18 UTC.
    const Int1Dou1Array table = tableAt({ 14174318, 14174718 });
    // 06:38 UTC at -07:00 is 11:38 PM the day before. With only two rows, chart numbers stop at
    // the first one.
    EXPECT_EQ(section(AboutTexts::TideData(&table, ""), "Period of the tide table").body,
        "First high or low water: Dec 12, 2026 11:38" + kGap + "PM MST\n" + "Last high or low water: Dec 13, 2026 6:18"
            + kGap + "AM MST\n" + "2 high and low waters; chart numbers up to Dec 12, 2026 11:38" + kGap
            + "PM MST, as the last one only ends the phase before it.");
}

TEST_F(AboutTexts_, RowCountWithThousandsSeparators)
{
    for (const auto& [rows, text] :
        { std::pair { 999, "999 high" }, { 1000, "1,000 high" }, { 20573, "20,573 high" } }) {
        // The rows are 60 minutes apart, and the en_US count groups thousands with commas: 20573
        // becomes "20,573".
        Int1Dou1Array table(rows - 1);
        for (int64_t i = 0; i < rows; ++i)
            table.Set(i, 11264102 + 60 * i, 0.5);
        EXPECT_NE(
            section(AboutTexts::TideData(&table, ""), "Period of the tide table").body.find(text), std::string::npos)
            << rows;
    }
}

TEST_F(AboutTexts_, WithoutATableThePeriodSaysSo)
{
    const Int1Dou1Array oneRow = tableAt({ 11264102 });
    // A null table and a single row both get the no-table text.
    for (const Int1Dou1Array* table : { static_cast<const Int1Dou1Array*>(nullptr), &oneRow })
        EXPECT_EQ(section(AboutTexts::TideData(table, ""), "Period of the tide table").body,
            "No tide table is loaded, so the program gives no chart numbers.");
}

TEST_F(AboutTexts_, MakingSaysWhenRowsGoBeyondThePublishedTable)
{
    const std::string beyond = "After May 28, 2027 the rows are the prediction alone, held to nothing published.";
    const Int1Dou1Array published = tableAt({ 11264102, 14413821 });
    // Its third row lies beyond the published table's last row, 14413821, so only this table
    // brings up the sentence about rows past May 28, 2027.
    const Int1Dou1Array longLife = tableAt({ 11264102, 14413821, 18935529 });
    const std::string made = section(AboutTexts::TideData(&published, ""), "How the table was made").body;
    EXPECT_NE(made.find("harmonic constants"), std::string::npos);
    EXPECT_NE(made.find("first two and last two rows"), std::string::npos);
    EXPECT_EQ(made.find(beyond), std::string::npos);
    EXPECT_NE(
        section(AboutTexts::TideData(&longLife, ""), "How the table was made").body.find(beyond), std::string::npos);
}

TEST_F(AboutTexts_, AccuracyAndTheStationDatasFullAttribution)
{
    const Int1Dou1Array table = tableAt({ 11264102, 14413821 });
    const AboutTexts::Document d = AboutTexts::TideData(&table, "hourly chart agreement: 88.4 %");
    // The accuracy section ends with a colon line followed by the summary text passed in,
    // unchanged.
    EXPECT_TRUE(section(d, "How accurate it is").body.ends_with(":\nhourly chart agreement: 88.4 %"));
    // The attribution exactly as the notice shipped with the program gives it.
    std::ifstream notice(KORVALE_NOTICE_FILE);
    std::string line, attribution;
    // Keeps the last line of the notice file that starts with the attribution prefix; ASSERT_NE
    // stops the test if there is none.
    while (std::getline(notice, line))
        if (line.starts_with("Neaps tide database ("))
            attribution = line;
    ASSERT_NE(attribution, "");
    const std::string sources = section(d, "Sources").body;
    EXPECT_NE(sources.find(attribution), std::string::npos) << sources;
    EXPECT_NE(sources.find("Fisheries and Oceans Canada"), std::string::npos);
    EXPECT_NE(sources.find("https://github.com/SalishSeaCast/SalishSeaNowcast"), std::string::npos);
}

TEST(AboutProgram, NameVersionDescriptionAtlasAndLicence)
{
    std::ostringstream all;
    // Joins every heading and body so each expected part can be searched for across sections.
    for (const auto& s : AboutTexts::Program("1.1.0"))
        all << s.heading << "\n" << s.body << "\n";
    for (const char* part :
        { "Korvale Tidal Currents\nVersion 1.1.0\n", "Access Page Numbers from Korvale Tide / Current Book",
            "\"Current Atlas: Juan de Fuca Strait to Strait of Georgia\"", "Licence: GPL-3.0-or-later",
            "https://www.gnu.org/licenses/gpl-3.0.html" })
        EXPECT_NE(all.str().find(part), std::string::npos) << part;
}

struct LinkCase {
    QString text;
    QString html;
};

TEST(AboutHtmlLinked, WebAddressesBecomeLinksAndTheRestIsEscaped)
{
    const auto a = [](const QString& url) { return QStringLiteral("<a href=\"%1\">%1</a>").arg(url); };
    const LinkCase cases[] = {
        { "SEANOE, https://doi.org/10.17882/109129. Licensed",
            "SEANOE, " + a("https://doi.org/10.17882/109129") + ". Licensed" },
        { "(https://creativecommons.org/licenses/by/4.0/).",
            "(" + a("https://creativecommons.org/licenses/by/4.0/") + ")." },
        { "see https://github.com/openwatersio/tide-database#modifications-to-source-data",
            "see " + a("https://github.com/openwatersio/tide-database#modifications-to-source-data") },
        { "http://a.example/x, and more", a("http://a.example/x") + ", and more" },
        { "a < b & c\nnext line", "a &lt; b &amp; c<br>next line" },
        { "no address here: https:// alone", "no address here: https:// alone" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(AboutHtml::Linked(c.text).toStdString(), c.html.toStdString());
}

} // namespace
