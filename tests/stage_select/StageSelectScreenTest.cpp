// The stage selection on the screen harness, its server scripted: the world map flipping to
// the dark dungeons as drawn, Back held during the flip, and the dark dungeons' list asked
// for with the dark flag.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/savedata/GlobalVariable.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "puzzle/PuzzleStartData.h"
#include "stage_select/Dungeon.h"
#include "stage_select/StageSelectComponents.h"
#include "stage_select/WorldMapItem.h"
#include "stage_select/WorldMapManager.h"
#include "support/FrameCapture.h"
#include "support/ScreenHarness.h"
#include "ui/MenuInfoManager.h"

namespace qeltest {
namespace {

using Qel::Dungeon;
using Kind = ScreenHarness::Kind;
using DungeonState = Dungeon::State;

// The three lands of the sample tables, normal and dark, land 1 open in both; the dark
// dungeons visible and open, their tutorial behind the player.
constexpr const char* kLandsWithDark = R"({"landlist":[
    {"landid":"1","landname":"TGFuZA==","openflg":"1","datakind":"0","dailykind":"0","darkstageflg":"0","publicflg":"1"},
    {"landid":"2","landname":"TGFuZA==","openflg":"0","datakind":"0","dailykind":"0","darkstageflg":"0","publicflg":"1"},
    {"landid":"3","landname":"TGFuZA==","openflg":"0","datakind":"0","dailykind":"0","darkstageflg":"0","publicflg":"1"},
    {"landid":"1","landname":"TGFuZA==","openflg":"1","datakind":"0","dailykind":"0","darkstageflg":"1","publicflg":"1"},
    {"landid":"2","landname":"TGFuZA==","openflg":"0","datakind":"0","dailykind":"0","darkstageflg":"1","publicflg":"1"},
    {"landid":"3","landname":"TGFuZA==","openflg":"0","datakind":"0","dailykind":"0","darkstageflg":"1","publicflg":"1"}],
  "subtutorialinfo":{"landid":"1","dungeonid":"1","stageid":"1","datakind":"0","subtutorial11flg":"0"},
  "darkstageopenflg":"1","darkstagevisibleflg":"1"})";

class StageSelectScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Qel::InstallStageSelectPanels();
        auto* global = Qel::GlobalVariable::Instance();
        auto info = global->GetLoginUserInfo().value_or(Qel::API::ResponseParam::LoginUserInfo{});
        info.maintutorial = "19";
        info.subtutorial = "11" + std::string(11, '0');
        global->SetLoginUserInfo(info);
    }
    Dungeon* Root() { return eng::Scenes::ActiveRoot<Dungeon>(); }
    DungeonState StateNow() { return Root() ? Root()->GetState() : DungeonState::None; }
    Qel::WorldMapItem* Tile(int i) { return Root()->WorldMap()->Tile(i); }
    void TapTile(int i) { h.TapAt(h.ScreenPointOf(Tile(i)->Owner())); }
    ::testing::AssertionResult Until(const std::function<bool()>& pred, const std::string& what) {
        return h.StepUntilWithAnswers(pred, what);
    }

    ScreenHarness h;
};

TEST_F(StageSelectScreenTest, TheMapFlipsToTheDarkDungeonsAsDrawn) {
    h.Answer(Kind::DungeonLandList, kLandsWithDark);
    ASSERT_TRUE(h.LoadScene(Dungeon::kSceneName, 50));
    ASSERT_TRUE(Until([&] { return StateNow() == DungeonState::WorldMap; }, "map"));
    FrameCapture frame(h);
    // The switch's tint over the backdrop: red towards the dark dungeons, blue back.
    auto switchTint = [&] {
        EXPECT_TRUE(frame.Capture());
        return frame.At(h.ScreenPointOf(Tile(Qel::WorldMapManager::kSwitchTile)->Owner()) +
                        eng::Vec2{0, 60});
    };
    const eng::Color before = switchTint();
    EXPECT_GT(before.r, before.b);
    EXPECT_EQ(Tile(1)->NameLabel()->Text(), "裏ダンジョンへ");
    EXPECT_EQ(Tile(3)->BgPicture(), "map_02_m_bg");
    EXPECT_TRUE(Tile(3)->HasConstructionIcon());

    TapTile(Qel::WorldMapManager::kSwitchTile);
    ASSERT_TRUE(Until([&] { return Root()->WorldMap()->IsRotation(); }, "flip"));
    // Back during the flip does not leave.
    Root()->Header()->SetSelectButton(Qel::MenuButtonType::Back);
    h.Step();
    EXPECT_EQ(StateNow(), DungeonState::WorldMap);
    ASSERT_TRUE(Until([&] { return !Root()->WorldMap()->IsRotation(); }, "flip ended"));
    EXPECT_EQ(Qel::PuzzleStartData::s_difficulty, 1);
    const eng::Color after = switchTint();
    EXPECT_GT(after.b, after.r);
    EXPECT_EQ(Tile(1)->NameLabel()->Text(), "表ダンジョンへ");
    // Land 1's dark dungeon is open; land 2's is the teaser behind its lock.
    EXPECT_EQ(Tile(0)->GetWorldID(), 1);
    EXPECT_TRUE(Tile(0)->GetDarkStageOpen());
    EXPECT_EQ(Tile(3)->BgPicture(), "map_02_m_lock");

    // The dark dungeons' list is asked for with the dark flag.
    TapTile(0);
    ASSERT_TRUE(Until([&] { return h.LastSent(Kind::DungeonList).has_value(); }, "dungeon list"));
    EXPECT_EQ(h.LastSent(Kind::DungeonList)->Json(),
              R"({"landid":"1","darkstageflg":"1","datakind":"0"})");
}

}  // namespace
}  // namespace qeltest
