// The event scene against the local game server, entered from the world map's event island,
// walked by taps through the dungeon, stage and party views: the dungeon list and the
// party list the server received, the hierarchy start after the re-send of a kept
// report, the start data stored, and the wipe to the battle's introduction; the way back
// from a battle, and the box-full question when that battle filled the box; Back from the
// list returns to the world map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "api/StoredResultReport.h"
#include "api/messages/StageMessages.h"
#include "api/packing/JsonMapper.h"
#include "core/scenes/FadeTask.h"
#include "domain/EventEntity.h"
#include "domain/Event.h"
#include "domain/GlobalData.h"
#include "app/ClientFlowFixture.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Scenes.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "events/EventMainPanel.h"
#include "events/EventRankingView.h"
#include "events/EventScene.h"
#include "events/EventSelectView.h"
#include "puzzle/PuzzleStartData.h"
#include "stage_select/Dungeon.h"
#include "support/UiProbe.h"
#include "title_home/TitleHomeComponents.h"
#include "title_home/home/HomePanels.h"
#include "title_home/home/InfoButtonManager.h"
#include "title_home/home/MainMenu.h"
#include "title_home/home/MenuPanelManager.h"
#include "title_home/home/MineMap.h"
#include "title_home/home/MinePanelManager.h"
#include "stage_select/WorldMapItem.h"
#include "stage_select/WorldMapManager.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/QelButton.h"

