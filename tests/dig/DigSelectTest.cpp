// The hero-team selection's phase machine over a recording host: opening and the box build,
// team changes by (card, cell) taps with the estimate each sends, the favourite drop, an
// empty team, a missing estimate answer and the back and footer buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dig/DigSelect.h"
#include "ui/ScreenServices.h"

namespace qeltest {
namespace {

using Qel::DigSelect;
using SelectPhase = DigSelect::DigSelectPhase;
using Entry = Qel::Domain::Box::BoxEntryModel;
using Qel::MenuButtonType;

// Stands in for the page. The public flags are set by a test to let the flow pass or wait at a
// phase, and the overrides write down what the flow asked for.
class FakeHost : public DigSelect::Host {
public:
    std::vector<std::unique_ptr<Entry>> box;
    bool boxStored = false;
    bool boxMissing = false;
    bool errorShown = false, errorClosed = false;
    // The number of build steps left. IsBoxUpdate stays true while it is above zero and
    // CreateBoxData takes one off, so 2 keeps the flow building for two calls.
    int buildSteps = 0;
    bool fadeEnds = true;
    MenuButtonType pressed = MenuButtonType::None;
    std::vector<std::string> estimates;  // herolist of each request
    std::vector<std::string> cards = std::vector<std::string>(4);
    std::vector<std::string> checked;
    // Starts as a dash, so an estimate that was cleared, which gives an empty string, can be told
    // from one that was not shown at all.
    std::string shownRank = "-";
    int boxRequests = 0, heroDialogs = 0, backs = 0, sortSaves = 0;
    DigSelect::PanelType panel = DigSelect::PanelType::Max;

