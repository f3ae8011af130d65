// The home on the screen harness, its server scripted: the screens' own touch holds
// overlapping inside the loaded home (the present list's request under the login bonus, the
// decoration skill pop-up over the list, a request during either), where touch comes back
// only when the last owner lets go; the menu's copyright page and its touch area, and the
// coin window with the balances held when it opens, as drawn over the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "api/NetworkManager.h"
#include "core/TextID.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/InputManager.h"
#include "domain/GlobalData.h"
#include "engine/BoxCollider2D.h"
#include "engine/InputGate.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "support/FrameCapture.h"
#include "support/ScreenHarness.h"
#include "title_home/TitleHomeComponents.h"
#include "title_home/home/CopyrightPanelManager.h"
#include "title_home/home/DecoSkillStatus.h"
#include "title_home/home/InfoButtonManager.h"
#include "title_home/home/LoginBonusManager.h"
#include "title_home/home/MainMenu.h"
#include "title_home/home/MaouCoinManager.h"
#include "title_home/home/MenuPanelManager.h"
#include "title_home/home/MenuScreenParts.h"
#include "title_home/home/PresentManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"

namespace qeltest {
namespace {

using Qel::MainMenu;
using Qel::MenuPanelManager;
using Qel::SE_PUZZLE;
using Kind = ScreenHarness::Kind;
using Menu = MenuPanelManager::MenuType;
using MenuState = MenuPanelManager::State;

// A player past the tutorial, on the home's mine.
class HomeScreen {
public:
    ::testing::AssertionResult ReachMine() {
        Qel::InstallHomePanels();
        // The game's data entities, as the start's chain makes them before the home.
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        // Scripted ahead of the load, so the answer is ready when the home asks for its data.
        h.Answer(Kind::HomeData, R"({"playerinfo":{"name":"まおう","lv":"3","maintutorial":"19"},)"
                                 R"("decovisibleflg":"1"})");
        Qel::GlobalVariable::Instance()->IsShowInfoView() = true;
        // A failed load returns its own message at once instead of running into the wait below.
        if (auto r = h.LoadScene(MainMenu::kSceneName, 50); !r) return r;
        // A loaded scene is not yet a usable home: its root must also reach Waiting on the mine
        // before a test presses anything.
        return Until([&] { return Waiting(MainMenu::MenuType::Mine); }, "home on the mine");
    }
    // The present list open and waiting, with nothing in it.
    ::testing::AssertionResult OpenPresents() {
        // Queued before the click, because the click is what leads to the request.
        h.Answer(Kind::PresentData, R"({"presentcnt":"0"})");
        Root()->InfoButtons().Button(Qel::MainMenuItemButton::Present)->OnClick();
        return Until(
            [&] {
                // The menu and the list reach their waiting states separately, so both are asked.
                // The panel is looked up anew on each try and checked for null before its state is
                // read.
                return Waiting(MainMenu::MenuType::Present) && Presents() &&
                       Presents()->GetState() == Qel::PresentManager::State::Wait;
            },
            "present list waiting");
    }
    ::testing::AssertionResult Until(const std::function<bool()>& pred, const std::string& what) {
        return h.StepUntilWithAnswers(pred, what);
    }
    // The next answer of kind: held until Release, or given at once.
    void Answer(Kind kind, bool held) {
        // Without held, the harness scripts an empty answer. With held, the same kind of empty
        // success is queued on the peer under the API's name and kept back until Peer().Release(),
        // which lets a test keep one request in flight while it does other things.
        if (!held) return h.Answer(kind, "{}");
        h.Peer().Queue(std::string(Qel::API::Controller::ApiName::GetName(kind).value_or("")),
                       apitest::Answer{200, apitest::Envelope("0000", "{}"), true});
    }

    // Looked up on each call instead of being kept, so it follows the active scene.
    MainMenu* Root() { return eng::Scenes::ActiveRoot<MainMenu>(); }
    bool Waiting(MainMenu::MenuType type) {
        // Null while no home is active, which makes this usable as a condition while the scene is
        // still loading.
        return Root() && Root()->GetState() == MainMenu::Status::Waiting &&
               Root()->GetMenuType() == type;
    }
    Qel::PresentManager* Presents() {
        eng::GameObject* panel = h.Find("OverUIRoot/Camera/PresentPanel");
        return panel ? panel->GetComponent<Qel::PresentManager>() : nullptr;
    }

