/*
 * Checks UTF-8 decoding, encoding and truncation against written-out bytes. Broken input must give
 * replacement characters instead of an error, and lengths are counted in characters, not bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Utf8.h"

namespace {

// The loop has no step of its own: DecodeNext moves pos forward, and must do so on broken bytes
// too or the loop would not end.
std::u32string DecodeAll(std::string_view s) {
    std::u32string out;
    for (size_t pos = 0; pos < s.size();) out.push_back(eng::Utf8::DecodeNext(s, pos));
    return out;
}

constexpr char32_t R = eng::Utf8::kReplacement;

TEST(EngineUtf8, DecodesValidTextAndReplacesEachBrokenByte) {
    struct Case {
        const char* name;
        // Where a letter that is also a hex digit follows an escape, the literal is split;
        // otherwise \x80 would take the b into its number.
        std::string bytes;
        std::u32string cps;
    } cases[] = {
        {"one byte", "a", U"a"},
        {"two bytes", "\xC3\xA9", U"\u00E9"},
        {"three bytes", "\xE3\x81\x82", U"\u3042"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"edges", "\x7F\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF", U"\x7F\u07FF\uFFFF\U0010FFFF"},
        {"truncated at end", "a\xE3\x81", {U'a', R, R}},
        {"continuation missing mid-text", "\xE3\x41\x82", {R, U'A', R}},
        {"overlong slash", "\xC0\xAF", {R, R}},
        {"overlong three-byte", "\xE0\x80\xAF", {R, R, R}},
        {"stray continuation",
         "a\x80"
         "b",
         {U'a', R, U'b'}},
        {"bad lead byte", "\xFF", {R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeAll(c.bytes), c.cps) << c.name;
}

TEST(EngineUtf8, EncodeRoundTripsAndReplacesInvalidValues) {
    std::string out;
    for (char32_t cp : std::u32string_view(U"a\u00E9\u3042\U0001F600")) eng::Utf8::Encode(cp, out);
    EXPECT_EQ(out, "a\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80");
    EXPECT_EQ(DecodeAll(out), U"a\u00E9\u3042\U0001F600");

    // A surrogate and a value past U+10FFFF have no valid encoding, so both come out as the three
    // bytes of U+FFFD.
    for (char32_t bad : {char32_t{0xD800}, char32_t{0x110000}}) {
        std::string s;
        eng::Utf8::Encode(bad, s);
        EXPECT_EQ(s, "\xEF\xBF\xBD") << std::hex << static_cast<uint32_t>(bad);
    }
}

TEST(EngineUtf8, TruncateCutsBetweenCharactersAndCountsTheSuffix) {
    struct Case {
        std::string_view text;
        size_t max;
        std::string_view want;
    };
    // The emoji case is six bytes but three characters, so it fits a limit of 3. A limit of 0
    // still yields the ellipsis.
    const Case cases[] = {
        {"abc", 3, "abc"},   // fits: unchanged
        {"abcd", 3, "ab…"},  // the ellipsis takes one place
        {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86", 2, "\xE3\x81\x82…"},  // never inside a character
        {"\xF0\x9F\x98\x80xy", 3, "\xF0\x9F\x98\x80xy"},
        {"ab", 0, "…"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::Utf8::Truncate(c.text, c.max), c.want) << c.text << " / " << c.max;
}

}  // namespace