    // The entries are held by unique_ptr, so the raw pointers given out by BoxEntryAt stay valid
    // when the vector grows.
    void Add(const std::string& seq, const std::string& kind = "1", const std::string& fav = "0") {
        auto e = std::make_shared<Qel::Domain::Box::BoxEntry>();
        e->boxseq = seq;
        e->boxkind = kind;
        e->favoriteflg = fav;
        box.push_back(std::make_unique<Entry>(e));
    }
    void RequestBox() override { ++boxRequests; }
    bool IsEndApiBoxData() const override { return boxStored; }
    bool IsBoxDataMissing() const override { return boxMissing; }
    bool IsBoxUpdate() const override { return buildSteps > 0; }
    void CreateBoxData() override { --buildSteps; }
    bool HasBoxHero() const override {
        for (const auto& e : box)
            if (e->GetItemAttribute() == Qel::Domain::Box::ItemAttribute::ItemAttributeHero)
                return true;
        return false;
    }
    // Gives null for an index outside the box, negative ones included.
    Entry* BoxEntryAt(int i) const override {
        return i >= 0 && i < static_cast<int>(box.size()) ? box[i].get() : nullptr;
    }
    // Removes the sequence before adding it, so it appears at most once and a newly checked entry
    // goes to the end. The tests can therefore compare the order as well.
    void SetEntryChecked(Entry& e, bool on) override {
        std::erase(checked, e.GetBoxSeq());
        if (on) checked.push_back(e.GetBoxSeq());
    }
    void SendEstimate(int, const std::string& herolist) override { estimates.push_back(herolist); }
    void ChangePanel(DigSelect::PanelType p) override { panel = p; }
    bool IsFadeEnd() override { return fadeEnds; }
    void ShowCard(int pos, const Entry* e) override { cards[pos] = e ? e->GetBoxSeq() : ""; }
    // A null answer and an answer without a rank both end as an empty string.
    void ShowEstimate(const DigSelect::EstimateAnswer* a) override {
        shownRank = a ? a->rank.value_or("") : "";
    }
    void StepMainPage(float) override {}
    void BackToSlots() override { ++backs; }
    void OpenHeroDialog() override { ++heroDialogs; }
    void SaveBoxSort() override { ++sortSaves; }
    void KeepLoadingCircle() override {}
    void ShowError() override { errorShown = true; }
    bool IsErrorClosed() override { return errorClosed; }
    // With no status sheet and fixed results for the confirmation calls, this host covers the team
    // and box phases. The sheet and the confirmation are exercised on the real scene in
    // DigSelectPageTest.
    bool HasStatusSheet() const override { return false; }
    void FadePanel(DigSelect::PanelType p, bool) override { panel = p; }
    void InitCheck(const DigSelect::Team&, const DigSelect::EstimateAnswer*) override {}
    void StepCheck() override {}
    bool CheckItemTimeOut() override { return false; }
    bool StepCheckDialog() override { return true; }
    bool SendGachaStart(int, const DigSelect::Team&) override { return true; }
    void InitPreRegisterCheck() override {}
    void EndMessage() override {}
    MenuButtonType SelectedButton() const override { return pressed; }
    // Clears the press like a real header would, so a test can see from None that the flow has
    // consumed it.
    void ResetSelectedButton() override { pressed = MenuButtonType::None; }
};

class DigSelectTest : public ::testing::Test {
protected:
    void SetUp() override {
        Qel::Screen::SetSePlayer(
            [this](Qel::SE_PUZZLE se) { sounds.push_back(static_cast<int>(se)); });
        // Cells 0 to 4 are the heroes 11 to 15 and cell 5 is the monster. The fake does not sort,
        // so cell numbers follow the order of these calls.
        for (const char* seq : {"11", "12", "13", "14", "15"}) host.Add(seq);
        host.Add("20", "2");  // a monster
    }
    void TearDown() override { Qel::Screen::SetSePlayer(nullptr); }

    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) select.Process(16.f);
    }
    // Needs a host with no build steps and fadeEnds true, as the fixture sets it up. Each phase
    // then takes one step, and the fourth ends on Main.
    void Open() {
        select.PhaseChangeInit(3);
        host.boxStored = true;
        Step(3);  // Init, Loading, Fade
        Step();   // MainInit
        ASSERT_EQ(select.Phase(), SelectPhase::Main);
    }
    // A card tap, a cell tap, the estimate answered; back on the main page.
    void Choose(int card, int cell, const char* rank = "B") {
        select.OnClickGachaHeroSelect(card);
        Step();
        ASSERT_EQ(select.Phase(), SelectPhase::Box);
        select.OnClickGachaSelectBox(cell);
        Step(2);
        Answer(rank);
    }
    // The answer is a local that stays alive through the two steps in which the flow takes it over
    // and returns to the main page.
    void Answer(const char* rank) {
        DigSelect::EstimateAnswer a;
        a.rank = rank;
        select.EndApiGachaEstimate(&a);
        Step(2);
        ASSERT_EQ(select.Phase(), SelectPhase::Main);
    }

    // Declared before select, which is built on a reference to it. Members are destroyed in
    // reverse order, so the flow goes first and the host outlives it.
    FakeHost host;
    DigSelect select{host};
    std::vector<int> sounds;
};

TEST_F(DigSelectTest, OpeningWaitsForTheBoxAndItsBuildThenShowsTheMainPage) {
    host.buildSteps = 2;
    select.PhaseChangeInit(2);
    // Three steps without a stored box leave the flow in Loading, and the box has been requested
    // once and not on each step.
    Step(3);
    EXPECT_EQ(host.boxRequests, 1);
    EXPECT_EQ(select.Phase(), SelectPhase::Loading);
    host.boxStored = true;
    Step();
    EXPECT_EQ(select.Phase(), SelectPhase::UpdateBox);
    // Two steps use up the two build steps. The panel is already switched to the main one when the
    // fade begins.
    Step(2);
    EXPECT_EQ(select.Phase(), SelectPhase::Fade);
    EXPECT_EQ(host.panel, DigSelect::PanelType::Main);
    Step(2);
    EXPECT_EQ(select.Phase(), SelectPhase::Main);
    EXPECT_EQ(host.heroDialogs, 0);
}

