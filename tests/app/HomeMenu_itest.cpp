// The home's menu panel against the local game server: the entry table with its links and
// web pages, one row per frame, Back and the header while the list waits and while a
// sub-screen runs, the options with their saved settings and sounds, the free-number row,
// and the help list with its text and picture pages. The copyright page and the coin
// window, which ask the server nothing, are tested on the screen harness.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "api/ApiHooks.h"
#include "api/view/ApiView.h"
#include "app/ClientFlowFixture.h"
#include "core/TextID.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "core/sound/SoundManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/SoftwareKeyboard.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UICamera.h"
#include "support/FrameCapture.h"
#include "title_home/home/CopyrightPanelManager.h"
#include "title_home/home/HelpManager.h"
#include "title_home/home/MainMenu.h"
#include "title_home/home/MaouCoinManager.h"
#include "title_home/home/MenuPanelManager.h"
#include "title_home/home/MenuScreenParts.h"
#include "title_home/home/MenuWebView.h"
#include "title_home/home/OptionItem.h"
#include "title_home/home/OptionManager.h"
#include "title_home/home/TextPanelManager.h"
#include "ui/BlurManager.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/TutorialPanelManager.h"

namespace {

using Qel::MainMenu;
using Qel::MenuButtonType;
using Qel::MenuPanelManager;
using Qel::SE_PUZZLE;
using Menu = MenuPanelManager::MenuType;
using MenuState = MenuPanelManager::State;
using OptionRow = Qel::OptionManager::Item;

// A stand-in for the screens later work builds; it ends when told.
struct FakeScreen final : Qel::MenuSubScreen {
    // The pointer is borrowed from the test that builds the screen. IsWaiting reads through it on
    // each call, so flipping the test's own bool changes the answer while the screen is running.
    bool* waiting;
    // Until StartProc has run, the screen counts as ended, so a panel that merely holds it sees
    // nothing running.
    bool started = false;
    explicit FakeScreen(bool* w) : waiting(w) {}
    void StartProc() override { started = true; }
    bool IsEnd() const override { return !started; }
    void SetAlpha(float) override {}
    bool IsWaiting() const override { return *waiting; }
};

// Fixture that drives the real home scene up to its menu panel. Sounds and opened links land in
// plain vectors, and the lookups below fetch the scene's objects anew on each call, so they stay
// right after a scene is loaded again. The usual order is ReachHome, OpenMenu (or ReachMenu for
// both), then Choose for a sub-screen.
class HomeMenuTest : public apptest::ClientFlowFixture {
protected:
    // A fatal failure in the base SetUp only returns from that function, so it is checked here
    // before anything builds on a half-made fixture.
    void SetUp() override {
        apptest::ClientFlowFixture::SetUp();
        if (HasFatalFailure()) return;
        StubScenes({"WorldMapNew", "Dig", "Gacha"});
        // The home gets its menu panel through this maker, so it has to be set before the home
        // scene is loaded.
        Qel::HomePanelMakers::Get().menu = &MenuPanelManager::MakePanel;
        Qel::MenuScreen::SetSePlayer([this](SE_PUZZLE se) { sounds.push_back(se); });
        // The opener records the address first and then answers with the opens flag, so a refused
        // link still counts as one attempt in links.
        Qel::API::ApiHooks::Get().openUrl = [this](const std::string& url) {
            links.push_back(url);
            return opens;
        };
    }
    // The hooks go first because the link opener captures this fixture and must not stay installed
    // once it is gone.
    void TearDown() override {
        Qel::API::ApiHooks::Reset();
        apptest::ClientFlowFixture::TearDown();
    }

