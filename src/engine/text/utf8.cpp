/*
 * Converts between UTF-8 bytes and 32-bit characters; a stray or cut-off sequence decodes to
 * U+FFFD instead of failing.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace mibbo {

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xfffd;
    std::u32string result;
    for (size_t at = 0; at < text.size();) {
        const auto first = static_cast<unsigned char>(text[at++]);
        // The leading ones tell the length: none for ASCII, one for a stray following byte, three
        // for 0xE3.
        const int length = std::countl_one(first);
        if (length == 0 || length == 1 || length > 4) {
            result += length == 0 ? first : kReplacement;
            continue;
        }
        char32_t character = first & (0x7fu >> length);
        int missing = length - 1;
        // Stops before a byte that does not continue the sequence, so the character that starts
        // there is still decoded.
        for (; missing > 0 && at < text.size() && (text[at] & 0xc0) == 0x80; --missing) {
            character = character << 6 | (text[at++] & 0x3f);
        }
        result += missing == 0 ? character : kReplacement;
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text) {
        if (character < 0x80) {
            result += static_cast<char>(character);
            continue;
        }
        const int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The low byte is the marker: for two following bytes, 0xff80 >> 2 is 0x3fe0, giving 0xe0.
        result += static_cast<char>(0xff80u >> following | character >> 6 * following);
        for (int i = following - 1; i >= 0; --i)
            result += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
    }
    return result;
}

}  // namespace mibbo