TEST_F(DigSelectTest, ABoxWithoutHeroesOpensTheHeroDialog) {
    // Takes out the five heroes and leaves the monster, so the box is not empty but has no hero.
    host.box.erase(host.box.begin(), host.box.begin() + 5);
    Open();
    EXPECT_EQ(host.heroDialogs, 1);
}

TEST_F(DigSelectTest, ABoxAnswerWithoutDataShowsAnErrorAndReturnsToTheSlots) {
    select.PhaseChangeInit(1);
    host.boxStored = host.boxMissing = true;
    // The answer has arrived but holds nothing. The flow must stay on the error until the player
    // closes it, so no return to the slots is counted yet.
    Step(4);
    EXPECT_TRUE(host.errorShown);
    EXPECT_EQ(select.Phase(), SelectPhase::Error);
    EXPECT_EQ(host.backs, 0);
    host.errorClosed = true;
    Step();
    EXPECT_EQ(host.backs, 1);
    EXPECT_EQ(select.Phase(), SelectPhase::None);
    // Further steps after the return must do nothing: no second return and no new box request.
    Step(3);
    EXPECT_EQ(host.backs, 1);
    EXPECT_EQ(host.boxRequests, 1);
}

struct TeamStep {
    int card, cell;
    const char* herolist;  // the estimate's body; "" when none is sent
    std::vector<std::string> cards;
};

TEST_F(DigSelectTest, TeamChangesFollowCardAndCellTaps) {
    const std::vector<TeamStep> steps = {
        {0, 0, R"([{"boxseq":"11"}])", {"11", "", "", ""}},
        {2, 1, R"([{"boxseq":"11"},{"boxseq":"12"}])", {"11", "", "12", ""}},
        {1, 2, R"([{"boxseq":"11"},{"boxseq":"13"},{"boxseq":"12"}])", {"11", "13", "12", ""}},
        // The hero of card 0 moves to card 3.
        {3, 0, R"([{"boxseq":"13"},{"boxseq":"12"},{"boxseq":"11"}])", {"", "13", "12", "11"}},
        // Tapping the hero already on the card empties it.
        {2, 1, R"([{"boxseq":"13"},{"boxseq":"11"}])", {"", "13", "", "11"}},
        // Another hero replaces the card's.
        {1, 4, R"([{"boxseq":"15"},{"boxseq":"11"}])", {"", "15", "", "11"}},
    };
    // The steps share one opening and build on each other's team, so their order matters.
    Open();
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        Choose(steps[i].card, steps[i].cell);
        EXPECT_EQ(host.estimates.back(), steps[i].herolist);
        EXPECT_EQ(host.cards, steps[i].cards);
        EXPECT_EQ(host.shownRank, "B");
    }
    // Six steps give six requests, one for each change, including the move and the removal.
    EXPECT_EQ(host.estimates.size(), steps.size());
    // Heroes 15 and 11 remain. The marks of 12, which was taken off, and of 13, which was
    // replaced, must be gone.
    EXPECT_EQ(host.checked.size(), 2u);
    EXPECT_TRUE(select.IsHeroSet("15"));
    EXPECT_FALSE(select.IsHeroSet("12"));
}

TEST_F(DigSelectTest, RemovingTheLastHeroSendsNothingAndClearsTheEstimate) {
    Open();
    Choose(0, 0);
    select.OnClickGachaHeroSelect(0);
    Step();
    select.OnClickGachaSelectBox(0);
    Step(2);  // no request: the main page at once
    // The single request is the one from placing the hero. The removal added none.
    EXPECT_EQ(host.estimates.size(), 1u);
    EXPECT_EQ(host.shownRank, "");
    EXPECT_EQ(host.cards, (std::vector<std::string>{"", "", "", ""}));
    Step();
    EXPECT_EQ(select.Phase(), SelectPhase::Main);
}