namespace {

using Qel::EventScene;

// Map and Scene look the active root up anew on each call, because a scene load replaces it. A
// pointer kept across LoadScene belongs to the earlier scene, so tests fetch views again after
// each load. The waits check for null first, since the active scene may have a root of another
// type.
class EventFlowTest : public apptest::ClientFlowFixture {
protected:
    Qel::Dungeon* Map() { return eng::Scenes::ActiveRoot<Qel::Dungeon>(); }
    EventScene* Scene() { return eng::Scenes::ActiveRoot<EventScene>(); }
    // Counts exact path matches over the requests still on the server's record, so
    // "requests/clear" resets what it sees.
    int Count(const std::string& path) {
        auto paths = server->Paths();
        return static_cast<int>(std::count(paths.begin(), paths.end(), path));
    }
    // The recorded "json" field is a string that itself holds JSON, hence the second parse. Only
    // the first request with the path is returned, so a test that repeats a call must clear the
    // record before it. With no match the result is a null JSON value.
    nlohmann::json Body(const std::string& path) {
        for (auto& r : server->Requests())
            if (r["path"] == path) return nlohmann::json::parse(r["json"].get<std::string>());
        return {};
    }
    ::testing::AssertionResult AtMap() {
        // The root exists before the map is ready, so the state is awaited as well as the pointer.
        return Await([&] { return Map() && Map()->GetState() == Qel::Dungeon::State::WorldMap; },
                     "world map");
    }
    // The first visit registers and logs in; the island opens to a player past the tutorial.
    ::testing::AssertionResult ReachEventList() {
        (void)h.LoadScene(Qel::Dungeon::kSceneName);
        if (auto r = AtMap(); !r) return r;
        // The tutorial status lives in two places: the server's account and the login info the
        // client already holds. Both are set to 19 here, and the map is then loaded a second time
        // so that it is built from the new value.
        server->Control("POST", "account", {{"status", {{"maintutorial", "19"}}}});
        auto* global = Qel::GlobalVariable::Instance();
        // The whole login info is read, changed in one field and written back, so its other fields
        // survive. An empty one is used when none is stored.
        auto info = global->GetLoginUserInfo().value_or(Qel::API::ResponseParam::LoginUserInfo{});
        info.maintutorial = "19";
        global->SetLoginUserInfo(info);
        if (auto r = h.LoadScene(Qel::Dungeon::kSceneName); !r) return r;
        if (auto r = AtMap(); !r) return r;
        Qel::WorldMapItem* island = Map()->WorldMap()->Tile(Qel::WorldMapManager::kEventTile);
        // World id 5 is the land the later requests carry as landId and landid. Checking the tile
        // here gives a clear message instead of a timeout after a tap that opens nothing.
        if (!island || island->GetWorldID() != 5 || !island->IsEnable())
            return ::testing::AssertionFailure() << "no open event island on the map";
        h.TapAt(h.ScreenPointOf(island->Owner()));
        return Await([&] { return Scene() && Scene()->IsOpened(); }, "event list", 2000);
    }
    // From the list by taps: the hierarchy event, its first dungeon, its first stage and Go,
    // then the wipe. A new account: the first dungeon and its first stage are open, one
    // item each.
    ::testing::AssertionResult ToIntroduction() {
        // Rows count from 0, so Row(1) is the second event, id 102. The row's object name is read
        // from the list and put into the path, so the tap follows whatever name the list gave it.
        // The event list must already be open.
        auto* list = Scene()->Panel()->SelectView();
        if (auto r = h.Tap(kPanel + "EventSelectView/ScrollView/Grid/" +
                           list->Row(1)->Owner().Name() + "/SelectButton");
            !r)
            return r;
        const std::string dungeon = kPanel + "DungeonView/ScrollView/Grid/EventDungeonItem01";
        if (auto r = Await([&] { return h.IsActive(dungeon); }, "dungeon list"); !r) return r;
        // The text checks use EXPECT because ASSERT macros return void and cannot stand in a
        // function with a result. A wrong text is recorded and the walk goes on, while a failed
        // tap or wait ends it at once.
        EXPECT_EQ(h.Text(dungeon + "/Name"), "試練の第一階層");
        EXPECT_FALSE(h.IsActive(kPanel + "DungeonView/ScrollView/Grid/EventDungeonItem02"));
        if (auto r = h.Tap(dungeon + "/DungeonButton"); !r) return r;
        const std::string stage = kPanel + "StageView/ScrollView/Grid/EventStageItem01";
        if (auto r = Await([&] { return h.IsActive(stage); }, "stage list"); !r) return r;
        EXPECT_EQ(h.Text(stage + "/HeroLevel"), "Lv.??");
        EXPECT_EQ(h.SpriteName(stage + "/ClearRank"), "clearrank_none");
        if (auto r = h.Tap(stage + "/StageButton"); !r) return r;
        const std::string go = kPanel + "PartyView/Party/StartButton";
        if (auto r = Await([&] { return h.IsActive(go); }, "party view"); !r) return r;
        EXPECT_EQ(h.Text(kPanel + "PartyView/Party/StageName"), "試練の第一階層 1");
        if (auto r = h.Tap(go); !r) return r;
        // The wait is for the active scene's name only. Each test that calls this stubs
        // "Introduction" first, so the walk ends at the scene change and no battle runs.
        return Await([&] { return eng::Scenes::ActiveName() == "Introduction"; }, "wipe", 600);
    }
    // Ends with a slash, so callers append the view's path directly.
    const std::string kPanel = "OverUIRoot/Camera/EventMainPanel/";
};

TEST_F(EventFlowTest, FromTheIslandThroughTheListToTheHierarchyStartAndTheWipe) {
    StubScenes({"Introduction"});
    ASSERT_TRUE(ReachEventList());
    auto* list = Scene()->Panel()->SelectView();
    ASSERT_EQ(list->RowCount(), 2);
    EXPECT_EQ(list->Row(1)->EventId(), 102);

    // Stored before the walk, so that the start finds a kept report waiting. It accounts for
    // stage_result_reflect in the expected order below.
    Qel::API::Controller::StoredResultReport::Store(
        Qel::API::Controller::ApiKind::No::StageResultReflect, R"({"stageseq":"1"})");
    // Drops the requests of registration, login and the map visits, so the list of paths can be
    // compared whole and in order.
    server->Control("POST", "requests/clear");
    ASSERT_TRUE(ToIntroduction());
    EXPECT_EQ(server->Paths(),
              (std::vector<std::string>{"dungeon_event_list", "party_list", "stage_result_reflect",
                                        "hierarchy_start"}));
    // JSON comparison tells numbers from strings: the listing carries 5 and 102 as numbers, while
    // the start carries "5" and "102" as strings. Changing either type fails the test even when
    // the value stays the same.
    EXPECT_EQ(Body("dungeon_event_list"), (nlohmann::json{{"landId", 5}, {"eventId", 102}}));
    EXPECT_EQ(Body("hierarchy_start"), (nlohmann::json{{"landid", "5"},
                                                       {"dungeonid", "1"},
                                                       {"eventid", "102"},
                                                       {"stageid", "1"},
                                                       {"darkstageflg", "0"},
                                                       {"partyno", "1"}}));
    using P = Qel::PuzzleStartData;
    // Land, dungeon and stage are stored counting from 0, while the request counts from 1: landid
    // 5 becomes 4, dungeonid 1 and stageid 1 become 0. The event id is stored unchanged.
    EXPECT_EQ((std::vector<int>{P::LandNo, P::DungeonNo, P::StageNo, P::EventId, P::s_iUsePickNum}),
              (std::vector<int>{4, 0, 0, 102, 3}));
    EXPECT_EQ(P::s_dataKind, "2");
    EXPECT_EQ(P::s_dailyId, "0");
    EXPECT_EQ(P::s_stageName, "試練の第一階層 1");
}

TEST_F(EventFlowTest, AfterTheBattleTheSceneReturnsCoveredToTheStageListWithItsNewClear) {
    StubScenes({"Introduction"});
    ASSERT_TRUE(ReachEventList());
    ASSERT_TRUE(ToIntroduction());
    // The battle's end as the result leaves it: the won report kept, then sent from the
    // store, and the battle's exit remembering the event's dungeon before the scene loads.
    using Qel::API::Controller::StoredResultReport;
    using Qel::API::Request::Stage::ResultSendInfo;
    ResultSendInfo won;
    // The sequence ties the report to the run that ToIntroduction has just started, so it has to
    // be read after that walk.
    won.stageseq = Qel::GlobalVariable::Instance()->GetPuzzleSEQ().value_or("");
    won.score = 4321;
    // This rank comes back as the "clearrank_ss" sprite on the stage list further down.
    won.rank = ResultSendInfo::RankText(6);
    won.time = 30;
    won.herolist = "[]";
    const auto kind = StoredResultReport::ReportKindOf(8);
    EXPECT_EQ(kind, Qel::API::Controller::ApiKind::No::HierarchyResultReflect);
    StoredResultReport::Store(kind, Qel::JsonMapper::ToJson(won));
    bool sent = false;
    // The callback sets a local by reference, so the test must wait for it before going on.
    StoredResultReport::ResendStored([&] { sent = true; });
    ASSERT_TRUE(Await([&] { return sent; }, "the kept report sent"));
    // A successful send empties the store. A report left behind would be sent again before a later
    // start, as the first test shows.
    EXPECT_FALSE(StoredResultReport::Load().has_value());
    EXPECT_EQ(Count("hierarchy_result_reflect"), 1);
    using P = Qel::PuzzleStartData;
    // The start data counts from 0 and the selection from 1, hence the added ones: land 4 + 1 = 5
    // and dungeon 0 + 1 = 1, which gives (102, 5, 1).
    Qel::Domain::Core::GlobalData::Instance().EventEntity()->SetEventSelectData(
        P::EventId, P::LandNo + 1, P::DungeonNo + 1);
    // Cleared after the report has gone out, so that only requests made by the returning scene
    // remain for the check below.
    server->Control("POST", "requests/clear");
    ASSERT_TRUE(h.LoadScene(EventScene::kSceneName));
    // Covered while the lists are fetched, so the dungeon list never shows on the way.
    ASSERT_TRUE(Await([&] { return Scene() != nullptr; }, "event scene"));
    auto* fade = Qel::FadeTask::Instance();
    ASSERT_NE(fade, nullptr);
    // Either state will do: the cover may be complete or still moving when the scene's root first
    // appears.
    EXPECT_TRUE(fade->isHide() || fade->isFade());
    const std::string stage = kPanel + "StageView/ScrollView/Grid/EventStageItem";
    // Latched inside the polled condition, because a look after the wait would see only the final
    // view and miss a dungeon list that came up briefly and went away.
    bool dungeonsShown = false;
    ASSERT_TRUE(Await(
        [&] {
            dungeonsShown = dungeonsShown || h.IsActive(kPanel + "DungeonView/ScrollView");
            // Stage 2 is awaited, not stage 1, since its row appears only once the clear has
            // reached the list.
            return Scene()->IsOpened() && h.IsActive(stage + "02");
        },
        "the stage list"));
    EXPECT_FALSE(dungeonsShown);
    EXPECT_EQ(Scene()->Panel()->GetSelectType(), Qel::Event::EventMainPanel::SelectType::Stage);
    // Stage 1 cleared with SS (no first reward left), stage 2 now open, listed first.
    EXPECT_EQ(h.SpriteName(stage + "02/ClearRank"), "clearrank_ss");
    EXPECT_FALSE(h.IsActive(stage + "02/FirstReward"));
    EXPECT_EQ(h.SpriteName(stage + "01/ClearRank"), "clearrank_none");
    // The clear came with the one listing the return asked for.
    EXPECT_EQ(server->Paths(), (std::vector<std::string>{"dungeon_event_list"}));
    const auto* item = Qel::Domain::Core::GlobalData::Instance()
                           .EventEntity()
                           ->GetEvent(102)
                           ->GetServerStageItem(1, 1);
    ASSERT_NE(item, nullptr);
    // Equals the score put in the report above, so the value has gone to the server and come back
    // with the listing.
    EXPECT_EQ(item->GetHiScore(), 4321);
}

TEST_F(EventFlowTest, ABoxFilledInTheBattleIsAskedAboutOnTheUncoveredScreenOnTheWayBack) {
    StubScenes({"MainMenu"});
    ASSERT_TRUE(ReachEventList());
    // The battle filled the box: the server now holds no more than the box has.
    server->Control("POST", "account", {{"state", {{"maxbox", "1"}}}});
    // Stands in for the battle's exit with the same three values the previous test works out from
    // the start data: event 102, land 5, dungeon 1.
    Qel::Domain::Core::GlobalData::Instance().EventEntity()->SetEventSelectData(102, 5, 1);
    server->Control("POST", "requests/clear");
    ASSERT_TRUE(h.LoadScene(EventScene::kSceneName));
    ASSERT_TRUE(Await([&] { return Scene() && Scene()->IsOpened(); }, "uncovered"));
    EXPECT_EQ(server->Paths(), (std::vector<std::string>{"dungeon_event_list"}));
    // The remembered selection is used up by the return, so the next visit to the scene does not
    // jump to this dungeon again.
    EXPECT_EQ(Qel::Domain::Core::GlobalData::Instance().EventEntity()->SelectEventId, -1);
    EXPECT_TRUE(Qel::FadeTask::Instance()->isShow());
    auto* box = Scene()->MessageBox();
    // The dialog is tapped only once it is in Wait.
    ASSERT_TRUE(Await([&] { return box->GetState() == Qel::DialogBoxManager::State::Wait; },
                      "the box-full question"));
    EXPECT_EQ(box->GetBtnType(), Qel::DialogBoxManager::BtnType::YesNo);
    // Yes by a plain touch: to the shop's box-size page.
    h.TapAt(h.ScreenPointOf(box->YesButton()->Owner()));
    ASSERT_TRUE(Await([&] { return eng::Scenes::ActiveName() == "MainMenu"; }, "the home"));
    // The home reads its target from these two globals, so both the menu and the page within the
    // shop have to be set by the answer.
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetDispMenuMode(), Qel::DispMenuMode::Shop);
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetDispShopMenu(), 4);
}