    MainMenu* Root() { return eng::Scenes::ActiveRoot<MainMenu>(); }
    // Root() is null while no home scene is active, so the checks short-circuit and the answer is
    // simply false. That makes this fit to poll during a scene change.
    bool Waiting(MainMenu::MenuType type) {
        return Root() && Root()->GetState() == MainMenu::Status::Waiting &&
               Root()->GetMenuType() == type;
    }
    // Found by its path in the scene; null when the object or its component is not there. Most
    // helpers below use the result unchecked and so need an open home.
    MenuPanelManager* Panel() {
        eng::GameObject* obj = h.Find("OverUIRoot/Camera/MenuPanel");
        return obj ? obj->GetComponent<MenuPanelManager>() : nullptr;
    }
    Qel::MenuInfoManager* Header() { return Root() ? Root()->MenuInfo() : nullptr; }
    // The list is taken once into a local, so both iterators come from the same container.
    int Sent(const std::string& path) {
        auto p = server->Paths();
        return static_cast<int>(std::count(p.begin(), p.end(), path));
    }
    int Count(SE_PUZZLE se) {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), se));
    }

    // A player past the tutorial, on the home's mine.
    ::testing::AssertionResult ReachHome() {
        (void)h.LoadScene(MainMenu::kSceneName);
        // The account must exist on the server before its status can be changed, and the first
        // home_data request is the sign that it does.
        if (auto r = Await([&] { return Sent("home_data") >= 1; }, "registered"); !r) return r;
        server->Control("POST", "account", {{"status", {{"maintutorial", "19"}}}});
        Qel::GlobalVariable::Instance()->IsShowInfoView() = true;
        return Await([&] { return Waiting(MainMenu::MenuType::Mine); }, "home waiting");
    }
    // The menu opened from the info column, its list waiting.
    ::testing::AssertionResult OpenMenu() {
        // The button is clicked directly and Root() is not checked, so this needs a home that is
        // already waiting.
        Root()->InfoButtons().Button(Qel::MainMenuItemButton::Menu)->OnClick();
        return Await(
                   [&] {
                       // Home and panel change state separately, so both must have settled.
                       // Panel() is tested before its state is read because the wait may poll
                       // before the panel exists. The numbers streamed behind the result are read
                       // after the wait ends, with -1 standing for no panel.
                       return Waiting(MainMenu::MenuType::Menu) && Panel() &&
                              Panel()->GetState() == MenuState::Wait;
                   },
                   "menu waiting")
               << " menu " << static_cast<int>(Root()->GetMenuType()) << " panel "
               << (Panel() ? static_cast<int>(Panel()->GetState()) : -1);
    }
    // Sounds are counted from the list on: the home's own ones on the way are left out.
    ::testing::AssertionResult ReachMenu() {
        // A failed step is returned at once with its own message, since opening the menu from a
        // home that never came up would use a null root.
        if (auto r = ReachHome(); !r) return r;
        auto r = OpenMenu();
        sounds.clear();
        return r;
    }
    // Indexes the rows by the enum's value. This holds because entry i has type i, which the first
    // test checks.
    Qel::MenuPanelItem* Row(Menu type) { return Panel()->Rows()[static_cast<size_t>(type)].Get(); }
    ::testing::AssertionResult ListWaits(std::string_view what) {
        // Looks at the panel's own state only; the home may still be elsewhere, so tests that care
        // check Waiting as well.
        return Await([&] { return Panel()->GetState() == MenuState::Wait; }, what);
    }
    // A touch on the row, as a player gives it (a closed screen over the list must not take
    // it); a row scrolled out of the list's view is chosen directly.
    ::testing::AssertionResult Choose(Menu type) {
        // The position is taken before the touch, because the list fades out once a row is chosen.
        const eng::Vec2 point = h.ScreenPointOf(Row(type)->Owner());
        std::string picked;
        // Only a height strictly between 0 and 1240 gets a real touch that goes through hit
        // testing. A row outside that range would miss its target or land on something else.
        if (point.y > 0 && point.y < 1240) {
            h.TapAt(point);
            // Walks from the touched object up to the root, putting each name in front, which
            // gives a path such as "/OverUIRoot/Camera/...". A failure then shows what took the
            // touch.
            for (eng::GameObject* o = eng::ui::UICamera::Selected(); o; o = o->Parent())
                picked = "/" + o->Name() + picked;
        } else {
            // This way skips hit testing, and picked stays empty in the failure message.
            Row(type)->OnClick();
        }
        // State Menu means the list has made way and the sub-screen was started. The sub-screen
        // may still be fading in or loading, so callers wait for its own state before using it.
        return Await([&] { return Panel()->GetState() == MenuState::Menu; }, "sub-screen runs")
               << " (the touch went to " << picked << ")";
    }
    // Only marks the button as selected; the effect comes when a later frame reads it. Callers
    // must step or wait afterwards.
    void Back() { Header()->SetSelectButton(MenuButtonType::Back); }

    std::vector<SE_PUZZLE> sounds;
    std::vector<std::string> links;
    bool opens = true;  // what the link opener answers
};

// --- Menu panel ---

TEST_F(HomeMenuTest, RowsFollowTheEntryTableAndLinksLeaveTheListWaiting) {
    ASSERT_TRUE(ReachMenu());
    const auto& entries = MenuPanelManager::Entries();
    // The count is asserted before the loop because the loop indexes Rows() by the table's size.
    ASSERT_EQ(Panel()->Rows().size(), 17u);
    auto* texts = Qel::PuzzleTextResource::Instance();
    for (size_t i = 0; i < entries.size(); ++i) {
        Qel::MenuPanelItem* row = Panel()->Rows()[i].Get();
        ASSERT_NE(row, nullptr);
        // Keeps the table in enum order. Row() depends on it, so an entry put in the wrong place
        // would make the other tests click the wrong row.
        EXPECT_EQ(static_cast<size_t>(entries[i].type), i);
        EXPECT_EQ(row->GetText(), texts->Get(entries[i].textId)) << i;
        EXPECT_FALSE(row->GetText().empty()) << i;
        // Three digits with leading zeros, and 125 units down per row: entry 2 is "002" at y -250.
        EXPECT_EQ(row->Owner().Name(), fmt::format("{:03d}", i));
        EXPECT_FLOAT_EQ(row->Owner().LocalPosition().y, -125.f * static_cast<float>(i));
    }
    // No profile, coin or transfer screen is installed here: their rows stay off.
    for (Menu off : {Menu::UserInfo, Menu::CoinInfo, Menu::UserTakeOver})
        EXPECT_FALSE(Row(off)->IsEnableTouch());

    struct Link {
        Menu row;
        Qel::GameUrlKind kind;
    };
    for (Link link : {Link{Menu::HomePage, Qel::GameUrlKind::HomePage},
                      {Menu::Line, Qel::GameUrlKind::Line},
                      {Menu::Twitter, Qel::GameUrlKind::Twitter},
                      {Menu::Lobi, Qel::GameUrlKind::Lobi},
                      {Menu::Wiki, Qel::GameUrlKind::Wiki},
                      {Menu::Support, Qel::GameUrlKind::Support}}) {
        // Cleared for each row, so the comparison below demands exactly one opened link and not
        // merely that the right one is among them.
        links.clear();
        Row(link.row)->OnClick();
        // A click is only noted by the row; the panel acts on it in its next frame.
        h.Step();
        EXPECT_EQ(links, std::vector<std::string>{Qel::GameUrlInfo::GetUrl(link.kind)});
        EXPECT_EQ(Panel()->GetState(), MenuState::Wait);
    }

    // The web page rows open the local server's pages in the web page panel.
    Qel::MenuWebView* view = Panel()->WebView();
    ASSERT_NE(view, nullptr);
    // The page's text is readable through a label on the WebView object, which lets the test
    // compare what was loaded without a browser.
    auto* page =
        h.Find("OverUIRoot/Camera/MenuPanel/MenuWebView/WebView")->GetComponent<eng::ui::Label>();
    // The panel's title bar heads the page: the page itself opens on its body, its own
    // title and heading left out.
    struct Page {
        Menu row;
        const char* body;
    };
    // The last two bodies begin alike and part only at 販売 and 前払, so each prefix runs far enough
    // that the text of the page before cannot pass for the new one.
    for (Page p : {Page{Menu::TermsOfUse, "この利用規約は"},
                   {Menu::PrivacyPolicy, "このプライバシーポリシーは"},
                   {Menu::SpecificTrade, "試験用のサーバーのため、販売"},
                   {Menu::Settlement, "試験用のサーバーのため、前払"}}) {
        Row(p.row)->OnClick();
        // rfind with position 0 can match only at the very start, so this is a "begins with" test.
        // It is polled because the page arrives from the server some frames after the click.
        ASSERT_TRUE(Await([&] { return page->Text().rfind(p.body, 0) == 0; }, p.body))
            << page->Text();
        EXPECT_EQ(Panel()->GetState(), MenuState::Wait);
        // Closing hides the panel's object and leaves it in place, so the same view pointer serves
        // the next page.
        view->OnCloseButton();
        h.Step();
        EXPECT_FALSE(view->Owner().ActiveSelf());
    }
    // Each web page's close button plays one too.
    EXPECT_EQ(Count(SE_PUZZLE::SE_MENU_OK), 6 + 4 + 4);

    Row(Menu::Title)->OnClick();
    h.Step();
    // The panel only raises a request and keeps its list waiting; the home reads the request and
    // does the leaving, which takes further frames.
    EXPECT_TRUE(Panel()->GoToTitle());
    EXPECT_EQ(Panel()->GetState(), MenuState::Wait);
    ASSERT_TRUE(
        Await([&] { return Root() && Root()->GetEndType() == MainMenu::EndType::GotoTitle; },
              "home leaves for the title"));
}

