// The periods as --changes prints them: local time with its offset, the
// chart, and the texts --explain uses for the group and the band.
#include "ChangesText.h"
#include "PhaseTexts.h"
#include "PlanDays.h"
#include "TimeZone.h"

#include <gtest/gtest.h>

namespace {

using TideCurrent::Group;

TEST(ChangesText, OneLinePerPeriodAfterTheHeader)
{
    ScopedTimeZone zone("PST8PDT,M3.2.0,M11.1.0");
    // 2025-11-02 01:30 -07:00 and the repeated 01:30 -08:00, an hour apart.
    const int64_t first = PlanDays::DaysFrom({ 2025, 11, 2 }).first;
    const std::vector<ChartPeriods::Period> periods { { first, -1, std::nullopt, 0 },
        { first + 90, 27, Group::FallingLarge, 5 }, { first + 150, 9, Group::RisingMedium, 1 },
        { first + 1499, 43, Group::FallingSmall, 8 } };
    EXPECT_EQ(ChangesText::Text(periods),
        "from\tchart\tgroup\tband\n"
        "2025-11-02 00:00 -07:00\t-1\t-\t-\n"
        "2025-11-02 01:30 -07:00\t27\tfalling large\t3.5 to 4.5 h\n"
        "2025-11-02 01:30 -08:00\t9\trising medium\tunder 0.5 h\n"
        "2025-11-02 23:59 -08:00\t43\tfalling small\t6.5 h and more\n");
    EXPECT_EQ(ChangesText::Text({}), ChangesText::Header());
}

TEST(PhaseTexts, BandsAndMetres)
{
    const std::vector<std::string> bands { "under 0.5 h", "0.5 to 1.5 h", "1.5 to 2.5 h", "2.5 to 3.5 h",
        "3.5 to 4.5 h", "4.5 to 5.5 h", "5.5 to 6.5 h", "6.5 h and more" };
    for (int band = 1; band <= 8; ++band)
        EXPECT_EQ(PhaseTexts::Band(band), bands[static_cast<size_t>(band - 1)]);
    EXPECT_EQ(PhaseTexts::Metres(-2.871), "-2.87");
    EXPECT_EQ(PhaseTexts::Metres(0.25), "0.25");
}

} // namespace
