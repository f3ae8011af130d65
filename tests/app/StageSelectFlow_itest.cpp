// The stage selection in process against the local game server, with fake dungeon, stage
// and party lists: the land list fills the map and the screen fades in; a tap on land 1
// asks for its dungeons; the choices lead to the stage start, its body as the server
// received it, the start data stored and the wipe to the battle's introduction. Then the
// entry modes, the box-full question, the footer, and failed requests behind the error
// dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "api/ApiHooks.h"
#include "api/StoredResultReport.h"
#include "api/view/ApiView.h"
#include "api/view/ApiViewDialog.h"
#include "app/ClientFlowFixture.h"
#include "app/FirstVisitWalk.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "core/scenes/FadeTask.h"
#include "core/sound/SoundManager.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "puzzle/PuzzleStartData.h"
#include "stage_select/Dungeon.h"
#include "stage_select/DungeonItem.h"
#include "stage_select/DungeonManager.h"
#include "stage_select/PartyManager.h"
#include "stage_select/ReviewDialog.h"
#include "stage_select/StageItem.h"
#include "stage_select/StageManager.h"
#include "stage_select/StageSelectComponents.h"
#include "stage_select/StageSelectShared.h"
#include "stage_select/WorldMapItem.h"
#include "stage_select/WorldMapManager.h"
#include "support/FrameCapture.h"
#include "support/UiProbe.h"
#include "title_home/home/FirstReward.h"
#include "title_home/home/MainMenu.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/QelButton.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialProgressManager.h"

namespace {

using Qel::Dungeon;
using DungeonState = Dungeon::State;
using DungeonEndType = Dungeon::EndType;
using Qel::MenuButtonType;

// What the fakes were asked, in order, and what they answer.
struct Script {
    // The fakes log showing, hiding, fading out, resets of the party choice and the selection of a
    // last or new dungeon. Their other methods leave no trace here.
    std::vector<std::string> calls;
    // Dungeon list: the answer it was given and the entry it holds chosen.
    std::optional<Dungeon::DungeonList> dungeons;
    // Points into the list held in dungeons, so it is valid only until the next answer replaces
    // that list; SetServerData clears it for this reason.
    const Qel::ServerDungeonItem* entry = nullptr;
    bool dungeonEnd = false;
    bool nextDungeonIsNew = false;
    bool backPending = false;
    // Empty until the controller asks for the next dungeon, so a test can tell "not asked" from
    // "asked with false".
    std::optional<bool> isNextNewWorld;
    // Stage list.
    const Qel::ServerDungeonItem* stageEntry = nullptr;
    // When set, it takes the place of the first stage of the chosen dungeon, which lets a test
    // offer ids the server would not send.
    std::optional<Qel::ServerStageItem> stageOverride;
    bool stageEnd = false;
    // Party choice.
    std::optional<Dungeon::PartyList> parties;
    std::optional<Qel::API::Response::Box::PartyListClass> partyOverride;
    bool partyEnd = false;
    int partyDisplays = 0;

    // Needs an answer to have arrived and gives null before that. An entry without an id compares
    // as an empty string, which no number turns into, so it is not matched.
    const Qel::ServerDungeonItem* Find(int dungeonId) const {
        if (!dungeons || !dungeons->dungeonlist) return nullptr;
        for (const auto& d : *dungeons->dungeonlist)
            if (d.dungeonid.value_or("") == std::to_string(dungeonId)) return &d;
        return nullptr;
    }
};

// Stands in for the dungeon list without drawing anything. A test plays the person: it sets entry
// and dungeonEnd in the script, and the controller reads them through GetSelectDungeonItem and
// IsEnd on a later frame.
struct FakeDungeonList final : Qel::DungeonListPanel {
    Script* s;
    explicit FakeDungeonList(Script* script) : s(script) {}
    void SetDisp(bool d) override { s->calls.push_back(d ? "dungeons shown" : "dungeons hidden"); }
    void StartMoveAnimation() override {}
    void FadeOut() override { s->calls.push_back("dungeons out"); }
    void Reset() override { s->dungeonEnd = false; }
    bool IsEnd() const override { return s->dungeonEnd; }
    void SetWorldMapItem(Qel::WorldMapItem*) override {}
    // The answer is copied, and the old choice is dropped because it pointed into the list just
    // overwritten. Clearing dungeonEnd keeps an earlier choice from closing the newly filled list
    // at once.
    void SetServerData(const Dungeon::DungeonList& answer, bool) override {
        s->dungeons = answer;
        s->entry = nullptr;
        s->dungeonEnd = false;
    }
    void SetLandName() override {}
    bool IsBackPending() const override { return s->backPending; }
    bool IsHeroListWindow() const override { return false; }
    void CloseHeroListWindow() override {}
    const Qel::ServerDungeonItem* GetSelectDungeonItem() const override { return s->entry; }
    // False tells the controller that the dungeon is not in the list. In the entry mode test,
    // dungeon 9 is missing, so the log reads "last 9" and then "dungeons shown".
    bool SetDungeonSelect(int dungeonId) override {
        s->calls.push_back("last " + std::to_string(dungeonId));
        s->entry = s->Find(dungeonId);
        return s->entry != nullptr;
    }
    bool SetNewDungeonSelect(int dungeonId, int stageId) override {
        s->calls.push_back("new " + std::to_string(dungeonId) + "-" + std::to_string(stageId));
        s->entry = s->Find(dungeonId);
        return s->entry != nullptr;
    }
    // Leaves no entry in the call log; a test sees that it ran by isNextNewWorld holding a value.
    bool SetNextDungeonSelect(int, int dungeonId, int, const std::string&,
                              bool isNextNewWorld) override {
        s->isNextNewWorld = isNextNewWorld;
        s->entry = s->Find(dungeonId);
        const bool isNew = s->nextDungeonIsNew;
        s->nextDungeonIsNew = false;  // the mark is stored: a second answer opens the list
        return isNew;
    }
};

// Stands in for the stage list. It needs no answer of its own, since the stages come inside the
// dungeon entry given to SetDungeonItem; that pointer leads into the script's stored dungeon list.
struct FakeStageList final : Qel::StageListPanel {
    Script* s;
    explicit FakeStageList(Script* script) : s(script) {}
    void SetDisp(bool d) override { s->calls.push_back(d ? "stages shown" : "stages hidden"); }
    void StartMoveAnimation() override {}
    void FadeOut() override { s->calls.push_back("stages out"); }
    void Reset() override { s->stageEnd = false; }
    bool IsEnd() const override { return s->stageEnd; }
    void SetWorldMapItem(Qel::WorldMapItem*) override {}
    void SetDungeonItem(const Qel::ServerDungeonItem* entry, bool) override {
        s->stageEntry = entry;
    }
    // There is no slide to wait for, so the list counts as settled from its first frame.
    bool IsAnimeEnd() const override { return true; }
    bool IsFooterBtnOn() const override { return false; }
    void ResetFooterBtnOn() override {}
    // An override wins; otherwise the first stage of the chosen dungeon is the choice. Without an
    // entry, a stage list or any stage in it, the answer is null.
    const Qel::ServerStageItem* GetSelectStageItem() const override {
        if (s->stageOverride) return &*s->stageOverride;
        return s->stageEntry && s->stageEntry->stagelist && !s->stageEntry->stagelist->empty()
                   ? &s->stageEntry->stagelist->front()
                   : nullptr;
    }
    void HideTutorialGuide() override {}
};

// Stands in for the party choice. Setting partyEnd in the script acts as a press of Go, and
// IsWaiting is its exact opposite.
struct FakePartyChoice final : Qel::PartyChoicePanel {
    Script* s;
    explicit FakePartyChoice(Script* script) : s(script) {}
    void SetDisp(bool d) override {
        s->calls.push_back(d ? "parties shown" : "parties hidden");
        // Counts showings only, so a test can see that the parties came up once more after a
        // failed start.
        s->partyDisplays += d ? 1 : 0;
    }
    void StartMoveAnimation() override {}
    void FadeOut() override { s->calls.push_back("parties out"); }
    void Reset() override {}
    bool IsEnd() const override { return s->partyEnd; }
    void SetServerData(const Dungeon::PartyList& parties, Qel::WorldMapItem*,
                       const Qel::ServerDungeonItem*, const Qel::ServerStageItem*) override {
        s->parties = parties;
        s->partyEnd = false;
    }
    // Opens the choice again. Since partyEnd goes back to false here, a test that set it can tell
    // that the controller turned the choice down.
    void ResetState() override {
        s->calls.push_back("parties reset");
        s->partyEnd = false;
    }
    bool IsWaiting() const override { return !s->partyEnd; }
    bool IsShowItemList() const override { return false; }
    void CloseItemList() override {}
    // Follows the same rule as the stage choice: the override first, then the first party
    // received, then null.
    const Qel::API::Response::Box::PartyListClass* GetSelectParty() const override {
        if (s->partyOverride) return &*s->partyOverride;
        return s->parties && s->parties->partylist && !s->parties->partylist->empty()
                   ? &s->parties->partylist->front()
                   : nullptr;
    }
};

class StageSelectFlowTest : public apptest::ClientFlowFixture {
protected:
    void SetUp() override {
        apptest::ClientFlowFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it is checked here
        // before anything relies on the server or the harness.
        if (HasFatalFailure()) return;
        qeltest::UiProbe::Install();
        // The scenes this flow leaves for are replaced by stubs, so Leaves can check the name of
        // the active scene without running the real one.
        StubScenes({"MainMenu", "Introduction", "Dig", "Gacha"});
        // The fakes keep a pointer to the fixture's script member. Tests may therefore clear it
        // with script = {} while panels are alive, because its address stays the same.
        auto& makers = Qel::StageSelectPanelMakers::Get();
        makers.dungeon = [this](const Qel::StageSelectPanelContext&) {
            return std::make_unique<FakeDungeonList>(&script);
        };
        makers.stage = [this](const Qel::StageSelectPanelContext&) {
            return std::make_unique<FakeStageList>(&script);
        };
        makers.party = [this](const Qel::StageSelectPanelContext&) {
            return std::make_unique<FakePartyChoice>(&script);
        };
    }

