// The event scene against the local game server, entered from the world map's event island,
// walked by taps through the dungeon, stage and party views: the dungeon list and the
// party list the server received, the hierarchy start after the re-send of a kept
// report, the start data stored, and the wipe to the battle's introduction; Back from the
// list returns to the world map.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "api/StoredResultReport.h"
#include "app/ClientFlowFixture.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/Scenes.h"
#include "events/EventMainPanel.h"
#include "events/EventScene.h"
#include "events/EventSelectView.h"
#include "puzzle/PuzzleStartData.h"
#include "stage_select/Dungeon.h"
#include "stage_select/WorldMapItem.h"
#include "stage_select/WorldMapManager.h"
#include "ui/MenuInfoManager.h"

namespace {

using Qel::EventScene;

class EventFlowTest : public apptest::ClientFlowFixture {
protected:
    Qel::Dungeon* Map() { return eng::Scenes::ActiveRoot<Qel::Dungeon>(); }
    EventScene* Scene() { return eng::Scenes::ActiveRoot<EventScene>(); }
    int Count(const std::string& path) {
        auto paths = server->Paths();
        return static_cast<int>(std::count(paths.begin(), paths.end(), path));
    }
    nlohmann::json Body(const std::string& path) {
        for (auto& r : server->Requests())
            if (r["path"] == path) return nlohmann::json::parse(r["json"].get<std::string>());
        return {};
    }
    ::testing::AssertionResult AtMap() {
        return Await([&] { return Map() && Map()->GetState() == Qel::Dungeon::State::WorldMap; },
                     "world map");
    }
    // The first visit registers and logs in; the island opens to a player past the tutorial.
    ::testing::AssertionResult ReachEventList() {
        (void)h.LoadScene(Qel::Dungeon::kSceneName);
        if (auto r = AtMap(); !r) return r;
        server->Control("POST", "account", {{"status", {{"maintutorial", "19"}}}});
        auto* global = Qel::GlobalVariable::Instance();
        auto info = global->GetLoginUserInfo().value_or(Qel::API::ResponseParam::LoginUserInfo{});
        info.maintutorial = "19";
        global->SetLoginUserInfo(info);
        if (auto r = h.LoadScene(Qel::Dungeon::kSceneName); !r) return r;
        if (auto r = AtMap(); !r) return r;
        Qel::WorldMapItem* island = Map()->WorldMap()->Tile(Qel::WorldMapManager::kEventTile);
        if (!island || island->GetWorldID() != 5 || !island->IsEnable())
            return ::testing::AssertionFailure() << "no open event island on the map";
        h.TapAt(h.ScreenPointOf(island->Owner()));
        return Await([&] { return Scene() && Scene()->IsOpened(); }, "event list", 2000);
    }
};

TEST_F(EventFlowTest, FromTheIslandThroughTheListToTheHierarchyStartAndTheWipe) {
    StubScenes({"Introduction"});
    ASSERT_TRUE(ReachEventList());
    auto* list = Scene()->Panel()->SelectView();
    ASSERT_EQ(list->RowCount(), 2);
    EXPECT_EQ(list->Row(1)->EventId(), 102);

    Qel::API::Controller::StoredResultReport::Store(
        Qel::API::Controller::ApiKind::No::StageResultReflect, R"({"stageseq":"1"})");
    server->Control("POST", "requests/clear");
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/EventMainPanel/EventSelectView/ScrollView/Grid/" +
                      list->Row(1)->Owner().Name() + "/SelectButton"));
    // A new account: the first dungeon and its first stage are open, one item each.
    const std::string panel = "OverUIRoot/Camera/EventMainPanel/";
    const std::string dungeon = panel + "DungeonView/ScrollView/Grid/EventDungeonItem01";
    ASSERT_TRUE(Await([&] { return h.IsActive(dungeon); }, "dungeon list"));
    EXPECT_EQ(h.Text(dungeon + "/Name"), "試練の第一階層");
    EXPECT_FALSE(h.IsActive(panel + "DungeonView/ScrollView/Grid/EventDungeonItem02"));
    ASSERT_TRUE(h.Tap(dungeon + "/DungeonButton"));
    const std::string stage = panel + "StageView/ScrollView/Grid/EventStageItem01";
    ASSERT_TRUE(Await([&] { return h.IsActive(stage); }, "stage list"));
    EXPECT_EQ(h.Text(stage + "/HeroLevel"), "Lv.??");
    EXPECT_EQ(h.SpriteName(stage + "/ClearRank"), "clearrank_none");
    ASSERT_TRUE(h.Tap(stage + "/StageButton"));
    const std::string go = panel + "PartyView/Party/StartButton";
    ASSERT_TRUE(Await([&] { return h.IsActive(go); }, "party view"));
    EXPECT_EQ(h.Text(panel + "PartyView/Party/StageName"), "試練の第一階層 1");
    ASSERT_TRUE(h.Tap(go));
    ASSERT_TRUE(Await([&] { return eng::Scenes::ActiveName() == "Introduction"; }, "wipe", 600));
    EXPECT_EQ(server->Paths(),
              (std::vector<std::string>{"dungeon_event_list", "party_list", "stage_result_reflect",
                                        "hierarchy_start"}));
    EXPECT_EQ(Body("dungeon_event_list"), (nlohmann::json{{"landId", 5}, {"eventId", 102}}));
    EXPECT_EQ(Body("hierarchy_start"), (nlohmann::json{{"landid", "5"},
                                                       {"dungeonid", "1"},
                                                       {"eventid", "102"},
                                                       {"stageid", "1"},
                                                       {"darkstageflg", "0"},
                                                       {"partyno", "1"}}));
    using P = Qel::PuzzleStartData;
    EXPECT_EQ((std::vector<int>{P::LandNo, P::DungeonNo, P::StageNo, P::EventId, P::s_iUsePickNum}),
              (std::vector<int>{4, 0, 0, 102, 3}));
    EXPECT_EQ(P::s_dataKind, "2");
    EXPECT_EQ(P::s_dailyId, "0");
    EXPECT_EQ(P::s_stageName, "試練の第一階層 1");
}

TEST_F(EventFlowTest, BackOnTheListReturnsToTheWorldMapsTop) {
    ASSERT_TRUE(ReachEventList());
    Qel::GlobalVariable::Instance()->SetDispDungeonMenuMode(Qel::DispDungeonMenuMode::LastStage);
    Scene()->Header()->SetSelectButton(Qel::MenuButtonType::Back);
    ASSERT_TRUE(AtMap());
    EXPECT_EQ(Count("dungeon_event_list"), 0);
}

}  // namespace