    // Each HomeScreen owns its harness, so making a new one gives a test a new home.
    ScreenHarness h;
};

// The home's menu, its list waiting; the sounds are counted from there.
class HomeMenuScreenTest : public ::testing::Test, protected HomeScreen {
protected:
    void SetUp() override {
        // The player is put in before the home loads, so every sound from then on lands in the
        // list; the clear at the end drops those made on the way to the menu.
        Qel::Screen::SetSePlayer([this](SE_PUZZLE se) { sounds.push_back(se); });
        // A fatal failure in SetUp keeps the test body from running, so the bodies may rely on the
        // menu's list being there.
        ASSERT_TRUE(ReachMine());
        Root()->InfoButtons().Button(Qel::MainMenuItemButton::Menu)->OnClick();
        ASSERT_TRUE(ListWaits("menu list waiting"));
        sounds.clear();
    }
    MenuPanelManager* Panel() {
        eng::GameObject* obj = h.Find("OverUIRoot/Camera/MenuPanel");
        return obj ? obj->GetComponent<MenuPanelManager>() : nullptr;
    }
    // The menu type is used directly as the row's index, so the rows must stand in the order of
    // the enum. The panel is not checked for null: call this only once the list waits.
    Qel::MenuPanelItem* Row(Menu type) { return Panel()->Rows()[static_cast<size_t>(type)].Get(); }
    ::testing::AssertionResult ListWaits(const std::string& what) {
        return Until(
            [&] {
                // Panel state alone would not do: the home itself must also have settled on the
                // menu, or a following press could come during its change of screen.
                return Waiting(MainMenu::MenuType::Menu) && Panel() &&
                       Panel()->GetState() == MenuState::Wait;
            },
            what);
    }
    // A touch on the row, as a player gives it; a row scrolled out of the list's view is
    // chosen directly.
    ::testing::AssertionResult Choose(Menu type) {
        const eng::Vec2 point = h.ScreenPointOf(Row(type)->Owner());
        // Only a height strictly between 0 and 1240 is touched: a row at 600 gets a real tap, one
        // at -40 or 1300 a direct OnClick. Both ways meet in the same wait for the sub-screen.
        if (point.y > 0 && point.y < 1240)
            h.TapAt(point);
        else
            Row(type)->OnClick();
        return Until([&] { return Panel()->GetState() == MenuState::Menu; }, "sub-screen runs");
    }
    // Hands the Back choice to the menu's info bar directly, without a touch on the button.
    void Back() { Root()->MenuInfo()->SetSelectButton(Qel::MenuButtonType::Back); }
    int Count(SE_PUZZLE se) {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), se));
    }

    std::vector<SE_PUZZLE> sounds;
};

TEST_F(HomeMenuScreenTest, CopyrightTextIsTouchableOverItsWholeHeight) {
    // Taken before the row is chosen; the page object already exists while the list shows.
    Qel::CopyrightPanelManager* copyright = Panel()->Copyright();
    ASSERT_TRUE(Choose(Menu::Copyright));
    eng::ui::Label* text = copyright->Text();
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->Text().find("IPAex"), std::string::npos);
    EXPECT_EQ(copyright->Title()->Text(), Qel::PuzzleTextResource::Instance()->Get(847));
    auto* area = text->GetComponent<eng::BoxCollider2D>();
    ASSERT_NE(area, nullptr);
    // The expected height is measured from the label itself, so the test holds when the text gets
    // longer or shorter. The width is fixed at 636.
    const float height = text->PrintedHeight();
    EXPECT_GT(height, 400.f) << "the text is longer than one screen line";
    EXPECT_FLOAT_EQ(area->Size().x, 636.f);
    EXPECT_FLOAT_EQ(area->Size().y, height);
    // The area hangs from the label's top left corner, so its centre lies half the width to the
    // right and half the height down: for a height of 900 that is (318, -450).
    EXPECT_FLOAT_EQ(area->Center().x, 318.f);
    EXPECT_FLOAT_EQ(area->Center().y, -height / 2.f);

    // Back is pressed only once the page has finished opening and waits for input.
    ASSERT_TRUE(
        Until([&] { return copyright->GetState() == Qel::MenuTextPage::State::Wait; }, "page"));
    Back();
    ASSERT_TRUE(ListWaits("list back"));
    EXPECT_TRUE(copyright->IsEnd());
}