    Dungeon* Root() { return eng::Scenes::ActiveRoot<Dungeon>(); }
    // While another scene is active there is no root and the state reads None, so conditions
    // polled during a scene change do not touch a null pointer.
    DungeonState StateNow() { return Root() ? Root()->GetState() : DungeonState::None; }
    Qel::GlobalVariable& Global() { return *Qel::GlobalVariable::Instance(); }
    // Counts what the server has recorded since the last requests/clear, or since it started.
    // Requests that were dropped by an armed fault are counted too.
    int Count(const std::string& path) {
        auto paths = server->Paths();
        return static_cast<int>(std::count(paths.begin(), paths.end(), path));
    }
    // The bodies the server received for a path, oldest first.
    std::vector<std::string> Bodies(const std::string& path) {
        std::vector<std::string> out;
        for (auto& r : server->Requests())
            if (r["path"] == path && r["json"].is_string())
                out.push_back(r["json"].get<std::string>());
        return out;
    }
    // The player info every later visit starts from: past the tutorial unless told.
    void SetPlayer(bool tutorialDone, bool boxFull) {
        // Starts from the info the login left, so that only the two fields below change. A
        // non-empty mainTutorial overrides the tutorialDone flag: with "5" set, SetPlayer(false,
        // false) stores "5", not "0".
        auto info = Global().GetLoginUserInfo().value_or(Qel::API::ResponseParam::LoginUserInfo{});
        info.maintutorial = !mainTutorial.empty() ? mainTutorial : tutorialDone ? "19" : "0";
        info.boxfull = boxFull ? "1" : "0";
        Global().SetLoginUserInfo(info);
    }
    // The main tutorial's state the next visit starts from, when not the usual.
    std::string mainTutorial;
    // First visit: through the standalone start, which registers and logs in.
    ::testing::AssertionResult ReachMap(bool tutorialDone = true, bool boxFull = false) {
        // Only the first call in a test takes the way through registration, and its load result is
        // ignored because the wait for the map decides. Later calls go straight to a new visit.
        if (!started_) {
            (void)h.LoadScene(Dungeon::kSceneName);
            if (auto r = Await([&] { return StateNow() == DungeonState::WorldMap; }, "first map");
                !r)
                return r;
            started_ = true;
        }
        // Written after the first visit, whose login supplies the player info, and before the
        // load, so the new visit starts from it.
        SetPlayer(tutorialDone, boxFull);
        if (auto r = h.LoadScene(Dungeon::kSceneName); !r) return r;
        // With a full box the visit does not settle on the map but on Error, the state in which
        // the question is shown.
        return Await(
            [&] { return StateNow() == (boxFull ? DungeonState::Error : DungeonState::WorldMap); },
            "map");
    }
    // The message box has faded in and takes a choice.
    ::testing::AssertionResult AwaitQuestion() {
        return Await(
            [&] { return Root()->MessageBox()->GetState() == Qel::DialogBoxManager::State::Wait; },
            "question up");
    }
    Qel::WorldMapItem* Tile(int i) { return Root()->WorldMap()->Tile(i); }
    // Sets the header's chosen button directly, without a tap. The controller finds it on its next
    // frame, so callers step at least once before they check.
    void Select(MenuButtonType button) { Root()->Header()->SetSelectButton(button); }
    // Taps tile i where it is drawn.
    void TapTile(int i) { h.TapAt(h.ScreenPointOf(Tile(i)->Owner())); }
    ::testing::AssertionResult ReachStages() {
        // Goes through land 1 and its dungeon 1 with the fake lists. It needs the map to be taking
        // touches, and it waits for DungeonSelect because Find has no list to search until the
        // answer has arrived.
        TapTile(0);
        if (auto r = Await([&] { return StateNow() == DungeonState::DungeonSelect; }, "dungeons");
            !r)
            return r;
        script.entry = script.Find(1);
        script.dungeonEnd = true;
        if (auto r = Await([&] { return StateNow() == DungeonState::StageSelect; }, "stages"); !r)
            return r;
        // The chosen tile zooms over frames of its own, however soon the lists came.
        return Await(
            [&] {
                return std::abs(Tile(0)->Owner().LocalScale().x -
                                Qel::WorldMapItem::kLargeBackdropScale) < 1e-4f;
            },
            "the tile's zoom");
    }
    ::testing::AssertionResult ReachParties() {
        // Works with the fake stage list, where stageEnd alone means the first stage was chosen.
        if (auto r = ReachStages(); !r) return r;
        script.stageEnd = true;
        return Await([&] { return StateNow() == DungeonState::PartySelect; }, "parties");
    }
    ::testing::AssertionResult Leaves(const char* scene) {
        return Await([&] { return eng::Scenes::ActiveName() == scene; }, scene, 200);
    }
    void ArmFault(const char* path) {
        // The server drops a request for this path. The fault is used up by it, which is why the
        // Retry that follows gets an answer.
        server->Control("POST", "faults", {{"path", path}, {"kind", "drop"}});
    }
    static bool DialogShown() {
        // Either the view or its dialog may not exist yet; both cases count as no dialog shown.
        auto* view = Qel::API::View::ApiView::Instance();
        return view && view->Dialog() && view->Dialog()->IsShown();
    }
    ::testing::AssertionResult Retry() {
        // Taps the dialog's retry button by its label, then waits until the dialog has gone. The
        // request may still be under way on return, so callers wait for its effect themselves.
        if (auto r = h.TapErrorDialog("リトライ"); !r) return r;
        return Await([] { return !DialogShown(); }, "dialog closed");
    }

