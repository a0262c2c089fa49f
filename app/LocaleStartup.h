// The locale of the date and time styles. ICU takes its default locale from
// LC_MESSAGES; dates should follow the user's LC_TIME, as POSIX programs do.
#pragma once

#include <string>

namespace LocaleStartup {

// The ICU locale named by the first set of LC_ALL, LC_TIME and LANG, without
// its encoding and modifier ("fr_CA.UTF-8" gives "fr_CA"); empty when none is
// set or it is "C" or "POSIX". Null pointers count as unset.
std::string IcuLocaleName(const char* lcAll, const char* lcTime, const char* lang);

// Makes that locale ICU's default when the environment names one.
void ApplyFromEnvironment();

} // namespace LocaleStartup
