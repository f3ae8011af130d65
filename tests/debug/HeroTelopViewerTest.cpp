// The caption viewer of a debug build: its rarity buttons and wrapping paging, and the scene
// laying out its bubbles, paging by its buttons and replaying or holding the captions.
#include <gtest/gtest.h>

#ifdef QEL_DEBUG_TOOLS

#include <fmt/format.h>

#include "battle/heroes/DungeonMessage.h"
#include "debug/HeroTelopViewer.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "support/FrameCapture.h"
#include "support/ScreenHarness.h"

namespace Qel::Debug {
namespace {

using TelopViewer = HeroTelopViewer;
using Button = HeroTelopViewer::Button;

// Buttons that page or control playback have no rarity and give nullopt. Step keeps the id within
// first to first + count - 1.
TEST(HeroTelopViewerRules, RarityButtonsAndPagingWithinTheRarity) {
    EXPECT_EQ(TelopViewer::RarityOf(Button::Zako), 0);
    EXPECT_EQ(TelopViewer::RarityOf(Button::Rare), 2);
    EXPECT_EQ(TelopViewer::RarityOf(Button::SRare), 3);
    EXPECT_EQ(TelopViewer::RarityOf(Button::Boss), 1);
    EXPECT_EQ(TelopViewer::RarityOf(Button::Left), std::nullopt);
    EXPECT_EQ(TelopViewer::RarityOf(Button::Play), std::nullopt);
    struct Case {
        int id, step, first, count, expected;
    };
    // A step past either end lands on the opposite end, without carrying the remainder. For ids 90
    // to 101, 95 - 10 = 85 gives 101 and 95 + 10 = 105 gives 90, while 91 + 10 = 101 is still
    // inside and stays.
    for (const Case& c :
         {Case{90, -1, 90, 12, 101}, Case{95, -10, 90, 12, 101}, Case{101, 1, 90, 12, 90},
          Case{95, 10, 90, 12, 90}, Case{91, 10, 90, 12, 101}, Case{1, -1, 1, 89, 89},
          Case{5, 1, 1, 89, 6}}) {
        EXPECT_EQ(TelopViewer::Step(c.id, c.step, c.first, c.count), c.expected)
            << c.id << " " << c.step << " in " << c.first << "+" << c.count;
    }
}

// Brings the scene up to its first waiting state before each test, so a test can tap at once.
class HeroTelopViewerScene : public ::testing::Test {
protected:
    qeltest::ScreenHarness h;
    TelopViewer* viewer = nullptr;
    const std::string camera = "UI Root/Camera/";

