// The room's phase machine frame by frame on a bare host: the phase log, the panel fades
// and their timing, the return to the menu list (with and without a new box download), the
// back key by phase, the footer's room button, the fade hold, the error phase, and the
// phases no code enters, entered directly.
#include <gtest/gtest.h>

#include <string>

#include "core/scenes/SceneManager.h"
#include "engine/InputGate.h"
#include "monster_room/MaouRoomFixture.h"
#include "monster_room/party/MaouRoomParameterScreen.h"
#include "ui/MenuButton.h"

namespace roomtest {
namespace {

using Panel = MaouRoomPhasePanel;
using Qel::MenuButtonType;

// Steps whole frames and reads panel alphas, so that a fade can be checked at each frame and not
// just at its end.
class MaouRoomPhaseTest : public RoomFixture {
protected:
    // One room frame as the home runs it.
    void Frame(int n = 1) { h.Step(n); }
    float Alpha(Panel p) { return PanelOf(p)->Alpha(); }
};

// SetPhase logs each call at once, while the GetPhase line is written when a frame finds the phase
// changed. Two sets before one frame therefore give two lines of the first kind and one of the
// second.
TEST_F(MaouRoomPhaseTest, EverySetPhaseIsLoggedAndEachChangeSeenOnce) {
    Build();
    ASSERT_TRUE(Open());
    // The opening has logged phases of its own, so the test compares differences and not totals.
    const int sets = h.Log().Count("*** SetPhase() = ");
    const int gets = h.Log().Count("*** GetPhase() = ");
    Room()->SetPhase(P::MaouRoomPhaseEvolve);
    Room()->SetPhase(P::MaouRoomPhaseRecipe);  // only the last one of a frame is seen
    // Three frames pass, but the phase changes for the first of them alone; the other two must add
    // no line.
    Frame(3);
    EXPECT_EQ(h.Log().Count("*** SetPhase() = ") - sets, 2);
    EXPECT_EQ(h.Log().Count("*** GetPhase() = ") - gets, 1);
    EXPECT_TRUE(h.Log().Contains("*** SetPhase() = MaouRoomPhaseEvolve"));
    EXPECT_TRUE(h.Log().Contains("*** GetPhase() = MaouRoomPhaseRecipe"));
    EXPECT_FALSE(h.Log().Contains("*** GetPhase() = MaouRoomPhaseEvolve"));
}

TEST_F(MaouRoomPhaseTest, ACrossFadeTakesSevenFramesAndTheNextPhaseComesOneFrameLater) {
    // The loading row does nothing but start the fade, and it runs once, because the fade puts the
    // room into MoveAnime.
    Screen().phases = {{P::MaouRoomPhaseEditLoading, [this](float) {
                            Room()->SetTargetPanelChangeFade(Panel::MaouRoomPhasePanelEdit,
                                                             P::MaouRoomPhaseEdit);
                        }}};
    Build();
    ASSERT_TRUE(Open());
    Enter(P::MaouRoomPhaseEditLoading);
    Frame();  // the loading handler starts the fade
    ASSERT_EQ(Room()->GetPhase(), P::MoveAnime);
    // The target panel is switched on at the start of the fade; it has to be active for its rising
    // alpha to show.
    EXPECT_TRUE(PanelOf(Panel::MaouRoomPhasePanelEdit)->Owner().ActiveSelf());
    int frames = 0;
    while (Alpha(Panel::MaouRoomPhasePanelEdit) < 1.f && frames < 20) {
        Frame();
        ++frames;
        // This holds even in the frame that brings the alpha to 1: the phase is handed over one
        // frame after the fade is complete.
        EXPECT_EQ(Room()->GetPhase(), P::MoveAnime);
    }
    EXPECT_EQ(frames, 7);
    Frame();
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseEdit);
}

TEST_F(MaouRoomPhaseTest, ACrossFadeDuringACrossFadeFadesTheOldTargetFromWhereItWas) {
    Build();
    ASSERT_TRUE(Open());
    // No entry was chosen here, so the menu is left by hand before the room's panels are faded.
    manager->SetMain(false);
    Room()->SetTargetPanelChangeFade(Panel::MaouRoomPhasePanelEdit, P::MaouRoomPhaseEdit);
    // Three of a fade's seven frames leave the panel partly visible, which the two asserts below
    // make sure of.
    Frame(3);
    const float edit = Alpha(Panel::MaouRoomPhasePanelEdit);
    ASSERT_GT(edit, 0.f);
    ASSERT_LT(edit, 1.f);
    // The half-shown edit panel changes roles: it was the target and now becomes the panel to fade
    // out.
    Room()->SetTargetPanelChangeFade(Panel::MaouRoomPhasePanelBox, P::MaouRoomPhaseBox);
    EXPECT_EQ(Room()->PrevPanel(), PanelOf(Panel::MaouRoomPhasePanelEdit));
    Frame();
    EXPECT_LE(Alpha(Panel::MaouRoomPhasePanelEdit), edit);  // never jumps up to full
    // With the frame above that makes nine, enough for seven frames of fading and one for the
    // change of phase.
    Frame(8);
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseBox);
    EXPECT_FLOAT_EQ(Alpha(Panel::MaouRoomPhasePanelBox), 1.f);
    EXPECT_FALSE(PanelOf(Panel::MaouRoomPhasePanelEdit)->Owner().ActiveSelf());
}

