/*
 * Picks the date locale from the first non-empty of LC_ALL, LC_TIME and LANG. It cuts the name at
 * its first '.' or '@' and passes it to LocaleDateFormat unless it is C or POSIX.
 */
#include "LocaleStartup.h"

#include "LocaleDateFormat.h"

#include <cstdlib>

namespace LocaleStartup {

std::string IcuLocaleName(const char* lcAll, const char* lcTime, const char* lang)
{
    std::string name;
    for (const char* value : { lcAll, lcTime, lang }) {
        if (value && *value) {
            name = value;
            break;
        }
    }
    // With neither sign present, find_first_of gives npos and substr keeps the whole name;
    // "de_DE@euro" gives "de_DE".
    name = name.substr(0, name.find_first_of(".@"));
    if (name == "C" || name == "POSIX")
        return {};
    return name;
}

void ApplyFromEnvironment()
{
    const std::string name = IcuLocaleName(std::getenv("LC_ALL"), std::getenv("LC_TIME"), std::getenv("LANG"));
    if (!name.empty())
        LocaleDateFormat::SetLocale(name);
}

} // namespace LocaleStartup
