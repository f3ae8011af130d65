// The lottery scene in process against the local game server: from the home's footer into
// the list of the sample lotteries (their order, prices and a banner as drawn) and back to
// the home, from the stage selection's footer in, and a ten-draw confirmed, drawn and shown
// with the balances the server charged.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/ClientFlowFixture.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/Scenes.h"
#include "gacha_shop/Gacha.h"
#include "gacha_shop/GachaCheck.h"
#include "gacha_shop/GachaMain.h"
#include "gacha_shop/GachaPanelManager.h"
#include "gacha_shop/GoldStoneGachaAnim.h"
#include "stage_select/Dungeon.h"
#include "support/FrameCapture.h"
#include "title_home/home/MainMenu.h"
#include "ui/MenuInfoManager.h"
#include "ui/QelButton.h"
#include "ui/TutorialProgressManager.h"

namespace {

using Qel::Gacha;
using Qel::MainMenu;
using Qel::MenuButtonType;

// Path prefix of the list's rows, completed with a two-digit index and a child name, as in
// "00/NameLabel". It is a plain character pointer, so the suffix has to be a std::string for the +
// to compile.
constexpr const char* kGrid = "OverUIRoot/Camera/GachaPanel/MainPanel/ScrollView/Grid/";

class LotteryFlowTest : public apptest::ClientFlowFixture {
protected:
    // Counts exact path matches in the server's request log. No test in this file clears the log,
    // so a count covers the whole test so far: gacha_draw still reading 1 after the return to the
    // list means that no second draw went out.
    int Sent(const std::string& path) {
        auto p = server->Paths();
        return static_cast<int>(std::count(p.begin(), p.end(), path));
    }
    // A player past the tutorial, waiting on the home's mine.
    ::testing::AssertionResult ReachHome() {
        (void)h.LoadScene(MainMenu::kSceneName);
        // The status change below needs an account to act on, and the first home_data request
        // shows that registration has gone through. The scene load's own result is dropped because
        // these waits decide whether the home was reached.
        if (auto r = Await([&] { return Sent("home_data") >= 1; }, "registered"); !r) return r;
        // This changes the server's account only. The client's copy of the login info is a
        // separate value, which the tests set themselves before they leave the home.
        server->Control("POST", "account", {{"status", {{"maintutorial", "19"}}}});
        return Await(
            [&] {
                // The root is looked up again on each poll, since it is null until the home is the
                // active scene.
                auto* home = eng::Scenes::ActiveRoot<MainMenu>();
                return home && home->GetState() == MainMenu::Status::Waiting &&
                       home->GetMenuType() == MainMenu::MenuType::Mine;
            },
            "home waiting");
    }
    // Brings the client's copy in line with the "19" that ReachHome gave the server. The whole
    // record is read, changed in one field and written back, so its other fields survive; if there
    // is no record yet, a default one is stored.
    void PastTheTutorial() {
        auto* global = Qel::GlobalVariable::Instance();
        auto info = global->GetLoginUserInfo().value_or(Qel::GlobalVariable::LoginUserInfo{});
        info.maintutorial = "19";
        global->SetLoginUserInfo(info);
    }
    // The result animation tapped through to its final screen, settled.
    ::testing::AssertionResult TapToFinalScreen(Qel::GachaPanelManager* panels) {
        Qel::GoldStoneGachaAnimManager* anim = panels->Animation();
        if (!anim) return ::testing::AssertionFailure() << "no result animation";
        auto r = Await(
            [&] {
                // The state is tested before the tap, so no further tap is sent once the final
                // screen is up, where it could land on one of that screen's buttons.
                if (anim->IsTransitionAnimation(Qel::GoldStoneGachaAnimState::Result)) return true;
                h.TapAt({360, 620});
                return false;
            },
            "the final screen");
        // The extra frames run only on success; after a timeout the failed result is returned as
        // it stands.
        if (r) h.Step(15);
        return r;
    }
    ::testing::AssertionResult ListWaits() {
        return Await(
            [&] {
                // Both conditions count: the scene must be waiting for input and the panels must
                // be in the main phase, not in the confirmation or the animation. That makes the
                // same wait fit for entering the scene and for coming back after a draw.
                auto* root = eng::Scenes::ActiveRoot<Gacha>();
                return root && root->GetState() == Gacha::State::Waiting &&
                       root->Panels()->IsPhaseMain();
            },
            "lottery list waiting");
    }
};

TEST_F(LotteryFlowTest, FromTheHomesFooterToTheSampleListAndBack) {
    ASSERT_TRUE(ReachHome());
    PastTheTutorial();
    eng::Scenes::ActiveRoot<MainMenu>()->MenuInfo()->SetSelectButton(MenuButtonType::Gacha);
    ASSERT_TRUE(ListWaits());
    EXPECT_EQ(Sent("gacha_info"), 1);
    auto* root = eng::Scenes::ActiveRoot<Gacha>();
    // An assertion rather than an expectation, because the lines below read rows 00 to 02.
    ASSERT_EQ(root->Panels()->Main()->EntryCount(), 3);
    // Sort keys 30, 20, 10; the first lottery's flag "1" shows its undiscounted prices.
    EXPECT_EQ(h.Text(kGrid + std::string("00/NameLabel")), "竜と悪魔の魔石ガチャ");
    EXPECT_EQ(h.Text(kGrid + std::string("00/Gold1Label")), "×100");
    EXPECT_EQ(h.Text(kGrid + std::string("00/Gold10Label")), "×1000");
    EXPECT_EQ(h.Text(kGrid + std::string("01/NameLabel")), "骸骨の魔石ガチャ");
    EXPECT_EQ(h.Text(kGrid + std::string("02/Gold1Label")), "×30");

    // The banners come from their bundles: the first one's purple inside its border.
    ASSERT_TRUE(Await(
        [&] {
            // Each poll captures a new frame. A failed capture or a missing colour counts as not
            // drawn yet, so the wait goes on until the banner shows or the limit is reached.
            qeltest::FrameCapture frame(h);
            auto c =
                frame.Capture() ? frame.AtObject(kGrid + std::string("00/Banner")) : std::nullopt;
            return c && qeltest::Near(*c, 170, 60, 200, 12);
        },
        "banner drawn", 600));

    root->Header()->SetSelectButton(MenuButtonType::Back);
    ASSERT_TRUE(
        Await([&] { return eng::Scenes::ActiveName() == MainMenu::kSceneName; }, "back home"));
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetDispMenuMode(), Qel::DispMenuMode::Mine);
}