TEST_F(EventFlowTest, TheWorldMapsIslandAndTheHomeShowTheGuerrillaWindow) {
    (void)h.LoadScene(Qel::Dungeon::kSceneName);
    ASSERT_TRUE(AtMap());
    // The same two-sided tutorial change and reload as in ReachEventList, but stopping on the map,
    // because here the island itself is looked at.
    server->Control("POST", "account", {{"status", {{"maintutorial", "19"}}}});
    auto* global = Qel::GlobalVariable::Instance();
    auto info = global->GetLoginUserInfo().value_or(Qel::API::ResponseParam::LoginUserInfo{});
    info.maintutorial = "19";
    global->SetLoginUserInfo(info);
    ASSERT_TRUE(h.LoadScene(Qel::Dungeon::kSceneName));
    ASSERT_TRUE(AtMap());
    // Under the island's tile at its centre; the sample's guerrilla slot runs until 2034.
    Qel::WorldMapItem* island = Map()->WorldMap()->Tile(Qel::WorldMapManager::kEventTile);
    ASSERT_NE(island, nullptr);
    ASSERT_NE(Map()->WorldMap()->EventInfo(), nullptr);
    eng::GameObject* onMap = island->Owner().Find("EventGuerrillaInfoView");
    ASSERT_NE(onMap, nullptr);
    EXPECT_TRUE(onMap->ActiveInHierarchy());
    EXPECT_EQ(onMap->LocalPosition().x, 0.f);
    EXPECT_EQ(onMap->LocalPosition().y, 0.f);
    eng::GameObject* state = onMap->Find("Labels/Info");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->GetComponent<eng::ui::Label>()->Text(), "開催中");

    ASSERT_TRUE(h.LoadScene("MainMenu"));
    const std::string home = "OverUIRoot/Camera/EventInfoGroup/EventGuerrillaInfoView";
    ASSERT_TRUE(Await([&] { return h.IsActive(home); }, "the home's guerrilla window"));
    EXPECT_EQ(h.Text(home + "/Labels/Name"), "ゲリラ襲来！黄金盗賊団");
    // rfind with position 0 matches only at the start of the text, so this is a "starts with"
    // test; the rest of the label depends on the clock. If the label has no text, value_or gives
    // an empty string, rfind returns npos and the check fails without a crash.
    EXPECT_EQ(h.Text(home + "/Labels/Time").value_or("").rfind("残り ", 0), 0u);
}

