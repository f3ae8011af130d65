// Japanese line breaking against a fake label: full-width characters as wide as the font
// size, ASCII half as wide, with overrides for fonts wider than "あ" or without glyphs.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/TextLayout.h"
#include "ui/Hyphenation.h"

namespace Qel {
namespace {

class FakeMeasure final : public ITextMeasure {
public:
    int32_t wide = 24;
    int32_t narrow = 12;
    std::map<char32_t, int32_t> special;  // per-character widths

    int32_t GetTextWidth(const std::string& text) override {
        // A breaker that never ends would measure forever: fail instead of hanging.
        if (++calls_ > 1'000'000) throw std::runtime_error("line breaking does not end");
        int32_t w = 0;
        for (char32_t cp : eng::DecodeUtf8(text)) {
            auto it = special.find(cp);
            w += it != special.end() ? it->second : (cp < 0x80 ? narrow : wide);
        }
        return w;
    }

private:
    long calls_ = 0;
};

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

struct BreakCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

class BreakTable : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BreakTable, AtWidth528WithA24PixelFont) {
    FakeMeasure measure;
    Hyphenation hyphen(24, 528);
    std::vector<std::string> lines{"stale"};
    EXPECT_EQ(hyphen.DoHyphenation(measure, GetParam().text, lines), GetParam().lines);
    EXPECT_EQ(hyphen.MinCharNum(), 20);
}

const std::string A22 = Repeat("あ", 22);
const std::string A21 = Repeat("あ", 21);

INSTANTIATE_TEST_SUITE_P(
    Kinsoku, BreakTable,
    ::testing::Values(
        BreakCase{"FitsWhole", "あいう", {"あいう"}},
        BreakCase{"TrailingLineFeedGivesEmptyLine", "あい\n", {"あい", ""}},
        BreakCase{"TwoLineFeedsGiveEmptyLineBetween", "あ\n\nい", {"あ", "", "い"}},
        BreakCase{"FortyWideCharacters", Repeat("あ", 40), {A22, Repeat("あ", 18)}},
        // U+3002 may not begin a line: it hangs as the 23rd character.
        BreakCase{"FullStopHangs", A22 + "。" + "いう", {A22 + "。", "いう"}},
        // U+300C may not end a line: it moves down and the line keeps 21.
        BreakCase{"OpeningBracketMovesDown", A21 + "「" + "いう」", {A21, "「いう」"}},
        // U+FF08 then U+FF09: the may-not-begin rule is tested first.
        BreakCase{"BeginRuleBeforeEndRule", A21 + "（" + "）" + "い", {A21 + "（）", "い"}},
        // U+300D then U+3002: only one character moves, so the full stop starts the line.
        BreakCase{"OnlyOneCharacterMoves", A22 + "」。", {A22 + "」", "。"}},
        BreakCase{
            "AsciiClosingParenthesisHangs", Repeat("a", 44) + ")b", {Repeat("a", 44) + ")", "b"}},
        BreakCase{"ThreeLongLines", Repeat("あ", 60), {A22, A22, Repeat("あ", 16)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Hyphenation, CharacterSetsByCodePoint) {
    const std::u32string noEnd = U"\"([{<（「〔［｛〈《『【＜";
    // Small kana and the long vowel too: "パスワー" / "ド" must not happen.
    const std::u32string noStart =
        U"\"),.>]}、。，＞）」〕］｝〉》』】ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー";
    EXPECT_EQ(noEnd.size(), 15u);
    EXPECT_EQ(noStart.size(), 43u);
    for (char32_t c : noEnd) EXPECT_TRUE(Hyphenation::CheckCharEnd(c)) << std::hex << uint32_t(c);
    for (char32_t c : noStart)
        EXPECT_TRUE(Hyphenation::CheckCharStart(c)) << std::hex << uint32_t(c);
    for (char32_t c : {U'あ', U'a', U'・', U'ド', U'!'}) {
        EXPECT_FALSE(Hyphenation::CheckCharEnd(c));
        EXPECT_FALSE(Hyphenation::CheckCharStart(c));
    }
    EXPECT_TRUE(Hyphenation::CheckCharStart(std::string("。")));
    EXPECT_FALSE(Hyphenation::CheckCharStart(std::string("。。")));  // not one character
}

TEST(Hyphenation, ToolkitRuleKeepsTheSameMarksTogether) {
    EXPECT_FALSE(Hyphenation::LineBreakRule(U'あ', U'。'));
    EXPECT_FALSE(Hyphenation::LineBreakRule(U'「', U'あ'));
    EXPECT_FALSE(Hyphenation::LineBreakRule(U'（', U'）'));
    EXPECT_TRUE(Hyphenation::LineBreakRule(U'の', U'採'));
}

// Each line must fit (unless it is one character or ends in a hanging mark), hold at
// least one character, and the lines must give back the text.
void ExpectSoundLines(FakeMeasure& m, const std::string& text,
                      const std::vector<std::string>& lines, int32_t width) {
    std::string joined;
    for (const std::string& line : lines) {
        const std::u32string cps = eng::DecodeUtf8(line);
        ASSERT_FALSE(cps.empty()) << "an empty line from a text without line feeds";
        const bool hangs = Hyphenation::CheckCharStart(cps.back());
        if (cps.size() > 1 && !hangs) {
            EXPECT_LE(m.GetTextWidth(line), width) << line;
        }
        joined += line;
    }
    EXPECT_EQ(joined, text);
}

TEST(Hyphenation, MinimumCountLongerThanTheTextStillBreaks) {
    FakeMeasure m;
    m.special[U'Ｗ'] = 100;  // far wider than "あ": the search start (20) lies past the end
    Hyphenation hyphen(24, 528);
    std::vector<std::string> lines;
    const std::string text = Repeat("Ｗ", 10);
    hyphen.DoHyphenation(m, text, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{Repeat("Ｗ", 5), Repeat("Ｗ", 5)}));
    ExpectSoundLines(m, text, lines, 528);
}

TEST(Hyphenation, PrefixThatAlreadyOverflowsIsShortened) {
    FakeMeasure m;
    m.special[U'Ｍ'] = 30;  // 20 of them are 600 px: past the width at the search start
    Hyphenation hyphen(24, 528);
    std::vector<std::string> lines;
    const std::string text = Repeat("Ｍ", 25);
    hyphen.DoHyphenation(m, text, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{Repeat("Ｍ", 17), Repeat("Ｍ", 8)}));
}

TEST(Hyphenation, GlyphWiderThanTheDisplayTakesALineOfItsOwn) {
    FakeMeasure m;
    m.special[U'Ｘ'] = 600;
    m.special[U'「'] = 600;
    Hyphenation hyphen(24, 528);
    std::vector<std::string> lines;
    hyphen.DoHyphenation(m, "ＸＸＸ", lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"Ｘ", "Ｘ", "Ｘ"}));
    // Moving an opening mark down would leave an empty line: it stays.
    hyphen.DoHyphenation(m, "「あ", lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"「", "あ"}));
}

TEST(Hyphenation, ZeroWidthFontFallsBackAndEnds) {
    FakeMeasure m;
    m.wide = 0;  // no glyphs for kana: "あ" measures 0
    Hyphenation hyphen(24, 528);
    std::vector<std::string> lines;
    const std::string text = Repeat("a", 100) + Repeat("あ", 10);
    hyphen.DoHyphenation(m, text, lines);
    EXPECT_EQ(hyphen.MinCharNum(), 1);
    EXPECT_EQ(lines, (std::vector<std::string>{Repeat("a", 44), Repeat("a", 44),
                                               Repeat("a", 12) + Repeat("あ", 10)}));

    m.narrow = 0;
    hyphen.DoHyphenation(m, "あい\nう", lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"あい", "う"}));
}

TEST(Hyphenation, ZeroDisplayWidthGivesOneCharacterPerLine) {
    FakeMeasure m;
    Hyphenation hyphen(24, 0);
    std::vector<std::string> lines;
    hyphen.DoHyphenation(m, "あい。", lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"あ", "い。"}));
}

}  // namespace
}  // namespace Qel