TEST_F(HomeMenuTest, ALinkNoOpenerCouldStartSaysSoUntilClosed) {
    ASSERT_TRUE(ReachMenu());
    Qel::DialogBoxManager* box = Root()->DialogBox();
    ASSERT_NE(box, nullptr);
    // From here the opener refuses, though it still records each address it is asked for.
    opens = false;
    // The second round shows that closing the dialog leaves the panel able to raise it again.
    for (Menu row : {Menu::HomePage, Menu::Line}) {
        const eng::Vec2 point = h.ScreenPointOf(Row(row)->Owner());
        // A real touch is used here, so a row out of view has to stop the test instead of tapping
        // empty space.
        ASSERT_TRUE(point.y > 0 && point.y < 1240) << "row " << static_cast<int>(row) << " in view";
        h.TapAt(point);
        ASSERT_TRUE(Await([&] { return box->GetState() == Qel::DialogBoxManager::State::Wait; },
                          "the dialog"));
        EXPECT_EQ(box->TextLabel()->Text(), MenuPanelManager::kLinkNotOpenedText);
        EXPECT_EQ(box->EtcButton()->GetText(),
                  Qel::PuzzleTextResource::Instance()->Get(TextID::ID_ERROR_CLOSE));
        // The rows under it wait: a tap on another link opens nothing more.
        Row(Menu::Wiki)->OnClick();
        // OnClick bypasses hit testing, so it is the panel that has to ignore the row, not the
        // dialog that happens to cover it. The one link counted is the refused attempt itself.
        h.Step(3);
        EXPECT_EQ(links.size(), 1u);
        h.TapAt(h.ScreenPointOf(box->EtcButton()->Owner()));
        ASSERT_TRUE(Await([&] { return !box->IsShowing(); }, "closed"));
        h.Step(2);  // the list takes the closing in its next frame
        ASSERT_TRUE(ListWaits("the list again"));
        // Emptied so that the next round, and the check after the loop, can again expect a count
        // of one.
        links.clear();
    }
    // An opener that starts shows nothing.
    opens = true;
    Row(Menu::Wiki)->OnClick();
    h.Step(3);
    EXPECT_EQ(links.size(), 1u);
    EXPECT_FALSE(box->IsShowing());
}

TEST_F(HomeMenuTest, OneRowPerFrameAndBackReachesOnlyWhatRuns) {
    ASSERT_TRUE(ReachMenu());
    // Two rows in one frame: the lower index acts.
    Row(Menu::Copyright)->OnClick();
    // Clicked second but placed higher in the table: the order of rows decides, not the order of
    // clicks.
    Row(Menu::Options)->OnClick();
    h.Step();
    EXPECT_EQ(Panel()->GetSelectMenu(), Menu::Options);
    // One frame is enough to leave the waiting state, and the two clicks together play a single
    // sound.
    EXPECT_EQ(Panel()->GetState(), MenuState::FadeOut);
    EXPECT_EQ(Count(SE_PUZZLE::SE_MENU_OK), 1);
    ASSERT_TRUE(Await([&] { return Panel()->GetState() == MenuState::Menu; }, "options run"));
    // The losing click is dropped, not queued: its screen was never started.
    EXPECT_EQ(Panel()->Copyright()->GetState(), Qel::MenuTextPage::State::None);

    // Back while the options run closes the options only.
    ASSERT_TRUE(
        Await([&] { return Panel()->Options()->GetState() == Qel::OptionManager::State::Wait; },
              "options wait"));
    // The options must be waiting before this press, and the list must stay out of it: the press
    // closes the inner screen and raises no request to leave the menu.
    Back();
    h.Step();
    EXPECT_EQ(Panel()->Options()->GetState(), Qel::OptionManager::State::FadeOut);
    EXPECT_FALSE(Panel()->GoToMine());
    EXPECT_EQ(Count(SE_PUZZLE::SE_MENU_CANCEL), 1);
    ASSERT_TRUE(ListWaits("list back"));
    EXPECT_TRUE(Waiting(MainMenu::MenuType::Menu));

    // Back while the list waits: to the mine, and the row clicked in that frame does nothing.
    Row(Menu::HomePage)->OnClick();
    // Both are set before the same step, which puts Back and the row in direct competition.
    Back();
    h.Step();
    EXPECT_TRUE(links.empty());
    EXPECT_EQ(Panel()->GetState(), MenuState::None);
    EXPECT_EQ(Count(SE_PUZZLE::SE_MENU_CANCEL), 2);
    // The panel clears the header's selection once it has taken it; left set, the same press would
    // act again in a later frame.
    EXPECT_EQ(Header()->GetSelectButton(), MenuButtonType::None);
    ASSERT_TRUE(Await([&] { return Waiting(MainMenu::MenuType::Mine); }, "back on the mine"));

    // Shown again: the requests are cleared and the list waits from the first entry.
    EXPECT_FALSE(Panel()->GoToMine());
    // Cleared here so that the count below covers just the second opening.
    sounds.clear();
    ASSERT_TRUE(OpenMenu());
    EXPECT_EQ(Count(SE_PUZZLE::SE_MENU_OK), 2) << "the fade-out's and the menu button's own";
    EXPECT_FALSE(Panel()->GoToMine());
    EXPECT_FALSE(Panel()->GoToTitle());
    EXPECT_EQ(Panel()->GetSelectMenu(), Menu::Title);
}

