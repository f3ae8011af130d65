// The mission scene against the local game server: from the home's info column into
// "Mission" and back, receiving one reward (the account changes on the server), the others
// of a tab, and all with a full box that keeps the box rewards; a receive whose answer
// could not be read, retried, shows what it received, paid once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/HomePanelFixture.h"
#include "engine/Scenes.h"
#include "events/Mission.h"
#include "events/MissionDialogs.h"
#include "events/MissionListPage.h"
#include "events/MissionPanelManager.h"
#include "title_home/home/InfoButtonManager.h"
#include "title_home/home/MainMenu.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"

namespace {

using Qel::MainMenu;
using Qel::Mission;

constexpr const char* kMissionPanel = "OverUIRoot/Camera/MissionPanel";

class MissionFlowTest : public apptest::HomePanelFixture {
protected:
    Mission* Scene() { return eng::Scenes::ActiveRoot<Mission>(); }
    ::testing::AssertionResult OpenMissions(const nlohmann::json& missions) {
        if (auto r = ReachHome([&] { return nlohmann::json{{"missions", missions}}; }); !r)
            return r;
        Qel::MenuButton* button = Root()->InfoButtons().Button(Qel::MainMenuItemButton::Mission);
        if (!button || !button->IsEnable())
            return ::testing::AssertionFailure() << "the info column's Mission button is off";
        button->OnClick();
        return Await([&] { return Scene() && Scene()->GetState() == Mission::State::Waiting; },
                     "missions waiting");
    }
    nlohmann::json Account() { return server->Control("GET", "account", {})["state"]; }
    static nlohmann::json Cleared() {
        return {{"value", "99"}, {"clear", 1}, {"received", 0}, {"period", ""}};
    }
    ::testing::AssertionResult TapWhenOpen(const std::string& path) {
        if (auto r = Await([&] { return h.IsActive(path); }, path, 120); !r) return r;
        h.Step(12);
        return h.Tap(path);
    }
    bool IsDialogOpen() { return Scene() && Scene()->Panel()->IsDialogOpen(); }
};

TEST_F(MissionFlowTest, ReceivingOnePaysOnceAndBackReturnsHome) {
    // Regular 9 pays three paid stones once cleared.
    ASSERT_TRUE(OpenMissions({{"9", Cleared()}}));
    const int gold = std::stoi(Account()["status"]["gold"].get<std::string>());
    Qel::MissionListPage* page = Scene()->Panel()->Page(3);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->RowOf(9), nullptr);
    ASSERT_TRUE(h.Tap(std::string(kMissionPanel) + "/TabBar/Tab_3/TabSprite"));
    h.Step(2);
    page->RowOf(9)->OnClickReceive();
    ASSERT_TRUE(TapWhenOpen(std::string(kMissionPanel) + "/ConfirmDialog/ReceiveButton"));
    ASSERT_TRUE(Await(
        [&] {
            return Sent("mission_get") == 1 &&
                   h.IsActive(std::string(kMissionPanel) + "/ResultDialog");
        },
        "result"));
    EXPECT_EQ(Account()["missions"]["9"]["received"], 1);
    EXPECT_EQ(std::stoi(Account()["status"]["freegold"].get<std::string>()) +
                  std::stoi(Account()["status"]["paygold"].get<std::string>()),
              gold + 3);
    EXPECT_EQ(page->RowOf(9), nullptr);
    ASSERT_TRUE(TapWhenOpen(std::string(kMissionPanel) + "/ResultDialog/CloseButton"));
    ASSERT_TRUE(Await([&] { return !IsDialogOpen(); }, "closed"));

    Scene()->Header()->SetSelectButton(Qel::MenuButtonType::Back);
    ASSERT_TRUE(Await([&] { return OnMine(); }, "home again", 3000));
    EXPECT_GE(Sent("home_data"), 2);
}

TEST_F(MissionFlowTest, AllAndTheOthersAndAFullBox) {
    // Regular 8 pays a monster, 15 a hero, 9 stones; the box has no room left.
    ASSERT_TRUE(OpenMissions({{"8", Cleared()}, {"9", Cleared()}, {"15", Cleared()}}));
    const size_t box = Account()["box"].size();
    server->Control("POST", "account", {{"state", {{"maxbox", std::to_string(box)}}}});
    ASSERT_TRUE(h.Tap(std::string(kMissionPanel) + "/TabBar/Tab_3/TabSprite"));
    h.Step(2);
    // The others: only the stones.
    ASSERT_TRUE(h.Tap(std::string(kMissionPanel) + "/EtcGetButton"));
    ASSERT_TRUE(
        Await([&] { return Sent("mission_get_elseall") == 1 && IsDialogOpen(); }, "others"));
    EXPECT_EQ(Account()["missions"]["9"]["received"], 1);
    EXPECT_EQ(Account()["missions"]["8"]["received"], 0);
    // Close whatever the answer opened (the special dialog ends in the result).
    for (int i = 0; i < 3 && IsDialogOpen(); ++i) {
        for (const char* close : {"/SpecialMissionDialog/SkipButton", "/ResultDialog/CloseButton"})
            if (h.IsActive(std::string(kMissionPanel) + close))
                (void)TapWhenOpen(std::string(kMissionPanel) + close);
        h.Step(20);
    }
    ASSERT_FALSE(IsDialogOpen());
    // All, with the box full: nothing is paid and the box note shows.
    ASSERT_TRUE(h.Tap(std::string(kMissionPanel) + "/AllGetButton"));
    ASSERT_TRUE(Await([&] { return Sent("mission_get_all") == 1 && IsDialogOpen(); }, "all"));
    EXPECT_EQ(Account()["missions"]["8"]["received"], 0);
    EXPECT_EQ(Account()["box"].size(), box);
}

