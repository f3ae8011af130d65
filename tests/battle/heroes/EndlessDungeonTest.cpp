// The hero field on the battle scene's hero panel, beside a controller and a monster list
// that stand in: the heroes' facing, the walk-in and the drop through the door, speech,
// what a field without a hero does, the target marks, the counter-attack, the corridor's
// scroll, the dragon flag, and what set-up readies on the panel (the change effects above
// the board, the bonus, the fade mask, the tutorial's guide at the counter).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/heroes/EndlessDungeon.h"
#include "core/CRandom.h"
#include "core/libdef.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "puzzle/board/PuzzleMain.h"
#include "puzzle/effects/BlockMarkEffects.h"
#include "puzzle/scene/PuzzleTask.h"
#include "support/battle/BattleHarness.h"
#include "support/battle/HeroFakes.h"

namespace {

using namespace Qel::Battle;
using Qel::Domain::Hero::HeroTypeHero;
using Qel::Domain::Hero::HeroTypeMaou;

constexpr float kDungeonFrameMs = 1000.f / 30.f;
// The three paths build on one another. If a node on the way is renamed in the scene, each path
// that contains it has to change too.
constexpr const char* kDungeonPanel = "UI Root/Camera/Panel";
constexpr const char* kIntro = "UI Root/Camera/Panel/Introduction";
constexpr const char* kHolder = "UI Root/Camera/Panel/Introduction/HeroPanel/ScrollObjHeroMain";

// A field with the constructors of the real one. It notes voices instead of playing them and lets
// a test swap a hero.
struct TestField : EndlessDungeon {
    using EndlessDungeon::EndlessDungeon;
    void PlayHeroVoice(int index) override { voices.push_back(index); }
    // The hero at index becomes the demon lord.
    void MakeMaou(int index) {
        // The old hero is destroyed by the assignment, so a pointer or reference to him taken
        // earlier must not be used afterwards.
        heroes_[static_cast<size_t>(index)] = std::make_unique<DungeonHero>(this, HeroTypeMaou);
    }
    std::vector<int> voices;
};

class HeroFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.PrepareBattle();
        // The puzzle scene has to be loaded first: the field's SetUp works on the panel in it, and
        // the registry is taken from its task.
        ASSERT_TRUE(h.LoadPuzzle());
        field = std::make_unique<TestField>(&main, HeroTypeHero, 100, h.Task()->Registry());
        field->SetUp();
        ASSERT_TRUE(field->IsSetUp());
        field->SetMonsterList(&monsters);
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            h.Step(1);
            // The scene moves on before the field's step, so the field sees this frame's
            // animations.
            field->Process(kDungeonFrameMs, false);
        }
    }
    eng::GameObject* Figure(int index) const {
        return h.Find(std::string(kHolder) + "/Hero" + std::to_string(index));
    }
    // Binds hero 0 and lets him stand at his place.
    void StandFirstHero() {
        // Afterwards hero 0 stands at (0, 120) in the stop state, and finishMove has been counted
        // once. Tests that count it again must set it back to 0.
        field->InitializeHero(false, false);
        // MoveHero does one frame of the walk and answers true on arrival. The walk takes 30
        // calls, so the limit of 40 leaves some room.
        for (int i = 0; i < 40 && !field->MoveHero(kDungeonFrameMs, &main); ++i) h.Step(1);
    }

    // The field holds pointers to the controller, the monster list and the scene's registry. It is
    // declared last so that it goes first.
    qeltest::BattleHarness h;
    qeltest::FakeDungeonParent main;
    qeltest::FakeMonsterList monsters;
    std::unique_ptr<TestField> field;
};

