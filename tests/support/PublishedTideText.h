// The published Point Atkinson table (June 2021 to May 2027) for tests of
// windows and pages whose expectations name its last days: they hold
// whichever table the build compiles into the program.
#pragma once
#include <string_view>

extern const std::string_view PUBLISHED_TIDE_TEXT;
