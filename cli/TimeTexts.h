// Dates and times as the command line reads and writes them: WHEN and day
// arguments in, local times with their offset and UTC times out.
#pragma once

#include <QDate>

#include <cstdint>
#include <string>

namespace TimeTexts {

// Seconds since 1970 of WHEN: "now", or "YYYY-MM-DD HH:MM[:SS]" (a "T" may
// stand for the blank) with an optional "Z" or "+HH:MM"/"-HH:MM"; without one
// it is local time (TZ), the earlier instant of a repeated time. Throws
// CommandLine::UsageError for a malformed or impossible time and for a local
// time the clocks skip, naming the gap.
int64_t ParseWhen(const std::string& text);

// The day of "YYYY-MM-DD". Throws CommandLine::UsageError naming `what`.
QDate ParseDay(const std::string& text, const std::string& what);

// "2026-07-01 15:30 -07:00": local time (seconds only when not 0) and offset.
std::string LocalText(int64_t seconds);

// "2021-06-01 07:02 UTC".
std::string UtcText(int64_t seconds);

// "2026-07-01".
std::string DayText(const QDate& day);

} // namespace TimeTexts
