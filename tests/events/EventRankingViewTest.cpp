// The hierarchy ranking on the screen harness from scripted pages: the rows and the own row's
// colours, the own rank or its absence, the paging buttons at the ends and on an empty page,
// the scores next and prev send, presses while a page loads, the second a button's page
// waits at least, and the 100-row cap.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/savedata/GlobalVariable.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "events/EventMainPanel.h"
#include "events/EventRankingView.h"
#include "events/EventScene.h"
#include "events/EventSelectView.h"
#include "masterdata/EventCsvLoad.h"
#include "EventRankingFixture.h"
#include "support/ScreenHarness.h"
#include "support/UiProbe.h"
#include "ui/QelButton.h"

namespace qeltest {
namespace {

using Qel::Event::Ranking::EventRankingView;

// count rows from rank first down, scores falling by 10 from top; row own (0-based) is the
// player's, -1 none.
std::string Rows(int first, int count, int own = -1) {
    // A row's score follows from its rank as 50000 - 10 * rank, so rank 3 has 49970 and the tests
    // can work out the score a page edge must send. Other players get 10000000 plus their rank as
    // pid, which cannot equal kOwnPid for the ranks used here.
    std::string rows;
    for (int i = 0; i < count; ++i)
        rows += fmt::format(R"({}{{"pid":{},"name":"player{}","rank":{},"score":{}}})",
                            i ? "," : "", i == own ? kOwnPid : 10000000 + first + i, first + i,
                            first + i, 50000 - 10 * (first + i));
    return rows;
}
// Without an own entry the rankingMyself field is left out altogether, which is how these tests
// describe an unranked player.
std::string Page(const std::string& rows, const std::string& myself = "") {
    return myself.empty() ? fmt::format(R"({{"rankingList":[{}]}})", rows)
                          : fmt::format(R"({{"rankingMyself":{},"rankingList":[{}]}})", myself, rows);
}

class EventRankingViewTest : public EventRankingFixture {
protected:
    EventRankingView* View() { return Ranking(); }
    ::testing::AssertionResult Open(const std::string& page) { return OpenRanking(page); }
    // "?" stands for a label that was not found, so it cannot be mistaken for an empty text.
    std::string Label(const char* name) {
        return h.Text(std::string(kPanel) + "EventRankingView/" + name).value_or("?");
    }
    bool Shown(const char* button) {
        return h.IsActive(std::string(kPanel) + "EventRankingView/" + button);
    }
};

// The text must be a number as a whole: "12a" gives 0, not 12, and 99999999999, too large for an
// int, gives 0 instead of a wrapped value.
TEST(EventRankingPid, TheOwnPidIsThePlayerIdAsANumberOrZero) {
    struct Case {
        const char* text;
        int pid;
    };
    for (const Case c : {Case{"123456789", 123456789}, Case{"", 0}, Case{"abc", 0},
                         Case{"12a", 0}, Case{"99999999999", 0}})
        EXPECT_EQ(EventRankingView::OwnPid(c.text), c.pid) << c.text;
}

TEST_F(EventRankingViewTest, TheFirstPageShowsTheRowsTheOwnRowTintedAndTheOwnRank) {
    // Rank 3 and score 49970 agree with the row at index 2 that Rows marks as the player's.
    const std::string myself = fmt::format(R"({{"pid":{},"name":"me","rank":3,"score":49970}})",
                                           kOwnPid);
    ASSERT_TRUE(Open(Page(Rows(1, 5, 2), myself)));
    const auto sent = h.LastSent(Kind::HierarchyRankingNear);
    ASSERT_TRUE(sent.has_value());
    // The event id is sent as a number but the pid as a quoted string, and the searches depend on
    // those quotes.
    EXPECT_NE(sent->Json().find(R"("eventId":102)"), std::string::npos);
    EXPECT_NE(sent->Json().find(R"("pid":"123456789")"), std::string::npos);
    EXPECT_EQ(Label("Title"), "魔王城の試練　ランキング");
    EXPECT_EQ(Label("MyRankCaption"), "あなたの順位");
    EXPECT_EQ(Label("MyRank"), "3位");
    EXPECT_EQ(Label("MyScore"), "49970");
    EXPECT_EQ(View()->MyRank(), 3);
    const std::string grid = std::string(kPanel) + "EventRankingView/ScrollView/Grid/";
    EXPECT_EQ(h.Text(grid + "0/Rank"), "1位");
    EXPECT_EQ(h.Text(grid + "0/Name"), "player1");
    // Row 4 has rank 5, so its score is 50000 - 50.
    EXPECT_EQ(h.Text(grid + "4/Score"), "49950");
    EXPECT_TRUE(h.IsActive(grid + "4"));
    EXPECT_FALSE(h.IsActive(grid + "5"));
    // All the rows exist from the first page on, whatever its length; the ones past the page's
    // five entries are just inactive.
    ASSERT_EQ(View()->RowCount(), EventRankingView::ListCountMax);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto* row = View()->Row(i);
        // The tint must pick the row by its pid, and Rows gave the player's pid to index 2.
        const bool mine = i == 2;
        // Compared with the colours the row itself holds, so a change of palette does not break
        // the test.
        EXPECT_EQ(row->MainBackground()->GetColor(),
                  (mine ? row->_mineBackgroundColor : row->_othrerBackgroundColor).ToColor());
        EXPECT_EQ(row->RankBackground()->GetColor(),
                  (mine ? row->_mineRankBackgroundColor : row->_othrerRankBackgroundColor)
                      .ToColor());
    }
    // Rank 1 first: no page above.
    EXPECT_FALSE(Shown("PrevButton"));
    // Five rows are far from a full page, and the next button still shows; a short page is not
    // taken as the end.
    EXPECT_TRUE(Shown("NextButton"));
}

TEST_F(EventRankingViewTest, AnUnrankedPlayerSeesTheOutsideTextsAndAnEmptyPageHidesPaging) {
    // No rows and no own entry: the labels show the outside texts, and the rank and score behind
    // them read 0.
    ASSERT_TRUE(Open(Page("")));
    EXPECT_EQ(Label("MyRank"), "ランク外");
    EXPECT_EQ(Label("MyScore"), "記録なし");
    EXPECT_EQ(View()->MyRank(), 0);
    EXPECT_EQ(View()->MyScore(), 0);
    EXPECT_FALSE(Shown("PrevButton"));
    EXPECT_FALSE(Shown("NextButton"));
    EXPECT_FALSE(h.IsActive(std::string(kPanel) + "EventRankingView/ScrollView/Grid/0"));
}

TEST_F(EventRankingViewTest, NextAndPrevSendTheEdgeScoresAndAPageWaitsASecond) {
    // Ranks 41 to 77, so there are pages on both sides and both buttons show.
    ASSERT_TRUE(Open(Page(Rows(41, 37))));
    EXPECT_TRUE(Shown("PrevButton"));
    // Next: the last row's score (rank 77). The page shows no earlier than a second after.
    h.Answer(Kind::HierarchyRankingNext, Page(Rows(78, 100)));
    ASSERT_TRUE(h.Tap(std::string(kPanel) + "EventRankingView/NextButton"));
    const double pressed = eng::Time::TimeSinceStart();
    EXPECT_TRUE(View()->IsLoading());
    // A press while loading is ignored.
    View()->OnTopButton();
    // These handlers are called directly while the next page is loading. The checks for top and
    // prev below find no request, neither at once nor when the page has arrived.
    View()->OnPrevButton();
    // The first row changes from rank 41 to 78 when the new page is shown, which marks the end of
    // the wait.
    ASSERT_TRUE(h.StepUntilWithAnswers([&] { return View()->Row(0)->GetRank() == 78; }, "next"));
    // The small allowance covers rounding in the time difference.
    EXPECT_GE(eng::Time::TimeSinceStart() - pressed,
              EventRankingView::ReloadableIntervalSecond - 1e-3);
    EXPECT_FALSE(View()->IsLoading());
    const auto next = h.LastSent(Kind::HierarchyRankingNext);
    ASSERT_TRUE(next.has_value());
    // Rank 77 has 50000 - 770 = 49230.
    EXPECT_NE(next->Json().find(fmt::format(R"("offsetScore":{})", 50000 - 770)), std::string::npos)
        << next->Json();
    EXPECT_EQ(h.LastSent(Kind::HierarchyRankingTop), std::nullopt);
    EXPECT_EQ(h.LastSent(Kind::HierarchyRankingPrev), std::nullopt);

    // Prev: the first row's score (rank 78).
    h.Answer(Kind::HierarchyRankingPrev, Page(Rows(1, 77)));
    // The page is now 78 to 177, so prev must send the score of rank 78, 50000 - 780 = 49220, and
    // not that of the page before.
    View()->OnPrevButton();
    ASSERT_TRUE(h.StepUntilWithAnswers([&] { return View()->Row(0)->GetRank() == 1; }, "prev"));
    const auto prev = h.LastSent(Kind::HierarchyRankingPrev);
    ASSERT_TRUE(prev.has_value());
    EXPECT_NE(prev->Json().find(fmt::format(R"("offsetScore":{})", 50000 - 780)), std::string::npos)
        << prev->Json();
    // The page starts at rank 1 again, which hides the button that was shown at rank 41.
    EXPECT_FALSE(Shown("PrevButton"));
}

TEST_F(EventRankingViewTest, EntriesPastTheHundredthAreNotShown) {
    // Five entries more than the list shows.
    ASSERT_TRUE(Open(Page(Rows(1, 105))));
    const std::string grid = std::string(kPanel) + "EventRankingView/ScrollView/Grid/";
    EXPECT_EQ(View()->RowCount(), 100);
    EXPECT_EQ(h.Text(grid + "99/Rank"), "100位");
    // The row is not created at all, so the cap is also the number of row objects.
    EXPECT_EQ(h.Find(grid + "100"), nullptr);
    // Next takes the hundredth row's score, not the server's last.
    h.Answer(Kind::HierarchyRankingNext, Page(Rows(101, 5)));
    View()->OnNextButton();
    ASSERT_TRUE(h.StepUntilWithAnswers([&] { return View()->Row(0)->GetRank() == 101; }, "next"));
    const auto next = h.LastSent(Kind::HierarchyRankingNext);
    ASSERT_TRUE(next.has_value());
    // Rank 100 has 49000. Sending the score of rank 105, 48950, would leave out ranks 101 to 105,
    // which were received but not shown.
    EXPECT_NE(next->Json().find(fmt::format(R"("offsetScore":{})", 50000 - 1000)), std::string::npos);
    // The new page has five rows, so row 5, filled by the page before, must be hidden again.
    EXPECT_FALSE(h.IsActive(grid + "5"));
}

}  // namespace
}  // namespace qeltest
