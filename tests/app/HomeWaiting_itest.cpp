// The home's Waiting state against the local game server, with recording fakes for the panels
// that later screens build: the footer per current panel (next state, end type, music), the
// info column in column order, Back over a panel's dialog, the Home toggle of the home
// buttons, the first-clear notice per panel, and nothing of this before the tutorial's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientFlowFixture.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/PlayerSystemData.h"
#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "title_home/home/MainMenu.h"
#include "title_home/home/MineBannerManager.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/TutorialManager.h"

namespace {

using Qel::MainMenu;
using Qel::MainMenuItemButton;
using Qel::MenuButtonType;
using Status = MainMenu::Status;
using MenuType = MainMenu::MenuType;
using EndType = MainMenu::EndType;

// What the fakes report, set per case, and what the home asked of them, in order.
struct PanelWorld {
    // IsMain of the room and of the shop decides what Back does: with true the home fades the
    // panel out to the mine, with false it stays waiting on that panel.
    bool roomMain = true, shopMain = true, presentDialog = false, decoDialog = false;
    // The fakes hand these flags out unchanged on each ask. News::Reset clears newsEnd, while a
    // test has to clear presentEnd itself.
    bool newsEnd = false, presentEnd = false, decoEnd = false;
    std::vector<std::string> calls;
    // Holds the end action the home passed with its last notice, for the test to run when it
    // likes. It is empty when the home passed none, as happens off the mine.
    std::function<void()> rewardEnd;
    void Call(std::string what) { calls.push_back(std::move(what)); }
    // Matches the whole text and ignores order and number. Where a call must happen exactly once,
    // the tests count in calls instead.
    bool Called(const std::string& what) const {
        return std::find(calls.begin(), calls.end(), what) != calls.end();
    }
};

// Base for the fakes: it swallows the drawing and per-frame calls of any panel interface, so a
// fake spells out just the answers the home's decisions depend on.
template <class Base>
struct Quiet : Base {
    // Not owned. It points at the fixture's world, which is reset in place by assignment, so
    // panels built earlier read the new flags without being rebuilt.
    PanelWorld* w;
    explicit Quiet(PanelWorld* world) : w(world) {}
    void SetDisp(bool) override {}
    void SetAlpha(float) override {}
    void Process(float) override {}
};
// Adds the badge calls for the panels that have one. The count stays 0 whatever the home sets.
template <class Base>
struct QuietBadge : Quiet<Base> {
    using Quiet<Base>::Quiet;
    int GetBadgeNum() const override { return 0; }
    void SetBadgeNum(int) override {}
};

// A room that fetches nothing: it answers its download questions the same way from the first ask
// and never reports an error.
struct Room final : Quiet<Qel::MaouRoomPanel> {
    using Quiet::Quiet;
    void SetDestination(DestinationType) override {}
    void SetFadeOut(bool) override {}
    void SetAllMenuButtonDisabled() override {}
    void Reposition() override {}
    bool IsDownload(float) override { return true; }
    bool IsDownloadError() const override { return false; }
    void InitializeDownload() override {}
    void ClearErrorDialog() override {}
    bool IsMain() const override { return w->roomMain; }
    // Just records the request and changes no flag, so a case can tell that the home closed the
    // room before moving on.
    void CloseMaouRoom() override { w->Call("room closed"); }
};
// The shop's download lasts from DownloadStart to the first DownloadProc: IsDownload is true in
// between, then the proc clears it and reports true.
struct Shop final : Quiet<Qel::ShopPanel> {
    using Quiet::Quiet;
    void DownloadStart(Qel::ShopMenuType) override { downloading = true; }
    bool IsDownload() const override { return downloading; }
    bool DownloadProc(float) override {
        downloading = false;
        return true;
    }
    bool downloading = false;
    bool IsDownloadError() const override { return false; }
    bool IsMain() const override { return w->shopMain; }
};
// Answers no to both ways out, so this panel never sends the home to the mine or to the title.
struct WaitingMenu final : Quiet<Qel::MenuPanel> {
    using Quiet::Quiet;
    bool GoToMine() const override { return false; }
    bool GoToTitle() const override { return false; }
};
struct News final : QuietBadge<Qel::NewsPanel> {
    using QuietBadge::QuietBadge;
    // Recorded so that a missing "news url" can prove the news panel was not opened, even though
    // its button was pressed.
    void GetURL() override { w->Call("news url"); }
    bool IsEnd() const override { return w->newsEnd; }
    // Clears the end flag as well as recording the call. Left set, the flag would report the panel
    // as ended again the next time it opened.
    void Reset() override {
        w->newsEnd = false;
        w->Call("news reset");
    }
};
struct Present final : QuietBadge<Qel::PresentPanel> {
    using QuietBadge::QuietBadge;
    void ShowPresentBox() override { w->Call("present box"); }
    // Stays true until the test takes it back; reopening the panel before that would find it ended
    // already.
    bool IsEnd() const override { return w->presentEnd; }
    bool IsShowDialog() const override { return w->presentDialog; }
    // Drops the flag, so a second Back would find no dialog and act on the panel itself.
    void CloseDialog() override {
        w->presentDialog = false;
        w->Call("present dialog closed");
    }
};
struct Deco final : QuietBadge<Qel::DecoPanel> {
    using QuietBadge::QuietBadge;
    void ShowDecoBox() override { w->Call("deco box"); }
    void SetOpenDetailDisplayDecoId(int) override {}
    bool IsEnd() const override { return w->decoEnd; }
    bool IsShowDialog() const override { return w->decoDialog; }
    // The deco panel's counterpart of the present panel's CloseDialog: Back over an open dialog
    // must end here and leave the panel open.
    void EscapeDialog() override {
        w->decoDialog = false;
        w->Call("deco dialog escaped");
    }
};
// Shows once and clears the pending rewards, as the real notice does.
struct Reward final : Qel::FirstRewardNotice {
    PanelWorld* w;
    explicit Reward(PanelWorld* world) : w(world) {}
    void ShowDialog(std::function<void()> endAction) override {
        // The pending rewards go before anything else. If they stayed, the home would find them
        // again on a later frame and the count of one notice would not hold.
        Qel::GlobalVariable::Instance()->GetSystemData()->SetFirstRewards("");
        // Kept and not run: the blur has to last until the test calls this.
        w->rewardEnd = std::move(endAction);
        w->Call("first reward");
    }
};

// Fixture that brings a home to Waiting with recording panels in place. Tests then make one
// choice, step a frame and read what the home decided, or await a longer change.
class HomeWaitingTest : public apptest::ClientFlowFixture {
protected:
    void SetUp() override {
        apptest::ClientFlowFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the lines below would run on a fixture that is half built.
        if (HasFatalFailure()) return;
        StubScenes({"WorldMapNew", "Dig", "Gacha", "Mission", "Bingo"});
        // The makers are global and have to be filled before the home scene loads, because the
        // home gets its panels from them.
        auto& makers = Qel::HomePanelMakers::Get();
        // The makers outlive SetUp, so they capture this pointer by value; a reference to the
        // local variable would dangle once SetUp returns.
        auto* w = &world;
        makers.maouRoom = [w](eng::GameObject*, MainMenu&) { return std::make_unique<Room>(w); };
        makers.shop = [w](eng::GameObject*, MainMenu&) { return std::make_unique<Shop>(w); };
        makers.menu = [w](eng::GameObject*, MainMenu&) { return std::make_unique<WaitingMenu>(w); };
        makers.news = [w](eng::GameObject*, MainMenu&) { return std::make_unique<News>(w); };
        makers.present = [w](eng::GameObject*, MainMenu&) { return std::make_unique<Present>(w); };
        makers.deco = [w](eng::GameObject*, MainMenu&) { return std::make_unique<Deco>(w); };
        makers.firstReward = [w](eng::GameObject*, MainMenu&) {
            return std::make_unique<Reward>(w);
        };
    }

