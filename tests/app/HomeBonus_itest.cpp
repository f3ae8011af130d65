// The home's info column, login bonuses and banners against the local game server: the column
// layout and its touches; the daily box's bonus from the tap to the fade back to the mine, a
// failed request and its retry, the special bonus's request, look and clip; the banner strip's
// paging, replacement and taps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/view/ApiView.h"
#include "api/view/ApiViewDialog.h"
#include "app/ClientFlowFixture.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/InputManager.h"
#include "engine/GameObject.h"
#include "engine/InputGate.h"
#include "engine/Scenes.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "platform/WebView.h"
#include "support/FrameCapture.h"
#include "support/UiProbe.h"
#include "title_home/home/LoginBonusManager.h"
#include "title_home/home/MainMenu.h"
#include "title_home/home/MenuWebView.h"
#include "title_home/home/MineBannerManager.h"
#include "title_home/home/MineMap.h"
#include "title_home/home/NewsManager.h"
#include "title_home/home/SpecialLoginBonusManager.h"
#include "ui/MenuButton.h"
#include "ui/TutorialManager.h"
#include "ui/WebPageView.h"

namespace {

using Qel::MainMenu;
using Qel::MainMenuItemButton;
using BonusState = Qel::LoginBonusBase::State;
using Status = MainMenu::Status;
using MenuType = MainMenu::MenuType;

// A present panel that does nothing but count ShowPresentBox calls through a pointer. The counter
// belongs to the fixture, so a test can still read it after the home and its panels have been
// replaced by a scene load.
struct PresentLog final : Qel::PresentPanel {
    int* shown;
    explicit PresentLog(int* s) : shown(s) {}
    void SetDisp(bool) override {}
    void SetAlpha(float) override {}
    void Process(float) override {}
    int GetBadgeNum() const override { return 0; }
    void SetBadgeNum(int) override {}
    void ShowPresentBox() override { ++*shown; }
};
// A shop panel that reports no download in progress and no error, and answers DownloadProc with
// true on the first call. The home can therefore go through its shop transition in these tests
// without any shop data.
struct ShopStub final : Qel::ShopPanel {
    void SetDisp(bool) override {}
    void SetAlpha(float) override {}
    void Process(float) override {}
    void DownloadStart(Qel::ShopMenuType) override {}
    bool IsDownload() const override { return false; }
    bool DownloadProc(float) override { return true; }
    bool IsDownloadError() const override { return false; }
};

// Drives the real home scene against the local server with light present and shop panels. A test
// calls ReachHome, or Register when it needs its own account fields, and then acts through Root().
// The news panel is not set up here: a test that needs it sets its maker before the home is
// loaded.
class HomeBonusTest : public apptest::ClientFlowFixture {
protected:
    // The home's own start registers the device's account.
    ::testing::AssertionResult Register() {
        (void)h.LoadScene(MainMenu::kSceneName);
        // Returns once the server has logged a home_data request, not when the home is ready. From
        // then on the account exists and a test can change it through Control.
        return Await(
            [&] {
                auto p = server->Paths();
                return std::count(p.begin(), p.end(), "home_data") >= 1;
            },
            "registered");
    }
    void SetUp() override {
        apptest::ClientFlowFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the rest would run on a half-built fixture.
        if (HasFatalFailure()) return;
        qeltest::UiProbe::Install();
        // Empty scenes under the names Bingo and Mission, holding just a Root object. TearDown
        // unregisters the same two names, so the lists must stay in step.
        for (const char* name : {"Bingo", "Mission"})
            eng::Scenes::Register(name,
                                  {.layout = {}, .build = [] { eng::GameObject::Create("Root"); }});
        // The makers are shared by the whole process, and the present maker captures this fixture.
        // They have to be set before the home is loaded and cleared in TearDown.
        auto& makers = Qel::HomePanelMakers::Get();
        makers.present = [this](eng::GameObject*, MainMenu&) {
            return std::make_unique<PresentLog>(&presentsShown);
        };
        makers.shop = [](eng::GameObject*, MainMenu&) { return std::make_unique<ShopStub>(); };
    }
    void TearDown() override {
        for (const char* name : {"Bingo", "Mission"}) eng::Scenes::Unregister(name);
        // Drops the lambda holding this fixture's pointer, along with any news maker a test has
        // set, so that the next test starts from empty makers.
        Qel::HomePanelMakers::Get() = {};
        apptest::ClientFlowFixture::TearDown();
    }
    // Looks the home up afresh on each call. A scene load replaces the home, so a reference kept
    // from before it must not be used afterwards.
    MainMenu* Root() { return eng::Scenes::ActiveRoot<MainMenu>(); }
    // None stands for "no home is active", which lets Await poll this while a scene is still
    // changing.
    Status State() { return Root() ? Root()->GetState() : Status::None; }
    // The order matters: without a home State() is None, so the second Root() is reached only when
    // there is one to dereference.
    bool OnMine() { return State() == Status::Waiting && Root()->GetMenuType() == MenuType::Mine; }

