// The ranking's reward list: the range texts, the reward texts parsed featured first with
// malformed entries skipped and bad bands reduced to their range, the line break of a long
// featured text, and on the screen harness the bands stacked with their boards, the own
// rank passed from the ranking, and one request a visit.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/savedata/GlobalVariable.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Sprite.h"
#include "events/EventMainPanel.h"
#include "events/EventRankingRewardView.h"
#include "events/EventRankingView.h"
#include "events/EventScene.h"
#include "events/EventSelectView.h"
#include "masterdata/EventCsvLoad.h"
#include "EventRankingFixture.h"
#include "support/ScreenHarness.h"
#include "support/UiProbe.h"

namespace qeltest {
namespace {

using namespace Qel::Event::Ranking;

// A band of one rank is still written as a range, and an end of 99999999 or more makes it open,
// written "101位以下" without an upper rank.
TEST(EventRankingRewardTexts, RangesAndTheLongFeaturedTextsBreak) {
    EXPECT_EQ(RankRangeText(1, 1), "1～1位");
    EXPECT_EQ(RankRangeText(11, 100), "11～100位");
    EXPECT_EQ(RankRangeText(101, 99999999), "101位以下");
    EXPECT_EQ(RankRangeText(101, 100000000), "101位以下");
    // Thirty characters of three UTF-8 bytes each. The break comes after the 21st, so the limit
    // counts characters, not bytes.
    const std::string thirty = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ";
    EXPECT_EQ(WithNewLineText(thirty), "あいうえおかきくけこさしすせそたちつてとな\nにぬねのはひふへほ");
    // 21 * 3 bytes are exactly 21 characters, the longest text here that stays on one line.
    const std::string twentyOne = thirty.substr(0, 21 * 3);
    EXPECT_EQ(WithNewLineText(twentyOne), twentyOne);
}

// Calls the parser directly, without a scene, so the cases need no harness.
TEST(EventRankingRewardTexts, RewardsComeFeaturedFirstAndBadEntriesOrBandsShowNothing) {
    struct Case {
        const char* what;
        const char* reward;
        const char* flags;
        std::vector<std::vector<int>> expected;  // index, kind, id, count, featured
    };
    // Index is the entry's place after empty parts are dropped but before malformed ones are
    // skipped: "|3_5_10||" gives index 0, while in "3_5|3_6_1" the good second entry keeps index
    // 1. Featured entries move to the front and the others keep their order, so flags "0|0|1" give
    // 2, 0, 1. When there are fewer flags than rewards the whole list is dropped, not just the
    // entries without a flag.
    const Case cases[] = {
        {"featured then normal", "2_1001_1|3_5_10", "1|0", {{0, 2, 1001, 1, 1}, {1, 3, 5, 10, 0}}},
        {"featured moved first", "3_5_10|3_6_1|2_40_1", "0|0|1",
         {{2, 2, 40, 1, 1}, {0, 3, 5, 10, 0}, {1, 3, 6, 1, 0}}},
        {"empty parts dropped", "|3_5_10||", "0|", {{0, 3, 5, 10, 0}}},
        {"no reward text", "", "1", {}},
        {"no flags", "3_5_10", "", {}},
        {"fewer flags than rewards", "3_5_10|3_6_1", "0", {}},
        {"two parts skipped", "3_5|3_6_1", "0|0", {{1, 3, 6, 1, 0}}},
        {"a part not a number skipped", "3_x_1|3_6_1", "0|0", {{1, 3, 6, 1, 0}}},
        {"a flag not a number skipped", "3_5_1|3_6_1", "a|0", {{1, 3, 6, 1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::vector<int>> got;
        // Flattened to numbers so that one comparison covers the fields and the order together.
        for (const EventRankingReward& r : ParseRankingRewards(c.reward, c.flags))
            got.push_back({r.Index, r.ItemKindId, r.ItemId, r.ItemNum, r.FeaturedId});
        EXPECT_EQ(got, c.expected);
    }
}

// Builds on the ranking fixture, since the reward list is opened from the ranking and takes the
// player's own rank from it.
class EventRankingRewardViewTest : public EventRankingFixture {
protected:
    EventRankingRewardView* Rewards() {
        return h.Find(std::string(kPanel) + "EventRankingRewardView")
            ->GetComponent<EventRankingRewardView>();
    }
    // The ranking with this page, then its reward button.
    ::testing::AssertionResult OpenRewards(const std::string& page, const std::string& rewards) {
        if (auto r = OpenRanking(page); !r) return r;
        // Scripted before the tap on the reward button, which sends the request.
        h.Answer(Kind::HierarchyRewardInfo, rewards);
        if (auto r = h.Tap(std::string(kPanel) + "EventRankingView/RewardButton"); !r) return r;
        // The wait ends when a first board exists, so the scripted rewards need at least one band;
        // an empty list would run into the time limit.
        return h.StepUntilWithAnswers([&] { return Rewards()->BoardCount() > 0; }, "rewards");
    }
    // A label that is not found reads "?", so a wrong path shows up as a plain text mismatch.
    std::string Label(const std::string& path) {
        return h.Text(std::string(kPanel) + "EventRankingRewardView/" + path).value_or("?");
    }
};

// Three bands for three layouts: 1 to 1 with one featured and one normal reward, 2 to 10 with
// seven normal ones, and an open band from 11 whose two rewards have a single flag and therefore
// parse to nothing.
constexpr const char* kRewards = R"({"rewards":[
  {"rewardNo":1,"rankFrom":1,"rankTo":1,"reward":"2_41_1|3_5_10","featuredRewardFlags":"1|0"},
  {"rewardNo":2,"rankFrom":2,"rankTo":10,"reward":"3_1_1|3_2_1|3_3_1|3_4_1|3_5_1|3_6_1|3_7_1",
   "featuredRewardFlags":"0|0|0|0|0|0|0"},
  {"rewardNo":3,"rankFrom":11,"rankTo":99999999,"reward":"3_1_1|3_2_1","featuredRewardFlags":"0"}],
  "rewardSendDate":"2036/01/08 12:00"})";

TEST_F(EventRankingRewardViewTest, BandsStackWithTheirBoardsAndTheOwnRankComesFromTheRanking) {
    // Rank 7 and score 4321 stand in this ranking page and not in kRewards, so the labels below
    // can match only if the ranking passed them on.
    ASSERT_TRUE(OpenRewards(R"({"rankingMyself":{"pid":123456789,"name":"me","rank":7,"score":4321},
        "rankingList":[{"pid":123456789,"name":"me","rank":7,"score":4321}]})",
                            kRewards));
    EXPECT_FALSE(Ranking()->IsDisplay());
    ASSERT_EQ(Rewards()->BoardCount(), 3);
    EXPECT_EQ(Label("Title"), "魔王城の試練　ランキング報酬");
    EXPECT_EQ(Label("MyRank"), "7位");
    EXPECT_EQ(Label("MyScore"), "4321");
    EXPECT_EQ(Label("RewardDate"), "報酬配布日　2036/01/08 12:00");
    // A band's object is named after its first and last rank, as in "1-1" or "2-10".
    const std::string top = "ScrollView/Top/";
    // 1 to 1: one featured board, one normal board: 70 + 150 + 150, and 10 below it the next.
    EXPECT_EQ(Label(top + "1-1/Range"), "1～1位");
    EventRankingRewardRangeBoard* first = Rewards()->Board(0);
    EXPECT_EQ(first->FeaturedBoards(), 1);
    EXPECT_EQ(first->NormalBoards(), 1);
    // The height includes the gap of 10 under the band, 370 + 10 = 380, so the next band's offset
    // is simply the sum of the heights above it.
    EXPECT_EQ(first->GetRangeBoardTotalHeight(), 380);
    EXPECT_FLOAT_EQ(Rewards()->Board(1)->Owner().LocalPosition().y, -380.f);
    EXPECT_TRUE(h.IsActive(std::string(kPanel) + "EventRankingRewardView/" + top +
                           "1-1/Grid/FeaturedRewardBoard0/RewardItem"));
    // The number in a board's name is the index of its first reward. The featured reward has index
    // 0, so the normal board starts at 1 although it is the only one of its kind here.
    EXPECT_EQ(Label(top + "1-1/Grid/NormalRewardBoard1/Grid/RewardItem0/Num"), "x10");
    // The featured monster 41, stage 1 of a line whose last stage is 2: one pip of two lit.
    const std::string pips = std::string(kPanel) + "EventRankingRewardView/" + top +
                             "1-1/Grid/FeaturedRewardBoard0/Monster/EvoGrid/Evo";
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Four pips exist in the check, but a line of two stages shows the first two.
        ASSERT_EQ(h.IsActive(pips + std::to_string(i)), i < 2);
        const auto* pip = h.Find(pips + std::to_string(i));
        if (i < 2) {
            EXPECT_EQ(pip->GetComponent<eng::ui::Sprite>()->SpriteName(),
                      i == 0 ? "evo_on" : "evo_off");
        }
    }
    // Seven normal rewards: boards of five and two.
    EXPECT_EQ(Rewards()->Board(1)->NormalBoards(), 2);
    // Seven rewards at five a board: the second board starts with reward 5 and is named
    // NormalRewardBoard5, while the items within a board count from 0 again.
    const std::string second = std::string(kPanel) + "EventRankingRewardView/" + top + "2-10/Grid/";
    EXPECT_TRUE(h.IsActive(second + "NormalRewardBoard0/Grid/RewardItem4"));
    // Places past the last reward are not created at all, so the lookup gives null rather than a
    // hidden object.
    EXPECT_EQ(h.Find(second + "NormalRewardBoard0/Grid/RewardItem5"), nullptr);
    EXPECT_TRUE(h.IsActive(second + "NormalRewardBoard5/Grid/RewardItem1"));
    EXPECT_EQ(h.Find(second + "NormalRewardBoard5/Grid/RewardItem2"), nullptr);
    // The open band with too few flags: its range only.
    EXPECT_EQ(Label(top + "11-99999999/Range"), "11位以下");
    EXPECT_EQ(Rewards()->Board(2)->NormalBoards(), 0);
    // The height of a band without boards: 70 for the range and 10 for the gap.
    EXPECT_EQ(Rewards()->Board(2)->GetRangeBoardTotalHeight(), 80);

    // Back returns to the ranking; a second opening asks nothing again.
    Root()->Panel()->OnMenuBackButton();
    EXPECT_FALSE(Rewards()->IsDisplay());
    EXPECT_TRUE(Ranking()->IsDisplay());
    // Taken before the second opening; an equal list afterwards shows that no request was added.
    const auto paths = h.SentPaths();
    ASSERT_TRUE(h.Tap(std::string(kPanel) + "EventRankingView/RewardButton"));
    h.Step(3);
    EXPECT_TRUE(Rewards()->IsDisplay());
    EXPECT_EQ(h.SentPaths(), paths);
    // Still three, so reopening does not stack the bands a second time.
    EXPECT_EQ(Rewards()->BoardCount(), 3);
}

TEST_F(EventRankingRewardViewTest, AnUnrankedPlayerSeesTheOutsideTexts) {
    // The page has neither an own entry nor any rows, and the reward list must still open from it.
    ASSERT_TRUE(OpenRewards(R"({"rankingList":[]})", kRewards));
    EXPECT_EQ(Label("MyRank"), "ランク外");
    EXPECT_EQ(Label("MyScore"), "記録なし");
}

}  // namespace
}  // namespace qeltest