    // Looked up on each call, as a scene load replaces the home. A reference taken from it is good
    // until the next load, and it is null while another scene is active.
    MainMenu* Root() { return eng::Scenes::ActiveRoot<MainMenu>(); }
    // Answers None when no home is active, so it can be polled across a scene change.
    Status State() { return Root() ? Root()->GetState() : Status::None; }
    Qel::MenuInfoManager* Footer() {
        eng::GameObject* obj = h.Find("OverUIRoot/Camera/MenuInfomation");
        return obj ? obj->GetComponent<Qel::MenuInfoManager>() : nullptr;
    }
    bool Waiting(MenuType type) {
        // The order matters: State() can be Waiting only if a root exists, which makes the second
        // half's dereference valid.
        return State() == Status::Waiting && Root()->GetMenuType() == type;
    }

    // A player past the tutorial (the news panel has opened by itself once already).
    ::testing::AssertionResult ReachHome(bool tutorialDone = true) {
        (void)h.LoadScene(MainMenu::kSceneName);
        // Works on one copy of the path list, since both iterators must come from the same vector.
        auto paths = [&] {
            auto p = server->Paths();
            return std::count(p.begin(), p.end(), "home_data");
        };
        // The first home_data shows that the account exists. The status change below needs that
        // account, so it cannot come earlier.
        if (auto r = Await([&] { return paths() >= 1; }, "registered"); !r) return r;
        if (tutorialDone)
            server->Control("POST", "account", {{"status", {{"maintutorial", "19"}}}});
        // Set before the home reaches Waiting; otherwise the news panel could open by itself and
        // the wait for the mine below would not be met.
        Qel::GlobalVariable::Instance()->IsShowInfoView() = true;
        return Await([&] { return Waiting(MenuType::Mine); }, "home waiting");
    }
    ::testing::AssertionResult Reload() {
        (void)h.LoadScene(MainMenu::kSceneName);
        // Both callers reload when the old home is not waiting on the mine, so the old home cannot
        // satisfy this wait by accident.
        return Await([&] { return Waiting(MenuType::Mine); }, "home waiting again");
    }
    // Opens a panel as the player would and waits until the home waits on it.
    ::testing::AssertionResult Open(MenuType type) {
        MainMenu& home = *Root();
        // Most panels open through the home's own fade methods. News goes through its column
        // button, whose click the home handles in a later frame. Mine falls to the default and
        // opens nothing.
        switch (type) {
            case MenuType::MaouRoom:
                home.FadeOutMaouroom();
                break;
            case MenuType::Shop:
                home.FadeOutShop(Qel::ShopMenuType::None);
                break;
            case MenuType::Present:
                home.FadeOutPresent();
                break;
            case MenuType::Deco:
                home.FadeOutDeco();
                break;
            case MenuType::News:
                home.InfoButtons().Button(MainMenuItemButton::News)->OnClick();
                break;
            default:
                break;
        }
        // Checks the panel as well as the state: right after the news click the home is still
        // Waiting, but on the mine.
        return Await([&] { return Waiting(type); }, "panel open", 240);
    }
    void Select(MenuButtonType footer) {
        // Sets the choice directly, without a tap, and runs a single frame. The caller therefore
        // sees the home's first reaction, before a fade has had time to finish.
        Footer()->SetSelectButton(footer);
        h.Step(1);
    }