TEST_F(HomeMenuTest, HeaderWaitsForTheProfileAndLeadsToTheHomesPanels) {
    bool profileWaiting = false;
    // Set before the home loads. With a profile maker in place the profile row can be touched,
    // while the first test, which sets none, finds it off.
    Qel::MenuSubScreenMakers::Get().profile = [&](eng::GameObject*, Qel::MenuInfoManager*,
                                                  Qel::DialogBoxManager*, Qel::PuzzleMessage*) {
        return std::make_unique<FakeScreen>(&profileWaiting);
    };
    ASSERT_TRUE(ReachMenu());
    EXPECT_TRUE(Row(Menu::UserInfo)->IsEnableTouch());
    Header()->SetSelectButton(MenuButtonType::Home);
    h.Step(5);
    EXPECT_EQ(Header()->GetSelectButton(), MenuButtonType::Home)
        << "held while the profile is busy";
    EXPECT_TRUE(Waiting(MainMenu::MenuType::Menu));

    // No second press is made: the stored one goes through in the first frame that finds the
    // profile waiting.
    profileWaiting = true;
    h.Step();
    EXPECT_EQ(Header()->GetSelectButton(), MenuButtonType::None);
    // The held frames played nothing; the sound comes once, when the press is taken.
    EXPECT_EQ(Count(SE_PUZZLE::SE_MENU_OK), 1);
    EXPECT_EQ(Root()->GetNextMenuType(), MainMenu::MenuType::Mine);
    ASSERT_TRUE(Await([&] { return Waiting(MainMenu::MenuType::Mine); }, "home on the mine"));

    ASSERT_TRUE(OpenMenu());
    // Read after a single step, so this checks which panel the home is heading for, not that it
    // has arrived.
    Header()->SetSelectButton(MenuButtonType::Dungeon);
    h.Step();
    EXPECT_EQ(Root()->GetNextMenuType(), MainMenu::MenuType::WorldMap);
}

// --- Options ---

struct SavedSettings {
    // lowPower is a type, not a flag: in the cases below 0 shows "on", while 1 and 2 both show
    // "off".
    int bgm, se, lowPower;
    bool voice;
    // An index into the row's labels, not the value shown: 0 shows "5", 5 shows "10" and 10 shows
    // "15".
    int slide;
    bool notification;
    std::vector<std::string> shown;  // BGM, SE, LowPower, Voice, Slide, Notification
};

TEST_F(HomeMenuTest, OptionRowsOpenAtTheSavedSettings) {
    ASSERT_TRUE(ReachHome());
    // Volumes are shown in steps of ten, rounded down and capped: 35 gives "30%", 99 gives "90%"
    // and 150 gives "100%".
    const std::vector<SavedSettings> cases{
        {100, 100, 1, true, 5, true, {"100%", "100%", "off", "on", "10", "on"}},  // fresh settings
        {150, 0, 0, false, 10, false, {"100%", "0%", "on", "off", "15", "off"}},
        {35, 99, 2, true, 0, true, {"30%", "90%", "off", "on", "5", "on"}},
    };
    for (const SavedSettings& c : cases) {
        auto* global = Qel::GlobalVariable::Instance();
        // The settings are written before the scene is loaded because the rows take their position
        // from them when they are built.
        global->SetBgmVolume(c.bgm);
        global->SetSeVolume(c.se);
        global->SetLowPowerType(c.lowPower);
        global->SetHeroVoice(c.voice);
        global->SetSlideParamIndex(c.slide);
        global->SetNotification(c.notification);
        Qel::BlurManager::Instance()->SetBlurAvailable(true);
        (void)h.LoadScene(MainMenu::kSceneName);
        ASSERT_TRUE(Await([&] { return Waiting(MainMenu::MenuType::Mine); }, "home again"));
        std::vector<std::string> shown;
        // The menu is never opened here: the rows already carry their labels while the home still
        // shows the mine.
        for (int i = 0; i < static_cast<int>(OptionRow::Max); ++i)
            shown.push_back(Panel()->Options()->Row(static_cast<OptionRow>(i))->ButtonText());
        EXPECT_EQ(shown, c.shown) << "music " << c.bgm;
    }
}

