// The bingo scene against the local game server: from the home's info column into "Bingo",
// the cards' statuses the server keeps (a square cleared by a won battle or through control)
// held by the event entity, a dropped request completed by the error dialog's Retry, the
// footer's Back to the home on its mine, and a cleared line played by the card view: the
// sequence, the confirmation and the rewards it pays, once, also when the confirmation's
// answer could not be read and was retried.
#include <gtest/gtest.h>

#include <string>

#include "api/view/ApiView.h"
#include "api/view/ApiViewDialog.h"
#include "app/HomePanelFixture.h"
#include "core/savedata/GlobalVariable.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "engine/Scenes.h"
#include "events/BingoAnimationGroup.h"
#include "events/BingoRewards.h"
#include "events/BingoScene.h"
#include "events/BingoView.h"
#include "title_home/home/InfoButtonManager.h"
#include "title_home/home/MainMenu.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"

namespace {

using Qel::BingoScene;

class BingoFlowTest : public apptest::HomePanelFixture {
protected:
    BingoScene* Scene() { return eng::Scenes::ActiveRoot<BingoScene>(); }
    ::testing::AssertionResult ReachHomeAndCards() {
        return ReachHome([] { return nlohmann::json::object(); });
    }
    ::testing::AssertionResult EnterBingo() {
        Qel::MenuButton* button = Root()->InfoButtons().Button(Qel::MainMenuItemButton::Bingo);
        if (!button || !button->IsEnable())
            return ::testing::AssertionFailure() << "the info column's Bingo button is off";
        button->OnClick();
        return Await([&] { return Scene() != nullptr; }, "bingo scene");
    }
    static Qel::Bingo::BingoAnimationGroup* Group() {
        auto* view = eng::FindObjectOfType<Qel::Bingo::BingoView>();
        return view ? view->AnimationGroup() : nullptr;
    }
    static Qel::Bingo::BingoRewardDialogGroup* Dialog() {
        return eng::FindObjectOfType<Qel::Bingo::BingoRewardDialogGroup>();
    }
    // Clears row 1 of card 1 (and the free square's confirmation is still due).
    void ClearFirstRow() {
        nlohmann::json cards = Cards();
        for (const char* no : {"1", "2", "3"}) cards["1"][no]["status"] = 1;
        server->Control("POST", "account", {{"state", {{"bingo", cards}}}});
    }
    // Plays the shown card's sequence to its end, tapping wherever it waits.
    ::testing::AssertionResult PlayThrough(int* taps) {
        return Await(
            [&] {
                auto* group = Group();
                if (!group) return false;
                if (group->IsWaitingTap()) {
                    group->OnScreenButton();
                    ++*taps;
                }
                if (auto* dialog = Dialog(); dialog && dialog->IsWaitingTap()) {
                    dialog->OnScreenButton();
                    ++*taps;
                }
                return Scene()->IsOpened() && !group->IsPlaying();
            },
            "sequence played", 3000);
    }
    nlohmann::json Cards() { return server->Control("GET", "account", {})["state"]["bingo"]; }
    // The clear status the event entity holds for a square of event 103's card.
    static int HeldStatus(int cardId, int squareNo) {
        auto* events = Qel::Domain::Core::GlobalData::Instance().EventEntity();
        auto* event = events ? events->GetEvent(103) : nullptr;
        const auto* card = event ? event->GetBingoCardResponse(cardId) : nullptr;
        if (!card || !card->bingoSquares) return -1;
        for (const auto& sq : *card->bingoSquares)
            if (sq.squareNo == squareNo) return sq.clearStatus;
        return -1;
    }
};

TEST_F(BingoFlowTest, ClearedSquaresReachTheSceneAndBackReturnsHome) {
    ASSERT_TRUE(ReachHomeAndCards());
    // The home listed event 103: both cards exist; clear square 3 of card 1 through control.
    nlohmann::json cards = Cards();
    ASSERT_TRUE(cards.contains("1")) << cards.dump();
    cards["1"]["3"] = {{"no", 1}, {"value", "30"}, {"status", 1}};
    server->Control("POST", "account", {{"state", {{"bingo", cards}}}});

    ASSERT_TRUE(EnterBingo());
    ASSERT_TRUE(Await([&] { return Scene()->IsOpened(); }, "opened"));
    EXPECT_EQ(Sent("bingo_data"), 1);
    EXPECT_EQ(Scene()->BingoEventIds(), (std::vector<int>{103}));
    EXPECT_EQ(HeldStatus(1, 3), 1);
    EXPECT_EQ(HeldStatus(1, 5), 1) << "the free square starts cleared";
    EXPECT_EQ(HeldStatus(1, 1), 0);

    Qel::GlobalVariable::Instance()->SetDispMenuMode(Qel::DispMenuMode::Present, 4);
    Scene()->Header()->SetSelectButton(Qel::MenuButtonType::Back);
    ASSERT_TRUE(Await([&] { return OnMine(); }, "home again", 3000));
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetDispShopMenu(), 0);
}

