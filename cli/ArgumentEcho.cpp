#include "ArgumentEcho.h"

#include <cstdio>
#include <vector>

namespace ArgumentEcho {

namespace {

std::string hexByte(unsigned char byte)
{
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02X", byte);
    return text;
}

std::string escapedControl(char32_t c)
{
    switch (c) {
    case '\n':
        return "\\n";
    case '\t':
        return "\\t";
    case '\r':
        return "\\r";
    default:
        return hexByte(static_cast<unsigned char>(c));
    }
}

// The length of the valid UTF-8 sequence at `at` and its code point, or 0.
size_t sequenceAt(const std::string& text, size_t at, char32_t& code)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < min || code > 0x10FFFF || surrogate ? 0 : length;
}

// C0 and C1 controls and DEL: what a terminal would act on rather than show.
bool isControl(char32_t c)
{
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);
}

} // namespace

std::string Echoed(const std::string& argument)
{
    // Each piece is one shown character, or one escape that stands for one byte.
    std::vector<std::string> pieces;
    for (size_t at = 0; at < argument.size();) {
        char32_t code = 0;
        const size_t length = sequenceAt(argument, at, code);
        if (length == 0) {
            pieces.push_back(hexByte(static_cast<unsigned char>(argument[at])));
            ++at;
            continue;
        }
        if (isControl(code)) {
            if (code < 0x80) {
                pieces.push_back(escapedControl(code));
            } else {
                for (size_t i = 0; i < length; ++i)
                    pieces.push_back(hexByte(static_cast<unsigned char>(argument[at + i])));
            }
        } else {
            pieces.push_back(argument.substr(at, length));
        }
        at += length;
    }
    // Escapes count by their characters, so the cut bounds what the line shows.
    std::string shown;
    size_t characters = 0;
    for (const std::string& piece : pieces) {
        const size_t width = piece[0] == '\\' ? piece.size() : 1;
        if (characters + width > kMaxCharacters)
            return shown + "…";
        shown += piece;
        characters += width;
    }
    return shown;
}

} // namespace ArgumentEcho