// What the home's guerrilla window would cover: every touchable collider and every label
// carrying a figure (a digit) that draws outside the window, named by path. Full-screen touch
// catchers lie under everything and are left out.
std::vector<std::string> CoveredByWindow(
    const eng::RectF& window, const eng::GameObject& self,
    const std::function<bool(const eng::GameObject&)>& takesNoTap) {
    std::vector<std::string> covered;
    auto overlaps = [&](const eng::RectF& r) {
        // Strict comparisons, so rectangles that only share an edge do not overlap: with a window
        // from x 0 to 100, a button starting at x 100 is not covered.
        return r.x < window.x + window.w && window.x < r.x + r.w && r.y < window.y + window.h &&
               window.y < r.y + r.h;
    };
    auto path = [](const eng::GameObject& o) {
        std::string p = o.Name();
        for (const eng::GameObject* q = o.Parent(); q; q = q->Parent()) p = q->Name() + "/" + p;
        return p;
    };
    auto where = [](const eng::RectF& r) {
        return " at " + std::to_string(static_cast<int>(r.x)) + "," +
               std::to_string(static_cast<int>(r.y)) + " " + std::to_string(static_cast<int>(r.w)) +
               "x" + std::to_string(static_cast<int>(r.h));
    };
    // A std::function, because the lambda has to call itself by name for the children.
    std::function<void(const eng::GameObject&)> walk = [&](const eng::GameObject& o) {
        // Returning here skips the whole subtree, so the window's own labels and colliders are
        // never reported as covered by it.
        if (!o.ActiveInHierarchy() || &o == &self) return;
        // The takesNoTap filter applies to the collider only; a label on the same object is still
        // checked below.
        if (auto* box = o.GetComponent<eng::BoxCollider2D>();
            box && box->Enabled() && !takesNoTap(o)) {
            // An object no camera draws has no place on the screen to be covered.
            if (const eng::Camera* cam = eng::SceneDrawer::CameraFor(o)) {
                // The scale can be negative on a mirrored object, so the half size uses its
                // absolute value: a width of 100 at scale -0.5 gives 25, not -25.
                const eng::Vec3 c = box->WorldCenter(), s = o.LossyScale();
                const eng::Vec2 half{box->Size().x * std::abs(s.x) / 2,
                                     box->Size().y * std::abs(s.y) / 2};
                const eng::Vec2 a = cam->WorldToScreenPoint({c.x - half.x, c.y - half.y, c.z});
                const eng::Vec2 b = cam->WorldToScreenPoint({c.x + half.x, c.y + half.y, c.z});
                // Built from two opposite corners with min and abs, so width and height stay
                // positive whichever way the screen's axes run against the world's.
                const eng::RectF r{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                                   std::abs(b.y - a.y)};
                // Both sides must be large: 720x1280 counts as a catcher and is left out, while a
                // 720x300 bar is still reported if the window lies over it.
                const bool catcher = r.w >= 700.f && r.h >= 1200.f;
                if (!catcher && overlaps(r)) covered.push_back("tap " + path(o) + where(r));
            }
        }
        if (auto* label = o.GetComponent<eng::ui::Label>(); label && label->Enabled()) {
            const std::string& text = label->Text();
            // Works byte by byte on UTF-8 text, which is fine for ASCII digits: the bytes of a
            // multi-byte character never fall between '0' and '9'. Full-width digits are not
            // recognised as figures.
            const bool figure = std::any_of(text.begin(), text.end(),
                                            [](char ch) { return ch >= '0' && ch <= '9'; });
            const auto r = qeltest::UiProbe::ScreenRect(o);
            const auto alpha = qeltest::UiProbe::FinalAlpha(o);
            // Labels without a screen rectangle or faded to nearly nothing are ignored, since
            // nobody could see them being covered.
            if (figure && r && alpha && *alpha > 0.01f && overlaps(*r))
                covered.push_back("figure " + path(o) + " \"" + text + "\"" + where(*r));
        }
        for (const eng::GameObject* child : o.Children()) walk(*child);
    };
    std::vector<eng::Scene*> scenes = eng::Scenes::Loaded();
    // Objects kept across scene loads can draw over the home as well, so their scene is walked
    // too.
    if (eng::Scene* kept = eng::Scenes::Persistent()) scenes.push_back(kept);
    for (const eng::Scene* scene : scenes)
        for (const eng::GameObject* root : scene->Roots()) walk(*root);
    return covered;
}

