// Counting and cutting UTF-8 text by characters (code points), so a cut
// never splits a character into invalid bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Utf8 {

size_t CharacterCount(std::string_view text);

// The first `count` characters of `text` (all of it when shorter).
std::string FirstCharacters(std::string_view text, size_t count);

// The bytes of the last `count` characters (all of it when shorter).
std::string_view LastCharacters(std::string_view text, size_t count);

} // namespace Utf8
