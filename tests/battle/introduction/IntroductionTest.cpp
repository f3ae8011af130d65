// The pre-battle introduction in process on the battle fixture's stage and roster: the
// loading line and the wait for it and the heroes, the shutters' and the heroes' timing at
// both speeds, the pictures, glows and labels, the unsent-result marker on entry, and a
// sheet that never comes. The hero loader's sheets are the test's, answered when it says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "battle/heroes/DungeonHeroList.h"
#include "battle/heroes/HeroEffect.h"
#include "battle/introduction/Introduction.h"
#include "battle/introduction/IntroductionAnimation.h"
#include "core/TextID.h"
#include "core/libdef.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "puzzle/PuzzleStartData.h"
#include "support/FrameCapture.h"
#include "support/UiProbe.h"
#include "support/battle/BattleHarness.h"
#include "ui/DialogBoxManager.h"
#include "ui/anim/AnimationInfo.h"

namespace Qel::Battle {
namespace {

using qeltest::BattleHarness;
using Anim = IntroductionAnimation;
// Prefix of the object paths used below; the tests append a slash and the child's name.
constexpr const char* kIntroPanel = "UI Root/Camera/Introduction";

// Enter loads the scene and puts the test's sheet source on the hero loader; the flags below
// decide when that source answers. The members are public because the free function PlayThrough
// uses them as well as the tests.
class IntroductionTest : public ::testing::Test {
public:
    // The default roster lets TEST_F build the fixture without arguments, while a derived fixture
    // can pass other heroes. The ids have to be in the options before the harness is built, hence
    // the lambda that is called on the spot.
    explicit IntroductionTest(std::vector<int> heroIds = {1, 2, 3})
        : h([&] {
              BattleHarness::BattleOptions o;
              o.heroIds = std::move(heroIds);
              return o;
          }()) {}

    void SetUp() override { h.PrepareBattle(); }

    // Loads the scene with the test's sheet source on its loader.
    ::testing::AssertionResult Enter() {
        auto loaded =
            h.LoadScene(Introduction::kSceneName, eng::SceneArgs::Of(PuzzleStartData::Current()));
        if (!loaded) return loaded;
        // The sources are replaced straight after the load, before the test steps any frame of its
        // own. A missing loader object is reported as a failed assertion instead of a null access.
        eng::GameObject* obj = h.Find("DungeonHeroObj");
        if (!obj) return ::testing::AssertionFailure() << "no DungeonHeroObj";
        // Starting from the defaults keeps the sources this test does not care about; only the
        // sheet and the preload check are replaced.
        auto sources = DungeonHeroList::DefaultSources(nullptr);
        // Answers inside the call or keeps the callback for AnswerAll, depending on answerAtOnce
        // at the time of the request. The request is counted either way.
        sources.sheet = [this](int, int, DungeonHeroList::SheetCallback done) {
            ++requests;
            if (answerAtOnce)
                done(Sheet());
            else
                pending.push_back(std::move(done));
        };
        // Reads the flag at the time of the call, so a test can change effectsDone after Enter and
        // the loader sees it.
        sources.effectsPreloaded = [this] { return effectsDone; };
        obj->GetComponent<DungeonHeroList>()->SetSources(std::move(sources));
        return ::testing::AssertionSuccess();
    }
    // Plain white on purpose: the picture test below tells the hero from the background by
    // brightness alone.
    static DungeonHeroList::TexturePtr Sheet() {
        return DungeonHeroList::TexturePtr(eng::Texture::Solid(512, 512, eng::Color::White()));
    }
    // The list is moved out before the callbacks run, because an answer may lead to the next
    // request, which would push into pending during the loop. Requests made that way wait for the
    // next call.
    void AnswerAll() {
        auto answers = std::move(pending);
        pending.clear();
        for (auto& done : answers) done(Sheet());
    }
    // Null while another scene is active, for instance once the puzzle has started. A and Hero
    // pass that null on, so step conditions can ask at any time.
    Introduction* Root() const { return eng::Scenes::ActiveRoot<Introduction>(); }
    Anim* A() const { return Root() ? Root()->Animation() : nullptr; }
    eng::GameObject* Hero(int i) const { return A() ? A()->HeroObject(i) : nullptr; }
    // A label without text reads as "?", so a comparison fails with a visible value instead of an
    // access to an empty optional.
    std::string LabelText(const std::string& name) const {
        return h.Text(std::string(kIntroPanel) + "/" + name).value_or("?");
    }
    // Steps until the loading wait is over; the frame it ended in.
    ::testing::AssertionResult StepPastLoading(int maxFrames = 900) {
        // A missing animation does not count as loaded; the wait ends only when one exists and its
        // LoadProc returns false.
        return h.StepUntil([&] { return A() && !A()->LoadProc(); }, maxFrames, "loading ends");
    }
    ::testing::AssertionResult StepToPhase(Anim::KorvidPhase phase, int maxFrames = 120) {
        return h.StepUntil([&] { return A() && A()->GetPhase() == phase; }, maxFrames,
                           "phase " + std::to_string(phase));
    }
    // Expects the mask to exist, with i from 0 to 3, and the introduction scene still to be
    // loaded.
    eng::Vec3 MaskPos(int i) const {
        return h.Find(std::string(kIntroPanel) + "/MaskObj/Mask" + std::to_string(i))
            ->LocalPosition();
    }