    // A player past the tutorial; home holds fields of the home data's state.
    ::testing::AssertionResult ReachHome(nlohmann::json home = nlohmann::json::object(),
                                         bool tutorialDone = true) {
        (void)h.LoadScene(MainMenu::kSceneName);
        auto sent = [&] {
            auto p = server->Paths();
            return std::count(p.begin(), p.end(), "home_data");
        };
        // The account can be changed only once the home has registered it, so a failure here is
        // handed back before anything is sent to the server.
        if (auto r = Await([&] { return sent() >= 1; }, "registered"); !r) return r;
        // Progress "19" counts as past the tutorial and "0" as still in it. The home argument goes
        // under state, for example a loginbonus object with its own days and list.
        server->Control("POST", "account",
                        {{"status", {{"maintutorial", tutorialDone ? "19" : "0"}}},
                         {"state", {{"home", home}}}});
        // With this flag set the home settles on the mine. The last test in this file leaves it
        // alone and gets the notice page first.
        Qel::GlobalVariable::Instance()->IsShowInfoView() = true;
        return Await([&] { return OnMine(); }, "home waiting");
    }
    // Goes from a treasure's index to its cell in the map, then to the block object there and its
    // point on the screen. The home must be up and the index valid: nothing is checked, and a
    // negative one would become huge in the cast.
    eng::Vec2 BoxPoint(int treasure) {
        Qel::MinePanelManager* mine = Root()->Mine();
        const Qel::BlockPos cell = mine->GetMineMap().treasure[static_cast<size_t>(treasure)];
        return h.ScreenPointOf(*mine->BlockObject(cell.x, cell.y));
    }
    static bool Shown(const eng::Ref<eng::ui::Sprite>& s) {
        return s && s->Owner().ActiveInHierarchy();
    }
    static bool Active(const eng::GameObject* obj) { return obj && obj->ActiveInHierarchy(); }
    // Reads the object's own flag and ignores its parents, so the picture slots can be checked
    // while the bonus panel around them is closed. A path that finds nothing also gives false, so
    // an EXPECT_FALSE passes on a mistyped path too.
    bool ActiveSelf(const std::string& path) {
        eng::GameObject* obj = h.Find(path);
        return obj && obj->ActiveSelf();
    }
    std::string Text(const std::string& path) { return h.Text(path).value_or("<none>"); }

