#include "TideCurrent.h"

#include "Guard.h"

#include <algorithm>
#include <array>
#include <span>

namespace TideCurrent {

namespace {

std::shared_ptr<const Int1Dou1Array>& globalTable()
{
    static std::shared_ptr<const Int1Dou1Array> table;
    return table;
}

constexpr Place place(std::string_view method)
{
    return Place::moduleMethod("TideCurrent", method);
}

// CHART # by group (columns) and band (rows). Groups with fewer charts than
// bands keep their last chart for the remaining bands.
constexpr int64_t kCharts[8][6] = {
    { 1, 9, 16, 22, 30, 37 },
    { 2, 10, 17, 23, 31, 38 },
    { 3, 11, 18, 24, 32, 39 },
    { 4, 12, 19, 25, 33, 40 },
    { 5, 13, 20, 26, 34, 41 },
    { 6, 14, 21, 27, 35, 42 },
    { 7, 15, 21, 28, 36, 43 },
    { 8, 15, 21, 29, 36, 43 },
};

// Upper bounds of bands 1 to 7 in hours; band 8 has none.
constexpr std::array<double, 7> kBandUpperHours { 0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5 };

// The last of rows 0 to n-2 whose time is at or before `minutes`, or -1
// outside them: row n-1 only closes row n-2's phase. Every row it reads lies
// in range, so it reads the column directly instead of through Get1.
int64_t precedingRow(std::span<const int64_t> times, int64_t minutes)
{
    if (times.size() < 2)
        return -1;
    const size_t last = times.size() - 1;
    if (minutes < times[0] || minutes > times[last - 1])
        return -1;
    // High and low waters come about every six hours, so in the published
    // tables the row on the straight line from the first time to the last is
    // a dozen rows at most from the answer. A window around that row, widened
    // to the table's end on any side it misses, still holds the answer in any
    // ascending table and leaves the binary search a few steps. The unsigned
    // differences cannot overflow, whatever the times.
    const uint64_t span = static_cast<uint64_t>(times[last - 1]) - static_cast<uint64_t>(times[0]);
    const uint64_t into = static_cast<uint64_t>(minutes) - static_cast<uint64_t>(times[0]);
    const size_t guess = span == 0
        ? 0
        : static_cast<size_t>(static_cast<double>(into) / static_cast<double>(span) * static_cast<double>(last - 1));
    constexpr size_t kMargin = 16;
    const size_t high = std::min(guess + kMargin + 1, last);
    const size_t end = times[high] > minutes ? high : last;
    size_t base = guess > kMargin ? guess - kMargin : 0;
    if (times[base] > minutes)
        base = 0;
    // The answer lies in [base, base + len). Each step is a select, which
    // compilers make a conditional move, so it costs the same whether or not
    // successive minutes take the same path.
    size_t len = end - base;
    while (len > 1) {
        const size_t half = len / 2;
        base = times[base + half] <= minutes ? base + half : base;
        len -= half;
    }
    return static_cast<int64_t>(base);
}

} // namespace

int BandOf(int64_t minutes)
{
    // The rule compares hours as a double against x.5 with a strict
    // less-than, which gives the minute bounds 30, 90, 150, ..., 390 exactly;
    // whole minutes compare against those bounds without a division.
    if (minutes < 30)
        return 1;
    if (minutes >= 390)
        return 8;
    return static_cast<int>((minutes + 30) / 60) + 1;
}

std::optional<double> BandLowerHours(int band)
{
    if (band <= 1 || band > 8)
        return std::nullopt;
    return kBandUpperHours[static_cast<size_t>(band - 2)];
}

std::optional<double> BandUpperHours(int band)
{
    if (band < 1 || band >= 8)
        return std::nullopt;
    return kBandUpperHours[static_cast<size_t>(band - 1)];
}

Group GroupOf(double range)
{
    // The medium/small boundary is 1.2 m rising but 1.5 m falling; all strict.
    if (range < 0.0) {
        const double size = -range;
        return size > 2.4 ? Group::FallingLarge : size > 1.5 ? Group::FallingMedium : Group::FallingSmall;
    }
    return range > 2.4 ? Group::RisingLarge : range > 1.2 ? Group::RisingMedium : Group::RisingSmall;
}

bool IsFalling(Group group)
{
    return group == Group::FallingLarge || group == Group::FallingMedium || group == Group::FallingSmall;
}

std::string_view GroupName(Group group)
{
    constexpr std::array<std::string_view, 6> names { "rising large", "rising medium", "rising small", "falling large",
        "falling medium", "falling small" };
    return names[static_cast<size_t>(group)];
}

void UseTable(std::shared_ptr<const Int1Dou1Array> table)
{
    globalTable() = std::move(table);
}

std::shared_ptr<const Int1Dou1Array> Table()
{
    return globalTable();
}

int64_t PrecedingSlack(const Int1Dou1Array& table, int64_t minutes)
{
    return centralGuard(place("PrecedingSlack"), [&] { return precedingRow(table.Column1(), minutes); });
}

int64_t PrecedingSlack(int64_t minutes)
{
    const auto& table = globalTable();
    return table ? PrecedingSlack(*table, minutes) : -1;
}

int64_t WhichChartCanada(double range, int64_t minutes)
{
    return centralGuard(
        place("WhichChartCanada"), [&] { return kCharts[BandOf(minutes) - 1][static_cast<int>(GroupOf(range))]; });
}

int64_t NumberChartCanada(const Int1Dou1Array& table, int64_t minutes)
{
    return centralGuard(place("NumberChartCanada"), [&]() -> int64_t {
        const std::span<const int64_t> times = table.Column1();
        const int64_t row = precedingRow(times, minutes);
        if (row == -1)
            return -1;
        const auto i = static_cast<size_t>(row);
        return WhichChartCanada(table.Column2()[i], minutes - times[i]);
    });
}

int64_t NumberChartCanada(int64_t minutes)
{
    // By reference: a copy of the shared pointer would cost two atomic
    // operations per chart, more than the search itself.
    const auto& table = globalTable();
    return table ? NumberChartCanada(*table, minutes) : -1;
}

} // namespace TideCurrent