TEST_F(HomeMenuTest, OptionTapsStepApplyAndSaveInTheirFrame) {
    ASSERT_TRUE(ReachMenu());
    Qel::OptionManager* options = Panel()->Options();
    ASSERT_TRUE(Choose(Menu::Options));
    ASSERT_TRUE(
        Await([&] { return options->GetState() == Qel::OptionManager::State::Wait; }, "options"));
    auto* global = Qel::GlobalVariable::Instance();
    auto* sound = Qel::SoundManager::Instance();
    // Reads the stored text itself, so the checks see what was saved and not just what is held in
    // memory.
    auto saved = [] { return Qel::LocalStorage::GetPlayerPrefs("SystemData"); };
    // Exactly one step follows the click. The value, the label and the saved text are all checked
    // right after it, so work put off to a later frame would fail.
    auto tap = [&](OptionRow item) {
        options->Row(item)->Button()->OnClick();
        h.Step();
    };
    // The next save would show a value the rows never set.
    global->SetSlideParamIndex(3);
    // The value 3 is planted behind the rows' back. Were the panel to save in each frame, it would
    // turn up in the stored text.
    h.Step(3);
    EXPECT_EQ(saved().find("\"slideParam\":3"), std::string::npos) << "no save without a change";

    sounds.clear();
    tap(OptionRow::BGM);  // 100% wraps to 0%
    EXPECT_EQ(options->Row(OptionRow::BGM)->ButtonText(), "0%");
    EXPECT_EQ(global->GetBgmVolume(), 0);
    EXPECT_NE(saved().find("\"bgmVolume\":0"), std::string::npos);
    // Volume 0 drops the music instance altogether instead of playing it silently; the next tap,
    // to 10%, has to start the piece again.
    EXPECT_FALSE(sound->HasBgmInstance());
    tap(OptionRow::BGM);
    EXPECT_EQ(options->Row(OptionRow::BGM)->ButtonText(), "10%");
    // One description serves every value.
    EXPECT_EQ(options->Row(OptionRow::BGM)->DescText(),
              Qel::PuzzleTextResource::Instance()->Get(1340));
    EXPECT_NE(saved().find("\"bgmVolume\":10"), std::string::npos);
    EXPECT_EQ(sound->NowBgm(), Qel::BGM_LIST::WORLDMAP);
    EXPECT_EQ(sound->NowBgmName(), "26_MaouRoom");
    EXPECT_EQ(Count(SE_PUZZLE::SE_MENU_OK), 2) << "one per tap";

    sounds.clear();
    tap(OptionRow::SE);  // 100% wraps to 0%: the tap's sound only
    EXPECT_EQ(global->GetSeVolume(), 0);
    EXPECT_EQ(Count(SE_PUZZLE::SE_MENU_OK), 1);
    tap(OptionRow::SE);  // 10%: the tap and the sample
    // The count runs on from the tap before: one sound at 0%, where a sample could not be heard,
    // then two at 10%, three in all.
    EXPECT_EQ(global->GetSeVolume(), 10);
    EXPECT_EQ(Count(SE_PUZZLE::SE_MENU_OK), 3);

    tap(OptionRow::Voice);
    EXPECT_FALSE(global->GetHeroVoice());
    EXPECT_EQ(options->Row(OptionRow::Voice)->DescText(),
              Qel::PuzzleTextResource::Instance()->Get(877));
    tap(OptionRow::Notification);
    EXPECT_FALSE(global->IsValidNotification());
    // The row steps from its own position, index 5, and not from the 3 planted earlier. Five taps
    // reach index 10, "15", and the sixth wraps to index 0, "5".
    for (int i = 0; i < 6; ++i) tap(OptionRow::Slide);  // "10" up to "15", then round to "5"
    EXPECT_EQ(options->Row(OptionRow::Slide)->ButtonText(), "5");
    // Gives the value behind the index: index 0 is 5.
    EXPECT_EQ(global->GetSlideParam(), 5);
}

TEST_F(HomeMenuTest, WithoutTheBlurFiveRowsStandStillAndAChangeHoldsTaps) {
    ASSERT_TRUE(ReachHome());
    struct Case {
        bool blur;
        // Rows stand 192 apart. Without the blur the low-power row is hidden and those below it
        // move up one place, so Voice is at -384 instead of -576.
        std::vector<float> y;  // BGM, SE, (LowPower), Voice, Slide, Notification
    };
    // The case with the blur has to come last: the part after the loop goes on with the options it
    // left open and needs the low-power row.
    for (const Case& c : {Case{false, {0, -192, -384, -576, -768}},
                          Case{true, {0, -192, -384, -576, -768, -960}}}) {
        // Set before the scene loads, since the rows are laid out for the blur's state when the
        // panel is built.
        Qel::BlurManager::Instance()->SetBlurAvailable(c.blur);
        (void)h.LoadScene(MainMenu::kSceneName);
        ASSERT_TRUE(Await([&] { return Waiting(MainMenu::MenuType::Mine); }, "home again"));
        ASSERT_TRUE(OpenMenu());
        Qel::OptionManager* options = Panel()->Options();
        ASSERT_TRUE(Choose(Menu::Options));
        std::vector<float> y;
        for (int i = 0; i < static_cast<int>(OptionRow::Max); ++i) {
            Qel::OptionItem* row = options->Row(static_cast<OptionRow>(i));
            // The hidden row still exists and can be fetched, so its active flag is what tells
            // whether it takes part in the layout.
            if (row->Owner().ActiveSelf()) y.push_back(row->Owner().LocalPosition().y);
        }
        EXPECT_EQ(y, c.y) << "blur " << c.blur;
        EXPECT_EQ(options->Scroll()->DragEnabled(), c.blur);
    }
    // A low-power change fades the blur; taps meanwhile are not taken.
    Qel::OptionManager* options = Panel()->Options();
    ASSERT_TRUE(
        Await([&] { return options->GetState() == Qel::OptionManager::State::Wait; }, "options"));
    // Fresh settings hold type 1, "off"; one tap turns it to type 0, "on".
    options->Row(OptionRow::LowPower)->Button()->OnClick();
    h.Step();
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetLowPowerType(), 0);
    // The rest only means something while the fade is running. Once it is over, the next tap would
    // rightly be taken.
    ASSERT_FALSE(Qel::BlurManager::Instance()->IsBlurAnimEnd());
    const std::string voice = options->Row(OptionRow::Voice)->ButtonText();
    options->Row(OptionRow::Voice)->Button()->OnClick();
    h.Step();
    EXPECT_EQ(options->Row(OptionRow::Voice)->ButtonText(), voice);
}

