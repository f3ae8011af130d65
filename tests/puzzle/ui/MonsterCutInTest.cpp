// The monster first-creation cut-in in the battle fixture's scene: which monsters it presents
// and how often, the key it stores, its presentation clip by type and rarity, and a second
// presentation taking over the first's hiding, and the portraits playing the level's sheets
// as the clip's events say.
#include <gtest/gtest.h>

#include "battle/heroes/EndlessDungeon.h"
#include "puzzle/board/PuzzleBase.h"
#include "battle/monsters/DungeonMonsterList.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "domain/MonsterUtility.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Texture.h"
#include "puzzle/PuzzleStartData.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "puzzle/ui/PuzzleMonsterFirstCreateEffect.h"
#include "support/battle/BattleHarness.h"

namespace Qel::Puzzle {
namespace {

using qeltest::BattleHarness;
using Effect = PuzzleMonsterFirstCreateEffect;

TEST(MonsterCutInClip, TheClipIsNamedByTypeAndRarityRaisedToFour) {
    struct Case {
        int type, rarity;
        const char* clip;
    };
    for (const Case& c :
         {Case{0, 4, "Normal_4"}, Case{3, 2, "Rare_4"}, Case{3, 5, "Rare_5"}, Case{1, 4, "Extra_4"},
          Case{2, 6, "Huge_6"}, Case{4, 4, "Pure_4"}, Case{7, 4, "_4"}})
        EXPECT_EQ(Effect::GetAnimationName(c.type, c.rarity), c.clip) << c.type << "/" << c.rarity;
}

class MonsterCutInTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.StartGame());
        PuzzleStartData::s_dataKind = "1";
    }
    Effect& CutIn() { return *h.Task()->Registry()->GetMonsterFirstCreateEffect(); }
    // Displayable, then shown as the battle shows it.
    bool Present(int id, int rarity, int level = 0) {
        if (!CutIn().IsDisplayable(id, rarity)) return false;
        CutIn().Display(id, level);
        CutIn().Hide(2, true);
        return true;
    }
    BattleHarness h;
};

TEST_F(MonsterCutInTest, ARarityFourMonsterShowsOncePerDataKindEverAndRarityThreeNever) {
    EXPECT_FALSE(Present(147, 3)) << "rarity 3 with the scene's defaults";
    EXPECT_TRUE(Present(80, 4));
    EXPECT_TRUE(CutIn().IsShowing());
    EXPECT_EQ(CutIn().AnimName(),
              Effect::GetAnimationName(Domain::Monster::MonsterUtility::GetType(80), 4));
    auto* clips = h.Find("UI Root/Camera/Panel/MonsterFirstCreateEffect/CutInGroup")
                      ->GetComponent<eng::ui::ClipPlayer>();
    EXPECT_TRUE(clips->IsPlaying(CutIn().AnimName()));
    EXPECT_TRUE(LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetMonsterCutInEffKey(80, "1")));
    EXPECT_FALSE(Present(80, 4)) << "the second birth of the same monster";
    PuzzleStartData::s_dataKind = "2";
    EXPECT_FALSE(Present(80, 4)) << "once a battle, whatever the data kind";
    // A later battle on the same data folder: the stored mark alone decides.
    ASSERT_TRUE(h.StartGame());
    PuzzleStartData::s_dataKind = "1";
    EXPECT_FALSE(Present(80, 4));
    PuzzleStartData::s_dataKind = "a'b";
    EXPECT_TRUE(Present(80, 4)) << "another data kind, quote and all";
    EXPECT_TRUE(
        LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetMonsterCutInEffKey(80, "a'b")));
    // A hero's mark of the same number leaves the monster's key alone.
    LocalStorage::SetPlayerPrefs(LocalStorageKeys::GetHeroCutInEffKey(84, true, "a'b"), 1);
    EXPECT_TRUE(CutIn().IsDisplayable(84, 4));
}

