#include "LocaleDateFormat.h"

#include "LocalWallTime.h"

#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/simpletz.h>
#include <unicode/unistr.h>

namespace LocaleDateFormat {

namespace {

enum class Style { MediumDate, ShortDate, ShortTime };

// The wall clock to lay out: the instant it stands for, and the offset and
// zone name the system's zone data gives there.
struct Wall {
    double secondsSince1970 = 0;
    int64_t offset = 0; // seconds east of UTC
    std::string abbreviation;
};

// ICU converts instants with its own built-in zone rules, which lag behind
// the system's (a zone that stops changing its clocks keeps changing them
// in ICU). So ICU only lays out fields: each formatter runs in a fixed-offset
// zone carrying the offset and name the C library reported.
//
// Building an ICU formatter costs far more than formatting with it, and the
// grid asks for dozens of dates per fill; keep one per style, locale and offset.
icu::DateFormat* formatter(Style style, const Wall& wall)
{
    using Key = std::tuple<Style, std::string, int64_t, std::string>;
    static std::map<Key, std::unique_ptr<icu::DateFormat>> cache;
    const icu::Locale& locale = icu::Locale::getDefault();
    Key key { style, locale.getName(), wall.offset, wall.abbreviation };
    auto found = cache.find(key);
    if (found != cache.end())
        return found->second.get();

    std::unique_ptr<icu::DateFormat> made;
    switch (style) {
    case Style::MediumDate:
        made.reset(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, locale));
        break;
    case Style::ShortDate:
        made.reset(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
        break;
    case Style::ShortTime:
        made.reset(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale));
        break;
    }
    if (!made)
        return nullptr;
    made->adoptTimeZone(new icu::SimpleTimeZone(static_cast<int32_t>(wall.offset * 1000),
        icu::UnicodeString::fromUTF8(wall.abbreviation.empty() ? "GMT" : wall.abbreviation)));
    return cache.emplace(std::move(key), std::move(made)).first->second.get();
}

std::string format(Style style, const Wall& wall)
{
    icu::DateFormat* f = formatter(style, wall);
    if (!f)
        return {};
    icu::UnicodeString text;
    f->format(wall.secondsSince1970 * 1000.0, text);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

// The local wall clock of an instant, by the system's zone data (TZ as set now).
Wall localWall(double secondsSince1970)
{
    const auto whole = static_cast<int64_t>(std::floor(secondsSince1970));
    try {
        LocalWallTime::ZoneInForce zone = LocalWallTime::ZoneAt(whole);
        return { secondsSince1970, zone.offset, std::move(zone.abbreviation) };
    } catch (const std::exception&) {
        // No local time for that instant (far outside any calendar): no text.
        return { std::nan(""), 0, {} };
    }
}

std::string formatLocal(Style style, double secondsSince1970)
{
    const Wall wall = localWall(secondsSince1970);
    if (std::isnan(wall.secondsSince1970))
        return {};
    return format(style, wall);
}

} // namespace

std::string MediumDate(double secondsSince1970)
{
    return formatLocal(Style::MediumDate, secondsSince1970);
}

std::string ShortDate(double secondsSince1970)
{
    return formatLocal(Style::ShortDate, secondsSince1970);
}

std::string ShortTime(double secondsSince1970)
{
    return formatLocal(Style::ShortTime, secondsSince1970);
}

std::string ShortTimeOfDay(int minutesOfDay)
{
    // Counted from a UTC midnight, where no clock changes.
    return format(Style::ShortTime, Wall { minutesOfDay * 60.0, 0, "GMT" });
}

void SetLocale(const std::string& name)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale(name.c_str()), status);
}

} // namespace LocaleDateFormat
