// The time zones and locales the program is checked under, and checks that do
// not go through Qt: the C library's local calendar for "the first instant of
// a day", and an ICU formatter laying out the C library's wall clock.
//
// The zones: Vancouver (the atlas's own), UTC, St. John's (-3:30), Lord Howe
// (a 30-minute daylight shift), Kiritimati (+14) and Havana (its clocks jump
// from 00:00 to 01:00, so some days have no midnight).
#pragma once

#include "LocalDayStart.h"
#include "TimeZone.h"

#include <QDate>
#include <QDateTime>

#include <array>
#include <cctype>
#include <ctime>
#include <memory>
#include <string>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/simpletz.h>
#include <unicode/unistr.h>
#include <vector>

namespace Zones {

inline const std::array<const char*, 6> kZones { "America/Vancouver", "UTC", "America/St_Johns", "Australia/Lord_Howe",
    "Pacific/Kiritimati", "America/Havana" };

inline const std::array<const char*, 5> kLocales { "en_US", "en_CA", "fr_CA", "de_DE", "ja_JP" };

// The days the tide table serves: the pickers' earliest day to the dialog's latest last day.
inline const QDate kFirstTableDay(2021, 6, 5);
inline const QDate kLastTableDay(2027, 5, 27);

// The local date of an instant, by the C library (TZ as set now).
inline QDate LocalDate(qint64 secondsSince1970)
{
    const std::time_t t = static_cast<std::time_t>(secondsSince1970);
    std::tm local {};
    localtime_r(&t, &local);
    return QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// True when `instant` is the first second of local day `day`: its midnight,
// or on a day whose midnight the clocks skip, the moment they jump to.
inline bool IsFirstInstantOf(const QDateTime& instant, QDate day)
{
    if (!instant.isValid())
        return false;
    const qint64 s = instant.toSecsSinceEpoch();
    return LocalDate(s) == day && LocalDate(s - 1) == day.addDays(-1);
}

// The days of the table's range whose length is not 24 hours in the current
// zone: the clock-change days.
inline std::vector<QDate> ChangeDays()
{
    std::vector<QDate> days;
    auto start = [](QDate d) { return LocalDayStart::SecondsSince1970(d.year(), d.month(), d.day()); };
    for (QDate d = kFirstTableDay; d <= kLastTableDay; d = d.addDays(1))
        if (start(d.addDays(1)) - start(d) != 86400)
            days.push_back(d);
    return days;
}

enum class IcuStyle { MediumDate, ShortDate, ShortTime };

// An instant laid out by ICU in a locale's style, as the wall clock the C
// library gives for it in `zone` (ICU's own zone rules may be older than the
// machine's, so they never decide the fields).
inline std::string IcuText(IcuStyle style, const char* zone, const char* locale, qint64 msecsSince1970)
{
    std::tm local {};
    {
        ScopedTimeZone inZone { zone };
        const std::time_t t = static_cast<std::time_t>(msecsSince1970 / 1000);
        localtime_r(&t, &local);
    }
    const icu::Locale where(locale);
    std::unique_ptr<icu::DateFormat> format(style == IcuStyle::ShortTime
            ? icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, where)
            : icu::DateFormat::createDateInstance(
                style == IcuStyle::MediumDate ? icu::DateFormat::kMedium : icu::DateFormat::kShort, where));
    format->adoptTimeZone(new icu::SimpleTimeZone(static_cast<int32_t>(local.tm_gmtoff * 1000), "local"));
    icu::UnicodeString text;
    format->format(static_cast<UDate>(msecsSince1970), text);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

struct ZoneLocale {
    const char* zone;
    const char* locale;
};

// Every zone with every locale.
inline std::vector<ZoneLocale> AllCombinations()
{
    std::vector<ZoneLocale> all;
    for (const char* zone : kZones)
        for (const char* locale : kLocales)
            all.push_back({ zone, locale });
    return all;
}

// A test name from a zone, a locale or both: "America_St_Johns_fr_CA".
inline std::string Identifier(std::string text)
{
    for (char& ch : text)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return text;
}

inline std::string CaseName(const ZoneLocale& c)
{
    return Identifier(std::string(c.zone) + "_" + c.locale);
}

} // namespace Zones
