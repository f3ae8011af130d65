// The parts around the hero on the battle scene's hero panel, each made afresh and stepped by
// hand: the corridor's tiles and entrance, the HP gauge's count and colours, the time
// meter's warning, the gauge's tutorial guide, and the speech bubble's size, height and path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/heroes/DungeonGauge.h"
#include "battle/heroes/DungeonMessage.h"
#include "battle/heroes/DungeonMeter.h"
#include "battle/heroes/DungeonScroll.h"
#include "core/libdef.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/FadeTask.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Typewriter.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "puzzle/scene/PuzzleTask.h"
#include "puzzle/ui/PuzzleHeroGuagePanel.h"
#include "support/FrameCapture.h"
#include "support/battle/BattleHarness.h"

namespace {

using namespace Qel::Battle;
using Qel::Puzzle::PuzzleHeroGuagePanel;

// Each test gets its own loaded battle scene: gtest builds a new fixture per test, and a failed
// ASSERT in SetUp keeps the test body from running. The tests look up the scene's own panels
// through Fields(), hand them to the object under test and step that object directly, so one
// Update or Process call is one frame of motion.
class HeroFieldPartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.PrepareBattle();
        ASSERT_TRUE(h.LoadPuzzle());
    }
    // Searches the scene by type on each call, so it has something to find only after LoadPuzzle
    // has succeeded. The panels reached through it belong to the scene, not to the test.
    Qel::Puzzle::PuzzleSerializeFieldManager* Fields() const {
        return eng::FindObjectOfType<Qel::Puzzle::PuzzleSerializeFieldManager>();
    }

    qeltest::BattleHarness h;
};

TEST_F(HeroFieldPartsTest, TheCorridorMovesSevenAFrameAndItsTilesStayContiguous) {
    // Stages 0 and 3 lie below the switch to the fixed late image, 8 is the first stage that uses
    // it, and 20 shows that it stays.
    for (int stage : {0, 3, 8, 20}) {
        SCOPED_TRACE(stage);
        DungeonScroll corridor(stage, 0.f);
        ASSERT_TRUE(corridor.IsBuilt());
        ASSERT_EQ(corridor.Tiles().size(), 14u);
        ASSERT_EQ(corridor.RectHeight(), 560) << "twice the field panel's centre";
        // Below stage 8 the expected name comes from TileName itself, so this line only proves
        // that the tiles use it. The literal for stage 3 further down pins what TileName returns.
        const std::string image = stage >= 8 ? "puz_hangout_tile4" : DungeonScroll::TileName(stage);
        EXPECT_EQ(corridor.Tiles()[0].TileObj->GetComponent<eng::ui::Sprite>()->SpriteName(),
                  image);
        // Geometry and scrolling are checked once, on stage 0. The later stages end here, after
        // the build, count, height and image checks.
        if (stage != 0) continue;
        EXPECT_EQ(DungeonScroll::TileName(3), "puz_hangout_tile2");

        // Tiles 100 high: 100 / 16 rounded up, and the first tiles overlap by as much.
        EXPECT_FLOAT_EQ(corridor.TileSize(), 100.f);
        // 100 / 16 is 6.25, which rounds up to 7. The same number is the overlap, so neighbouring
        // tiles start 100 - 7 = 93 apart.
        EXPECT_FLOAT_EQ(corridor.MoveOffset(), 7.f);
        for (size_t i = 1; i < 14; ++i)
            EXPECT_FLOAT_EQ(corridor.Tiles()[i].PosY() - corridor.Tiles()[i - 1].PosY(), 93.f);

        // Kept from before any movement, because Reset has to bring the door back to exactly this
        // height.
        const float door = corridor.DoorPosition();
        corridor.IsScroll = true;
        const float half = corridor.RectHeight() / 2.f;
        // 600 frames at 7 a frame is 4200, more than three times the 14 x 93 = 1302 that the tiles
        // span, so the field can stay covered only if tiles are reused many times over.
        for (int frame = 1; frame <= 600; ++frame) {
            const float first = corridor.Tiles()[0].PosY();
            corridor.Update();
            if (frame == 1) {
                EXPECT_FLOAT_EQ(corridor.Tiles()[0].PosY() - first, 7.f);
                EXPECT_FLOAT_EQ(corridor.DoorPosition() - door, 7.f) << "the door goes with them";
            }
            // Once tiles have been reused, list order is no longer height order, so the gaps are
            // measured on a sorted copy of the positions.
            std::vector<float> ys;
            for (const auto& tile : corridor.Tiles()) {
                ys.push_back(tile.PosY());
                // The stored position and the scene object's must agree after every update.
                // Otherwise the checks below would hold for numbers that are not what is drawn.
                EXPECT_FLOAT_EQ(tile.TileObj->LocalPosition().y, tile.PosY());
            }
            std::sort(ys.begin(), ys.end());
            // Neighbours may overlap but not part: a distance of up to 100, one tile height, still
            // touches. ASSERT stops at the first bad frame instead of reporting the rest of the
            // 600.
            for (size_t i = 1; i < ys.size(); ++i)
                ASSERT_LE(ys[i] - ys[i - 1], corridor.TileSize()) << "a gap at frame " << frame;
            // The field is covered from its bottom edge to its top.
            ASSERT_LE(ys.front() - corridor.TileSize() / 2, -half) << frame;
            // Positions are tile centres, hence the half tile. With a height of 560 the field runs
            // from -280 to 280, so the lowest centre must be at -230 or below and the highest at
            // 230 or above.
            ASSERT_GE(ys.back() + corridor.TileSize() / 2, half) << frame;
        }
        // IsExit turns false by scrolling alone, and Reset must undo both that and the door's
        // travel.
        EXPECT_FALSE(corridor.IsExit()) << "the entrance has scrolled out of the field";
        corridor.Reset();
        EXPECT_TRUE(corridor.IsExit());
        EXPECT_FLOAT_EQ(corridor.DoorPosition(), door);
    }
}

