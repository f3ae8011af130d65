// The hero as the battle runs him on the scene's own hero field: he walks in, stands, walks
// down and pauses with his waiting line; the reports the controller acts on (his defeat, the
// end of sleep or paralysis, the bonus); and his figure as drawn at a chosen frame.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/controller/EndlessMain.h"
#include "core/libdef.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "support/FrameCapture.h"
#include "support/battle/BattleHarness.h"

namespace Qel::Battle {
namespace {

using qeltest::BattleHarness;
constexpr const char* kHero0 =
    "UI Root/Camera/Panel/Introduction/HeroPanel/ScrollObjHeroMain/Hero0";

TEST(HeroInBattle, TheHeroWalksInStandsThenPausesOnTheWayDownWithHisWaitingLine) {
    libdef::SeedRandom(5);
    BattleHarness h(BattleHarness::BattleOptions::RealField());
    ASSERT_TRUE(h.LoadPuzzle());
    EndlessDungeon* field = h.Main()->GetDungeon();
    ASSERT_TRUE(field && field->IsSetUp());
    ASSERT_TRUE(h.StepUntilState(Puzzle::PuzzleMain::PuzzleStateStart));
    EXPECT_EQ(field->GetHeroState(), HeroStateWalkHorz);
    EXPECT_LT(h.Find(kHero0)->LocalPosition().x, -600.f);
    ASSERT_TRUE(h.StepUntilState(Puzzle::PuzzleMain::PuzzleStateGame, 200));
    EXPECT_FLOAT_EQ(h.Find(kHero0)->LocalPosition().x, 0.f);
    EXPECT_EQ(field->GetHeroState(), HeroStateWalkDown);

    // Every 240 frames of walking he stops, draws his pause and speaks the roster's line.
    field->StopHeroMessage();
    ASSERT_TRUE(h.StepUntil([&] { return field->GetHeroState() == HeroStateWait; }, 260,
                            "the hero's pause"));
    const float pause = field->Hero()->WaitCount();
    EXPECT_GE(pause, 29.f);
    EXPECT_LE(pause, 149.f);
    ASSERT_TRUE(h.StepUntil([&] { return field->IsHeroMessage(); }, 160, "the waiting line"));
    const auto* roster = Domain::Core::GlobalData::Instance().HeroEntity()->GetHeroList();
    EXPECT_EQ(field->Message(), roster->GetMsgWait(0));
    ASSERT_TRUE(
        h.StepUntil([&] { return field->GetHeroState() == HeroStateWalkDown; }, 120, "walking on"));

    // His widget shows a cell of the walk-down area of his type's first sheet (512 by 128 at
    // x 512, four cells across, of a sheet 1024 wide).
    const auto* widget = h.Find(kHero0)->GetComponent<eng::ui::TextureWidget>();
    EXPECT_FLOAT_EQ(widget->uvRect.w, 128.f / 1024.f);
    EXPECT_GE(widget->uvRect.x, 0.5f);
    EXPECT_FLOAT_EQ(widget->Width(), 128.f);

    // Drawn: his figure at its place shows a cell of his sheet, not the corridor's floor.
    qeltest::FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    const auto at = frame.AtObject(kHero0);
    ASSERT_TRUE(at.has_value());
    EXPECT_NE(*at, eng::Color::FromBytes(70, 90, 70));
    EXPECT_GT(h.Find(kHero0)->LocalScale().x, 0.f);
}

TEST(HeroInBattle, TheFallenHerosBonesScoreHimFreeTheMeterAndLetTheNextLoad) {
    BattleHarness h;
    ASSERT_TRUE(h.StartGame());
    EndlessMain* main = h.Main();
    main->SetTime(2400.f);
    main->GetDungeonMeter()->SetShowingDefeatedForTests(true);
    const uint32_t before = main->GetScore();
    main->BeginHeroBonus();
    EXPECT_EQ(h.Field()->m_iTimeBonus, Puzzle::PuzzleMain::GetTimeScore(2400.f));
    main->HeroIsDead();
    EXPECT_EQ(main->GetScore(), before + 500 + 10000);
    EXPECT_FALSE(main->GetDungeonMeter()->isEnableHero());
    EXPECT_EQ(h.Field()->HeroLoading(), HeroLoadingNone);
}

TEST(HeroInBattle, WakingOrLosingParalysisRestartsTheHerosClock) {
    BattleHarness h;
    ASSERT_TRUE(h.StartGame());
    EndlessMain* main = h.Main();
    main->SetPauseTime(true);
    main->HeroFinishSleep();
    EXPECT_FALSE(main->IsPauseTime());
    main->SetPauseTime(true);
    main->HeroFinishPalsy();
    EXPECT_FALSE(main->IsPauseTime());
}

}  // namespace
}  // namespace Qel::Battle