TEST_F(HeroFieldTest, TheFirstHeroFacesTheOtherWayAndWalksInFromTheSide) {
    for (int i = 0; i < EndlessDungeon::kHeroNum; ++i) {
        field->SetHeroData(i, 100, 10, false);
        // A negative x scale mirrors the figure. Only the sign differs between the heroes, the
        // size is the same.
        EXPECT_FLOAT_EQ(Figure(i)->LocalScale().x, i == 0 ? -1.333333f : 1.333333f) << i;
        EXPECT_FLOAT_EQ(Figure(i)->LocalScale().y, 1.333333f);
    }
    // Heroes start one mask width to the side, at twice the mask's clip centre.
    EXPECT_EQ(field->HeroStartPos(), (eng::Vec2{-720.f, 240.f}));
    EXPECT_EQ(field->getHeroPosY(), 120.f);

    // A field of its own for the walk, since the loop above has already set data on the heroes of
    // the fixture's field.
    auto walker = std::make_unique<TestField>(&main, HeroTypeHero, 100, h.Task()->Registry());
    walker->SetUp();
    // Placed again each frame while the stage's first line shows: bound once.
    for (int i = 0; i < 3; ++i) walker->InitializeHero(false, false);
    // Both this count and the number of children would grow if each call bound the figure anew, so
    // they show that the second and third calls added nothing.
    EXPECT_EQ(walker->Hero()->StateEffectCount(), 12);
    eng::GameObject* figure = Figure(0);
    EXPECT_EQ(figure->ChildCount(), 14);
    EXPECT_TRUE(figure->ActiveSelf());
    EXPECT_EQ(walker->GetHeroState(), HeroStateWalkHorz);
    EXPECT_FLOAT_EQ(figure->LocalPosition().x, -720.f);
    int frames = 0;
    // The call that answers true ends the loop before frames is raised, which is why 1 is added
    // below: 29 rounds and the last call make 30.
    while (!walker->MoveHero(kDungeonFrameMs, &main) && frames < 60) {
        h.Step(1);
        ++frames;
        if (frames < 30) {
            // The arrival may not be reported early: the controller hears of it once, with the
            // last step.
            EXPECT_EQ(main.finishMove, 0) << frames;
        }
    }
    EXPECT_EQ(frames + 1, 30);
    EXPECT_EQ(main.finishMove, 1);
    EXPECT_FLOAT_EQ(figure->LocalPosition().x, 0.f);
    EXPECT_FLOAT_EQ(figure->LocalPosition().y, 120.f);
    EXPECT_EQ(walker->GetHeroState(), HeroStateStop);
    // The standing hero's depth is the panel's own plus the corridor's layer for him, so it moves
    // along if the panel's depth changes.
    EXPECT_FLOAT_EQ(walker->Hero()->TargetHeroTexture()->Depth(),
                    walker->HeroPanelDepth() + static_cast<float>(DungeonScroll::GoingHero));
    EXPECT_FLOAT_EQ(walker->Hero()->Correction(), 0.96875f);
}

TEST_F(HeroFieldTest, TheNextHeroDropsInThroughTheDoor) {
    StandFirstHero();
    // The first hero's walk-in has already reported an arrival. Clearing the count lets the drop
    // be checked for exactly one.
    main.finishMove = 0;
    // Hero 1 takes over with 80 hit points, which become both his present value and his maximum,
    // and a counter of 7.
    field->ResetHero(HeroTypeHero, 1, 80, 7);
    EXPECT_FALSE(Figure(0)->ActiveSelf());
    EXPECT_TRUE(Figure(1)->ActiveSelf());
    EXPECT_EQ(field->getHitPoint(), 80);
    EXPECT_EQ(field->getHitPointMax(), 80);
    EXPECT_EQ(field->Turn(), 7);
    const float door = field->Corridor()->DoorPosition();
    // He begins at the height of the door, which is read from the corridor and not written down
    // here.
    EXPECT_FLOAT_EQ(Figure(1)->LocalPosition().y, door);
    int frames = 1;
    while (!field->MoveHero(kDungeonFrameMs, &main) && frames < 60) {
        h.Step(1);
        ++frames;
    }
    // The count started at 1, so it includes the call that answered true. The drop takes half as
    // many calls as the walk-in.
    EXPECT_EQ(frames, 15);
    EXPECT_EQ(main.finishMove, 1);
    EXPECT_FLOAT_EQ(Figure(1)->LocalPosition().y, 120.f);
}

