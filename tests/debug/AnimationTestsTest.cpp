// The animation test scenes of a debug build: the stone lottery test replaying its one prize a
// second after each Again, and the animation test's buttons showing and replaying their
// animation and hiding the one before.
#include <gtest/gtest.h>

#ifdef QEL_DEBUG_TOOLS

#include "api/messages/SharedRecords.h"
#include "api/records/LoginUserInfo.h"
#include "core/savedata/GlobalVariable.h"
#include "debug/AnimationTests.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/ui/ClipPlayer.h"
#include "gacha_shop/GoldStoneGachaAnim.h"
#include "support/ScreenHarness.h"

namespace Qel::Debug {
namespace {

using Type = AnimTest::AnimType;

// SetUp runs before each test and leaves the scene loaded with its buttons bound. Its fatal checks
// keep gtest from running the test body when they fail, so the tests use test without asking again
// whether it is null.
class AnimTestScene : public ::testing::Test {
protected:
    qeltest::ScreenHarness h;
    AnimTest* test = nullptr;

    void SetUp() override {
        ASSERT_TRUE(h.LoadScene(AnimTest::kSceneName));
        test = eng::Scenes::ActiveRoot<AnimTest>();
        ASSERT_NE(test, nullptr);
        ASSERT_TRUE(h.StepUntil([&] { return test->GetState() == AnimTest::State::Update; }, 60,
                                "the buttons bound"));
    }
    // The button's path is put together from the type's name, so a renamed type or button makes
    // the tap miss and the result false. The frame stepped after the tap lets its effect show
    // before the caller checks anything.
    bool Press(Type type) {
        const bool tapped = static_cast<bool>(h.Tap(std::string(AnimTest::kBtnPanel) + "/" +
                                                    AnimTest::TypeName(type) + "Btn"));
        h.Step();
        return tapped;
    }
};

TEST_F(AnimTestScene, EveryAnimationStartsHiddenAndStoppedWithItsButton) {
    // -1 stands for nothing played yet. Afterwards the value is the type's number, and 0 is itself
    // a type, as the loop below shows.
    EXPECT_EQ(test->PrevPlay(), -1);
    // Every number from 0 to kCount - 1 is cast to a type, so the types have to stay numbered
    // without gaps.
    for (int i = 0; i < AnimTest::kCount; ++i) {
        const Type type = static_cast<Type>(i);
        SCOPED_TRACE(AnimTest::TypeName(type));
        ASSERT_NE(test->AnimObject(type), nullptr);
        EXPECT_FALSE(test->AnimObject(type)->ActiveSelf());
        ASSERT_NE(test->Player(type), nullptr);
        EXPECT_FALSE(test->Player(type)->IsPlaying());
        EXPECT_NE(test->Player(type)->Find(AnimTest::ClipName(type)), nullptr)
            << "its clip is in its player's list";
        EXPECT_EQ(h.Text(std::string(AnimTest::kBtnPanel) + "/" + AnimTest::TypeName(type) +
                         "Btn/Label"),
                  AnimTest::TypeName(type));
    }
    // The dig's player sits on the animation's child.
    EXPECT_EQ(&test->Player(Type::Mining)->Owner(), test->AnimObject(Type::Mining)->Find("MiningAnim"));
}

TEST_F(AnimTestScene, APressReplaysItsAnimationAndAnotherHidesThePreviousOne) {
    ASSERT_TRUE(Press(Type::Mix));
    EXPECT_TRUE(test->AnimObject(Type::Mix)->ActiveSelf());
    EXPECT_TRUE(test->Player(Type::Mix)->IsPlaying("Mix"));
    EXPECT_EQ(test->PrevPlay(), static_cast<int>(Type::Mix));
    // The clip needs to be well under way before the second press. With a time close to zero, a
    // restart could not be told from a clip that simply went on.
    h.Step(30);
    const float later = test->Player(Type::Mix)->Time();
    ASSERT_GT(later, 0.2f);

    // The same button again: from the start, still shown.
    ASSERT_TRUE(Press(Type::Mix));
    EXPECT_TRUE(test->AnimObject(Type::Mix)->ActiveSelf());
    EXPECT_TRUE(test->Player(Type::Mix)->IsPlaying("Mix"));
    // Less than the earlier time, not zero: the press steps a frame after its tap, so the
    // restarted clip may already have moved on a little.
    EXPECT_LT(test->Player(Type::Mix)->Time(), later);

    // A different type now: the previous object is hidden and its player stopped as well. The
    // clip's name, SkillCutIn, is not the type's.
    ASSERT_TRUE(Press(Type::Skill));
    EXPECT_FALSE(test->AnimObject(Type::Mix)->ActiveSelf());
    EXPECT_FALSE(test->Player(Type::Mix)->IsPlaying());
    EXPECT_TRUE(test->AnimObject(Type::Skill)->ActiveSelf());
    EXPECT_TRUE(test->Player(Type::Skill)->IsPlaying("SkillCutIn"));
    EXPECT_EQ(test->PrevPlay(), static_cast<int>(Type::Skill));

    // The third type shows that the previous one is noted at each switch: it is Skill that has to
    // go now, no longer Mix.
    ASSERT_TRUE(Press(Type::Mining));
    EXPECT_FALSE(test->AnimObject(Type::Skill)->ActiveSelf());
    EXPECT_TRUE(test->AnimObject(Type::Mining)->ActiveSelf());
    EXPECT_TRUE(test->Player(Type::Mining)->IsPlaying("Mining"));
}

TEST(TestAnimationScene, ReplaysTheOnePrizeASecondAfterEachAgain) {
    qeltest::ScreenHarness h;
    // The global data and the login record are in place before the scene loads, so its start can
    // already read them.
    Domain::Core::GlobalData::Instance().Initilize();
    API::ResponseParam::LoginUserInfo info;
    info.maintutorial = "19";
    GlobalVariable::Instance()->SetLoginUserInfo(info);
    ASSERT_TRUE(h.LoadScene(TestAnimation::kSceneName));
    auto* test = eng::Scenes::ActiveRoot<TestAnimation>();
    ASSERT_NE(test, nullptr);
    h.Step();
    GoldStoneGachaAnimManager* anim = test->Animation();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(test->Starts(), 1);
    EXPECT_TRUE(anim->IsAnimationPlaying());

    const std::string result = std::string(TestAnimation::kAnimationPath) + "/Camera03/";
    // The second round shows that the restart can itself be restarted. Starts is 1 after loading,
    // 2 after the first Again and 3 after the second.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // Taps through the flourishes and the reveal to the final screen.
        for (int i = 0; i < 1200 && !anim->IsTransitionAnimation(GoldStoneGachaAnimState::Result); ++i) {
            // One tap in every ten frames, so at most 120 within the limit of 1200. The loop also
            // ends when the limit runs out, which is why the state is asserted again after it.
            if (i % 10 == 0) h.TapAt({360, 620});
            h.Step();
        }
        ASSERT_TRUE(anim->IsTransitionAnimation(GoldStoneGachaAnimState::Result));
        h.Step(30);
        ASSERT_TRUE(anim->IsAgainShown());
        EXPECT_EQ(anim->Capsules().Shown(), 1) << "the one fixed prize";
        // Taken before the tap, so the measured wait includes the tap's own frames. That is why
        // the lower bound is the exact delay while the upper one allows 0.15 seconds more.
        const double tapped = eng::Time::TimeSinceStart();
        ASSERT_TRUE(h.Tap(result + "AgainButton"));
        h.Step();
        // The log is counted over the whole test, so a count equal to the round means one line for
        // each tap.
        EXPECT_EQ(h.Log().Count("######### Again"), round);
        // The old animation must be seen stopped first. If it were still playing, the wait below
        // would end at once and measure nothing.
        EXPECT_FALSE(anim->IsAnimationPlaying());
        ASSERT_TRUE(h.StepUntil([&] { return anim->IsAnimationPlaying(); }, 300, "the restart"));
        // A second of game time from the frame the tap lands in, give or take its frames.
        const double waited = eng::Time::TimeSinceStart() - tapped;
        EXPECT_GE(waited, TestAnimation::kAgainDelaySeconds);
        EXPECT_LT(waited, TestAnimation::kAgainDelaySeconds + 0.15);
        EXPECT_EQ(test->Starts(), round + 1);
    }
    EXPECT_EQ(h.Log().Count("######### End"), 0);
}

}  // namespace
}  // namespace Qel::Debug

#endif