TEST_F(HomeMenuTest, FreeNumberRowTakesTheNumberPadsText) {
    ASSERT_TRUE(ReachMenu());
    Qel::OptionManager* options = Panel()->Options();
    ASSERT_TRUE(Choose(Menu::Options));
    Qel::OptionItem* row = options->Row(OptionRow::Slide);
    // Kept to show later that a typed number replaces a label and does not move the row to another
    // position.
    const int index = row->GetItemIndex();
    // In this mode the row's button opens the number pad instead of stepping to the next label.
    row->SetProcessEx(true);
    row->Button()->OnClick();
    h.Step(2);
    ASSERT_EQ(row->GetExState(), Qel::OptionItem::ExState::KeyBorad);
    ASSERT_NE(eng::SoftwareKeyboard::Current(), nullptr);
    // The pad may open with text already in it, so it is emptied first and the typed digits are
    // all it holds.
    eng::SoftwareKeyboard::Current()->SetText("");
    // Twelve digits are typed and ten are kept. The button follows the typing, so it shows the cut
    // text before anything is submitted.
    h.Type("123456789012");
    h.Step();
    EXPECT_EQ(row->ButtonText(), "1234567890");
    h.SubmitKeyboard();
    h.Step(2);
    EXPECT_EQ(row->GetExState(), Qel::OptionItem::ExState::Wait);
    // 1234567890 is below 2147483647, so the ten digits fit a 32-bit int.
    EXPECT_EQ(row->GetIntLabel(), 1234567890);
    EXPECT_EQ(row->GetItemIndex(), index);
    // A typed number does not count as a change of item, so code that waits for a change is not
    // set off by it.
    EXPECT_FALSE(row->IsItemChange());

    row->Button()->OnClick();
    h.Step(2);
    // Submitting an empty pad is read as zero instead of leaving the old number standing.
    eng::SoftwareKeyboard::Current()->SetText("");
    h.SubmitKeyboard();
    h.Step(2);
    EXPECT_EQ(row->ButtonText(), "0");
    // The number is written over the first entry of the row's own label list, which held "5" until
    // then.
    EXPECT_EQ(row->Labels().front(), "0");
}

// --- Help ---

class HomeHelpTest : public HomeMenuTest {
protected:
    // Goes through Panel() each time, so it needs an open menu and follows the panel if the scene
    // is loaded again.
    Qel::HelpManager* Help() { return Panel()->Help(); }
    ::testing::AssertionResult HelpWaits() {
        return Await([&] { return Help()->GetState() == Qel::HelpManager::State::Wait; },
                     "help list");
    }
    ::testing::AssertionResult OpenHelp() {
        // Three waits in order, the first failure being returned: the menu's list, the help taking
        // over, and then the help's rows, which have to be downloaded first.
        if (auto r = ReachMenu(); !r) return r;
        if (auto r = Choose(Menu::Help); !r) return r;
        return HelpWaits();
    }
    ::testing::AssertionResult Content() {
        // One state covers both kinds of entry, text and pictures; IsFullScreen tells them apart.
        return Await([&] { return Help()->GetState() == Qel::HelpManager::State::ContentWait; },
                     "help content");
    }
    // Clicks without stepping, so two calls in a row fall into the same frame. The index is not
    // checked: the rows must have arrived.
    void Tap(int row) { Help()->Rows()[static_cast<size_t>(row)]->OnClick(); }
};

TEST_F(HomeHelpTest, TextEntriesOpenTheTextPanelWhichClosesByButtonOrBack) {
    ASSERT_TRUE(OpenHelp());
    ASSERT_EQ(Help()->Rows().size(), 4u);
    EXPECT_EQ(Help()->Rows()[0]->GetText(), "遊び方");
    EXPECT_EQ(Help()->Rows()[1]->Owner().Name(), "01");
    Qel::TextPanelManager* text = Panel()->TextPanel();
    for (bool byButton : {true, false}) {
        // Both rows in one frame: the later one opens.
        Tap(0);
        // This is the reverse of the menu's own list, where the lower index wins.
        Tap(1);
        ASSERT_TRUE(Content());
        EXPECT_EQ(Help()->SelectIndex(), 1);
        EXPECT_FALSE(Help()->IsFullScreen());
        EXPECT_EQ(text->Title()->Text(), "ピッケルについて");
        EXPECT_NE(text->Text()->Text().find("減ります。\n"), std::string::npos);
        // The help reports its content before the page has finished appearing, so the page's own
        // state is awaited before it is closed.
        ASSERT_TRUE(
            Await([&] { return text->GetState() == Qel::MenuTextPage::State::Wait; }, "page"));
        // Drops the sounds of opening, so that the count below is the closing alone.
        sounds.clear();
        if (byButton)
            text->CloseButton()->OnClick();
        else
            Back();
        // Both ways of closing return to the help's list with one cancel sound; neither closes the
        // help itself.
        ASSERT_TRUE(HelpWaits());
        EXPECT_EQ(Count(SE_PUZZLE::SE_MENU_CANCEL), 1) << byButton;
        EXPECT_EQ(Panel()->GetState(), MenuState::Menu) << "the list of the menu stays out";
    }
    // With no page open, the same press ends the whole help and brings back the menu's list.
    Back();
    ASSERT_TRUE(ListWaits("menu list back"));
    EXPECT_TRUE(Help()->IsEnd());
}