// SetTargetPanelFade shows a panel on top without making it the target. If the sheet became the
// target, the next cross fade would fade out the sheet and leave the box panel standing.
TEST_F(MaouRoomPhaseTest, AnOverlayLeavesTheScreenBelowItAsTheTargetOfTheNextFade) {
    Build();
    ASSERT_TRUE(Open());
    manager->SetMain(false);
    Room()->SetTargetPanelChange(Panel::MaouRoomPhasePanelBox);
    Room()->SetTargetPanelFade(Panel::MaouRoomPhasePanelStatus, P::MaouRoomPhaseBox, true);
    Frame(9);
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseBox);
    EXPECT_FLOAT_EQ(Alpha(Panel::MaouRoomPhasePanelStatus), 1.f);
    EXPECT_EQ(Room()->TargetPanel(), PanelOf(Panel::MaouRoomPhasePanelBox));
    Room()->SetTargetPanelChangeFade(Panel::MaouRoomPhasePanelEdit, P::MaouRoomPhaseEdit);
    EXPECT_EQ(Room()->PrevPanel(), PanelOf(Panel::MaouRoomPhasePanelBox));
}

TEST_F(MaouRoomPhaseTest, AFadeWithoutATargetPanelEndsAtOnce) {
    Build();
    ASSERT_TRUE(Open());
    manager->SetMain(false);
    // With no panel there is no alpha to wait for, so the next phase must follow in the first
    // frame and not hang in MoveAnime.
    Room()->MoveAnime(P::MaouRoomPhaseRecipe);
    Frame();
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseRecipe);
}

