// The bingo scene's root on the screen harness with a stand-in for the card view: the open
// bingo events handed to the view, the card built only once the cards and the tables are in,
// the wait indicator, the fade-in before the opening sequence, a failed request that waits,
// the footer's exits, and Back closing the reward list first.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/savedata/GlobalVariable.h"
#include "core/scenes/FadeTask.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "engine/ComponentRegistry.h"
#include "engine/Layout.h"
#include "engine/ui/Sprite.h"
#include "events/BingoMainPanel.h"
#include "events/BingoScene.h"
#include "support/FrameCapture.h"
#include "support/ScreenHarness.h"
#include "title_home/title/TitleScene.h"
#include "support/UiProbe.h"

namespace qeltest {
namespace {

using Qel::BingoScene;
using Kind = ScreenHarness::Kind;

// What the root asks of the card view, recorded.
class StandInView final : public eng::Component, public Qel::Bingo::BingoViewOperations {
public:
    // Stores the arguments instead of building anything. A test can then read which events the
    // root chose and which card it starts on.
    void Initialize(const std::vector<int>& ids, int eventIndex, int cardIndex) override {
        eventIds = ids;
        indexes = {eventIndex, cardIndex};
    }
    // Samples the root's two end flags at the very moment of the call. Reading them later from the
    // test would find both true even if the card had been asked for too early. If the root can't
    // be found, the flag stays false and the test fails.
    void SetData() override {
        ++setDataCalls;
        if (auto* root = Root()) bothInAtSetData = root->IsApiAllEnd() && root->IsLoadAllEnd();
    }
    // The test holds this answer. It starts as true so that Open runs through, and a test sets it
    // to false to keep the screen waiting.
    bool IsAnimationSetting() const override { return ready; }
    // Counts the call and notes whether the fade is already shown at that moment, which proves the
    // order and not just the final state.
    void StartSquareOpneAnimation() override {
        ++openCalls;
        shownAtOpen = FadeTask()->isShow();
    }
    bool IsRewardCheckDisplay() const override { return rewardShown; }
    // Clears the same flag that IsRewardCheckDisplay reports, so a second Back finds the list
    // closed.
    void HideRewardCheck() override { rewardShown = false; }

    // Looks the root up anew on each call, since a test may build the scene several times and a
    // kept pointer would go stale. Gives null while there is no such object.
    static BingoScene* Root() {
        eng::GameObject* obj = Qel::TitleScene::FindPath("Bingo");
        return obj ? obj->GetComponent<BingoScene>() : nullptr;
    }
    static Qel::FadeTask* FadeTask() { return Qel::FadeTask::Instance(); }

    std::vector<int> eventIds;
    std::vector<int> indexes;
    int setDataCalls = 0;
    bool bothInAtSetData = false;
    bool ready = true;
    int openCalls = 0;
    bool shownAtOpen = false;
    bool rewardShown = false;
};

// One card with a single square. Its eventId 103 must match the bingo event set in SetUp, and the
// first test looks it up again as event 103, card 1.
constexpr const char* kCards = R"({"bingoCards":[{"eventId":103,"cardId":1,"bingoSquares":[
  {"dataId":1,"squareNo":1,"no":1,"openKind":0,"value":"0","clearStatus":2}]}]})";