TEST_F(HomeMenuScreenTest, CoinWindowShowsTheBalancesHeldWhenItOpens) {
    // The window can be reached only through its row, so the row has to accept touches first.
    ASSERT_TRUE(Row(Menu::CoinInfo)->IsEnableTouch());
    auto* coin =
        h.Find("OverUIRoot/Camera/MenuPanel/MaouCoinPanel")->GetComponent<Qel::MaouCoinManager>();
    ASSERT_NE(coin, nullptr);
    auto* global = Qel::GlobalVariable::Instance();
    auto* texts = Qel::PuzzleTextResource::Instance();
    // A missing object or label gives a text that no expectation matches, so the check fails with
    // a readable message instead of crashing on null.
    auto label = [&](const char* path) {
        eng::GameObject* obj = coin->Owner().Find(path);
        auto* l = obj ? obj->GetComponent<eng::ui::Label>() : nullptr;
        return l ? l->Text() : std::string("<none>");
    };
    auto balances = [&](const char* pay, const char* free, const char* silver) {
        // Starts from the login info already held, so only the three balances change and its other
        // fields survive; without any, a default one is filled in.
        auto info = global->GetLoginUserInfo().value_or(Qel::GlobalVariable::LoginUserInfo{});
        info.paygold = pay;
        info.freegold = free;
        info.silver = silver;
        global->SetLoginUserInfo(info);
    };
    // The expected text goes through the same table row as the window's, so the test checks the
    // number and not the wording around it.
    auto shown = [&](const char* number) {
        return texts->GetText(TextID::ID_MENU_COIN_VALUE, number);
    };
    FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    // The colour at the window's middle while only the list is drawn, taken before the first
    // opening. Each pass compares the open window with it.
    const eng::Color listAtWindow = frame.At(h.ScreenPointOf(coin->Owner()));
    struct Case {
        // The first three are the stored strings, the next three the numbers expected on screen.
        // 4294967295 is the largest unsigned 32-bit value and would not survive a signed parse,
        // while -5 needs one.
        const char *pay, *free, *silver;
        const char *payShown, *freeShown, *silverShown;
    };
    // Gold is unsigned and silver signed; what does not parse is 0.
    for (const Case& c : {Case{"4294967295", "abc", "-5", "4294967295", "0", "-5"},
                          Case{"12", "0", "x", "12", "0", "0"}}) {
        SCOPED_TRACE(c.pay);
        balances(c.pay, c.free, c.silver);
        ASSERT_TRUE(Choose(Menu::CoinInfo));
        balances("1", "1", "1");  // a later change is not shown until the window opens again
        ASSERT_TRUE(Until([&] { return coin->GetState() == Qel::MaouCoinManager::State::Wait; },
                          "coin window waits"));
        EXPECT_EQ(label("Title"), texts->Get(TextID::ID_MENU_COIN_TITLE));
        EXPECT_EQ(label("SilverItem/Title"), texts->Get(TextID::ID_MENU_COIN_SILVER));
        EXPECT_EQ(label("PayGoldItem/Label"), shown(c.payShown));
        EXPECT_EQ(label("FreeGoldItem/Label"), shown(c.freeShown));
        EXPECT_EQ(label("SilverItem/Label"), shown(c.silverShown));
        // The list's panel stays in its sub-screen state as long as the window is open.
        EXPECT_EQ(Panel()->GetState(), MenuState::Menu);
        // Drawn over the menu's list: the window's face where the list's rows stood.
        ASSERT_TRUE(frame.Capture());
        const eng::Color face = frame.At(h.ScreenPointOf(coin->Owner()));
        EXPECT_TRUE(Differs(face, listAtWindow)) << Rgb(face);

        // The recorded sounds pile up over both passes, so the check is for one more than before
        // Back, not for a total of 1.
        const int cancels = Count(SE_PUZZLE::SE_MENU_CANCEL);
        Back();
        // One frame is enough for the window to take the Back choice and start fading.
        h.Step();
        EXPECT_EQ(coin->GetState(), Qel::MaouCoinManager::State::FadeOut);
        EXPECT_TRUE(coin->IsEnd()) << "the list fades in while the window fades out";
        EXPECT_EQ(Count(SE_PUZZLE::SE_MENU_CANCEL), cancels + 1);
        ASSERT_TRUE(ListWaits("list back"));
        // Closing leads back to the list; this flag would send the player on to the mine.
        EXPECT_FALSE(Panel()->GoToMine());
    }
    // Asked after both passes, so it covers every opening and closing above.
    EXPECT_EQ(h.LastSent(Kind::UserInfo), std::nullopt) << "the window sends nothing";
}