TEST_F(BingoFlowTest, DroppedRequestWaitsBehindTheDialogAndRetryCompletesIt) {
    ASSERT_TRUE(ReachHomeAndCards());
    server->Control("POST", "faults", {{"path", "bingo_data"}, {"kind", "drop"}});
    ASSERT_TRUE(EnterBingo());
    auto dialogShown = [] {
        auto* view = Qel::API::View::ApiView::Instance();
        return view && view->Dialog() && view->Dialog()->IsShown();
    };
    ASSERT_TRUE(Await(dialogShown, "error dialog"));
    h.Step(30);
    EXPECT_FALSE(Scene()->IsApiAllEnd());
    EXPECT_TRUE(Scene()->IsDisplayLoadIcon());
    EXPECT_FALSE(Scene()->IsOpened());

    ASSERT_TRUE(h.TapErrorDialog("リトライ"));
    ASSERT_TRUE(Await([&] { return Scene()->IsOpened(); }, "opened after Retry"));
    EXPECT_EQ(Sent("bingo_data"), 2);
    EXPECT_EQ(HeldStatus(1, 5), 1);
}

TEST_F(BingoFlowTest, ACompletedLinePlaysConfirmsAndPaysOnce) {
    ASSERT_TRUE(ReachHomeAndCards());
    ClearFirstRow();
    const auto boxBefore = server->Control("GET", "account", {})["state"]["box"].size();
    ASSERT_TRUE(EnterBingo());
    ASSERT_TRUE(Await([&] { return Group() && Group()->IsPlaying(); }, "sequence"));
    int taps = 0;
    ASSERT_TRUE(PlayThrough(&taps));
    // The bingo screen and the two entries of the row paid for one line.
    EXPECT_EQ(taps, 3);
    EXPECT_EQ(Sent("bingo_update"), 1);
    EXPECT_EQ(HeldStatus(1, 3), 2) << "the confirmed state";
    const auto account = server->Control("GET", "account", {})["state"];
    EXPECT_EQ(account["bingoPaid"]["1"], nlohmann::json::array({1}));
    EXPECT_EQ(account["bingo"]["1"]["3"]["status"], 2);
    EXPECT_EQ(account["box"].size(), boxBefore + 2) << "item 11 twice";

    // A second visit plays nothing and sends nothing.
    Scene()->Header()->SetSelectButton(Qel::MenuButtonType::Back);
    ASSERT_TRUE(Await([&] { return OnMine(); }, "home again", 3000));
    ASSERT_TRUE(EnterBingo());
    ASSERT_TRUE(Await([&] { return Scene()->IsOpened() && Group() && !Group()->IsPlaying(); },
                      "opened again"));
    EXPECT_EQ(Sent("bingo_update"), 1);
    EXPECT_FALSE(Dialog() && Dialog()->IsWaitingTap());
}

TEST_F(BingoFlowTest, AFailedUpdateHoldsTheSequenceUntilRetryAndPaysOnce) {
    ASSERT_TRUE(ReachHomeAndCards());
    ClearFirstRow();
    server->Control("POST", "faults", {{"path", "bingo_update"}, {"kind", "drop"}});
    ASSERT_TRUE(EnterBingo());
    auto dialogShown = [] {
        auto* view = Qel::API::View::ApiView::Instance();
        return view && view->Dialog() && view->Dialog()->IsShown();
    };
    ASSERT_TRUE(Await([&] {
        auto* group = Group();
        if (group && group->IsWaitingTap()) group->OnScreenButton();
        return dialogShown() && group && group->IsWaitingAnswer();
    }, "the error dialog over the waiting sequence"));
    h.Step(30);
    EXPECT_TRUE(Group()->IsPlaying());
    EXPECT_EQ(server->Control("GET", "account", {})["state"]["bingo"]["1"]["3"]["status"], 1);

    ASSERT_TRUE(h.TapErrorDialog("リトライ"));
    int taps = 0;
    ASSERT_TRUE(PlayThrough(&taps));
    EXPECT_EQ(taps, 2) << "the two entries of the reward";
    EXPECT_EQ(Sent("bingo_update"), 2);
    EXPECT_EQ(server->Control("GET", "account", {})["state"]["bingoPaid"]["1"],
              nlohmann::json::array({1}));
}

// The confirmation's answer spoilt (another cipher key), the squares confirmed and the line
// paid all the same: Retry sends the same body, and the line's rewards are shown, once.
TEST_F(BingoFlowTest, AnUnreadableUpdateRetriedShowsTheRewardsItPaidOnce) {
    ASSERT_TRUE(ReachHomeAndCards());
    ClearFirstRow();
    const auto boxBefore = server->Control("GET", "account", {})["state"]["box"].size();
    server->Control("POST", "faults", {{"path", "bingo_update"}, {"kind", "wrong_key"}});
    ASSERT_TRUE(EnterBingo());
    auto dialogShown = [] {
        auto* view = Qel::API::View::ApiView::Instance();
        return view && view->Dialog() && view->Dialog()->IsShown();
    };
    int taps = 0;
    ASSERT_TRUE(Await(
        [&] {
            auto* group = Group();
            if (group && group->IsWaitingTap()) {
                group->OnScreenButton();
                ++taps;
            }
            return dialogShown() && group && group->IsWaitingAnswer();
        },
        "the error dialog over the waiting sequence"));
    ASSERT_TRUE(Retry());
    ASSERT_TRUE(PlayThrough(&taps));
    EXPECT_EQ(taps, 3) << "the bingo screen and the two entries of the row";
    EXPECT_EQ(Sent("bingo_update"), 2);
    const auto account = server->Control("GET", "account", {})["state"];
    EXPECT_EQ(account["bingoPaid"]["1"], nlohmann::json::array({1}));
    EXPECT_EQ(account["box"].size(), boxBefore + 2) << "item 11 twice, once";
    EXPECT_EQ(HeldStatus(1, 3), 2);
}

}  // namespace
