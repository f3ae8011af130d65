#include <gtest/gtest.h>

#include "engine/ui/TextLayout.h"

namespace eng {
namespace {

// Monospaced stand-in: narrow characters 10 px, wide ones 20 px, lines 24 px.
class FixedMetrics final : public GlyphMetrics {
public:
    float Advance(char32_t cp) const override { return IsWideChar(cp) ? 20.f : 10.f; }
    float LineHeight() const override { return 24.f; }
};

std::string Text(const TextLine& line) {
    std::u32string s;
    for (const auto& g : line.glyphs) s.push_back(g.cp);
    return EncodeUtf8(s);
}

std::vector<std::string> Lines(std::string_view text, float maxWidth, LineBreakRule rule = {}) {
    FixedMetrics m;
    TextLayoutOptions o;
    o.maxWidth = maxWidth;
    o.lineBreak = std::move(rule);
    auto r = LayoutText(ParseColorCodes(text, Color::White()), m, o);
    std::vector<std::string> out;
    for (const auto& l : r.lines) out.push_back(Text(l));
    return out;
}

const Color kInkRed{1, 0, 0, 1};
const Color kInkGreen{0, 1, 0, 1};

struct CodeCase {
    const char* input;
    std::vector<std::pair<std::string, Color>> runs;
};

TEST(ColorCodes, ParsesRunsNestingAndBadCodes) {
    const Color half = Color::FromBytes(255, 255, 255, 0x80);
    const Color greenInRed{0, 1, 0, 1};
    const CodeCase cases[] = {
        {"plain", {{"plain", Color::White()}}},
        {"a[ff0000]b[-]c", {{"a", Color::White()}, {"b", kInkRed}, {"c", Color::White()}}},
        {"[FF0000]R[00ff00]G[-]R[-]W",
         {{"R", kInkRed}, {"G", greenInRed}, {"R", kInkRed}, {"W", Color::White()}}},
        {"[ffffff80]h[-]", {{"h", half}}},
        {"[ff0000]a[-]b[00ff00]c", {{"a", kInkRed}, {"b", Color::White()}, {"c", kInkGreen}}},
        // Bad codes stay in the text as written.
        {"[zz0000]x", {{"[zz0000]x", Color::White()}}},
        {"[ff00]x[ff00000]y", {{"[ff00]x[ff00000]y", Color::White()}}},
        {"a[-]b", {{"a[-]b", Color::White()}}},
        {"[ff0000", {{"[ff0000", Color::White()}}},
        {"[ff0000]赤[-]い", {{"赤", kInkRed}, {"い", Color::White()}}},
        // "[[" is a literal bracket, so an escaped code prints as typed.
        {"[ff0000]a[[00ff00]b[[-]", {{"a[00ff00]b[-]", kInkRed}}},
        {"[[[ff0000]x", {{"[", Color::White()}, {"x", kInkRed}}},
    };
    for (const auto& c : cases) {
        auto runs = ParseColorCodes(c.input, Color::White());
        ASSERT_EQ(runs.size(), c.runs.size()) << c.input;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(EncodeUtf8(runs[i].text), c.runs[i].first) << c.input << " run " << i;
            EXPECT_EQ(runs[i].color, c.runs[i].second) << c.input << " run " << i;
        }
    }
}

TEST(ColorCodes, CodesMultiplyTheTint) {
    auto runs = ParseColorCodes("[ff0000]a", Color{0.5f, 0.5f, 0.5f, 0.5f});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].color, (Color{0.5f, 0.f, 0.f, 0.5f}));
    EXPECT_EQ(StripColorCodes("x[00ff00]y[-]z[q]"), "xyz[q]");
}

TEST(ColorCodes, EscapedOutsideTextPrintsAsTyped) {
    for (const char* typed : {"[ff0000]名前[-]", "[[", "a[b]c[", "", "[-]"}) {
        const std::string coded = "[00ff00]" + EscapeColorCodes(typed) + "[-]";
        EXPECT_EQ(StripColorCodes(coded), typed) << typed;
        EXPECT_EQ(ParseColorCodes(coded, Color::White()).size(), *typed ? 1u : 0u) << typed;
    }
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8("a\xff"
                         "b"),
              (std::u32string{U'a', U'\uFFFD', U'b'}));
    EXPECT_EQ(DecodeUtf8("\xe3\x81"), (std::u32string{U'\uFFFD', U'\uFFFD'}));
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("日本語abc")), "日本語abc");
}

