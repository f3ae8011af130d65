// The room's host panel on a bare host: the opening for each destination (the menu list
// shown or kept hidden, the first screen entered without a tap, ready only once the answer
// is held and the cells exist), the menu list's layout, balloons and badges, two buttons in
// one frame, the buttons dark before the main tutorial ends, and the screens reported.
#include <gtest/gtest.h>

#include <string>

#include "engine/InputGate.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "monster_room/MaouRoomFixture.h"
#include "ui/MenuButton.h"

namespace roomtest {
namespace {

using Menu = MaouRoomPanelManager::MenuType;
using Balloon = MaouRoomPanelManager::BalloonType;
using Destination = MaouRoomPanelManager::DestinationType;

class MaouRoomPanelTest : public RoomFixture {};

// One row of the opening test: the destination handed to the manager before it is shown, the phase
// the room must stand in once it is ready, and the list's alpha, which is checked both while the
// download is pending and after it.
struct Opening {
    Destination destination;
    P phase;
    float listAlpha;
};
class MaouRoomOpening : public RoomFixture, public ::testing::WithParamInterface<Opening> {};

// The first polls are made by hand to pin down when the request may start; from `driver->opening`
// on, the loop steps whole frames and waits for `driver->ready`.
TEST_P(MaouRoomOpening, ShowsTheMenuOrGoesStraightToTheDestinationOnceTheCellsExist) {
    const Opening c = GetParam();
    CellsAfter(3);
    Build();
    // The answer is queued before anything asks for it, so the empty list of sent paths below
    // shows that displaying the panel sends nothing by itself.
    h.Answer(Kind::BoxData, BoxAnswer());
    manager->SetDestination(c.destination);
    manager->SetDisp(true);
    EXPECT_FALSE(manager->IsDownload(kFrameMs));  // not before the home's fade asks
    EXPECT_TRUE(h.SentPaths().empty());
    manager->SetFadeOut(true);
    EXPECT_FALSE(manager->IsDownload(kFrameMs));
    // The list already has its final alpha while the download is pending. For Box and PartyEdit
    // that is 0, so the menu does not flash up before the destination's screen.
    EXPECT_FLOAT_EQ(manager->MenuListPanel()->Alpha(), c.listAlpha);
    EXPECT_FALSE(eng::InputGate::IsOpen(eng::InputGate::kEvents));  // its loading hold
    driver->opening = true;
    ASSERT_TRUE(h.StepUntilAnswered());
    // The answer is held; the cells take three frames of work more.
    int frames = 0;
    // The cap of 20 merely ends the loop. Readiness itself is proved by the polls further down,
    // which must return true.
    while (!driver->ready && frames < 20) {
        EXPECT_FALSE(manager->IsDownloadError());
        h.Step();
        ++frames;
    }
    // A room that called itself ready as soon as the answer was held would leave the loop with 0
    // frames. The bound is a minimum, not the exact count of cell frames.
    EXPECT_GE(frames, 2);
    EXPECT_TRUE(eng::InputGate::IsOpen(eng::InputGate::kEvents));
    // A flag left set here would make the next Close download the box again.
    EXPECT_FALSE(Room()->GetBoxUpdate());
    EXPECT_EQ(Room()->GetPhase(), c.phase);
    // One path after many polls: asking again while the answer or the cells are pending must not
    // send a second request.
    EXPECT_EQ(h.SentPaths(), std::vector<std::string>{"box_data"});
    EXPECT_FLOAT_EQ(manager->MenuListPanel()->Alpha(), c.listAlpha);
    // Polled again while the home's fade ends, it enters the destination only once.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(manager->IsDownload(kFrameMs));
    // GetPhase would look the same after a second entry, so the logged SetPhase calls are counted
    // instead. Top stays on the menu list and has no screen to enter twice.
    if (c.destination != Destination::Top) {
        EXPECT_EQ(h.Log().Count("*** SetPhase() = " + std::string(Qel::Room::PhaseName(c.phase))),
                  1);
    }
}
// Top keeps the list at alpha 1; the other two hide it and start in the Init phase of their own
// screen.
INSTANTIATE_TEST_SUITE_P(Destinations, MaouRoomOpening,
                         ::testing::Values(Opening{Destination::Top, P::MaouRoomPhaseInit, 1.f},
                                           Opening{Destination::Box, P::MaouRoomPhaseBoxInit, 0.f},
                                           Opening{Destination::PartyEdit, P::MaouRoomPhaseEditInit,
                                                   0.f}));

TEST_F(MaouRoomPanelTest, TheMenuListLaysOutItsActiveEntriesAndShowsBalloonsAndBadges) {
    Build();
    ASSERT_TRUE(Open());
    EXPECT_EQ(manager->Button(Menu::Edit)->GetText(), Qel::Screen::Text(858));
    EXPECT_EQ(manager->MenuObject(Menu::RecipeBook)->Name(), "07");
    manager->MenuObject(Menu::Evolve)->SetActive(false);
    // Switching an entry off moves nothing until Reposition runs. The slots are 125 apart: without
    // Evolve, Succeed has two active entries above it and lands at -250, and RecipeBook, object
    // 07, has six and lands at -750.
    manager->Reposition();
    EXPECT_FLOAT_EQ(manager->MenuObject(Menu::Succeed)->LocalPosition().y, -250.f);
    EXPECT_FLOAT_EQ(manager->MenuObject(Menu::RecipeBook)->LocalPosition().y, -750.f);
    EXPECT_FLOAT_EQ(manager->MenuObject(Menu::Edit)->LocalPosition().y, 0.f);

    // The opening's answer: box not full, 3 new monsters, no new hero, 120 new recipes.
    EXPECT_FALSE(manager->Balloon(Balloon::Box)->ActiveSelf());
    EXPECT_TRUE(manager->Balloon(Balloon::MonsterBook)->ActiveSelf());
    EXPECT_FALSE(manager->Balloon(Balloon::HeroBook)->ActiveSelf());
    // Reads the number through the balloon's child path, which also works while the balloon is
    // hidden; the check after the update relies on that.
    auto badge = [&](Balloon b) {
        return manager->Balloon(b)->Find("Badge/Label")->GetComponent<eng::ui::Label>()->Text();
    };
    EXPECT_EQ(badge(Balloon::MonsterBook), "3");
    // Counts of three digits are cut to a fixed text: 120 becomes "+99", while 3 is shown as it
    // is.
    EXPECT_EQ(badge(Balloon::RecipeBook), "+99");
    // The values are in the order box, monster book, hero book, recipe book. The box value acts as
    // a flag: 1 shows its balloon.
    manager->UpdateBalloon({1, 0, 4, 2});
    EXPECT_TRUE(manager->Balloon(Balloon::Box)->ActiveSelf());
    EXPECT_FALSE(manager->Balloon(Balloon::MonsterBook)->ActiveSelf());
    EXPECT_EQ(badge(Balloon::MonsterBook), "3");  // a 0 hides the balloon, keeps the number
    EXPECT_EQ(badge(Balloon::HeroBook), "4");
    EXPECT_EQ(badge(Balloon::RecipeBook), "2");
}

// A click does not lock the menu for the rest of the frame. Both clicks sound, and the later one
// overwrites the target phase.
TEST_F(MaouRoomPanelTest, TwoEntriesChosenInOneFrameOpenTheLaterOne) {
    Build();
    ASSERT_TRUE(Open());
    manager->Button(Menu::Compose)->OnClick();
    manager->Button(Menu::Box)->OnClick();
    h.Step();
    EXPECT_EQ(sounds, (std::vector<Qel::SE_PUZZLE>{Qel::SE_PUZZLE::SE_MENU_OK,
                                                   Qel::SE_PUZZLE::SE_MENU_OK}));
    // The choice takes two frames: the first leaves the main menu with the target stored, the
    // second moves the room to that phase and resets the target to None.
    EXPECT_FALSE(manager->IsMain());
    EXPECT_EQ(Qel::MaouRoom::m_SMRPTargetPhase, P::MaouRoomPhaseBoxInit);
    h.Step();
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseBoxInit);
    EXPECT_EQ(Qel::MaouRoom::m_SMRPTargetPhase, P::None);
    // The room enters the chosen phase while the list is still fading; it does not wait for the
    // fade to end.
    EXPECT_TRUE(manager->IsMenuFading());
}

TEST_F(MaouRoomPanelTest, BeforeTheMainTutorialEndsEveryEntryIsDarkAndTakesNoTouch) {
    Build();
    ASSERT_TRUE(Open());
    manager->SetAllMenuButtonDisabled();
    for (int i = 0; i < MaouRoomPanelManager::kMenuCount; ++i) {
        Qel::MenuButton* b = manager->Button(static_cast<Menu>(i));
        EXPECT_FALSE(b->IsEnableTouch()) << i;
        EXPECT_EQ(b->DefaultColor(), (Qel::Color32{94, 84, 64, 153})) << i;
    }
    ASSERT_TRUE(h.Tap("UI Root/Camera/MaouRoomPanel/Menu/MenuList/Grid/00"));
    // Two frames are what an accepted choice needs to reach its phase, so a tap that got through
    // would show by now.
    h.Step(2);
    EXPECT_TRUE(manager->IsMain());
    // The lesson lights one entry.
    manager->SetMenuButtonEnabled(Menu::Compose, true);
    EXPECT_TRUE(manager->Button(Menu::Compose)->IsEnableTouch());
    // Lit and dark differ in red, green and blue alone; the alpha is 153 in both.
    EXPECT_EQ(manager->Button(Menu::Compose)->DefaultColor(), (Qel::Color32{185, 155, 95, 153}));
    ASSERT_TRUE(h.Tap("UI Root/Camera/MaouRoomPanel/Menu/MenuList/Grid/01"));
    h.Step(2);
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseComposeMonsterInit);
}

