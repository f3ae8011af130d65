// The world map built from land lists: which land each tile holds, its size, name, marker,
// pictures and touchability, in normal and dark mode, with and without the daily land and
// during the tutorial; the switch tile's flip; and the press rule that lets one touch
// choose at most one tile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/Base64.h"
#include "platform/Bytes.h"
#include "puzzle/PuzzleStartData.h"
#include "stage_select/StageSelectComponents.h"
#include "stage_select/WorldMapItem.h"
#include "stage_select/WorldMapManager.h"
#include "ui/Color32.h"
#include "ui/SharedUiFixture.h"
#include "ui/TutorialManager.h"

namespace qeltest {
namespace {

using Qel::WorldMapItem;
using Qel::WorldMapManager;
using Qel::WorldType;
using Land = Qel::API::Response::Dungeon::ServerLandItem;

// The defaults describe an open, public campaign land of the normal mode, so a row spells out only
// what differs. A daily land needs datakind "1" and a dailykind from "1" to "7".
struct LandRow {
    int id;
    bool open = true;
    bool dark = false;
    const char* datakind = "0";
    const char* dailykind = "0";
    bool isPublic = true;
};

// Turns rows into the server's land list, keeping their order, so unsorted input can be tried.
// darkVisible sets the open and the visible flag together; no list built here has one without the
// other.
WorldMapManager::LandList Lands(const std::vector<LandRow>& rows, bool darkVisible = false) {
    WorldMapManager::LandList list;
    list.landlist.emplace();
    for (const LandRow& r : rows) {
        Land land;
        land.landid = std::to_string(r.id);
        // "Land 3" in the server's Base64.
        land.landname = platform::Base64::Encode(platform::AsBytes("Land " + std::to_string(r.id)));
        land.openflg = r.open ? "1" : "0";
        land.datakind = r.datakind;
        land.dailykind = r.dailykind;
        land.darkstageflg = r.dark ? "1" : "0";
        land.publicflg = r.isPublic ? "1" : "0";
        list.landlist->push_back(land);
    }
    list.darkstageopenflg = darkVisible ? "1" : "0";
    list.darkstagevisibleflg = darkVisible ? "1" : "0";
    return list;
}

// What a tile shows, in one comparable line: land, size, name, marker, touchable.
std::string Describe(const WorldMapItem* t) {
    // A missing tile becomes text, so a comparison fails with a readable line instead of reading
    // through a null pointer.
    if (!t) return "missing";
    return std::to_string(t->GetWorldID()) +
           (t->GetBlockSize() == Qel::WorldBlockSize::Type2x2 ? " large [" : " small [") +
           t->GetWorldName() + "]" + (t->HasConstructionIcon() ? " marker" : "") +
           (t->IsEnable() ? " touch" : "");
}

// The mode lives in the static PuzzleStartData::s_difficulty, not in the map, so it outlasts a
// test. It is therefore reset on both sides of each test; a 1 left behind would make the next map
// start among the dark dungeons.
class WorldMapTest : public SharedUiTest {
protected:
    void SetUp() override {
        SharedUiTest::SetUp();
        Qel::RegisterStageSelectComponents();
        Qel::PuzzleStartData::ResetForTests();
        eng::GameObject* go = eng::GameObject::Create("WorldMap", root);
        map = go->AddComponent<WorldMapManager>();
        map->Initalize();
    }
    void TearDown() override {
        Qel::PuzzleStartData::ResetForTests();
        SharedUiTest::TearDown();
    }
    WorldMapItem* Tile(int i) { return map->Tile(i); }
    // Press and release get a frame each, since the tile has to see the press before the release.
    // The position is read once, before the press, so both events hit the same point even if the
    // tile moves. Tests that expect a campaign tile to be chosen step once more before asking
    // IsEnd.
    void Tap(int tile) {
        const eng::Vec3 p = Tile(tile)->Owner().Position();
        eng::Input::Push(eng::InputEvent::Down(0, Screen(p.x, p.y)));
        h.Step();
        eng::Input::Push(eng::InputEvent::Up(0, Screen(p.x, p.y)));
        h.Step();
    }
    WorldMapManager* map = nullptr;
};

// Campaign lands use tiles 0, 3, 4, 6, 7 and 8, with the newest open land large on tile 0. With
// five open lands, 5 to 1 take the first five slots and closed land 6 becomes the teaser on tile
// 8. With seven, lands 7 to 2 fill the slots, and land 1 and the teaser get none. A land that is
// open but not public counts as closed.
TEST_F(WorldMapTest, CampaignLandsFillTheSlotsNewestFirstWithATeaserAfterThem) {
    const struct {
        const char* name;
        std::vector<LandRow> lands;
        std::vector<std::pair<int, std::string>> tiles;  // index, description
    } cases[] = {
        {"no open land",
         {{1, false}, {2, false}},
         {{0, "1 small [???] marker"}, {3, "-1 small [???]"}, {4, "-1 small []"}}},
        {"one land",
         {{1}, {2, false}},
         {{0, "1 large [Land 1] touch"}, {3, "2 small [???] marker"}, {4, "-1 small []"}}},
        {"five lands",
         {{1}, {2}, {3}, {4}, {5}, {6, false}},
         {{0, "5 large [Land 5] touch"},
          {3, "4 small [Land 4] touch"},
          {4, "3 small [Land 3] touch"},
          {6, "2 small [Land 2] touch"},
          {7, "1 small [Land 1] touch"},
          {8, "6 small [???] marker"}}},
        {"six lands leave no slot for the teaser",
         {{1}, {2}, {3}, {4}, {5}, {6}, {7, false}},
         {{0, "6 large [Land 6] touch"}, {8, "1 small [Land 1] touch"}}},
        // More open lands than slots: the newest six, never past the slot table.
        {"seven lands",
         {{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8, false}},
         {{0, "7 large [Land 7] touch"}, {8, "2 small [Land 2] touch"}}},
        // A land that is not public, or listed out of order, changes nothing of the rule.
        {"unsorted, one not public",
         {{3, true, false, "0", "0", false}, {2}, {1}},
         {{0, "2 large [Land 2] touch"},
          {3, "1 small [Land 1] touch"},
          {4, "3 small [???] marker"}}},
    };
    for (const auto& c : cases) {
        // The same map is refilled for each case, so a case also fails if a tile keeps something
        // from the list before it, such as a large size or a marker.
        map->SetServerData(Lands(c.lands), false);
        for (const auto& [index, want] : c.tiles)
            EXPECT_EQ(Describe(Tile(index)), want) << c.name << ", tile " << index;
        // The table names only some tiles, so this loop makes sure that the whole grid exists.
        for (int i = 0; i < WorldMapManager::kTileCount; ++i)
            ASSERT_NE(Tile(i), nullptr) << c.name << ": tile " << i;
    }
    // The teaser's look: construction tint on all three layers, no touch.
    map->SetServerData(Lands({{1, false}}), false);
    WorldMapItem* teaser = Tile(0);
    EXPECT_EQ(teaser->BgPicture(), "map_01_m_bg");
    EXPECT_EQ(Qel::Color32::From(teaser->BgLayer()->GetColor()), (Qel::Color32{0, 200, 0, 153}));
    // The teaser must not react to touch, so its collider is off.
    EXPECT_FALSE(teaser->Collider()->Enabled());
    EXPECT_EQ(h.Find("UI Root/WorldMap/Item000"), &teaser->Owner());
}

// Both modes are filled from one list in which lands 1 and 2 occur twice, told apart by the dark
// flag. Normal mode sees two open lands and puts land 2 on tile 0. Dark mode sees land 1 open and
// land 2 closed, so land 1 moves to tile 0 and land 2 becomes the locked teaser.
TEST_F(WorldMapTest, DarkModeListsOnlyDarkLandsAndLocksTheTeaser) {
    const auto lands = Lands({{1}, {1, true, true}, {2}, {2, false, true}}, true);
    map->SetServerData(lands, false);
    EXPECT_EQ(Describe(Tile(0)), "2 large [Land 2] touch");
    EXPECT_EQ(Tile(1)->GetWorldType(), WorldType::World_ModeChange);
    EXPECT_EQ(Tile(1)->GetWorldName(), "裏ダンジョンへ");

    // The static is changed before the refill, so that it and the second argument agree on the
    // mode when the slots are filled.
    Qel::PuzzleStartData::s_difficulty = 1;
    map->SetServerData(lands, true);
    EXPECT_EQ(Describe(Tile(0)), "1 large [Land 1] touch");
    EXPECT_EQ(Tile(0)->BgPicture(), "map_01_m_bg");
    EXPECT_TRUE(Tile(0)->GetDarkStageOpen());
    EXPECT_EQ(Describe(Tile(3)), "2 small [???] marker");
    EXPECT_EQ(Tile(3)->BgPicture(), "map_02_m_lock");
    EXPECT_EQ(Tile(3)->LandPicture(), "");
    // The two texts point in opposite directions: the short one names the mode now shown, the long
    // one the mode a tap leads to.
    EXPECT_EQ(Tile(1)->GetSubName(), "裏");
    EXPECT_EQ(Tile(1)->GetWorldName(), "表ダンジョンへ");
}

TEST_F(WorldMapTest, TheDailyTileShowsTheOpenDailyLandOrAnEmptySquare) {
    map->SetServerData(Lands({{1}, {7, true, false, "1", "7"}}), false);
    WorldMapItem* daily = Tile(WorldMapManager::kDailyTile);
    EXPECT_EQ(daily->GetWorldType(), WorldType::World_Daily);
    EXPECT_EQ(daily->GetWorldName(), "曜日ダンジョン");
    EXPECT_EQ(daily->GetSubName(), "日");
    EXPECT_EQ(daily->GetDailyID(), "7");
    EXPECT_EQ(daily->GetDataKind(), "1");
    EXPECT_EQ(daily->GetWorldID(), 7);
    EXPECT_EQ(daily->BgPicture(), "panel_week07");
    // The same opacity as the empty square below, given there as a byte: 102 / 255 = 0.4.
    EXPECT_FLOAT_EQ(daily->BgLayer()->Alpha(), 0.4f);
    EXPECT_TRUE(daily->IsEnable());

    // Three ways of having no daily land to offer: none in the list, one that is closed, and one
    // that is open but has day kind 0. Each has to end in the same untouchable square, whatever
    // the previous list left on the tile.
    for (const auto& lands : {Lands({{1}}), Lands({{1}, {7, false, false, "1", "3"}}),
                              Lands({{1}, {7, true, false, "1", "0"}})}) {
        map->SetServerData(lands, false);
        daily = Tile(WorldMapManager::kDailyTile);
        EXPECT_EQ(daily->GetWorldType(), WorldType::None);
        EXPECT_EQ(daily->BgPicture(), "white_pixel");
        EXPECT_EQ(Qel::Color32::From(daily->BgLayer()->GetColor()),
                  (Qel::Color32{40, 210, 195, 102}));
        EXPECT_FALSE(daily->IsEnable());
    }
}

// Without an argument SetDayOfWeekName takes the day from the device clock plus its UTC offset.
// The same instant gives two days: 22:13 on Tuesday plus nine hours is 07:13 on Wednesday. The
// Sunday row is exactly midnight, 19673 whole days after the epoch, and so tests the first instant
// of a day.
TEST_F(WorldMapTest, TheWeekdayLineFollowsTheClockInLocalTime) {
    map->SetServerData(Lands({{1}}), false);
    WorldMapItem* tile = Tile(WorldMapManager::kDailyTile);
    const struct {
        int64_t utcMillis;
        int offset;
        const char* day;
    } cases[] = {
        {1'700'000'000'000, 9 * 3600, "水"},  // Tuesday 22:13 UTC is Wednesday in Japan
        {1'700'000'000'000, 0, "火"},
        {1'699'747'200'000, 0, "日"},  // 2023-11-12, a Sunday
    };
    for (const auto& c : cases) {
        h.Device().utcMillis = c.utcMillis;
        h.Device().utcOffsetSeconds = c.offset;
        tile->SetDayOfWeekName();
        EXPECT_EQ(tile->GetSubName(), c.day) << c.utcMillis << " at " << c.offset;
    }
    // Day kinds from the server: 1 Monday to 7 Sunday; other texts leave the line.
    tile->SetDayOfWeekName("1");
    EXPECT_EQ(tile->GetSubName(), "月");
    tile->SetDayOfWeekName("x");
    EXPECT_EQ(tile->GetSubName(), "月");
    // The text and the type are separate: after "x" the line still reads Monday while the daily
    // type is None.
    EXPECT_EQ(tile->GetDailyType(), Qel::DailyType::None);
}

// The list names land 1 alone, so the island's id 6 does not come from the server's data.
TEST_F(WorldMapTest, WithoutTheEventSceneTheIslandIsLandSixUnderConstruction) {
    map->SetServerData(Lands({{1}}), false);
    WorldMapItem* island = Tile(WorldMapManager::kEventTile);
    EXPECT_EQ(island->GetWorldType(), WorldType::World_Event);
    EXPECT_EQ(island->GetWorldID(), 6);
    EXPECT_TRUE(island->ConstructionMarker()->ActiveSelf());
    EXPECT_EQ(island->BgPicture(), "map_EV_m_bg");
    // Campaign tiles only take the green tint.
    EXPECT_EQ(Qel::Color32::From(island->BgLayer()->GetColor()),
              (Qel::Color32{255, 255, 255, 255}));
}

TEST_F(WorldMapTest, DuringTheTutorialOnlyLandOneReactsAndOnlyAfterItsMessage) {
    // The tutorial's state is set before the map is filled, because the tiles' pictures and tints
    // are chosen during the fill.
    auto* tutorial = eng::GameObject::Create("Tutorial")->AddComponent<Qel::TutorialManager>();
    tutorial->SetMainState(Qel::MainTutorialState::SelectDungeon01);
    map->SetServerData(Lands({{1}, {2}}), false);
    EXPECT_EQ(Tile(0)->BgPicture(), "map_02_s_tutorial");
    EXPECT_EQ(Qel::Color32::From(Tile(0)->BgLayer()->GetColor()), (Qel::Color32{50, 50, 50, 102}));
    EXPECT_EQ(Qel::Color32::From(Tile(3)->BgLayer()->GetColor()),
              (Qel::Color32{255, 255, 255, 255}));
    EXPECT_EQ(Tile(5)->BgPicture(), "map_EV_m_lock");
    // Land 2 is newer and takes tile 0, which pushes land 1 to the second slot, tile 3. The index
    // to select follows the land, not the first tile.
    EXPECT_EQ(map->TutorialSelectIndex(), 3);
    map->SetStart(true);
    map->Reset();

    Tap(0);  // land 2: not the tutorial's tile
    h.Step();
    EXPECT_FALSE(map->IsEnd());
    Tap(3);  // land 1
    h.Step();
    EXPECT_TRUE(map->IsEnd());
    EXPECT_EQ(map->GetSelectWorldMapItem(), Tile(3));
}

// The button states are set directly, because a single tap cannot make two tiles report in one
// frame. The loser goes to ButtonStateUnknown, so its click is thrown away and cannot be taken in
// a later frame.
TEST_F(WorldMapTest, ATouchOnATileZoomsItAndNoSecondTileIsTaken) {
    map->SetServerData(Lands({{1}, {2}}), false);
    map->SetStart(true);
    map->Reset();
    // Two tiles report a click in the same frame: only the first in index order counts.
    Tile(0)->SetButtonState(Qel::ButtonState::ButtonStateOK);
    Tile(3)->SetButtonState(Qel::ButtonState::ButtonStateOK);
    h.Step();
    EXPECT_EQ(map->GetSelectWorldMapItem(), Tile(0));
    EXPECT_EQ(Tile(3)->GetButtonState(), Qel::ButtonState::ButtonStateUnknown);
    EXPECT_TRUE(Tile(0)->IsSelectAnim());
    // Twelve frames cover the zoom. The map reports End once it is over, with the tile moved to x
    // = 0 and left enlarged until it is told to go back.
    h.Step(12);
    EXPECT_EQ(map->GetState(), WorldMapManager::State::End);
    EXPECT_FALSE(Tile(0)->IsSelectAnim());
    EXPECT_FLOAT_EQ(Tile(0)->Owner().LocalScale().x, WorldMapItem::kLargeBackdropScale);
    EXPECT_EQ(Tile(0)->Owner().LocalPosition().x, 0.f);

    // Back on the map the tile zooms home; a tap while it zooms is not taken.
    Tile(0)->StartNotSelectAnim();
    // Reset lets the map choose again while the tile is still on its way home, which is the moment
    // the next tap aims at.
    map->Reset();
    Tap(0);
    EXPECT_FALSE(map->IsEnd());
    h.Step(12);
    EXPECT_FLOAT_EQ(Tile(0)->Owner().LocalScale().x, 1.f);
    EXPECT_EQ(Tile(0)->Owner().LocalPosition().x, -114.f);
    // The same tap is taken once the tile is at rest, so the refusal above came from the zoom and
    // not from a map that had stopped listening.
    Tap(0);
    h.Step();
    EXPECT_TRUE(map->IsEnd());
}

TEST_F(WorldMapTest, TheSwitchTogglesTheModeRefillsTheSlotsAndFlipsTheTilesInTurn) {
    // Normal mode has lands 1 and 2, dark mode only land 1. Tile 0 therefore changes from land 2
    // to land 1, which makes the refill visible in its id.
    map->SetServerData(Lands({{1}, {2}, {1, true, true}}, true), false);
    map->SetStart(true);
    map->Reset();
    EXPECT_EQ(Describe(Tile(0)), "2 large [Land 2] touch");
    Tap(WorldMapManager::kSwitchTile);
    EXPECT_EQ(Qel::PuzzleStartData::s_difficulty, 1);
    EXPECT_TRUE(map->IsRotation());
    EXPECT_FALSE(map->IsEnd()) << "the switch is no choice";
    // Names wait for each tile's flip; the slots are refilled at once.
    EXPECT_EQ(Tile(0)->GetWorldID(), 1);

    // Holds the frame in which a tile's angle first left 0; -1 means that it has not turned yet.
    std::vector<int> firstTurn(WorldMapManager::kTileCount, -1);
    int frames = 0;
    // The cap keeps a flip that does not finish from hanging the run; the assertion after the loop
    // then reports it.
    while (map->IsRotation() && frames < 200) {
        // No touch is taken on a tile while it flips; the last tile flips longest.
        Tile(8)->SetButtonState(Qel::ButtonState::ButtonStateOK);
        h.Step();
        ++frames;
        for (int i = 0; i < WorldMapManager::kTileCount; ++i)
            if (firstTurn[i] < 0 && Tile(i)->TurnAngle() != 0.f) firstTurn[i] = frames;
        EXPECT_FALSE(map->IsEnd()) << frames;
    }
    ASSERT_LT(frames, 200);
    // 5 animation frames (30 ms each) apart, at 1/30 s steps: 4 or 5 steps.
    for (int i = 1; i < WorldMapManager::kTileCount; ++i) {
        // The distance is 5 x 30 = 150 ms and a step is 33.3 ms, so tiles start 4.5 steps apart on
        // average and a single gap comes out as 4 or 5.
        EXPECT_GE(firstTurn[i] - firstTurn[i - 1], 4) << i;
        EXPECT_LE(firstTurn[i] - firstTurn[i - 1], 5) << i;
    }
    // After the flip the tiles must be exactly at rest; an angle or a flattened height left over
    // would stay on screen.
    for (int i = 0; i < WorldMapManager::kTileCount; ++i) {
        EXPECT_FALSE(Tile(i)->IsRotation()) << i;
        EXPECT_EQ(Tile(i)->TurnAngle(), 0.f) << i;
        EXPECT_FLOAT_EQ(Tile(i)->Owner().LocalScale().y, 1.f) << i;
    }
    // By now the label has caught up with the slot, which held land 1 from the moment of the tap.
    EXPECT_EQ(Tile(0)->NameLabel()->Text(), "Land 1");
    EXPECT_EQ(Tile(1)->GetSubName(), "裏");

    // The tutorial's flip leaves the slots as they are.
    map->TutorialDarkStageClick();
    // The mode goes from 1 back to 0, yet tile 0 keeps land 1; a refill for normal mode would have
    // put land 2 there.
    EXPECT_EQ(Qel::PuzzleStartData::s_difficulty, 0);
    EXPECT_EQ(Tile(0)->GetWorldID(), 1);
}

// The first argument is the land of the stage, and the tile looked for is that of the land after
// it: 1 asks about land 2, which tile 0 holds, and 2 asks about land 3, which is not on the map.
// The third call differs from the true one only in the land and the fourth only in the data kind,
// so each shows one reason for a refusal.
TEST_F(WorldMapTest, TheNextLandIsNewOnlyAfterAMarkedStageWithoutItsMark) {
    map->SetServerData(Lands({{1}, {2}}), false);
    // Land 2's tile is touchable; stages below 8 store no mark, so they never tell.
    EXPECT_FALSE(map->IsNextNewWorldItem(1, 1, 3, "0"));
    EXPECT_TRUE(map->IsNextNewWorldItem(1, 3, 8, "0"));
    EXPECT_FALSE(map->IsNextNewWorldItem(2, 3, 8, "0")) << "no tile holds land 3";
    EXPECT_FALSE(map->IsNextNewWorldItem(1, 3, 8, "1")) << "another data kind";
}

}  // namespace
}  // namespace qeltest