class HomeHeaderTest : public ::testing::Test, protected HomeScreen {};

TEST_F(HomeHeaderTest, ThePlusBesideTheCoinsOpensTheCoinPage) {
    ASSERT_TRUE(ReachMine());
    const std::string plus = "OverUIRoot/Camera/MenuInfomation/Info/Infomation/Plus";
    auto* coin =
        h.Find("OverUIRoot/Camera/MenuPanel/MaouCoinPanel")->GetComponent<Qel::MaouCoinManager>();
    ASSERT_NE(coin, nullptr);
    // The window's own state is not enough: the home must also have changed over to the menu,
    // since the window belongs to the menu's panel.
    auto coinWaits = [&] {
        return Waiting(MainMenu::MenuType::Menu) &&
               coin->GetState() == Qel::MaouCoinManager::State::Wait;
    };
    ASSERT_TRUE(h.Tap(plus));
    ASSERT_TRUE(Until(coinWaits, "the coin page from the mine"));
    auto* menu = h.Find("OverUIRoot/Camera/MenuPanel")->GetComponent<MenuPanelManager>();
    // The plus selects the same entry as the row in the menu's list, so it does not open a page of
    // its own.
    EXPECT_EQ(menu->GetSelectMenu(), Menu::CoinInfo);
    // Closed, the menu's list waits; "+" there opens the page again.
    Root()->MenuInfo()->SetSelectButton(Qel::MenuButtonType::Back);
    // Waiting for the list makes the second tap start from a different place than the first, which
    // came from the mine.
    ASSERT_TRUE(Until([&] { return menu->GetState() == MenuState::Wait; }, "the list"));
    ASSERT_TRUE(h.Tap(plus));
    ASSERT_TRUE(Until(coinWaits, "the coin page from the list"));
}

class HomePresentScreenTest : public ::testing::Test, protected HomeScreen {};

// The box's buttons read their rows of the language table, and with nothing in it the demon
// lord says where presents come, never that some have come.
TEST_F(HomePresentScreenTest, AnEmptyBoxCaptionsItsButtonsFromTheTableAndClaimsNoArrival) {
    ASSERT_TRUE(ReachMine());
    // The scripted answer holds no presents, which is the state whose message is checked below.
    ASSERT_TRUE(OpenPresents());
    Qel::PresentManager* box = Presents();
    const auto* texts = Qel::PuzzleTextResource::Instance();
    struct Caption {
        Qel::MenuButton* button;
        TextID row;
    };
    for (const Caption& c : {Caption{box->HistoryButton(), TextID::ID_MENU_PRESENT_HISTORY_BUTTON},
                             Caption{box->AllGetButton(), TextID::ID_MENU_PRESENT_GET_ALL},
                             Caption{box->EtcGetButton(), TextID::ID_MENU_PRESENT_GET_ELSEALL}}) {
        ASSERT_NE(c.button, nullptr);
        // Without this, a missing table row and an uncaptioned button would both be empty and pass
        // as equal.
        EXPECT_FALSE(texts->Get(c.row).empty());
        EXPECT_EQ(c.button->GetText(), texts->Get(c.row)) << static_cast<int>(c.row);
    }
    EXPECT_TRUE(box->Items().empty());
    Qel::PuzzleMessage* advice = Root()->AdviceWindow();
    ASSERT_NE(advice, nullptr);
    EXPECT_EQ(advice->GetText(), texts->Get(TextID::ID_MENU_PRESENT_MAOU_MSG));
    // The two rows must also differ in wording, or the check above could not tell which one was
    // shown.
    EXPECT_NE(advice->GetText(), texts->Get(TextID::ID_MAOU_HOME_PRESENT_CHEKC_1));
    // Looks for the words for "has arrived" in the text itself, so a table row reworded to claim
    // an arrival fails too.
    EXPECT_EQ(advice->GetText().find("届いて"), std::string::npos) << advice->GetText();
}

