// A frame of a running battle on the real hero field, read from the drawn picture and the
// scene: the corridor's tiles where the corridor keeps them, the HP gauge at the hero's
// value after a hit and in sight, a combo label's text and scale over the board.
#include <gtest/gtest.h>

#include <string>

#include "battle/controller/EndlessMain.h"
#include "battle/heroes/DungeonScroll.h"
#include "battle/heroes/EndlessDungeon.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "puzzle/board/PuzzleBase.h"
#include "puzzle/effects/ComboLabelEffect.h"
#include "support/FrameCapture.h"
#include "support/UiProbe.h"
#include "support/battle/BattleHarness.h"

namespace Qel::Battle {
namespace {

constexpr const char* kGauge = "UI Root/Camera/Panel/GaugePanel/HeroGauge";

TEST(MidBattleFrame, TheCorridorGaugeAndAComboLabelAsDrawn) {
    qeltest::BattleHarness::BattleOptions options;
    options.fakeHeroField = false;
    qeltest::BattleHarness h(options);
    ASSERT_TRUE(h.StartGame());
    EndlessMain* main = h.Main();
    EndlessDungeon* field = main->GetDungeon();
    ASSERT_NE(field, nullptr);
    const DungeonScroll* corridor = field->Corridor();
    ASSERT_NE(corridor, nullptr);
    ASSERT_TRUE(corridor->IsBuilt());
    h.StepReading(40);

    // A hit the hero takes, and a combo over the board's middle.
    const int before = field->getHitPoint();
    field->DamageHero(-1, 10, false, 0, false, 0);
    Puzzle::PuzzleBase& board = *main->GetPuzzleBase();
    const Puzzle::PuzzleBlock& block = *board.GetBlock(3, 1);
    main->BeginComboEffect(block, 4, {block.getX(), block.getY()},
                           {block.getX() + 200, block.getY()}, 0);
    h.Step(12);  // the label's delay and its opening are over

    qeltest::FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());

    // Every tile stands where the corridor has it; one in the field shows the floor.
    int drawnTiles = 0;
    for (const auto& tile : corridor->Tiles()) {
        EXPECT_FLOAT_EQ(tile.TileObj->LocalPosition().y, tile.PosY());
        if (tile.PosY() < -200 || tile.PosY() > 150) continue;
        const eng::Vec2 at = h.ScreenPointOf(*tile.TileObj);
        // Clear of the seam at the tile's top and of the hero in the middle.
        if (frame.At({100, at.y - 10}) == eng::Color::FromBytes(70, 90, 70)) ++drawnTiles;
    }
    EXPECT_GT(drawnTiles, 0);

    // The gauge's bar already shows the value the label counts to.
    const std::string hp = "HP:" + std::to_string(field->getHitPoint());
    EXPECT_EQ(field->getHitPoint(), before - 10);
    eng::GameObject* gauge = eng::GameObject::FindByPath(kGauge);
    ASSERT_NE(gauge, nullptr);
    EXPECT_FLOAT_EQ(
        gauge->Find("Bar")->GetComponent<eng::ui::ProgressBar>()->Value(),
        static_cast<float>(field->getHitPoint()) / static_cast<float>(field->getHitPointMax()));
    EXPECT_EQ(gauge->Find("HP")->GetComponent<eng::ui::Label>()->Text(), hp);
    // Drawn where a player sees it: nothing of the corridor or of the skill buttons covers
    // the gauge's fill (its left part, the bar nearly full) nor the time meter beside it.
    const auto* fill = gauge->Find("Bar/Fore")->GetComponent<eng::ui::Sprite>();
    ASSERT_NE(fill, nullptr);
    const eng::Color drawnFill = frame.At(h.ScreenPointOf(fill->Owner()) + eng::Vec2{20, 0});
    EXPECT_TRUE(qeltest::Near(drawnFill, static_cast<int>(fill->color.r * 255.f + 0.5f),
                              static_cast<int>(fill->color.g * 255.f + 0.5f),
                              static_cast<int>(fill->color.b * 255.f + 0.5f)))
        << qeltest::Rgb(drawnFill) << " where the gauge's fill is";
    const auto meterBack = frame.AtObject("UI Root/Camera/Panel/GaugePanel/DungeonMeter/MaouFace");
    EXPECT_TRUE(qeltest::Differs(meterBack, eng::Color::FromBytes(70, 90, 70)))
        << "the demon lord's end of the time meter shows the corridor's floor";

    // The gauges, the meter and the skill row stand side by side, none over another's edge.
    const std::string panel = "UI Root/Camera/Panel/";
    const char* apart[][2] = {
        {"Fever/Info/Gauge", "GaugePanel/HeroGauge/Back"},
        {"Fever/Info/Gauge", "SkillIconPanel/Skill1/Frame"},
        {"GaugePanel/HeroGauge/Back", "GaugePanel/DungeonMeter/HeroFace"},
        {"GaugePanel/HeroGauge/Back", "GaugePanel/DungeonMeter/Frame"},
        {"Fever/Info/Gauge", "Infomation/Bar"},
    };
    for (const auto& pair : apart) {
        const eng::GameObject* a = eng::GameObject::FindByPath(panel + pair[0]);
        const eng::GameObject* b = eng::GameObject::FindByPath(panel + pair[1]);
        ASSERT_TRUE(a && b) << pair[0] << " / " << pair[1];
        const auto ra = qeltest::UiProbe::ScreenRect(*a), rb = qeltest::UiProbe::ScreenRect(*b);
        ASSERT_TRUE(ra && rb) << pair[0] << " / " << pair[1];
        const bool overlap = ra->x < rb->x + rb->w && rb->x < ra->x + ra->w &&
                             ra->y < rb->y + rb->h && rb->y < ra->y + ra->h;
        EXPECT_FALSE(overlap) << pair[0] << " overlaps " << pair[1];
    }

    // The combo label reads its number at full height.
    const Puzzle::ComboLabelEffect* shown = nullptr;
    for (const auto& label : main->ComboLabels())
        if (label && label->IsDraw && label->numStr == "4") shown = label.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->LabelWidget()->Text(), "4 COMBO");
    EXPECT_FLOAT_EQ(shown->LabelWidget()->Owner().LocalScale().y, 1.f);
    EXPECT_FLOAT_EQ(shown->LabelWidget()->Owner().LocalScale().x, 1.f);
    const eng::Color atLabel = frame.At(h.ScreenPointOf(shown->LabelWidget()->Owner()));
    EXPECT_NE(atLabel, eng::Color::FromBytes(0x1e, 0x3a, 0x5a)) << "drawn over the board";
}

}  // namespace
}  // namespace Qel::Battle