TEST_F(LotteryFlowTest, ATenDrawIsChargedByTheServerAndShownUntilOk) {
    ASSERT_TRUE(ReachHome());
    // The total is kept consistent with its parts: 600 free and 500 paid make 1100.
    server->Control("POST", "account",
                    {{"status", {{"freegold", "600"}, {"paygold", "500"}, {"gold", "1100"}}}});
    // The client's copy gets the same free and paid balances, so both sides start the draw from
    // equal amounts.
    auto* global = Qel::GlobalVariable::Instance();
    auto info = global->GetLoginUserInfo().value_or(Qel::GlobalVariable::LoginUserInfo{});
    info.maintutorial = "19";
    info.freegold = "600";
    info.paygold = "500";
    global->SetLoginUserInfo(info);
    eng::Scenes::ActiveRoot<MainMenu>()->MenuInfo()->SetSelectButton(MenuButtonType::Gacha);
    ASSERT_TRUE(ListWaits());
    auto* root = eng::Scenes::ActiveRoot<Gacha>();
    auto* panels = root->Panels();
    using Phase = Qel::GachaPanelManager::GachaPhase;
    ASSERT_TRUE(h.Tap(kGrid + std::string("00/Gold10Button")));
    // The phase alone is not enough: the Yes button is tapped only once the panel's fade has ended
    // too.
    ASSERT_TRUE(Await([&] { return panels->GetCurrentPhase() == Phase::Check && panels->IsFadeEnd(); },
                      "confirmation"));
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/GachaPanel/CheckPanel/YesButton"));
    ASSERT_TRUE(Await([&] { return panels->GetCurrentPhase() == Phase::GoldStoneGachaAnimationMain; },
                      "result page"));
    EXPECT_EQ(Sent("gacha_present_check"), 1);
    EXPECT_EQ(Sent("gacha_draw"), 1);
    // Ten draws cost 1000. The 600 free stones go first and leave 0, the remaining 400 come out of
    // the 500 paid ones and leave 100, so the client's total and the header label below must both
    // read 100.
    const auto status = server->Control("GET", "account")["state"]["status"];
    EXPECT_EQ(status["freegold"], "0") << "free stones first";
    EXPECT_EQ(status["paygold"], "100");
    EXPECT_EQ(global->GetGold(), 100u);
    EXPECT_EQ(h.Text("OverUIRoot/Camera/MenuInfomation/Info/Infomation/Gold"), "100");
    // Guards the next line, which dereferences the reply.
    ASSERT_TRUE(panels->Check()->GetDrawReply().has_value());
    EXPECT_EQ(panels->Check()->GetDrawReply()->itemlist->size(), 10u);
    // The whole box is counted, not just the draw, so the number exceeds the ten items and depends
    // on what the account held before.
    EXPECT_EQ(server->Control("GET", "account")["state"]["box"].size(), 15u);

    // Taps run the animation to its final screen, where OK returns to the list.
    ASSERT_TRUE(TapToFinalScreen(panels));
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/GachaPanel/AnimationPanel/Camera03/OkButton"));
    ASSERT_TRUE(ListWaits());
    EXPECT_EQ(Sent("gacha_draw"), 1);
}

TEST_F(LotteryFlowTest, FromTheStageSelectionsFooterIn) {
    ASSERT_TRUE(ReachHome());
    PastTheTutorial();
    (void)h.LoadScene(Qel::Dungeon::kSceneName);
    // The header is used only after the world map state is reached; until the scene is active its
    // root is null.
    ASSERT_TRUE(Await(
        [&] {
            auto* map = eng::Scenes::ActiveRoot<Qel::Dungeon>();
            return map && map->GetState() == Qel::Dungeon::State::WorldMap;
        },
        "world map"));
    eng::Scenes::ActiveRoot<Qel::Dungeon>()->Header()->SetSelectButton(MenuButtonType::Gacha);
    ASSERT_TRUE(ListWaits());
    EXPECT_EQ(eng::Scenes::ActiveRoot<Gacha>()->Panels()->Main()->EntryCount(), 3);
}

}  // namespace