class BingoSceneTest : public ::testing::Test {
protected:
    // Initilize comes first because Events() dereferences the event entity without a check.
    void SetUp() override {
        UiProbe::Install();
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        // The registry is reached through static calls and SetUp runs before each test, so the
        // type is registered only if an earlier test in the process has not done it.
        if (!eng::ComponentRegistry::IsRegistered("StandInBingoView"))
            eng::ComponentRegistry::Register<StandInView>("StandInBingoView");
        // The collabo-free open list: a guerrilla, the bingo and a ranking event.
        Events().SetEvents(Infos{{{101, 0}, {103, 0}, {104, 0}}});
    }
    using Infos = Qel::Domain::Event::EventList::EventInfos;
    static Qel::Domain::Event::EventEntity& Events() {
        return *Qel::Domain::Core::GlobalData::Instance().EventEntity();
    }
    // The scene's own layout with the stand-in below the bingo panel.
    static std::string LayoutWithStandIn() {
        // If the layout can't be read the text stays empty, neither search below matches, and the
        // empty result makes Load fail with a message.
        std::ifstream in(QEL_SOURCE_DIR "/content/layouts/Bingo.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string json = text.str();
        const size_t panel = json.find("\"BingoMainPanel\"");
        const size_t children = json.find("\"children\": [", panel);
        if (panel == std::string::npos || children == std::string::npos) return {};
        // The searched text is 13 characters long, so this inserts right behind the opening
        // bracket. The inserted object ends with a comma and therefore needs at least one child
        // after it for the JSON to stay valid.
        json.insert(children + 13,
                    R"({"name":"CardView","components":[{"type":"StandInBingoView"}]},)");
        return json;
    }
    ::testing::AssertionResult Load() {
        const std::string layout = LayoutWithStandIn();
        if (layout.empty()) return ::testing::AssertionFailure() << "no bingo panel in the layout";
        return h.BuildScene(
            [layout] { eng::Layouts::InstantiateText(layout, "Bingo with a stand-in view"); },
            BingoScene::kSceneName);
    }
    ::testing::AssertionResult Open(const char* cards = kCards) {
        // Set before the scene is built, so that a request sent while it starts up already finds
        // its answer.
        h.Answer(Kind::BingoData, cards);
        if (auto r = Load(); !r) return r;
        // The root is tested for null first because the condition may run before the scene stands.
        // The 300 is the upper bound of the wait.
        return h.StepUntil([&] { return Root() && Root()->IsOpened(); }, 300, "opened");
    }
    BingoScene* Root() { return StandInView::Root(); }
    StandInView* View() {
        eng::GameObject* obj = h.Find("OverUIRoot/Camera/BingoPanel/CardView");
        return obj ? obj->GetComponent<StandInView>() : nullptr;
    }
    ScreenHarness h;
};

TEST_F(BingoSceneTest, BuildsTheCardOnceBothAreInAndOpensAfterTheFade) {
    h.Answer(Kind::BingoData, kCards);
    ASSERT_TRUE(Load());
    ASSERT_NE(View(), nullptr);
    // Set before any further step, so the view is not ready when the root first asks and the wait
    // can be observed.
    View()->ready = false;
    // Of the open events 101, 103 and 104 only the bingo may reach the view.
    EXPECT_EQ(View()->eventIds, (std::vector<int>{103}));
    EXPECT_EQ(View()->indexes, (std::vector<int>{0, 0}));
    EXPECT_TRUE(Root()->IsDisplayLoadIcon());
    EXPECT_GE(StandInView::FadeTask()->ConnectingTimer(), 100);

    ASSERT_TRUE(h.StepUntil([&] { return View()->setDataCalls > 0; }, 300, "card built"));
    EXPECT_TRUE(View()->bothInAtSetData);
    ASSERT_NE(Events().GetEvent(103), nullptr);
    EXPECT_NE(Events().GetEvent(103)->GetBingoCardResponse(1), nullptr);
    // Until the view reports its card ready the screen stays covered with the indicator.
    h.Step(10);
    EXPECT_TRUE(Root()->IsDisplayLoadIcon());
    EXPECT_TRUE(StandInView::FadeTask()->isHide());
    EXPECT_EQ(View()->openCalls, 0);

    View()->ready = true;
    ASSERT_TRUE(h.StepUntil([&] { return View()->openCalls > 0; }, 60, "opening sequence"));
    EXPECT_FALSE(Root()->IsDisplayLoadIcon());
    EXPECT_EQ(StandInView::FadeTask()->ConnectingTimer(), 0);
    EXPECT_TRUE(View()->shownAtOpen) << "the opening sequence starts at the end of the fade-in";
    // The root kept asking for readiness over many frames, yet the card must have been built and
    // opened just once.
    EXPECT_EQ(View()->setDataCalls, 1);
    EXPECT_EQ(View()->openCalls, 1);

    // Drawn after the fade-in: the header, the footer and the card area, no indicator.
    Qel::FadeObject* overlay = StandInView::FadeTask()->Overlay();
    ASSERT_TRUE(overlay && overlay->Connecting);
    EXPECT_FALSE(overlay->Connecting->Enabled());
    EXPECT_TRUE(h.IsActive("OverUIRoot/Camera/MenuInfomation/Btn/Button/Home"));
    FrameCapture shot(h);
    ASSERT_TRUE(shot.Capture());
    // The buttons' blue (or their white captions), not the fade's black.
    const auto lit = [](const eng::Color& c) { return c.b > 0.6f; };
    for (const char* button : {"MenuInfomation/Info/Back", "MenuInfomation/Btn/Button/Home"}) {
        const auto color = shot.AtObject(std::string("OverUIRoot/Camera/") + button);
        ASSERT_TRUE(color) << button;
        EXPECT_TRUE(lit(*color)) << button;
    }
    const auto area = shot.AtObject("OverUIRoot/Camera/BingoPanel/CardArea");
    ASSERT_TRUE(area);
    EXPECT_GT(area->b, 0.08f) << "the card area is not under the fade";
}

TEST_F(BingoSceneTest, CardsAnsweredAfterTheTablesBuildTheCardOnlyThen) {
    // The last field holds this answer back until Release is called, so the tables are sure to
    // finish first.
    h.Peer().Queue("bingo_data", apitest::Answer{200, apitest::Envelope("0000", kCards), true});
    ASSERT_TRUE(Load());
    ASSERT_TRUE(h.StepUntil([&] { return Root()->IsLoadAllEnd(); }, 300, "tables loaded"));
    // Ten more frames show that the missing cards hold the root back, not a short delay after the
    // tables.
    h.Step(10);
    EXPECT_FALSE(Root()->IsApiAllEnd());
    EXPECT_EQ(View()->setDataCalls, 0);
    h.Peer().Release();
    ASSERT_TRUE(h.StepUntil([&] { return View()->setDataCalls > 0; }, 300, "card built"));
    EXPECT_TRUE(View()->bothInAtSetData);
    ASSERT_TRUE(h.StepUntil([&] { return Root()->IsOpened(); }, 60, "opened"));
    EXPECT_EQ(View()->setDataCalls, 1);
}

TEST_F(BingoSceneTest, FailedRequestLeavesTheScreenWaitingAndNoEventOpensEmpty) {
    // Any code other than the success code 0000 used above would leave the cards out; the tables
    // may still load.
    h.AnswerCode(Kind::BingoData, "9999");
    ASSERT_TRUE(Load());
    h.Step(30);
    EXPECT_FALSE(Root()->IsApiAllEnd());
    EXPECT_EQ(View()->setDataCalls, 0);
    EXPECT_TRUE(Root()->IsDisplayLoadIcon());

    // No open bingo event: the view gets an empty list and the scene still opens.
    Events().SetEvents(Infos{{{101, 0}}});
    // Opens the scene a second time in the same test, now with an answer that succeeds but holds
    // no cards.
    ASSERT_TRUE(Open(R"({"bingoCards":[]})"));
    EXPECT_TRUE(View()->eventIds.empty());
    EXPECT_EQ(View()->openCalls, 1);
}

TEST_F(BingoSceneTest, FooterLeavesWithTheHomesModeSetAsTheOtherScenesDo) {
    using Qel::DispMenuMode;
    struct Row {
        const char* button;
        std::string scene;
        DispMenuMode mode;  // Present: left as it was
    };
    // A row with Present expects no change, because the loop stores Present before each tap. The
    // other rows name the mode that must replace it.
    const Row rows[] = {{"Home", "MainMenu", DispMenuMode::Mine},
                        {"Dungeon", "WorldMapNew", DispMenuMode::Present},
                        {"MaouRoom", "MainMenu", DispMenuMode::MaouRoom},
                        {"Dig", "Dig", DispMenuMode::Present},
                        {"Gacha", "Gacha", DispMenuMode::Present},
                        {"Shop", "MainMenu", DispMenuMode::Shop}};
    auto* global = Qel::GlobalVariable::Instance();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        ASSERT_TRUE(Open());
        // Seeds values that differ from the expected ones: a shop menu of 4 must become 0 and
        // LastStage must become Top. Without this, a root that stored nothing could pass on values
        // left by the row before.
        global->SetDispMenuMode(DispMenuMode::Present, 4);
        global->SetDispDungeonMenuMode(Qel::DispDungeonMenuMode::LastStage);
        ASSERT_TRUE(h.Tap(std::string("OverUIRoot/Camera/MenuInfomation/Btn/Button/") + row.button));
        h.Step(1);
        // The target is known one step after the tap, while the mode is checked only once the
        // screen is covered.
        EXPECT_EQ(Root()->NextScene(), row.scene);
        // The home's mode is stored at the end of the fade-out, before the scene loads.
        ASSERT_TRUE(h.StepUntil([&] { return StandInView::FadeTask()->isHide(); }, 60, "faded"));
        h.Step(1);
        EXPECT_EQ(global->GetDispMenuMode(), row.mode);
        if (row.mode != DispMenuMode::Present) {
            EXPECT_EQ(global->GetDispShopMenu(), 0);
        }
        if (row.scene == "WorldMapNew") {
            EXPECT_EQ(global->GetDispDungeonMenuMode(), Qel::DispDungeonMenuMode::Top);
        }
    }
}

TEST_F(BingoSceneTest, BackClosesTheRewardListFirstThenLeavesForTheHome) {
    ASSERT_TRUE(Open());
    const std::string back = "OverUIRoot/Camera/MenuInfomation/Info/Back";
    View()->rewardShown = true;
    ASSERT_TRUE(h.Tap(back));
    h.Step(2);
    EXPECT_FALSE(View()->rewardShown);
    // The first Back is used up by the list: no next scene is chosen and no fade-out has begun.
    EXPECT_TRUE(Root()->NextScene().empty());
    EXPECT_TRUE(StandInView::FadeTask()->isShow());

    // Seeds Present and 4 again, so that Mine and 0 below can only come from the second Back.
    Qel::GlobalVariable::Instance()->SetDispMenuMode(Qel::DispMenuMode::Present, 4);
    ASSERT_TRUE(h.Tap(back));
    h.Step(2);
    EXPECT_EQ(Root()->NextScene(), "MainMenu");
    ASSERT_TRUE(h.StepUntil(
        [&] { return Qel::GlobalVariable::Instance()->GetDispMenuMode() == Qel::DispMenuMode::Mine; },
        60, "home mode"));
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetDispShopMenu(), 0);
}

}  // namespace
}  // namespace qeltest
