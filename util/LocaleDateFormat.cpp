#include "LocaleDateFormat.h"

#include <memory>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace LocaleDateFormat {

namespace {

std::string format(icu::DateFormat* made, double secondsSince1970)
{
    std::unique_ptr<icu::DateFormat> formatter(made);
    if (!formatter)
        return {};
    // ICU caches its default zone; read TZ afresh so a changed zone shows.
    formatter->adoptTimeZone(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString text;
    formatter->format(secondsSince1970 * 1000.0, text);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

} // namespace

std::string MediumDate(double secondsSince1970)
{
    return format(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, icu::Locale::getDefault()),
                  secondsSince1970);
}

std::string ShortDate(double secondsSince1970)
{
    return format(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, icu::Locale::getDefault()),
                  secondsSince1970);
}

std::string ShortTime(double secondsSince1970)
{
    return format(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, icu::Locale::getDefault()),
                  secondsSince1970);
}

void SetLocale(const std::string& name)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale(name.c_str()), status);
}

} // namespace LocaleDateFormat