namespace {

// The home's lottery lesson: the home speaks and lights the footer's lottery button, the
// lottery guides its first single draw, the result and the completion window, and the
// lesson's end reports the main tutorial's last state and returns home.
TEST_F(LotteryFlowTest, TheHomesLotteryLessonDrawsOnceAndEndsTheMainTutorial) {
    (void)h.LoadScene(MainMenu::kSceneName);
    // ReachHome does not fit here, as it would set the tutorial to "19" and skip the lesson. This
    // test waits for registration itself and sets "17", with 500 free stones to cover a single
    // draw.
    ASSERT_TRUE(Await([&] { return Sent("home_data") >= 1; }, "registered"));
    server->Control("POST", "account",
                    {{"status",
                      {{"maintutorial", "17"}, {"freegold", "500"}, {"paygold", "0"}, {"gold", "500"}}}});
    using Op = Qel::TutorialOperationType;
    // Looks only at the front of the home's operation list, the step the lesson is waiting on now.
    // A missing home, a missing list and an empty list all read as not waiting.
    const auto homeWaitsFor = [&](Op op) {
        auto* home = eng::Scenes::ActiveRoot<MainMenu>();
        const auto* ops = home ? home->TutorialOperations() : nullptr;
        return ops && !ops->empty() && ops->front().OperationType == op;
    };
    // Taps read the message through until the footer's lottery button is waited for.
    ASSERT_TRUE(Await(
        [&] {
            // The footer step is checked first, and the advice window is tapped only while a
            // message is the current step, so other steps pass without input.
            if (homeWaitsFor(Op::WaitingPushFooterMenuButton)) return true;
            if (homeWaitsFor(Op::WaitingMaouMessageEnd))
                (void)h.Tap("OverUIRoot/Camera/AdviceWindow");
            return false;
        },
        "the footer lit", 1200));
    eng::Scenes::ActiveRoot<MainMenu>()->MenuInfo()->SetSelectButton(MenuButtonType::Gacha);
    ASSERT_TRUE(Await(
        [&] {
            auto* root = eng::Scenes::ActiveRoot<Gacha>();
            // ListWaits would return too early here: the lesson must also have enabled the first
            // row's single-draw button, which is looked up again on each poll.
            eng::GameObject* single = h.Find(kGrid + std::string("00/Gold1Button"));
            auto* button = single ? single->GetComponent<Qel::QelButton>() : nullptr;
            return root && root->GetState() == Gacha::State::Waiting && button && button->IsEnable();
        },
        "the first single draw guided"));
    auto* panels = eng::Scenes::ActiveRoot<Gacha>()->Panels();
    using Phase = Qel::GachaPanelManager::GachaPhase;
    ASSERT_TRUE(h.Tap(kGrid + std::string("00/Gold1Button")));
    ASSERT_TRUE(Await([&] { return panels->GetCurrentPhase() == Phase::Check && panels->IsFadeEnd(); },
                      "confirmation"));
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/GachaPanel/CheckPanel/YesButton"));
    ASSERT_TRUE(Await([&] { return panels->GetCurrentPhase() == Phase::GoldStoneGachaAnimationMain; },
                      "the animation"));
    ASSERT_TRUE(TapToFinalScreen(panels));
    EXPECT_FALSE(h.IsActive("OverUIRoot/Camera/GachaPanel/AnimationPanel/Camera03/AgainButton"))
        << "no Again in the tutorial";
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/GachaPanel/AnimationPanel/Camera03/OkButton"));
    ASSERT_TRUE(Await([&] { return h.IsActive("OverUIRoot/Camera/TutorialPanel"); },
                      "the completion window"));
    // The count is still zero here because the report belongs to the closing of the window, which
    // the tap below triggers.
    EXPECT_EQ(Sent("tutorial_update"), 0) << "nothing reported before the window closes";
    h.Step(30);
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/TutorialPanel/CloseBtn"));
    ASSERT_TRUE(Await([&] { return eng::Scenes::ActiveName() == MainMenu::kSceneName; }, "home again",
                      600));
    EXPECT_EQ(Sent("gacha_draw"), 1);
    std::string lastUpdate;
    // Later updates overwrite earlier ones, so only the last one is compared. If none was sent,
    // the string stays empty and the comparison fails.
    for (auto& r : server->Requests())
        if (r["path"] == "tutorial_update") lastUpdate = r["json"].get<std::string>();
    // The body is compared as text, so key order and the quoted numbers matter. The check after it
    // shows that the server also stored the change from "17" to "19".
    EXPECT_EQ(lastUpdate, R"({"tutorialkind":"0","progress":"19"})");
    EXPECT_EQ(server->Control("GET", "account")["state"]["status"]["maintutorial"], "19");
}

}  // namespace