// The answer spoilt (another cipher key), the request granted all the same: Retry sends the
// same body and the result shows what was received, once, whether one or all.
TEST_F(MissionFlowTest, AnUnreadableReceiveRetriedShowsItsResultAndPaysOnce) {
    // Regular 9 pays three paid stones, 8 a monster.
    ASSERT_TRUE(OpenMissions({{"9", Cleared()}, {"8", Cleared()}}));
    const auto stones = [&] {
        const nlohmann::json status = Account()["status"];
        return std::stoi(status["freegold"].get<std::string>()) +
               std::stoi(status["paygold"].get<std::string>());
    };
    const int gold = stones();
    const size_t box = Account()["box"].size();
    Qel::MissionListPage* page = Scene()->Panel()->Page(3);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(h.Tap(std::string(kMissionPanel) + "/TabBar/Tab_3/TabSprite"));
    h.Step(2);
    const auto closeResult = [&]() -> ::testing::AssertionResult {
        for (int i = 0; i < 3 && IsDialogOpen(); ++i) {
            for (const char* close :
                 {"/SpecialMissionDialog/SkipButton", "/ResultDialog/CloseButton"})
                if (h.IsActive(std::string(kMissionPanel) + close))
                    (void)TapWhenOpen(std::string(kMissionPanel) + close);
            h.Step(20);
        }
        if (IsDialogOpen()) return ::testing::AssertionFailure() << "a dialog stays open";
        return ::testing::AssertionSuccess();
    };

    server->Control("POST", "faults", {{"path", "mission_get"}, {"kind", "wrong_key"}});
    page->RowOf(9)->OnClickReceive();
    ASSERT_TRUE(TapWhenOpen(std::string(kMissionPanel) + "/ConfirmDialog/ReceiveButton"));
    ASSERT_TRUE(Retry());
    ASSERT_TRUE(Await(
        [&] {
            return Sent("mission_get") == 2 &&
                   h.IsActive(std::string(kMissionPanel) + "/ResultDialog");
        },
        "result after Retry"));
    EXPECT_TRUE(Await([&] { return !DialogShown(); }, "the error dialog gone, none after it"));
    EXPECT_EQ(Scene()->Panel()->ResultDialog()->ShownRows(), 1);
    EXPECT_EQ(stones(), gold + 3) << "paid once";
    const auto bodies = Bodies("mission_get");
    EXPECT_EQ(bodies[0], bodies[1]);
    ASSERT_TRUE(closeResult());

    server->Control("POST", "faults", {{"path", "mission_get_all"}, {"kind", "wrong_key"}});
    ASSERT_TRUE(h.Tap(std::string(kMissionPanel) + "/AllGetButton"));
    ASSERT_TRUE(Retry());
    ASSERT_TRUE(Await([&] { return Sent("mission_get_all") == 2 && IsDialogOpen(); }, "all"));
    EXPECT_TRUE(Await([&] { return !DialogShown(); }, "the error dialog gone, none after it"));
    ASSERT_TRUE(Await(
        [&] {
            return h.IsActive(std::string(kMissionPanel) + "/ResultDialog") ||
                   h.IsActive(std::string(kMissionPanel) + "/SpecialMissionDialog");
        },
        "the result of all"));
    // Mission 8 is a special one: its presentation first, then the result with its row.
    for (int i = 0; i < 3 && !h.IsActive(std::string(kMissionPanel) + "/ResultDialog"); ++i) {
        (void)TapWhenOpen(std::string(kMissionPanel) + "/SpecialMissionDialog/SkipButton");
        h.Step(20);
    }
    ASSERT_TRUE(h.IsActive(std::string(kMissionPanel) + "/ResultDialog"));
    EXPECT_EQ(Scene()->Panel()->ResultDialog()->ShownRows(), 1) << "the monster of mission 8";
    EXPECT_EQ(Account()["box"].size(), box + 1) << "granted once";
    EXPECT_EQ(stones(), gold + 3);
    ASSERT_TRUE(closeResult());
}

}  // namespace