TEST_F(HeroFieldPartsTest, TheEntranceHidesOnceTheHeroIsInAndComesBackForTheGameOver) {
    DungeonScroll corridor(0, 0.f);
    eng::GameObject* front = corridor.Entrance(DungeonScroll::FrontBG);
    eng::GameObject* door = corridor.Entrance(DungeonScroll::FrontDoor);
    ASSERT_NE(front, nullptr);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->GetComponent<eng::ui::Sprite>()->SpriteName(), "puz_hangout_door1");
    EXPECT_FLOAT_EQ(door->GetComponent<eng::ui::Sprite>()->Alpha(), 1.f);
    // An update with neither flag set must leave the door visible. This is the control for the
    // hiding below.
    corridor.Update();
    EXPECT_TRUE(door->ActiveSelf());
    // Both flags are raised before the single update that hides the two entrance parts.
    corridor.IsEnter = corridor.IsOpen = true;
    corridor.Update();
    EXPECT_FALSE(front->ActiveSelf());
    EXPECT_FALSE(door->ActiveSelf());
    // The front must be back as soon as this call returns, since no Update follows before the
    // check.
    corridor.SetGameOver();
    EXPECT_TRUE(front->ActiveSelf());
}

TEST_F(HeroFieldPartsTest, TheGaugeCountsAHitWhileItsBarShowsTheNewValueInItsColour) {
    PuzzleHeroGuagePanel* panel = Fields()->GetPuzzleHeroGuagePanel();
    ASSERT_NE(panel, nullptr);
    // The gauge writes through these panel references, so they are checked before it is built.
    ASSERT_TRUE(panel->mySlider && panel->foreground && panel->hpLabel);
    // The constructor alone must already set the number and the colour. No Process call comes
    // before the two checks below.
    DungeonGauge gauge(1000, panel);
    EXPECT_EQ(panel->hpLabel->Text(), "HP:1000");
    EXPECT_EQ(panel->foreground->color, panel->gaugeColorRate100);

    // The bar is at the new value at once while the number counts down to it; a second hit
    // while the first still counts goes on from what is shown and never back up.
    auto shownNumber = [&] { return std::stoi(panel->hpLabel->Text().substr(3)); };
    // One entry per processed frame, kept across both hits, so that the order check at the end
    // also covers the moment the second hit begins.
    std::vector<int> shown;
    auto step = [&] {
        gauge.Process(0);
        shown.push_back(shownNumber());
        EXPECT_FLOAT_EQ(panel->mySlider->Value(), gauge.Value() / 1000.f)
            << "the bar is there at once " << shown.size();
    };
    // 400 over 10 frames is 40 a frame: the number reads 960 after the first and 800 after the
    // fifth, while Value() is already 600.
    gauge.Begin(400, 10);
    for (int f = 0; f < 5; ++f) step();
    EXPECT_EQ(shown.front(), 960);
    EXPECT_EQ(shown.back(), 800);
    // The second hit lowers the target from 600 to 500 while 800 is on show. The count starts
    // again from 800 and has 10 frames to reach 500.
    gauge.Begin(100, 10);
    for (int f = 0; f < 10; ++f) step();
    EXPECT_EQ(shown.back(), 500);
    // Read from back to front the numbers must ascend, which means they never rise in the order
    // shown. Equal neighbours are allowed.
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend())) << "never counts back up";
    EXPECT_EQ(gauge.PreValue(), gauge.Value()) << "the count is over when both arrive";
    EXPECT_FLOAT_EQ(panel->mySlider->Value(), 0.5f);
    EXPECT_EQ(panel->foreground->color, panel->gaugeColorRate50);

    // Each colour is tested on both sides of its limit. The limit itself belongs to the lower
    // band: 801 of 1000 still has the full colour, 800 has the next. The pointers to members let a
    // row name a colour of the panel without copying its value.
    const struct {
        int value;
        eng::Color PuzzleHeroGuagePanel::*colour;
    } cases[] = {{801, &PuzzleHeroGuagePanel::gaugeColorRate100},
                 {800, &PuzzleHeroGuagePanel::gaugeColorRate80},
                 {501, &PuzzleHeroGuagePanel::gaugeColorRate80},
                 {500, &PuzzleHeroGuagePanel::gaugeColorRate50},
                 {201, &PuzzleHeroGuagePanel::gaugeColorRate50},
                 {200, &PuzzleHeroGuagePanel::gaugeColorRate20},
                 {0, &PuzzleHeroGuagePanel::gaugeColorRate20}};
    for (const auto& c : cases) {
        // Reset has to recolour the bar by itself, as no Process call follows it.
        gauge.Reset(c.value, 1000);
        EXPECT_EQ(panel->foreground->color, panel->*c.colour) << c.value;
    }
    // A hit larger than what is left empties it, never below 0.
    gauge.Reset(100, 1000);
    // 500 against the 100 left brings the value to 0 at once. The label needs the 10 processed
    // frames below to count down to it.
    gauge.Begin(500, 10);
    EXPECT_EQ(gauge.Value(), 0);
    EXPECT_TRUE(gauge.IsValueZero());
    for (int f = 0; f < 10; ++f) gauge.Process(0);
    EXPECT_EQ(panel->hpLabel->Text(), "HP:0");
    // No hit points to lose at all: a full bar, not a division by zero.
    gauge.Reset(0, 0);
    EXPECT_FLOAT_EQ(panel->mySlider->Value(), 1.f);
}