    // Declared first and so destroyed last: callbacks still held in pending are released before
    // the harness goes.
    BattleHarness h;
    std::vector<DungeonHeroList::SheetCallback> pending;
    // Sheets asked for so far, answered or not.
    int requests = 0;
    bool answerAtOnce = true;
    bool effectsDone = true;
};

TEST(IntroductionLoadingLine, EveryDrawIsOneOfTheThirteenLinesAndAllComeUp) {
    std::set<int> seen;
    // The fixed seed makes the outcome the same on each run. 400 draws are about thirty for each
    // of the thirteen lines, so a line that can come up has ample chance to.
    libdef::g_random.SetSeed(7);
    for (int i = 0; i < 400; ++i) {
        const int id = Anim::PickLoadingTextId();
        // This id is tested by itself, so that adding it to the table by mistake would fail here
        // even though the lookup below would then accept it.
        EXPECT_NE(id, static_cast<int>(TextID::ID_MAOU_LOADING_08));
        EXPECT_NE(std::find(Anim::kLoadingTextIds.begin(), Anim::kLoadingTextIds.end(), id),
                  Anim::kLoadingTextIds.end());
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 13u);
}

TEST_F(IntroductionTest, TheLoadingWaitEndsWithWhicheverOfLineAndHeroesComesLast) {
    // Heroes last: the line is fully shown long before the sheets are answered.
    answerAtOnce = false;
    ASSERT_TRUE(Enter());
    // The line's id is read only after the set-up has ended, when the animation has picked it.
    ASSERT_TRUE(h.StepUntil([&] { return A() && !A()->ObjectLoading(); }, 10, "set up"));
    const int line = A()->LoadingTextId();
    EXPECT_NE(std::find(Anim::kLoadingTextIds.begin(), Anim::kLoadingTextIds.end(), line),
              Anim::kLoadingTextIds.end());
    h.Step(600);
    EXPECT_TRUE(A()->LoadProc()) << "the heroes are not in";
    // Nothing has been answered in 600 frames, so a second request would mean the loader does not
    // wait for the first sheet.
    EXPECT_EQ(requests, 1) << "one sheet at a time";
    // One answer can bring the next request only some frame later, so an empty pending list alone
    // does not end the loop; HeroLoading must be false too.
    while (!pending.empty() || A()->HeroLoading()) {
        AnswerAll();
        h.Step(1);
    }
    // The line was complete long ago, so the wait has to end within a few frames of the last hero.
    ASSERT_TRUE(StepPastLoading(5));
    EXPECT_EQ(A()->TextureListSize(), 3u);
}

TEST_F(IntroductionTest, WithTheHeroesInAtOnceItStillWaitsForTheWholeLine) {
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(h.StepUntil([&] { return A() && !A()->HeroLoading(); }, 60, "heroes in"));
    // The sheets were answered inside their requests, which leaves the unfinished line as the one
    // thing that can hold the wait.
    EXPECT_TRUE(A()->LoadProc()) << "the line is still being typed";
    ASSERT_TRUE(StepPastLoading());
}

TEST_F(IntroductionTest, NoSheetIsAskedForBeforeTheEffectPreloadsAreIn) {
    effectsDone = false;
    ASSERT_TRUE(Enter());
    h.Step(60);
    EXPECT_EQ(requests, 0);
    effectsDone = true;
    h.Step(2);
    // At least one, not exactly one: sheets are answered at once here, so more requests may follow
    // within the two frames.
    EXPECT_GE(requests, 1);
}

// Frame numbers, counted from the first frame the shutters move, of the heroes' starts,
// one hero's arrival and his hiding on the way off, and of the fade's length.
struct Timeline {
    // Frames count from 1, as they are noted after the step. In arrived and hidden, -1 means the
    // event was not seen.
    std::vector<int> starts;
    int arrived = -1;
    int hidden = -1;
    int fadeInFrames = 0;
    // Stays empty until the first hero's line is shown in full; commentWidth is taken at that same
    // moment.
    std::string comment;
    float commentX = 0;
    float commentWidth = 0;
};

// Plays the introduction from the loading wait to the end of PhaseProc and notes when things
// happen. With held set, the touch stays down from the fade to the end. The limits of 100 and 600
// frames keep a stuck phase from hanging the test.
Timeline PlayThrough(IntroductionTest& t, BattleHarness& h, bool held) {
    Timeline out;
    EXPECT_TRUE(t.StepPastLoading());
    EXPECT_TRUE(t.StepToPhase(Anim::PhaseFadeIn, 5));
    int frame = 0;
    if (held) {
        h.PressAt({360, 620}, 1);  // the finger goes down with the fade's first frame
        // The press takes up the fade's first frame, so it is counted to keep fadeInFrames
        // comparable with a run without a touch.
        frame = 1;
    }
    while (t.A()->GetPhase() == Anim::PhaseFadeIn && frame < 100) {
        h.Step(1);
        ++frame;
    }
    out.fadeInFrames = frame;
    std::vector<bool> wasActive(3, false);
    // A() is asked again on each pass, because the scene may change during a step and leave no
    // animation.
    for (frame = 0; frame < 600 && t.A() && t.A()->GetPhase() == Anim::PhaseProc; ++frame) {
        h.Step(1);
        for (int i = 0; i < 3; ++i) {
            const bool active = t.Hero(i) && t.Hero(i)->ActiveSelf();
            // The size check accepts a hero only when all before him have been noted, and only
            // once, so starts[i] is the first appearance of hero i.
            if (active && !wasActive[static_cast<size_t>(i)] &&
                out.starts.size() == static_cast<size_t>(i))
                out.starts.push_back(frame + 1);
            // Hero 0 going inactive after being active is his hiding; by then he must have reached
            // the end position.
            if (i == 0 && !active && wasActive[0] && out.hidden < 0) {
                out.hidden = frame + 1;
                EXPECT_GE(t.Hero(0)->LocalPosition().x, Anim::m_cfEndPositionX);
            }
            wasActive[static_cast<size_t>(i)] = active;
        }
        if (out.arrived < 0 && t.A()->Hero() == Anim::HeroPhase::Gole && t.A()->Index() == 0) {
            out.arrived = frame + 1;
            auto* comment =
                h.Find(std::string(kIntroPanel) + "/CommentLabel")->GetComponent<eng::ui::Label>();
            // Read on the arrival frame, before the line is fully typed; the width to compare it
            // with comes later, from the whole text.
            out.commentX = comment->Owner().LocalPosition().x;
        }
        if (out.comment.empty() && t.A()->Index() == 0 && t.A()->Hero() == Anim::HeroPhase::Gole) {
            auto* comment =
                h.Find(std::string(kIntroPanel) + "/CommentLabel")->GetComponent<eng::ui::Label>();
            const std::string shown = comment->Text();
            // The closing bracket is three bytes in UTF-8, so its presence at the end shows that
            // the line is complete. Requiring more than three bytes rules out a text that is the
            // bracket alone.
            if (shown.size() > 3 && shown.substr(shown.size() - 3) == "\u300d") {
                out.comment = shown;
                out.commentWidth = comment->PrintedWidth();
            }
        }
    }
    // Lets go of the touch, so that it does not speed up what the test plays next.
    if (held) h.Release();
    return out;
}

TEST_F(IntroductionTest, AtSpeedOneTheHeroesComeEveryHundredThirtyFiveFramesAndThePuzzleFollows) {
    ASSERT_TRUE(Enter());
    const Timeline t = PlayThrough(*this, h, false);
    ASSERT_EQ(t.starts.size(), 3u);
    EXPECT_EQ(t.starts[0], 22) << "7 + 15 shutter frames";
    // 30 of these frames bring a hero in, which leaves 105 from his arrival to the next hero's
    // start.
    EXPECT_EQ(t.starts[1] - t.starts[0], 135);
    EXPECT_EQ(t.starts[2] - t.starts[1], 135);
    EXPECT_EQ(t.arrived - t.starts[0], 30);
    // 300 of the 900 on the way off lie a third of 90 frames past the stay's end.
    EXPECT_EQ(t.hidden - t.starts[1], 30);
    auto* roster = Domain::Core::GlobalData::Instance().HeroEntity()->GetHeroList();
    EXPECT_EQ(t.comment, "\u300c" + roster->GetMsgStart(0) + "\u300d");
    // The label is placed by half the width of the full line, cut to a whole number: a width of
    // 301 gives -150. As commentX dates from the arrival, this shows the line is centred for its
    // final width from the start.
    EXPECT_FLOAT_EQ(t.commentX, -static_cast<float>(static_cast<int>(t.commentWidth) / 2));
    // The play-through is over, so the labels show the last hero, index 2.
    EXPECT_EQ(LabelText("BojLabel"), roster->GetJob(2));
    EXPECT_EQ(LabelText("NameLabel"),
              roster->GetName(2) + "\u3000Lv." + std::to_string(roster->GetLevel(2)));
    // The shutters have left the picture: up and down by a height, aside by a width.
    EXPECT_FLOAT_EQ(MaskPos(0).y, 300);
    EXPECT_FLOAT_EQ(MaskPos(1).y, -300);
    EXPECT_FLOAT_EQ(MaskPos(2).x, 480);
    EXPECT_FLOAT_EQ(MaskPos(3).x, -480);
    ASSERT_TRUE(h.StepUntil([] { return eng::Scenes::ActiveName() == "Puzzle"; }, 120,
                            "the battle after the introduction"));
}

TEST_F(IntroductionTest, AHeldTouchPlaysFiveTimesAsFastButTheFadesKeepTheirLength) {
    ASSERT_TRUE(Enter());
    const Timeline slow = PlayThrough(*this, h, false);
    // The first run has to reach the puzzle before the introduction is entered again for the
    // second.
    ASSERT_TRUE(h.StepUntil([] { return eng::Scenes::ActiveName() == "Puzzle"; }, 120, "battle"));
    ASSERT_TRUE(Enter());
    const Timeline fast = PlayThrough(*this, h, true);
    ASSERT_EQ(fast.starts.size(), 3u);
    EXPECT_EQ(fast.fadeInFrames, slow.fadeInFrames);
    EXPECT_EQ(fast.starts[1] - fast.starts[0], 135 / 5);
    // (22 + 4) / 5 is 22 / 5 rounded up, so 5, and one more frame is allowed, which makes the
    // limit 6.
    EXPECT_LE(fast.starts[0], (22 + 4) / 5 + 1);
    EXPECT_EQ(fast.comment, slow.comment) << "typed out in full, only sooner";
}

TEST_F(IntroductionTest, BackgroundOneShowsItsPicturesAndEffectIsHidden) {
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(StepPastLoading());
    // Gives the name of the texture shown, or "none" for a missing widget or texture, so the
    // failure text stays readable.
    auto picture = [&](const std::string& path) {
        auto* w =
            h.Find(std::string(kIntroPanel) + "/" + path)->GetComponent<eng::ui::TextureWidget>();
        return w && w->GetTexture() ? w->GetTexture()->Name() : std::string("none");
    };
    EXPECT_NE(picture("demoBack").find("demoBack1"), std::string::npos) << picture("demoBack");
    EXPECT_NE(picture("DemoMask/demoFront").find("demoFront"), std::string::npos);
    EXPECT_FALSE(h.IsActive(std::string(kIntroPanel) + "/Effect"));
    auto* back =
        h.Find(std::string(kIntroPanel) + "/demoBack")->GetComponent<eng::ui::TextureWidget>();
    // The background is drawn at its texture's own width, not stretched.
    EXPECT_FLOAT_EQ(back->Width(), static_cast<float>(back->GetTexture()->Width()));
}

TEST_F(IntroductionTest, AStandingHeroIsDrawnInsideThePictureOnly) {
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(StepPastLoading());
    // Waits until the hero is more than 400 units from his start position, so that he is well
    // inside the picture when the frame is captured.
    ASSERT_TRUE(h.StepUntil(
        [&] {
            return Hero(0) && Hero(0)->ActiveInHierarchy() &&
                   std::abs(Hero(0)->LocalPosition().x - Anim::m_cfStartPositionX) > 400.f;
        },
        300, "the first hero in"));
    h.Step(2);
    qeltest::FrameCapture shot(h);
    ASSERT_TRUE(shot.Capture());
    const auto picture =
        qeltest::UiProbe::ScreenRect(*h.Find(std::string(kIntroPanel) + "/demoBack"));
    const auto hero = qeltest::UiProbe::ScreenRect(*Hero(0));
    ASSERT_TRUE(picture && hero);
    // Screen y grows upward here, so a smaller y lies lower. Without a hero that reaches below the
    // picture, the check under its edge would pass without proving anything.
    ASSERT_LT(hero->y, picture->y) << "the sample hero reaches below the ground line";
    const float x = hero->x + hero->w / 2.f;
    // The hero's sheet is plain white: white inside the picture, none of it under it.
    const eng::Color inside = shot.At({x, hero->y + hero->h / 2.f});
    // Three pixels below the picture's lower edge, in the column through the hero's middle.
    const eng::Color under = shot.At({x, picture->y - 3.f});
    // White adds up to 3 over the three channels, so 2.9 allows for rounding, while under the
    // picture the sum must stay clearly lower.
    EXPECT_GT(inside.r + inside.g + inside.b, 2.9f);
    EXPECT_LT(under.r + under.g + under.b, 2.0f) << "the hero spills out of its frame";
}

class IntroductionRarityTest : public IntroductionTest {
protected:
    // Sample heroes of rarity N, SR and UR (the roster orders them its own way).
    IntroductionRarityTest() : IntroductionTest({1, 27, 29}) {}
};

TEST_F(IntroductionRarityTest, OnlySuperAndUltraRareHeroesGlowEachWithItsOwnSheetAtTheHerosDepth) {
    using Domain::Hero::HeroRarityType;
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(StepPastLoading());
    auto* effects =
        h.Find(std::string(kIntroPanel) + "/HeroMain/HeroEffects")->GetComponent<HeroEffect>();
    auto* roster = Domain::Core::GlobalData::Instance().HeroEntity()->GetHeroList();
    std::set<HeroRarityType> seen;
    for (int i = 0; i < 3; ++i) {
        // The rarity is read from the roster by index, because the ids' order in the constructor
        // says nothing about the order here.
        const HeroRarityType rarity = roster->GetRarityType(i);
        seen.insert(rarity);
        eng::GameObject* rare = Hero(i)->Find("RareEffect");
        ASSERT_TRUE(rare);
        // A normal hero still has the RareEffect child; it is only switched off.
        if (rarity == HeroRarityType::Normal) {
            EXPECT_FALSE(rare->ActiveSelf()) << i;
            continue;
        }
        ASSERT_TRUE(rare->ActiveSelf()) << i;
        const int sheet = rarity == HeroRarityType::SuperRare ? 0 : 1;
        // The animation speed stands in for the sheet's identity: it must match that of effect 0
        // for SuperRare and of effect 1 for the other glowing rarity.
        EXPECT_EQ(rare->GetComponent<AnimationInfo>()->animeSpeed,
                  effects->GetRareEffect(sheet)->GetAnimSpeed())
            << i;
        // The glow takes its hero's depth here, not the one the figure template gives it.
        EXPECT_EQ(rare->GetComponent<eng::ui::TextureWidget>()->Depth(),
                  Hero(i)->GetComponent<eng::ui::TextureWidget>()->Depth())
            << i;
    }
    // Makes sure the loop met three different rarities, so that no branch above went untested.
    EXPECT_EQ(seen.size(), 3u);
}

// body says whether the result's body is stored next to the marker before entry, markerKept
// whether the marker must still be there afterwards.
struct MarkerCase {
    bool body;
    bool markerKept;
};
class IntroductionMarkerTest : public IntroductionTest,
                               public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(IntroductionMarkerTest, EnteringClearsABareUnsentMarkerAndKeepsOneWithItsBody) {
    // The marker has to be stored before Enter, because the clearing happens on the way into the
    // scene.
    LocalStorage::SetPlayerPrefs(LocalStorageKeys::GetPuzzleGameEnd(), 1);
    if (GetParam().body)
        LocalStorage::SetPlayerPrefs(LocalStorageKeys::GetPuzzleGameEndBody(), "{\"a\":1}");
    ASSERT_TRUE(Enter());
    h.Step(2);
    EXPECT_EQ(LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetPuzzleGameEnd()),
              GetParam().markerKept);
    // The body is left as it was in both cases: none appears, and a stored one stays.
    EXPECT_EQ(LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetPuzzleGameEndBody()),
              GetParam().body);
}
INSTANTIATE_TEST_SUITE_P(Cases, IntroductionMarkerTest,
                         ::testing::Values(MarkerCase{false, false}, MarkerCase{true, true}));

TEST_F(IntroductionTest, ASheetThatNeverComesEndsTheWaitWithOneLoadError) {
    answerAtOnce = false;
    ASSERT_TRUE(Enter());
    // Steps 20 frames past the loader's limit, so the failure has time to reach the animation and
    // the dialog.
    h.Step(DungeonHeroList::kNoAnswerFrames + 20);
    ASSERT_TRUE(A());
    EXPECT_TRUE(A()->IsLoadFailed());
    auto* dialog = eng::FindObjectOfType<DialogBoxManager>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->IsShowing());
    // The failure does not move on to the puzzle; the introduction stays the active scene with the
    // dialog over it.
    EXPECT_EQ(eng::Scenes::ActiveName(), "Introduction");
    EXPECT_EQ(A()->GetPhase(), Anim::PhaseStart) << "nothing plays behind the error";
}

}  // namespace
}  // namespace Qel::Battle
