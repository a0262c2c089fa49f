#include "LocaleDateFormat.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <tuple>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace LocaleDateFormat {

namespace {

enum class Style { MediumDate, ShortDate, ShortTime, ShortTimeOfDay };

// Building an ICU formatter costs far more than formatting with it, and the
// grid asks for dozens of dates per fill; keep one per style, locale and zone.
// The key holds TZ as set now, so a changed zone gets a fresh formatter.
icu::DateFormat* formatter(Style style)
{
    using Key = std::tuple<Style, std::string, std::string>;
    static std::map<Key, std::unique_ptr<icu::DateFormat>> cache;
    const char* tz = std::getenv("TZ");
    const icu::Locale& locale = icu::Locale::getDefault();
    Key key{style, locale.getName(), tz ? tz : ""};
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
    case Style::ShortTimeOfDay:
        made.reset(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale));
        break;
    }
    if (!made)
        return nullptr;
    // ICU caches its default zone; read TZ afresh so a changed zone shows.
    // A time of day is counted from a UTC midnight, where no clock changes.
    made->adoptTimeZone(
        style == Style::ShortTimeOfDay ? icu::TimeZone::getGMT()->clone() : icu::TimeZone::detectHostTimeZone());
    return cache.emplace(std::move(key), std::move(made)).first->second.get();
}

std::string format(Style style, double secondsSince1970)
{
    icu::DateFormat* f = formatter(style);
    if (!f)
        return {};
    icu::UnicodeString text;
    f->format(secondsSince1970 * 1000.0, text);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

} // namespace

std::string MediumDate(double secondsSince1970)
{
    return format(Style::MediumDate, secondsSince1970);
}

std::string ShortDate(double secondsSince1970)
{
    return format(Style::ShortDate, secondsSince1970);
}

std::string ShortTime(double secondsSince1970)
{
    return format(Style::ShortTime, secondsSince1970);
}

std::string ShortTimeOfDay(int minutesOfDay)
{
    return format(Style::ShortTimeOfDay, minutesOfDay * 60.0);
}

void SetLocale(const std::string& name)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale(name.c_str()), status);
}

} // namespace LocaleDateFormat