    // Raised by PresentLog; a new fixture object per test starts it at zero.
    int presentsShown = 0;
};

TEST_F(HomeBonusTest, TheColumnStacksTheEnabledButtonsAndReportsATouchOnce) {
    ASSERT_TRUE(ReachHome());
    Qel::InfoButtonManager& column = Root()->InfoButtons();
    auto y = [&](MainMenuItemButton b) { return column.Button(b)->Owner().LocalPosition().y; };
    const MainMenuItemButton all[] = {MainMenuItemButton::News,    MainMenuItemButton::Present,
                                      MainMenuItemButton::Deco,    MainMenuItemButton::Bingo,
                                      MainMenuItemButton::Mission, MainMenuItemButton::Menu};
    for (MainMenuItemButton b : all) column.SetButtonEnable(b, true);
    column.Reposition();
    // News sits at 0, Present at -105 and so on down to Menu at -525.
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(y(all[i]), -105.f * static_cast<float>(i)) << i;
    column.SetButtonEnable(MainMenuItemButton::Deco, false);
    column.SetButtonEnable(MainMenuItemButton::Bingo, false);
    column.Reposition();
    // Disabled buttons take up no slot. With Deco and Bingo off, Mission moves up to third place,
    // 2 × -105 = -210, and Menu follows at -315.
    EXPECT_FLOAT_EQ(y(MainMenuItemButton::Mission), -210.f);
    EXPECT_FLOAT_EQ(y(MainMenuItemButton::Menu), -315.f);

    // A badge shows its number and goes with its button.
    column.SetButtonEnable(MainMenuItemButton::News, true);
    column.SetBadgeNum(MainMenuItemButton::News, 3);
    const std::string badge = "OverUIRoot/Camera/Button/News/Badge";
    // The sprite is looked up while the badge is showing and kept, so the same object can be asked
    // again after the button is switched off.
    auto* badgeSprite = h.Find(badge)->GetComponent<eng::ui::Sprite>();
    EXPECT_EQ(Text(badge + "/Label"), "3");
    EXPECT_TRUE(badgeSprite->Enabled());
    column.SetButtonEnable(MainMenuItemButton::News, false);
    EXPECT_FALSE(badgeSprite->Enabled());

    // A touch is reported by one call only.
    column.Button(MainMenuItemButton::Menu)->OnClick();
    EXPECT_TRUE(column.IsTouch(static_cast<int>(MainMenuItemButton::Menu)));
    EXPECT_FALSE(column.IsTouch(static_cast<int>(MainMenuItemButton::Menu)));

    // The open sample bingo event enables bingo past the tutorial.
    column.SetButtonEnable(MainMenuItemButton::Bingo, true);
    // The call without arguments works out the buttons' state from the game's data. The tutorial
    // test below also forces Bingo on first and makes the same call, yet ends with it off, so the
    // pair shows that tutorial progress decides.
    column.SetButtonEnable();
    EXPECT_TRUE(column.Button(MainMenuItemButton::Bingo)->IsEnable());
}

TEST_F(HomeBonusTest, DuringTheTutorialBingoIsOffAndABannerTapWaitsForItsEnd) {
    ASSERT_TRUE(ReachHome(nlohmann::json::object(), /*tutorialDone=*/false));
    Qel::InfoButtonManager& column = Root()->InfoButtons();
    column.SetButtonEnable(MainMenuItemButton::Bingo, true);
    column.SetButtonEnable();
    EXPECT_FALSE(column.Button(MainMenuItemButton::Bingo)->IsEnable()) << "bingo is open, but";
    Qel::MineBannerManager* strip = Root()->Banners();
    ASSERT_EQ(strip->Banners().size(), 3u);
    strip->SetDisp(true);
    Qel::MineBannerItem* shop = strip->Banners()[0].Get();
    shop->OnClick();
    // The tap stays on the banner as its selected flag. Three frames pass without the home taking
    // it, because the tutorial is still running.
    h.Step(3);
    EXPECT_TRUE(shop->IsSelect());
    Qel::TutorialManager::Instance()->SetMainState(Qel::MainTutorialState::MainTutorialEnd);
    // One frame after the tutorial ends the home takes the waiting tap, clears the flag and starts
    // towards the shop.
    h.Step(1);
    EXPECT_FALSE(shop->IsSelect());
    EXPECT_EQ(Root()->GetNextMenuType(), MenuType::Shop);
    EXPECT_EQ(State(), Status::MenuFadeIn);
}

TEST_F(HomeBonusTest, TheDailyBoxGivesItsBonusAndHomeFadesItBackToTheMine) {
    nlohmann::json days = nlohmann::json::array();
    // Seven days in the server's form, with numbers as strings. Each day's amount is five times
    // its day, so the amount on the panel tells which entry was picked.
    for (int d = 1; d <= 7; ++d)
        days.push_back({{"day", std::to_string(d)},
                        {"itemid", "1"},
                        {"itemkind", "7"},
                        {"num", std::to_string(d * 5)},
                        {"specialflg", "0"}});
    ASSERT_TRUE(ReachHome({{"loginbonus", {{"days", "3"}, {"list", days}}}}));
    MainMenu& home = *Root();
    Qel::LoginBonusManager* bonus = home.LoginBonus();
    ASSERT_NE(bonus, nullptr);
    ASSERT_TRUE(home.IsExistLoginBonus());
    // Kept as a plain index because it is used again after the scene reload, when home and bonus
    // no longer exist.
    const int daily = home.Mine()->LoginBonusTreasureIndex();
    h.TapAt(BoxPoint(daily));
    ASSERT_TRUE(bonus->IsActive());
    // The tap itself steps frames, so the answer may already be in. The touch lock is checked only
    // if the request is still in flight.
    if (bonus->GetState() == BonusState::Start) {
        EXPECT_FALSE(Qel::InputManager::Instance()->IsEnable()) << "touch off in flight";
    }
    ASSERT_TRUE(Await([&] { return bonus->GetState() == BonusState::BoxEvent; }, "answer"));
    EXPECT_TRUE(Qel::InputManager::Instance()->IsEnable());
    // The box flies for five frames and ends at (0, -50) at five times its size.
    int frames = 0;
    // The limit of ten frames ends the loop when the flight never finishes; the range check after
    // it then fails instead of the test hanging.
    while (bonus->GetState() == BonusState::BoxEvent && frames < 10) {
        h.Step(1);
        ++frames;
    }
    // The answer may come in before the manager's step of its frame, which then flew once.
    EXPECT_GE(frames, Qel::LoginBonusBase::kBoxEventFrame - 1);
    EXPECT_LE(frames, Qel::LoginBonusBase::kBoxEventFrame);
    const eng::GameObject* box = bonus->BoxObject();
    EXPECT_FLOAT_EQ(box->LocalPosition().x, 0.f);
    EXPECT_FLOAT_EQ(box->LocalPosition().y, -50.f);
    EXPECT_FLOAT_EQ(box->LocalScale().x, 5.f);
    EXPECT_FLOAT_EQ(box->LocalScale().y, 5.f);
    auto* clip = bonus->AnimationObject()->GetComponent<eng::ui::ClipPlayer>();
    EXPECT_TRUE(clip->IsPlaying("LoginBonus"));
    const std::string panel = "OverUIRoot/Camera/LoginBonusPanel/Anim/";
    EXPECT_EQ(Text(panel + "Days"), "～ 3日目～");
    // Day 3 was sent as the current day, and its entry holds 3 × 5 = 15.
    EXPECT_EQ(Text(panel + "ItemNum"), "× 15");
    EXPECT_TRUE(h.IsActive(panel + "Item/Sprite"));
    EXPECT_TRUE(h.IsActive(panel + "Item/WhiteSprite"));
    EXPECT_FALSE(h.IsActive(panel + "Item/Texture"));
    EXPECT_FALSE(home.IsExistLoginBonus()) << "received: the talk no longer names it";

    // Once the clip is over the back key is Home, once; the bonus fades out to the mine.
    ASSERT_TRUE(Await([&] { return bonus->GetState() == BonusState::Wait; }, "buttons", 120));
    h.PressBack();
    EXPECT_EQ(bonus->GetSelectBtnType(), Qel::LoginBonusBase::LoginBonusBtnType::Home);
    frames = 0;
    while (bonus->IsActive() && frames < 30) {
        h.Step(1);
        // Adds one only for a step that ends in FadeWait, so steps before the fade begins are left
        // out of the count. Six to eight are accepted.
        frames += bonus->GetState() == BonusState::FadeWait;
    }
    EXPECT_FALSE(bonus->IsActive());
    EXPECT_NEAR(frames, 7, 1) << "about seven animation frames of fade";
    EXPECT_FALSE(h.IsActive("OverUIRoot/Camera/LoginBonusPanel"));
    // The bonus closes itself first; the home gets two more frames to notice and go back to
    // waiting on the mine.
    h.Step(2);
    EXPECT_TRUE(OnMine());
    // Home must not open the presents. The next test chooses Present and expects a count of one.
    EXPECT_EQ(presentsShown, 0);

    // The next home data has the box open and the present waiting.
    ASSERT_TRUE(h.LoadScene(MainMenu::kSceneName));
    ASSERT_TRUE(Await([&] { return OnMine(); }, "home again"));
    // Goes through Root() again, since the reload has built a new home, and uses the saved index
    // to find the same box in the new map.
    const Qel::BlockPos cell = Root()->Mine()->GetMineMap().treasure[static_cast<size_t>(daily)];
    EXPECT_TRUE(Root()->Mine()->GetMineMap().Is(cell.x, cell.y, Qel::GroundType::TreasureOpen));
    EXPECT_FALSE(Root()->IsExistLoginBonus());
}

TEST_F(HomeBonusTest, AFailedRequestWaitsForRetryAndPresentOpensThePresents) {
    ASSERT_TRUE(ReachHome());
    // The fault is set before the tap so that it meets the bonus request. It is not lifted by
    // hand, and the retry further down is still expected to get through.
    server->Control("POST", "faults",
                    {{"path", "loginbonus_get"}, {"kind", "drop"}});
    Qel::LoginBonusManager* bonus = Root()->LoginBonus();
    h.TapAt(BoxPoint(Root()->Mine()->LoginBonusTreasureIndex()));
    auto* view = Qel::API::View::ApiView::Instance();
    // Dialog() can be null until an error has been shown, so it is tested before IsShown.
    ASSERT_TRUE(Await([&] { return view->Dialog() && view->Dialog()->IsShown(); }, "error dialog"));
    // Thirty frames without input show that the bonus neither retries by itself nor moves on; it
    // stays in Start until the player answers the dialog.
    h.Step(30);
    EXPECT_EQ(bonus->GetState(), BonusState::Start);
    // The bonus let go of its hold; the error dialog keeps its own until it closes.
    EXPECT_THAT(eng::InputGate::Holders(), ::testing::Not(::testing::Contains("login bonus")));
    ASSERT_TRUE(h.TapErrorDialog("リトライ"));
    // The longer limit covers the repeated request, the flight of the box and the clip before the
    // buttons appear.
    ASSERT_TRUE(Await([&] { return bonus->GetState() == BonusState::Wait; }, "received", 300));
    bonus->Button(Qel::LoginBonusBase::LoginBonusBtnType::Present)->OnClick();
    ASSERT_TRUE(Await([&] { return State() == Status::MenuFadeOut; }, "present chosen", 60));
    EXPECT_EQ(Root()->GetNextMenuType(), MenuType::Present);
    // The present box has been asked for once by the time the home starts to fade, and the bonus
    // has already closed itself.
    EXPECT_EQ(presentsShown, 1);
    EXPECT_FALSE(bonus->IsActive());
}

TEST_F(HomeBonusTest, TheSpecialBonusSendsItsSequenceAndShowsItsOwnLook) {
    ASSERT_TRUE(ReachHome());
    MainMenu& home = *Root();
    Qel::SpecialLoginBonusManager* bonus = home.SpecialLoginBonus();
    ASSERT_NE(bonus, nullptr);
    ASSERT_TRUE(home.IsExistSpecialLoginBonus());
    // The first sample bonus (sequence 1, closed): the server takes only a JSON number.
    const auto& treasures = home.Mine()->SpecialBoxes().Treasures;
    ASSERT_FALSE(treasures.empty());
    // Each special box carries two indexes: ResponseIndex points into the server's list of
    // bonuses, TreasureIndex into the map's treasures. The tap below needs the second, while the
    // bonus shown depends on the first.
    ASSERT_EQ(treasures[0].ResponseIndex, 0);
    h.TapAt(BoxPoint(treasures[0].TreasureIndex));
    ASSERT_TRUE(Await([&] { return bonus->GetState() == BonusState::AnimUpdate; }, "answer"));
    // The clip's number follows the response's animation type: the response made by hand further
    // down has type 2 and plays SpecialLoginBonus_2.
    EXPECT_TRUE(bonus->AnimationObject()->GetComponent<eng::ui::ClipPlayer>()->IsPlaying(
        "SpecialLoginBonus_1"));
    EXPECT_FALSE(home.IsExistSpecialLoginBonus()) << "no closed box is left";
    ASSERT_TRUE(Await([&] { return bonus->GetState() == BonusState::Wait; }, "buttons", 120));
    bonus->Button(Qel::LoginBonusBase::LoginBonusBtnType::Home)->OnClick();
    // Waits for both conditions, since the bonus turns inactive on its own and the home needs not
    // be back on the mine in that same frame.
    ASSERT_TRUE(Await([&] { return !bonus->IsActive() && OnMine(); }, "back on the mine", 60));

    // Looks by treasure and animation type, and pictures by item kind.
    using R = Qel::SpecialLoginBonusManager::SpecialLoginBonusResponse;
    // From here the look is checked without the server: SetItemData is called directly on
    // responses built by hand, while the bonus itself is closed.
    R closed;
    closed.treasureType = 3, closed.animationType = 2, closed.isClose = 1;
    closed.itemKind = 2, closed.itemID = 1, closed.loginCount = 4, closed.itemNum = 2;
    R open = closed;
    open.isClose = 0;
    open.itemKind = 6;
    // The position in the list is what SetItemData takes, so 0 selects the closed response and 1
    // the open one.
    const std::vector<R> list{closed, open};
    const std::string root = "OverUIRoot/Camera/SpecialLoginBonusManager/";
    // The sprite name ends in the treasure type and then 0 for closed or 1 for open. Type 3 closed
    // gives item_open_30, and the open copy gives item_open_31.
    ASSERT_TRUE(bonus->SetItemData(list, 0));
    EXPECT_EQ(h.SpriteName(root + "Anim/Treasure/Close").value_or(""), "item_open_30");
    EXPECT_EQ(h.SpriteName(root + "Anim/Treasure/Open").value_or(""), "item_open_30");
    EXPECT_EQ(h.SpriteName(root + "Box").value_or(""), "item_open_30");
    EXPECT_EQ(bonus->PlayAnimationName(), "SpecialLoginBonus_2");
    EXPECT_EQ(Text(root + "Anim/Days"), "～ 4日目～");
    EXPECT_TRUE(ActiveSelf(root + "Anim/Item/Texture")) << "a monster is a loaded picture";
    EXPECT_FALSE(ActiveSelf(root + "Anim/Item/Sprite"));
    ASSERT_TRUE(bonus->SetItemData(list, 1));
    EXPECT_EQ(h.SpriteName(root + "Anim/Treasure/Close").value_or(""), "item_open_31");
    EXPECT_EQ(h.SpriteName(root + "Box").value_or(""), "item_open_30")
        << "the flying box is closed";
    EXPECT_TRUE(ActiveSelf(root + "Anim/Item/Sprite")) << "power is an atlas sprite";
    EXPECT_FALSE(ActiveSelf(root + "Anim/Item/Texture"));
    // An index just past the two entries is turned down with false.
    EXPECT_FALSE(bonus->SetItemData(list, 2));

    // A daily item whose kind is no number shows no picture at all.
    Qel::LoginBonusManager::LoginBonusItem odd;
    // Daily items carry their kind and id as strings, so text that is not a number can arrive
    // here, unlike in the special bonus's numeric fields.
    odd.day = "1", odd.itemkind = "x", odd.itemid = "y", odd.num = "1";
    home.LoginBonus()->SetItemData(odd);
    const std::string daily = "OverUIRoot/Camera/LoginBonusPanel/Anim/Item/";
    // Both pairs are checked, the atlas sprite and the loaded texture, each with its white copy.
    for (const char* slot : {"Sprite", "WhiteSprite", "Texture", "WhiteTexture"})
        EXPECT_FALSE(ActiveSelf(daily + slot)) << slot;
}

TEST_F(HomeBonusTest, BannersPageEvery210FramesAndHandTheirTapsToTheHome) {
    ASSERT_TRUE(ReachHome());
    MainMenu& home = *Root();
    Qel::MineBannerManager* strip = home.Banners();
    ASSERT_NE(strip, nullptr);
    // A reference to the strip's own list, not a copy. It changes when SetBannerData runs, which
    // is why the old banners are copied out before that.
    const auto& banners = strip->Banners();
    ASSERT_EQ(banners.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // The banners stand 500 apart, here at 0, 500 and 1000, and are named Banner000 to
        // Banner002 in the same order.
        EXPECT_FLOAT_EQ(banners[i]->Owner().LocalPosition().x, 500.f * static_cast<float>(i));
        EXPECT_EQ(banners[i]->Owner().Name(), "Banner00" + std::to_string(i));
    }
    EXPECT_TRUE(strip->ScrollView()->DragEnabled());
    // The banners exist before their pictures do; each texture stays null until it has been
    // loaded.
    ASSERT_TRUE(Await(
        [&] {
            for (const auto& b : banners)
                if (!b->Picture()->GetTexture()) return false;
            return true;
        },
        "pictures"));
    // Paging: 210 frames a page, wrapping after the third.
    const int start = strip->BannerIndex();
    // The strip's timer has already been running for an unknown time. Waiting for one change lines
    // the test up with the start of a page, so the frame counts below can be exact; 240 leaves
    // room for a full page of 210.
    ASSERT_TRUE(Await([&] { return strip->BannerIndex() != start; }, "first page", 240));
    for (int page = 1; page <= 3; ++page) {
        const int index = strip->BannerIndex();
        // The index must hold for 209 frames and change on the 210th. Three rounds pass through
        // each index once, so the wrap from 2 to 0 is covered wherever the strip began.
        h.Step(209);
        EXPECT_EQ(strip->BannerIndex(), index);
        h.Step(1);
        EXPECT_EQ(strip->BannerIndex(), (index + 1) % 3);
        // The scroll view must have centred the banner that the index names, so the number and the
        // picture on screen cannot drift apart.
        EXPECT_EQ(strip->Centering()->CenteredObject(), &banners[strip->BannerIndex()]->Owner());
    }

    // A tap goes to the home: the shop's banner opens the shop.
    banners[0]->OnClick();
    // The home polls the banners in its own step, so one frame is enough to take the tap and clear
    // it.
    h.Step(1);
    EXPECT_FALSE(banners[0]->IsSelect());
    EXPECT_EQ(home.GetNextMenuType(), MenuType::Shop);
    // The home comes to rest again with the shop open, which works here because ShopStub has
    // nothing to download.
    ASSERT_TRUE(Await([&] { return State() == Status::Waiting; }, "shop", 240));

    // New data replaces the banners; one cannot be swiped, and a name that is no bundle's
    // asks for nothing but still takes taps.
    std::vector<eng::Ref<Qel::MineBannerItem>> old(banners.begin(), banners.end());
    Qel::MineBannerManager::ServerBannerInfo refused;
    refused.bannerfilename = "../secret", refused.bannerversion = "1", refused.transitionid = "2";
    const std::vector<Qel::MineBannerManager::ServerBannerInfo> one{refused};
    strip->SetBannerData(&one);
    h.Step(2);
    for (const auto& b : old) EXPECT_FALSE(b) << "destroyed";
    ASSERT_EQ(strip->Banners().size(), 1u);
    // The index starts over at 0 whichever page was showing, as the old one could lie outside the
    // shorter list.
    EXPECT_EQ(strip->BannerIndex(), 0);
    EXPECT_FALSE(strip->ScrollView()->DragEnabled());
    EXPECT_GE(h.Log().Count("MineBannerItem: refused banner name"), 1);
    // Further frames give a picture time to arrive if one had been asked for after all.
    h.Step(5);
    EXPECT_EQ(strip->Banners()[0]->Picture()->GetTexture(), nullptr);
    strip->SetBannerData(nullptr);
    EXPECT_TRUE(strip->Banners().empty()) << "a null list only clears";
}

}  // namespace