TEST_F(HeroFieldTest, SpeechNeedsAHeroWhoIsNotTheDemonLordAndAText) {
    // No hero is bound yet, so even a proper text is dropped.
    field->BeginHeroMessage("no one speaks", eng::Color::White(), 1, true);
    EXPECT_FALSE(field->IsHeroMessage());
    StandFirstHero();
    field->BeginHeroMessage("", eng::Color::White(), 1, true);
    EXPECT_FALSE(field->IsHeroMessage());
    field->BeginHeroMessage("first", eng::Color::White(), 1, true);
    // With false as the last argument a running message is left alone; the next call passes true
    // and takes its place.
    field->BeginHeroMessage("second", eng::Color::White(), -1, false);
    EXPECT_EQ(field->Message(), "first");
    field->BeginHeroMessage("third", eng::Color::White(), -2, true);
    EXPECT_EQ(field->Message(), "third");

    // Clears the third message. Otherwise it would still be showing and the check on the demon
    // lord below could not tell a refusal from an old text.
    field->StopHeroMessage();
    field->MakeMaou(1);
    field->SetHeroData(1, 100, 10, false);
    field->BeginHeroMessage("the demon lord", eng::Color::White(), 1, true);
    EXPECT_FALSE(field->IsHeroMessage());
}

TEST_F(HeroFieldTest, WithoutAHeroForwardersDoNothingAndQueriesAnswerFalse) {
    // SetUp has run but InitializeHero has not, so there is no hero to pass these calls to. None
    // of them may crash or speak.
    field->BeginWait(-1, true);
    field->BeginWalkDown();
    field->BeginWalkHorz(true);
    field->BeginHeroDead();
    field->BeginCatchEffect();
    field->SetHeroWakeWalk(true);
    field->AnimationStop();
    field->AnimationStart();
    field->BeginHeroAttack(&main);
    Tick(3);
    EXPECT_FALSE(field->IsHeroSleep());
    EXPECT_FALSE(field->IsHeroPalsy());
    EXPECT_FALSE(field->IsHeroBone());
    EXPECT_FALSE(field->IsHeroWait());
    EXPECT_FALSE(field->IsHeroWalkDown());
    EXPECT_FALSE(field->IsHeroSpecialAttack());
    EXPECT_FALSE(field->HeroAttack());
    EXPECT_EQ(field->GetHeroType(), 0);
    // Without a hero the position is still answered: the place where one would stand.
    EXPECT_EQ(field->getHeroPos(), (eng::Vec2{0.f, 120.f}));
    EXPECT_TRUE(field->voices.empty());
}

