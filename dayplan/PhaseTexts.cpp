#include "PhaseTexts.h"

#include "TideCurrent.h"

#include <cstdio>

namespace PhaseTexts {

namespace {

std::string hours(double h)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", h);
    return text;
}

} // namespace

std::string Band(int band)
{
    const auto lower = TideCurrent::BandLowerHours(band);
    const auto upper = TideCurrent::BandUpperHours(band);
    // Expects a band from 1 to 8; band 1 has no lower bound and band 8 no upper one, while band 3,
    // for example, gives "1.5 to 2.5 h".
    if (!lower)
        return "under " + hours(*upper) + " h";
    if (!upper)
        return hours(*lower) + " h and more";
    return hours(*lower) + " to " + hours(*upper) + " h";
}

std::string Metres(double range)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", range);
    return text;
}

} // namespace PhaseTexts