    PanelWorld world;
};

// Table test: each row opens a panel, makes one footer choice and checks the state, the target,
// the music and any required panel call one frame later.
TEST_F(HomeWaitingTest, TheFooterOnEachPanelLeadsWhereItsTableSays) {
    ASSERT_TRUE(ReachHome());
    const struct Case {
        MenuType panel;
        MenuButtonType footer;
        // Runs after the panel has opened, so it shapes the answer to the footer and not the
        // opening. Empty when the defaults fit.
        std::function<void(PanelWorld&)> arrange;
        Status state;
        // For a row that ends in Waiting this is the panel that must still be open. Rows that
        // leave the scene do not read it.
        MenuType next;  // of a panel switch
        // Read for FadeOut rows; the others are checked against None instead.
        EndType end;    // of a scene exit
        // False in the rows that choose Dungeon; Dig and Gacha leave the scene too, but with the
        // music still playing.
        bool musicKept;
        // Null means nothing is checked, not that the panel must be left alone.
        const char* call;  // a panel call the case must make
    } cases[] = {
        {MenuType::Mine,
         MenuButtonType::Dungeon,
         {},
         Status::FadeOut,
         {},
         EndType::GotoPuzzle,
         false,
         nullptr},
        {MenuType::Mine,
         MenuButtonType::Dig,
         {},
         Status::FadeOut,
         {},
         EndType::GotoDig,
         true,
         nullptr},
        {MenuType::Mine,
         MenuButtonType::Gacha,
         {},
         Status::FadeOut,
         {},
         EndType::GotoGacha,
         true,
         nullptr},
        {MenuType::Mine,
         MenuButtonType::MaouRoom,
         {},
         Status::MenuFadeIn,
         MenuType::MaouRoom,
         {},
         true,
         nullptr},
        {MenuType::Mine,
         MenuButtonType::Shop,
         {},
         Status::MenuFadeIn,
         MenuType::Shop,
         {},
         true,
         nullptr},
        {MenuType::MaouRoom,
         MenuButtonType::Home,
         {},
         Status::MenuFadeOut,
         MenuType::Mine,
         {},
         true,
         "room closed"},
        {MenuType::MaouRoom,
         MenuButtonType::Back,
         {},
         Status::MenuFadeOut,
         MenuType::Mine,
         {},
         true,
         "room closed"},
        {MenuType::MaouRoom,
         MenuButtonType::Back,
         [](PanelWorld& w) { w.roomMain = false; },
         Status::Waiting,
         MenuType::MaouRoom,
         {},
         true,
         nullptr},
        {MenuType::MaouRoom,
         MenuButtonType::Dungeon,
         {},
         Status::FadeOut,
         {},
         EndType::GotoPuzzle,
         false,
         "room closed"},
        {MenuType::MaouRoom,
         MenuButtonType::Shop,
         {},
         Status::MenuFadeOut,
         MenuType::Shop,
         {},
         true,
         "room closed"},
        {MenuType::MaouRoom,
         MenuButtonType::Dig,
         {},
         Status::FadeOut,
         {},
         EndType::GotoDig,
         true,
         "room closed"},
        {MenuType::MaouRoom,
         MenuButtonType::MaouRoom,
         {},
         Status::Waiting,
         MenuType::MaouRoom,
         {},
         true,
         nullptr},
        {MenuType::Shop,
         MenuButtonType::Home,
         {},
         Status::MenuFadeOut,
         MenuType::Mine,
         {},
         true,
         nullptr},
        {MenuType::Shop,
         MenuButtonType::Back,
         [](PanelWorld& w) { w.shopMain = false; },
         Status::Waiting,
         MenuType::Shop,
         {},
         true,
         nullptr},
        {MenuType::Shop,
         MenuButtonType::Back,
         {},
         Status::MenuFadeOut,
         MenuType::Mine,
         {},
         true,
         nullptr},
        {MenuType::Shop,
         MenuButtonType::Gacha,
         {},
         Status::FadeOut,
         {},
         EndType::GotoGacha,
         true,
         nullptr},
        {MenuType::Shop,
         MenuButtonType::MaouRoom,
         {},
         Status::MenuFadeOut,
         MenuType::MaouRoom,
         {},
         true,
         nullptr},
        {MenuType::Shop,
         MenuButtonType::Dungeon,
         {},
         Status::FadeOut,
         {},
         EndType::GotoPuzzle,
         false,
         nullptr},
        {MenuType::News,
         MenuButtonType::Back,
         {},
         Status::MenuFadeOut,
         MenuType::Mine,
         {},
         true,
         nullptr},
        {MenuType::News,
         MenuButtonType::Dungeon,
         {},
         Status::FadeOut,
         {},
         EndType::GotoPuzzle,
         false,
         nullptr},
        {MenuType::Present,
         MenuButtonType::Back,
         [](PanelWorld& w) { w.presentDialog = true; },
         Status::Waiting,
         MenuType::Present,
         {},
         true,
         "present dialog closed"},
        {MenuType::Deco,
         MenuButtonType::Back,
         [](PanelWorld& w) { w.decoDialog = true; },
         Status::Waiting,
         MenuType::Deco,
         {},
         true,
         "deco dialog escaped"},
        {MenuType::Deco,
         MenuButtonType::Dig,
         {},
         Status::FadeOut,
         {},
         EndType::GotoDig,
         true,
         nullptr},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(static_cast<int>(c.panel)) + " x " +
                                 std::to_string(static_cast<int>(c.footer));
        // Undoes the previous row's arrange before the panel opens. A roomMain left false, for
        // example, would carry over into the following rows.
        world = {};
        // A row can leave the home fading out, or waiting on a panel: MaouRoom x Back with
        // roomMain false stays in the room. Either way the next row starts from a fresh home.
        if (State() != Status::Waiting || Root()->GetMenuType() != MenuType::Mine) {
            ASSERT_TRUE(Reload()) << what;
        }
        if (c.panel != MenuType::Mine) {
            ASSERT_TRUE(Open(c.panel)) << what;
        }
        // Opening may record calls of its own, such as "present box"; from here on a recorded call
        // is the footer's doing.
        world.calls.clear();
        if (c.arrange) c.arrange(world);
        // Without music beforehand, a row expecting it to stop would pass for nothing.
        ASSERT_TRUE(Qel::SoundManager::Instance()->HasBgmInstance()) << what;
        Select(c.footer);
        // Taken after the possible reload above, which would have left an earlier reference
        // dangling.
        MainMenu& home = *Root();
        EXPECT_EQ(home.GetState(), c.state) << what;
        // The choice is consumed even when it leads nowhere, as with MaouRoom x MaouRoom;
        // otherwise it would act again on the next frame.
        EXPECT_EQ(Footer()->GetSelectButton(), MenuButtonType::None) << what << ": taken";
        if (c.state == Status::FadeOut) {
            EXPECT_EQ(home.GetEndType(), c.end) << what;
        } else {
            EXPECT_EQ(home.GetEndType(), EndType::None) << what;
            // During a switch the target is in GetNextMenuType. When the home stays put, the
            // current panel is what counts.
            if (c.state != Status::Waiting) {
                EXPECT_EQ(home.GetNextMenuType(), c.next) << what;
            }
            if (c.state == Status::Waiting) {
                EXPECT_EQ(home.GetMenuType(), c.next) << what;
            }
        }
        // Read in the frame of the choice, so the music must stop at once and not at the end of
        // the fade.
        EXPECT_EQ(Qel::SoundManager::Instance()->HasBgmInstance(), c.musicKept) << what;
        if (c.call) {
            EXPECT_TRUE(world.Called(c.call)) << what << ": " << c.call;
        }
        // Back and away from a panel or a dialog: settle back on the mine for the next case.
        if (c.state == Status::MenuFadeOut || c.state == Status::MenuFadeIn) {
            // Settles on the switch's target, which need not be the mine: Mine x Shop ends in the
            // shop, and the next row then reloads.
            ASSERT_TRUE(Await([&] { return State() == Status::Waiting; }, "settled", 240)) << what;
        }
    }
}

TEST_F(HomeWaitingTest, BackOnTheMineAsksBeforeLeavingForTheTitle) {
    ASSERT_TRUE(ReachHome());
    MainMenu& home = *Root();
    Qel::DialogBoxManager* box = home.DialogBox();
    ASSERT_NE(box, nullptr);
    // The question takes an answer in its Wait state, so both taps below come after this holds.
    auto asked = [&] { return box->GetState() == Qel::DialogBoxManager::State::Wait; };
    // No keeps the player at home, on the mine, with the music playing.
    Select(MenuButtonType::Back);
    ASSERT_TRUE(Await(asked, "the question"));
    ASSERT_NE(box->TextLabel(), nullptr);
    EXPECT_EQ(box->TextLabel()->Text(), MainMenu::kLeaveForTitleQuestion);
    EXPECT_EQ(home.GetEndType(), EndType::None) << "nothing left before the answer";
    // A real tap at the button's place on the screen, so the dialog's own input path is exercised
    // too.
    h.TapAt(h.ScreenPointOf(box->NoButton()->Owner()));
    ASSERT_TRUE(Await([&] { return !box->IsShowing(); }, "the question closed"));
    // Thirty more frames give a delayed exit time to show itself before the home is declared
    // unmoved.
    h.Step(30);
    EXPECT_EQ(home.GetState(), Status::Waiting);
    EXPECT_EQ(home.GetMenuType(), MenuType::Mine);
    EXPECT_EQ(home.GetEndType(), EndType::None);
    EXPECT_TRUE(Qel::SoundManager::Instance()->HasBgmInstance());
    // Yes leaves for the title with the music stopped.
    Select(MenuButtonType::Back);
    ASSERT_TRUE(Await(asked, "the question again"));
    h.TapAt(h.ScreenPointOf(box->YesButton()->Owner()));
    // Awaited, not read after one frame, because the answer has to pass through the dialog before
    // the home leaves.
    ASSERT_TRUE(Await([&] { return home.GetState() == Status::FadeOut; }, "leaving"));
    EXPECT_EQ(home.GetEndType(), EndType::GotoTitle);
    EXPECT_FALSE(Qel::SoundManager::Instance()->HasBgmInstance());
}

TEST_F(HomeWaitingTest, InfoButtonsActInColumnOrderAndThePanelsEndBackOnTheMine) {
    ASSERT_TRUE(ReachHome());
    MainMenu& home = *Root();
    Qel::InfoButtonManager& column = home.InfoButtons();
    // News and Present in one frame: both act, in column order; the present panel is next.
    column.Button(MainMenuItemButton::Present)->OnClick();
    // Clicked in the reverse of the column order. News is still handled first and Present second,
    // so Present's target is the one that remains.
    column.Button(MainMenuItemButton::News)->OnClick();
    h.Step(1);
    EXPECT_TRUE(world.Called("present box"));
    EXPECT_EQ(home.GetNextMenuType(), MenuType::Present);
    EXPECT_EQ(home.GetState(), Status::MenuFadeIn);
    ASSERT_TRUE(Await([&] { return Waiting(MenuType::Present); }, "present open", 240));
    EXPECT_FALSE(world.Called("news url")) << "the news panel was not the one opened";
    EXPECT_FALSE(column.IsActive()) << "the column hides while a panel covers the mine";

    // A panel that ends by itself returns to the mine; the news panel is reset first.
    world.presentEnd = true;
    ASSERT_TRUE(Await([&] { return Waiting(MenuType::Mine); }, "back on the mine", 240));
    // This fake goes on reporting its end until told otherwise, unlike the news one, which its
    // Reset clears.
    world.presentEnd = false;
    EXPECT_TRUE(column.IsActive());
    ASSERT_TRUE(Open(MenuType::News));
    EXPECT_TRUE(world.Called("news url"));
    world.newsEnd = true;
    ASSERT_TRUE(Await([&] { return Waiting(MenuType::Mine); }, "news closed", 240));
    EXPECT_TRUE(world.Called("news reset"));

    // Mission and Bingo leave for their scenes; the bingo button is off with no open bingo.
    column.Button(MainMenuItemButton::Mission)->OnClick();
    h.Step(1);
    EXPECT_EQ(home.GetState(), Status::FadeOut);
    EXPECT_EQ(home.GetEndType(), EndType::GoToMission);
}

TEST_F(HomeWaitingTest, HomeTogglesTheHomeButtonsAndTheTalkComesBackWithThem) {
    ASSERT_TRUE(ReachHome());
    MainMenu& home = *Root();
    Qel::MineBannerManager* banners = home.Banners();
    ASSERT_NE(banners, nullptr);
    ASSERT_TRUE(home.InfoButtons().IsActive());
    ASSERT_TRUE(banners->Owner().ActiveSelf());
    // The id of the last talk started tells the two toggles apart: hiding must leave it alone,
    // showing must change it.
    const int talk = home.GetLastMaouTextId();
    Select(MenuButtonType::Home);
    EXPECT_TRUE(home.IsButtonDispOff());
    EXPECT_FALSE(home.InfoButtons().IsActive());
    EXPECT_FALSE(banners->Owner().ActiveSelf());
    EXPECT_EQ(home.GetLastMaouTextId(), talk) << "hiding starts no talk";
    Select(MenuButtonType::Home);
    EXPECT_FALSE(home.IsButtonDispOff());
    EXPECT_TRUE(home.InfoButtons().IsActive());
    EXPECT_TRUE(banners->Owner().ActiveSelf());
    EXPECT_NE(home.GetLastMaouTextId(), talk) << "the ended talk starts again";
    EXPECT_EQ(home.GetState(), Status::Waiting);
}

TEST_F(HomeWaitingTest, AFirstClearNoticeWaitsForThePanelsOwnTutorial) {
    // Writes pending rewards straight into the player's system data, where the home finds them
    // without a battle being played.
    auto pend = [] {
        Qel::GlobalVariable::Instance()->GetSystemData()->SetFirstRewards("|2_5_1_0|");
    };
    ASSERT_TRUE(ReachHome());
    // The home being left must not take the notice in its last frame: it waits in the room
    // with the room's tutorial not done.
    auto leaveFromTheRoom = [&] {
        // On the second pass of the loop below the home is already in the room, entered by its
        // mode, so there is nothing to open.
        if (Root()->GetMenuType() != MenuType::MaouRoom) {
            ASSERT_TRUE(Open(MenuType::MaouRoom));
        }
        // Must come before pend(): with the room's tutorial done, the old home would show the
        // notice itself and use up the rewards before the reload.
        Qel::TutorialManager::Instance()->SetSubState(Qel::TutorialType::SubBox, false);
        // Drops the earlier calls and the stored end action, so whatever is seen next comes from
        // the new home.
        world = {};
        pend();
    };
    // On the mine: at once, under the blur, which its end takes away again.
    leaveFromTheRoom();
    ASSERT_TRUE(Reload());
    h.Step(1);
    EXPECT_EQ(std::count(world.calls.begin(), world.calls.end(), "first reward"), 1);
    EXPECT_TRUE(Root()->Mine()->IsBlur());
    // Fatal on purpose, since calling an empty std::function throws.
    ASSERT_TRUE(world.rewardEnd);
    world.rewardEnd();
    EXPECT_FALSE(Root()->Mine()->IsBlur());
    h.Step(5);
    EXPECT_EQ(std::count(world.calls.begin(), world.calls.end(), "first reward"), 1) << "once";

    // In the room and the shop (opened by the entry mode, so the mine never waits) only once
    // their sub tutorial is done.
    auto* global = Qel::GlobalVariable::Instance();
    const struct {
        Qel::DispMenuMode mode;
        MenuType panel;
        Qel::TutorialType sub;
    } panels[] = {{Qel::DispMenuMode::MaouRoom, MenuType::MaouRoom, Qel::TutorialType::SubBox},
                  {Qel::DispMenuMode::Shop, MenuType::Shop, Qel::TutorialType::SubShop}};
    for (const auto& p : panels) {
        leaveFromTheRoom();
        // Set before the load, because the entry mode chooses the panel the new home opens on.
        global->SetDispMenuMode(p.mode);
        ASSERT_TRUE(h.LoadScene(MainMenu::kSceneName));
        ASSERT_TRUE(Await([&] { return Waiting(p.panel); }, "panel entry"));
        auto* tutorial = Qel::TutorialManager::Instance();
        tutorial->SetSubState(p.sub, false);
        // Three frames without a notice show that the home is holding it back, not merely late:
        // after the flag changes, one frame is enough.
        h.Step(3);
        EXPECT_FALSE(world.Called("first reward")) << static_cast<int>(p.panel);
        // Changed on the running home with no reload, so the condition has to be checked again
        // while the home waits.
        tutorial->SetSubState(p.sub, true);
        h.Step(1);
        EXPECT_TRUE(world.Called("first reward")) << static_cast<int>(p.panel);
        EXPECT_FALSE(world.rewardEnd) << "no end action off the mine";
        // The mode is global and would otherwise open later homes on this panel.
        global->SetDispMenuMode(Qel::DispMenuMode::Mine);
    }
}

TEST_F(HomeWaitingTest, BeforeTheTutorialEndsNoPanelHandlerRuns) {
    ASSERT_TRUE(ReachHome(/*tutorialDone=*/false));
    // Guards the test's premise; with the tutorial over, the choices below would be expected to
    // act.
    ASSERT_FALSE(Qel::TutorialManager::Instance()->IsEndMainTutorial());
    MainMenu& home = *Root();
    Select(MenuButtonType::Dig);
    // After the tutorial Dig and Mission each put the home into FadeOut within a frame, so a home
    // still Waiting with no end type has ignored both.
    home.InfoButtons().Button(MainMenuItemButton::Mission)->OnClick();
    h.Step(3);
    EXPECT_EQ(home.GetState(), Status::Waiting);
    EXPECT_EQ(home.GetEndType(), EndType::None);
    EXPECT_EQ(home.GetMenuType(), MenuType::Mine);
}

}  // namespace
