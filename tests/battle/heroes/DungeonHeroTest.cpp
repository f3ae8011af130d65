// The hero in the corridor, on his figure from the hero template with sheets made in memory
// and the sample hero-type layouts: the commands and what refuses them, the waits drawn from
// the game's generator, the attack that repeats, the bones and the one defeat report, the
// poison spread over its time, paralysis, the hearts, the freeze, and where the attack
// effect sits on a 720 by 1240 screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/heroes/DungeonHero.h"
#include "battle/heroes/DungeonParent.h"
#include "battle/heroes/EndlessDungeon.h"
#include "battle/heroes/HeroEffect.h"
#include "core/CRandom.h"
#include "core/assets/AnimTextureInfo.h"
#include "core/libdef.h"
#include "domain/HeroTypeUtility.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Texture.h"
#include "masterdata/MasterCsvHeroAnimation.h"
#include "support/ScreenHarness.h"
#include "support/battle/HeroFakes.h"

namespace {

using namespace Qel::Battle;
using namespace Qel::Data::Master::Csv;
using Qel::Domain::Hero::HeroType;
using Qel::Domain::Hero::HeroTypeHero;
using Qel::Domain::Hero::HeroTypeMaou;

// About 33.3 ms, one frame at 30 frames a second. The countdown tests further down lean on its
// whole part, 33.
constexpr float kHeroFrameMs = 1000.f / 30.f;

using FakeController = qeltest::FakeDungeonParent;

// The hero's field as far as the hero asks it: voices, poison slices, the blow's answer.
struct RecordingField : EndlessDungeon {
    // The field starts with 50 hit points, the figure the poison test counts down from, and gets
    // no fourth argument to work with.
    explicit RecordingField(DungeonParent* main)
        : EndlessDungeon(main, HeroTypeHero, 50, nullptr) {}
    void PlayHeroVoice(int index) override { voices.push_back(index); }
    // Notes the slice and then passes it on, so the hit points really fall. The note holds the
    // damage asked for, which can be more than the points lost.
    void PoisonDamage(int damage) override {
        slices.push_back(damage);
        EndlessDungeon::PoisonDamage(damage);
    }
    // True tells the hero to strike again. With repeats at 2 the answers run true, true, false,
    // which makes three blows; with the default 0 the first blow is also the last.
    bool HeroFinishAttack() override { return ++blows <= repeats; }
    std::vector<int> voices, slices;
    int blows = 0;
    int repeats = 0;
};

// A plain white sheet. No test reads its pixels, so the size alone has to suit the cells cut from
// it.
std::shared_ptr<eng::Texture> Sheet(int w, int h) {
    return std::shared_ptr<eng::Texture>(eng::Texture::Solid(w, h, eng::Color::White()));
}

class HeroTest : public ::testing::Test {
protected:
    // Builds the scene and one hero of the given type. Each test calls this first, because figure,
    // effects and hero are null until then.
    void Make(HeroType type) {
        ASSERT_TRUE(h.BuildScene([&] {
            root = eng::GameObject::Create("Root");
            // The figure comes from the game's own template, so the child names the tests look up,
            // such as AttackEffect or HeartEffect0, are the template's.
            figure = eng::Instantiate(EndlessDungeon::kHeroTemplate, root);
            effects = eng::GameObject::Create("HeroEffects", root);
            auto* holder = effects->AddComponent<HeroEffect>();
            // One effect per state, appended in index order, so that position i in stateEffects
            // belongs to state i. Leaving one out would shift all that follow.
            for (int i = 0; i < HeroEffectStateMax; ++i) {
                auto* info = eng::GameObject::Create("E" + std::to_string(i), effects)
                                 ->AddComponent<Qel::AnimTextureInfo>();
                info->AnimeTex = Sheet(256, 64);
                info->MaxIndex = 4;
                info->AnimSpeed = 2;
                // Four cells across and one down: the 256 by 64 sheet gives four pictures of 64 by
                // 64, which agrees with MaxIndex.
                info->HVNum = {4, 1};
                holder->stateEffects.emplace_back(info);
            }
        }));
        ASSERT_NE(figure, nullptr);
        // The hero keeps to the recording field, so his voices, poison slices and blows end up in
        // the lists and counters the tests read.
        hero = std::make_unique<DungeonHero>(&field, type);
        EndlessDungeon::BindHeroObject(*hero, figure, 1, 0.f);
        hero->SetHeroEffect(effects->GetComponent<HeroEffect>());
        hero->AddHeroTexture(std::make_unique<HeroTexture>(
            1, HeroAnimTexture::TextureList{Sheet(1024, 512), Sheet(1024, 512), Sheet(64, 64)},
            type, HeroAnimationMax, 0, 0, 0, 0));
        // The same four-cell strip is added twice. Without these textures the attack test would
        // fail at its IsAttackEffect check.
        for (int i = 0; i < 2; ++i)
            hero->AddAttackEffectTexture(
                std::make_unique<HeroTexture>(0, HeroAnimTexture::TextureList{Sheet(256, 64)}, type,
                                              HeroAnimationMax, 4, 4, 1, 2));
    }
    // One frame as the battle runs it: the animators' update, then the hero's step.
    void Tick(int frames = 1, float elapsed = kHeroFrameMs) {
        for (int i = 0; i < frames; ++i) {
            h.Step(1);
            hero->Process(elapsed);
        }
    }
    // Frames until pred holds (at most limit); -1 when it never does.
    int TicksUntil(const std::function<bool()>& pred, int limit = 400) {
        // Counting starts at 1 and pred is asked after each frame, not before the first. A result
        // of 1 therefore means that the very next frame was enough, even if pred held already.
        for (int i = 1; i <= limit; ++i) {
            Tick();
            if (pred()) return i;
        }
        return -1;
    }
    bool HeroAnimationEnded() const {
        return figure->GetComponent<Qel::AnimationInfo>()->IsEndAnimation();
    }
    eng::GameObject* Child(const std::string& name) const { return figure->Find(name); }

