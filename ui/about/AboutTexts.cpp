/*
 * Builds the text of the About windows as plain sections: TideData assembles the station, the
 * table's period, how it was made, its accuracy and its sources; Program assembles the name,
 * version, description and licence. Tide table times are minutes since 2000, and LocalDateTime
 * shows them in the user's locale and zone.
 */
#include "AboutTexts.h"

#include "Date_Time.h"
#include "LocalWallTime.h"
#include "LocaleDateFormat.h"

#include <algorithm>
#include <ctime>

namespace AboutTexts {

namespace {

// The last row of the published Point Atkinson table (2027-05-28 14:21 UTC);
// a table that goes on beyond it was continued by prediction alone.
constexpr int64_t kLastPublishedTime = 14413821;

std::string zoneAbbreviation(double secondsSince1970)
{
    // tzset re-reads TZ, so a zone set since the last call is used for the abbreviation.
    tzset();
    return LocalWallTime::ZoneAt(static_cast<int64_t>(secondsSince1970)).abbreviation;
}

std::string withThousands(int64_t n)
{
    std::string digits = std::to_string(n);
    // Commas go in from the right every three digits: "8438" has size 4, so one comma at index 1
    // gives "8,438"; n is a row count of at least two here.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), ",");
    return digits;
}

Section period(const Int1Dou1Array* table)
{
    Section s { "Period of the tide table", {} };
    // A table with fewer than two rows gives no chart numbers, so it is described like no table at
    // all.
    if (!table || table->LastRowIndex() < 1) {
        s.body = "No tide table is loaded, so the program gives no chart numbers.";
        return s;
    }
    const int64_t last = table->LastRowIndex();
    // Rows are counted from the last index, so a last index of 8437 reads "8,438 high and low
    // waters".
    s.body = "First high or low water: " + LocalDateTime(table->Get1(0)) + "\n" + "Last high or low water: "
        + LocalDateTime(table->Get1(last)) + "\n" + withThousands(last + 1) + " high and low waters; chart numbers "
        + "up to " + ChartNumbersEnd(table) + ", as the last one only ends the phase before it.";
    return s;
}

bool goesBeyondPublished(const Int1Dou1Array* table)
{
    // Only the last row's time is compared; an empty table, or none, never goes beyond.
    return table && table->LastRowIndex() >= 0 && table->Get1(table->LastRowIndex()) > kLastPublishedTime;
}

Section making(const Int1Dou1Array* table)
{
    Section s { "How the table was made",
        "The times and heights of high and low water at Point Atkinson are predicted from the station's harmonic "
        "constants, with the astronomical arguments and nodal corrections of the Neaps tide predictor. From June "
        "2021 to May 2027 the prediction is held to the published Point Atkinson table: its first two and last "
        "two rows (times and ranges), its 8,438 rows, its one phase of range zero (row 7471) with the ranges "
        "around it, and its largest fall and rise (4.65 and 5.09 m)." };
    // The sentence about prediction alone is added only when the last row lies past
    // kLastPublishedTime.
    if (goesBeyondPublished(table))
        s.body += " After May 28, 2027 the rows are the prediction alone, held to nothing published.";
    s.body += " It is not an official tide table.";
    return s;
}

Section sources()
{
    return { "Sources",
        "Harmonic constants: Neaps tide database (https://github.com/openwatersio/tide-database). Source: "
        "Hart-Davis, M., Dettmering, D., Seitz, F. (2025), TICON-4: TIdal CONstants based on GESLA-4 sea-level "
        "records, SEANOE, https://doi.org/10.17882/109129. Licensed CC BY 4.0 "
        "(https://creativecommons.org/licenses/by/4.0/). Modified: see "
        "https://github.com/openwatersio/tide-database#modifications-to-source-data\n"
        "Observed water levels behind the accuracy figures: hourly at Point Atkinson (station 7795) in 2013, "
        "recorded by the Canadian tide gauge network (Fisheries and Oceans Canada), as republished by the "
        "SalishSeaCast project (https://github.com/SalishSeaCast/SalishSeaNowcast)." };
}

} // namespace

std::string AccuracySummary(std::string_view report)
{
    // For "Title\n=====\nA\nB\n\nrest", the underline starts at the first "\n=", the block begins
    // after the line feed that ends it, leading line feeds are skipped, and it stops before the
    // empty line, giving "A\nB".
    const size_t underline = report.find("\n=");
    const size_t underlineEnd = report.find('\n', underline == std::string_view::npos ? underline : underline + 1);
    // Without an underline, or with nothing after its line, the search yields npos and the summary
    // is empty.
    if (underlineEnd == std::string_view::npos)
        return {};
    std::string_view block = report.substr(underlineEnd);
    block.remove_prefix(std::min(block.find_first_not_of('\n'), block.size()));
    block = block.substr(0, block.find("\n\n"));
    // A block that runs to the report's end keeps one final line feed, which is dropped.
    if (block.ends_with('\n'))
        block.remove_suffix(1);
    return std::string(block);
}

std::string LocalDateTime(int64_t minutesSince2000)
{
    // Minute 0 is kSecondsTo2000 seconds after 1970; each minute adds 60. The sum is computed in
    // double for the date formatters.
    const double seconds = Date_Time::kSecondsTo2000 + 60.0 * static_cast<double>(minutesSince2000);
    return LocaleDateFormat::MediumDate(seconds) + " " + LocaleDateFormat::ShortTime(seconds) + " "
        + zoneAbbreviation(seconds);
}

std::string ChartNumbersEnd(const Int1Dou1Array* table)
{
    if (!table || table->LastRowIndex() < 1)
        return {};
    return LocalDateTime(table->Get1(table->LastRowIndex() - 1));
}

Document TideData(const Int1Dou1Array* table, std::string_view accuracySummary)
{
    // The sections come in this order: station, period, making, accuracy and sources. The accuracy
    // body is the fixed lead line followed by the summary, which is empty if AccuracySummary found
    // none.
    return {
        { "Point Atkinson", "British Columbia, Canadian tide gauge 7795: the reference station of the atlas" },
        period(table),
        making(table),
        { "How accurate it is",
            "The year 2013 predicted the same way, against the water levels the tide gauge recorded:\n"
                + std::string(accuracySummary) },
        sources(),
    };
}

Document Program(std::string_view version)
{
    // The two sections with an empty heading come out as paragraphs without a bold title in
    // AboutHtml.
    return {
        { "Korvale Tidal Currents",
            "Version " + std::string(version) + "\nAccess Page Numbers from Korvale Tide / Current Book" },
        { "",
            "For the printed atlas \"Current Atlas: Juan de Fuca Strait to Strait of Georgia\" of the Canadian "
            "Hydrographic Office: the CHART # that applies at any moment, from the Point Atkinson tide." },
        { "Licence: GPL-3.0-or-later",
            "This program is free software: you can redistribute it and/or modify it under the terms of the GNU "
            "General Public License as published by the Free Software Foundation, either version 3 of the "
            "License, or (at your option) any later version. It is distributed in the hope that it will be "
            "useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS "
            "FOR A PARTICULAR PURPOSE. See https://www.gnu.org/licenses/gpl-3.0.html" },
        { "", "Where the tide data comes from and how far to trust it: Help, About the Tide Data." },
    };
}

} // namespace AboutTexts
