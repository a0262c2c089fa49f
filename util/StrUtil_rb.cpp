#include "StrUtil_rb.h"

#include "Guard.h"

#include <algorithm>

namespace StrUtil_rb {

bool DoesStringEndWith(const std::string& text, const std::string& suffix)
{
    return centralGuard(Place::moduleMethod("StrUtil_rb", "DoesStringEndWith"), [&] { return text.ends_with(suffix); });
}

bool IsPosInteger(const std::string& text)
{
    return centralGuard(Place::moduleMethod("StrUtil_rb", "IsPosInteger"), [&] {
        // Byte by byte on purpose: other scripts' digits are multi-byte in UTF-8 and fail here.
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    });
}

} // namespace StrUtil_rb
