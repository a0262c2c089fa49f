#include "Date_Time.h"

#include "Guard.h"
#include "TruncatedInteger.h"

#include <ctime>
#include <stdexcept>

namespace Date_Time {

int64_t rjMinSince2000_FromDT(double secondsSince1970)
{
    return centralGuard(Place::moduleMethod("Date_Time", "rjMinSince2000_FromDT"), [&] {
        return TruncatedInteger((secondsSince1970 - kSecondsTo2000) / 60.0);
    });
}

std::string rsSQL_DateFromMinSince2000(int64_t minutes)
{
    return centralGuard(Place::moduleMethod("Date_Time", "rsSQL_DateFromMinSince2000"), [&] {
        std::tm localStart{};
        localStart.tm_year = 100;
        localStart.tm_mon = 0;
        localStart.tm_mday = 1;
        localStart.tm_isdst = -1;
        tzset();
        const std::time_t start = std::mktime(&localStart);
        if (start == static_cast<std::time_t>(-1))
            throw std::runtime_error("local midnight of 2000-01-01 cannot be represented");
        std::time_t seconds = 0;
        std::time_t instant = 0;
        std::tm local{};
        if (__builtin_mul_overflow(minutes, 60, &seconds) || __builtin_add_overflow(start, seconds, &instant)
            || localtime_r(&instant, &local) == nullptr)
            throw std::overflow_error("minutes out of the calendar's range");
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
        return std::string(text);
    });
}

} // namespace Date_Time
