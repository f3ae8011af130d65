// The effect templates of the scene and the effects that show what happens to blocks,
// stepped by hand on the templates' clones: the change beam, the union ghost, the slide
// ghost, the level-5 delete animation.
#include <gtest/gtest.h>

#include "engine/Layout.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Sprite.h"
#include "puzzle/BlockClashEffect.h"
#include "puzzle/board/PuzzleBlock.h"
#include "puzzle/effects/BlockEffects.h"
#include "puzzle/effects/BlockLevel5DeleteAnim.h"
#include "puzzle/effects/BlockMarkEffects.h"
#include "puzzle/effects/ComboLabelEffect.h"
#include "puzzle/effects/FrameAnimation.h"
#include "puzzle/effects/PuzzleEffectManager.h"
#include "puzzle/effects/PuzzleLogoEffect.h"
#include "support/ScreenHarness.h"
#include "support/battle/BoardFixture.h"

namespace Qel::Puzzle {
namespace {

// Checks the manager that makes effect templates under a layer object and hands out clones of
// them, then runs single effects frame by frame. SetUp builds a root, its effect layer and one
// ready-made group, and only then initialises the manager with that layer. The first two tests
// look at templates, groups and a repeated set-up. The others drive one effect each: the beam and
// the ghost through direct Process calls, the level-5 animation by stepping the harness until its
// object switches itself off.
class PuzzleEffectManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h_.BuildScene([this] {
            auto* root = eng::GameObject::Create("Root");
            layer_ = eng::GameObject::Create("effect", root);
            // The one group that exists before the manager is initialised, so the clone test can
            // tell a group that is found from one that is made.
            eng::GameObject::Create("Change", layer_);
            manager_ = root->AddComponent<PuzzleEffectManager>();
        }));
        manager_->Initialize(layer_);
    }

    qeltest::ScreenHarness h_;
    eng::GameObject* layer_ = nullptr;
    PuzzleEffectManager* manager_ = nullptr;
};

// Instantiated once per effect type, so that the case table can hold a plain function pointer for
// each component check.
template <class Effect>
bool Carries(const eng::GameObject& obj) {
    return obj.GetComponent<Effect>() != nullptr;
}
// Stands in the table for the template that has no effect component to check; it has the same
// signature as Carries and accepts every object.
bool Plain(const eng::GameObject&) {
    return true;
}

TEST_F(PuzzleEffectManagerTest, EveryTemplateCarriesItsEffectAndTheChildrenItNeeds) {
    struct Case {
        EffectType type;
        bool (*carries)(const eng::GameObject&);
        std::vector<const char*> children;
    };
    const Case cases[] = {
        {EffectType::Slide, &Carries<PuzzleSlideEffect>, {}},
        {EffectType::Scrap, &Carries<BlockClashEffect>, {"1", "2", "3", "4", "5", "6"}},
        {EffectType::BlockBlink, &Carries<BlockBlinkEffect>, {}},
        {EffectType::BlockBright, &Carries<BlockBrightEffect>, {}},
        {EffectType::BlockChange, &Carries<BlockChangeEffect>, {"blockSp", "blockMask"}},
        {EffectType::Twinkle, &Carries<BlockTwinkleEffect>, {}},
        {EffectType::Union, &Carries<BlockUnionEffect>, {"Mask"}},
        {EffectType::ComboLabel, &Carries<ComboLabelEffect>, {"Label", "Back"}},
        {EffectType::LogoEffect, &Carries<PuzzleLogoEffect>, {}},
        {EffectType::ActiveSkill, &Plain, {"Monster"}},
        {EffectType::BlockBarrier, &Carries<FrameAnimation>, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PuzzleEffectManager::TemplateOf(c.type));
        // Passing false gives the waiting template itself: inactive and directly under the layer,
        // where GetEffect gives an active clone inside a group.
        eng::GameObject* original = manager_->GetEffectObject(c.type, false);
        ASSERT_NE(original, nullptr);
        EXPECT_FALSE(original->ActiveSelf()) << "templates wait inactive";
        EXPECT_EQ(original->Parent(), layer_);
        EXPECT_TRUE(c.carries(*original));
        for (const char* child : c.children) EXPECT_NE(original->Find(child), nullptr) << child;
    }
    // Max has no template behind it, and the answer is null rather than some other effect's
    // object.
    EXPECT_EQ(manager_->GetEffectObject(EffectType::Max, false), nullptr);
}

TEST_F(PuzzleEffectManagerTest, ClonesJoinTheirGroupsWhichAreMadeOnceWhenMissing) {
    eng::GameObject* blink = manager_->GetEffect(EffectType::BlockBlink);
    ASSERT_NE(blink, nullptr);
    EXPECT_TRUE(blink->ActiveSelf());
    EXPECT_EQ(blink->Parent()->Name(), "Blink");
    EXPECT_EQ(blink->Parent()->Parent(), layer_);
    EXPECT_EQ(manager_->GetEffectGroup("Blink"), blink->Parent());
    // An existing child of the layer is its group; a new name is made once.
    EXPECT_EQ(manager_->GetEffect(EffectType::BlockChange)->Parent(), layer_->Find("Change"));
    // The first call makes the group under the layer and the second returns the same pointer, so
    // callers may ask by name as often as they like.
    eng::GameObject* made = manager_->GetEffectGroup("Elsewhere");
    EXPECT_EQ(manager_->GetEffectGroup("Elsewhere"), made);
    EXPECT_EQ(layer_->Find("Elsewhere"), made);
    // The two the board clones itself are not handed out.
    EXPECT_EQ(manager_->GetEffect(EffectType::Slide), nullptr);
    EXPECT_EQ(manager_->GetEffect(EffectType::Scrap), nullptr);
    // A second set-up replaces the templates rather than adding to them.
    const int children = layer_->ChildCount();
    manager_->Initialize(layer_);
    h_.Step(1);
    EXPECT_EQ(layer_->ChildCount(), children);
}