TEST_F(MaouRoomPanelTest, ScreensAreReportedWhenEnteredNotWhenMovingInsideThem) {
    // These rows form a loop inside one screen: loading fades to the evolve box, and Evolve fades
    // back to it. The evolve box takes input so that the Back press at the end can act there.
    Screen().phases = {
        {P::MaouRoomPhaseEvolveBoxLoading,
         [this](float) {
             Room()->SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelBox,
                                              P::MaouRoomPhaseEvolveBox);
         }},
        {P::MaouRoomPhaseEvolveBox, [](float) {}, Input::Takes},
        {P::MaouRoomPhaseEvolve,
         [this](float) {
             Room()->SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelBox,
                                              P::MaouRoomPhaseEvolveBox);
         }},
    };
    Build();
    ASSERT_TRUE(Open());
    manager->Button(Menu::Evolve)->OnClick();
    ASSERT_TRUE(h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseEvolveBox; }, 60,
                            "evolve box"));
    EXPECT_EQ(sink->screens, std::vector<std::string>{"RoomEvolution"});
    Room()->SetPhase(P::MaouRoomPhaseEvolve);
    ASSERT_TRUE(h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseEvolveBox; }, 60,
                            "back to the box"));
    // The evolve box was entered a second time, yet no second report was made. Reporting on each
    // phase change would list RoomEvolution twice.
    EXPECT_EQ(sink->screens, std::vector<std::string>{"RoomEvolution"});
    Press(Qel::MenuButtonType::Back);
    // Thirty frames outlast the closing fade, so a late or repeated report of the top screen would
    // be caught too.
    h.Step(30);
    EXPECT_EQ(sink->screens, (std::vector<std::string>{"RoomEvolution", "RoomTop"}));
}

}  // namespace
}  // namespace roomtest