struct WrapCase {
    const char* text;
    float maxWidth;
    std::vector<std::string> lines;
};

TEST(TextWrap, BreaksAtSpacesJapaneseAndNewlines) {
    const WrapCase cases[] = {
        {"hello world", 0, {"hello world"}},
        {"hello world", 60, {"hello", "world"}},
        {"aa bb cc dd", 50, {"aa bb", "cc dd"}},
        {"one\ntwo", 0, {"one", "two"}},
        // A word longer than the line is cut where it overflows.
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
        // Japanese without spaces breaks between any two characters...
        {"あいうえおかきくけこ", 100, {"あいうえお", "かきくけこ"}},
        // ...but not before closing punctuation or small kana, which pull a character along.
        {"あいうえ。かき", 80, {"あいう", "え。かき"}},
        {"あいうっかき", 60, {"あい", "うっか", "き"}},
        {"あいう「かき」", 80, {"あいう", "「かき」"}},
        {"日本語 text", 80, {"日本語", "text"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Lines(c.text, c.maxWidth), c.lines) << c.text;
}

TEST(TextWrap, KeepsJapaneseWordsWhole) {
    const WrapCase cases[] = {
        // A katakana word keeps its long vowel and the particle after it; a line breaks
        // where a kanji or katakana word begins after kana.
        {"コードとパスワードを入力してください",
         180,
         {"コードと", "パスワードを", "入力してください"}},
        {"すべてのスロットの採掘", 140, {"すべての", "スロットの採掘"}},
        {"指でタッチして掘る", 120, {"指で", "タッチして", "掘る"}},
        // A word longer than its line is cut, not before a long vowel or small kana unless
        // the line leaves no other place.
        {"パスワード", 60, {"パス", "ワード"}},
        {"ッチッチ", 20, {"ッ", "チ", "ッ", "チ"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Lines(c.text, c.maxWidth), c.lines) << c.text;
}

TEST(TextWrap, UsesThePluggableRule) {
    // A rule that forbids every break still cuts overflowing text, at the edge.
    auto never = [](char32_t, char32_t) { return false; };
    EXPECT_EQ(Lines("ab cd", 30, never), (std::vector<std::string>{"ab", "cd"}));
    // A rule that allows breaking only after commas.
    auto commas = [](char32_t before, char32_t) { return before == U','; };
    EXPECT_EQ(Lines("aa,bbb,c", 60, commas), (std::vector<std::string>{"aa,", "bbb,c"}));
}

TEST(TextMeasure, PrintedSizeFollowsWidestLineAndSpacing) {
    FixedMetrics m;
    TextLayoutOptions o;
    o.lineSpacing = 4;
    auto r = LayoutText(ParseColorCodes("[ff0000]abc[-]\nあい", Color::White()), m, o);
    EXPECT_FLOAT_EQ(r.width, 40.f);   // "あい" is 2 * 20, wider than "abc"
    EXPECT_FLOAT_EQ(r.height, 52.f);  // 2 * 24 + 4
    // Colour codes take no room.
    auto plain = LayoutText(ParseColorCodes("abc", Color::White()), m, {});
    auto coded = LayoutText(ParseColorCodes("[00FF00]a[ff0000]b[-]c[-]", Color::White()), m, {});
    EXPECT_FLOAT_EQ(plain.width, coded.width);
    // Trailing spaces at a wrap do not count towards the printed width.
    o = {};
    o.maxWidth = 60;
    EXPECT_FLOAT_EQ(LayoutText(ParseColorCodes("hello world", Color::White()), m, o).width, 50.f);
    o.maxLines = 1;
    EXPECT_EQ(LayoutText(ParseColorCodes("hello world", Color::White()), m, o).lines.size(), 1u);
}

}  // namespace
}  // namespace eng
