/*
 * Drives a BlurManager through its fades on a small hand-built scene with one camera and one mask
 * panel. The fixture creates and binds the scene, then a test asks for a fade, steps the manager
 * until its state is None, and compares the blur iterations, the mask's alpha and the camera
 * view's blur flag. The expected mask level depends on the mode: 76 of 255 over a blurred camera,
 * 165 when the mask works alone. Binding must follow Initialize, which leaves the manager with no
 * camera and no mask.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/savedata/GlobalVariable.h"
#include "core/savedata/PlayerSystemData.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Panel.h"
#include "support/EngineHarness.h"
#include "ui/BlurManager.h"

namespace qeltest {
namespace {

using Qel::BlurManager;
using Qel::BlurType;
using BlurState = Qel::BlurManager::State;

constexpr float kFrameMs = 1000.f / 30.f;

// Holds the scene for one test. The raw pointers refer to components owned by their game objects,
// and the harness member exists before SetUp creates the first of them.
class BlurManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::GameObject* ui = eng::GameObject::Create("UI Root");
        eng::GameObject* cam = eng::GameObject::Create("Camera", ui);
        cam->AddComponent<eng::Camera>();
        view = cam->AddComponent<eng::CameraView>();
        eng::GameObject* maskObj = eng::GameObject::Create("Mask", ui);
        mask = maskObj->AddComponent<eng::ui::Panel>();
        mask->SetAlpha(0.f);
        // The mask starts hidden and transparent, so a fade-in has to activate the object as well
        // as raise its alpha.
        maskObj->SetActive(false);

        eng::GameObject* go = eng::GameObject::Create("BlurManager");
        // The tag is set before the component is added, so it is already in place for whatever the
        // manager does while being added; a duplicate is refused at that very moment.
        go->SetTag(BlurManager::kTag);
        blur = go->AddComponent<BlurManager>();
        Bind();
    }
    void Bind() {
        blur->Initialize();
        blur->SetCameraBlur("UI Root/Camera");
        blur->SetMaskPanel("UI Root/Mask");
    }
    // Steps until the fades end (bounded); returns the iteration count after each step.
    std::vector<int> StepFade(float ms = kFrameMs, int maxSteps = 40) {
        std::vector<int> iterations;
        // With no fade running the list stays empty. The bound is far above the seven steps used
        // here, so a fade that never ends shows up as a failed check and not as a hang.
        for (int i = 0; i < maxSteps && blur->GetState() != BlurState::None; ++i) {
            blur->Step(ms);
            iterations.push_back(blur->GetBlurIterations());
        }
        return iterations;
    }
    float MaskByte() const { return mask->Alpha() * 255.f; }

    EngineHarness h;
    eng::CameraView* view = nullptr;
    eng::ui::Panel* mask = nullptr;
    BlurManager* blur = nullptr;
};

TEST_F(BlurManagerTest, TheFrameRateCheckChoosesBlurOrMask) {
    struct Case {
        int frames;
        bool lowPower;
        BlurType mode;
        bool available;
    };
    // Over three seconds, 45 frames are 15 per second and 48 are 16, so the limit for keeping the
    // blur lies between them. The third case runs at 30 per second: low power still selects the
    // mask, yet the blur counts as available.
    for (const Case& c : std::vector<Case>{{45, false, BlurType::Mask, false},
                                           {48, false, BlurType::Blur, true},
                                           {90, true, BlurType::Mask, true}}) {
        SCOPED_TRACE(c.frames);
        eng::GameObject* g = eng::GameObject::Create("Global");
        auto* global = g->AddComponent<Qel::GlobalVariable>();
        global->SetSystemData(std::make_unique<Qel::PlayerSystemData>(true));
        global->SetLowPowerType(c.lowPower ? 1 : 0);
        blur->SetBlurType(BlurType::Blur);
        // The camera blur is switched on for the measurement and off again afterwards, whatever
        // the outcome, so the frame rate is taken with the blur running.
        blur->CheckBlurStart();
        EXPECT_TRUE(blur->IsCheckBlur());
        EXPECT_TRUE(blur->IsCameraBlurOn());
        // Three seconds spread over the frames; the last one crosses 3000 ms.
        const float ms = 3000.f / static_cast<float>(c.frames) + 0.001f;
        // For 45 frames a step is about 66.668 ms: 44 of them reach about 2933 ms and the check
        // still runs, the 45th passes 3000. The added 0.001 keeps float rounding from leaving the
        // sum just short.
        for (int i = 0; i < c.frames - 1; ++i) blur->Step(ms);
        EXPECT_TRUE(blur->IsCheckBlur());
        blur->Step(ms);
        EXPECT_FALSE(blur->IsCheckBlur());
        EXPECT_EQ(blur->GetBlurType(), c.mode);
        EXPECT_EQ(blur->IsBlurAvailable(), c.available);
        EXPECT_FALSE(blur->IsCameraBlurOn());
        EXPECT_FALSE(view->blur);
        // Removed at once, so the next case does not meet this one's low-power setting.
        eng::DestroyImmediate(g);
    }
#if defined(QEL_DEBUG_TOOLS)
    // The log covers the whole loop, so exactly one of the three cases may write this line.
    EXPECT_EQ(h.Log().Count("CheckBlur 30FPS"), 1);
#endif
}

TEST_F(BlurManagerTest, BlurFadeInShowsOneIterationOnItsLastFrameAndALightMask) {
    blur->BlurFadeIn(7);
    EXPECT_TRUE(mask->Owner().ActiveSelf());
    EXPECT_EQ(StepFade(), (std::vector<int>{0, 0, 0, 0, 0, 0, 1}));
    EXPECT_TRUE(blur->IsBlurAnimEnd());
    EXPECT_NEAR(MaskByte(), 76.f, 1e-3f);
    EXPECT_TRUE(view->blur);
    EXPECT_EQ(view->blurRadius, BlurManager::kBlurRadiusPerIteration);

    // Shown already: asking again changes nothing.
    blur->BlurFadeIn(7);
    EXPECT_EQ(blur->GetState(), BlurState::None);
    EXPECT_NEAR(MaskByte(), 76.f, 1e-3f);
}

TEST_F(BlurManagerTest, BlurFadeOutStepsDownFromFourIterations) {
    blur->BlurFadeIn(7);
    StepFade();
    blur->BlurFadeOut(7);
    // The fade-in ended at one iteration, but the way out starts from four. A straight drop over
    // seven steps gives 3.43, 2.86, 2.29, 1.71, 1.14, 0.57 and 0, which truncate to this list. The
    // steps are 30 ms here and the fade still takes seven of them.
    EXPECT_EQ(StepFade(30.f), (std::vector<int>{3, 2, 2, 1, 1, 0, 0}));
    EXPECT_FLOAT_EQ(mask->Alpha(), 0.f);
    EXPECT_FALSE(blur->IsCameraBlurOn());
    EXPECT_FALSE(view->blur);
    EXPECT_FALSE(blur->IsMaskPanel());
}

TEST_F(BlurManagerTest, ModeChangeSwitchesBetweenCameraBlurAndDarkMask) {
    blur->BlurFadeIn(7);
    StepFade();
    blur->BlurModeChange();
    EXPECT_EQ(blur->GetState(), BlurState::ChangeFadeOut);
    // A mode change passes through more than one state; StepFade runs until None, so the new mode
    // has fully arrived when it returns.
    StepFade();
    EXPECT_EQ(blur->GetBlurType(), BlurType::Mask);
    EXPECT_FALSE(view->blur);
    EXPECT_NEAR(MaskByte(), 165.f, 1e-3f);

    blur->BlurModeChange();
    StepFade();
    EXPECT_EQ(blur->GetBlurType(), BlurType::Blur);
    EXPECT_TRUE(view->blur);
    EXPECT_EQ(blur->GetBlurIterations(), 1);
    EXPECT_NEAR(MaskByte(), 76.f, 1e-3f);

    // In mask mode a full fade-out hides the panel.
    blur->SetBlurType(BlurType::Mask);
    blur->BlurFadeOut(7);
    StepFade();
    EXPECT_FALSE(mask->Owner().ActiveSelf());
}

TEST_F(BlurManagerTest, AFadeAskedDuringTheOppositeFadeTurnsBackFromWhereItStands) {
    blur->SetBlurType(BlurType::Mask);
    blur->BlurFadeIn(7);
    StepFade();
    blur->BlurFadeOut(7);
    // Three of the seven steps leave the mask partly faded, which the two asserts confirm before
    // the turn is tested.
    for (int i = 0; i < 3; ++i) blur->Step(kFrameMs);
    const float midway = MaskByte();
    ASSERT_GT(midway, 0.f);
    ASSERT_LT(midway, 165.f);

    blur->BlurFadeIn(7);  // a panel opens while the last one is closing
    EXPECT_EQ(blur->GetState(), BlurState::FadeIn);
    EXPECT_NEAR(MaskByte(), midway, 1e-3f);
    float last = midway;
    int steps = 0;
    while (blur->GetState() != BlurState::None && steps < 20) {
        blur->Step(kFrameMs);
        EXPECT_GE(MaskByte(), last);
        last = MaskByte();
        ++steps;
    }
    EXPECT_NEAR(MaskByte(), 165.f, 1e-3f);
    // Only the part already lost has to be regained, so the way back is shorter than a full
    // seven-step fade.
    EXPECT_LT(steps, 7);
    EXPECT_TRUE(mask->Owner().ActiveSelf());

    // And a fade-out during an unfinished fade-in leaves from the current value, not full.
    blur->BlurFadeOut(7);
    // Finishing the fade-out first makes the next fade-in start from zero, so two steps leave it
    // well below full.
    StepFade();
    blur->BlurFadeIn(7);
    blur->Step(kFrameMs);
    blur->Step(kFrameMs);
    const float partial = MaskByte();
    blur->BlurFadeOut(7);
    EXPECT_NEAR(MaskByte(), partial, 1e-3f);
    blur->Step(kFrameMs);
    EXPECT_LT(MaskByte(), partial);
}

TEST_F(BlurManagerTest, NothingBoundStillRunsTheFadesToTheirEnd) {
    blur->Initialize();  // no camera, no mask
    blur->CheckBlurStart();
    // 91 steps of 33.3 ms make about 3033 ms, enough to finish the three-second check before the
    // fades begin.
    for (int i = 0; i < 91; ++i) blur->Step(kFrameMs);
    for (BlurType mode : {BlurType::Blur, BlurType::Mask}) {
        blur->SetBlurType(mode);
        blur->BlurFadeIn(7);
        StepFade();
        EXPECT_TRUE(blur->IsBlurAnimEnd());
        // The mode flips between the fade-in and the fade-out, so each pass leaves in the other
        // mode than it entered.
        blur->BlurModeChange();
        StepFade();
        blur->BlurFadeOut(7);
        StepFade();
        EXPECT_EQ(blur->GetState(), BlurState::None);
        EXPECT_FALSE(blur->IsMaskPanel());
    }
    EXPECT_FALSE(view->blur);

    // The per-frame update drives the same steps.
    Bind();
    blur->BlurFadeIn(7);
    // Seven engine frames replace the direct Step calls and must end the fade just the same.
    h.Step(7);
    EXPECT_EQ(blur->GetState(), BlurState::None);
    EXPECT_NEAR(MaskByte(), 76.f, 1e-3f);
}

TEST_F(BlurManagerTest, ASecondServiceRemovesItselfAndTheFirstIsTheInstance) {
    eng::GameObject* copy = eng::GameObject::Create("BlurManager");
    copy->SetTag(BlurManager::kTag);
    copy->AddComponent<BlurManager>();
    // The copy is only queued for destruction, so it can still be asked here; the instance must
    // already be the first one.
    EXPECT_TRUE(copy->IsDestroyQueued());
    EXPECT_EQ(BlurManager::Instance(), blur);
}

}  // namespace
}  // namespace qeltest