    // The order of these members matters. The field takes the address of main, so main stands
    // before it, and the hero comes last so that he is destroyed first, while his field,
    // controller and scene still exist.
    qeltest::ScreenHarness h;
    FakeController main;
    RecordingField field{&main};
    eng::GameObject* root = nullptr;
    eng::GameObject* figure = nullptr;
    eng::GameObject* effects = nullptr;
    std::unique_ptr<DungeonHero> hero;
};

// All cases run on one hero. Each writes its starting state straight in, gives the command, and
// then compares both the answer and the state left behind.
TEST_F(HeroTest, EachCommandIsRefusedInTheStatesThatForbidIt) {
    struct Case {
        const char* what;
        HeroState from;
        // The walk and sleep commands are wrapped to return true whatever happens, so for those
        // cases the state afterwards is the real check.
        std::function<bool(DungeonHero&, RecordingField&, FakeController&)> command;
        bool accepted;
        HeroState after;
    };
    const auto attack = [](HeroAttackDir dir) {
        return [dir](DungeonHero& hero, RecordingField& field, FakeController&) {
            return hero.BeginAttack(dir, &field);
        };
    };
    const auto dead = [](DungeonHero& hero, RecordingField&, FakeController& main) {
        return hero.BeginDead(&main);
    };
    const std::vector<Case> cases = {
        {"attack down from a stop", HeroStateStop, attack(HeroAttackDown), true,
         HeroStateAttackDown},
        {"attack left while attacking up", HeroStateAttackUp, attack(HeroAttackLeft), true,
         HeroStateAttackHorz},
        {"attack while dead", HeroStateDead, attack(HeroAttackUp), false, HeroStateDead},
        {"attack in bones", HeroStateBone, attack(HeroAttackDown), false, HeroStateBone},
        {"attack in the special attack", HeroStateSpecialAttack, attack(HeroAttackUp), false,
         HeroStateSpecialAttack},
        {"attack while attacking down", HeroStateAttackDown, attack(HeroAttackLeft), false,
         HeroStateAttackDown},
        {"attack while attacking sideways", HeroStateAttackHorz, attack(HeroAttackDown), false,
         HeroStateAttackHorz},
        {"death while dead", HeroStateDead, dead, false, HeroStateDead},
        {"death without a controller", HeroStateWalkDown,
         [](DungeonHero& hero, RecordingField&, FakeController&) {
             return hero.BeginDead(nullptr);
         },
         false, HeroStateWalkDown},
        {"walk down in bones", HeroStateBone,
         [](DungeonHero& hero, RecordingField&, FakeController&) {
             hero.BeginWalkDown();
             return true;
         },
         true, HeroStateBone},
        {"wait while waiting keeps the count", HeroStateWait,
         [](DungeonHero& hero, RecordingField&, FakeController&) {
             hero.BeginWait(77, false);
             // The state was set directly, with no count of 77 behind it. A count other than 77
             // shows that the second wait was ignored.
             return hero.WaitCount() != 77;
         },
         true, HeroStateWait},
        {"walk up while dead", HeroStateDead,
         [](DungeonHero& hero, RecordingField&, FakeController&) {
             hero.BeginWalkUp();
             return true;
         },
         true, HeroStateWalkUp},
        {"sleep in bones", HeroStateBone,
         [](DungeonHero& hero, RecordingField&, FakeController&) {
             hero.BeginSleep();
             return true;
         },
         true, HeroStateBone},
    };
    Make(HeroTypeHero);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Bypasses the commands on purpose: some of these states could not be reached from the one
        // the previous case left behind.
        hero->SetHeroState(c.from);
        EXPECT_EQ(c.command(*hero, field, main), c.accepted);
        EXPECT_EQ(hero->State(), c.after);
    }
    // Refused while the controller still sets its hero up.
    hero->SetHeroState(HeroStateWalkDown);
    // A walking hero is neither dead nor in bones, so the controller's flag is what refuses the
    // death here.
    main.initHero = true;
    EXPECT_FALSE(hero->BeginDead(&main));
    // Still 0 after all the cases too: no refused death may start the bonus. An accepted one
    // counts 1, as the bones test shows.
    EXPECT_EQ(main.bonus, 0);
}

