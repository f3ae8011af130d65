/*
 * Converts between UTF-8 bytes and code points, with kReplacement standing in for whatever is
 * invalid in either direction. Truncate steps through text with DecodeNext, so its cuts never
 * split a valid sequence.
 */
#include "engine/Utf8.h"

namespace eng::Utf8 {

char32_t DecodeNext(std::string_view text, size_t& pos) {
    const auto b0 = static_cast<unsigned char>(text[pos]);
    size_t len = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        ++pos;
        return kReplacement;
    }
    // pos stays on the lead byte until the whole sequence has passed, so each failure moves on by
    // just one byte.
    if (text.size() - pos < len) {
        ++pos;
        return kReplacement;
    }
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(text[pos + k]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        // Each continuation byte adds six bits: for C3 A9, 0x03 shifted by 6 and joined with 0x29
        // gives U+00E9.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms would let e.g. "<" or "[" slip past byte-level checks.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // Indexed by length: C0 BC would decode to 0x3C, below the two-byte minimum of 0x80, so it is
    // refused.
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += len;
    return cp;
}

void Encode(char32_t cp, std::string& out) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // U+20AC becomes E2 82 AC: the top four bits, then two groups of six.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Truncate(std::string_view text, size_t maxChars, std::string_view suffix) {
    size_t suffixChars = 0;
    for (size_t p = 0; p < suffix.size(); ++suffixChars) DecodeNext(suffix, p);
    size_t pos = 0, chars = 0, cut = 0;
    while (pos < text.size()) {
        // Reached only if text remains after maxChars characters. With a limit of 5 and a
        // one-character suffix, "abcdefg" is cut after "abcd", while "abcde" is returned whole.
        if (chars == maxChars) return std::string(text.substr(0, cut)).append(suffix);
        DecodeNext(text, pos);
        ++chars;
        // Where the text is cut if it proves too long: room is left for the suffix.
        if (chars + suffixChars <= maxChars) cut = pos;
    }
    return std::string(text);
}

}  // namespace eng::Utf8