TEST_F(HeroFieldTest, SetUpLiftsTheChangeEffectsAboveTheBoardAndReadiesTheBonusAndMask) {
    // The change effects keep their place on screen but leave the board's clipped panel.
    eng::GameObject* change = h.Find(std::string(kDungeonPanel) + "/SpecialAttackPanel/Change");
    ASSERT_NE(change, nullptr);
    // The old path must come up empty, which shows that the node was moved and not copied.
    EXPECT_EQ(h.Find(std::string(kDungeonPanel) + "/Puzzle/BlockPanel/effect/Change"), nullptr);
    EXPECT_EQ(change->LocalPosition(), (eng::Vec3{0, 0, 0}));
    const eng::GameObject* board = h.Find(std::string(kDungeonPanel) + "/Puzzle/BlockPanel");
    // The local position is zero under the new parent, yet both origins land on the same point.
    // The new parent therefore has to sit exactly where the board does.
    EXPECT_EQ(change->TransformPoint({0, 0, 0}), board->TransformPoint({0, 0, 0}));

    const eng::GameObject* bonus = h.Find(std::string(kIntro) + "/BonusPanel");
    // The bonus is placed on the spot where the hero stands, taken from the field, so the two move
    // together.
    EXPECT_EQ(bonus->LocalPosition().x, field->getHeroPosX());
    EXPECT_EQ(bonus->LocalPosition().y, field->getHeroPosY());
    EXPECT_EQ(bonus->Find("BonusLabel")->GetComponent<eng::ui::Label>()->Text(), "");
    const auto* mask =
        h.Find(std::string(kIntro) + "/FadePanel/FadeMask")->GetComponent<eng::ui::Sprite>();
    // The mask covers the whole screen from the start but is fully transparent, so it hides
    // nothing until something raises its alpha.
    EXPECT_EQ(mask->color.a, 0.f);
    EXPECT_EQ(mask->Width(), 720.f);
    EXPECT_EQ(mask->Height(), 1240.f);

    // The counter's caption shows with the gauge only.
    eng::GameObject* caption = h.Find(std::string(kIntro) + "/AttackLabel");
    // Off, on and off again, so that both switching on and switching off are seen, whatever the
    // caption's state was before.
    for (bool shown : {false, true, false}) {
        field->DispHeroGauge(shown);
        field->Draw();
        EXPECT_EQ(caption->ActiveSelf(), shown);
    }
}

TEST_F(HeroFieldTest, TheTutorialGuideIsMadeOnceUnderTheCounterCaptionAndToggled) {
    const eng::GameObject* guide =
        h.Find(std::string(kDungeonPanel) + "/Templates/HeroAttackGuide");
    ASSERT_NE(guide, nullptr);
    // A null template with no guide made yet has to pass quietly.
    field->SetDisplayGuide(true, nullptr);  // nothing to copy yet: nothing shown
    EXPECT_EQ(field->TutorialGuide(), nullptr);

    const eng::GameObject* caption = h.Find(std::string(kIntro) + "/AttackLabel");
    // Taken before the guide exists, so that the last check can tell one copy from several.
    const size_t children = caption->Children().size();
    field->SetDisplayGuide(true, guide);
    eng::GameObject* made = field->TutorialGuide();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), caption);
    EXPECT_EQ(made->LocalPosition(), (eng::Vec3{0, 0, 0}));
    EXPECT_TRUE(made->ActiveSelf());
    field->SetDisplayGuide(false, guide);
    // Once the guide is made the template is no longer needed: hiding works with null too, and the
    // same copy is kept.
    field->SetDisplayGuide(false, nullptr);
    EXPECT_EQ(field->TutorialGuide(), made);
    EXPECT_FALSE(made->ActiveSelf());
    EXPECT_EQ(caption->Children().size(), children + 1);
}

TEST_F(HeroFieldTest, ThirtyFiveTargetMarksAtMost) {
    // Fills a grid of 7 columns and 5 rows, one mark per cell: i = 9 gives column 2, row 1.
    for (int i = 0; i < EndlessDungeon::kTargetMarks; ++i)
        EXPECT_TRUE(field->ShowTargetMark(i % 7, i / 7));
    // All marks are in use, so the call is refused, even for a cell that already carries one.
    EXPECT_FALSE(field->ShowTargetMark(0, 0));
    EXPECT_EQ(field->TargetMarksShown(), 35);
    field->StopTargetEffect();
    // Stopping gives every mark back, so showing one works again.
    EXPECT_TRUE(field->ShowTargetMark(3, 3));
}