TEST_F(HomeHelpTest, PictureEntriesShowTheirPicturesAndHoldTheHeader) {
    ASSERT_TRUE(OpenHelp());
    Tap(2);  // pictures 1, 2, 3 and 5
    ASSERT_TRUE(Content());
    Qel::TutorialPanelManager* pictures = Help()->PicturePanel();
    ASSERT_NE(pictures, nullptr);
    // The gap at picture 4 is skipped and does not end the series, so picture 5 makes the fourth
    // page.
    EXPECT_EQ(pictures->Pages().size(), 4u);
    EXPECT_TRUE(Help()->IsFullScreen());
    EXPECT_EQ(pictures->Owner().Parent(), &Panel()->Owner());
    // The press is swallowed here, not stored as it is while the profile is busy: the selection is
    // cleared and the home stays on the menu.
    Header()->SetSelectButton(MenuButtonType::Home);
    h.Step();
    EXPECT_EQ(Header()->GetSelectButton(), MenuButtonType::None);
    EXPECT_TRUE(Waiting(MainMenu::MenuType::Menu)) << "no header button acts over the pictures";
    ASSERT_TRUE(
        Await([&] { return pictures->GetState() == Qel::TutorialPanelManager::State::Wait; },
              "pictures shown"));
    pictures->_closeButton->OnClick();
    ASSERT_TRUE(HelpWaits());

    Tap(3);  // pictures with a movie link to the local server's page
    ASSERT_TRUE(Content());
    // Fetched again instead of reusing the earlier pointer, since that panel was closed and this
    // entry has its own.
    pictures = Help()->PicturePanel();
    ASSERT_NE(pictures, nullptr);
    EXPECT_EQ(pictures->Pages().size(), 2u);
    EXPECT_TRUE(pictures->_movieButtonObject->ActiveSelf());
}

TEST_F(HomeHelpTest, EachOpeningAsksAgainAndEntriesThatOpenNothingStayShut) {
    using Json = nlohmann::json;
    // Builds one help entry in which only the category and the first picture vary. All ten picture
    // fields are present, and image1 is filled after the loop because the loop blanks it too.
    auto entry = [](const char* category, const char* image1) {
        Json e{{"helpid", "9"},
               {"category", category},
               {"title", "5LuW"},
               {"detail", ""},
               {"url", "javascript:alert(1)"}};
        for (int i = 1; i <= 10; ++i) e["image" + std::to_string(i)] = "";
        e["image1"] = image1;
        return e;
    };
    ASSERT_TRUE(OpenHelp());
    EXPECT_EQ(Sent("help_data"), 1);
    Back();
    ASSERT_TRUE(ListWaits("menu list back"));
    // From now on the server answers with five entries: two categories that open nothing here, a
    // picture entry without a picture, one whose picture name is a path, and a last one that does
    // open.
    server->Control("POST", "answers",
                    {{"path", "help_data"},
                     {"data",
                      {{"helpdata",
                        {entry("4", "help_block_001"), entry("x", "help_block_001"), entry("2", ""),
                         entry("2", "../../etc/passwd"), entry("3", "help_movie_001")}}}}});
    // Clicked directly instead of through Choose, which would wait too long: the empty list has to
    // be seen in the very first frame, before the answer arrives.
    Row(Menu::Help)->OnClick();
    h.Step();
    EXPECT_TRUE(Help()->Rows().empty()) << "the first opening's rows are gone before the answer";
    ASSERT_TRUE(HelpWaits());
    // The rows of the first opening are not reused; a second request went out.
    EXPECT_EQ(Sent("help_data"), 2);
    ASSERT_EQ(Help()->Rows().size(), 5u);
    for (int row = 0; row < 4; ++row) {
        Tap(row);
        // Three frames leave time for an entry to open, so a list still waiting means that the
        // click led nowhere.
        h.Step(3);
        EXPECT_EQ(Help()->GetState(), Qel::HelpManager::State::Wait) << row;
    }
    // A link the browser may not open leaves the page as it is: no movie button.
    Tap(4);
    ASSERT_TRUE(Content());
    EXPECT_FALSE(Help()->PicturePanel()->_movieButtonObject->ActiveSelf());
}

TEST_F(HomeHelpTest, AFailedRequestWaitsBehindTheDialogAndRetryCompletesIt) {
    ASSERT_TRUE(ReachMenu());
    // Only one request is dropped: the retry further down reaches the server and is answered.
    server->Control("POST", "faults", {{"path", "help_data"}, {"kind", "drop"}});
    Row(Menu::Help)->OnClick();
    // Polled from before the dialog exists, so the view and its dialog are each checked for null
    // first.
    auto dialogShown = [] {
        auto* view = Qel::API::View::ApiView::Instance();
        return view && view->Dialog() && view->Dialog()->IsShown();
    };
    ASSERT_TRUE(Await(dialogShown, "error dialog"));
    // Thirty frames show that the help neither gives up nor goes on by itself while the dialog is
    // up.
    h.Step(30);
    EXPECT_EQ(Help()->GetState(), Qel::HelpManager::State::Download);
    ASSERT_TRUE(h.TapErrorDialog("リトライ"));
    ASSERT_TRUE(HelpWaits());
    EXPECT_EQ(Help()->Rows().size(), 4u);
    // The dropped request counts too: one that failed plus one retry. A third would mean that
    // something was sent again unasked.
    EXPECT_EQ(Sent("help_data"), 2);
}

// --- Drawn ---