TEST_F(HeroTest, AWaitWithoutWalkingPausesByTheGeneratorReportsOnceAndPausesAgain) {
    Make(HeroTypeHero);
    // The reports at the end of a pause go to Parent, so it has to be set before the wait begins.
    hero->Parent = &main;
    // The copy gets the same seed and foretells the game's draws. This holds while nothing else
    // draws from g_random in between; one extra draw would put the two out of step.
    Qel::libdef::g_random.SetSeed(7);
    Qel::CRandom copy(7);
    // For a draw that is not negative this gives 30 to 149 frames. A draw of 250, for example,
    // leaves 10 and makes a pause of 40.
    const int first = 30 + copy.GetI() % 120;
    // A count of -1 asks for a drawn pause, and false keeps him from walking on afterwards. A wait
    // of this kind is silent.
    hero->BeginWait(-1, false);
    EXPECT_TRUE(field.voices.empty());
    EXPECT_EQ(hero->WaitCount(), first);
    // The count falls by one a frame, and the report comes in the very frame that uses up the last
    // one.
    EXPECT_EQ(TicksUntil([&] { return main.waitToWalk == 1; }), first);
    // The wait animation plays, then a fresh pause is drawn.
    const int second = 30 + copy.GetI() % 120;
    // The count stays at 0 while the animation plays, so a positive count marks the frame in which
    // the new pause was drawn.
    ASSERT_GT(TicksUntil([&] { return hero->WaitCount() > 0; }), 0);
    EXPECT_EQ(hero->WaitCount(), second);
    EXPECT_EQ(main.waitToWalk, 1);
    EXPECT_EQ(hero->State(), HeroStateWait);
    // Counted from the frame after the draw, so the second pause runs its full length just like
    // the first.
    EXPECT_EQ(TicksUntil([&] { return main.waitToWalk == 2; }), second);
}

TEST_F(HeroTest, AWaitThatWalksOnSpeaksFirstAndWalksAfterTheWaitAnimation) {
    Make(HeroTypeHero);
    hero->Parent = &main;
    hero->BeginWait(-1, true);
    // The voice is checked before any frame has run: he speaks inside BeginWait, not when the
    // pause ends.
    EXPECT_EQ(field.voices, std::vector<int>{DungeonHero::kVoiceWalk});
    ASSERT_GT(TicksUntil([&] { return main.waitToWalk == 1; }), 0);
    // More than one frame must lie between the report and the walk, because the wait animation
    // plays in that gap.
    EXPECT_GT(TicksUntil([&] { return hero->State() == HeroStateWalkDown; }), 1);
    EXPECT_EQ(main.waitToWalk, 1);
}