    Script script;
    bool started_ = false;
};

// The controller's states keep their fixed numbers, and the state log names each by its own.
TEST(DungeonStates, FixedNumbersAndTheirNames) {
    struct Case {
        DungeonState state;
        int value;
        const char* name;
    };
    // The first element names its type so that the list's type can be deduced; the other braces
    // then convert to Case.
    for (const Case& c : {Case{DungeonState::TutorialWaitSendTutorialProgress, 15,
                               "TutorialWaitSendTutorialProgress"},
                          {DungeonState::Error, 16, "Error"},
                          {DungeonState::FadeOut, 17, "FadeOut"},
                          {DungeonState::End, 18, "End"},
                          {DungeonState::DebugStageClear, 19, "DebugStageClear"}}) {
        EXPECT_EQ(static_cast<int>(c.state), c.value) << c.name;
        EXPECT_EQ(Dungeon::StateName(c.state), c.name);
    }
}

TEST_F(StageSelectFlowTest, FromTheMapThroughTheListsToTheStageStartAndTheWipe) {
    ASSERT_TRUE(ReachMap());
    EXPECT_TRUE(Qel::FadeTask::Instance()->isShow());
    EXPECT_EQ(Qel::SoundManager::Instance()->NowBgmName(), Qel::SoundManager::BGM_WORLDMAP_1);
    // Land 1 is open on a new account: the large tile, with the next land's teaser.
    EXPECT_EQ(Tile(0)->GetWorldID(), 1);
    EXPECT_TRUE(Tile(0)->IsEnable());
    EXPECT_EQ(Tile(3)->GetWorldName(), "???");

    // Drops the requests of the login and of the map, so the list of paths at the end holds only
    // what the choices caused.
    server->Control("POST", "requests/clear");
    ASSERT_TRUE(ReachStages());
    EXPECT_EQ(Bodies("dungeon_list"),
              (std::vector<std::string>{R"({"landid":"1","darkstageflg":"0","datakind":"0"})"}));
    // ReachStages accepted the zoom within a tolerance; here the tile must have come to rest at
    // the large scale.
    EXPECT_FLOAT_EQ(Tile(0)->Owner().LocalScale().x, Qel::WorldMapItem::kLargeBackdropScale);

    script.stageEnd = true;
    ASSERT_TRUE(Await([&] { return StateNow() == DungeonState::PartySelect; }, "parties"));
    // The party list must have reached the panel before Go, since the fake takes its choice from
    // it.
    ASSERT_TRUE(script.parties && script.parties->partylist);
    script.partyEnd = true;
    ASSERT_TRUE(Leaves("Introduction"));
    EXPECT_EQ(
        Bodies("stage_start"),
        (std::vector<std::string>{
            R"({"landid":"1","dungeonid":"1","eventid":"0","stageid":"1","darkstageflg":"0","partyno":"1"})"}));
    // The start data counted from 0, the party index from the party number.
    EXPECT_EQ(Qel::PuzzleStartData::LandNo, 0);
    EXPECT_EQ(Qel::PuzzleStartData::DungeonNo, 0);
    EXPECT_EQ(Qel::PuzzleStartData::StageNo, 0);
    EXPECT_EQ(Qel::PuzzleStartData::s_dataKind, "0");
    EXPECT_EQ(Qel::PuzzleStartData::s_dailyId, "0");
    EXPECT_EQ(Global().GetPartyIndex(), 0);
    EXPECT_FALSE(Qel::SoundManager::Instance()->HasBgmInstance());
    // The whole way takes three requests in this order. There is none for the stages, which come
    // inside the dungeon list's answer.
    EXPECT_EQ(server->Paths(),
              (std::vector<std::string>{"dungeon_list", "party_list", "stage_start"}));
}

TEST_F(StageSelectFlowTest, AKeptBattleResultGoesBeforeTheStageStartThatReplacesItsBattle) {
    ASSERT_TRUE(ReachMap());
    ASSERT_TRUE(ReachStages());
    script.stageEnd = true;
    ASSERT_TRUE(Await([&] { return StateNow() == DungeonState::PartySelect; }, "parties"));
    // Stored only once the parties are up, so none of the earlier steps can send it and the report
    // seen below must come from Go.
    Qel::API::Controller::StoredResultReport::Store(
        Qel::API::Controller::ApiKind::No::StageResultReflect, R"({"stageseq":"1"})");
    server->Control("POST", "requests/clear");
    script.partyEnd = true;
    ASSERT_TRUE(Leaves("Introduction"));
    // The order matters as much as the presence: the kept result has to reach the server before
    // the request that starts another battle.
    EXPECT_EQ(server->Paths(), (std::vector<std::string>{"stage_result_reflect", "stage_start"}));
}

TEST_F(StageSelectFlowTest,
       TheRealListsLeadFromALandThroughItsHeroesAndThePartyChoiceToTheStageStart) {
    // Takes the place of the fakes set in SetUp, and has to come before the scene is loaded for
    // this test.
    Qel::InstallStageSelectPanels();  // the shipped dungeon and stage lists and party choice
    ASSERT_TRUE(ReachMap());
    server->Control("POST", "requests/clear");
    TapTile(0);
    auto* dungeons = eng::FindObjectOfType<Qel::DungeonManager>();
    // The pointer is tested inside the condition, so a missing list fails the wait with its name
    // instead of crashing.
    ASSERT_TRUE(Await([&] { return dungeons && dungeons->IsAnimeEnd(); }, "dungeon list"));
    ASSERT_FALSE(dungeons->Items().empty());
    Qel::DungeonItem* top = dungeons->Items().front().Get();
    // Entries run from newest to oldest and ids from 1 without gaps, so with N entries the top one
    // has id N.
    EXPECT_EQ(top->GetDungeonID(), std::to_string(dungeons->Items().size()));

    h.TapAt(h.ScreenPointOf(top->HeroButton()->Owner()));
    ASSERT_TRUE(
        Await([&] { return dungeons->GetState() == Qel::DungeonManager::State::HeroListWindow; },
              "hero window"));
    EXPECT_EQ(dungeons->HeroNum()->Text(), top->GetServerDungeonItem()->GetHeroNumString());
    // With the hero window open, Back closes just the window. The controller stays in
    // DungeonSelect, as the check below shows, instead of going back to the map.
    Select(MenuButtonType::Back);
    ASSERT_TRUE(Await([&] { return dungeons->IsAnimeEnd(); }, "hero window closed"));
    EXPECT_EQ(StateNow(), DungeonState::DungeonSelect);

    // The oldest dungeon, at the bottom.
    Qel::DungeonItem* first = dungeons->Items().back().Get();
    h.TapAt(h.ScreenPointOf(first->Owner()));
    auto* stages = eng::FindObjectOfType<Qel::StageManager>();
    ASSERT_TRUE(Await(
        [&] { return StateNow() == DungeonState::StageSelect && stages && stages->IsAnimeEnd(); },
        "stage list"));
    ASSERT_FALSE(stages->Items().empty());
    Qel::StageItem* stage1 = stages->Items().back().Get();
    EXPECT_EQ(stage1->GetStageID(), "1");
    h.TapAt(h.ScreenPointOf(stage1->Owner()));
    ASSERT_TRUE(Await([&] { return StateNow() == DungeonState::PartySelect; }, "parties"));
    // Choosing a dungeon and a stage with the shipped lists asks for no more than the fakes did:
    // one dungeon list and one party list.
    EXPECT_EQ(server->Paths(), (std::vector<std::string>{"dungeon_list", "party_list"}));
    EXPECT_EQ(script.stageEntry, nullptr);  // the fake stage list was never made

    // The shipped party choice: the stored party's card, then Go into the battle.
    auto* parties = eng::FindObjectOfType<Qel::PartyManager>();
    ASSERT_TRUE(
        Await([&] { return parties && parties->GetState() == Qel::PartyManager::State::Wait; },
              "party choice"));
    ASSERT_FALSE(parties->Parties().empty());
    // The first card is chosen from the start, so Go can be pressed without picking a party.
    EXPECT_EQ(parties->GetSelectPartyItem(), parties->Parties().front().Get());
    h.TapAt(h.ScreenPointOf(parties->GoButton()->Owner()));
    ASSERT_TRUE(Leaves("Introduction"));
    EXPECT_EQ(
        Bodies("stage_start"),
        (std::vector<std::string>{
            R"({"landid":"1","dungeonid":"1","eventid":"0","stageid":"1","darkstageflg":"0","partyno":"1"})"}));
}

TEST_F(StageSelectFlowTest, APendingFirstClearIsShownOnceTheDungeonsHaveSlidInAfterTheReview) {
    Qel::InstallStageSelectPanels();
    ASSERT_TRUE(ReachMap());
    std::vector<std::string> opened;
    auto savedOpen = Qel::API::ApiHooks::Get().openUrl;
    // Records the address and reports success, so no browser opens. The hook is shared by the
    // whole process, which is why the earlier one is kept and put back at the end.
    Qel::API::ApiHooks::Get().openUrl = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    // What a first clear of the first dungeon's last stage leaves behind.
    auto pend = [&](int reviewFlag) {
        Qel::PlayerSystemData* data = Global().GetSystemData();
        data->SetFirstRewards("|3_10_2_0|");
        data->SetShowStoreReview(reviewFlag);
        data->SetAndroidStoreUrl("https://store.example/app/qel");
        Global().SaveSystemData();
        Global().SetLastClearStageInfos(1, 1, 8);
    };
    pend(1);
    // The pending data was set after the map had been reached, so a new visit is needed for the
    // lists to find it.
    ASSERT_TRUE(h.LoadScene(Dungeon::kSceneName));
    ASSERT_TRUE(Await([&] { return StateNow() == DungeonState::WorldMap; }, "map"));
    auto* notice = eng::FindObjectOfType<Qel::FirstRewardDialog>();
    ASSERT_NE(notice, nullptr);
    TapTile(0);
    auto* dungeons = eng::FindObjectOfType<Qel::DungeonManager>();
    ASSERT_TRUE(Await(
        [&] { return dungeons && dungeons->GetState() == Qel::DungeonManager::State::StoreReview; },
        "the review question"));
    auto* review = eng::FindObjectOfType<Qel::ReviewDialog>();
    ASSERT_NE(review, nullptr);
    // While the question is open, the notice must stay hidden and the reward must stay stored, so
    // that nothing is lost if the app closes here.
    EXPECT_EQ(notice->GetPage(), Qel::FirstRewardDialog::Page::Hidden) << "the question first";
    EXPECT_EQ(Global().GetSystemData()->GetFirstRewards(), "|3_10_2_0|");
    // No, then Yes on the second ask: the store page once, and the notice after it.
    h.TapAt(h.ScreenPointOf(review->NoButton(Qel::ReviewDialog::PageNo1)->Owner()));
    ASSERT_TRUE(
        Await([&] { return review->GetPageCount() == Qel::ReviewDialog::PageNo2; }, "second page"));
    // Gives the second page two frames before its button is tapped.
    h.Step(2);
    h.TapAt(h.ScreenPointOf(review->YesButton(Qel::ReviewDialog::PageNo2)->Owner()));
    ASSERT_TRUE(Await([&] { return review->IsEnd(); }, "question closed"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example/app/qel"}));
    ASSERT_TRUE(Await([&] { return dungeons->IsAnimeEnd(); }, "list waits"));
    EXPECT_EQ(notice->GetPage(), Qel::FirstRewardDialog::Page::Get);
    // Loaded again from storage: this proves the cleared reward was saved and not merely emptied
    // in memory.
    Global().LoadSystemData();
    EXPECT_EQ(Global().GetSystemData()->GetFirstRewards(), "") << "cleared as it showed";
    notice->OnClickGetDialogClose();
    ASSERT_TRUE(Await([&] { return !notice->IsBusy(); }, "first notice closed"));

    // Without the server's flag the notice shows at once; the stage list shows none again.
    pend(0);
    ASSERT_TRUE(h.LoadScene(Dungeon::kSceneName));
    ASSERT_TRUE(Await([&] { return StateNow() == DungeonState::WorldMap; }, "map again"));
    // The reload destroyed the former scene's objects, so the notice and the list have to be
    // looked up again.
    notice = eng::FindObjectOfType<Qel::FirstRewardDialog>();
    ASSERT_NE(notice, nullptr);
    TapTile(0);
    dungeons = eng::FindObjectOfType<Qel::DungeonManager>();
    ASSERT_TRUE(Await([&] { return dungeons && dungeons->IsAnimeEnd(); }, "dungeon list"));
    EXPECT_EQ(notice->GetPage(), Qel::FirstRewardDialog::Page::Get);
    notice->OnClickGetDialogClose();
    ASSERT_TRUE(Await([&] { return !notice->IsBusy(); }, "notice closed"));
    h.TapAt(h.ScreenPointOf(dungeons->Items().back()->Owner()));
    auto* stages = eng::FindObjectOfType<Qel::StageManager>();
    ASSERT_TRUE(Await(
        [&] { return StateNow() == DungeonState::StageSelect && stages && stages->IsAnimeEnd(); },
        "stage list"));
    // A few frames in which a second notice would have had time to appear.
    h.Step(3);
    EXPECT_FALSE(notice->IsBusy());
    // Still the one address from the first round: without the flag, no store page was opened.
    EXPECT_EQ(opened.size(), 1u);
    Qel::API::ApiHooks::Get().openUrl = savedOpen;
}

// The real lists drawn headless: each capture compares a point of a panel with the same
// point before the panel came, and checks the panel's widgets where a person looks.
TEST_F(StageSelectFlowTest, TheListsTheHeroWindowAndTheNoticeAreDrawnWhereTheyStand) {
    Qel::InstallStageSelectPanels();
    ASSERT_TRUE(ReachMap());
    Qel::PlayerSystemData* data = Global().GetSystemData();
    data->SetFirstRewards("|3_2_2_0|");
    data->SetShowStoreReview(0);
    Global().SaveSystemData();
    Global().SetLastClearStageInfos(1, 1, 1);
    ASSERT_TRUE(h.LoadScene(Dungeon::kSceneName));
    ASSERT_TRUE(Await([&] { return StateNow() == DungeonState::WorldMap; }, "map"));
    qeltest::FrameCapture frame(h);
    using qeltest::Differs, qeltest::Rgb;
    // Two fixed screen points, one in the area of the lists and one in that of the notice. Their
    // colours on the bare map are taken first and serve as the measure for later frames.
    const eng::Vec2 listPoint{560, 700};
    const eng::Vec2 noticePoint{360, 620};
    ASSERT_TRUE(frame.Capture());
    const eng::Color mapAtList = frame.At(listPoint);
    const eng::Color mapAtNotice = frame.At(noticePoint);

    TapTile(0);
    auto* dungeons = eng::FindObjectOfType<Qel::DungeonManager>();
    auto* notice = eng::FindObjectOfType<Qel::FirstRewardDialog>();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(Await([&] { return dungeons && dungeons->IsAnimeEnd(); }, "dungeon list"));
    ASSERT_TRUE(Await([&] { return notice->GetPage() == Qel::FirstRewardDialog::Page::Get; },
                      "the notice"));
    // The bait's picture arrives from its bundle.
    ASSERT_TRUE(Await([&] { return notice->GetTexture()->GetTexture() != nullptr; }, "picture"));
    h.Step(20);
    ASSERT_TRUE(frame.Capture());
    ASSERT_TRUE(frame.Save(temp.path() / "first-clear-notice.png"));
    EXPECT_TRUE(Differs(frame.At(noticePoint), mapAtNotice))
        << "the notice over the map: " << Rgb(frame.At(noticePoint));
    const eng::Vec2 picturePoint = h.ScreenPointOf(notice->GetTexture()->Owner());
    // Compares two points of one frame: the picture's centre and a spot 200 to its right. If the
    // picture were not drawn, both would show the notice's plain face.
    EXPECT_TRUE(Differs(frame.At(picturePoint), frame.At(picturePoint + eng::Vec2{200, 0})))
        << "the picture on the notice's face: " << Rgb(frame.At(picturePoint));
    notice->OnClickGetDialogClose();
    ASSERT_TRUE(Await([&] { return !notice->IsBusy(); }, "notice closed"));
    h.Step(20);

    ASSERT_FALSE(dungeons->Items().empty());
    Qel::DungeonItem* entry = dungeons->Items().back().Get();
    ASSERT_TRUE(frame.Capture());
    ASSERT_TRUE(frame.Save(temp.path() / "dungeon-list.png"));
    const eng::Vec2 entryPoint = h.ScreenPointOf(entry->Owner());
    // One differing point is enough. The panel's colour at a single point could happen to be close
    // to the map's, and that alone should not fail the test.
    EXPECT_TRUE(Differs(frame.At(entryPoint), mapAtList) || Differs(frame.At(listPoint), mapAtList))
        << "the newest entry over the map: " << Rgb(frame.At(entryPoint));
    EXPECT_TRUE(frame.At(entryPoint).a > 0.99f);
    // The list is now the background, so the hero window is measured against this colour and no
    // longer against the map.
    const eng::Color listAtNotice = frame.At(noticePoint);

    // The hero window over the list, then gone again with Back.
    h.TapAt(h.ScreenPointOf(entry->HeroButton()->Owner()));
    // Waits for the end of the fade as well, since a half-transparent window would give colours
    // between the two.
    ASSERT_TRUE(Await([&] { return dungeons->IsHeroListWindow() && !dungeons->IsHeroListFade(); },
                      "hero window"));
    h.Step(5);
    ASSERT_TRUE(frame.Capture());
    ASSERT_TRUE(frame.Save(temp.path() / "hero-window.png"));
    ASSERT_NE(dungeons->HeroListPanel(), nullptr);
    EXPECT_TRUE(dungeons->HeroListPanel()->ActiveInHierarchy());
    const eng::Vec2 windowPoint = h.ScreenPointOf(*dungeons->HeroListPanel());
    EXPECT_TRUE(Differs(frame.At(windowPoint), listAtNotice) ||
                Differs(frame.At(noticePoint), listAtNotice))
        << "the window over the list: " << Rgb(frame.At(windowPoint));
    Select(MenuButtonType::Back);
    ASSERT_TRUE(Await([&] { return !dungeons->IsHeroListWindow() && dungeons->IsAnimeEnd(); },
                      "hero window closed"));

    // The stage list, its newest stage where the dungeon entries stood.
    h.TapAt(entryPoint);
    auto* stages = eng::FindObjectOfType<Qel::StageManager>();
    ASSERT_TRUE(Await(
        [&] { return StateNow() == DungeonState::StageSelect && stages && stages->IsAnimeEnd(); },
        "stage list"));
    h.Step(20);
    ASSERT_TRUE(frame.Capture());
    ASSERT_TRUE(frame.Save(temp.path() / "stage-list.png"));
    ASSERT_FALSE(stages->Items().empty());
    const eng::Vec2 stagePoint = h.ScreenPointOf(stages->Items().back()->Owner());
    EXPECT_TRUE(frame.At(stagePoint).a > 0.99f);
    EXPECT_TRUE(Differs(frame.At(stagePoint), mapAtList) || Differs(frame.At(listPoint), mapAtList))
        << "the stage entry: " << Rgb(frame.At(stagePoint));
}

TEST_F(StageSelectFlowTest, TheFirstVisitsScriptPointsTheWayFromTheMapToGo) {
    Qel::InstallStageSelectPanels();
    ASSERT_TRUE(ReachMap());
    // Must be set before SetPlayer, which copies it into the player info; the false passed there
    // then has no effect.
    mainTutorial = "1";  // the demon lord has talked: the first stage selection is next
    SetPlayer(false, false);
    ASSERT_TRUE(h.LoadScene(Dungeon::kSceneName));
    // The expected paths at the end still begin with dungeon_land_list, so the new visit asks for
    // its lands after this clear.
    server->Control("POST", "requests/clear");
    // The advice says the line of the step on show, not the first step's.
    std::vector<std::string> lines;
    const auto* advice =
        h.Find("OverUIRoot/Camera/AdviceWindow")->GetComponent<Qel::PuzzleMessage>();
    ASSERT_NE(advice, nullptr);
    // The walk calls the second function at each stop with the advice as it stands, which gives
    // one line for the map, one for the lists and one for the party choice.
    ASSERT_TRUE(apptest::WalkFirstVisitToGo(
        h,
        [&](const std::function<bool()>& pred, std::string_view what) { return Await(pred, what); },
        [&](std::string_view) {
            // On the party choice no advice stands over Go, which takes no tap under one.
            lines.push_back(advice->IsDisp() ? advice->GetText() : std::string("(none)"));
        }));
    const auto* texts = Qel::PuzzleTextResource::Instance();
    EXPECT_EQ(lines, (std::vector<std::string>{texts->Get(68), texts->Get(69), "(none)"}));
    // If the two texts were equal, the check above could not tell the current step's line from the
    // first one.
    EXPECT_NE(texts->Get(68), texts->Get(67));
    // Each pointer went with its step.
    EXPECT_FALSE(Root()->WorldMap()->TutorialGuideObject()->ActiveSelf());
    auto* stages = eng::FindObjectOfType<Qel::StageManager>();
    auto* parties = eng::FindObjectOfType<Qel::PartyManager>();
    EXPECT_FALSE(stages->TutorialGuideObject()->ActiveSelf());
    // Reaching Go does not move the tutorial on; the main state is still that of the first stage
    // selection.
    EXPECT_EQ(Qel::TutorialManager::Instance()->GetMainState(),
              Qel::MainTutorialState::SelectDungeon01);
    h.TapAt(h.ScreenPointOf(parties->GoButton()->Owner()));
    ASSERT_TRUE(Leaves("Introduction"));
    EXPECT_EQ(server->Paths(), (std::vector<std::string>{"dungeon_land_list", "dungeon_list",
                                                         "party_list", "stage_start"}));
}

// The first visit's pointers and the party choice as drawn: each is compared with the same
// frame drawn without it, at its own place.
TEST_F(StageSelectFlowTest, ThePointerOverLandOneAndThePartyChoiceAreDrawn) {
    Qel::InstallStageSelectPanels();
    ASSERT_TRUE(ReachMap());
    mainTutorial = "1";
    SetPlayer(false, false);
    ASSERT_TRUE(h.LoadScene(Dungeon::kSceneName));
    qeltest::FrameCapture frame(h);
    // What the frame shows at a point of an object (its centre by default), with it and with
    // it hidden.
    const auto withAndWithout = [&](eng::GameObject& object, eng::Vec2 offset = {}) {
        const eng::Vec2 at = h.ScreenPointOf(object) + offset;
        EXPECT_TRUE(frame.Capture());
        const eng::Color with = frame.At(at);
        object.SetActive(false);
        EXPECT_TRUE(frame.Capture());
        const eng::Color without = frame.At(at);
        object.SetActive(true);
        return std::abs(with.R8() - without.R8()) + std::abs(with.G8() - without.G8()) +
               std::abs(with.B8() - without.B8());
    };
    const apptest::AwaitFn await = [&](const std::function<bool()>& pred, std::string_view what) {
        return Await(pred, what);
    };
    ASSERT_TRUE(apptest::WalkFirstVisitToLandPointer(h, await));
    Qel::WorldMapManager* map = Root()->WorldMap();
    h.Step(10);
    // The pointer is an outline: drawn on its edge, the tile's middle reads through it.
    constexpr eng::Vec2 kEdge{0, 47};
    EXPECT_GT(withAndWithout(*map->TutorialGuideObject(), kEdge), 30) << "the pointer over land 1";
    EXPECT_LT(withAndWithout(*map->TutorialGuideObject()), 8)
        << "land 1's middle under the pointer";
    ASSERT_TRUE(frame.Capture());
    ASSERT_TRUE(frame.Save(temp.path() / "pointer-land1.png"));

    // On to the party choice; its Go button over the stage list.
    ASSERT_TRUE(apptest::WalkFirstVisitFromLandPointer(h, await));
    auto* parties = eng::FindObjectOfType<Qel::PartyManager>();
    h.Step(10);
    EXPECT_GT(withAndWithout(parties->GoButton()->Owner()), 30) << "Go";
    EXPECT_GT(withAndWithout(*parties->TutorialGuideObject(), kEdge), 30) << "the pointer over Go";
    EXPECT_LT(withAndWithout(*parties->TutorialGuideObject()), 8) << "Go's word under the pointer";
    ASSERT_TRUE(frame.Capture());
    ASSERT_TRUE(frame.Save(temp.path() / "party-choice.png"));
}

TEST_F(StageSelectFlowTest, AfterTheSecondBattleTheLitFooterButtonAloneLeadsHomeOnceReported) {
    auto& steps = Qel::TutorialProgressManager::Instance();
    // A fixed advice, a timed pause, then the lit button of the demon lord's room.
    steps.SetTableTextForTests(
        "state,progress,operationParam,nextProgressWait\n6,1,201_67_0_0,300\n6,2,206_5,0\n");
    ASSERT_TRUE(ReachMap());
    mainTutorial = "5";  // the second battle is behind: next SelectDungeon02after
    SetPlayer(false, false);
    ASSERT_TRUE(h.LoadScene(Dungeon::kSceneName));
    ASSERT_TRUE(Await([&] { return StateNow() == DungeonState::TutorialWait; }, "the advice read"));
    auto* advice = h.Find("OverUIRoot/Camera/AdviceWindow")->GetComponent<Qel::PuzzleMessage>();
    EXPECT_TRUE(advice->Fixed);
    h.Step(3);
    EXPECT_EQ(StateNow(), DungeonState::TutorialWait);  // 300 ms are nine frames
    ASSERT_TRUE(
        Await([&] { return StateNow() == DungeonState::TutorialPushFooterMenuButton; }, "206"));

    // Another button does nothing; a failed report keeps the state behind the dialog.
    server->Control("POST", "requests/clear");
    // Home is not the lit button, so it must neither leave nor report.
    Select(MenuButtonType::Home);
    h.Step(3);
    EXPECT_EQ(StateNow(), DungeonState::TutorialPushFooterMenuButton);
    EXPECT_EQ(Count("tutorial_update"), 0);
    // Armed just before the right button is pressed, so the first report of this step is the one
    // that fails.
    ArmFault("tutorial_update");
    Select(MenuButtonType::MaouRoom);
    ASSERT_TRUE(Await([&] { return DialogShown(); }, "the error dialog"));
    h.Step(5);
    EXPECT_EQ(StateNow(), DungeonState::TutorialPushFooterMenuButton);
    // The music has already stopped although the scene has not left yet: the exit has begun and
    // waits for the report.
    EXPECT_FALSE(Qel::SoundManager::Instance()->HasBgmInstance());
    ASSERT_TRUE(Retry());
    ASSERT_TRUE(Leaves("MainMenu"));
    // The dropped attempt was recorded too, so the last body is the one the server answered.
    EXPECT_EQ(Bodies("tutorial_update").back(), R"({"tutorialkind":"0","progress":"6"})");
    EXPECT_EQ(Global().GetDispMenuMode(), Qel::DispMenuMode::Mine);
    // The table belongs to a shared instance; passing no text takes the test's rows away again for
    // the tests that follow.
    steps.SetTableTextForTests(std::nullopt);
}

TEST_F(StageSelectFlowTest, TheDarkStageTutorialPlaysOnceOverTheStageListAndEndsOnTheMap) {
    Qel::InstallStageSelectPanels();
    ASSERT_TRUE(ReachMap());
    server->Control("POST", "account",
                    {{"flags", {{"darkstagevisibleflg", "1"}, {"darkstageopenflg", "1"}}}});
    // The first visit created the account on which the flags were then set. The land list of this
    // second visit is the first to carry them.
    ASSERT_TRUE(ReachMap());
    server->Control("POST", "requests/clear");
    TapTile(0);
    using D = Dungeon::DarkStageState;
    ASSERT_TRUE(
        Await([&] { return StateNow() == DungeonState::TutorialDarkStage; }, "the dark tutorial"));
    auto* stages = eng::FindObjectOfType<Qel::StageManager>();
    ASSERT_NE(stages, nullptr);
    EXPECT_FALSE(stages->Items().empty());  // the stage list stands behind the messages
    auto* advice = h.Find("OverUIRoot/Camera/AdviceWindow");
    // Each message is read by touches until it has ended.
    auto readTo = [&](D step) {
        // Taps at most 120 times with four frames after each, 480 in all, and reports whether the
        // step came. A tutorial that hangs then fails the assertion instead of looping for ever.
        for (int i = 0; i < 120 && Root()->GetDarkStage() != step; ++i) {
            h.TapAt(h.ScreenPointOf(*advice));
            h.Step(4);
        }
        return Root()->GetDarkStage() == step;
    };
    h.PressBack();
    h.Step();
    EXPECT_EQ(StateNow(), DungeonState::TutorialDarkStage);  // the back key is off meanwhile
    ASSERT_TRUE(readTo(D::Second));
    // Once the second part begins, the stage list has done its work as the background and has
    // ended.
    EXPECT_EQ(stages->GetState(), Qel::StageManager::State::End);
    ASSERT_TRUE(readTo(D::Third));
    EXPECT_TRUE(Qel::StageSelect::DarkMode());  // the map flipped to the dark dungeons
    ASSERT_TRUE(readTo(D::End));
    EXPECT_EQ(StateNow(), DungeonState::WorldMap);
    EXPECT_FALSE(Qel::StageSelect::DarkMode());
    // The state is back on the map before both reports need have arrived, so the test waits for
    // the count instead of reading it at once.
    ASSERT_TRUE(Await([&] { return Count("tutorial_update") == 2; }, "both reports"));
    EXPECT_EQ(Bodies("tutorial_update"),
              (std::vector<std::string>{R"({"tutorialkind":"11","progress":""})",
                                        R"({"tutorialkind":"12","progress":""})"}));
    EXPECT_TRUE(Qel::TutorialManager::Instance()->IsSubState(Qel::TutorialType::SubDarkStageEnd));

    // Once reported, the land list no longer flags it and the next visit lists as usual.
    ASSERT_TRUE(ReachMap());
    TapTile(0);
    ASSERT_TRUE(Await([&] { return StateNow() == DungeonState::DungeonSelect; }, "dungeons"));
}

TEST_F(StageSelectFlowTest, EntryModesOpenTheStageListOrTheMapAndAreResetOnceActedOn) {
    ASSERT_TRUE(ReachMap());
    using Mode = Qel::DispDungeonMenuMode;
    // Each row sets what the last battle and the result screen leave behind, and names the state
    // the visit must reach. For "last stage", dungeonNo 1 means dungeon 2, hence "last 2" in the
    // log.
    const struct {
        const char* name;
        Mode mode;
        int dungeonNo, stageNo;  // 0-based start data of the last battle
        bool nextDungeonIsNew;
        DungeonState state;   // where the scene settles
        int dungeonRequests;  // dungeon_list requests of the visit
        std::vector<std::string> calls;
    } cases[] = {
        {"top", Mode::Top, 0, 0, false, DungeonState::WorldMap, 0, {}},
        {"last stage",
         Mode::LastStage,
         1,
         0,
         false,
         DungeonState::StageSelect,
         1,
         {"last 2", "stages shown"}},
        // The last dungeon gone from the list: its list opens the ordinary way.
        {"last stage missing",
         Mode::LastStage,
         8,
         0,
         false,
         DungeonState::DungeonSelect,
         1,
         {"last 9", "dungeons shown"}},
        {"new stage",
         Mode::NewStage,
         0,
         2,
         false,
         DungeonState::StageSelect,
         1,
         {"new 1-3", "stages shown"}},
        // Stage 3 stores no clear mark, so the next stage's list opens, not the map.
        {"next stage",
         Mode::NextStage,
         0,
         2,
         false,
         DungeonState::StageSelect,
         1,
         {"stages shown"}},
        // A new dungeon: the map first, then the land's list asked for again and shown.
        {"next dungeon",
         Mode::NextStage,
         0,
         7,
         true,
         DungeonState::DungeonSelect,
         2,
         {"dungeons shown"}},
    };
    for (const auto& c : cases) {
        // Clears the log and the stored answers of the previous case. The one-time mark is set
        // afterwards, since the reset would wipe it.
        script = {};
        script.nextDungeonIsNew = c.nextDungeonIsNew;
        // The setter takes numbers counted from 1, while the table holds them from 0, so 1 is
        // added to both.
        Qel::PuzzleStartData::SetPuzzleStartData(1, c.dungeonNo + 1, c.stageNo + 1, 0, "0", "0", "",
                                                 "", 0, 0);
        Global().SetDispDungeonMenuMode(c.mode);
        server->Control("POST", "requests/clear");
        ASSERT_TRUE(h.LoadScene(Dungeon::kSceneName)) << c.name;
        // The state alone is not enough: the screen must have faded in too, or the scene could
        // still be on its way.
        ASSERT_TRUE(Await(
            [&] { return StateNow() == c.state && Qel::FadeTask::Instance()->isShow(); }, c.name))
            << Dungeon::StateName(StateNow());
        // Five more frames show that the state is where the visit rests and not one it passes
        // through.
        h.Step(5);
        EXPECT_EQ(StateNow(), c.state) << c.name;
        EXPECT_EQ(Count("dungeon_list"), c.dungeonRequests) << c.name;
        std::vector<std::string> calls;
        // The calls that hide a panel say nothing about the way taken, so they are dropped before
        // comparing.
        for (const auto& call : script.calls)
            if (call != "dungeons hidden" && call != "stages hidden" && call != "parties hidden")
                calls.push_back(call);
        EXPECT_EQ(calls, c.calls) << c.name;
        // The mode must be used up by the visit; if it stayed, the next plain visit would open a
        // list again.
        EXPECT_EQ(Global().GetDispDungeonMenuMode(), Mode::Top) << c.name;
        if (c.mode == Mode::NextStage) {
            // Comparing the optional with false also requires that it holds a value, so this
            // proves the list was asked for the next dungeon.
            EXPECT_EQ(script.isNextNewWorld, false) << c.name;
        }
    }
}

TEST_F(StageSelectFlowTest, AFullBoxIsAskedAboutOnEntryAndAtGo) {
    ASSERT_TRUE(ReachMap());
    // On entry: over a map that takes no touch; No leads to the box, Yes to the shop's page.
    const struct {
        bool yes;
        DungeonEndType end;
        Qel::DispMenuMode mode;
        int page;
    } entry[] = {{false, DungeonEndType::GotoMaouRoom, Qel::DispMenuMode::MaouRoomBox, 0},
                 {true, DungeonEndType::GotoShop, Qel::DispMenuMode::Shop, 4}};
    for (const auto& c : entry) {
        ASSERT_TRUE(ReachMap(true, true)) << c.yes;
        // The state behind the question, to which the scene would return; here it is the map, at
        // Go it is the party choice.
        EXPECT_EQ(Root()->GetStateBack(), DungeonState::WorldMap);
        EXPECT_FALSE(Root()->WorldMap()->IsStart());
        for (MenuButtonType b : {MenuButtonType::Home, MenuButtonType::Back})
            if (Qel::MenuButton* button = Root()->Header()->Button(b)) {
                EXPECT_FALSE(button->IsEnableTouch()) << "header and footer untouchable";
            }
        // The tap must be lost: the map has not been started, and the state stays on the question.
        TapTile(0);
        h.Step(3);
        EXPECT_EQ(StateNow(), DungeonState::Error);
        auto* box = Root()->MessageBox();
        ASSERT_TRUE(AwaitQuestion());
        (c.yes ? box->YesButton() : box->NoButton())->OnClick();
        ASSERT_TRUE(Leaves("MainMenu")) << c.yes;
        EXPECT_EQ(Global().GetDispMenuMode(), c.mode) << c.yes;
        EXPECT_EQ(Global().GetDispShopMenu(), c.page) << c.yes;
    }

    // At Go, from the dungeon list's answer: No shows the parties again, Yes the room.
    server->Control("POST", "account", {{"state", {{"maxbox", "1"}}}});
    // Here the player info says the box is not full, so the visit reaches the map as usual and the
    // question comes up only at Go.
    ASSERT_TRUE(ReachMap());
    ASSERT_TRUE(ReachParties());
    server->Control("POST", "requests/clear");
    script.partyEnd = true;
    ASSERT_TRUE(Await([&] { return StateNow() == DungeonState::Error; }, "question at go"));
    EXPECT_EQ(Root()->GetStateBack(), DungeonState::PartySelect);
    ASSERT_TRUE(AwaitQuestion());
    Root()->MessageBox()->NoButton()->OnClick();
    ASSERT_TRUE(Await([&] { return StateNow() == DungeonState::PartySelect; }, "parties again"));
    // After No, the party list is requested again before the parties return. There is no
    // stage_start, since the question comes before it.
    EXPECT_EQ(server->Paths(), (std::vector<std::string>{"party_list"}));
    // Has to be set again, because the new party list cleared it when the panel was filled.
    script.partyEnd = true;
    ASSERT_TRUE(Await([&] { return StateNow() == DungeonState::Error; }, "asked again"));
    ASSERT_TRUE(AwaitQuestion());
    Root()->MessageBox()->YesButton()->OnClick();
    ASSERT_TRUE(Leaves("MainMenu"));
    // Yes at Go opens the room itself, while on entry it was No that led there, to the box page.
    // The two questions do not share the meaning of their answers.
    EXPECT_EQ(Global().GetDispMenuMode(), Qel::DispMenuMode::MaouRoom);
    EXPECT_EQ(Count("stage_start"), 0);
}

TEST_F(StageSelectFlowTest, FooterAndBackLeaveByStateAndAreInertDuringTheTutorial) {
    ASSERT_TRUE(ReachMap());
    const struct {
        MenuButtonType button;
        const char* scene;
        DungeonEndType end;
        std::optional<Qel::DispMenuMode> mode;
    } exits[] = {
        {MenuButtonType::Home, "MainMenu", DungeonEndType::GotoMainMenu, Qel::DispMenuMode::Mine},
        {MenuButtonType::MaouRoom, "MainMenu", DungeonEndType::GotoMaouRoom,
         Qel::DispMenuMode::MaouRoom},
        {MenuButtonType::Dig, "Dig", DungeonEndType::GotoDig, std::nullopt},
        {MenuButtonType::Gacha, "Gacha", DungeonEndType::GotoGacha, std::nullopt},
        {MenuButtonType::Shop, "MainMenu", DungeonEndType::GotoShop, Qel::DispMenuMode::Shop},
        {MenuButtonType::Back, "MainMenu", DungeonEndType::GotoMainMenu, Qel::DispMenuMode::Mine},
    };
    for (const auto& e : exits) {
        ASSERT_TRUE(ReachMap());
        // A mode that none of the exits sets, so the check below can pass only if the exit wrote
        // its own.
        Global().SetDispMenuMode(Qel::DispMenuMode::Present);
        Select(e.button);
        // One frame is enough for the exit to be chosen, while the scene is still there to be
        // asked for its end type.
        h.Step();
        EXPECT_EQ(Root()->GetEndType(), e.end) << static_cast<int>(e.button);
        ASSERT_TRUE(Leaves(e.scene)) << static_cast<int>(e.button);
        // Rows without a mode lead to scenes of their own, and the menu mode is not checked for
        // them.
        if (e.mode) {
            EXPECT_EQ(Global().GetDispMenuMode(), *e.mode) << static_cast<int>(e.button);
        }
        EXPECT_FALSE(Qel::SoundManager::Instance()->HasBgmInstance()) << static_cast<int>(e.button);
    }

    // Dungeon on the map only plays its effect; from a list it returns to the map.
    ASSERT_TRUE(ReachMap());
    Select(MenuButtonType::Dungeon);
    h.Step(3);
    EXPECT_EQ(StateNow(), DungeonState::WorldMap);
    EXPECT_EQ(Root()->GetEndType(), DungeonEndType::None);
    ASSERT_TRUE(ReachStages());
    // Empties the log so that it holds only what the way back causes: the stage list fading out,
    // with the dungeon list already gone.
    script.calls.clear();
    Select(MenuButtonType::Dungeon);
    h.Step();
    EXPECT_EQ(StateNow(), DungeonState::WorldMap);
    EXPECT_EQ(script.calls, (std::vector<std::string>{"stages out"}));
    EXPECT_TRUE(Await([&] { return std::abs(Tile(0)->Owner().LocalScale().x - 1.f) < 1e-4f; },
                      "the tile's zoom back"));

    // Back waits while the list fades its hero window, then returns to the map; held while
    // the list leaves after a choice, it is dropped and the stage list opens.
    ASSERT_TRUE(ReachMap());
    TapTile(0);
    ASSERT_TRUE(Await([&] { return StateNow() == DungeonState::DungeonSelect; }, "dungeons"));
    // The fake now says it is still dealing with Back, so the controller has to keep the press and
    // stay in the list.
    script.backPending = true;
    Select(MenuButtonType::Back);
    h.Step(3);
    EXPECT_EQ(StateNow(), DungeonState::DungeonSelect);
    script.backPending = false;
    // The press was kept, so a single frame after the list is free takes the scene to the map
    // without pressing Back again.
    h.Step();
    EXPECT_EQ(StateNow(), DungeonState::WorldMap);
    // Lets the tile shrink back before it is tapped again.
    h.Step(12);
    TapTile(0);
    ASSERT_TRUE(Await([&] { return StateNow() == DungeonState::DungeonSelect; }, "dungeons again"));
    script.backPending = true;
    script.entry = script.Find(1);
    // The choice and a held Back meet in the same frame. The choice wins, and the button is reset
    // to None so that it does not act later on the stage list.
    script.dungeonEnd = true;
    Select(MenuButtonType::Back);
    h.Step();
    EXPECT_EQ(StateNow(), DungeonState::StageSelect);
    EXPECT_EQ(Root()->Header()->GetSelectButton(), MenuButtonType::None);

    // During the tutorial neither Back nor the footer acts.
    ASSERT_TRUE(ReachMap(false));
    for (MenuButtonType b : {MenuButtonType::Back, MenuButtonType::Home, MenuButtonType::Gacha}) {
        Select(b);
        h.Step(3);
        EXPECT_EQ(StateNow(), DungeonState::WorldMap) << static_cast<int>(b);
        EXPECT_EQ(Root()->GetEndType(), DungeonEndType::None) << static_cast<int>(b);
        // The press is taken and thrown away. If it stayed set, it would act as soon as the
        // tutorial let the buttons work.
        EXPECT_EQ(Root()->Header()->GetSelectButton(), MenuButtonType::None);
    }
}

TEST_F(StageSelectFlowTest, FailedListsWaitBehindTheDialogAndRetryCompletesThem) {
    ASSERT_TRUE(ReachMap());
    // The land list.
    ArmFault("dungeon_land_list");
    ASSERT_TRUE(h.LoadScene(Dungeon::kSceneName));
    ASSERT_TRUE(Await(DialogShown, "land list error"));
    // Twenty frames behind the dialog show that the scene waits: it neither goes on without the
    // answer nor falls back.
    h.Step(20);
    EXPECT_EQ(StateNow(), DungeonState::WorldDownload);
    ASSERT_TRUE(Retry());
    ASSERT_TRUE(Await([&] { return StateNow() == DungeonState::WorldMap; }, "map after retry"));
    // The scene asked for the land list once. The Retry repeated that request below the scene, so
    // this count does not rise.
    EXPECT_EQ(Root()->LandListSends(), 1);

    // The dungeon list and the party list.
    ArmFault("dungeon_list");
    TapTile(0);
    ASSERT_TRUE(Await(DialogShown, "dungeon list error"));
    h.Step(20);
    EXPECT_EQ(StateNow(), DungeonState::DungeonDownload);
    ASSERT_TRUE(Retry());
    ASSERT_TRUE(
        Await([&] { return StateNow() == DungeonState::DungeonSelect; }, "dungeons after retry"));
    script.entry = script.Find(1);
    // The entry is looked up after the retry, because the failed request brought no list to
    // search.
    script.dungeonEnd = true;
    ASSERT_TRUE(Await([&] { return StateNow() == DungeonState::StageSelect; }, "stages"));
    ArmFault("party_list");
    script.stageEnd = true;
    ASSERT_TRUE(Await(DialogShown, "party list error"));
    h.Step(20);
    EXPECT_EQ(StateNow(), DungeonState::PartyDownload);
    ASSERT_TRUE(Retry());
    ASSERT_TRUE(
        Await([&] { return StateNow() == DungeonState::PartySelect; }, "parties after retry"));

    // A failed start returns to the same parties; a Retry that succeeds starts that battle.
    ArmFault("stage_start");
    // Taken before Go, so that the return after the failure can be measured as exactly one more
    // showing.
    const int shown = script.partyDisplays;
    script.partyEnd = true;
    ASSERT_TRUE(
        Await([&] { return DialogShown() && Count("stage_start") == 1; }, "stage start error"));
    ASSERT_TRUE(
        Await([&] { return StateNow() == DungeonState::PartySelect; }, "back at the parties"));
    EXPECT_EQ(script.partyDisplays, shown + 1);
    EXPECT_NE(std::find(script.calls.begin(), script.calls.end(), "parties reset"),
              script.calls.end());
    EXPECT_EQ(Qel::PuzzleStartData::DungeonNo, 0) << "stored before the send";
    h.Step(20);
    // The dialog is still open over the party choice. Retry sends the old request again and its
    // success starts the battle, without another press of Go.
    ASSERT_TRUE(Retry());
    ASSERT_TRUE(Leaves("Introduction"));
    // The failed request and its repeat; returning to the parties sent nothing of its own.
    EXPECT_EQ(Count("stage_start"), 2);
}

TEST_F(StageSelectFlowTest, IdsThatAreNoNumbersSendNoStageStart) {
    ASSERT_TRUE(ReachMap());
    const struct {
        const char* stageid;
        // Text and an empty id are no numbers. A party number of "0" is one, but party indexes are
        // the number less 1, so it would give -1.
        const char* partyno;
    } cases[] = {{"x", "1"}, {"", "1"}, {"1", "abc"}, {"1", "0"}};
    ASSERT_TRUE(ReachParties());
    for (const auto& c : cases) {
        Qel::ServerStageItem stage;
        stage.stageid = c.stageid;
        script.stageOverride = stage;
        Qel::API::Response::Box::PartyListClass party;
        party.partyno = c.partyno;
        script.partyOverride = party;
        // Presses Go with the ids of this case. The controller must refuse and call ResetState,
        // which is seen below by partyEnd being false again.
        script.partyEnd = true;
        h.Step(3);
        EXPECT_EQ(StateNow(), DungeonState::PartySelect) << c.stageid << "/" << c.partyno;
        EXPECT_FALSE(script.partyEnd) << "the choice is open again";
    }
    EXPECT_EQ(Count("stage_start"), 0);
    EXPECT_EQ(Root()->PuzzleId(), "1-1-1-0-0-0");
}

TEST_F(StageSelectFlowTest, ADailyLandFadesItsWallpaperInWithTheListAndOutOnTheWayBack) {
    ASSERT_TRUE(ReachMap());
    // Monday in Japan time, when the sample's first daily dungeon opens.
    const auto jst = [] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        // Seconds since the epoch plus nine hours, so that dividing by a day gives days that begin
        // at midnight in Japan.
        return std::chrono::duration_cast<std::chrono::seconds>(now).count() + 9 * 3600;
    }();
    const int64_t day = 24 * 3600;
    // Day 0, 1 January 1970, was a Thursday. Adding 3 makes it 3, so that Monday is 0 and Sunday
    // is 6.
    const int weekday = static_cast<int>((jst / day + 3) % 7);  // 0 Monday
    const int64_t noon = jst - jst % day + day / 2;
    // Moves the server's clock to noon on this or the next Monday, far from midnight so the day
    // cannot change during the test. On a Wednesday at 15:00, noon is 3 hours back and (7 - 2) % 7
    // = 5 days are added, which gives Monday 12:00. On a Monday no days are added.
    server->Control("POST", "clock", {{"offset_seconds", noon - jst + ((7 - weekday) % 7) * day}});
    // A new visit, because the tiles on the map were filled from a land list made before the clock
    // moved.
    ASSERT_TRUE(ReachMap());
    Qel::WorldMapItem* daily = Tile(Qel::WorldMapManager::kDailyTile);
    ASSERT_EQ(daily->GetWorldType(), Qel::WorldType::World_Daily);
    EXPECT_EQ(daily->GetSubName(), "月");

    server->Control("POST", "requests/clear");
    TapTile(Qel::WorldMapManager::kDailyTile);
    ASSERT_TRUE(Await([&] { return StateNow() == DungeonState::DungeonSelect; }, "daily dungeons"));
    EXPECT_EQ(Bodies("dungeon_list"),
              (std::vector<std::string>{R"({"landid":"1","darkstageflg":"0","datakind":"1"})"}));
    ASSERT_TRUE(Root()->Wallpaper()->GetTexture());
    EXPECT_EQ(Root()->Wallpaper()->GetTexture()->Name(), "UI/WorldMap/BG/wallpaper_week01");
    // Below the range of the value, so that the first comparison holds even if the fade still
    // stands at 0.
    float was = -1.f;
    for (int i = 0; i < 6; ++i) {
        h.Step(2);
        const float v = Root()->WallpaperValue();
        EXPECT_GE(v, was) << i;
        // The mask follows the same value as the wallpaper but reaches just 0.6, so at half way it
        // stands at 0.3.
        EXPECT_NEAR(Root()->WallpaperMask()->Alpha(), v * 0.6f, 1e-5) << i;
        was = v;
    }
    h.Step(10);
    EXPECT_FLOAT_EQ(Root()->Wallpaper()->Alpha(), 1.f);
    EXPECT_FLOAT_EQ(Root()->WallpaperMask()->Alpha(), 0.6f);
    // A daily tile's puzzle id names no dungeon and no dark flag, and ends with its day.
    script.entry = script.Find(1);
    EXPECT_EQ(Root()->PuzzleId(), "1-0-0-0-0-1");
    script.entry = nullptr;

    Select(MenuButtonType::Back);
    h.Step(2);
    EXPECT_EQ(StateNow(), DungeonState::WorldMap);
    // Already below 1 two frames after Back: the wallpaper fades out over time while the map is
    // back at once.
    EXPECT_LT(Root()->WallpaperValue(), 1.f);
    h.Step(12);
    EXPECT_FLOAT_EQ(Root()->Wallpaper()->Alpha(), 0.f);
    EXPECT_FLOAT_EQ(Root()->WallpaperMask()->Alpha(), 0.f);
}

TEST_F(StageSelectFlowTest, ALandWithoutAnOpenDungeonLeadsBackToTheMap) {
    ASSERT_TRUE(ReachMap());
    const struct {
        const char* name;
        nlohmann::json dungeons;
    } cases[] = {
        {"no list", nlohmann::json::object()},
        {"empty list", {{"dungeonlist", nlohmann::json::array()}}},
        {"only closed",
         {{"dungeonlist",
           {{{"dungeonid", "1"}, {"openflg", "0"}}, {{"dungeonid", "2"}, {"openflg", "0"}}}}}},
    };
    for (const auto& c : cases) {
        // Empties the stored answer too, so the wait below sees the answer of this case and not
        // that of the one before.
        script = {};
        // Fixes the server's answer for this path until it is cleared, so both taps of a case
        // receive the same list.
        server->Control("POST", "answers", {{"path", "dungeon_list"}, {"data", c.dungeons}});
        server->Control("POST", "requests/clear");
        TapTile(0);
        ASSERT_TRUE(Await([&] { return Count("dungeon_list") == 1 && script.dungeons; }, c.name));
        h.Step(5);
        EXPECT_EQ(StateNow(), DungeonState::WorldMap) << c.name;
        // The answer reached the panel, but the list must not have been shown, not even for a
        // moment before the return.
        EXPECT_EQ(std::count(script.calls.begin(), script.calls.end(), "dungeons shown"), 0)
            << c.name;
        // The map takes the next tap: the land is asked for again.
        TapTile(0);
        EXPECT_TRUE(Await([&] { return Count("dungeon_list") == 2; }, c.name)) << c.name;
        ASSERT_TRUE(Await([&] { return StateNow() == DungeonState::WorldMap; }, c.name));
        h.Step(5);
    }
    // With the fixed answer gone, the same land opens normally, which shows that the empty answers
    // left nothing behind in the scene.
    server->Control("POST", "answers/clear", {{"path", "dungeon_list"}});
    script = {};
    TapTile(0);
    EXPECT_TRUE(Await([&] { return StateNow() == DungeonState::DungeonSelect; }, "an open land"));
}

TEST_F(StageSelectFlowTest, TheHomesDungeonExitLeadsToTheMap) {
    // The real home in place of the stub.
    eng::Scenes::Unregister(Qel::MainMenu::kSceneName);
    eng::Scenes::Register(Qel::MainMenu::kSceneName, {.layout = Qel::MainMenu::kSceneName});
    (void)h.LoadScene(Qel::MainMenu::kSceneName);
    // Looks the root up on each call, so it gives null until the home is the active scene.
    auto home = [] { return eng::Scenes::ActiveRoot<Qel::MainMenu>(); };
    ASSERT_TRUE(Await(
        [&] { return home() && home()->GetState() == Qel::MainMenu::Status::Waiting; }, "home"));
    server->Control("POST", "requests/clear");
    home()->FadeOutDungeon();
    ASSERT_TRUE(Await([&] { return StateNow() == DungeonState::WorldMap; }, "map from the home"));
    // Coming from the home needs the land list alone; the player is logged in already, so nothing
    // is sent for that again.
    EXPECT_EQ(server->Paths(), (std::vector<std::string>{"dungeon_land_list"}));
    EXPECT_EQ(Qel::SoundManager::Instance()->NowBgmName(), Qel::SoundManager::BGM_WORLDMAP_1);
}

TEST_F(StageSelectFlowTest, TheEventIslandLeadsToTheEventSceneOnceThereIsOne) {
    // Makes sure no event scene is known on the first visit, whatever ran before in this process.
    eng::Scenes::Unregister("Event");
    ASSERT_TRUE(ReachMap());
    EXPECT_TRUE(Tile(Qel::WorldMapManager::kEventTile)->HasConstructionIcon());
    // A scene with nothing but a root object is enough: the map only needs to find the name
    // registered and to be able to load it.
    eng::Scenes::Register("Event",
                          {.layout = {}, .build = [] { eng::GameObject::Create("Root"); }});
    // The tile is set up during a visit, so the new scene shows on the island only after the map
    // is loaded again.
    ASSERT_TRUE(ReachMap());
    Qel::WorldMapItem* island = Tile(Qel::WorldMapManager::kEventTile);
    EXPECT_EQ(island->GetWorldID(), 5);
    EXPECT_TRUE(island->IsEnable());
    EXPECT_FALSE(island->ConstructionMarker()->ActiveSelf());
    TapTile(Qel::WorldMapManager::kEventTile);
    ASSERT_TRUE(Leaves("Event"));
    // The island leads straight to its scene, without asking for dungeons as the lands do.
    EXPECT_EQ(Count("dungeon_list"), 0);
    // The registry outlives the test, so the scene is taken out again for those that follow.
    eng::Scenes::Unregister("Event");
}

}  // namespace