TEST_F(HomeHelpTest, MenuOptionsHelpPicturesCopyrightAndCoinsAsDrawn) {
    // Without this maker the coin row is off, and the last part of the test could not open its
    // window.
    Qel::MenuSubScreenMakers::Get().coin = &Qel::MaouCoinManager::MakeScreen;
    const auto folder = std::filesystem::path(QEL_TEST_BINARY_DIR) / "home-menu-shots";
    std::filesystem::create_directories(folder);
    // A capture lives only for its shot: a drawer that stays would draw every later frame.
    std::unique_ptr<qeltest::FrameCapture> capture;
    // The returned reference points into capture, and the next shot destroys it. The frame pointer
    // must therefore be set again from each new shot before it is read.
    auto shot = [&](const char* name) -> qeltest::FrameCapture& {
        capture.reset();
        h.Step(12);  // fades done
        capture = std::make_unique<qeltest::FrameCapture>(h);
        // EXPECT and not ASSERT, because the fatal form needs a function that returns void.
        EXPECT_TRUE(capture->Capture()) << name;
        capture->Save(folder / (std::string(name) + ".png"));
        return *capture;
    };
    auto brightness = [](eng::Color c) { return (c.r + c.g + c.b) / 3.f; };
    ASSERT_TRUE(ReachMenu());
    qeltest::FrameCapture* frame = &shot("menu");
    // The first row's face stands out of the shade over the mine.
    const auto firstRow = frame->AtObject("OverUIRoot/Camera/MenuPanel/MenuScroll/Grid/000/Window");
    ASSERT_TRUE(firstRow);
    EXPECT_GT(brightness(*firstRow), brightness(frame->At({12, 620})) + 0.2f);
    // The footer's buttons stand out of the bar they sit on, not under it: each face differs
    // from the bar's own colour in the strip above the buttons.
    ASSERT_NE(Header(), nullptr);
    const std::string footer = Header()->Owner().HierarchyPath() + "/Btn/";
    const auto barAt = h.ScreenPointOf(footer + "Frame");
    ASSERT_TRUE(barAt);
    // Screen y grows upward here, so adding 45 moves from the frame's point into the bare strip
    // above the buttons.
    const eng::Color bar = frame->At(*barAt + eng::Vec2{0, 45});
    // Buttons that are missing or hidden are skipped in the loop. Without this count, a footer
    // with nothing in it would pass.
    int footerShown = 0;
    for (const char* name : {"Home", "Dungeon", "MaouRoom", "Dig", "Gacha", "Shop"}) {
        const std::string face = footer + "Button/" + name + "/Window";
        const eng::GameObject* object = h.Find(face);
        if (!object || !object->ActiveInHierarchy()) continue;
        ++footerShown;
        EXPECT_TRUE(qeltest::Differs(frame->AtObject(face), bar))
            << name << " is drawn under the footer's bar " << qeltest::Rgb(bar);
    }
    EXPECT_EQ(footerShown, 6);
    // So do the header's: its bar stands below its buttons' faces.
    const std::string header = Header()->Owner().HierarchyPath() + "/Info/";
    const auto headerAt = h.ScreenPointOf(header + "Frame");
    ASSERT_TRUE(headerAt);
    const eng::Color headerBar = frame->At(*headerAt + eng::Vec2{0, -55});
    for (const char* name : {"Back", "Infomation/Plus", "Infomation/RankButton"}) {
        const std::string face = header + name + "/Window";
        const eng::GameObject* object = h.Find(face);
        // A header button has to exist but may be hidden; its colour is compared only when it is
        // shown.
        ASSERT_TRUE(object) << face;
        if (!object->ActiveInHierarchy()) continue;
        EXPECT_TRUE(qeltest::Differs(frame->AtObject(face), headerBar))
            << name << " is drawn under the header's bar " << qeltest::Rgb(headerBar);
    }

    ASSERT_TRUE(Choose(Menu::Options));
    frame = &shot("options");
    const auto button = frame->AtObject(
        "OverUIRoot/Camera/MenuPanel/OptionPanel/ScrollPanel/Grid/Voice/Button/Window");
    ASSERT_TRUE(button);
    // The on/off rows paint their button with the value's colour: "on" is (20, 100, 110).
    EXPECT_GT(button->g, button->r * 2.f);
    // For (20, 100, 110) both other channels exceed twice the red, 40. Comparing ratios leaves
    // room for shading where exact values would not.
    EXPECT_GT(button->b, button->r * 2.f);
    Back();
    ASSERT_TRUE(ListWaits("list back"));

    ASSERT_TRUE(Choose(Menu::Help));
    ASSERT_TRUE(HelpWaits());
    Tap(2);
    ASSERT_TRUE(Content());
    frame = &shot("help-pictures");
    // The first help picture is the blue card of its lesson.
    const auto picture = frame->At({360, 680});
    // Blue has to lead red by a clear margin, which a grey or white area left by a picture that
    // did not load would not do.
    EXPECT_GT(picture.b, picture.r + 0.2f);
    Help()->PicturePanel()->_closeButton->OnClick();
    ASSERT_TRUE(HelpWaits());
    Back();
    ASSERT_TRUE(ListWaits("list back"));

    ASSERT_TRUE(Choose(Menu::Copyright));
    shot("copyright");
    // The twelve frames stepped inside shot are what bring the page to its waiting state; there is
    // no separate wait.
    EXPECT_EQ(Panel()->Copyright()->GetState(), Qel::MenuTextPage::State::Wait);
    Back();
    ASSERT_TRUE(ListWaits("list back"));

    ASSERT_TRUE(Choose(Menu::CoinInfo));
    frame = &shot("coins");
    const std::string coin = "OverUIRoot/Camera/MenuPanel/MaouCoinPanel/";
    const auto row = frame->AtObject(coin + "SilverItem/Frame");
    ASSERT_TRUE(row);
    // The balance rows are blue boxes standing out of the window's dark ground below them.
    EXPECT_GT(row->b, row->r + 0.1f);
    // The margin is small because a dark blue box is only a little brighter than the ground; the
    // check on blue against red above carries the main weight.
    EXPECT_GT(brightness(*row), brightness(frame->At({40, 870})) + 0.02f);
}

}  // namespace
