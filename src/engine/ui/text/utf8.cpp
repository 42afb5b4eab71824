/*
 * Converts between UTF-8 bytes and whole code points, so that callers can count and cut text by
 * letter.
 */
#include "engine/ui/text/utf8.h"

#include <bit>

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading ones give the sequence's length: 0xC3 has two, so one more byte is due.
        const int ones = std::countl_one(lead);
        char32_t letter = lead & (0x7F >> ones);
        int missing = ones == 0 ? 0 : ones - 1;
        // A byte that does not continue the sequence is left to be the next lead.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
            letter = letter << 6 | (text[i++] & 0x3F);
        }
        decoded += missing == 0 && ones != 1 && ones <= 4 ? letter : U'?';
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t letter : text) {
        const int trailing = (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000);
        // The cast below keeps the low byte: 0xE9 has the marker 0x7FC0 and starts with 0xC3.
        const char32_t marker = trailing == 0 ? 0 : 0xFF80 >> trailing;
        encoded += static_cast<char>(marker | letter >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (letter >> 6 * i & 0x3F));
    }
    return encoded;
}

}  // namespace engine