TEST_F(HeroFieldPartsTest, TheGaugesGuideIsMadeOnceFromItsTemplateAndShownOverTheGauge) {
    PuzzleHeroGuagePanel* panel = Fields()->GetPuzzleHeroGuagePanel();
    ASSERT_NE(panel, nullptr);
    const eng::GameObject* guideTemplate = Fields()->GetTutorialHeroHpGuidTemplate();
    ASSERT_NE(guideTemplate, nullptr);
    // Hiding before any guide exists makes none, and no template makes none either.
    panel->SetDisplayGuid(false, nullptr);
    // Asking to show the guide without a template has to be harmless and leave TutorialGuide()
    // null.
    panel->SetDisplayGuid(true, nullptr);
    EXPECT_EQ(panel->TutorialGuide(), nullptr);

    // Counted before the guide exists, so that the last check can demand exactly one more child
    // after showing, hiding and showing again.
    const size_t children = panel->Owner().Children().size();
    panel->SetDisplayGuid(true, guideTemplate);
    eng::GameObject* guide = panel->TutorialGuide();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->Parent(), &panel->Owner());
    EXPECT_EQ(guide->LocalPosition(), (eng::Vec3{0, 0, 0}));
    EXPECT_EQ(guide->LocalScale(), eng::Vec3::One());
    EXPECT_TRUE(guide->ActiveInHierarchy());
    // The captured frame is sampled at the arrow's place in the scene, found by this path. It is
    // built from the guide's own path, so it leads to the copy and not to the template.
    const std::string arrow = guide->HierarchyPath() + "/Arrow";
    // Drawn once the battle has faded in.
    ASSERT_TRUE(h.StepUntilState(Qel::Puzzle::PuzzleMain::PuzzleStateGame));
    Qel::FadeTask* fade = Qel::FadeTask::Instance();
    // Without a fade task the condition stays false, so the wait ends after its 60 steps with a
    // failed ASSERT and not with a null access.
    ASSERT_TRUE(h.StepUntil([&] { return fade && fade->isShow(); }, 60, "the fade-in"));
    qeltest::FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    const auto shown = frame.AtObject(arrow);
    ASSERT_TRUE(shown.has_value());
    EXPECT_TRUE(qeltest::Near(*shown, 255, 230, 40, 12)) << qeltest::Rgb(*shown);

    panel->SetDisplayGuid(false, guideTemplate);
    EXPECT_FALSE(guide->ActiveSelf());
    // The active flag changes at once, but the picture changes only in a frame drawn afterwards,
    // hence the step before the second capture.
    h.Step();
    ASSERT_TRUE(frame.Capture());
    EXPECT_TRUE(qeltest::Differs(frame.AtObject(arrow), shown)) << "hidden, the arrow is gone";
    // Shown again it is the same guide, not a second copy.
    panel->SetDisplayGuid(true, guideTemplate);
    // Compared by address: an equal-looking second copy would fail here, and would also add a
    // child.
    EXPECT_EQ(panel->TutorialGuide(), guide);
    EXPECT_TRUE(guide->ActiveSelf());
    EXPECT_EQ(panel->Owner().Children().size(), children + 1);
}

