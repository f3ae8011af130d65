// The monster skill buttons and the skill cut-in in the running battle scene: counters and
// gauges from the board, ready buttons sequenced and pressed by touch, the presses that must
// be ignored, the fever's lock, the cut-in's name plate, picture and mask, and the passive
// bar that shows only with passive effects.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "battle/controller/EndlessMain.h"
#include "core/assets/ResourcesLoadManager.h"
#include "domain/GlobalData.h"
#include "domain/MonsterSkillEntity.h"
#include "domain/MonsterSkillUtility.h"
#include "engine/GameObject.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "puzzle/board/PuzzleBase.h"
#include "puzzle/ui/PuzzlePassiveSkillUI.h"
#include "puzzle/ui/PuzzleSkill.h"
#include "puzzle/ui/PuzzleSkillCutIn.h"
#include "puzzle/ui/PuzzleSkillUI.h"
#include "puzzle/ui/SkillCutInManager.h"
#include "support/FrameCapture.h"
#include "support/UiProbe.h"
#include "support/battle/BattleHarness.h"
#include "ui/MenuButton.h"

namespace Qel::Puzzle {
namespace {

using qeltest::BattleHarness;
using State = PuzzleSkillUI::SkillUIState;

constexpr const char* kPanel = "UI Root/Camera/Panel/SkillIconPanel";
constexpr const char* kMask = "UI Root/Camera/Panel/FullEffect/PuzzleMaskSprite";
constexpr const char* kCutIn = "UI Root/Camera/Panel/SkillCutIn";

std::string ButtonPath(int level) {
    return std::string(kPanel) + "/Skill" + std::to_string(level + 1) + "/Button";
}

class SkillButtons : public ::testing::Test {
protected:
    void SetUp() override {
        qeltest::UiProbe::Install();
        ASSERT_TRUE(h.StartGame());
        main = h.Main();
        board = main->GetBoard();
        row = main->GetPuzzleSkill();
        ASSERT_TRUE(board && row);
    }
    // Levels' active skills by id (0: none), all at skill level 1.
    void Equip(const std::array<int, 5>& skillIds) {
        auto* skills = Domain::Core::GlobalData::Instance().MonsterSkillEntity();
        ASSERT_NE(skills, nullptr);
        std::array<std::string, 5> texts;
        for (size_t i = 0; i < texts.size(); ++i)
            texts[i] = "1," + std::to_string(skillIds[i]) + ",0";
        skills->InitializeBlockType(texts);
        for (int level = 0; level < 5; ++level) {
            skills->SetBlockTypeSkillLevel(level, 1);
            board->SetSkillBlockAppearCount(level, 0);
        }
    }
    static int Turn(int level) {
        return Domain::Monster::MonsterSkillUtility::GetSkillTurnCount(level);
    }
    void MakeReady(int level) { board->SetSkillBlockAppearCount(level, Turn(level)); }
    PuzzleSkillUI* Button(int level) const { return row->GetSkillUI(level); }
    ::testing::AssertionResult StepUntilBlinking(int level) {
        return h.StepUntil([&] { return Button(level)->GetUIState() == State::SkillIcon; }, 60,
                           "button blinking");
    }
    float Alpha(const char* path) const {
        eng::GameObject* object = h.Find(path);
        return object ? qeltest::UiProbe::FinalAlpha(*object).value_or(-1.f) : -1.f;
    }

