// The home's part of the main tutorial against the local game server, with small step
// tables: the script a visit plays by the player's next state (the resumed dig lesson and
// the interrupted road back included), and the operations of the footer and the monster
// room's lessons against a fake room, the timed wait, the saved resume value and the main
// state's report that the next state's steps wait for.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/view/ApiView.h"
#include "api/view/ApiViewDialog.h"
#include "app/ClientFlowFixture.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "engine/Scenes.h"
#include "engine/ui/Sprite.h"
#include "support/FrameCapture.h"
#include "support/UiProbe.h"
#include "title_home/home/HomePanels.h"
#include "title_home/home/MainMenu.h"
#include "title_home/home/MineBannerManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialProgressManager.h"

namespace {

using Qel::MainMenu;
using Qel::MainTutorialState;
using Qel::MenuButtonType;
using Status = MainMenu::Status;
using Op = Qel::TutorialOperationType;
using RoomPhase = Qel::MaouRoomPhase;

// A room whose lessons' state a test sets; it records the guides it was asked for.
struct FakeLessonRoom final : Qel::MaouRoomPanel, Qel::MaouRoomTutorialHooks {
    std::vector<std::string> calls;
    RoomPhase phase = RoomPhase::None;
    int checked = 0;
    bool composeDone = false;
    // False: the room has none of the growth screens, so it owns none of their phases.
    bool growthScreens = true;

    void SetDisp(bool) override {}
    void SetAlpha(float) override {}
    void Process(float) override {}
    void SetDestination(DestinationType) override {}
    void SetFadeOut(bool) override {}
    void SetAllMenuButtonDisabled() override { calls.push_back("menu off"); }
    void Reposition() override {}
    bool IsDownload(float) override { return true; }
    bool IsDownloadError() const override { return false; }
    void InitializeDownload() override {}
    void ClearErrorDialog() override {}
    void CloseMaouRoom() override { calls.push_back("close"); }
    MaouRoomTutorialHooks* Tutorial() override { return this; }