TEST_F(HeroFieldPartsTest, TheMeterWarnsAtEightyPercentOnceUntilReset) {
    DungeonMeter* meter = Fields()->GetGuagePanelDungeonMeter();
    ASSERT_NE(meter, nullptr);
    int warnings = 0, resets = 0;
    // The meter plays no music in this test. It reports through these two callbacks, which are
    // counted to show how often each request is made.
    meter->onTimeLimit = [&] { ++warnings; };
    meter->onMusicReset = [&] { ++resets; };
    meter->Initialize(1);
    // With a limit of 100000 the dot value is the elapsed time over 100000, so the warning is due
    // at exactly 80000 and 79999 must stay below it.
    meter->SetLimitTimeForTests(100000);

    meter->Process(33, 79999);
    EXPECT_FALSE(meter->IsWarning());
    meter->Process(33, 80000);
    EXPECT_TRUE(meter->IsWarning()) << "exactly 0.8 of the limit";
    // Still above the threshold with the warning already on, so no second callback may come.
    meter->Process(33, 90000);
    EXPECT_EQ(warnings, 1) << "the time-limit music is asked for once";
    EXPECT_FLOAT_EQ(meter->DotValue(), 0.9f);
    meter->Process(33, 0);
    EXPECT_FLOAT_EQ(meter->DotValue(), 0.9f) << "a time of 0 is ignored";

    meter->Reset();
    EXPECT_FALSE(meter->IsWarning());
    EXPECT_EQ(resets, 1);
    // Half the limit is below the threshold, so after the reset neither the flag nor the warning
    // count may move.
    meter->Process(33, 50000);
    EXPECT_FALSE(meter->IsWarning());
    EXPECT_EQ(warnings, 1);

    // No time limit: the meter is full, not a division by zero.
    meter->SetLimitTimeForTests(0);
    meter->Process(33, 10);
    EXPECT_FLOAT_EQ(meter->DotValue(), 1.f);
}