TEST_F(MaouRoomPhaseTest, CloseFadesTheMenuListInAndEndsInNone) {
    Build();
    ASSERT_TRUE(Open());
    FakeScreen& screen = Screen();
    (void)screen;
    manager->Button(MaouRoomPanelManager::MenuType::Box)->OnClick();
    // Twenty frames let the list fade out completely, so that Close has the whole way from 0 to 1
    // to fade it back.
    Frame(20);
    ASSERT_EQ(Room()->GetPhase(), P::MaouRoomPhaseBoxInit);
    EXPECT_FLOAT_EQ(manager->MenuListPanel()->Alpha(), 0.f);
    // The flag is set by hand, as if a status sheet had been open, to check that Close clears it.
    Room()->SetStatus(true);
    Room()->Close();
    EXPECT_FALSE(Room()->IsStatus());  // no stale sheet for a later error to reopen
    // The fade should last 450 ms. At about 33.3 ms a frame, 13 frames give 433 ms and 14 give 467
    // ms; the tolerance of one frame accepts either.
    int frames = 0;
    while (manager->MenuListPanel()->Alpha() < 1.f && frames < 40) {
        Frame();
        ++frames;
        // No touch reaches the room while its fades run.
        if (manager->MenuListPanel()->Alpha() < 1.f) {
            EXPECT_FALSE(eng::InputGate::IsOpen(eng::InputGate::kEvents));
        }
    }
    // 15 animation frames of 30 ms, stepped by display frames of a thirtieth of a second.
    EXPECT_NEAR(frames * kFrameMs, 15 * 30.f, kFrameMs);
    // The list reaches full alpha first; the phase, the main flag and the input gate are checked
    // after two more frames.
    Frame(2);
    EXPECT_EQ(Room()->GetPhase(), P::None);
    EXPECT_EQ(Qel::MaouRoom::m_SMRPTargetPhase, P::MaouRoomPhaseInit);
    EXPECT_TRUE(manager->IsMain());
    EXPECT_TRUE(eng::InputGate::IsOpen(eng::InputGate::kEvents));
    EXPECT_EQ(h.SentPaths().size(), 1u);  // the box is unchanged: no new download
}

TEST_F(MaouRoomPhaseTest, CloseWithTheBoxChangedDownloadsItAgainThroughCreate) {
    CellsAfter(2);
    Build();
    ASSERT_TRUE(Open());
    // This flag decides which way Close goes: set, it leads to a new download; clear, straight
    // back to the menu.
    Room()->Connect().Set(Qel::Room::ConnectData::BoxUpdate, true);
    // Queued before Close, so that the second request finds its answer waiting.
    h.Answer(Kind::BoxData, BoxAnswer(3));
    Enter(P::MaouRoomPhaseEdit);
    Room()->Close();
    ASSERT_TRUE(h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseLoading; }, 40,
                            "downloading again"));
    // The menu must not take choices while the box is being loaded again, so the room is not yet
    // back in main.
    EXPECT_FALSE(manager->IsMain());
    // The target is Create and not Init, as it is after a plain close: the cells have to be
    // rebuilt from the new answer first.
    EXPECT_EQ(Qel::MaouRoom::m_SMRPTargetPhase, P::MaouRoomPhaseCreate);
    ASSERT_TRUE(h.StepUntilAnswered());
    ASSERT_TRUE(h.StepUntil([&] { return Room()->GetPhase() == P::None; }, 40, "cells rebuilt"));
    EXPECT_TRUE(h.Log().Contains("*** GetPhase() = MaouRoomPhaseCreate"));
    EXPECT_EQ(h.SentPaths(), (std::vector<std::string>{"box_data", "box_data"}));
    EXPECT_TRUE(manager->IsMain());
    // Cleared by the new download; left set, it would make each later close load the box again.
    EXPECT_FALSE(Room()->GetBoxUpdate());
}