namespace {

TEST_F(HomeBonusTest, TheNewsOpensTheNoticePageAndClearsTheUnreadCount) {
    // Set before the home is loaded, since the scene builds its panels from these makers.
    Qel::HomePanelMakers::Get().news = &Qel::NewsManager::MakePanel;
    // Register is used instead of ReachHome because this test puts a notice count into the
    // account's status, which ReachHome does not offer.
    ASSERT_TRUE(Register());
    server->Control("POST", "account", {{"status", {{"maintutorial", "19"}, {"noticecnt", "4"}}}});
    Qel::GlobalVariable::Instance()->IsShowInfoView() = true;
    ASSERT_TRUE(Await([&] { return OnMine(); }, "home waiting"));
    MainMenu& home = *Root();
    Qel::NewsPanel* news = home.News();
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->GetBadgeNum(), 4);
    const std::string badge = "OverUIRoot/Camera/Button/News/Badge";
    EXPECT_EQ(Text(badge + "/Label"), "4");

    // A failed request leaves the counts; the dialog's Retry opens the page.
    server->Control("POST", "faults",
                    {{"path", "notice_geturl"}, {"kind", "drop"}});
    home.InfoButtons().Button(MainMenuItemButton::News)->OnClick();
    auto* view = Qel::API::View::ApiView::Instance();
    ASSERT_TRUE(Await([&] { return view->Dialog() && view->Dialog()->IsShown(); }, "error dialog"));
    // The dialog is up and the player has not answered. The unread count must survive these
    // frames, since the page has not opened yet.
    h.Step(10);
    EXPECT_EQ(news->GetBadgeNum(), 4);
    EXPECT_FALSE(news->IsWaiting()) << "waiting for the answer";
    ASSERT_TRUE(h.TapErrorDialog("リトライ"));
    // The panel interface does not give the news state, so the component itself is fetched from
    // the scene.
    auto* manager = h.Find("OverUIRoot/Camera/NewsPanel")->GetComponent<Qel::NewsManager>();
    ASSERT_TRUE(
        Await([&] { return manager->GetState() == Qel::NewsManager::State::Disp; }, "page"));
    // Cleared as soon as the page opens, before it has loaded.
    EXPECT_EQ(news->GetBadgeNum(), 0);
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetLoginUserInfo()->GetNoticeNum(), 0);
    Qel::WebPageView* page = manager->WebView()->WebView();
    // Loading is awaited only after the badge check, which keeps that check tied to the opening of
    // the page and not to its content.
    ASSERT_TRUE(Await([&] { return page->View()->GetState() == platform::WebView::State::Loaded; },
                      "page loaded"));
    EXPECT_NE(page->View()->Page().text.find("ローカルサーバーからのお知らせ"), std::string::npos)
        << "the server accepted the page's user and session";
    EXPECT_TRUE(page->IsVisible());
    EXPECT_EQ(h.Log().Count("noticeview_show"), 0) << "the address carries the session";

    // The back key closes the page once and the home returns to the mine.
    ASSERT_TRUE(Await([&] { return State() == Status::Waiting; }, "news shown", 240));
    h.PressBack();
    ASSERT_TRUE(Await([&] { return OnMine(); }, "back on the mine", 240));
    EXPECT_EQ(manager->GetState(), Qel::NewsManager::State::None);
    EXPECT_FALSE(page->IsVisible());

    // New notices on the server come with the next home data.
    server->Control("POST", "account", {{"status", {{"noticecnt", "5"}}}});
    // The reload makes the home ask for its data again. The earlier news pointer belongs to the
    // old scene, so the new count is read through Root().
    ASSERT_TRUE(h.LoadScene(MainMenu::kSceneName));
    ASSERT_TRUE(Await([&] { return OnMine(); }, "home again"));
    EXPECT_EQ(Root()->News()->GetBadgeNum(), 5);
}

}  // namespace