    RoomPhase Phase() const override { return phase; }
    bool OwnsPhase(RoomPhase) const override { return growthScreens; }
    bool Serves(int operation) const override { return growthScreens || operation < 150; }
    void SetMenuButtonEnabled(int type, bool on) override {
        calls.push_back("menu " + std::to_string(type) + (on ? " on" : " off"));
    }
    void SetAllBoxDataListDisabled() override {}
    void GuideBoxDataList(int, int) override {}
    void SetAllComposeSelectBaseDisabled() override {}
    void GuideComposeSelectBulkAddEnabled(bool) override {}
    void GuideComposeStartEnabled(bool) override {}
    void SetAllComposeSelectBaitButtonDisabled() override {}
    int GetBoxDataCheckCount() const override { return checked; }
    void GuideComposeSelectBaitDecisionButton() override {}
    void EvolveSelectSetActiveDecisionButton(bool) override {}
    void EvolveCheckSetActiveDecisionButton(bool) override {}
    bool IsEndEvolutionExec() const override { return false; }
    bool IsEndComposeExec() const override { return composeDone; }
    bool IsShowRecipeNotCapturedHeroDetail() const override { return false; }
};

// Steps that wait for a footer button which is never pushed, numbered so a test can tell
// which step is loaded: 131_(state)(step).
constexpr const char* kMarkedTable =
    "state,progress,operationParam,nextProgressWait\n"
    "1,1,131_11,0\n1,2,131_12,0\n1,3,131_13,0\n"
    "7,1,131_71,0\n"
    "9,1,131_91,0\n9,2,131_92,0\n9,3,131_93,0\n9,4,131_94,0\n9,5,131_95,0\n9,6,131_96,0\n"
    "9,7,131_97,0\n";

class HomeTutorialTest : public apptest::ClientFlowFixture {
protected:
    void SetUp() override {
        apptest::ClientFlowFixture::SetUp();
        if (HasFatalFailure()) return;
        qeltest::UiProbe::Install();
        Qel::HomePanelMakers::Get() = {};
        StubScenes({"WorldMapNew", "Dig", "Gacha"});
    }
    void TearDown() override {
        Qel::TutorialProgressManager::Instance().SetTableTextForTests(std::nullopt);
        apptest::ClientFlowFixture::TearDown();
    }
    MainMenu* Root() { return eng::Scenes::ActiveRoot<MainMenu>(); }
    Status State() { return Root() ? Root()->GetState() : Status::None; }
    Qel::MenuInfoManager* Info() {
        return h.Find("OverUIRoot/Camera/MenuInfomation")->GetComponent<Qel::MenuInfoManager>();
    }
    Qel::PuzzleMessage* Advice() {
        return h.Find("OverUIRoot/Camera/AdviceWindow")->GetComponent<Qel::PuzzleMessage>();
    }
    int Sent(const std::string& path) {
        auto p = server->Paths();
        return static_cast<int>(std::count(p.begin(), p.end(), path));
    }
    std::vector<std::string> Bodies(const std::string& path) {
        std::vector<std::string> out;
        for (auto& r : server->Requests())
            if (r["path"] == path && r["json"].is_string())
                out.push_back(r["json"].get<std::string>());
        return out;
    }
    // The loaded step's operations written as the table writes them; "" for none.
    std::string Loaded() {
        const auto* ops = Root() ? Root()->TutorialOperations() : nullptr;
        std::string out;
        for (size_t i = 0; ops && i < ops->size(); ++i) {
            const auto& op = (*ops)[i];
            out += (i ? "|" : "") + std::to_string(static_cast<int>(op.OperationType));
            for (int p : op.Params) out += "_" + std::to_string(p);
        }
        return out;
    }
    bool FooterOff(MenuButtonType type) {
        Qel::MenuButton* button = Info()->Button(type);
        return button && button->WindowSprite() &&
               button->WindowSprite()->GetColor() == Info()->_disableButtonColor.ToColor();
    }
    // A visit of the home with the account at main state `state`; the first one registers
    // through the standalone start. `beforeHome` runs once the player is logged in.
    ::testing::AssertionResult Visit(const std::string& state,
                                     const std::function<void()>& beforeHome = {}) {
        if (!registered_) {
            (void)h.LoadScene(MainMenu::kSceneName);
            if (auto r = Await([&] { return Sent("home_data") >= 1; }, "registered"); !r) return r;
            registered_ = true;
        } else if (auto r = h.LoadScene(MainMenu::kSceneName); !r) {
            return r;
        }
        server->Control("POST", "account", {{"status", {{"maintutorial", state}}}});
        if (beforeHome) beforeHome();
        return Await([&] { return State() == Status::Waiting || State() == Status::FadeOut; },
                     "the home faded in");
    }
    static void Store(std::optional<int> value) {
        if (value)
            Qel::LocalStorage::SetPlayerPrefs(Qel::LocalStorageKeys::GetMineTutorialProgressKey(),
                                              *value);
    }
    static int Stored() {
        return Qel::LocalStorage::GetPlayerPrefsInt(
            Qel::LocalStorageKeys::GetMineTutorialProgressKey());
    }
    static bool DialogShown() {
        auto* view = Qel::API::View::ApiView::Instance();
        return view && view->Dialog() && view->Dialog()->IsShown();
    }

    bool registered_ = false;
};

TEST_F(HomeTutorialTest, TheScriptIsChosenByTheNextStateAndAnInterruptedOneRestartsTheTalk) {
    Qel::TutorialProgressManager::Instance().SetTableTextForTests(kMarkedTable);
    const struct {
        const char* state;
        const char* loaded;
        int nextStep;
        MainTutorialState restart;
    } cases[] = {
        {"0", "131_11", 2, MainTutorialState::None},  // a fresh player: the talk from its start
        {"6", "131_71", 2, MainTutorialState::None},  // the composition lesson is next
        // Left in stage selection or in a battle: the talk's later steps, then back there.
        {"1", "131_12", 3, MainTutorialState::MaouTalk},
        {"10", "131_12", 3, MainTutorialState::SelectDungeon03},
        {"15", "131_12", 3, MainTutorialState::Puzzle04},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Visit(c.state)) << c.state;
        EXPECT_EQ(State(), Status::Waiting) << c.state;
        EXPECT_EQ(Loaded(), c.loaded) << c.state;
        EXPECT_EQ(Qel::TutorialProgressManager::Instance().Progress(), c.nextStep) << c.state;
        EXPECT_EQ(Root()->RestartMainTutorialState(), c.restart) << c.state;
        // Only the road back speaks first (the resume line), fixed until the talk goes on.
        const bool restart = c.restart != MainTutorialState::None;
        EXPECT_EQ(Advice()->IsDisp(), restart) << c.state;
        EXPECT_EQ(h.Log().Contains("&&& 再開前のnextMainState = " +
                                   std::to_string(std::stoi(c.state) + 1)),
                  restart)
            << c.state;
    }
}

