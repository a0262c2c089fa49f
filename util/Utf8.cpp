/*
 * Counts and cuts UTF-8 text by treating each byte that is not a continuation byte (10xxxxxx) as a
 * character start; all three functions share this test and never decode the bytes.
 */
#include "Utf8.h"

namespace Utf8 {

namespace {
bool isContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

size_t CharacterCount(std::string_view text)
{
    size_t count = 0;
    for (char c : text)
        count += isContinuation(c) ? 0 : 1;
    return count;
}

std::string FirstCharacters(std::string_view text, size_t count)
{
    size_t end = 0;
    for (size_t seen = 0; end < text.size(); ++end) {
        // Short-circuit means seen counts only lead bytes. For "aéb" (61 C3 A9 62) with count 2,
        // lead bytes fall at 0, 1 and 3, and the third breaks with end 3, giving "aé".
        if (!isContinuation(text[end]) && seen++ == count)
            break;
    }
    return std::string(text.substr(0, end));
}

std::string_view LastCharacters(std::string_view text, size_t count)
{
    size_t start = text.size();
    // Stops on the count-th lead byte from the end, so its trailing continuation bytes stay
    // included; count 0 gives an empty view into text.
    for (size_t seen = 0; start > 0 && seen < count;) {
        --start;
        if (!isContinuation(text[start]))
            ++seen;
    }
    return text.substr(start);
}

} // namespace Utf8