TEST_F(HeroFieldTest, ATargetMarkTurnsOverItsCellAndTakesANewTurnTimeOnlyWhileShowing) {
    ASSERT_TRUE(field->ShowTargetMark(2, 1));
    // The first mark shown uses effect 0. Effect 1 stays unused and serves as the comparison.
    Qel::Puzzle::BlockBrightEffect* shown = field->TargetMarkEffect(0);
    Qel::Puzzle::BlockBrightEffect* idle = field->TargetMarkEffect(1);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Sprite()->SpriteName(), "puz_block_target");
    // Counts 3, 2 and 1 give 30, 20 and 10 frames a turn.
    field->ChangeTargetEffect(30 * 2 / 3);
    // The new time of 20 reaches the showing mark only; an idle one keeps its 30.
    EXPECT_EQ(idle->interval, 30);
    // Thirty frames are one full turn at the old time, so the ten frames that follow fall into a
    // turn at the new one.
    Tick(30);
    field->Draw();
    EXPECT_TRUE(shown->Owner().ActiveInHierarchy());
    // Cells are 100 apart: column 2 lies 200 from the board's left edge, and row 1 lies 100 along
    // the other axis.
    EXPECT_FLOAT_EQ(shown->X, Qel::Puzzle::PuzzleMain::kBoardX + 200.f);
    EXPECT_FLOAT_EQ(shown->Y, Qel::Puzzle::PuzzleMain::kBoardY + 100.f);
    Tick(10);
    field->Draw();
    // Ten of 20 frames are half a turn, 179.5 degrees. At 30 frames a turn it would be only about
    // 119.7.
    EXPECT_NEAR(shown->Owner().LocalRotation(), 359.f / 2.f, 1e-3f) << "20 frames a turn";
    field->StopTargetEffect();
    EXPECT_FALSE(shown->Owner().ActiveInHierarchy());
}

TEST_F(HeroFieldTest, AnArrivingMonsterIsStruckOnlyByAHeroWhoCan) {
    struct Case {
        const char* what;
        // Puts the hero into the situation under test. It runs after the common reset, so it has
        // to change only what its case is about.
        std::function<void(DungeonHero&, TestField&, qeltest::FakeDungeonParent&)> setup;
        bool strikes;
    };
    const std::vector<Case> cases = {
        {"walking down", [](DungeonHero& hero, TestField&, auto&) { hero.BeginWalkDown(); }, true},
        {"asleep",
         [](DungeonHero& hero, TestField&, auto&) { hero.SetHeroState(HeroStateSleeping); }, false},
        {"falling asleep",
         [](DungeonHero& hero, TestField&, auto&) { hero.SetHeroState(HeroStateSleep); }, false},
        {"waking", [](DungeonHero& hero, TestField&, auto&) { hero.SetHeroState(HeroStateWake); },
         false},
        {"paralysed", [](DungeonHero& hero, TestField&, auto&) { hero.SetParalyze(true); }, false},
        {"in the special attack",
         [](DungeonHero& hero, TestField&, auto&) { hero.SetHeroState(HeroStateSpecialAttack); },
         false},
        {"while the controller sets him up",
         [](DungeonHero& hero, TestField&, qeltest::FakeDungeonParent& main) {
             hero.BeginWalkDown();
             main.initHero = true;
         },
         false},
        {"without hit points",
         [](DungeonHero& hero, TestField& field, auto&) {
             hero.BeginWalkDown();
             // Hit points of 0 while he walks down: the state alone would let him strike, the
             // missing points stop him.
             field.SetHeroData(0, 0, 10, false);
         },
         false},
    };
    StandFirstHero();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what earlier cases left: the hit points, the paralysis, the controller's flag and
        // the monster. Without this, one refusal could carry over and hide the next.
        field->SetHeroData(0, 100, 10, false);
        DungeonHero& hero = *field->Hero();
        hero.SetParalyze(false);
        main.initHero = false;
        monsters.hp = {1};
        c.setup(hero, *field, main);
        // Taken after the setup, since a refused attack must leave the hero in the state his case
        // put him in.
        const HeroState before = hero.State();
        field->BeginHeroAttack(&main);
        EXPECT_EQ(hero.State() == HeroStateAttackDown, c.strikes);
        if (!c.strikes) {
            EXPECT_EQ(hero.State(), before);
        }
    }
}

