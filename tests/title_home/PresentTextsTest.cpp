/*
 * Pins down the strings and flags that the present box shows, by passing fixed inputs to free
 * functions and comparing the results. Most tests walk a table of cases and attach the case's name
 * or input to the failure message, so a broken row can be found. The result tests build their
 * server answers through a shared helper, whose numbering of items decides the labels they expect.
 * No state passes from one test to another.
 */
#include <gtest/gtest.h>

#include "api/messages/HomeMessages.h"
#include "engine/ui/TextLayout.h"
#include "title_home/home/PresentTexts.h"

namespace Qel::PresentTexts {
namespace {

// Units are cut down, not rounded: 29 hours give 1 day, and 999 ms give 0 seconds. Zero still
// yields a text; one millisecond below it yields none.
TEST(PresentTexts, LeftTimeNamesTheLargestUnitAndNothingOnceOverdue) {
    const struct {
        TimeSpan left;
        std::optional<std::string> text;
    } cases[] = {
        {TimeSpan::FromHms(29, 0, 0), "あと 1日"},
        {TimeSpan::FromHms(23, 59, 59), "あと 23時間"},
        {TimeSpan::FromHms(0, 59, 59), "あと 59分"},
        {TimeSpan::FromSeconds(30), "あと 30秒"},
        {TimeSpan{999}, "あと 0秒"},
        {TimeSpan{0}, "あと 0秒"},
        // Overdue by whole hours: every component is 0 or less, yet it has timed out.
        {TimeSpan::FromHms(-2, 0, 0), std::nullopt},
        {TimeSpan{-1}, std::nullopt},
        {TimeSpan::FromHms(-48, 0, 0), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(LeftTimeText(c.left), c.text) << c.left.millis;
}

TEST(PresentTexts, LimitIsWrittenInLocalTimeForEveryKind) {
    // 2026-03-31 22:30:00 UTC.
    const int64_t millis = 1'774'996'200'000;
    // The kind must not shift the result: only the second argument does, as seconds east of UTC.
    // With 9 * 3600, 22:30 becomes 07:30 on the next day.
    for (int kind : {0, 1, 2}) {
        const BinaryDateTime limit = BinaryDateTime::FromUnixMillis(millis, kind);
        EXPECT_EQ(LimitText(limit, 0), "2026-03-31 22:30") << kind;
        EXPECT_EQ(LimitText(limit, 9 * 3600), "2026-04-01 07:30") << kind;
        EXPECT_EQ(LimitText(limit, -5 * 3600), "2026-03-31 17:30") << kind;
    }
}

TEST(PresentTexts, TitleMarksHeldPresentsAndPrintsServerTextAsTyped) {
    EXPECT_EQ(eng::StripColorCodes(Title(false, "ジェム", "10")), "ジェム×10");
    const std::string held = Title(true, "[ff0000]偽[-]", "1");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(held.rfind(kHoldMark, 0), 0u);
    EXPECT_EQ(eng::StripColorCodes(held), "【一時保持】[ff0000]偽[-]×1");
    // Only the mark is red.
    const auto runs = eng::ParseColorCodes(held, eng::Color::White());
    // Stops the test here on a mismatch, because the next line indexes the second run. A colour
    // code obeyed inside the name would also change the number of runs.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].color, eng::Color::White());
}

TEST(PresentTexts, CountLabelIsRedOverTheMaximum) {
    const struct {
        const char* presentcnt;
        int boxMax, held;
        const char* text;
        bool over;
    } cases[] = {
        {"12", 10, 2, "12/10 (2)", true},
        {"10", 10, 0, "10/10 (0)", false},
        {"x", 10, 0, "0/10 (0)", false},
    };
    for (const auto& c : cases) {
        // A count equal to the maximum is not over it, and an unreadable count such as "x" is
        // taken as 0.
        const CountLabel label = Count(c.presentcnt, c.boxMax, c.held);
        EXPECT_EQ(label.text, c.text);
        EXPECT_EQ(label.overMax, c.over) << c.text;
    }
}

using API::Response::Home::PresentGetBaseApiResponse;
using API::Response::Home::ServerPresentItem;

// Item i carries the count i + 2, so three items give 2, 3 and 4. With nullList the list stays
// disengaged, which differs from an empty one; items must then be 0, since the loop would
// dereference it.
PresentGetBaseApiResponse Answer(int items, const char* unreceived, bool nullList = false) {
    PresentGetBaseApiResponse a;
    a.unreceivecnt = unreceived;
    if (!nullList) a.itemlist.emplace();
    for (int i = 0; i < items; ++i)
        a.itemlist->push_back(ServerPresentItem{"1", "7", std::to_string(i + 2), "0", "0"});
    return a;
}

TEST(PresentTexts, ResultRowsAndNotesByAnswer) {
    const struct {
        const char* name;
        PresentGetBaseApiResponse answer;
        bool single;
        std::vector<std::string> labels;
        bool title, boxFull, noItem;
        // For a single present, received is the item's own count (2 for one item); for receive-all
        // it is the number of items (3 for three).
        int received, notReceived;
    } cases[] = {
        {"one present: plain count, title", Answer(1, "0"), true, {"2"}, true, false, false, 2, 0},
        {"all, none refused", Answer(3, "0"), false, {"×2", "×3", "×4"}, true, false, false, 3, 0},
        {"all, some refused", Answer(2, "1"), false, {"×2", "×3"}, true, true, false, 2, 1},
        {"all, nothing at all", Answer(0, "0"), false, {}, false, false, true, 0, 0},
        {"all, null list", Answer(0, "x", true), false, {}, false, false, true, 0, 0},
        // A refused single present carries no item: read as receive-all, never past the list.
        {"one present refused", Answer(0, "1"), true, {}, true, true, false, 0, 1},
        {"one present, null list", Answer(0, "0", true), true, {}, false, false, true, 0, 0},
    };
    for (const auto& c : cases) {
        const Result r = ResultOf(c.answer, c.single);
        std::vector<std::string> labels;
        for (const ResultRow& row : r.rows) labels.push_back(row.label);
        EXPECT_EQ(labels, c.labels) << c.name;
        EXPECT_EQ(r.showTitle, c.title) << c.name;
        EXPECT_EQ(r.boxFullNote, c.boxFull) << c.name;
        EXPECT_EQ(r.noItemNote, c.noItem) << c.name;
        EXPECT_EQ(r.received, c.received) << c.name;
        EXPECT_EQ(r.notReceived, c.notReceived) << c.name;
    }
}

TEST(PresentTexts, MonsterReceivedCountIsItsPlusValue) {
    PresentGetBaseApiResponse a = Answer(0, "0");
    // The count here is 1 and the last field 3, so the expected 3 shows that the count is not
    // used.
    a.itemlist->push_back(ServerPresentItem{"4", "2", "1", "0", "3"});
    EXPECT_EQ(ResultOf(a, true).received, 3);
}

}  // namespace
}  // namespace Qel::PresentTexts