TEST_F(HomeTutorialTest, ASavedDigLessonResumesInTheDigOnlyWhenItsStateAndStepAreStored) {
    Qel::TutorialProgressManager::Instance().SetTableTextForTests(kMarkedTable);
    // The evolution lesson is behind: the dig's is next. 8006 was saved in the evolution's
    // own lesson, 9000 at no step; neither resumes.
    for (std::optional<int> stored :
         {std::optional<int>(), std::optional<int>(9000), std::optional<int>(8006)}) {
        ASSERT_TRUE(Visit("8", [&] { Store(stored); })) << stored.value_or(-1);
        EXPECT_EQ(State(), Status::Waiting) << stored.value_or(-1);
        EXPECT_EQ(Loaded(), "131_91") << stored.value_or(-1);
        EXPECT_EQ(Qel::TutorialProgressManager::Instance().Progress(), 2);
        EXPECT_TRUE(Root()->Banners()->Owner().ActiveSelf());
    }
    // Saved while step 6 of the dig's steps ran: the home leaves for the dig at once, with
    // step 6 loaded again and step 7 next.
    ASSERT_TRUE(Visit("8", [] { Store(9006); }));
    EXPECT_EQ(State(), Status::FadeOut);
    EXPECT_EQ(Root()->GetEndType(), MainMenu::EndType::GotoDig);
    // Left before the banners were shown.
    EXPECT_FALSE(Root()->Banners()->Owner().ActiveSelf());
    EXPECT_EQ(Loaded(), "131_96");
    EXPECT_EQ(Qel::TutorialProgressManager::Instance().Progress(), 7);
    ASSERT_TRUE(Await([] { return eng::Scenes::ActiveName() == "Dig"; }, "the dig", 200));
}

// A wait of no time or less would hold the lesson for ever: it goes on at once.
TEST_F(HomeTutorialTest, AWaitOfNothingOrLessGoesOnAtOnce) {
    Qel::TutorialProgressManager::Instance().SetTableTextForTests(
        "state,progress,operationParam,nextProgressWait\n"
        "9,1,6_0,0\n9,2,6_-5,0\n9,3,131_93,0\n");
    ASSERT_TRUE(Visit("8"));
    ASSERT_TRUE(Await([&] { return Loaded() == "131_93"; }, "past both waits", 10));
    EXPECT_EQ(State(), Status::Waiting);
}

