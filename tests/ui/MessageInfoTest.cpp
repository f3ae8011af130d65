// Inline markup: what the windows read of a text (tag-free characters with colour,
// scale and tags), including malformed markup, which must never fail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/TextLayout.h"
#include "ui/MessageInfo.h"

namespace Qel {
namespace {

// One letter per record: W white, R G B Y full colours, r g b y the enlarged run's
// 128-valued colours, ? anything else.
char ColourLetter(const eng::Color& c) {
    if (c == eng::Color(1, 1, 1, 1)) return 'W';
    if (c == eng::Color(1, 0, 0, 1)) return 'R';
    if (c == eng::Color(0, 1, 0, 1)) return 'G';
    if (c == eng::Color(0, 0, 1, 1)) return 'B';
    if (c == eng::Color(1, 1, 0, 1)) return 'Y';
    if (c == eng::Color(128, 0, 0, 128)) return 'r';
    if (c == eng::Color(0, 128, 0, 128)) return 'g';
    if (c == eng::Color(0, 0, 128, 128)) return 'b';
    if (c == eng::Color(128, 128, 0, 128)) return 'y';
    return '?';
}

std::string Tags(const MessageCharInfo& r) {
    std::string out;
    for (size_t i = 0; i < r.Tags.size(); ++i) {
        if (i) out += ",";
        out += r.Tags[i] + "=" + (i < r.Values.size() ? r.Values[i] : "<missing>");
    }
    return out;
}

struct MarkupCase {
    const char* name;
    std::string text;
    std::string plain;
    std::string colours;            // one letter per record
    std::string scales;             // '1' or 'L' (2.5) per record
    std::vector<std::string> tags;  // tags of the first records, in order
};

class MarkupTable : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupTable, StripsTagsAndDescribesEachCharacter) {
    const MarkupCase& c = GetParam();
    MessageInfo info;
    EXPECT_EQ(info.Analyze(c.text), c.plain);
    std::string colours, scales;
    for (int32_t i = 0; const MessageCharInfo* r = info.GetInfo(i); ++i) {
        colours += ColourLetter(r->color);
        scales += r->ScaleX == 2.5f && r->ScaleY == 2.5f ? 'L' : (r->ScaleX == 1.f ? '1' : '?');
    }
    EXPECT_EQ(colours, c.colours);
    EXPECT_EQ(scales, c.scales);
    for (size_t i = 0; i < c.tags.size(); ++i) {
        const MessageCharInfo* r = info.GetInfo(static_cast<int32_t>(i));
        ASSERT_NE(r, nullptr) << "record " << i;
        EXPECT_EQ(Tags(*r), c.tags[i]) << "record " << i;
    }
    EXPECT_EQ(info.GetInfo(info.CharCount()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Markup, MarkupTable,
    ::testing::Values(
        MarkupCase{"Plain", "あい", "あい", "WW", "11", {"", ""}},
        MarkupCase{
            "ColourOnFirstOfTwo", "<@c=red>あ</@>い", "あい", "RW", "11", {"c=red,c=red", ""}},
        // One occurrence ends at the first closer: the inner head is text, coloured red,
        // and the characters after that closer stay as typed.
        MarkupCase{"NestedHeads",
                   "<@c=red>a<@s=blue>b</@>c</@>",
                   "a<@s=blue>bc</@>",
                   "RRRRRRRRRRRWWWWW",
                   "1111111111111111",
                   {"c=red,c=red", "c=red"}},
        MarkupCase{"UnclosedHead", "あ<@c=redい", "あ<@c=redい", "WWWWWWWWW", "111111111", {}},
        MarkupCase{"HeadWithoutGreaterThan",
                   "<@c=red</@>う",
                   "<@c=red</@>う",
                   "WWWWWWWWWWWW",
                   "111111111111",
                   {}},
        MarkupCase{"UnknownColourKeepsWhiteButRecordsTag",
                   "<@c=pink>あ</@>",
                   "あ",
                   "W",
                   "1",
                   {"c=pink,c=pink"}},
        MarkupCase{"EmptyTaggedTextMarksNextCharacter",
                   "<@fm=2></@>あい",
                   "あい",
                   "WW",
                   "11",
                   {"fm=2,fm=2", ""}},
        MarkupCase{"EmptyTaggedTextAtEndAppliesToNothing", "あ<@c=red></@>", "あ", "W", "1", {""}},
        MarkupCase{"FaceTagOnlyOnFirstCharacter",
                   "<@fm=2>あい</@>",
                   "あい",
                   "WW",
                   "11",
                   {"fm=2,fm=2", ""}},
        MarkupCase{"ScaleTag", "<@s=red>大</@>小", "大小", "rW", "L1", {"s=red,s=red", ""}},
        MarkupCase{"HeadWithoutEquals", "<@fb>あ</@>い", "あい", "WW", "11", {"fb=,fb=", ""}},
        MarkupCase{"LaterTagOverwritesColour",
                   "<@c=red>あ</@><@c=blue>い</@>",
                   "あい",
                   "RB",
                   "11",
                   {"c=red,c=red", "c=blue,c=blue"}},
        MarkupCase{"NewlineCharactersAreRecordsAndCount",
                   "あ\n<@c=green>い</@>",
                   "あ\nい",
                   "WWG",
                   "111",
                   {"", "", "c=green,c=green"}},
        // The escaped break becomes a newline, so the run goes on over it.
        MarkupCase{"TaggedTextPastItsLineRecord",
                   "<@c=yellow>あ\\nい</@>う",
                   "あ\nいう",
                   "YYYW",
                   "1111",
                   {"c=yellow,c=yellow", "c=yellow", "c=yellow", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessageInfo, EscapedBreakGivenDirectlySplitsLineRecords) {
    MessageInfo info;
    info.SetText("ab\\ncd");
    ASSERT_EQ(info.Lines().size(), 2u);
    EXPECT_EQ(info.CharCount(), 4);
    EXPECT_EQ(info.GetInfo(2)->Char, "c");
    // A run that would cross the split stays on the records that exist.
    info.SetInfo({"c", "red", "bcdefgh", 1});
    EXPECT_EQ(info.GetInfo(3)->color, eng::Color(1, 0, 0, 1));
    info.SetInfo({"c", "red", "x", 99});  // past the last record: nothing
}

TEST(MessageInfo, ScannerReportsEachOccurrence) {
    Regex reg("ignored");
    reg.Match("x<@c=red>あ</@>y<@fd=3>い</@><@bad");
    ASSERT_EQ(reg.Count(), 2);
    EXPECT_EQ(reg.GetMatch(0), "<@c=red>あ</@>");
    EXPECT_EQ(reg.GetTag(1), "fd");
    EXPECT_EQ(reg.GetVal(1), "3");
    EXPECT_EQ(reg.GetText(1), "い");
    EXPECT_EQ(reg.GetTag(5), "");
}

TEST(MessageInfo, NoFragmentOfMarkupFailsOrLoops) {
    // Every substring of a text dense with heads, closers and breaks.
    const std::u32string nasty = U"<@c=red>あ<@s=>\\n</@><@=x></@>>い<@fm=</@></@<@fb>う\n";
    MessageInfo info;
    for (size_t from = 0; from < nasty.size(); ++from) {
        for (size_t len = 0; from + len <= nasty.size(); ++len) {
            const std::string text = eng::EncodeUtf8(nasty.substr(from, len));
            const std::string plain = info.Analyze(text);
            EXPECT_LE(plain.size(), text.size()) << text;
            for (int32_t i = 0; i < info.CharCount(); ++i) ASSERT_NE(info.GetInfo(i), nullptr);
        }
    }
}

}  // namespace
}  // namespace Qel