TEST_F(DigSelectTest, TheFlowWaitsWhileNoEstimateAnswerArrives) {
    Open();
    select.OnClickGachaHeroSelect(0);
    Step();
    select.OnClickGachaSelectBox(0);
    Step(2);
    // A null answer counts as no answer: the flow keeps waiting and the card still shows its old,
    // empty state. The real answer afterwards completes the same change.
    select.EndApiGachaEstimate(nullptr);
    Step(3);
    EXPECT_EQ(select.Phase(), SelectPhase::BoxEstimateLoading);
    EXPECT_EQ(host.cards[0], "");
    Answer("A");
    EXPECT_EQ(host.cards[0], "11");
}

TEST_F(DigSelectTest, HeroesLockedOnTheStatusSheetLeaveTheTeam) {
    Open();
    Choose(0, 0);
    Choose(1, 1);
    Choose(2, 2);
    // Locked on the sheet, then Back in the box: the estimate only drops it.
    select.OnClickGachaHeroSelect(3);
    Step();
    // Selecting the index and setting the image to 1 is what locking on the sheet comes down to
    // here. Index 1 is hero 12, which sits on card 1.
    select.SelectBoxIndex(1);
    select.SetFavoriteImage("1");
    host.pressed = MenuButtonType::Back;
    // Leaving the box with Back normally sends nothing, but the lock has changed the team. An
    // estimate for the remaining heroes 11 and 13 is therefore due and must be answered.
    Step(3);
    Answer("C");
    EXPECT_EQ(host.estimates.back(), R"([{"boxseq":"11"},{"boxseq":"13"}])");
    EXPECT_EQ(host.cards, (std::vector<std::string>{"11", "", "13", ""}));
    // After another lock one tap both drops it and adds the tapped hero.
    select.OnClickGachaHeroSelect(1);
    Step();
    select.SelectBoxIndex(0);
    select.SetFavoriteImage("1");
    // Card 1 was emptied by the first lock and now takes 14, while 11 leaves card 0 because of the
    // second lock. One request covers both changes, in card order: 14, then 13.
    select.OnClickGachaSelectBox(3);
    Step(2);
    Answer("C");
    EXPECT_EQ(host.estimates.back(), R"([{"boxseq":"14"},{"boxseq":"13"}])");
    EXPECT_EQ(host.cards, (std::vector<std::string>{"", "14", "13", ""}));
    // The marks of both locked heroes are gone, and 13, marked earlier, stands before 14.
    EXPECT_EQ(host.checked, (std::vector<std::string>{"13", "14"}));
}

TEST_F(DigSelectTest, BackAndTheFooterLeaveByPhase) {
    Open();
    select.OnClickGachaHeroSelect(0);
    Step();
    host.pressed = MenuButtonType::Back;  // the box: back to the main page, no estimate
    Step(2);
    EXPECT_EQ(select.Phase(), SelectPhase::Main);
    EXPECT_TRUE(host.estimates.empty());
    // The sort is saved when the box is left, and once more below when the footer button leaves
    // the team page.
    EXPECT_EQ(host.sortSaves, 1);
    host.pressed = MenuButtonType::Gacha;  // the footer's dig button stays in the scene
    Step();
    // The fake merely counts the return, so the test can press Back next on the same flow without
    // opening it again.
    EXPECT_EQ(host.backs, 1);
    EXPECT_EQ(host.sortSaves, 2);
    host.pressed = MenuButtonType::Back;
    Step();
    EXPECT_EQ(host.backs, 2);
    EXPECT_EQ(host.pressed, MenuButtonType::None);
    // One sound for the tap on the card, then the same sound for each of the three ways out.
    EXPECT_EQ(sounds, (std::vector<int>{67, 68, 68, 68}));
}

}  // namespace
}  // namespace qeltest
