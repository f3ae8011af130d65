// The home on the screen harness, its server scripted: the screens' own touch holds
// overlapping inside the loaded home (the present list's request under the login bonus, the
// decoration skill pop-up over the list, a request during either), where touch comes back
// only when the last owner lets go.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "api/NetworkManager.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/InputManager.h"
#include "domain/GlobalData.h"
#include "engine/InputGate.h"
#include "engine/Scenes.h"
#include "support/ScreenHarness.h"
#include "title_home/TitleHomeComponents.h"
#include "title_home/home/DecoSkillStatus.h"
#include "title_home/home/InfoButtonManager.h"
#include "title_home/home/LoginBonusManager.h"
#include "title_home/home/MainMenu.h"
#include "title_home/home/PresentManager.h"
#include "ui/MenuButton.h"

namespace qeltest {
namespace {

using Qel::MainMenu;
using Kind = ScreenHarness::Kind;

// A player past the tutorial, on the home's mine.
class HomeScreen {
public:
    ::testing::AssertionResult ReachMine() {
        Qel::InstallHomePanels();
        // The game's data entities, as the start's chain makes them before the home.
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        h.Answer(Kind::HomeData,
                 R"({"playerinfo":{"name":"まおう","lv":"3","maintutorial":"19"},)"
                 R"("decovisibleflg":"1"})");
        Qel::GlobalVariable::Instance()->IsShowInfoView() = true;
        if (auto r = h.LoadScene(MainMenu::kSceneName, 50); !r) return r;
        return Until([&] { return Waiting(MainMenu::MenuType::Mine); }, "home on the mine");
    }
    // The present list open and waiting, with nothing in it.
    ::testing::AssertionResult OpenPresents() {
        h.Answer(Kind::PresentData, R"({"presentcnt":"0"})");
        Root()->InfoButtons().Button(Qel::MainMenuItemButton::Present)->OnClick();
        return Until(
            [&] {
                return Waiting(MainMenu::MenuType::Present) && Presents() &&
                       Presents()->GetState() == Qel::PresentManager::State::Wait;
            },
            "present list waiting");
    }
    // Steps with a short real pause per frame: the answers come from another thread.
    ::testing::AssertionResult Until(const std::function<bool()>& pred, const std::string& what) {
        for (int i = 0; i < 3000; ++i) {
            if (pred()) return ::testing::AssertionSuccess();
            h.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return ::testing::AssertionFailure() << "no " << what;
    }
    // The next answer of kind: held until Release, or given at once.
    void Answer(Kind kind, bool held) {
        if (!held) return h.Answer(kind, "{}");
        h.Peer().Queue(std::string(Qel::API::Controller::ApiName::GetName(kind).value_or("")),
                       apitest::Answer{200, apitest::Envelope("0000", "{}"), true});
    }

    MainMenu* Root() { return eng::Scenes::ActiveRoot<MainMenu>(); }
    bool Waiting(MainMenu::MenuType type) {
        return Root() && Root()->GetState() == MainMenu::Status::Waiting &&
               Root()->GetMenuType() == type;
    }
    Qel::PresentManager* Presents() {
        eng::GameObject* panel = h.Find("OverUIRoot/Camera/PresentPanel");
        return panel ? panel->GetComponent<Qel::PresentManager>() : nullptr;
    }

    ScreenHarness h;
};

TEST(HomeScreen, OverlappingTouchHoldsOpenOnlyWhenTheLastOwnerLetsGo) {
    enum class Act {
        GetAll,         // the present list's "receive all": its hold and its request
        GetAllAnswer,   // that request answered
        Bonus,          // the login bonus starts: its hold and its request
        BonusAnswer,    // that request answered
        PopUp,          // the decoration skill pop-up shows: the menu buttons' hold
        PopUpTouched,   // a touch ends on it: it fades out holding all touch
        PopUpClosed,    // faded out
    };
    struct Step {
        Act act;
        bool touch;        // touch polling open afterwards
        bool menuButtons;  // the menu buttons' channel open afterwards
    };
    struct Case {
        const char* name;
        Kind held;  // the one answer the server keeps back until its step
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"the present list's request under the login bonus, the bonus answers first",
         Kind::PresentGetAll,
         {{Act::GetAll, false, false},
          {Act::Bonus, false, false},
          {Act::BonusAnswer, false, false},
          {Act::GetAllAnswer, true, true}}},
        {"the login bonus over the present list's request, the list answers first",
         Kind::LoginbonusGet,
         {{Act::Bonus, false, false},
          {Act::GetAll, false, false},
          {Act::GetAllAnswer, false, false},
          {Act::BonusAnswer, true, true}}},
        {"the pop-up over the present list, its request answered between the pop-up's holds",
         Kind::PresentGetAll,
         {{Act::GetAll, false, false},
          {Act::PopUp, false, false},
          {Act::GetAllAnswer, true, false},
          {Act::PopUpTouched, false, false},
          {Act::PopUpClosed, true, true}}},
        {"a request during the pop-up's fade-out",
         Kind::LoginbonusGet,
         {{Act::PopUp, true, false},
          {Act::PopUpTouched, false, false},
          {Act::Bonus, false, false},
          {Act::PopUpClosed, false, false},
          {Act::BonusAnswer, true, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HomeScreen home;
        ASSERT_TRUE(home.ReachMine());
        ASSERT_TRUE(home.OpenPresents());
        ScreenHarness& h = home.h;
        Qel::PresentManager* presents = home.Presents();
        Qel::LoginBonusManager* bonus = home.Root()->LoginBonus();
        ASSERT_NE(bonus, nullptr);
        eng::GameObject* over = h.Find("OverUIRoot/Camera");
        eng::GameObject* popUpObj = eng::Instantiate(Qel::DecoSkillStatusDialog::kTemplate, over);
        ASSERT_NE(popUpObj, nullptr);
        auto* popUp = popUpObj->GetComponent<Qel::DecoSkillStatusDialog>();
        popUp->Initialize(over);
        using PopUpState = Qel::DecoSkillStatusDialog::State;

        auto inFlight = [] { return Qel::API::NetworkManager::InFlightCount(); };
        auto answered = [&](Kind kind, const char* what) {
            const int before = inFlight();
            if (kind == c.held) h.Peer().Release();
            ASSERT_TRUE(home.Until([&] { return inFlight() < before; }, what));
            h.Step(2);
        };
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            switch (s.act) {
                case Act::GetAll:
                    home.Answer(Kind::PresentGetAll, c.held == Kind::PresentGetAll);
                    presents->AllGetButton()->OnClick();
                    h.Step();
                    ASSERT_EQ(presents->GetState(), Qel::PresentManager::State::AllItemDownload);
                    break;
                case Act::GetAllAnswer:
                    answered(Kind::PresentGetAll, "present answer");
                    break;
                case Act::Bonus:
                    home.Answer(Kind::LoginbonusGet, c.held == Kind::LoginbonusGet);
                    bonus->StartAnimation();
                    break;
                case Act::BonusAnswer:
                    answered(Kind::LoginbonusGet, "login bonus answer");
                    break;
                case Act::PopUp:
                    popUp->ShowDialog();
                    ASSERT_TRUE(home.Until([&] { return popUp->GetState() != PopUpState::FadeIn; },
                                           "pop-up shown"));
                    break;
                case Act::PopUpTouched:
                    h.TapAt(h.ScreenPointOf(popUp->Owner()));
                    ASSERT_EQ(popUp->GetState(), PopUpState::FadeOut);
                    break;
                case Act::PopUpClosed:
                    ASSERT_TRUE(
                        home.Until([&] { return popUp->IsClose(); }, "pop-up faded out"));
                    break;
            }
            EXPECT_EQ(Qel::InputManager::Instance()->IsEnable(), s.touch) << "after step " << i;
            EXPECT_EQ(eng::InputGate::IsOpen(eng::InputGate::kMenuButtons), s.menuButtons)
                << "after step " << i;
        }
    }
}

}  // namespace
}  // namespace qeltest