// Several owners can hold touch at once, and each releases only its own hold. Every case plays one
// order of holds and answers on a new home and checks both touch channels after each step, so a
// release that opens touch for everybody shows up at the very step where it happens.
TEST(HomeScreen, OverlappingTouchHoldsOpenOnlyWhenTheLastOwnerLetsGo) {
    enum class Act {
        GetAll,        // the present list's "receive all": its hold and its request
        GetAllAnswer,  // that request answered
        Bonus,         // the login bonus starts: its hold and its request
        BonusAnswer,   // that request answered
        PopUp,         // the decoration skill pop-up shows: the menu buttons' hold
        PopUpTouched,  // a touch ends on it: it fades out holding all touch
        PopUpClosed,   // faded out
    };
    struct Step {
        Act act;
        // The two channels are expected separately because the shown pop-up closes only the menu
        // buttons, while a running request or the pop-up's fade-out closes both.
        bool touch;        // touch polling open afterwards
        bool menuButtons;  // the menu buttons' channel open afterwards
    };
    struct Case {
        const char* name;
        // Only this answer waits for Release; the other request of the case is answered as soon as
        // frames are stepped for it. That fixes which of two overlapping requests ends first.
        Kind held;  // the one answer the server keeps back until its step
        std::vector<Step> steps;
    };
    // In the first case the bonus answer frees only the bonus's hold, so touch stays shut until
    // the list's answer comes. In the third, the list's answer opens touch polling but not the
    // menu buttons, which the pop-up still holds; that answer has to come before PopUpTouched,
    // because the tap needs open polling.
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
        // Made inside the loop, so no hold or request of one case reaches the next.
        HomeScreen home;
        ASSERT_TRUE(home.ReachMine());
        ASSERT_TRUE(home.OpenPresents());
        ScreenHarness& h = home.h;
        Qel::PresentManager* presents = home.Presents();
        Qel::LoginBonusManager* bonus = home.Root()->LoginBonus();
        ASSERT_NE(bonus, nullptr);
        eng::GameObject* over = h.Find("OverUIRoot/Camera");
        // The test puts up its own pop-up under the camera that also carries the present list, so
        // it can be shown without going through its button.
        eng::GameObject* popUpObj = eng::Instantiate(Qel::DecoSkillStatusDialog::kTemplate, over);
        ASSERT_NE(popUpObj, nullptr);
        auto* popUp = popUpObj->GetComponent<Qel::DecoSkillStatusDialog>();
        popUp->Initialize(over);
        using PopUpState = Qel::DecoSkillStatusDialog::State;

        auto inFlight = [] { return Qel::API::NetworkManager::InFlightCount(); };
        // Waits for the number of requests in flight to drop: with two running, 2 to 1 means that
        // one was answered. Releasing is needed only for the held kind. The two further frames
        // give the screens time to act on the answer. A failed assertion in here leaves only the
        // lambda, not the test.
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
                    // The answer is scripted before the click that sends the request, and held
                    // only if the case says so.
                    home.Answer(Kind::PresentGetAll, c.held == Kind::PresentGetAll);
                    presents->AllGetButton()->OnClick();
                    h.Step();
                    // Confirms that the request really started; otherwise touch being shut could
                    // have another cause.
                    ASSERT_EQ(presents->GetState(), Qel::PresentManager::State::AllItemDownload);
                    break;
                case Act::GetAllAnswer:
                    answered(Kind::PresentGetAll, "present answer");
                    break;
                case Act::Bonus:
                    home.Answer(Kind::LoginbonusGet, c.held == Kind::LoginbonusGet);
                    // No frame is stepped here, so the new request is still in flight when a
                    // following BonusAnswer takes its count.
                    bonus->StartAnimation();
                    break;
                case Act::BonusAnswer:
                    answered(Kind::LoginbonusGet, "login bonus answer");
                    break;
                case Act::PopUp:
                    popUp->ShowDialog();
                    // The pop-up must be past its fade-in before a later tap can close it.
                    ASSERT_TRUE(home.Until([&] { return popUp->GetState() != PopUpState::FadeIn; },
                                           "pop-up shown"));
                    break;
                case Act::PopUpTouched:
                    // A real tap through the input path, so it works only while touch polling is
                    // open.
                    h.TapAt(h.ScreenPointOf(popUp->Owner()));
                    ASSERT_EQ(popUp->GetState(), PopUpState::FadeOut);
                    break;
                case Act::PopUpClosed:
                    ASSERT_TRUE(home.Until([&] { return popUp->IsClose(); }, "pop-up faded out"));
                    break;
            }
            // Checked without stopping the test, so one run reports every step whose holds are
            // wrong, by its index from 0.
            EXPECT_EQ(Qel::InputManager::Instance()->IsEnable(), s.touch) << "after step " << i;
            EXPECT_EQ(eng::InputGate::IsOpen(eng::InputGate::kMenuButtons), s.menuButtons)
                << "after step " << i;
        }
    }
}

}  // namespace
}  // namespace qeltest
