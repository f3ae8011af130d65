// The monster grid in the running battle: the field builds it for the board's party, a
// united group's monsters take slots of their level's row under the scene's level holders,
// show the board's picture of that level, fly at the hero and strike him, and the fever's
// hold keeps their blows back until it lets them all strike at once. The party's dragon
// breathes its fire, its numbered cells on screen.
#include <gtest/gtest.h>

#include "battle/monsters/DungeonMonsterList.h"
#include "core/libdef.h"
#include "domain/MonsterUtility.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "puzzle/board/PuzzleBlock.h"
#include "support/FrameCapture.h"
#include "support/battle/BattleHarness.h"
#include "ui/anim/AnimationInfo.h"

namespace Qel::Battle {
namespace {

using qeltest::BattleHarness;

constexpr const char* kLevel1 = "UI Root/Camera/Panel/Introduction/HeroPanel/MonsterView/Monster1";

class MonstersInBattle : public ::testing::Test {
protected:
    void SetUp() override {
        libdef::SeedRandom(7);
        ASSERT_TRUE(h.StartGame());
        field = h.Main()->GetDungeon();
        ASSERT_NE(field, nullptr);
        grid = field->MonsterGrid();
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(h.StepUntil([&] { return field->IsMonsterListLoaded(); }, 10, "the grid"));
        board = h.Main()->GetPuzzleBase();
        ASSERT_NE(board, nullptr);
    }
    // The slot objects of level 1 that show.
    std::vector<eng::GameObject*> ActiveSlots() {
        std::vector<eng::GameObject*> shown;
        eng::GameObject* holder = h.Find(kLevel1);
        if (!holder) return shown;
        for (const char* side : {"Vert", "Left", "Right"}) {
            eng::GameObject* sideObj = holder->Find(side);
            if (!sideObj) continue;
            for (eng::GameObject* slot : sideObj->Children())
                if (slot->ActiveSelf()) shown.push_back(slot);
        }
        return shown;
    }
    // A group of size blocks of level 2 united at a board cell.
    void Unite(int size) {
        Puzzle::PuzzleBlock& block = *board->GetBlock(3, 1);
        block.setType(BlockTypeLevel2);
        h.Main()->HandleDeleteBlock(&block, size);
    }

    BattleHarness h{BattleHarness::BattleOptions::RealField()};
    EndlessDungeon* field = nullptr;
    DungeonMonsterList* grid = nullptr;
    Puzzle::PuzzleBase* board = nullptr;
};

TEST_F(MonstersInBattle, TheGridHoldsThePartysRowsOfTheBoardsMonsters) {
    for (int level = 0; level < DungeonMonsterList::kLevels; ++level) {
        ASSERT_GE(board->Monster(level), 0);
        EXPECT_EQ(grid->LevelOf(board->GetMonsterId(level)), level);
        EXPECT_EQ(grid->Row(level).size(), static_cast<size_t>(EndlessDungeon::s_monsterNum));
    }
    EXPECT_TRUE(ActiveSlots().empty());
}

TEST_F(MonstersInBattle, AUnitedGroupsMonstersShowWithTheirLevelsPictureAndStrikeTheHero) {
    const int hp0 = field->getHitPoint();
    Unite(5);  // a first group of five: three monsters
    ASSERT_TRUE(h.StepUntil([&] { return ActiveSlots().size() == 3; }, 10, "three births"));
    for (eng::GameObject* slot : ActiveSlots()) {
        auto* tex = slot->GetComponent<eng::ui::TextureWidget>();
        ASSERT_NE(tex, nullptr);
        EXPECT_EQ(tex->SharedTexture(), board->GetMonsterTexture(BlockTypeLevel2));
    }
    ASSERT_TRUE(
        h.StepUntil([&] { return field->getHitPoint() < hp0; }, 60, "the monsters' first hit"));

    // Standing beside the hero, a monster is drawn where its slot stands, above the corridor
    // and the hero. Without downloads the level has no picture: a plain one stands in.
    ASSERT_EQ(board->GetMonsterTexture(BlockTypeLevel2), nullptr);
    const eng::Color magenta = eng::Color::FromBytes(0xff, 0x00, 0xff);
    std::shared_ptr<eng::Texture> picture(eng::Texture::Solid(16, 16, magenta));
    for (eng::GameObject* slot : ActiveSlots())
        slot->GetComponent<eng::ui::TextureWidget>()->SetTexture(picture);
    // A level without a sheet set draws none of its monsters; the stand-in is one cell.
    h.Step();
    for (eng::GameObject* slot : ActiveSlots())
        EXPECT_EQ(slot->GetComponent<eng::ui::TextureWidget>()->Alpha(), 0.f);
    grid->SetLevelCellSize(BlockTypeLevel2, eng::Vec2{96, 96});
    const DungeonMonster* first = grid->GetMonsterAtFirst();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->Object(), nullptr);
    ASSERT_TRUE(first->IsInScreen());
    h.Step();
    qeltest::FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    const auto seen = frame.AtObject(first->Object()->HierarchyPath());
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(*seen, magenta);