TEST_F(EventFlowTest, TheHomesGuerrillaWindowShowsOnlyOnTheBareHomeAndCoversNothing) {
    // The home with every panel it opens, as the client builds it.
    struct KeptMakers {
        Qel::HomePanelMakers panels = Qel::HomePanelMakers::Get();
        Qel::MenuSubScreenMakers screens = Qel::MenuSubScreenMakers::Get();
        // The makers are global and outlive the test. Restoring them in a destructor also works
        // when an ASSERT returns early, so later tests get the set they expect. The copies must be
        // taken before InstallHomePanels runs.
        ~KeptMakers() {
            Qel::HomePanelMakers::Get() = panels;
            Qel::MenuSubScreenMakers::Get() = screens;
        }
    } kept;
    Qel::InstallHomePanels();
    (void)h.LoadScene(Qel::Dungeon::kSceneName);
    ASSERT_TRUE(AtMap());
    server->Control("POST", "account", {{"status", {{"maintutorial", "19"}}}});
    Qel::GlobalVariable::Instance()->IsShowInfoView() = true;  // no news over the home
    ASSERT_TRUE(h.LoadScene("MainMenu"));
    const std::string group = "OverUIRoot/Camera/EventInfoGroup";
    const std::string window = group + "/EventGuerrillaInfoView/Window";
    auto* home = eng::Scenes::ActiveRoot<Qel::MainMenu>();
    auto onMine = [&] {
        // Both parts matter: the menu type alone could already say Mine while a panel is still
        // moving.
        return home && home->GetState() == Qel::MainMenu::Status::Waiting &&
               home->GetMenuType() == Qel::MainMenu::MenuType::Mine;
    };
    ASSERT_TRUE(Await([&] { return onMine() && h.IsActive(window); }, "the bare home"));
    h.Step(30);  // the mine's walkers out and about
    const auto rect = qeltest::UiProbe::ScreenRect(*h.Find(window));
    ASSERT_TRUE(rect);
    EXPECT_GE(rect->x, 0.f);
    EXPECT_LE(rect->x + rect->w, 720.f);
    // The mine's cells all hold a collider; only a block to break and a closed box act.
    std::set<const eng::GameObject*> minable;
    Qel::MinePanelManager* mine = home->Mine();
    ASSERT_NE(mine, nullptr);
    const Qel::MineMap& map = mine->GetMineMap();
    using Ground = Qel::GroundType;
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) {
            const int code = map.At(x, y);
            // A cell counts as minable only when it lies in the breakable area and also has one of
            // these three codes. The set holds object pointers, so the filter below compares
            // identity and not names.
            if (map.InBreakableArea(x, y) && (code == static_cast<int>(Ground::Block_00) ||
                                              code == static_cast<int>(Ground::Block_01) ||
                                              code == static_cast<int>(Ground::TreasureClose)))
                minable.insert(mine->BlockObject(x, y));
        }
    // With an empty set every mine cell would be excused by the filter, and the coverage check
    // would pass without testing any block.
    ASSERT_FALSE(minable.empty());
    eng::GameObject* blocks = h.Find("UI Root/Camera/MinePanel/Block");
    // Excuses only direct children of the Block object that are not minable. Objects named
    // "deco_..." are not treated as cells, so their colliders still count.
    auto takesNoTap = [&](const eng::GameObject& o) {
        const bool cell = o.Parent() == blocks && o.Name().rfind("deco_", 0) != 0;
        return cell && !minable.count(&o);
    };
    const std::vector<std::string> covered =
        CoveredByWindow(*rect, *h.Find(group + "/EventGuerrillaInfoView"), takesNoTap);
    EXPECT_TRUE(covered.empty()) << ::testing::PrintToString(covered);

    // Every panel of the home hides it: the menu here, and the question of Back.
    home->InfoButtons().Button(Qel::MainMenuItemButton::Menu)->OnClick();
    ASSERT_TRUE(Await([&] { return home->GetNextMenuType() == Qel::MainMenu::MenuType::Menu; },
                      "the menu asked for"));
    // Checked as soon as the next menu type is set, before the panel has finished opening, so a
    // window that hides only at the end would fail here.
    EXPECT_FALSE(h.IsActive(group)) << "hidden as the menu starts to open";
    auto* menu = h.Find("OverUIRoot/Camera/MenuPanel")->GetComponent<Qel::MenuPanelManager>();
    ASSERT_TRUE(Await(
        [&] {
            // The home and the panel each have their own state, and Back is sent only when both
            // have settled.
            return home->GetState() == Qel::MainMenu::Status::Waiting &&
                   menu->GetState() == Qel::MenuPanelManager::State::Wait;
        },
        "the menu's list"));
    EXPECT_FALSE(h.IsActive(group));
    home->MenuInfo()->SetSelectButton(Qel::MenuButtonType::Back);
    ASSERT_TRUE(Await([&] { return onMine() && h.IsActive(group); }, "back on the mine"));
    // The same button now does something else: the first Back closed the menu, this one is pressed
    // on the bare mine and raises the title question.
    home->MenuInfo()->SetSelectButton(Qel::MenuButtonType::Back);
    ASSERT_TRUE(
        Await([&] { return home->DialogBox()->GetState() == Qel::DialogBoxManager::State::Wait; },
              "the title question"));
    EXPECT_FALSE(h.IsActive(group));
    h.TapAt(h.ScreenPointOf(home->DialogBox()->NoButton()->Owner()));
    ASSERT_TRUE(Await([&] { return onMine() && h.IsActive(group); }, "answered no"));
}