TEST_F(MonsterCutInTest, ASecondShowingTakesOverTheFirstsHideAndHidesTwoSecondsAfterItsStart) {
    int hidden = 0;
    CutIn().SetHideAction([&] { ++hidden; });
    ASSERT_TRUE(Present(80, 4, 1));
    h.Step(45);
    CutIn().SetHideAction([&] { ++hidden; });
    ASSERT_TRUE(Present(84, 4, 2));
    h.Step(30);
    EXPECT_TRUE(CutIn().IsShowing()) << "the first's hide at 2 s is cancelled";
    EXPECT_EQ(hidden, 0);
    h.Step(31);
    EXPECT_FALSE(CutIn().IsShowing());
    EXPECT_EQ(hidden, 1);
}

TEST_F(MonsterCutInTest, ThePortraitsPlayTheLevelsSheetsAsTheClipsEventsSay) {
    // The battle's grid built again with its sheet pictures made in memory.
    Battle::DungeonMonsterList* grid = h.Task()->Registry()->GetDungeonMonsterList();
    ASSERT_NE(grid, nullptr);
    Puzzle::PuzzleBase* board = h.Main()->GetPuzzleBase();
    std::vector<std::shared_ptr<eng::Texture>> pictures;
    auto sources = Battle::DungeonMonsterList::DefaultSources(
        [board](int level) { return board->GetMonsterId(level); });
    sources.loadSheet = [&](int, int, Battle::DungeonMonsterList::SheetCallback done) {
        pictures.emplace_back(eng::Texture::Solid(512, 512, eng::Color::White()));
        done(pictures.back());
    };
    grid->SetSources(sources);
    grid->StartCreate(Battle::EndlessDungeon::s_monsterNum);
    ASSERT_TRUE(h.StepUntil([&] { return grid->IsLoadEnd(); }, 400, "the grid"));
    ASSERT_NE(grid->SheetsOf(1), nullptr);
    ASSERT_NE(grid->SheetsOf(1)->AnimeTexture(), nullptr);

    ASSERT_TRUE(Present(80, 4, 1));
    const std::string group = "UI Root/Camera/Panel/MonsterFirstCreateEffect/CutInGroup/";
    std::vector<PuzzleCharaView*> views;
    for (const char* name : {"View0", "View1"})
        views.push_back(h.Find(group + name)->GetComponent<PuzzleCharaView>());
    for (PuzzleCharaView* view : views) {
        EXPECT_EQ(view->GetMonsterTexture(), grid->SheetsOf(1));
        EXPECT_NE(view->GetCharaSprite()->GetTexture(), nullptr);
        EXPECT_TRUE(view->GetCharaAnim()->AnimationFlag);
        EXPECT_TRUE(view->GetCharaAnim()->loopAnime);  // walking down, looping
    }
    // The events by frame (30 a second): across looping at 0.7 s, the strike once at 1.1 s,
    // walking back mirrored at 1.5 s.
    struct Step {
        int frames;
        bool loop, mirrored;
    };
    for (const Step& step : {Step{24, true, false}, Step{12, false, false}, Step{12, true, true}}) {
        h.Step(step.frames);
        for (PuzzleCharaView* view : views) {
            EXPECT_EQ(view->GetCharaAnim()->loopAnime, step.loop) << step.frames;
            EXPECT_EQ(view->Owner().LocalScale().x < 0.f, step.mirrored) << step.frames;
        }
    }
}

TEST_F(MonsterCutInTest, WithoutTheLevelsSheetsThePortraitsStayEmpty) {
    ASSERT_TRUE(Present(80, 4, 1));
    auto* view = h.Find("UI Root/Camera/Panel/MonsterFirstCreateEffect/CutInGroup/View0")
                     ->GetComponent<PuzzleCharaView>();
    EXPECT_EQ(view->GetMonsterTexture(), nullptr);
    h.Step(40);  // the events find nothing to play
    EXPECT_EQ(view->GetMonsterTexture(), nullptr);
}

}  // namespace
}  // namespace Qel::Puzzle