TEST_F(HeroTest, TheDemonLordHasNoPauseNoShakeAndTakesNoDamage) {
    Make(HeroTypeMaou);
    hero->Parent = &main;
    hero->SetPosX(40.f);
    hero->BeginWait(-1, true);
    // The same -1 that draws a pause for the ordinary hero leaves the count at 0 here.
    EXPECT_EQ(hero->WaitCount(), 0);
    EXPECT_LE(TicksUntil([&] { return hero->State() == HeroStateWalkDown; }, 5), 3);
    // He walks on without the report, since there was no pause whose end could be reported.
    EXPECT_EQ(main.waitToWalk, 0);
    const float x = figure->LocalPosition().x;
    EXPECT_FALSE(hero->BeginDamage(1.f));
    // Four frames pass before the position is compared, so a shake that begins late would be
    // noticed as well.
    Tick(4);
    EXPECT_EQ(figure->LocalPosition().x, x);
    EXPECT_FALSE(Child("DamageEffect")->ActiveSelf());
}

TEST_F(HeroTest, AnAttackThatKeepsLandingLoopsAndBooksItsEffectEachTime) {
    Make(HeroTypeHero);
    ASSERT_TRUE(hero->IsAttackEffect());
    // Two more blows after the first, so three in all before the field answers no.
    field.repeats = 2;
    eng::GameObject* effect = Child("AttackEffect");
    ASSERT_TRUE(hero->BeginAttack(HeroAttackDown, &field));
    int shown = 0;
    const int timing = Qel::Domain::Hero::HeroTypeUtility::GetEffectAnimTiming(HeroTypeHero, true);
    // Ends when the hero falls back to waiting. The limit of 300 frames keeps an attack that never
    // ends from hanging the test.
    for (int frame = 1; frame <= 300 && hero->State() != HeroStateWait; ++frame) {
        Tick();
        if (effect->ActiveSelf()) {
            if (shown == 0) {
                // A timing of 5, for example, puts the effect on frame 6. Only the first showing
                // is checked, as later ones count from their own repeat.
                EXPECT_EQ(frame, timing + 1) << "the effect starts on the (timing + 1)th update";
            }
            ++shown;
            // Hidden by hand, so that the next showing can be told from this one and each is
            // counted once.
            effect->SetActive(false);
        }
    }
    EXPECT_EQ(field.blows, 3);
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(hero->State(), HeroStateWait);
    // Read in the frame that entered the wait, before the count has begun to fall.
    EXPECT_EQ(hero->WaitCount(), DungeonHero::kAfterAttackWait);
    // After the 20 frames and the wait animation he walks on.
    EXPECT_GT(TicksUntil([&] { return hero->State() == HeroStateWalkDown; }), 20);
}

TEST_F(HeroTest, TheBonesComeOnTheFourteenthUpdateAndTheDefeatIsReportedOnce) {
    Make(HeroTypeHero);
    ASSERT_TRUE(hero->BeginDead(&main));
    EXPECT_EQ(field.voices, std::vector<int>{DungeonHero::kVoiceDead});
    EXPECT_EQ(main.bonus, 1);
    // Runs to the frame in which the death animation is first seen at its end; the count of
    // updates below starts there.
    ASSERT_GT(TicksUntil([&] { return HeroAnimationEnded(); }), 0);
    // The update in which the animation is seen to have ended is the first after its end.
    int updates = 1;
    while (hero->State() != HeroStateBone && updates < 40) {
        Tick();
        ++updates;
    }
    // The first update was counted before the loop, so thirteen more frames ran inside it.
    EXPECT_EQ(updates, 14);
    // Reaching the bones and reporting the defeat are two steps: the report follows one frame
    // later, and ten further frames do not repeat it.
    EXPECT_EQ(main.dead, 0);
    Tick();
    EXPECT_EQ(main.dead, 1);
    Tick(10);
    EXPECT_EQ(main.dead, 1);
}

