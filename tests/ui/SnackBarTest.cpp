/*
 * Shows the snack bar through its controller or the back key and follows its height and visibility
 * frame by frame. The fixture loads a master table of one record, places the prefab and lets it
 * start; each display then looks its text up by id. The table is a singleton, so it is thrown away
 * before and after every test. The heights are exact, so one step more or less changes the
 * results.
 */
#include <gtest/gtest.h>

#include <string>

#include "SharedUiFixture.h"
#include "engine/Input.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "masterdata/MasterCsvManager.h"
#include "ui/SnackBar.h"

namespace qeltest {
namespace {

using Qel::Data::Master::Csv::MasterCsvManager;
using Qel::UI::SnackBar::SnackBar;
using Qel::UI::SnackBar::SnackBarController;
using Qel::UI::SnackBar::SnackBarId;

class SnackBarTest : public SharedUiTest {
protected:
    void SetUp() override {
        SharedUiTest::SetUp();
        MasterCsvManager::DestroyInstance();
        // The double backslash puts the two characters \n into the CSV text, not a line break. The
        // loaded record must turn them into a real one, as the back-key test checks.
        ASSERT_TRUE(MasterCsvManager::Instance().LoadMasterCsvSnackBar(
            "snackBarId,snackBarText,buttonText,buttonType\n"
            "1,これ以上戻れません\\nもう一度,とじる,0\n"));
        Qel::InstallSharedUiHooks();
        eng::GameObject* go = Place("Prefab/UI/SnackBar");
        controller = go->GetComponent<SnackBarController>();
        bar = controller->_snackBar.Get();
        ASSERT_NE(bar, nullptr);
        h.Step();
    }
    void TearDown() override {
        MasterCsvManager::DestroyInstance();
        SharedUiTest::TearDown();
    }
    float Y() const { return bar->Owner().LocalPosition().y; }
    bool Shown() const { return bar->Owner().ActiveSelf(); }
    // The bar is up: displayed and through its 8-frame slide.
    void ShowAndRise() {
        // The bar climbs from -48 to 48, which is 96 pixels at 12 a frame, hence 8 steps. A failed
        // ASSERT in this helper leaves only the helper, and the calling test runs on.
        controller->Display(SnackBarId::CanNotBack);
        h.Step(8);
        ASSERT_FLOAT_EQ(Y(), 48.f);
    }

    SnackBarController* controller = nullptr;
    SnackBar* bar = nullptr;
};

TEST_F(SnackBarTest, TheBackKeyWithNothingToDoShowsTheRecordAndItsInertButton) {
    EXPECT_FALSE(Shown());
    h.PressBack();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(bar->_snackBarText->Text(), "これ以上戻れません\nもう一度");
    EXPECT_EQ(bar->_snackBarButtonText->Text(), "とじる");
    EXPECT_TRUE(bar->_snackBarButton->onClick.Empty());
    // The button travels with the bar, so the bar is given time to rise before the tap.
    h.Step(7);
    ASSERT_TRUE(h.Tap("UI Root/SnackBar/Bottom/Bar/Button"));
    EXPECT_TRUE(Shown());
}

TEST_F(SnackBarTest, SlidesUpInEightFramesStaysFortyAndSlidesDownInFive) {
    controller->Display(SnackBarId::CanNotBack);
    EXPECT_FLOAT_EQ(Y(), -48.f);
    h.Step();
    EXPECT_FLOAT_EQ(Y(), -36.f);  // 12 pixels a frame
    h.Step(7);
    EXPECT_FLOAT_EQ(Y(), 48.f);
    h.Step(39);  // the 40th frame up is the one that ended the slide
    EXPECT_FLOAT_EQ(Y(), 48.f);
    // The hide has begun but the bar has not moved yet; the first downward step comes with the
    // next frame.
    EXPECT_TRUE(bar->IsHiding());
    h.Step();
    // Going down covers the same 96 pixels in 5 frames, so 19.2 each: 48 becomes 28.8. After the
    // fourth step the bar is at -28.8 and still active, and the fifth brings it to -48 and
    // switches it off.
    EXPECT_NEAR(Y(), 28.8f, 1e-3f);  // 19.2 pixels a frame down
    h.Step(3);
    EXPECT_TRUE(Shown());
    h.Step();
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(Y(), -48.f);
}

TEST_F(SnackBarTest, ASwipeDownThatBeginsOnTheBottomStripHidesTheBar) {
    struct Case {
        const char* name;
        float startY, endY;
        bool hides;
    };
    // Heights are measured from the bottom of the screen. The first case moves 40 pixels down and
    // still does nothing, because the starting point decides; the other two put the threshold
    // between one pixel and two.
    for (const Case& c : {Case{"begins above the strip", 80.f, 40.f, false},
                          Case{"moves down one pixel", 30.f, 29.f, false},
                          Case{"begins on the strip, down two", 30.f, 28.f, true}}) {
        SCOPED_TRACE(c.name);
        ShowAndRise();
        h.PressAt({100.f, c.startY}, 1);
        eng::Input::Push(eng::InputEvent::Move(0, {100.f, c.endY}));
        h.Step();
        EXPECT_EQ(bar->IsHiding(), c.hides);
        h.Release();
        // Six frames are enough for the 5-frame slide down, and far too few for the forty to run
        // out, so a bar that has gone was hidden by the swipe.
        h.Step(6);
        EXPECT_EQ(Shown(), !c.hides);
    }
}

TEST_F(SnackBarTest, ASecondDisplayStartsAgainFromTheBottomAndStaysAnotherForty) {
    ShowAndRise();
    // Most of the forty frames are used up here. If the second display kept the old count, the bar
    // would start to hide long before the checks below.
    h.Step(30);
    controller->Display(SnackBarId::CanNotBack);
    EXPECT_FLOAT_EQ(Y(), -48.f);
    h.Step(8);
    EXPECT_FLOAT_EQ(Y(), 48.f);
    // The frame that ended the slide counts as the first of the forty, so these 38 make 39 and the
    // next step is the last.
    h.Step(38);
    EXPECT_FALSE(bar->IsHiding());
    h.Step();
    EXPECT_TRUE(bar->IsHiding());
}

TEST_F(SnackBarTest, AnIdWithoutARecordOrWithoutTheTableShowsNothing) {
    controller->Display(SnackBarId::None);
    h.Step();
    EXPECT_FALSE(Shown());
    // The log is part of the result: a display that finds no record has to say so exactly once,
    // with the id asked for.
    EXPECT_EQ(h.Log().Count("no master record for id 0"), 1);

    MasterCsvManager::DestroyInstance();
    // The back key still leads to the snack bar when the table is gone, so the lookup has to cope
    // without one.
    h.PressBack();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(h.Log().Count("no master record for id 1"), 1);
}

}  // namespace
}  // namespace qeltest
