/*
 * Produces weekday names and time stamps. rsDayWeek matches the style exactly against six keys,
 * splits that key's comma list and indexes it from 1. rsAlphaDateTime reads the clock once into
 * Fields and lays it out in the chosen layout. The layout-7 letter pair lives in two file-level
 * counters that persist between calls, advance on each layout-7 stamp and go back to Aa through
 * ResetLetterPair. Each public function runs inside centralGuard.
 */
#include "RtrnDateString.h"

#include "Clock.h"
#include "Guard.h"
#include "LocalWallTime.h"

#include <array>
#include <chrono>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace RtrnDateString {

namespace {

constexpr std::string_view kFullNames = "Sunday,Monday,Tuesday,Wednesday,Thursday,Friday,Saturday";

// Each key is how its style writes Thursday. Every list has seven names in Sunday-first order.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kNameLists { {
    { "Thursday", kFullNames },
    { "Th", "Su,Mo,Tu,We,Th,Fr,Sa" },
    { "Thu", "Sun,Mon,Tue,Wed,Thu,Fri,Sat" },
    { "Thu.", "Sun.,Mon.,Tue.,Wed.,Thu.,Fri.,Sat." },
    { "Thur.", "Sun.,Mon.,Tues.,Wed.,Thur.,Fri.,Sat." },
    { "Thurs.", "Sun.,Mon.,Tues.,Wed.,Thurs.,Fri.,Sat." },
} };

std::vector<std::string> splitAtCommas(std::string_view list)
{
    std::vector<std::string> names;
    size_t start = 0;
    // Same scan as the path splitter: n commas give n+1 names, and empty names are kept.
    for (size_t comma; (comma = list.find(',', start)) != std::string_view::npos; start = comma + 1)
        names.emplace_back(list.substr(start, comma - start));
    names.emplace_back(list.substr(start));
    return names;
}

// The layout-7 letter pair, shared by every caller for the whole run.
int64_t extraLetterAscii1 = 65;
int64_t extraLetterAscii2 = 97;

// Returns the current pair and then advances the second letter. Past 'z' (122) it goes back to 'a'
// and the first letter advances, so "Az" is followed by "Ba". Past 'Z' (90) both reset, so "Zz" is
// followed by "Aa".
std::string nextLetterPair()
{
    if (extraLetterAscii2 > 122) {
        extraLetterAscii2 = 97;
        ++extraLetterAscii1;
    }
    if (extraLetterAscii1 > 90) {
        extraLetterAscii1 = 65;
        extraLetterAscii2 = 97;
    }
    std::string pair { static_cast<char>(extraLetterAscii1), static_cast<char>(extraLetterAscii2) };
    ++extraLetterAscii2;
    return pair;
}

// The present moment in local time, read once per stamp.
struct Fields {
    LocalWallTime::WallTime local;
    int64_t nanosecond = 0;
};

Fields now()
{
    using namespace std::chrono;
    const Clock::Instant instant = Clock::Now();
    // Flooring rather than truncating keeps the nanosecond part between 0 and 999,999,999, even
    // for instants before 1970.
    const auto wholeSeconds = floor<seconds>(instant);
    Fields fields;
    fields.nanosecond = duration_cast<nanoseconds>(instant - wholeSeconds).count();
    // WallAt uses the local zone, so every stamp shows local wall-clock time.
    fields.local = LocalWallTime::WallAt(wholeSeconds.time_since_epoch().count());
    return fields;
}