TEST_F(HeroTest, PoisonIsSpreadOverItsTimeAndNeverTakesTheLastHitPoint) {
    Make(HeroTypeHero);
    hero->SetHeroState(HeroStateWalkDown);
    // The controller's clock, in milliseconds, matches the 2 seconds given to SetPoison. The
    // damage dealt follows from how much of it is left.
    main.pauseTime = 2000;
    hero->SetPoison(true, 0.1f, 2.f);
    EXPECT_EQ(hero->PoisonDamageLeft(), 10);
    int dealt = 0;
    while (main.pauseTime > 0) {
        Tick(1, 150.f);
        // Summed afresh each frame, since the slices list already holds everything dealt so far.
        dealt = 0;
        for (int s : field.slices) dealt += s;
        const int remaining = std::max(main.pauseTime, 0);
        // What is still owed is rounded up, so damage lags behind the clock. After one frame 1850
        // ms remain, 9.25 rounds up to 10 and nothing is dealt; after two, 1700 ms give 8.5,
        // rounded up to 9, and 1 point is dealt.
        EXPECT_EQ(dealt, 10 - static_cast<int>(std::ceil(10.0 * remaining / 2000.0)))
            << "at " << remaining << " ms";
    }
    EXPECT_EQ(dealt, 10);
    EXPECT_FALSE(hero->IsPoison());
    // 50 points less the 10 dealt.
    EXPECT_EQ(field.getHitPoint(), 40);

    // A hero who attacks takes none; a duration of 0 deals it all at once, keeping 1 point.
    field.slices.clear();
    hero->SetHeroState(HeroStateAttackUp);
    main.pauseTime = 1000;
    hero->SetPoison(true, 0.5f, 1.f);
    Tick(5, 150.f);
    EXPECT_TRUE(field.slices.empty());
    // The attack holds the clock as well as the damage, so the poison is put off and not
    // shortened.
    EXPECT_EQ(main.pauseTime, 1000);
    hero->SetPoison(false);
    hero->SetHeroState(HeroStateWait);
    main.pauseTime = 500;  // the clock of another status: no duration still means at once
    hero->SetPoison(true, 0.5f, 0.f);
    Tick();
    // One slice with the full 50, although only 40 points were left. The field keeps the last
    // point, so he ends at 1 and not at -10.
    EXPECT_EQ(field.slices, std::vector<int>{50});
    EXPECT_EQ(field.getHitPoint(), 1);
}

TEST_F(HeroTest, ParalysisHoldsTheClockAndClearingItAlwaysReports) {
    Make(HeroTypeHero);
    hero->SetParalyze(false);
    // He was not paralysed, and the end is reported all the same. That is why the count below
    // reaches 2.
    EXPECT_EQ(main.finishPalsy, 1);
    main.pauseTime = 100;
    hero->SetParalyze(true);
    EXPECT_TRUE(main.pauseHeld);
    EXPECT_EQ(hero->State(), HeroStateWalkDown);
    EXPECT_TRUE(Child("ParalyzeEffect")->ActiveSelf());
    // Three frames take 99 ms and leave 1, so the fourth frame ends it.
    EXPECT_EQ(TicksUntil([&] { return !hero->IsParalyze(); }), 4);  // 100 ms of 33 ms frames
    EXPECT_EQ(main.finishPalsy, 2);
    EXPECT_FALSE(Child("ParalyzeEffect")->ActiveSelf());
}

TEST_F(HeroTest, SleepLastsItsClockAndTheWakingIsReportedOnceAsHeWalksOn) {
    Make(HeroTypeHero);
    main.pauseTime = 1000;  // no poison: the sleep's clock alone decides
    hero->BeginSleep();
    // The animation of falling asleep runs first and takes nothing from the clock: the full second
    // is still there when he sleeps.
    ASSERT_GT(TicksUntil([&] { return hero->State() == HeroStateSleeping; }), 0);
    EXPECT_TRUE(main.pauseHeld);
    // 1000 ms in frames of 33 whole milliseconds.
    EXPECT_EQ(TicksUntil([&] { return hero->State() == HeroStateWake; }), 31);
    ASSERT_GT(TicksUntil([&] { return main.finishSleep > 0; }), 0);
    // Waking has an animation of its own. The report comes when he is walking again, not when the
    // clock runs out.
    EXPECT_EQ(hero->State(), HeroStateWalkDown);
    EXPECT_FALSE(hero->IsSleep());
    Tick(10);
    EXPECT_EQ(main.finishSleep, 1);
}

