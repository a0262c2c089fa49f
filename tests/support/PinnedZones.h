// Zone rules the tests carry with them (see zoneinfo/README.md), for
// expectations that must not follow the machine's tzdata.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace PinnedZones {

#ifndef KORVALE_TEST_ZONEINFO
#error "KORVALE_TEST_ZONEINFO must name the tests' zoneinfo folder"
#endif

// Folders for TZDIR, each holding America/Vancouver only.
// Daylight saving in every year of the tide table (tzdata 2025b).
inline const std::string k2025b = KORVALE_TEST_ZONEINFO "/2025b";
// -07:00 all year from 2026-11-01 on: British Columbia stopped changing its clocks (tzdata 2026f).
inline const std::string k2026f = KORVALE_TEST_ZONEINFO "/2026f";

// Vancouver on 2025b's rules as a TZ value of its own: an absolute path, which
// the C library reads as a compiled zone file (for a program run with TZ alone).
inline const std::string kVancouver2025b = k2025b + "/America/Vancouver";

// For a scope, the C library reads zone `zone` from folder `rules` (TZDIR),
// as on a machine with that tzdata installed. Programs started meanwhile
// inherit both. ICU does not read TZDIR, just as it does not read the
// system's zone files.
class ScopedZoneRules {
public:
    ScopedZoneRules(const std::string& rules, const std::string& zone)
        : tzdir_(read("TZDIR"))
        , tz_(read("TZ"))
    {
        apply(rules, zone);
    }
    ~ScopedZoneRules()
    {
        reload([&] {
            restore("TZDIR", tzdir_);
            restore("TZ", tz_);
        });
    }
    ScopedZoneRules(const ScopedZoneRules&) = delete;
    ScopedZoneRules& operator=(const ScopedZoneRules&) = delete;

private:
    static std::optional<std::string> read(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void restore(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // The C library keeps the rules it read while TZ stays the same text, so
    // switching folders under one zone name passes through another zone first.
    template <class Change>
    static void reload(Change change)
    {
        setenv("TZ", "UTC0", 1);
        tzset();
        change();
        tzset();
    }
    static void apply(const std::string& rules, const std::string& zone)
    {
        reload([&] {
            setenv("TZDIR", rules.c_str(), 1);
            setenv("TZ", zone.c_str(), 1);
        });
    }

    std::optional<std::string> tzdir_;
    std::optional<std::string> tz_;
};

} // namespace PinnedZones