    BattleHarness h;
    Battle::EndlessMain* main = nullptr;
    PuzzleBase* board = nullptr;
    PuzzleSkill* row = nullptr;
};

TEST_F(SkillButtons, LabelsAndGaugesFollowTheBoardsCounters) {
    Equip({110, 0, 0, 0, 0});
    const int turn = Turn(0);
    ASSERT_GT(turn, 2);
    board->SetSkillBlockAppearCount(0, 2);
    EXPECT_EQ(Button(0)->CountLabel()->Text(), "2/" + std::to_string(turn));
    EXPECT_FLOAT_EQ(Button(0)->Guage()->Value(), 2.f / static_cast<float>(turn));
    EXPECT_FALSE(Button(0)->IsActiveSkill());
    // A level without an active skill reads " なし", keeps an empty gauge and is never ready,
    // whatever its counter says.
    board->SetSkillBlockAppearCount(1, 50);
    EXPECT_EQ(Button(1)->CountLabel()->Text(), " なし");
    EXPECT_FLOAT_EQ(Button(1)->Guage()->Value(), 0.f);
    h.Step(10);
    EXPECT_FALSE(Button(1)->IsActiveSkill());
    EXPECT_EQ(Button(1)->GetUIState(), State::None);
}

TEST_F(SkillButtons, ATapOnAReadyButtonPlaysTheCutInThenTheSkill) {
    Equip({110, 0, 0, 0, 0});  // prevent 1
    Battle::EndlessDungeon* field = main->GetDungeon();
    ASSERT_NE(field, nullptr);
    field->SetPreventAttackCount(3);
    MakeReady(0);
    ASSERT_TRUE(StepUntilBlinking(0));
    EXPECT_TRUE(h.IsActive(ButtonPath(0)));
    ASSERT_TRUE(h.Press(ButtonPath(0)));
    h.Release();
    ASSERT_TRUE(main->IsSkill());
    EXPECT_EQ(row->SelectBlockType(), 0);
    // The counter went back to 0 and the button waits for the next turn.
    EXPECT_EQ(Button(0)->CountLabel()->Text(), "0/" + std::to_string(Turn(0)));
    EXPECT_EQ(Button(0)->GetUIState(), State::None);
    EXPECT_FALSE(h.IsActive(ButtonPath(0)));
    // The mask stays at its start alpha while the cut-in plays; the skill waits for it.
    ASSERT_TRUE(h.StepUntil([&] { return row->IsPlayAnim() && h.IsActive(kCutIn); }, 5));
    EXPECT_NEAR(Alpha(kMask), 0.3f, 1e-4f);
    ASSERT_TRUE(h.StepUntil(
        [&] {
            if (!row->IsPlayAnim()) return true;
            EXPECT_NEAR(Alpha(kMask), 0.3f, 1e-4f);
            return false;
        },
        90, "cut-in over"));
    EXPECT_EQ(field->PreventAttackCount(), 3);
    ASSERT_TRUE(h.StepUntil([&] { return !main->IsSkill(); }, 3, "skill run"));
    EXPECT_EQ(field->PreventAttackCount(), 1);
    EXPECT_FALSE(h.IsActive(kMask));
    EXPECT_FALSE(h.IsActive(kCutIn));
}

TEST_F(SkillButtons, ButtonsReadyOnTheSameDigShareTheHighestOnesEffect) {
    Equip({110, 110, 0, 110, 0});
    // Readied before the row's next step, as one dig readies them.
    for (int level : {0, 1, 3}) MakeReady(level);
    ASSERT_TRUE(h.StepUntil([&] { return Button(3)->ActiveSkillEffect()->ActiveSelf(); }, 3));
    EXPECT_TRUE(Button(3)->ActiveSkillEffect()->ActiveSelf());
    for (int level : {0, 1}) {
        EXPECT_TRUE(Button(level)->IsWaitAnimation()) << level;
        EXPECT_FALSE(Button(level)->ActiveSkillEffect()->ActiveSelf()) << level;
    }
    ASSERT_TRUE(StepUntilBlinking(3));
    for (int level : {0, 1}) EXPECT_EQ(Button(level)->GetUIState(), State::SkillIcon) << level;
}

TEST_F(SkillButtons, PressesAreIgnoredWhileTheButtonsCannotActAndTheButtonStaysReady) {
    Equip({110, 110, 0, 0, 0});
    MakeReady(0);
    MakeReady(1);
    ASSERT_TRUE(StepUntilBlinking(0));
    ASSERT_TRUE(StepUntilBlinking(1));
    auto expectStillReady = [&](int level) {
        EXPECT_EQ(Button(level)->GetUIState(), State::SkillIcon);
        EXPECT_TRUE(Button(level)->IsActiveSkill());
        EXPECT_EQ(board->GetSkillBlockAppearCount(level), Turn(level));
    };
    const struct {
        const char* what;
        std::function<void(bool)> hold;
        bool locked;
    } cases[] = {
        {"outside the game state",
         [&](bool on) {
             main->ChangeState(on ? PuzzleMain::PuzzleStateGameOverInit
                                  : PuzzleMain::PuzzleStateGame);
         },
         false},
        {"cut-in playing", [&](bool on) { row->SetPlayAnimForTests(on); }, false},
        {"locked by a fever", [](bool) {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.hold(true);
        // Held straight on the button: only the button's own step decides.
        Button(0)->PressButton()->OnPress();
        EXPECT_FALSE(Button(0)->Process(0.f, true, c.locked));
        Button(0)->PressButton()->Reset();
        c.hold(false);
        expectStillReady(0);
    }
    // While a skill runs (its cut-in over, its effects a frame away) the row processes no
    // button, so a second ready one cannot fire in the same moment.
    main->StartSkill(1);
    ASSERT_TRUE(h.StepUntil([&] { return !row->IsPlayAnim(); }, 90, "cut-in over"));
    ASSERT_TRUE(main->IsSkill());
    Button(0)->PressButton()->OnPress();
    row->Update(33.f, false);
    expectStillReady(0);
}

TEST_F(SkillButtons, AFeverLocksTheButtonsOnceAndItsEndUnlocksThem) {
    Equip({110, 0, 0, 0, 0});
    PuzzleSkillUI* button = Button(2);
    eng::ui::ClipPlayer* lock = button->LockAnimation();
    ASSERT_NE(lock, nullptr);
    row->Update(33.f, true);
    EXPECT_TRUE(button->IsUseLock());
    EXPECT_EQ(lock->CurrentClip(), PuzzleSkillUI::kSkillLockClip);
    lock->Stop();
    row->Update(33.f, true);
    EXPECT_FALSE(lock->IsPlaying()) << "played once, not every frame";
    row->Update(33.f, false);
    EXPECT_FALSE(button->IsUseLock());
    EXPECT_EQ(lock->CurrentClip(), PuzzleSkillUI::kSkillUnLockClip);
}

TEST_F(SkillButtons, TheCutInShowsTheLevelsNamePlateBackgroundAndColours) {
    SkillCutInManager* manager = SkillCutInManager::Instance();
    ASSERT_NE(manager, nullptr);
    PuzzleSkillCutIn* cutIn = manager->CutIn();
    ASSERT_NE(cutIn, nullptr);
    const struct {
        int skillId, level;
        const char* plate;
        eng::Color name, effect;
    } cases[] = {
        {102, 0, "skill_graphic_02", {1, 1, 0, 1}, {0, 0, 1, 1}},     // "DragonEggH"
        {105, 3, "skill_graphic_01", {1, 0, 0.6f, 1}, {1, 0, 1, 1}},  // "LilithSong"
        {101, 4, "skill_graphic_12", {1, 0, 0.6f, 1}, {1, 1, 0, 1}},  // "DragonEgg"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skillId);
        std::array<int, 5> ids{};
        ids[static_cast<size_t>(c.level)] = c.skillId;
        Equip(ids);
        manager->Initialize(0, c.level);
        EXPECT_EQ(cutIn->NameBackground->SpriteName(), c.plate);
        const eng::Color name = cutIn->NameItem00->GetColor();
        EXPECT_NEAR(name.r, c.name.r, 1e-6);
        EXPECT_NEAR(name.g, c.name.g, 1e-6);
        EXPECT_NEAR(name.b, c.name.b, 1e-6);
        const eng::Color effect = cutIn->Effect->GetColor();
        EXPECT_NEAR(effect.r, c.effect.r, 1e-6);
        EXPECT_NEAR(effect.b, c.effect.b, 1e-6);
        EXPECT_TRUE(cutIn->NameObj00->ActiveSelf());
        EXPECT_NE(cutIn->Background->GetTexture(), nullptr)
            << SkillCutInManager::BackgroundOf(c.level);
        ASSERT_TRUE(h.StepUntil([&] { return !manager->IsPlaying(); }, 90));
    }
    // A client text outside the table leaves the plate as it was.
    Equip({112, 0, 0, 0, 0});  // "ChangeBlock" plate
    manager->Initialize(0, 0);
    EXPECT_EQ(cutIn->NameBackground->SpriteName(), "skill_graphic_04");
    Equip({0, 0, 0, 0, 0});
    manager->Initialize(0, 0);
    EXPECT_EQ(cutIn->NameBackground->SpriteName(), "skill_graphic_04");
}

TEST_F(SkillButtons, APictureThatArrivesLateShowsAtTheLevelsNextCutIn) {
    SkillCutInManager* manager = SkillCutInManager::Instance();
    ASSERT_NE(manager, nullptr);
    PuzzleSkillCutIn* cutIn = manager->CutIn();
    // The battle's pictures never arrive here (no bundles): level 0 is prepared without one.
    ASSERT_EQ(manager->Picture(0), nullptr);
    manager->Initialize(0, 0);
    EXPECT_EQ(cutIn->Monster->GetTexture(), nullptr);
    ASSERT_TRUE(h.StepUntil([&] { return !manager->IsPlaying(); }, 90));
    const auto late = ResourcesLoadManager::Load("UI/Animation/SkillCutIn/cmn_bg", 0);
    ASSERT_NE(late, nullptr);
    manager->EntryTexture(0, late);
    // Same level again, with no other level prepared in between.
    manager->Initialize(0, 0);
    EXPECT_EQ(cutIn->Monster->GetTexture(), late.get());
    EXPECT_EQ(cutIn->WhiteMonster->GetTexture(), late.get());
}

TEST_F(SkillButtons, AFrameDuringTheCutInShowsTheNamePlate) {
    Equip({110, 0, 0, 0, 0});  // "PreventAttack": plate 10
    MakeReady(0);
    ASSERT_TRUE(StepUntilBlinking(0));
    ASSERT_TRUE(h.Press(ButtonPath(0)));
    h.Release();
    // Halfway through, the plate has dropped in.
    SkillCutInManager* manager = SkillCutInManager::Instance();
    ASSERT_TRUE(
        h.StepUntil([&] { return manager->GetState() == SkillCutInManager::State::Update; }, 5));
    h.Step(18);
    ASSERT_TRUE(manager->IsPlaying());
    qeltest::FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    const std::string plate = std::string(kCutIn) + "/NameObj00/NameBackground";
    EXPECT_EQ(h.SpriteName(plate), "skill_graphic_10");
    // Away from the name's text, the plate's own colour: neither the dark ground nor the mask.
    const eng::Vec2 centre = h.ScreenPointOf(*h.Find(plate));
    const eng::Color seen = frame.At({centre.x + 200, centre.y});
    EXPECT_GT(seen.r + seen.g + seen.b, 0.3f) << qeltest::UiProbe::Hex(seen);
}

TEST(PassiveSkillBar, APartyWithoutPassiveEffectsNeverShowsTheBar) {
    for (bool withPassives : {false, true}) {
        SCOPED_TRACE(withPassives);
        BattleHarness h;
        ASSERT_TRUE(h.LoadPuzzle());
        auto* skills = Domain::Core::GlobalData::Instance().MonsterSkillEntity();
        ASSERT_NE(skills, nullptr);
        std::array<std::string, 5> texts{"1,0,0", "1,0,0", "1,0,0", "1,0,0", "1,0,0"};
        // Passive 201 and 205 on levels 0 and 2, or no skills at all.
        if (withPassives) {
            texts[0] = "1,0,201";
            texts[2] = "1,0,205";
        }
        skills->InitializeBlockType(texts);
        h.Main()->StartPassiveSkill();
        eng::GameObject* holder = h.Find("UI Root/Camera/Panel/PassiveSkillUI");
        ASSERT_NE(holder, nullptr);
        PuzzlePassiveSkillUI* bar = holder->GetComponent<PuzzlePassiveSkillUI>();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetIconNum() > 0, withPassives);
        EXPECT_EQ(bar->GetIconNum(), static_cast<int>(h.Main()->PassiveIcons().size()));
        bar->SetDisp(true);
        EXPECT_EQ(bar->gameObject()->ActiveSelf(), withPassives);
        bar->SetDisp(false);
        EXPECT_FALSE(bar->gameObject()->ActiveSelf());
    }
}

}  // namespace
}  // namespace Qel::Puzzle