TEST_F(MaouRoomPhaseTest, TheBackKeyActsByPhaseAndPlaysTheCancelSoundExceptOnTheSheet) {
    // What a Back press leads to: the room closes, the current screen gets the press, or nothing
    // happens besides the sound.
    enum class Then { Closes, Forwards, Nothing };
    struct Case {
        P phase;
        Then then;
        // Expected cancel sounds for one press. The status sheet is the row with 0; even the two
        // rows where nothing happens play one.
        int cancels;
    };
    const Case cases[] = {
        {P::MaouRoomPhaseEdit, Then::Closes, 1},
        {P::MaouRoomPhaseComposeMonster, Then::Closes, 1},
        {P::MaouRoomPhaseEvolveBox, Then::Closes, 1},
        {P::MaouRoomPhaseSkillComposeMonster, Then::Closes, 1},
        {P::MaouRoomPhaseMonsterBook, Then::Closes, 1},
        {P::MaouRoomPhaseHeroBook, Then::Closes, 1},
        {P::MaouRoomPhaseRecipe, Then::Closes, 1},
        {P::MaouRoomPhaseBox, Then::Closes, 1},
        {P::MaouRoomPhaseEditStatus, Then::Forwards, 0},
        {P::MaouRoomPhaseEditName, Then::Forwards, 1},
        {P::MaouRoomPhaseEditChange, Then::Forwards, 1},
        {P::MaouRoomPhaseEvolve, Then::Forwards, 1},
        {P::MaouRoomPhaseBookEvolveMaterial, Then::Forwards, 1},
        {P::MaouRoomPhaseBoxChangePowerResult, Then::Forwards, 1},
        {P::MaouRoomPhaseEditChangeSendLoading, Then::Nothing, 1},  // takes input, no row
        {P::MaouRoomPhaseLoading, Then::Nothing, 1},                // takes no input
    };
    // Declared outside the loops because the callbacks keep a reference to it, while each holds
    // its own copy of the phase it stands for.
    P forwarded = P::None;
    for (const Case& c : cases) {
        // Loading gets no row in the fake screen, so it stays a phase that takes no input.
        if (c.phase == P::MaouRoomPhaseLoading) continue;
        // The handlers are empty: each phase stays put, and a change after the press comes from
        // the press alone.
        Screen().phases.push_back({c.phase, [](float) {}, Input::Takes});
        if (c.then == Then::Forwards)
            Screen().backs.emplace_back(c.phase, [&forwarded, p = c.phase] { forwarded = p; });
    }
    Build();
    ASSERT_TRUE(Open());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Qel::Room::PhaseName(c.phase)));
        Enter(c.phase);
        Frame();
        // Cleared after the phase was entered, so that what is recorded below belongs to this one
        // press.
        forwarded = P::None;
        sounds.clear();
        sink->screens.clear();
        Press(MenuButtonType::Back);
        Frame();
        // The room uses up the Back selection in every row, also where nothing happens; a
        // selection left over would act again in the next frame.
        EXPECT_EQ(info->GetSelectButton(), MenuButtonType::None);
        EXPECT_EQ(Cancels(), c.cancels);
        // Comparing the two booleans checks both directions: the rows that close must close, and
        // the others must not.
        EXPECT_EQ(Room()->GetPhase() == P::CloseAnime, c.then == Then::Closes);
        EXPECT_EQ(forwarded == c.phase, c.then == Then::Forwards);
        EXPECT_EQ(sink->screens, c.then == Then::Closes ? std::vector<std::string>{"RoomTop"}
                                                        : std::vector<std::string>{});
        // Lets a closing fade of about 14 frames run out before the next row enters its phase.
        Frame(20);
    }
}

// Unlike Back, the footer button's selection is not cleared by the room, though it closes the
// screen and plays the same sound.
TEST_F(MaouRoomPhaseTest, TheFooterRoomButtonClosesFromAScreenAndLeavesItsSelection) {
    Screen().phases = {{P::MaouRoomPhaseBox, [](float) {}, Input::Takes}};
    Build();
    ASSERT_TRUE(Open());
    Enter(P::MaouRoomPhaseBox);
    Frame();
    Press(MenuButtonType::MaouRoom);
    Frame();
    EXPECT_EQ(Room()->GetPhase(), P::CloseAnime);
    EXPECT_EQ(Cancels(), 1);
    EXPECT_EQ(info->GetSelectButton(), MenuButtonType::MaouRoom);  // the home's to clear
    // The screen is told of the close exactly once.
    EXPECT_EQ(Screen().closes, 1);
}