    void SetUp() override {
        // What the direct start's log-in makes: the entities, the roster counted from the
        // hero table.
        Domain::Core::GlobalData::Instance().Initilize();
        // Must follow Initilize, which makes the entities; before that Roster() may have nothing
        // to return, and the result is used here without a check.
        Roster()->ReadHeroData(*h.Tables().MasterCsvHero());
        ASSERT_TRUE(h.LoadScene(TelopViewer::kSceneName));
        viewer = eng::Scenes::ActiveRoot<TelopViewer>();
        ASSERT_NE(viewer, nullptr);
        AwaitWait("the first hero shown");
    }
    // Steps once before looking, because right after a tap the viewer can still be in Wait from
    // the hero before, and the condition would pass without the load having begun. A failed
    // assertion here ends only this helper, not the test that called it.
    void AwaitWait(const char* what) {
        h.Step();
        ASSERT_TRUE(
            h.StepUntil([&] { return viewer->GetState() == TelopViewer::State::Wait; }, 600, what));
    }
    static Domain::Hero::HeroList* Roster() {
        auto* heroes = Domain::Core::GlobalData::Instance().HeroEntity();
        return heroes ? heroes->GetHeroList() : nullptr;
    }
    // Panels are named with three digits, so index 0 is "000" and index 7 is "007".
    float PanelX(int i) const {
        return h.Find(fmt::format("{}Panel/{:03}", camera, i))->LocalPosition().x;
    }
};

TEST_F(HeroTelopViewerScene, LaysOutTenBubblesAndPlaysEightCaptionsOfTheRosterHero) {
    Domain::Hero::HeroList* roster = Roster();
    ASSERT_NE(roster, nullptr);
    // The roster is cut down to the hero on screen, so the tests read position 0 whichever hero is
    // shown.
    ASSERT_EQ(roster->GetNum(), 1) << "a roster of the one hero shown";
    EXPECT_EQ(roster->GetId(0), 1);
    EXPECT_EQ(h.Text(camera + "NameLabel"), "1 : " + roster->GetName(0));
    for (int i = 0; i < TelopViewer::kPanelCount; ++i) {
        eng::GameObject* panel = h.Find(fmt::format("{}Panel/{:03}", camera, i));
        ASSERT_NE(panel, nullptr) << i;
        // Panel 0 sits at 350 and each next one 100 lower: panel 7 is at -350 and panel 9 at -550.
        EXPECT_FLOAT_EQ(panel->LocalPosition().y, 350.f - 100.f * static_cast<float>(i)) << i;
        // All the panels are laid out, but those from kCaptionCount on have no caption and stay
        // idle.
        EXPECT_EQ(viewer->Panel(i)->IsProcess(), i < TelopViewer::kCaptionCount) << i;
    }
    EXPECT_EQ(viewer->Panel(0)->Label()->Text(), roster->GetMsgStart(0));
    EXPECT_EQ(viewer->Panel(7)->Label()->Text(), roster->GetMsgPoison(0));
    EXPECT_EQ(viewer->Panel(1)->Label()->color, TelopViewer::CaptionColor(1));
    // Drawn: each playing caption's bubble stands out from the backdrop.
    {
        qeltest::FrameCapture frame(h);
        ASSERT_TRUE(frame.Capture());
        // A point taken as plain backdrop, the colour the bubbles are compared with.
        const eng::Color backdrop = frame.At({20, 1200});
        // The first and the last of the playing captions stand for the row.
        for (int i : {0, 7}) {
            const auto bubble = frame.AtObject(fmt::format("{}Panel/{:03}", camera, i));
            ASSERT_TRUE(bubble) << i;
            EXPECT_TRUE(qeltest::Differs(*bubble, backdrop)) << i << " " << qeltest::Rgb(*bubble);
        }
    }

    // A caption that ends starts all eight again.
    h.Step(Battle::DungeonMessage::kDartFrames + Battle::DungeonMessage::kDriftFrames + 30);
    // The steps above cover the dart, the drift and 30 more, so captions played only once would
    // have ended by now. Still being in process shows that they were started again.
    for (int i = 0; i < TelopViewer::kCaptionCount; ++i)
        EXPECT_TRUE(viewer->Panel(i)->IsProcess()) << i;
}

TEST_F(HeroTelopViewerScene, PlaybackOffHoldsTheCaptionsAndOnLetsThemGoOn) {
    ASSERT_TRUE(h.Tap(camera + "Button/Play"));
    h.Step(2);
    ASSERT_FALSE(viewer->IsPlay());
    // The label names the present state, not what a tap would do: 停止 while held, 再生 while playing.
    EXPECT_EQ(h.Text(camera + "Button/Play/Label"), "停止");
    const float held = PanelX(0);
    // The same span that ends a caption in the test above. An unchanged position and a caption
    // still in process show that its time stood still too.
    h.Step(Battle::DungeonMessage::kDartFrames + Battle::DungeonMessage::kDriftFrames + 30);
    EXPECT_FLOAT_EQ(PanelX(0), held);
    EXPECT_TRUE(viewer->Panel(0)->IsProcess()) << "held, not ended";

    ASSERT_TRUE(h.Tap(camera + "Button/Play"));
    h.Step(10);
    EXPECT_TRUE(viewer->IsPlay());
    EXPECT_EQ(h.Text(camera + "Button/Play/Label"), "再生");
    // The caption has moved on from where it was held after only ten steps.
    EXPECT_NE(PanelX(0), held);
}

TEST_F(HeroTelopViewerScene, BossGoesToTheFirstBossOnceAndLeftWrapsToTheLastBoss) {
    ASSERT_TRUE(h.Tap(camera + "Button/Boss"));
    AwaitWait("the first boss shown");
    EXPECT_EQ(viewer->Rarity(), 1);
    EXPECT_EQ(viewer->CharaIndex(), 90);
    // Changing the hero replaces the roster's single entry, so position 0 now holds the boss.
    EXPECT_EQ(Roster()->GetId(0), 90);

    ASSERT_TRUE(h.Tap(camera + "Button/Boss"));
    // A fixed two steps instead of AwaitWait, which would also accept a reload that had finished.
    // A load started by this tap should still show as another state.
    h.Step(2);
    EXPECT_EQ(viewer->GetState(), TelopViewer::State::Wait) << "the same rarity loads nothing";
    EXPECT_EQ(viewer->CharaIndex(), 90);

    // The count comes from the hero table, so the last id follows the data: 12 bosses from 90
    // would end at 101.
    const int bosses = Roster()->GetHeroNum(1);
    ASSERT_TRUE(h.Tap(camera + "Button/Left"));
    AwaitWait("the last boss shown");
    EXPECT_EQ(viewer->CharaIndex(), 90 + bosses - 1);
    ASSERT_TRUE(h.Tap(camera + "Button/Right"));
    AwaitWait("the first boss again");
    EXPECT_EQ(viewer->CharaIndex(), 90);

    // The header's back button leaves for the home through a fade.
    ASSERT_TRUE(h.Tap(camera + "MenuInfomation/Info/Back"));
    ASSERT_TRUE(h.StepUntil([&] { return eng::Scenes::ActiveName() == "MainMenu"; }, 120,
                            "the home loaded"));
}

}  // namespace
}  // namespace Qel::Debug

#endif