TEST_F(EventFlowTest, TheRankingPagesToBothEndsAndShowsThePlayersRowAfterABattle) {
    using Qel::Event::Ranking::EventRankingView;
    StubScenes({"Introduction"});
    ASSERT_TRUE(ReachEventList());
    auto* list = Scene()->Panel()->SelectView();
    ASSERT_TRUE(h.Tap(kPanel + "EventSelectView/ScrollView/Grid/" + list->Row(1)->Owner().Name() +
                      "/SelectButton"));
    const std::string button = kPanel + "DungeonView/RankingButton";
    ASSERT_TRUE(Await([&] { return h.IsActive(button); }, "the ranking button"));
    auto* ranking =
        h.Find(kPanel + "EventRankingView")->GetComponent<EventRankingView>();
    // Captures the pointer variable by reference, so once ranking is assigned again after the
    // reload, this condition follows the new scene's view.
    auto shown = [&] { return ranking->IsDisplay() && !ranking->IsLoading(); };
    ASSERT_TRUE(h.Tap(button));
    ASSERT_TRUE(Await(shown, "the first page"));
    // Unranked: the top page, with nothing above it.
    EXPECT_EQ(ranking->MyRank(), 0);
    EXPECT_EQ(ranking->Row(0)->GetRank(), 1);
    EXPECT_FALSE(ranking->PrevButton()->Owner().ActiveSelf());
    const std::string next = kPanel + "EventRankingView/NextButton";
    // Down to the empty page below the last row.
    int pages = 0;
    // The limit of 10 stops the loop if the button never goes away, so that the test fails instead
    // of hanging.
    while (h.IsActive(next) && pages < 10) {
        int lastScore = -1;
        // Hidden rows are skipped, and the last active one wins. Its score is the offset the next
        // request must carry, so it has to be read before the tap replaces the page.
        for (int i = 0; i < ranking->RowCount(); ++i)
            if (ranking->Row(i)->Owner().ActiveSelf()) lastScore = ranking->Row(i)->GetScore();
        // Cleared in each round because Body returns the first match; without this, every later
        // page would be compared with the first page's request.
        server->Control("POST", "requests/clear");
        ASSERT_TRUE(h.Tap(next));
        ASSERT_TRUE(Await([&] { return !ranking->IsLoading(); }, "the next page"));
        EXPECT_EQ(Body("hierarchy_ranking_next").value("offsetScore", -1), lastScore);
        ++pages;
    }
    // With 300 players the taps lead to the second, third and then the empty page, which makes 3;
    // with 400 they make 4.
    EXPECT_GE(pages, 3);  // 300 to 400 players, 100 a page
    EXPECT_FALSE(h.IsActive(next));
    EXPECT_FALSE(ranking->PrevButton()->Owner().ActiveSelf());
    EXPECT_FALSE(ranking->Row(0)->Owner().ActiveSelf());

    // A battle of the event: the best score joins the ranking.
    Scene()->Panel()->OnMenuBackButton();
    ASSERT_TRUE(h.LoadScene(EventScene::kSceneName));
    ASSERT_TRUE(Await([&] { return Scene() && Scene()->IsOpened(); }, "event list"));
    ASSERT_TRUE(ToIntroduction());
    using Qel::API::Controller::StoredResultReport;
    using Qel::API::Request::Stage::ResultSendInfo;
    ResultSendInfo won;
    // Again read after ToIntroduction, so that the report belongs to the run just started.
    won.stageseq = Qel::GlobalVariable::Instance()->GetPuzzleSEQ().value_or("");
    won.score = 43210;
    won.rank = ResultSendInfo::RankText(6);
    won.time = 30;
    won.herolist = "[]";
    StoredResultReport::Store(StoredResultReport::ReportKindOf(8), Qel::JsonMapper::ToJson(won));
    bool sent = false;
    StoredResultReport::ResendStored([&] { sent = true; });
    ASSERT_TRUE(Await([&] { return sent; }, "the result sent"));
    ASSERT_TRUE(h.LoadScene(EventScene::kSceneName));
    ASSERT_TRUE(Await([&] { return Scene() && Scene()->IsOpened(); }, "event list again"));
    // The list and, below, the ranking view are looked up again, since the scene load replaced the
    // ones used before.
    list = Scene()->Panel()->SelectView();
    ASSERT_TRUE(h.Tap(kPanel + "EventSelectView/ScrollView/Grid/" + list->Row(1)->Owner().Name() +
                      "/SelectButton"));
    ASSERT_TRUE(Await([&] { return h.IsActive(button); }, "the ranking button again"));
    ranking = h.Find(kPanel + "EventRankingView")->GetComponent<EventRankingView>();
    ASSERT_TRUE(h.Tap(button));
    ASSERT_TRUE(Await(shown, "the page around the player"));
    // 0 meant unranked earlier, so a positive rank shows that the result has entered the ranking.
    // It also keeps the row search below from looking for rank 0.
    ASSERT_GT(ranking->MyRank(), 0);
    EXPECT_EQ(ranking->MyScore(), 43210);
    const int own = EventRankingView::OwnPid(Qel::GlobalVariable::Instance()->GetServerPID());
    ASSERT_NE(own, 0);
    bool found = false;
    for (int i = 0; i < ranking->RowCount(); ++i) {
        auto* row = ranking->Row(i);
        // Hidden rows are passed over, so whatever rank they still hold cannot be taken for the
        // player's.
        if (!row->Owner().ActiveSelf() || row->GetRank() != ranking->MyRank()) continue;
        found = true;
        EXPECT_EQ(row->GetScore(), 43210);
        EXPECT_EQ(row->MainBackground()->GetColor(), row->_mineBackgroundColor.ToColor());
    }
    // Without this the loop could find no matching row, check nothing and still pass.
    EXPECT_TRUE(found);
}

TEST_F(EventFlowTest, BackOnTheListReturnsToTheWorldMapsTop) {
    ASSERT_TRUE(ReachEventList());
    // Set to a mode other than the map's top, so that reaching the WorldMap state shows that Back
    // itself chose the destination.
    Qel::GlobalVariable::Instance()->SetDispDungeonMenuMode(Qel::DispDungeonMenuMode::LastStage);
    Scene()->Header()->SetSelectButton(Qel::MenuButtonType::Back);
    ASSERT_TRUE(AtMap());
    // The record is never cleared in this test, so this covers the whole visit: opening the event
    // list and leaving it asks for no dungeon listing, which comes only after an event is picked.
    EXPECT_EQ(Count("dungeon_event_list"), 0);
}

}  // namespace