std::string zeroPadded(int64_t value, size_t width)
{
    std::string digits = std::to_string(value);
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::string base36Code(const Fields& f)
{
    constexpr int64_t kDigits = 6;
    constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
    // Milliseconds since local midnight, at most about 86.4 million, well below 36^6. For example,
    // 09:05:04.250 is 32,704,250 ms, which the loop writes as "0jgyre".
    int64_t t
        = f.local.hour * 3'600'000LL + f.local.minute * 60'000LL + f.local.second * 1'000LL + f.nanosecond / 1'000'000;
    t %= 2'176'782'336LL; // 36^6
    std::string code(kDigits, '0');
    for (int64_t i = kDigits - 1; i >= 0; --i, t /= 36)
        code[static_cast<size_t>(i)] = kAlphabet[static_cast<size_t>(t % 36)];
    return code;
}

std::string stamp(int64_t layout, const Fields& f)
{
    const std::string yyyy = std::to_string(f.local.year);
    // The last two digits of the year. A one-digit year is kept whole.
    const std::string yy = yyyy.substr(yyyy.size() >= 2 ? yyyy.size() - 2 : 0);
    const std::string mo = zeroPadded(f.local.month, 2);
    const std::string dd = zeroPadded(f.local.day, 2);
    const std::string hh = zeroPadded(f.local.hour, 2);
    const std::string mi = zeroPadded(f.local.minute, 2);
    const std::string ss = zeroPadded(f.local.second, 2);
    const std::string date = yy + mo + dd;
    const std::string dateTime = date + "_" + hh + mi + ss;
    // For 2022-03-07 09:05:04, layout 1 gives "220307", 5 "2203070905", 6 "2022.03.07", 8
    // "03/07/2022 09:05:04" and 9 "20220307_090504". Layout 4 and any unknown number reach the
    // default.
    switch (layout) {
    case 1:
        return date;
    case 2:
        return date + "_" + hh;
    case 3:
        return date + "_" + hh + mi;
    case 5:
        return date + hh + mi;
    case 6:
        return yyyy + "." + mo + "." + dd;
    case 7:
        return dateTime + nextLetterPair();
    case 8:
        return mo + "/" + dd + "/" + yyyy + " " + hh + ":" + mi + ":" + ss;
    case 9:
        return yyyy + mo + dd + "_" + hh + mi + ss;
    // Fractions are cut, not rounded, so a stamp never shows 1000 ms.
    case 10:
        // 250,000,000 ns gives "250". Layouts 11 and 12 keep 6 and 9 digits the same way.
        return dateTime + "_" + zeroPadded(f.nanosecond / 1'000'000, 3);
    case 11:
        return dateTime + "_" + zeroPadded(f.nanosecond / 1'000, 6);
    case 12:
        return dateTime + "_" + zeroPadded(f.nanosecond, 9);
    case 13:
        return date + "_" + base36Code(f);
    default:
        return dateTime;
    }
}

} // namespace

std::string rsDayWeek(int64_t dayNumber, const std::string& style)
{
    return centralGuard(Place::moduleMethod("RtrnDateString", "rsDayWeek"), [&] {
        std::string_view list = kFullNames;
        // The match is exact and case-sensitive, and the first hit wins.
        for (const auto& [name, names] : kNameLists) {
            if (style == name) {
                list = names;
                break;
            }
        }
        const std::vector<std::string> names = splitAtCommas(list);
        // The check runs against the list's own size, 7 for every list.
        if (dayNumber < 1 || dayNumber > static_cast<int64_t>(names.size()))
            throw std::out_of_range("weekday number " + std::to_string(dayNumber) + " is not between 1 and 7");
        return names[static_cast<size_t>(dayNumber - 1)];
    });
}

std::string rsAlphaDateTime(int64_t layout)
{
    // now() is read once, so every field comes from the same instant.
    return centralGuard(Place::moduleMethod("RtrnDateString", "rsAlphaDateTime"), [&] { return stamp(layout, now()); });
}

void ResetLetterPair()
{
    // Sets the counters to 'A' and 'a', so the next layout-7 stamp ends in "Aa".
    centralGuard(Place::moduleMethod("RtrnDateString", "ResetLetterPair"), [] {
        extraLetterAscii1 = 65;
        extraLetterAscii2 = 97;
    });
}

} // namespace RtrnDateString
