// The main window's limits on screens of every size: unchanged where the
// screen holds it, shrinking to the screen with scrolling content where not.
#include "ScreenFit.h"

#include <gtest/gtest.h>

namespace {

struct ScreenCase {
    const char* name;
    QSize available;
    ScreenFit::Limits limits;
};

class ScreenSizes : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenSizes, Limits)
{
    EXPECT_EQ(ScreenFit::ForScreen({ 1000, 545 }, { 1000, 775 }, GetParam().available), GetParam().limits);
}

INSTANTIATE_TEST_SUITE_P(ScreenFit, ScreenSizes,
    testing::Values(ScreenCase { "Large", { 1600, 1200 }, { { 1000, 545 }, { 1000, 775 }, false } },
        ScreenCase { "Exactly", { 1000, 545 }, { { 1000, 545 }, { 1000, 775 }, false } },
        ScreenCase { "LaptopAt150Percent", { 1366 * 2 / 3, 768 * 2 / 3 - 32 }, { { 910, 480 }, { 1000, 775 }, true } },
        ScreenCase { "NarrowOnly", { 800, 1000 }, { { 800, 545 }, { 1000, 775 }, true } },
        ScreenCase { "ShortOnly", { 1280, 500 }, { { 1000, 500 }, { 1000, 775 }, true } },
        ScreenCase { "Unknown", { 0, 0 }, { { 1000, 545 }, { 1000, 775 }, false } }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
