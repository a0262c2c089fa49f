#include "TideCurrent.h"

#include "Guard.h"

#include <array>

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
    {1, 9, 16, 22, 30, 37},  {2, 10, 17, 23, 31, 38}, {3, 11, 18, 24, 32, 39}, {4, 12, 19, 25, 33, 40},
    {5, 13, 20, 26, 34, 41}, {6, 14, 21, 27, 35, 42}, {7, 15, 21, 28, 36, 43}, {8, 15, 21, 29, 36, 43},
};

// Upper bounds of bands 1 to 7 in hours; band 8 has none.
constexpr std::array<double, 7> kBandUpperHours{0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5};

} // namespace

int BandOf(int64_t minutes)
{
    // Comparing hours as a double against x.5 with a strict less-than gives
    // the minute bounds 30, 90, 150, ..., 390 exactly.
    const double hours = static_cast<double>(minutes) / 60.0;
    for (size_t i = 0; i < kBandUpperHours.size(); ++i)
        if (hours < kBandUpperHours[i])
            return static_cast<int>(i) + 1;
    return 8;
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
    return centralGuard(place("PrecedingSlack"), [&]() -> int64_t {
        const int64_t last = table.LastRowIndex();
        if (last < 1)
            return -1;
        if (minutes < table.Get1(0) || minutes > table.Get1(last - 1))
            return -1;
        int64_t lo = 0;
        int64_t hi = last;
        while (hi - lo > 1) {
            const int64_t mid = (lo + hi) / 2;
            const int64_t time = table.Get1(mid);
            if (time == minutes)
                return mid;
            if (minutes < time)
                hi = mid;
            else
                lo = mid;
        }
        return lo;
    });
}

int64_t PrecedingSlack(int64_t minutes)
{
    const auto table = globalTable();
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
        const int64_t row = PrecedingSlack(table, minutes);
        if (row == -1)
            return -1;
        return WhichChartCanada(table.Get2(row), minutes - table.Get1(row));
    });
}

int64_t NumberChartCanada(int64_t minutes)
{
    const auto table = globalTable();
    return table ? NumberChartCanada(*table, minutes) : -1;
}

} // namespace TideCurrent