TEST_F(HomeTutorialTest, FooterAndRoomLessonsWaitForTheirButtonPhaseAndHooksThenReportTheState) {
    Qel::TutorialProgressManager::Instance().SetTableTextForTests(
        "state,progress,operationParam,nextProgressWait\n"
        "7,1,130_5,0\n7,2,131_5,0\n7,3,132_5,0\n7,4,140,0\n7,5,141,0\n7,6,142_1,0\n"
        "7,7,150,0\n7,8,157_2,0\n7,9,169,0\n7,10,131_1|125_3,0\n7,11,6_300|130_7,0\n"
        "7,12,133,0\n"
        "8,1,131_81,0\n");
    FakeLessonRoom* room = nullptr;
    Qel::HomePanelMakers::Get().maouRoom = [&room](eng::GameObject*, MainMenu&) {
        auto made = std::make_unique<FakeLessonRoom>();
        room = made.get();
        return made;
    };
    ASSERT_TRUE(Visit("6"));  // the second battle's lesson is behind: composition next
    ASSERT_NE(room, nullptr);
    h.Step(1);
    EXPECT_EQ(Loaded(), "131_5");
    EXPECT_FALSE(FooterOff(MenuButtonType::MaouRoom));
    EXPECT_TRUE(FooterOff(MenuButtonType::Dungeon));
    {
        // The lit button glows: a gold ring drawn around it, around no other one.
        ASSERT_NE(Info()->LessonGlow(MenuButtonType::MaouRoom), nullptr);
        EXPECT_EQ(Info()->LessonGlow(MenuButtonType::Dungeon), nullptr);
        h.Step(2);
        qeltest::FrameCapture shot(h);
        ASSERT_TRUE(shot.Capture());
        for (MenuButtonType type : {MenuButtonType::MaouRoom, MenuButtonType::Dungeon}) {
            const auto face =
                qeltest::UiProbe::ScreenRect(Info()->Button(type)->WindowSprite()->Owner());
            ASSERT_TRUE(face);
            const eng::Color rim = shot.At({face->x + face->w / 2.f, face->y + face->h + 4.f});
            const bool gold = rim.r > 0.6f && rim.g > 0.45f && rim.b < 0.45f;
            EXPECT_EQ(gold, type == MenuButtonType::MaouRoom)
                << static_cast<int>(type) << " rim " << rim.r << " " << rim.g << " " << rim.b;
        }
    }

    // Another footer button is taken and ignored.
    Info()->SetSelectButton(MenuButtonType::Home);
    h.Step(3);
    EXPECT_EQ(Loaded(), "131_5");
    EXPECT_EQ(Info()->GetSelectButton(), MenuButtonType::None);
    EXPECT_EQ(Root()->GetMenuType(), MainMenu::MenuType::Mine);

    // The lit one opens the room; once it has faded in, its menu is set up for the lesson.
    Info()->SetSelectButton(MenuButtonType::MaouRoom);
    ASSERT_TRUE(Await([&] { return Loaded() == "150"; }, "the room's menu set up"));
    EXPECT_EQ(Root()->GetMenuType(), MainMenu::MenuType::MaouRoom);
    EXPECT_TRUE(FooterOff(MenuButtonType::MaouRoom));
    EXPECT_EQ(Info()->LessonGlow(MenuButtonType::MaouRoom), nullptr) << "pushed, it is out";
    ASSERT_GE(room->calls.size(), 2u);
    EXPECT_EQ(room->calls[room->calls.size() - 2], "menu off");
    EXPECT_EQ(room->calls.back(), "menu 1 on");

    // Each wait holds until the room gets there.
    h.Step(5);
    EXPECT_EQ(Loaded(), "150");
    room->phase = RoomPhase::MaouRoomPhaseComposeMonster;
    ASSERT_TRUE(Await([&] { return Loaded() == "157_2"; }, "the box"));
    room->checked = 1;
    h.Step(5);
    EXPECT_EQ(Loaded(), "157_2");
    room->checked = 2;
    ASSERT_TRUE(Await([&] { return Loaded() == "169"; }, "two baits checked"));
    h.Step(3);
    EXPECT_EQ(Sent("tutorial_update"), 0);
    room->composeDone = true;
    // The composition is reported done; the resume value names the running step.
    ASSERT_TRUE(Await([&] { return Root()->TutorialWaitMs() > 0.f; }, "the timed wait"));
    EXPECT_EQ(Bodies("tutorial_update"),
              std::vector<std::string>{R"({"tutorialkind":"0","progress":"7"})"});
    EXPECT_EQ(Stored(), 7013);
    // The wait ends its step's run: the operation after it never runs.
    EXPECT_EQ(Loaded(), "");
    EXPECT_TRUE(FooterOff(MenuButtonType::Gacha));
    h.Step(8);  // 300 ms are nine frames
    EXPECT_GT(Root()->TutorialWaitMs(), 0.f);

    // The main state's report holds the next state's steps until its answer, through a
    // failure and its retry.
    server->Control("POST", "faults", {{"path", "tutorial_update"}, {"kind", "drop"}});
    ASSERT_TRUE(Await([] { return DialogShown(); }, "the error dialog"));
    EXPECT_TRUE(Root()->IsSendingTutorialProgress());
    h.Step(5);
    EXPECT_EQ(Loaded(), "");
    EXPECT_EQ(Qel::TutorialManager::Instance()->GetMainState(), MainTutorialState::Compose);
    ASSERT_TRUE(h.TapErrorDialog("リトライ"));
    ASSERT_TRUE(Await([&] { return Loaded() == "131_81"; }, "the evolution's steps"));
    EXPECT_FALSE(Root()->IsSendingTutorialProgress());
    EXPECT_EQ(Bodies("tutorial_update").back(), R"({"tutorialkind":"0","progress":"7"})");
}