TEST_F(PuzzleEffectManagerTest, TheChangeBeamLastsSixteenFramesTurningItsMaskEverySix) {
    auto* beam = manager_->GetEffect(EffectType::BlockChange)->GetComponent<BlockChangeEffect>();
    beam->Initialize();
    beam->Begin(-300.f, 200.f, 400.f, 100.f);
    // Begin puts the beam's own object at the third argument at once. The picture moves in local
    // coordinates, so its x of 0 at frame 10 means that it has arrived at the beam.
    EXPECT_EQ(beam->Owner().LocalPosition().x, 400.f);
    std::vector<float> turns;
    for (int frame = 1; frame <= 16; ++frame) {
        // Read before the step: still true on entering frame 16 and false after it, which pins the
        // length to exactly sixteen steps.
        ASSERT_TRUE(beam->IsDraw) << frame;
        beam->Process(33.f);
        beam->Draw();
        if (frame == 10) {
            // The picture has flown in and grown to full size at 96/255.
            EXPECT_FLOAT_EQ(beam->BlockSprite()->Owner().LocalPosition().x, 0.f);
            EXPECT_FLOAT_EQ(beam->BlockSprite()->Owner().LocalScale().x, 1.f);
            EXPECT_NEAR(beam->BlockSprite()->Alpha(), 96.f / 255.f, 1e-6f);
        }
        turns.push_back(beam->MaskRotation());
    }
    EXPECT_FALSE(beam->IsDraw);
    EXPECT_FALSE(beam->BlockSprite()->Enabled());
    // Back to the start of a turn after 6 and 12 frames.
    EXPECT_FLOAT_EQ(turns[5], 0.f);
    EXPECT_FLOAT_EQ(turns[11], 0.f);
    // turns[n] is the angle after n + 1 frames. A turn runs from 0 to 359 in six frames, so three
    // frames give 3 / 6 x 359 = 179.5.
    EXPECT_NEAR(turns[2], 359.f / 2.f, 1e-3f);
}

TEST_F(PuzzleEffectManagerTest, AUnionGhostFliesEighteenFramesAndIgnoresASecondBegin) {
    qeltest::ScreenHarness h;
    // The ghost needs real blocks to fly between, so this test brings its own harness and board
    // and leaves the fixture's manager alone.
    qeltest::BoardFixture f(h);
    BlockUnionEffect* ghost = f.At(0, 0).UnionEffect();
    ASSERT_NE(ghost, nullptr);
    f.At(0, 0).setType(BlockTypeLevel3);
    ghost->Begin(f.At(0, 0), f.At(3, 0), 9);
    // Aimed at another block while the first flight is on. The ghost must still land on the x of
    // block (3, 0), which the last line checks.
    ghost->Begin(f.At(0, 0), f.At(6, 0), 9);
    EXPECT_EQ(ghost->GhostSprite()->SpriteName(), "BlockRed");
    EXPECT_FLOAT_EQ(ghost->GhostSprite()->Alpha(), 0.5f);
    for (int frame = 1; frame <= 18; ++frame) {
        ASSERT_TRUE(ghost->IsDraw) << frame;
        // Process alone moves the ghost; no Draw is needed before its position is read.
        ghost->Process(33.f);
    }
    EXPECT_FALSE(ghost->IsDraw);
    EXPECT_FLOAT_EQ(ghost->Owner().LocalPosition().x, f.At(3, 0).getX());
}

TEST_F(PuzzleEffectManagerTest, TheLevelFiveAnimationPlaysOnceAndIgnoresAStartWhilePlaying) {
    eng::GameObject* obj = eng::Instantiate("Prefab/Animation/BlockDelete/BlockDeleteAnim", layer_);
    ASSERT_NE(obj, nullptr);
    auto* anim = obj->GetComponent<BlockLevel5DeleteAnim>();
    // Started before Initialize, the animation stays in state None, and this call does not show in
    // the count of 1 read below.
    anim->StartAnimation();
    EXPECT_EQ(anim->GetState(), BlockLevel5DeleteAnim::State::None) << "not initialised";
    anim->Initialize(7);
    EXPECT_FALSE(obj->ActiveSelf());
    anim->StartAnimation();
    EXPECT_TRUE(obj->ActiveSelf());
    EXPECT_EQ(anim->GetState(), BlockLevel5DeleteAnim::State::Update);
    // A start during play is dropped: the state stays Update and Starts stays at 1.
    anim->StartAnimation();
    EXPECT_EQ(anim->Starts(), 1);
    auto* clip = obj->GetComponent<eng::ui::ClipPlayer>();
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->IsPlaying(BlockLevel5DeleteAnim::kClip));
    // The object going inactive is the sign that the clip is over. The state is None again by
    // then, so the next start is accepted and counted as the second.
    QEL_STEP_UNTIL(h_, !obj->ActiveSelf(), 60);
    EXPECT_EQ(anim->GetState(), BlockLevel5DeleteAnim::State::None);
    anim->StartAnimation();
    EXPECT_EQ(anim->Starts(), 2);
}

}  // namespace
}  // namespace Qel::Puzzle