namespace {

using qeltest::Near;
// Any change of colour counts here.
bool Differs(std::optional<eng::Color> a, std::optional<eng::Color> b) {
    return qeltest::Differs(a, b, 0);
}

TEST_F(HomeBonusTest, TheHomeDrawsItsColumnItsBannersTheBonusAndTheNews) {
    Qel::HomePanelMakers::Get().news = &Qel::NewsManager::MakePanel;
    ASSERT_TRUE(ReachHome());
    MainMenu& home = *Root();
    // Capture takes a new picture of the screen, and At and AtObject read from the latest one.
    // Colours to be compared across two states must be stored before the next Capture, as button
    // and corner are.
    qeltest::FrameCapture shot(h);
    const std::string news = "OverUIRoot/Camera/Button/News";
    const std::string banner = "OverUIRoot/Camera/MineBanner/Strip/Row/Banner000";
    ASSERT_TRUE(Await([&] { return home.Banners()->Banners()[0]->Picture()->GetTexture(); },
                      "banner picture"));
    ASSERT_TRUE(shot.Capture());
    // The saved images are for looking at by eye; the checks use the sampled colours.
    shot.Save(root / "home-mine.png");
    const auto button = shot.AtObject(news);
    const auto picture = shot.AtObject(banner);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(Near(*picture, 40, 140, 220))
        << "the shop banner's own blue, not " << int(picture->R8()) << "," << int(picture->G8())
        << "," << int(picture->B8());
    // A plain spot on the undimmed mine, kept for comparison with the same point once the bonus is
    // open.
    const eng::Color corner = shot.At({20, 600});

    // Hidden by the footer's Home, the column is no longer drawn where it stood.
    Root()->InfoButtons().SetActive(false);
    ASSERT_TRUE(shot.Capture());
    EXPECT_TRUE(Differs(button, shot.AtObject(news)));
    // The column is shown again before going on, as the later steps use the home in its normal
    // state and press its News button.
    Root()->InfoButtons().SetActive(true);

    // The daily bonus over a darkened mine, its item drawn.
    h.TapAt(BoxPoint(home.Mine()->LoginBonusTreasureIndex()));
    Qel::LoginBonusManager* bonus = home.LoginBonus();
    ASSERT_TRUE(Await([&] { return bonus->GetState() == BonusState::Wait; }, "bonus shown", 300));
    ASSERT_TRUE(shot.Capture());
    shot.Save(root / "home-bonus.png");
    const eng::Color dark = shot.At({20, 600});
    // The three channels are added up as a simple brightness, so the check needs no exact colour
    // for the dimmed mine.
    EXPECT_LT(dark.R8() + dark.G8() + dark.B8(), corner.R8() + corner.G8() + corner.B8());
    const auto item = shot.AtObject("OverUIRoot/Camera/LoginBonusPanel/Anim/Item/Sprite");
    ASSERT_TRUE(item);
    // Compared with the darkened background instead of a fixed colour: if the item were not drawn,
    // its point would be expected to look much like that background.
    EXPECT_FALSE(Near(*item, dark.R8(), dark.G8(), dark.B8())) << "the item is drawn";
    bonus->Button(Qel::LoginBonusBase::LoginBonusBtnType::Home)->OnClick();
    ASSERT_TRUE(Await([&] { return OnMine() && !bonus->IsActive(); }, "mine", 120));

    // The news page: the web view's light background with the page's text on it.
    home.InfoButtons().Button(MainMenuItemButton::News)->OnClick();
    auto* manager = h.Find("OverUIRoot/Camera/NewsPanel")->GetComponent<Qel::NewsManager>();
    ASSERT_TRUE(Await(
        [&] {
            // The view is fetched anew on each poll, and the home must be waiting as well, so the
            // picture is not taken in the middle of the fade.
            auto* view = manager->WebView()->WebView()->View();
            return State() == Status::Waiting &&
                   view->GetState() == platform::WebView::State::Loaded;
        },
        "news page", 300));
    h.Step(2);
    ASSERT_TRUE(shot.Capture());
    shot.Save(root / "home-news.png");
    const auto bg = shot.AtObject("OverUIRoot/Camera/NewsPanel/MenuWebView/WebViewBg");
    ASSERT_TRUE(bg);
    // 0xf0 is 240 in each channel, a light grey just short of white.
    EXPECT_TRUE(Near(*bg, 0xf0, 0xf0, 0xf0));
    // The pixel check covers only the background; the page's words are checked through the
    // object's text, which must contain the word for notices.
    EXPECT_NE(
        h.Text("OverUIRoot/Camera/NewsPanel/MenuWebView/WebView").value_or("").find("お知らせ"),
        std::string::npos);
}

}  // namespace