TEST_F(HomeTutorialTest, TheLitHomeButtonClosesTheRoomAndReportsOnceThenTheNextStateBegins) {
    Qel::TutorialProgressManager::Instance().SetTableTextForTests(
        "state,progress,operationParam,nextProgressWait\n"
        "7,1,130_3,0\n7,2,131_3,0\n7,3,132_3,0\n7,4,131_74,0\n8,1,131_81,0\n");
    FakeLessonRoom* room = nullptr;
    Qel::HomePanelMakers::Get().maouRoom = [&room](eng::GameObject*, MainMenu&) {
        auto made = std::make_unique<FakeLessonRoom>();
        room = made.get();
        return made;
    };
    ASSERT_TRUE(Visit("6"));
    ASSERT_TRUE(Await([&] { return Loaded() == "131_3"; }, "the lit Home button"));
    Info()->SetSelectButton(MenuButtonType::Home);
    ASSERT_TRUE(Await([&] { return Loaded() == "131_81"; }, "the evolution's steps"));
    h.Step(30);
    // The push acted once: one close of the room, one report of the advanced state.
    EXPECT_EQ(std::count(room->calls.begin(), room->calls.end(), "close"), 1);
    EXPECT_EQ(Bodies("tutorial_update"),
              std::vector<std::string>{R"({"tutorialkind":"0","progress":"7"})"});
    EXPECT_EQ(State(), Status::Waiting);
    EXPECT_EQ(Root()->GetMenuType(), MainMenu::MenuType::Mine);
}

TEST_F(HomeTutorialTest, ALessonStepOfAScreenTheRoomLacksIsPassedOverAndTheMenuGuideStillActs) {
    Qel::TutorialProgressManager::Instance().SetTableTextForTests(
        "state,progress,operationParam,nextProgressWait\n"
        "7,1,142_1,0\n7,2,150,0\n7,3,157_2,0\n7,4,169,0\n7,5,131_74,0\n");
    FakeLessonRoom* room = nullptr;
    Qel::HomePanelMakers::Get().maouRoom = [&room](eng::GameObject*, MainMenu&) {
        auto made = std::make_unique<FakeLessonRoom>();
        made->growthScreens = false;
        room = made.get();
        return made;
    };
    ASSERT_TRUE(Visit("6"));
    // A wait for a phase nobody owns, a count and an end nobody reports: none holds the
    // lesson, and no report of a composition is sent for the step passed over.
    ASSERT_TRUE(Await([&] { return Loaded() == "131_74"; }, "past the composition's steps"));
    EXPECT_NE(std::find(room->calls.begin(), room->calls.end(), "menu 1 on"), room->calls.end());
    for (const char* code : {"150", "157", "169"})
        EXPECT_TRUE(h.Log().Contains(std::string("the monster room has no screen for operation ") +
                                     code + "; passed over"))
            << code;
    EXPECT_TRUE(Bodies("tutorial_update").empty());
}

TEST_F(HomeTutorialTest, WithoutARoomItsLessonsArePassedOverAndOtherScenesOperationsWait) {
    Qel::TutorialProgressManager::Instance().SetTableTextForTests(
        "state,progress,operationParam,nextProgressWait\n"
        "7,1,141,0\n7,2,150,0\n7,3,201_67_0_1|143,0\n7,4,131_74,0\n");
    ASSERT_TRUE(Visit("6"));
    // No room is built: its steps move on, logged; the stage selection's step stays, as
    // does a code that names no operation.
    ASSERT_TRUE(Await([&] { return Loaded() == "201_67_0_1|143"; }, "past the room's steps"));
    EXPECT_TRUE(h.Log().Contains("no monster room lessons; operation 150 passed over"));
    h.Step(10);
    EXPECT_EQ(Loaded(), "201_67_0_1|143");
    EXPECT_FALSE(Advice()->IsDisp());
}

}  // namespace