    // However high a monster flies, the top information bar stays over it.
    eng::GameObject* bar = h.Find("UI Root/Camera/Panel/Infomation/Bar");
    ASSERT_NE(bar, nullptr);
    const eng::Vec3 stood = first->Object()->Position();
    first->Object()->SetPosition(bar->Position());
    ASSERT_TRUE(frame.Capture());
    const auto atBar = frame.AtObject(bar->HierarchyPath());
    ASSERT_TRUE(atBar.has_value());
    EXPECT_NE(*atBar, magenta);
    bar->Parent()->SetActive(false);
    ASSERT_TRUE(frame.Capture());
    EXPECT_EQ(frame.AtObject(first->Object()->HierarchyPath()), magenta) << "there without the bar";
    bar->Parent()->SetActive(true);
    first->Object()->SetPosition(stood);

    // The view's bottom edge raised above where it stands: it is no longer drawn there.
    const eng::Vec2 view = grid->ViewPos();
    grid->SetViewPos({view.x, first->Position().y});
    ASSERT_FALSE(first->IsInScreen());
    h.Step();
    ASSERT_TRUE(frame.Capture());
    const auto hidden = frame.AtObject(first->Object()->HierarchyPath());
    ASSERT_TRUE(hidden.has_value());
    EXPECT_NE(*hidden, magenta);
    EXPECT_EQ(first->Object()->GetComponent<eng::ui::TextureWidget>()->Alpha(), 0.f);
}

TEST_F(MonstersInBattle, TheViewIsTheHeroPanelsClipInTheLevelHoldersFrame) {
    // The hero panel clips to 720 x 560 above its origin; the level holders stand 120 above
    // it, so the view's bottom edge is 120 below them.
    EXPECT_EQ(grid->ViewPos(), (eng::Vec2{360, -120}));
}

TEST_F(MonstersInBattle, HeldMonstersDealNothingUntilReleasedThenStrikeAtOnce) {
    field->SetMonsterListAttack(false);
    const int hp0 = field->getHitPoint();
    Unite(3);
    h.Step(40);
    EXPECT_EQ(field->getHitPoint(), hp0);
    // Arrived and gathered: the blow the fever's end will let loose.
    EXPECT_GT(field->GetFeverTotalDamage(), 0);

    field->SetIsMonsterAttack(true, false, false);
    EXPECT_LT(field->getHitPoint(), hp0);
}

// The colour of an effect sheet cell's centre, as the content generator draws it: the sheet's
// place among the eleven effect sheets and the cell's number.
eng::Color EffectCellColour(int sheet, int cell) {
    return eng::Color::FromBytes(static_cast<uint8_t>(60 + 16 * sheet),
                                 static_cast<uint8_t>(40 + 12 * cell), 200);
}

TEST_F(MonstersInBattle, ThePartysDragonBreathesItsFireItsCellsOnScreen) {
    int level = -1;
    for (int l = 0; l < DungeonMonsterList::kLevels; ++l)
        if (Domain::Monster::MonsterUtility::IsDragonEffect(board->GetMonsterId(l))) level = l;
    ASSERT_GE(level, 0) << "the sample party holds a dragon";
    ASSERT_EQ(grid->EffTextureFlames().size(), 7u);
    ASSERT_NE(grid->EffTextureFlames().front()->AnimeTexture(), nullptr);

    Puzzle::PuzzleBlock& block = *board->GetBlock(3, 1);
    block.setType(static_cast<BlockType>(BlockTypeLevel1 + level));
    h.Main()->HandleDeleteBlock(&block, 3);
    const DungeonMonster* dragon = nullptr;
    ASSERT_TRUE(h.StepUntil(
        [&] {
            for (const auto& m : grid->Row(level))
                if (m->IsEnable() && m->Flame() && !m->Flame()->IsSuspend()) dragon = m.get();
            return dragon != nullptr;
        },
        60, "the dragon's fire"));
    ASSERT_EQ(dragon->EffectObjects().size(), 7u);
    // The first piece (sheet "a_first", the third of the eleven) shows first.
    ASSERT_TRUE(h.StepUntil([&] { return dragon->Flame()->AnimFrame() == 0; }, 5, "piece a0"));
    eng::GameObject* a0 = dragon->EffectObjects()[0].Get();
    ASSERT_TRUE(a0->ActiveInHierarchy());
    // The dragons stand high in the corridor, under the translucent information bar.
    h.Find(BattleHarness::kInfoPath)->SetActive(false);
    qeltest::FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    const int cell = a0->GetComponent<AnimationInfo>()->index;
    const auto seen = frame.AtObject(a0->HierarchyPath());
    ASSERT_TRUE(seen.has_value());
    const eng::Color want = EffectCellColour(2, std::max(cell, 0));
    EXPECT_FALSE(qeltest::Differs(*seen, want, 12))
        << qeltest::Rgb(*seen) << " for cell " << cell << ", wanted " << qeltest::Rgb(want);
    // It ends, and the dragon goes back to its place.
    ASSERT_TRUE(h.StepUntil([&] { return dragon->Flame()->IsSuspend(); }, 20, "the fire's end"));
    ASSERT_TRUE(h.StepUntil([&] { return dragon->AnimType() == MonsterAnimationWalkLR; }, 5,
                            "the dragon walking back"));
}

}  // namespace
}  // namespace Qel::Battle