TEST_F(HeroFieldTest, TheHeroStrikesEveryStandingMonsterUntilNoneStandsThenWalksOn) {
    StandFirstHero();
    struct Side {
        int side;
        HeroState state;
        float facing;
    };
    // Side 1 and side 2 give the same sideways attack and differ in the way he faces; side 0 is
    // struck downwards.
    for (const Side s : {Side{1, HeroStateAttackHorz, 1.f}, Side{2, HeroStateAttackHorz, -1.f},
                         Side{0, HeroStateAttackDown, 1.f}}) {
        SCOPED_TRACE(s.side);
        field->voices.clear();
        field->Hero()->BeginWalkDown();
        // Clears the blows counted for the previous side along with its monsters.
        monsters = {};
        monsters.hp = {2, 3};
        monsters.side = s.side;
        // Seeded after BeginWalkDown and right before the attack, so that the voice is the first
        // number drawn. The copy then foretells it.
        Qel::libdef::g_random.SetSeed(11 + s.side);
        Qel::CRandom copy(11 + s.side);
        field->BeginHeroAttack(&main);
        EXPECT_EQ(field->GetHeroState(), s.state);
        // The product is positive when the scale has the expected sign: -1.33 times -1 passes,
        // 1.33 times -1 does not.
        EXPECT_GT(Figure(0)->LocalScale().x * s.facing, 0.f);
        int frames = 0;
        while (field->GetHeroState() != HeroStateWait && frames++ < 300) Tick();
        // One blow hits all that stand, so the toughest monster sets the number: 2 and 3 become 1
        // and 2, then 0 and 1, then 0 and 0.
        EXPECT_EQ(monsters.blows, 3);
        EXPECT_EQ(monsters.hp, (std::vector<int>{0, 0}));
        // The repeats run on in the attack already started: only the first blow speaks.
        EXPECT_EQ(field->voices, (std::vector<int>{3 + copy.GetI() % 3}));
        EXPECT_EQ(field->Hero()->WaitCount(), DungeonHero::kAfterAttackWait);
        frames = 0;
        while (field->GetHeroState() != HeroStateWalkDown && frames++ < 300) Tick();
        // The wait animation follows the counted pause, so he needs longer than the pause itself.
        EXPECT_GT(frames, DungeonHero::kAfterAttackWait);
    }
}

TEST_F(HeroFieldTest, TheCorridorScrollsOnlyUnderAHeroWalkingFreelyInTheGame) {
    StandFirstHero();
    DungeonHero& hero = *field->Hero();
    hero.BeginWalkDown();
    // The corridor may have scrolled before, so the checks compare with this value and not with 0.
    const int start = field->Corridor()->ScrolledFrames();
    Tick(3);
    EXPECT_EQ(field->Corridor()->ScrolledFrames(), start + 3);
    // Long enough that the paralysis cannot run out during the frames below.
    main.pauseTime = 100000;
    hero.SetParalyze(true);
    // Still the walking state, so it is the paralysis and not a change of state that halts the
    // corridor.
    EXPECT_EQ(hero.State(), HeroStateWalkDown);
    Tick(3);
    EXPECT_EQ(field->Corridor()->ScrolledFrames(), start + 3);
    // Lifted again, which leaves the stopped game as the one thing holding the corridor in the
    // next check.
    hero.SetParalyze(false);
    main.gameRunning = false;
    Tick(3);
    EXPECT_EQ(field->Corridor()->ScrolledFrames(), start + 3);
    EXPECT_FALSE(field->IsScroll());
}

TEST_F(HeroFieldTest, TheDragonFlagPlaysTheDragonOnce) {
    field->m_bProcDragon = true;
    Tick();
    EXPECT_EQ(main.dragon, 1);
    // The field takes the flag back in the frame that plays the dragon, so the two further frames
    // do not play it again.
    EXPECT_FALSE(field->ProcDragon());
    Tick(2);
    EXPECT_EQ(main.dragon, 1);
}

}  // namespace