namespace {

// The notice page the home opens first closes by a touch on its close button.
TEST_F(HomeBonusTest, TheNewsOpenedFirstClosesByItsButton) {
    Qel::HomePanelMakers::Get().news = &Qel::NewsManager::MakePanel;
    ASSERT_TRUE(Register());
    server->Control("POST", "account", {{"status", {{"maintutorial", "19"}}}});
    // The first load only registers the account. This one starts with the tutorial done and the
    // info flag not set by the test, so the home opens the notice page before the mine.
    ASSERT_TRUE(h.LoadScene(MainMenu::kSceneName));
    auto* manager = h.Find("OverUIRoot/Camera/NewsPanel")->GetComponent<Qel::NewsManager>();
    ASSERT_TRUE(
        Await([&] { return manager->GetState() == Qel::NewsManager::State::Disp; }, "page"));
    ASSERT_TRUE(Await([&] { return State() == Status::Waiting; }, "news shown", 240));
    const std::string close = "OverUIRoot/Camera/NewsPanel/MenuWebView/TitleBar/Close";
    h.Step(30);
    // Tap goes through a touch on the object's place on the screen, unlike the direct OnClick
    // calls elsewhere, so the button must really be reachable there.
    ASSERT_TRUE(h.Tap(close));
    // On a timeout the news state is printed, which tells a page that never closed from a home
    // that did not return.
    ASSERT_TRUE(Await([&] { return OnMine(); }, "back on the mine", 240))
        << "news state " << static_cast<int>(manager->GetState());
}

}  // namespace
