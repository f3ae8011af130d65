// The dig result's steps driven frame by frame, with the clip player stood in for by a flag:
// which clip plays, what a touch, Skip and OK do, the recipe pause and the result page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dig/GachaAnimSteps.h"

namespace Qel {
namespace {

using State = GachaAnimSteps::State;
using Frame = GachaAnimSteps::Frame;

// Frames of 16 ms each, naming just the inputs that matter; the other fields keep their defaults.
// The steps learn that a clip has ended from clipPlaying being off, so kTouch and kTouchIdle are
// the same touch during a clip and after it.
constexpr Frame kPlaying{.clipPlaying = true, .elapsedMs = 16.f};
constexpr Frame kClipEnded{.elapsedMs = 16.f};
constexpr Frame kTouch{.touchEnded = true, .clipPlaying = true, .elapsedMs = 16.f};
constexpr Frame kTouchIdle{.touchEnded = true, .elapsedMs = 16.f};
constexpr Frame kSkip{.skip = true, .clipPlaying = true, .elapsedMs = 16.f};
constexpr Frame kOk{.ok = true, .elapsedMs = 16.f};
constexpr Frame kFooter{.footerClose = true, .elapsedMs = 16.f};

// The entries are identical copies, so for several items each one's clip has the same name.
std::vector<GachaAnimSteps::Entry> Entries(int count, bool monster = false, int stars = 3) {
    return std::vector<GachaAnimSteps::Entry>(static_cast<size_t>(count), {stars, monster});
}

// Steps until the clip has been started anew (a ReStart frame passed), and names it.
std::string NextClip(GachaAnimSteps& s) {
    // The play count tells a restart even when the next clip has the same name as the last. Four
    // steps are the limit, so steps that stop moving give an empty name and a failed comparison
    // instead of an endless loop.
    const int before = s.PlayCount();
    for (int i = 0; i < 4 && s.PlayCount() == before; ++i) s.Step(kClipEnded);
    return s.PlayCount() == before ? "" : s.Clip();
}

TEST(GachaAnimSteps, RarityFollowsTheStars) {
    struct Case {
        int stars;
        GachaRareType type;
        const char* monster;
        const char* item;
        const char* multi;
        const char* capsule;
        int sound;
    };
    // Five stars down to two each have their own row; counts outside that range, such as 0 and 6,
    // fall back to Normal. The capsule numbers run against the clip numbers: five stars pair
    // capsule 01 with clip 04. Rare and Normal share sound 77.
    const Case cases[] = {
        {5, GachaRareType::UltraRare, "Dig_Monster04", "Dig_Item04", "Dig_Continuity04", "01", 79},
        {4, GachaRareType::SuperRare, "Dig_Monster03", "Dig_Item03", "Dig_Continuity03", "02", 78},
        {3, GachaRareType::Rare, "Dig_Monster02", "Dig_Item02", "Dig_Continuity02", "03", 77},
        {2, GachaRareType::Normal, "Dig_Monster01", "Dig_Item01", "Dig_Continuity01", "04", 77},
        {0, GachaRareType::Normal, "Dig_Monster01", "Dig_Item01", "Dig_Continuity01", "04", 77},
        {6, GachaRareType::Normal, "Dig_Monster01", "Dig_Item01", "Dig_Continuity01", "04", 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        const GachaRarity& r = GachaRarityOf(c.stars);
        EXPECT_EQ(r.type, c.type);
        EXPECT_STREQ(r.monsterClip, c.monster);
        EXPECT_STREQ(r.itemClip, c.item);
        EXPECT_STREQ(r.multiClip, c.multi);
        EXPECT_EQ(r.sound, c.sound);
        const std::string base = std::string("UI/Animation/Gatsha/Capsule/capsule") + c.capsule;
        // The flag picks the second number of the texture name: five stars give capsule01_01
        // without it and capsule01_02 with it.
        EXPECT_EQ(GachaCapsuleTexture(r.capsule, false), base + "_01");
        EXPECT_EQ(GachaCapsuleTexture(r.capsule, true), base + "_02");

        // A single item plays its own clip, by monster or not, and its loop brings the sound.
        for (bool monster : {true, false}) {
            GachaAnimSteps s;
            s.Prepare({{c.stars, monster}}, false, false, 0.f);
            s.Start();
            EXPECT_EQ(s.Clip(), monster ? c.monster : c.item);
            // The loop effect is active for two frames but its sound may be queued just once.
            // Comparing the whole list also shows that Start queued no sound of its own.
            s.Step({.clipPlaying = true, .loopEffectActive = true});
            s.Step({.clipPlaying = true, .loopEffectActive = true});
            EXPECT_EQ(s.TakeSounds(), std::vector<int>{c.sound});
            EXPECT_EQ(s.TakeLoopEffect(), c.type);
        }
    }
}

TEST(GachaAnimSteps, TwoAndFourItemsStartWithTheirOwnClip) {
    // Three and ten items share the general start clip, which marks two and four as the
    // exceptions.
    const std::pair<int, const char*> cases[] = {{2, "Dig_Continuity_Start2"},
                                                 {3, "Dig_Continuity_Start"},
                                                 {4, "Dig_Continuity_Start4"},
                                                 {10, "Dig_Continuity_Start"}};
    for (const auto& [count, clip] : cases) {
        GachaAnimSteps s;
        s.Prepare(Entries(count), false, false, 0.f);
        s.Start();
        EXPECT_EQ(s.Clip(), clip) << count;
    }
}

TEST(GachaAnimSteps, ASingleItemWaitsAndATouchClosesItUnlessTouchIsOff) {
    for (bool touchable : {true, false}) {
        SCOPED_TRACE(touchable);
        GachaAnimSteps s;
        s.SetTouchableInFinish(touchable);
        s.Prepare(Entries(1, true), false, false, 0.f);
        s.Start();
        s.Step(kTouch);  // while its clip plays a touch does nothing
        EXPECT_EQ(s.GetState(), State::Update);
        // With a single item there is no result page to go through: the end of its clip leads
        // straight to Wait, where OK appears.
        s.Step(kClipEnded);
        ASSERT_EQ(s.GetState(), State::Wait);
        EXPECT_TRUE(s.OkShown());
        s.Step(kTouchIdle);
        EXPECT_EQ(s.GetState(), touchable ? State::FadeOut : State::Wait);
        // With touch off, neither a touch nor OK gets out of Wait, which leaves the footer's close
        // as the way out tried here.
        if (!touchable) {
            s.Step(kOk);  // the OK button is a touch like any other
            EXPECT_EQ(s.GetState(), State::Wait);
            s.Step(kFooter);
            EXPECT_EQ(s.GetState(), State::FadeOut);
        }
    }
}

TEST(GachaAnimSteps, SeveralItemsPlayInTurnThenTheResultWaitsForOk) {
    GachaAnimSteps s;
    // Monster and item entries are mixed on purpose: among several items the clip follows the
    // stars alone, unlike a single item's clip.
    s.Prepare({{5, true}, {4, false}, {2, true}}, false, false, 0.f);
    s.Start();
    EXPECT_EQ(s.Clip(), "Dig_Continuity_Start");
    EXPECT_EQ(NextClip(s), "Dig_Continuity04");
    EXPECT_EQ(s.CurrentEntry(), 0);
    // A touch during a clip moves on at once, behind the mask.
    s.Step(kTouch);
    // The mask covers the change from the touch until the next clip has been started, and is gone
    // again by then.
    EXPECT_TRUE(s.MaskShown());
    EXPECT_EQ(NextClip(s), "Dig_Continuity03");
    EXPECT_FALSE(s.MaskShown());
    EXPECT_EQ(NextClip(s), "Dig_Continuity01");
    EXPECT_EQ(NextClip(s), "Dig_Continuity_Result");
    ASSERT_TRUE(s.ResultPage());
    s.Step(kTouch);  // the result page waits for its clip
    EXPECT_EQ(s.GetState(), State::Update);
    s.Step(kClipEnded);
    ASSERT_EQ(s.GetState(), State::Wait);
    EXPECT_TRUE(s.OkShown());
    EXPECT_FALSE(s.AgainShown());
    // With the Again button hidden, OK stands at x 0.
    EXPECT_EQ(s.OkX(), 0.f);
    // Unlike a single item, the result page of several does not close on a touch, even with touch
    // on and its clip ended.
    s.Step(kTouchIdle);
    EXPECT_EQ(s.GetState(), State::Wait);
    // Empties the queue of sounds from the earlier clips, so that the next take holds what OK
    // alone queued.
    s.TakeSounds();
    s.Step(kOk);
    EXPECT_EQ(s.GetState(), State::FadeOut);
    EXPECT_EQ(s.TakeSounds(), std::vector<int>{67});
}

TEST(GachaAnimSteps, SkipJumpsToTheResultAndTouchOffHoldsEachClip) {
    GachaAnimSteps s;
    s.Prepare(Entries(5), false, false, 0.f);
    s.Start();
    // Skip comes during the start clip, so none of the five items' own clips is played on the way.
    s.Step(kSkip);
    EXPECT_EQ(NextClip(s), "Dig_Continuity_Result");

    // A tap on Skip is a touch as well: the touch moves on first, and Skip, clicked a frame
    // later while the next clip is being started, still leads to the result.
    GachaAnimSteps tapped;
    tapped.Prepare(Entries(5), false, false, 0.f);
    tapped.Start();
    tapped.Step(kTouch);
    ASSERT_EQ(tapped.GetState(), State::ReStart);
    tapped.Step(Frame{.skip = true, .elapsedMs = 16.f});
    EXPECT_TRUE(tapped.ResultPage());
    EXPECT_EQ(tapped.Clip(), "Dig_Continuity_Result");

    GachaAnimSteps held;
    // Touch off also covers the clips of several items: the same touch that moved the steps to
    // ReStart above leaves the start clip playing here.
    held.SetTouchableInFinish(false);
    held.Prepare(Entries(3), false, false, 0.f);
    held.Start();
    held.Step(kTouch);
    EXPECT_EQ(held.GetState(), State::Update);
    EXPECT_EQ(held.Clip(), "Dig_Continuity_Start");
}

TEST(GachaAnimSteps, MoreThanTenItemsShowTenWithWindowsByKind) {
    std::vector<GachaAnimSteps::Entry> entries;
    // Even entries are monsters and odd ones are not, so the window numbers checked below must
    // alternate: 120 for a monster, 122 otherwise.
    for (int i = 0; i < 12; ++i) entries.push_back({3, i % 2 == 0});
    GachaAnimSteps s;
    s.Prepare(entries, false, false, 0.f);
    // The page is filled while the capsules play, from the places planned at the start.
    const auto planned = s.PlannedPlaces();
    s.Start();
    // One Skip frame is enough for the places to be filled; they are read before the result's clip
    // has ended.
    s.Step(kSkip);
    ASSERT_EQ(s.ResultPlaces().size(), 10u);
    ASSERT_EQ(planned.size(), 10u);
    for (size_t n = 0; n < planned.size(); ++n) {
        EXPECT_EQ(planned[n].shown, s.ResultPlaces()[n].shown) << n;
        EXPECT_EQ(planned[n].entry, s.ResultPlaces()[n].entry) << n;
        EXPECT_EQ(planned[n].window, s.ResultPlaces()[n].window) << n;
    }
    // The first ten entries keep their order, and entries 10 and 11 get no place.
    for (int n = 0; n < 10; ++n) {
        const auto& place = s.ResultPlaces()[static_cast<size_t>(n)];
        EXPECT_TRUE(place.shown) << n;
        EXPECT_EQ(place.entry, n);
        EXPECT_EQ(place.window, n % 2 == 0 ? 120 : 122) << n;
    }
    GachaAnimSteps few;
    few.Prepare(Entries(3), false, false, 0.f);
    // Places beyond the entries still exist but are not shown: with three entries, place 2 is the
    // last one in use.
    EXPECT_TRUE(few.PlannedPlaces()[2].shown);
    EXPECT_FALSE(few.PlannedPlaces()[3].shown);
    few.Start();
    few.Step(kSkip);
    EXPECT_TRUE(few.ResultPlaces()[2].shown);
    EXPECT_FALSE(few.ResultPlaces()[3].shown);
}

TEST(GachaAnimSteps, ARecipePausesTheFirstClipUntilATapOrTwiceTheMixLength) {
    for (bool tap : {true, false}) {
        SCOPED_TRACE(tap);
        GachaAnimSteps s;
        // The third argument marks a recipe and the last is the mix length in ms. The mix is held
        // for twice that, here 2 x 496 = 992 ms.
        s.Prepare(Entries(3), false, true, 496.f);
        s.Start();
        // This frame starts the pause and its own 16 ms are not counted. Were they counted, the 61
        // frames below would already bring the mix to 992 ms and end it too soon.
        s.Step(kPlaying);
        EXPECT_EQ(s.ClipSpeed(), 0.f);
        EXPECT_TRUE(s.MixShown());
        for (int i = 0; i < 61; ++i) s.Step(kPlaying);  // 976 ms of the 992
        EXPECT_TRUE(s.MixShown());
        // The 62nd counted frame reaches exactly 992 ms, which is enough to end the mix.
        s.Step(tap ? kTouch : kPlaying);
        EXPECT_FALSE(s.MixShown());
        EXPECT_TRUE(s.RecipeSuccessShown());
        EXPECT_EQ(s.ClipSpeed(), 1.f);
        // The tap that ended the mix did not also skip the start clip.
        EXPECT_EQ(s.GetState(), State::Update);
        EXPECT_EQ(s.Clip(), "Dig_Continuity_Start");
    }
}

TEST(GachaAnimSteps, ARecipeHoldsASingleItemWithoutItsClipUntilTheMixEnds) {
    GachaAnimSteps s;
    // A mix length of 100 holds the item for 200 ms.
    s.Prepare(Entries(1), false, true, 100.f);
    s.Start();
    // The clip is reported as not playing throughout. During the mix that must not count as a
    // finished clip, or the item would go to Wait before the recipe's success is shown.
    s.Step(kClipEnded);
    s.Step(kClipEnded);
    EXPECT_EQ(s.GetState(), State::Update);
    EXPECT_TRUE(s.MixShown());
    // Thirteen frames make 208 ms, enough to pass the 200 ms hold even if the two frames above
    // counted for nothing.
    for (int i = 0; i < 13 && s.MixShown(); ++i) s.Step(kClipEnded);
    EXPECT_TRUE(s.RecipeSuccessShown());
    s.Step(kClipEnded);
    EXPECT_EQ(s.GetState(), State::Wait);
}

TEST(GachaAnimSteps, AnOverflowIsToldOnceBeforeTheResultCloses) {
    GachaAnimSteps s;
    // The second argument says that presents went past the box, which puts a notice between the
    // result and its closing.
    s.Prepare(Entries(2), true, false, 0.f);
    s.Start();
    s.Step(kSkip);
    NextClip(s);
    s.Step(kClipEnded);
    ASSERT_EQ(s.GetState(), State::Wait);
    s.Step(kOk);
    // Taking the overflow clears it, so a caller that asks each frame opens one notice. The state
    // stays at Wait meanwhile.
    EXPECT_TRUE(s.TakeOverflow());
    EXPECT_FALSE(s.TakeOverflow());
    EXPECT_EQ(s.GetState(), State::Wait);
    // Where no notice could show, the next OK closes; a closed notice closes at once.
    GachaAnimSteps fallback = s;
    fallback.Step(kOk);
    EXPECT_EQ(fallback.GetState(), State::FadeOut);
    // The copy above took the other way out, so this one is still waiting with its notice open.
    s.NoticeClosed();
    EXPECT_EQ(s.GetState(), State::FadeOut);
}

// Every way out of a waiting result tells the presents past the box before it closes.
TEST(GachaAnimSteps, EveryWayOutTellsThePresentsFirst) {
    // Several items are closed by OK or the footer, since a touch does not close their result
    // page; a single item is closed by a touch or the footer.
    const struct {
        const char* name;
        int count;
        Frame close;
    } cases[] = {{"OK", 2, kOk},
                 {"footer on several", 2, kFooter},
                 {"touch", 1, kTouchIdle},
                 {"footer on one", 1, kFooter}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GachaAnimSteps s;
        s.Prepare(Entries(c.count), true, false, 0.f);
        s.Start();
        s.Step(kSkip);
        // One item and several need a different number of steps to reach Wait, so the loop goes by
        // state, with eight steps as its limit.
        for (int i = 0; i < 8 && s.GetState() != State::Wait; ++i) s.Step(kClipEnded);
        ASSERT_EQ(s.GetState(), State::Wait);
        s.Step(c.close);
        EXPECT_TRUE(s.TakeOverflow());
        EXPECT_EQ(s.GetState(), State::Wait) << "held for the notice";
        s.NoticeClosed();
        EXPECT_EQ(s.GetState(), State::FadeOut);
    }
}

TEST(GachaAnimSteps, NothingPaidClosesAtOnceAfterTheNoticeOfPresentsWhenThereAreAny) {
    GachaAnimSteps s;
    // With no entries, Start settles the outcome by itself and no Step is needed: straight to
    // FadeOut, or to Wait when there are presents to tell of.
    s.Prepare({}, false, false, 0.f);
    s.Start();
    EXPECT_EQ(s.GetState(), State::FadeOut);
    EXPECT_FALSE(s.TakeOverflow());

    GachaAnimSteps presents;
    presents.Prepare({}, true, false, 0.f);
    presents.Start();
    EXPECT_TRUE(presents.TakeOverflow());
    EXPECT_EQ(presents.GetState(), State::Wait);
    EXPECT_EQ(presents.PlayCount(), 0) << "no clip for nothing";
    presents.NoticeClosed();
    EXPECT_EQ(presents.GetState(), State::FadeOut);
}

}  // namespace
}  // namespace Qel