TEST_F(MaouRoomPhaseTest, TheErrorPhaseIgnoresTheFooterAndReturnsToThePhaseBefore) {
    Build();
    ASSERT_TRUE(Open());
    // The second round differs in the status flag alone. With it set, the error returns to the
    // phase that opens the sheet again and not to the one stored as previous.
    for (bool statusOpen : {false, true}) {
        SCOPED_TRACE(statusOpen ? "status sheet open" : "a screen");
        Enter(P::MaouRoomPhaseBox);
        Room()->SetPrevPhase(P::MaouRoomPhaseBox);
        Room()->SetStatus(statusOpen);
        Room()->SetErrorDialog("9999");
        EXPECT_EQ(Room()->GetPhase(), P::Error);
        EXPECT_TRUE(manager->IsErrorDialog());
        sounds.clear();
        // Pressed while the error is up. It must neither sound nor close anything, and by the end
        // of the round the selection is gone, so it cannot act late on the screen that returns.
        Press(MenuButtonType::Back);
        Frame(10);
        EXPECT_EQ(Room()->GetPhase(), P::Error);
        EXPECT_EQ(Cancels(), 0);
        dialog->_WindowFadeOut();
        ASSERT_TRUE(h.StepUntil([&] { return Room()->GetPhase() != P::Error; }, 60, "closed"));
        EXPECT_EQ(Room()->GetPhase(),
                  statusOpen ? P::MaouRoomPhaseEditStatusInit : P::MaouRoomPhaseBox);
        EXPECT_FALSE(manager->IsErrorDialog());
        // The flag is used up by the return; otherwise a later error would open the sheet over a
        // screen that had none.
        EXPECT_FALSE(Room()->IsStatus());
        EXPECT_EQ(info->GetSelectButton(), MenuButtonType::None);
    }
}

TEST_F(MaouRoomPhaseTest, PhasesNoCodeEntersStillWorkWhenEntered) {
    // Puts the real parameter screen in place before Build, because the first part checks its own
    // fade and phase change.
    Qel::Room::MaouRoomScreenFactories::Get().parameter = [](MaouRoom& room) {
        return std::make_unique<Qel::Room::MaouRoomParameterScreen>(room);
    };
    Build();
    ASSERT_TRUE(Open());
    // 19: the parameter panel fades in over the screen, then 20.
    Enter(P::MaouRoomPhaseEditCompareInit);
    Frame(10);
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseEditCompare);
    EXPECT_FLOAT_EQ(Alpha(Panel::MaouRoomPhasePanelParameter), 1.f);
    // 94: waits for the dialog box, then the achievement's next phase.
    Room()->SetAchievementNextPhase(P::MaouRoomPhaseComposeDirectInit);
    // The phase waits for an open dialog box, so one is opened before entering; without it there
    // would be nothing to hold the phase.
    dialog->InitErrorMessage(std::string("9999"), 0, "");
    Enter(P::MaouRoomPhaseAchienementError);
    // Five frames with the box still open show that the phase does not move on by itself.
    Frame(5);
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseAchienementError);
    dialog->_WindowFadeOut();
    ASSERT_TRUE(h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseComposeDirectInit; },
                            60, "94 left"));
    // 96 and 98 ask for their scene once, then leave the phase.
    Room()->SetEndType(MaouRoom::EndType::GotoMainMenu);
    // SetPhase and Process are called directly, so exactly one pass of the room runs before the
    // checks.
    Room()->SetPhase(P::MaouRoomEnd);
    Room()->Process(kFrameMs);
    // The scene follows from the end type set above; the Finish phase below names "Puzzle" with
    // that end type unchanged.
    EXPECT_EQ(Qel::SceneManager::BackSceneName(), "MainMenu");
    // Falling back to None keeps the next pass from asking for the scene again.
    EXPECT_EQ(Room()->GetPhase(), P::None);
    Room()->SetPhase(P::MaouRoomPhaseFinish);
    Room()->Process(kFrameMs);
    EXPECT_EQ(Qel::SceneManager::BackSceneName(), "Puzzle");
    EXPECT_EQ(Room()->GetPhase(), P::None);
}

}  // namespace
}  // namespace roomtest