TEST_F(HeroFieldPartsTest, TheBubbleSizesToItsTextAndSlidesAcrossTheField) {
    Qel::GlobalVariable* global = Qel::GlobalVariable::Instance();
    ASSERT_NE(global, nullptr);
    eng::GameObject* obj = Fields()->GetPuzzleMsgPanel();
    ASSERT_NE(obj, nullptr);
    // A label that types its texts: the bubble removes its typewriter.
    obj->Find("CommentLabel")->AddComponent<eng::ui::Typewriter>();
    DungeonMessage bubble(obj, true);
    ASSERT_NE(bubble.Label(), nullptr);
    ASSERT_NE(bubble.Background(), nullptr);
    // The typewriter's removal is checked one frame after the constructor has run, not directly
    // behind it.
    h.Step(1);
    EXPECT_EQ(bubble.Label()->Owner().GetComponent<eng::ui::Typewriter>(), nullptr);

    bubble.Begin("[ff0000]がんばるぞ！[-]", 2, eng::Color::White(), true);
    // Text() returns the string with its colour markup, while the width below uses PrintedWidth(),
    // the label's own measure of the line.
    EXPECT_EQ(bubble.Label()->Text(), "[ff0000]がんばるぞ！[-]") << "whole, in the frame it is set";
    const float iconW = 96, iconH = 96;
    // The width is 120 for the icon (96 x 1.25) plus the printed text, rounded up.
    const float w = std::ceil(iconW * 1.25f + bubble.Label()->PrintedWidth());
    // 96 x 0.7 is 67.2, rounded up to 68. From here on h is the bubble's height and hides the
    // fixture's harness of the same name, so the rest of the test moves the bubble through its own
    // Update.
    const float h = std::ceil(iconH * 0.7f);
    EXPECT_FLOAT_EQ(bubble.Background()->Width(), w);
    EXPECT_FLOAT_EQ(bubble.Background()->Height(), h);
    // Slot 2 is index -1: one bubble height below the centre.
    EXPECT_FLOAT_EQ(obj->LocalPosition().y, bubble.CenterPos() - h);

    const float r = bubble.PanelRange().x;
    std::vector<float> xs;
    while (bubble.IsProcess()) {
        bubble.Update(0);
        xs.push_back(obj->LocalPosition().x);
        // Bounds the loop, so a bubble that does not finish fails the test instead of hanging it.
        ASSERT_LT(xs.size(), 500u);
    }
    // 15 frames to come in and 120 to leave make 135. Index 14 is the fifteenth update, the last
    // of the entry.
    ASSERT_EQ(xs.size(), 135u);
    EXPECT_FLOAT_EQ(xs[14], r - w) << "darts in within 15 frames";
    EXPECT_FLOAT_EQ(xs.back(), -37 - r - w) << "and leaves on the left 120 later";
    EXPECT_FALSE(obj->ActiveSelf());

    // The highest slot is kept within the panel; -2 keeps the height.
    bubble.Begin("x", 5, eng::Color::White(), true);
    // Slot 5 is index 5 - 3 = 2, so two bubble heights, 136, above the centre unless the panel's
    // range is smaller.
    EXPECT_FLOAT_EQ(obj->LocalPosition().y, std::min(bubble.CenterPos() + 2 * h,
                                                     bubble.CenterPos() + bubble.PanelRange().y));
    const float kept = obj->LocalPosition().y;
    bubble.Begin("y", -2, eng::Color::White(), true);
    EXPECT_FLOAT_EQ(obj->LocalPosition().y, kept);
    // -1 takes 0 to 5 from the seeded generator.
    Qel::libdef::g_random.SetSeed(7);
    // Draws the number Begin is expected to draw. Seeding again with 7 afterwards gives Begin the
    // same first number, which works only while Begin's slot is the first value taken after the
    // seed. A draw of 1 would mean index -2, two heights below the centre.
    const int draw = Qel::libdef::g_random.GetI() % 6;
    Qel::libdef::g_random.SetSeed(7);
    bubble.Begin("z", -1, eng::Color::White(), true);
    EXPECT_FLOAT_EQ(obj->LocalPosition().y, std::min(bubble.CenterPos() + (draw - 3) * h,
                                                     bubble.CenterPos() + bubble.PanelRange().y));
    bubble.Stop();
    EXPECT_FALSE(bubble.IsProcess());
    EXPECT_FALSE(obj->ActiveSelf());

    // With hero speech off a battle's bubble shows nothing.
    DungeonMessage quiet(obj, false);
    // This bubble shares its object with the one stopped above, which left it inactive. An
    // inactive object after Begin therefore shows that Begin did not switch it on.
    global->SetHeroVoice(false);
    quiet.Begin("hello", 0, eng::Color::White(), true);
    EXPECT_FALSE(quiet.IsProcess());
    EXPECT_FALSE(obj->ActiveSelf());
}

}  // namespace