TEST_F(HeroTest, HeartsStartOnceAndComeUpFourFramesApart) {
    Make(HeroTypeHero);
    hero->SetHeroState(HeroStateWalkDown);
    hero->SetHeart(true);
    Tick(2);
    // A restart here would push heart 1 back from frame 4 to frame 6 and the later ones with it.
    hero->SetHeart(true);  // no restart
    std::vector<int> appeared(4, -1);
    for (int frame = 3; frame <= 20; ++frame) {
        Tick();
        // Keeps the first frame in which each heart is seen. Sampling begins at frame 3, so a
        // heart that was up earlier is entered as 3.
        for (int i = 0; i < 4; ++i)
            if (appeared[i] < 0 && Child("HeartEffect" + std::to_string(i))->ActiveSelf())
                appeared[i] = frame;
    }
    EXPECT_TRUE(Child("HeartEffect0")->ActiveSelf());
    // Heart 0 was up by the first frames; the others after 4, 8 and 12 frames.
    EXPECT_EQ(appeared[0], 3);
    EXPECT_EQ(appeared[1], 4);
    EXPECT_EQ(appeared[2], 8);
    EXPECT_EQ(appeared[3], 12);
    // The outer hearts stand equally far to the left and right of the figure's middle.
    EXPECT_EQ(Child("HeartEffect0")->LocalPosition().x, -21.f);
    EXPECT_EQ(Child("HeartEffect3")->LocalPosition().x, 21.f);
}

TEST_F(HeroTest, AFreezeHoldsTheStateMachinePoisonAndShakeAndKeepsItsFirstRecord) {
    Make(HeroTypeHero);
    hero->SetHeroState(HeroStateWalkDown);
    // Less than two frames' worth of clock. Without the freeze the paralysis would run out within
    // the ten frames below.
    main.pauseTime = 50;
    hero->SetParalyze(true);
    auto* palsy = Child("ParalyzeEffect")->GetComponent<Qel::AnimationInfo>();
    hero->SetPoison(true, 0.1f, 1.f);
    hero->BeginShake();
    const float x = figure->LocalPosition().x;
    hero->AllAnimationStop();
    hero->AllAnimationStop();  // the second sees the paralysis stopped: its record must not win
    EXPECT_FALSE(palsy->AnimationFlag);
    Tick(10);
    EXPECT_EQ(main.pauseTime, 50);
    EXPECT_TRUE(field.slices.empty());
    EXPECT_TRUE(hero->IsParalyze());
    EXPECT_EQ(figure->LocalPosition().x, x);
    hero->AllAnimationStart();
    // The flag comes back from the first stop's record. The second stop found it already off, and
    // restoring from that would leave the effect standing still.
    EXPECT_TRUE(palsy->AnimationFlag);
    Tick();
    // One frame is enough to show that the clock runs again after the release.
    EXPECT_LT(main.pauseTime, 50);
}

TEST_F(HeroTest, TheAttackEffectSitsByTheScreensAspect) {
    Make(HeroTypeHero);
    EXPECT_FLOAT_EQ(hero->Correction(), 0.96875f);
    ASSERT_TRUE(hero->BeginAttack(HeroAttackDown, &field));
    Tick();
    const eng::Vec2 off = Qel::Domain::Hero::HeroTypeUtility::GetEffectAnimOffestDown(HeroTypeHero);
    const eng::Vec3 at = Child("AttackEffect")->LocalPosition();
    EXPECT_FLOAT_EQ(at.x, off.x);
    // The offset counts downwards, hence the minus, and only y is scaled: an offset of 32 would
    // put the effect at -31, while x is taken as it is.
    EXPECT_FLOAT_EQ(at.y, -off.y * 0.96875f);
}

}  // namespace
