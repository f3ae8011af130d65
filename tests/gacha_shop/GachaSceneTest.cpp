// The lottery scene on the harness's scripted server: the page fade waiting for the list,
// the list's order and prices, the stone check before a draw, the confirmation's way back,
// the shortage dialog's way to the shop, the footer and the exit table, and the tutorial's
// lottery steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/savedata/GlobalVariable.h"
#include "core/scenes/FadeTask.h"
#include "core/sound/SePuzzle.h"
#include "core/sound/SoundManager.h"
#include "engine/Scenes.h"
#include "gacha_shop/Gacha.h"
#include "gacha_shop/GachaCheck.h"
#include "gacha_shop/GachaMain.h"
#include "gacha_shop/GachaPanelManager.h"
#include "gacha_shop/GoldStoneGachaAnim.h"
#include "support/ScreenHarness.h"
#include "support/UiProbe.h"
#include "ui/MenuInfoManager.h"
#include "ui/QelButton.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialProgressManager.h"

namespace {

using Qel::DispMenuMode;
using Qel::Gacha;
using Qel::GachaMain;
using Qel::GachaPanelManager;
using Qel::MenuButtonType;
using Qel::SE_PUZZLE;
using Kind = qeltest::ScreenHarness::Kind;
using Phase = GachaPanelManager::GachaPhase;

// This dialog belongs to the request layer and hangs under the global instance, so its path lies
// outside the lottery scene.
constexpr const char* kRetryRow = "GlobalInstance/ApiView/Dialog/Body/";
constexpr const char* kGrid = "OverUIRoot/Camera/GachaPanel/MainPanel/ScrollView/Grid/";
constexpr const char* kCheck = "OverUIRoot/Camera/GachaPanel/CheckPanel/";
constexpr const char* kDialog = "OverUIRoot/Camera/GachaPanel/DialogPanel/";
constexpr const char* kResult = "OverUIRoot/Camera/GachaPanel/AnimationPanel/Camera03/";
constexpr const char* kAnimation = "OverUIRoot/Camera/GachaPanel/AnimationPanel";

// Three lotteries in server order: sort keys 2, 10 and 10; only the first charges the
// undiscounted fields.
const char* kSceneList = R"({"speciallist":[
  {"gachaid":"1","gachaname":"QQ==","sortkey":"2","discountflg":"1",
   "gold1":"50","gold10":"500","discountgold1":"40","discountgold10":"400"},
  {"gachaid":"2","gachaname":"Qg==","sortkey":"10","discountflg":"0",
   "gold1":"90","gold10":"900","discountgold1":"70","discountgold10":"700"},
  {"gachaid":"3","gachaname":"Qw==","sortkey":"10","discountflg":"",
   "gold1":"90","gold10":"900","discountgold1":"80","discountgold10":"800"}]})";

class GachaSceneTest : public ::testing::Test {
protected:
    // Sounds are recorded in place of being played, which lets a test compare the exact sequence
    // that a press causes.
    void SetUp() override {
        Qel::Screen::SetSePlayer([this](SE_PUZZLE se) { sounds.push_back(static_cast<int>(se)); });
    }
    // The recorder holds this fixture's address, so it must be taken out before the fixture is
    // destroyed.
    void TearDown() override { Qel::Screen::SetSePlayer(nullptr); }

    // Fills the player's balance as the login reply would, in strings, with gold as the sum of
    // free and paid stones: (60, 10) makes 70. The tutorial value is 19 once the tutorial is over
    // and 18 during the lottery lesson. It can be called with the scene open to change the balance
    // under it.
    void Player(int freeGold, int paidGold, int mainTutorial = 19) {
        Qel::API::ResponseParam::LoginUserInfo info;
        info.freegold = std::to_string(freeGold);
        info.paygold = std::to_string(paidGold);
        info.gold = std::to_string(freeGold + paidGold);
        info.maintutorial = std::to_string(mainTutorial);
        Qel::GlobalVariable::Instance()->SetLoginUserInfo(info);
    }
    // Opens the scene with the list answered and steps until it waits.
    void Open(const std::string& list = kSceneList) {
        // The answer has to be ready before loading, since the scene requests the list while it
        // opens.
        h.Answer(Kind::GachaInfo, list);
        ASSERT_TRUE(h.LoadScene(Gacha::kSceneName));
        root = eng::Scenes::ActiveRoot<Gacha>();
        ASSERT_NE(root, nullptr);
        // The footer's being enabled is awaited too, because many tests press it straight after
        // opening.
        QEL_STEP_UNTIL(
            h, root->GetState() == Gacha::State::Waiting && root->Panels()->IsFooterButtonEnabled(),
            600);
        // Drops what was heard while opening, so the tests compare only the sounds of their own
        // presses.
        sounds.clear();
    }
    GachaMain* List() const { return root->Panels()->Main(); }
    // The request layer's error dialog's Retry button while it shows, else empty.
    std::string RetryButton() {
        // Retry may be either button of the dialog, so both are tried. The caption and the active
        // state must both fit, and an empty path means that it isn't up yet, which lets callers
        // poll this.
        for (const char* side : {"ButtonLeft", "ButtonRight"}) {
            const std::string path = std::string(kRetryRow) + side;
            if (h.Text(path + "/Label") == "リトライ" && h.IsActive(path)) return path;
        }
        return {};
    }
    // Hands the press to the header and steps one frame, in which the scene takes it up.
    void Footer(MenuButtonType button) {
        root->Header()->SetSelectButton(button);
        h.Step();
    }

    qeltest::ScreenHarness h;
    // Open sets this anew each time, so a test that opens the scene again must not go on using a
    // pointer it took before.
    Gacha* root = nullptr;
    // Sound numbers in the order they were played, since a test began or last cleared them.
    std::vector<int> sounds;
};

TEST_F(GachaSceneTest, ThePageFadeLastsUntilTheListIsApplied) {
    Player(100, 0);
    // The last field holds the answer back until Release, which keeps the request pending for as
    // long as the test wants.
    h.Peer().Queue("gacha_info", apitest::Answer{200, apitest::Envelope("0000", kSceneList), true});
    ASSERT_TRUE(h.LoadScene(Gacha::kSceneName));
    root = eng::Scenes::ActiveRoot<Gacha>();
    ASSERT_NE(root, nullptr);
    // Sixty frames would be plenty for a fade; that the value is still 0 shows it depends on the
    // list and not on time.
    h.Step(60);
    EXPECT_EQ(root->GetState(), Gacha::State::MenuFadeIn);
    EXPECT_FLOAT_EQ(root->PageFadeValue(), 0.f) << "nothing shows before the list";
    h.Peer().Release();
    QEL_STEP_UNTIL(h, root->GetState() == Gacha::State::Waiting, 600);
    EXPECT_FLOAT_EQ(root->PageFadeValue(), 1.f);
    EXPECT_EQ(List()->ListSends(), 1);
}

TEST_F(GachaSceneTest, AFailedListWaitsForTheErrorDialogsRetryAndSendsNothingTwice) {
    Player(100, 0);
    // Answers are used in the order given: the first request fails with status 500, the repeated
    // one gets the list.
    h.Peer().Queue("gacha_info", apitest::Answer{500, "busy", false});
    h.Answer(Kind::GachaInfo, kSceneList);
    ASSERT_TRUE(h.LoadScene(Gacha::kSceneName));
    root = eng::Scenes::ActiveRoot<Gacha>();
    ASSERT_NE(root, nullptr);
    QEL_STEP_UNTIL(h, root->GetState() == Gacha::State::Error, 600);
    std::string retry;
    // The condition also stores the path, so when the wait ends retry holds the button that was
    // found.
    QEL_STEP_UNTIL(h, !(retry = RetryButton()).empty(), 120);
    // Thirty more frames without a press prove that the page neither gives up nor sends again by
    // itself.
    h.Step(30);
    EXPECT_EQ(root->GetState(), Gacha::State::Error) << "the page waits for the dialog";
    ASSERT_TRUE(h.Tap(retry));
    QEL_STEP_UNTIL(h, root->GetState() == Gacha::State::Waiting, 600);
    const auto paths = h.SentPaths();
    // Two requests reached the server, yet the page counts one send: the second came from the
    // request layer when Retry was tapped.
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "gacha_info"), 2);
    EXPECT_EQ(List()->ListSends(), 1) << "only the dialog's Retry sent the list again";
    EXPECT_EQ(List()->EntryCount(), 3);
}

TEST_F(GachaSceneTest, EntriesSortByKeyWithPricesByDiscountFlag) {
    Player(100, 0);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(List()->EntryCount(), 3);
    // Keys 10, 10, 2 put B and C first in server order and A last. Flag "1" takes the undiscounted
    // prices, as A's 50 and 500 show, while "0" and an empty flag both take the discounted ones.
    const struct {
        const char* name;
        const char* one;
        const char* ten;
    } rows[] = {{"B", "×70", "×700"}, {"C", "×80", "×800"}, {"A", "×50", "×500"}};
    for (int i = 0; i < 3; ++i) {
        const std::string entry = kGrid + std::string(i == 0 ? "00" : i == 1 ? "01" : "02");
        SCOPED_TRACE(entry);
        EXPECT_EQ(h.Text(entry + "/NameLabel"), rows[i].name) << "descending key, ties in order";
        EXPECT_EQ(h.Text(entry + "/Gold1Label"), rows[i].one);
        EXPECT_EQ(h.Text(entry + "/Gold10Label"), rows[i].ten);
        // Each price says its coin: the gold coin just before the count, clear of it.
        for (const char* price : {"/Gold1Label", "/Gold10Label"}) {
            const std::string coin = entry + price + "/Coin";
            EXPECT_TRUE(h.IsActive(coin)) << price;
            EXPECT_EQ(h.SpriteName(coin), "coin_100_gold") << price;
            const auto coinRect = qeltest::UiProbe::ScreenRect(*h.Find(coin));
            const auto textRect = qeltest::UiProbe::ScreenRect(*h.Find(entry + price));
            ASSERT_TRUE(coinRect && textRect) << price;
            // The coin's right edge may touch the text's left edge but not pass it, and the next
            // check allows a gap of at most 40.
            EXPECT_LE(coinRect->x + coinRect->w, textRect->x) << price;
            EXPECT_GE(coinRect->x + coinRect->w, textRect->x - 40.f) << price << " stays beside it";
        }
        EXPECT_EQ(h.Text(entry + "/Gold1Button/Label"), "1回引く");
        EXPECT_EQ(h.Text(entry + "/Gold10Button/Label"), "10回引く");
    }
}

TEST_F(GachaSceneTest, AListlessReplyStillFadesIn) {
    Player(100, 0);
    // A reply without the list field counts as an empty list and not as an error: Open still gets
    // to the waiting state.
    ASSERT_NO_FATAL_FAILURE(Open("{}"));
    EXPECT_EQ(List()->EntryCount(), 0);
    // With no entries, even index 0 is out of range and must be refused.
    EXPECT_FALSE(List()->CanPlayGoldStoneGacha(0, 1, -1));
}

TEST_F(GachaSceneTest, ExactStonesConfirmAndOneFewerOpensTheShortage) {
    // The single draw of the first entry costs 70: 60 free and 10 paid stones cover it.
    Player(60, 10);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(h.Tap(kGrid + std::string("00/Gold1Button")));
    QEL_STEP_UNTIL(h, root->Panels()->GetCurrentPhase() == Phase::Check, 60);
    // The bracketed code colours the text up to [-]. The price is the single draw's 70, and the
    // stones line shows 70 held with 0 left, so having exactly enough is accepted.
    EXPECT_EQ(h.Text(kCheck + std::string("PriceLabel")), "[C85A82FF]70[-]");
    EXPECT_EQ(h.Text(kCheck + std::string("TimesLabel")), "ガチャを[C85A82FF]1回[-]引きますか？");
    EXPECT_EQ(h.Text(kCheck + std::string("StoneLabel")), "70[C85A82FF]→0[-]");
    EXPECT_EQ(root->Panels()->GetPreviousGachaTimes(), 1);
    // One tap makes one sound; a second entry here would mean that the press was handled twice.
    EXPECT_EQ(sounds, std::vector<int>{static_cast<int>(SE_PUZZLE::SE_MENU_OK)});
    // No returns to the list, which takes presses again.
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/GachaPanel/CheckPanel/NoButton"));
    QEL_STEP_UNTIL(h, root->Panels()->IsPhaseMain(), 60);

    // The balance changes while the scene stays open, so the check must read it at the press. 60 +
    // 9 = 69 is one short of 70.
    Player(60, 9);
    ASSERT_TRUE(h.Tap(kGrid + std::string("00/Gold1Button")));
    QEL_STEP_UNTIL(h, root->Panels()->GetCurrentPhase() == Phase::Dialog, 60);
    EXPECT_EQ(root->Panels()->GetDialogType(), GachaPanelManager::DialogType::Pay);
    EXPECT_EQ(h.Text(kDialog + std::string("MessageLabel")),
              "魔石が足りません。\nショップで購入できます。");
    EXPECT_FALSE(root->Panels()->IsFooterButtonEnabled()) << "the footer rests under a dialog";
    // One button, captioned from the text table, leads to the shop; the background closes.
    EXPECT_EQ(h.Text(kDialog + std::string("ShopButton/Label")), "OK");
    EXPECT_EQ(h.Find(kDialog + std::string("CloseButton")), nullptr);
    // A tap on the background closes the shortage dialog and leads back to the list.
    ASSERT_TRUE(h.Tap(kDialog + std::string("Mask")));
    QEL_STEP_UNTIL(h, root->Panels()->IsPhaseMain(), 60);

    // The ten-draw of the second entry costs 800 against the 69 held, so the shortage dialog opens
    // again, this time to be left by its shop button.
    ASSERT_TRUE(h.Tap(kGrid + std::string("01/Gold10Button")));
    QEL_STEP_UNTIL(h, root->Panels()->GetCurrentPhase() == Phase::Dialog, 60);
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/GachaPanel/DialogPanel/ShopButton"));
    EXPECT_EQ(root->GetEndType(), Gacha::EndType::GotoShop);
    // The display mode is set at the press, before the home scene has loaded, so that the home can
    // open on the shop.
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetDispMenuMode(), DispMenuMode::Shop);
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetDispShopMenu(), 0);
    ASSERT_TRUE(h.StepUntilSceneLoaded("MainMenu", 120));
}

TEST(GachaCheckTexts, PriceCountAndStonesBeforeAndAfter) {
    using Qel::GachaCheck;
    EXPECT_EQ(GachaCheck::ValueText(300), "[C85A82FF]300[-]");
    EXPECT_EQ(GachaCheck::CountText(10), "ガチャを[C85A82FF]10回[-]引きますか？");
    // The second argument is the price and not the remainder: 1000 - 300 leaves 700.
    EXPECT_EQ(GachaCheck::ResultText(1000, 300), "1000[C85A82FF]→700[-]");
    EXPECT_EQ(GachaCheck::ResultText(12345678, 1000), "12345678[C85A82FF]→12344678[-]")
        << "no grouping";
}

// The ten-draw of the second entry (lottery 3, 800 stones) with 1000 stones held.
const char* kDrawAnswer = R"({"playerinfo":{"freegold":"150","paygold":"50","gold":"200",
  "maintutorial":"19"},
  "itemlist":[{"itemid":"1","itemkind":"2","itemnum":"1","newflag":"1"},
              {"itemid":"6","itemkind":"2","itemnum":"1","newflag":"0"}],
  "presentlist":[],"gachaseq":"4"})";

class GachaDrawTest : public GachaSceneTest {
protected:
    // Brings the scene to the confirmation of a ten-draw. 900 free and 100 paid stones make 1000,
    // which covers the 800 of the second entry, lottery 3. As it contains ASSERTs, callers wrap it
    // in ASSERT_NO_FATAL_FAILURE.
    void Confirm() {
        Player(900, 100);
        ASSERT_NO_FATAL_FAILURE(Open());
        ASSERT_TRUE(h.Tap(kGrid + std::string("01/Gold10Button")));
        // The phase turns to Check while the page still fades, so the fade's end is awaited before
        // Yes is tapped.
        QEL_STEP_UNTIL(h, root->Panels()->GetCurrentPhase() == Phase::Check && Idle(), 60);
    }
    bool Idle() { return root->Panels()->IsFadeEnd(); }
    static std::string Music() { return Qel::SoundManager::Instance()->NowBgmName(); }
    Qel::GachaCheck* Check() const { return root->Panels()->Check(); }
    // The result animation tapped through to its final screen, once the screen is uncovered.
    void StepToResult() {
        // Both conditions are needed: the animation's phase can begin while the screen is still
        // covered by the scene fade, and taps should start only once it is uncovered.
        QEL_STEP_UNTIL(h,
                       root->Panels()->GetCurrentPhase() == Phase::GoldStoneGachaAnimationMain &&
                           !Qel::FadeTask::Instance()->isFade(),
                       600);
        Qel::GoldStoneGachaAnimManager* anim = root->Panels()->Animation();
        ASSERT_NE(anim, nullptr);
        const auto final = [anim] {
            return anim->IsTransitionAnimation(Qel::GoldStoneGachaAnimState::Result);
        };
        // Each round taps once and steps one frame, up to 400 times, and stops as soon as the
        // final screen is reached. The check after the loop tells that apart from running out of
        // rounds.
        for (int i = 0; i < 400 && !final(); ++i) {
            h.TapAt({360, 620});
            h.Step();
        }
        ASSERT_TRUE(final());
        // Gives the result screen some frames to settle before its buttons are read or tapped.
        h.Step(15);
    }
};

TEST_F(GachaDrawTest, YesChecksTheBoxDrawsAndShowsTheServersBalancesAndPrizes) {
    ASSERT_NO_FATAL_FAILURE(Confirm());
    // Yes sends two requests in turn: the present box check, then the draw. Both answers are set
    // beforehand because with an overflow count of 0 the draw follows without any further press.
    h.Answer(Kind::GachaPresentCheck, R"({"presentBoxCnt":4,"presentBoxOverCnt":0})");
    h.Answer(Kind::GachaDraw, kDrawAnswer);
    ASSERT_TRUE(h.Tap(kCheck + std::string("YesButton")));
    ASSERT_TRUE(h.StepUntilAnswered());
    StepToResult();
    EXPECT_FALSE(h.IsActive(kDialog)) << "no overflow: no dialog";
    const auto check = h.LastSent(Kind::GachaPresentCheck);
    // Checked fatally, since the optional is dereferenced right after.
    ASSERT_TRUE(check.has_value());
    EXPECT_NE(check->Json().find(R"("gachanum":"10")"), std::string::npos) << check->Json();
    const auto draw = h.LastSent(Kind::GachaDraw);
    ASSERT_TRUE(draw.has_value());
    // The request carries the lottery's id 3, ten draws and the price of 800, all as strings. For
    // the draw key only the beginning is matched, as its value isn't known to the test.
    for (const char* field : {R"("gachaid":"3")", R"("gachanum":"10")", R"("gold":"800")",
                              R"("silver":"0")", R"("drawkey":")"})
        EXPECT_NE(draw->Json().find(field), std::string::npos) << field << draw->Json();
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetGold(), 200u) << "the server's balance";
    EXPECT_EQ(h.Text("OverUIRoot/Camera/MenuInfomation/Info/Infomation/Gold"), "200");
    EXPECT_EQ(Check()->DrawSends(), 1);
    EXPECT_EQ(Music(), Qel::SoundManager::BGM_GATSHA) << "the result has its own music";
    EXPECT_TRUE(h.IsActive(kResult + std::string("AgainButton")));
    // With Again beside it, OK stands to the right of the centre; when Again is hidden it moves to
    // x 0.
    EXPECT_FLOAT_EQ(h.Find(kResult + std::string("OkButton"))->LocalPosition().x, 134.4f);

    // OK returns to the list, which takes presses again.
    ASSERT_TRUE(h.Tap(kResult + std::string("OkButton")));
    // The panel's phase and the list's own phase change separately, and the list takes presses
    // again only in Wait.
    QEL_STEP_UNTIL(
        h, root->Panels()->IsPhaseMain() && List()->CheckPhase(GachaMain::MainPhase::Wait), 600);
    EXPECT_FALSE(h.IsActive(kAnimation));
    EXPECT_TRUE(root->Panels()->IsFooterButtonEnabled());
    EXPECT_EQ(Music(), Qel::SoundManager::BGM_MAOUROOM) << "the list's music again";
}

TEST_F(GachaDrawTest, AnOverflowWarnsWithBothCountsAndItsBackgroundCancelsTheDraw) {
    ASSERT_NO_FATAL_FAILURE(Confirm());
    // Any overflow count above 0 puts a dialog between the check and the draw; here 3 presents
    // would be too many.
    h.Answer(Kind::GachaPresentCheck, R"({"presentBoxCnt":7,"presentBoxOverCnt":3})");
    ASSERT_TRUE(h.Tap(kCheck + std::string("YesButton")));
    ASSERT_TRUE(h.StepUntilAnswered());
    QEL_STEP_UNTIL(h, root->Panels()->GetCurrentPhase() == Phase::Dialog && Idle(), 60);
    EXPECT_EQ(root->Panels()->GetDialogType(), GachaPanelManager::DialogType::ExceedPresent);
    EXPECT_EQ(h.Text(kDialog + std::string("CheckBody/PresentLabel/Value")), "7");
    EXPECT_EQ(h.Text(kDialog + std::string("CheckBody/OverLabel/Value")), "3");
    EXPECT_FALSE(h.IsActive(kDialog + std::string("ShopButton")));
    EXPECT_FALSE(h.LastSent(Kind::GachaDraw).has_value()) << "nothing drawn before the answer";
    // Cancelling leads to the list and not back to the confirmation, so a new draw has to start
    // from an entry.
    ASSERT_TRUE(h.Tap(kDialog + std::string("Mask")));
    QEL_STEP_UNTIL(
        h, root->Panels()->IsPhaseMain() && List()->CheckPhase(GachaMain::MainPhase::Wait), 120);
    EXPECT_FALSE(h.LastSent(Kind::GachaDraw).has_value());
    EXPECT_FALSE(h.IsActive(kCheck));
}

// The overflow warning's way to the presents opens the home on its present box.
TEST_F(GachaDrawTest, TheOverflowsPresentButtonOpensTheHomeOnThePresentBox) {
    ASSERT_NO_FATAL_FAILURE(Confirm());
    // The mode starts as Mine, so finding Present at the end shows that the button's way out set
    // it.
    Qel::GlobalVariable::Instance()->SetDispMenuMode(Qel::DispMenuMode::Mine, 0);
    h.Answer(Kind::GachaPresentCheck, R"({"presentBoxCnt":7,"presentBoxOverCnt":3})");
    ASSERT_TRUE(h.Tap(kCheck + std::string("YesButton")));
    ASSERT_TRUE(h.StepUntilAnswered());
    QEL_STEP_UNTIL(h, root->Panels()->GetCurrentPhase() == Phase::Dialog && Idle(), 60);
    // This button leaves the scene with the draw not sent, so no stones are spent on the way to
    // the presents.
    ASSERT_TRUE(h.Tap(kDialog + std::string("CheckBody/BtnC")));
    EXPECT_EQ(root->GetEndType(), Gacha::EndType::GotoPresent);
    ASSERT_TRUE(h.StepUntilSceneLoaded("MainMenu", 300));
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetDispMenuMode(), Qel::DispMenuMode::Present);
    EXPECT_FALSE(h.LastSent(Kind::GachaDraw).has_value());
}

TEST_F(GachaDrawTest, DrawingAnywayWithOverflowHidesAgainAndCentresOk) {
    ASSERT_NO_FATAL_FAILURE(Confirm());
    // One present too many is enough to bring the warning up, even with a count of 0 in the box.
    h.Answer(Kind::GachaPresentCheck, R"({"presentBoxCnt":0,"presentBoxOverCnt":1})");
    ASSERT_TRUE(h.Tap(kCheck + std::string("YesButton")));
    ASSERT_TRUE(h.StepUntilAnswered());
    QEL_STEP_UNTIL(h, root->Panels()->GetCurrentPhase() == Phase::Dialog && Idle(), 60);
    // The draw's answer is set once the dialog is up, since the draw waits for the choice made
    // there. It has no playerinfo, which is why the balance stays at 900 + 100 = 1000.
    h.Answer(Kind::GachaDraw, R"({"itemlist":[{"itemid":"1","itemkind":"2","itemnum":"1"}],
      "presentlist":[{"itemid":"6","itemkind":"2","itemnum":"1"}],"gachaseq":"5"})");
    ASSERT_TRUE(h.Tap(kDialog + std::string("CheckBody/BtnR")));
    ASSERT_TRUE(h.StepUntilAnswered());
    StepToResult();
    // The overflow is remembered past the draw, and the result screen uses it to leave out Again
    // and put OK in the centre.
    EXPECT_TRUE(root->Panels()->IsBoxOver());
    EXPECT_FALSE(h.IsActive(kResult + std::string("AgainButton")));
    EXPECT_FLOAT_EQ(h.Find(kResult + std::string("OkButton"))->LocalPosition().x, 0.f);
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetGold(), 1000u)
        << "an answer without a status keeps the one held";
}

TEST_F(GachaDrawTest, PrizesSentToThePresentsAreToldOnceBackOnTheList) {
    // The notice has two ways out: the first pass leaves by the back key, which acts as OK, and
    // the second by the button that draws again. Each pass opens the scene anew.
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again);
        ASSERT_NO_FATAL_FAILURE(Confirm());
        h.Answer(Kind::GachaPresentCheck, R"({"presentBoxCnt":0,"presentBoxOverCnt":0})");
        // Item 1 comes twice in the present list with different counts. The notice keeps one line
        // for each entry in the server's order and doesn't add them up, so the counts read 1, 2,
        // 3.
        h.Answer(Kind::GachaDraw, R"({"itemlist":[{"itemid":"1","itemkind":"2","itemnum":"1"}],
          "presentlist":[{"itemid":"1","itemkind":"2","itemnum":"1"},
                         {"itemid":"6","itemkind":"2","itemnum":"2"},
                         {"itemid":"1","itemkind":"2","itemnum":"3"}],"gachaseq":"7"})");
        ASSERT_TRUE(h.Tap(kCheck + std::string("YesButton")));
        ASSERT_TRUE(h.StepUntilAnswered());
        StepToResult();
        EXPECT_FALSE(h.IsActive(kDialog)) << "not over the result";
        h.PressBack();  // the back key presses OK
        // The notice waits until the result has been left, so the dialog phase is reached by way
        // of OK and not during the animation.
        QEL_STEP_UNTIL(h, root->Panels()->GetCurrentPhase() == Phase::Dialog && Idle(), 600);
        EXPECT_EQ(root->Panels()->GetDialogType(), GachaPanelManager::DialogType::ExceedLimit_10);
        const std::string body = kDialog + std::string("PresentBody/");
        EXPECT_EQ(h.Text(body + "Header/NumLabel"), "×1\n×2\n×3");
        const std::string names = h.Text(body + "Header/NameLabel").value_or("");
        // Two line breaks mean three names, one for each count. A missing label gives an empty
        // text and fails here too.
        EXPECT_EQ(std::count(names.begin(), names.end(), '\n'), 2) << names;
        EXPECT_FALSE(h.IsActive(kDialog + std::string("CheckBody")));
        // Unlike the shortage and overflow dialogs, this notice must be answered by its buttons,
        // so a tap on the background leaves the phase as it was.
        ASSERT_TRUE(h.Tap(kDialog + std::string("Mask")));
        h.Step(10);
        EXPECT_EQ(root->Panels()->GetCurrentPhase(), Phase::Dialog)
            << "the background does nothing";
        if (again)
            ASSERT_TRUE(h.Tap(body + "Footer/BtnL"));
        else
            h.PressBack();  // as OK
        if (again) {
            // Again repeats the ten-draw through its confirmation.
            QEL_STEP_UNTIL(h, root->Panels()->GetCurrentPhase() == Phase::Check, 600);
            EXPECT_EQ(h.Text(kCheck + std::string("TimesLabel")),
                      "ガチャを[C85A82FF]10回[-]引きますか？");
        } else {
            QEL_STEP_UNTIL(h, root->Panels()->IsPhaseMain() && Idle(), 120);
            // Thirty frames on the list give a second notice time to appear, if the presents had
            // not been cleared once told.
            h.Step(30);
            EXPECT_TRUE(root->Panels()->IsPhaseMain()) << "told once";
        }
    }
}

TEST_F(GachaSceneTest, TheBoxLimitNoticeAloneLeadsToTheMonsterRoomAndClosesByTheBackKey) {
    Player(100, 0);
    ASSERT_NO_FATAL_FAILURE(Open());
    Qel::API::ResponseParam::SendPresentItemListClass present;
    present.itemid = "1";
    present.itemkind = "2";
    present.itemnum = "2";
    // Opens the notice directly, without a draw, so its buttons can be tested for the plain limit
    // type alone.
    root->Panels()->OpenGachaPresentDialog(GachaPanelManager::DialogType::ExceedLimit, {present});
    QEL_STEP_UNTIL(
        h, root->Panels()->GetCurrentPhase() == Phase::Dialog && root->Panels()->IsFadeEnd(), 60);
    const std::string footer = kDialog + std::string("PresentBody/Footer/");
    EXPECT_EQ(h.Text(kDialog + std::string("PresentBody/Header/NumLabel")), "×2");
    // In this variant the left button leads to the monster room, where the variant after a
    // ten-draw has its button for drawing again. The centre button is therefore hidden.
    EXPECT_EQ(h.Text(footer + "BtnL/Label"), "魔王のへやへ");
    EXPECT_FALSE(h.IsActive(footer + "BtnC")) << "no way to the monster room twice";
    EXPECT_TRUE(h.IsActive(footer + "BtnR"));
    // Clearing here makes the comparison cover the back key alone: one cancel sound and nothing
    // else.
    sounds.clear();
    h.PressBack();
    QEL_STEP_UNTIL(h, root->Panels()->IsPhaseMain() && root->Panels()->IsFadeEnd(), 120);
    EXPECT_EQ(sounds, std::vector<int>{static_cast<int>(SE_PUZZLE::SE_MENU_CANCEL)});

    // The back key closed the notice, so it is opened again to try the other way out.
    root->Panels()->OpenGachaPresentDialog(GachaPanelManager::DialogType::ExceedLimit, {present});
    QEL_STEP_UNTIL(
        h, root->Panels()->GetCurrentPhase() == Phase::Dialog && root->Panels()->IsFadeEnd(), 60);
    ASSERT_TRUE(h.Tap(footer + "BtnL"));
    EXPECT_EQ(root->GetEndType(), Gacha::EndType::GotoMaouRoom);
}

TEST_F(GachaDrawTest, AFailedDrawWaitsForRetryWhichResendsTheSameDraw) {
    ASSERT_NO_FATAL_FAILURE(Confirm());
    h.Answer(Kind::GachaPresentCheck, R"({"presentBoxCnt":0,"presentBoxOverCnt":0})");
    // The present check succeeds and only the draw fails, so Retry has to repeat the draw without
    // asking about the box again.
    h.Peer().Queue("gacha_draw", apitest::Answer{500, "busy", false});
    h.Answer(Kind::GachaDraw, kDrawAnswer);
    ASSERT_TRUE(h.Tap(kCheck + std::string("YesButton")));
    std::string retry;
    QEL_STEP_UNTIL(h, !(retry = RetryButton()).empty(), 300);
    // The request is kept before Retry, to be compared with the one sent afterwards.
    const std::string first = h.LastSent(Kind::GachaDraw)->Json();
    h.Step(30);
    // Thirty frames after the failure the page is still loading and doesn't count the draw as
    // ended, so nothing goes on to the animation while the dialog is up.
    EXPECT_TRUE(Check()->CheckPhase(Qel::GachaCheck::GachaCheckPhase::Loading));
    EXPECT_FALSE(Check()->IsEndGachaExec());
    ASSERT_TRUE(h.Tap(retry));
    ASSERT_TRUE(h.StepUntilAnswered());
    StepToResult();
    // The whole request is compared, draw key included, so the server receives the very same draw
    // a second time and not a new one.
    EXPECT_EQ(h.LastSent(Kind::GachaDraw)->Json(), first) << "the same draw key again";
    EXPECT_EQ(Check()->DrawSends(), 1) << "the page itself sent one draw";
}

TEST_F(GachaDrawTest, AgainRepeatsTheLastDrawThroughTheConfirmationOrOpensTheShortage) {
    // The two passes differ in what the first draw's answer leaves. Without playerinfo the balance
    // stays 1000 and covers another 800, so the confirmation opens. With kDrawAnswer it becomes
    // 200, which is too little, so the shortage dialog opens.
    for (const bool shortOfStones : {false, true}) {
        SCOPED_TRACE(shortOfStones);
        ASSERT_NO_FATAL_FAILURE(Confirm());
        h.Answer(Kind::GachaPresentCheck, R"({"presentBoxCnt":0,"presentBoxOverCnt":0})");
        h.Answer(Kind::GachaDraw,
                 shortOfStones ? kDrawAnswer : R"({"itemlist":[],"gachaseq":"6"})");
        ASSERT_TRUE(h.Tap(kCheck + std::string("YesButton")));
        ASSERT_TRUE(h.StepUntilAnswered());
        StepToResult();
        ASSERT_TRUE(h.Tap(kResult + std::string("AgainButton")));
        QEL_STEP_UNTIL(
            h, root->Panels()->GetCurrentPhase() == (shortOfStones ? Phase::Dialog : Phase::Check),
            600);
        if (shortOfStones) {
            EXPECT_EQ(root->Panels()->GetDialogType(), GachaPanelManager::DialogType::Pay);
        } else {
            EXPECT_EQ(h.Text(kCheck + std::string("TimesLabel")),
                      "ガチャを[C85A82FF]10回[-]引きますか？");
            // Again by itself sends nothing: the count stays at the first draw until Yes is
            // tapped.
            EXPECT_EQ(Check()->DrawSends(), 1) << "nothing drawn without Yes";
        }
    }
}

TEST_F(GachaSceneTest, FooterRowsAndTheExitTable) {
    const int ok = static_cast<int>(SE_PUZZLE::SE_MENU_OK);
    const int cancel = static_cast<int>(SE_PUZZLE::SE_MENU_CANCEL);
    // Each row gives the button, the end it causes, the mode it leaves, its sounds and the scene
    // to load. Two sounds are expected for each press: OK first, then cancel for Back and a second
    // OK for the others. The dungeon button is the one row that leaves the mode at Gacha.
    const struct {
        MenuButtonType button;
        Gacha::EndType end;
        DispMenuMode mode;
        std::vector<int> sounds;
        const char* scene;
    } rows[] = {
        {MenuButtonType::Back,
         Gacha::EndType::GotoMainMenu,
         DispMenuMode::Mine,
         {ok, cancel},
         "MainMenu"},
        {MenuButtonType::Home,
         Gacha::EndType::GotoMainMenu,
         DispMenuMode::Mine,
         {ok, ok},
         "MainMenu"},
        {MenuButtonType::MaouRoom,
         Gacha::EndType::GotoMaouRoom,
         DispMenuMode::MaouRoom,
         {ok, ok},
         "MainMenu"},
        {MenuButtonType::Dig, Gacha::EndType::GotoDig, DispMenuMode::Dig, {ok, ok}, "Dig"},
        {MenuButtonType::Shop, Gacha::EndType::GotoShop, DispMenuMode::Shop, {ok, ok}, "MainMenu"},
        {MenuButtonType::Dungeon,
         Gacha::EndType::GotoPuzzle,
         DispMenuMode::Gacha,
         {ok, ok},
         "WorldMapNew"},
    };
    // The rates page leaves as the list does; its Back only closes it.
    for (const bool rates : {false, true}) {
        for (const auto& row : rows) {
            // Back on the rates page returns to the list instead of leaving the scene, so it has
            // no exit to compare.
            if (rates && row.button == MenuButtonType::Back) continue;
            SCOPED_TRACE(::testing::Message()
                         << static_cast<int>(row.button) << (rates ? " on the rates" : ""));
            Player(100, 0);
            // The mode starts as Gacha, so every row that expects another mode proves that the
            // press changed it.
            Qel::GlobalVariable::Instance()->SetDispMenuMode(DispMenuMode::Gacha, 3);
            ASSERT_NO_FATAL_FAILURE(Open());
            if (rates) {
                ASSERT_TRUE(h.Tap(kGrid + std::string("00/RateButton")));
                QEL_STEP_UNTIL(h,
                               root->Panels()->GetCurrentPhase() == Phase::Detail &&
                                   root->Panels()->IsFooterButtonEnabled(),
                               120);
                // The tap on the rates button made its own sound, which doesn't belong to the
                // footer press measured next.
                sounds.clear();
            }
            Footer(row.button);
            // One frame after the press the scene is already fading out. The target scene is read
            // from the exit table and isn't loaded, so all rows can run in one test.
            EXPECT_EQ(root->GetState(), Gacha::State::FadeOut);
            EXPECT_EQ(root->GetEndType(), row.end);
            EXPECT_EQ(sounds, row.sounds);
            EXPECT_EQ(Qel::GlobalVariable::Instance()->GetDispMenuMode(), row.mode);
            EXPECT_EQ(Gacha::ExitOf(row.end).scene, row.scene);
        }
    }
    // The lottery's own button changes nothing; a missing end loads nothing.
    Player(100, 0);
    ASSERT_NO_FATAL_FAILURE(Open());
    // Pressed on its own page, the button gives just one OK sound and starts no exit.
    Footer(MenuButtonType::Gacha);
    EXPECT_EQ(root->GetState(), Gacha::State::Waiting);
    EXPECT_EQ(sounds, std::vector<int>{ok});
    // Both values that stand for no destination have an empty scene name.
    EXPECT_TRUE(Gacha::ExitOf(Gacha::EndType::None).scene.empty());
    EXPECT_TRUE(Gacha::ExitOf(Gacha::EndType::End).scene.empty());
    EXPECT_EQ(Gacha::ExitOf(Gacha::EndType::GotoDig).homeMode, DispMenuMode::Dig);
    EXPECT_TRUE(Gacha::ExitOf(Gacha::EndType::GotoPuzzle).worldMapTop);
}

// The header's Back and the footer's lottery button give up the confirmation and close a
// waiting dialog with the cancel sound; the box-limit notice keeps to its own buttons.
TEST_F(GachaSceneTest, BackAndTheLotteryButtonGiveUpTheConfirmationAndCloseADialog) {
    const std::vector<int> cancel{static_cast<int>(SE_PUZZLE::SE_MENU_CANCEL)};
    for (const MenuButtonType button : {MenuButtonType::Back, MenuButtonType::Gacha}) {
        SCOPED_TRACE(static_cast<int>(button));
        // 70 stones pay exactly for the first entry's single draw but not for its ten-draw at 700,
        // so one balance reaches both the confirmation and the shortage dialog.
        Player(70, 0);
        ASSERT_NO_FATAL_FAILURE(Open());
        ASSERT_TRUE(h.Tap(kGrid + std::string("00/Gold1Button")));
        QEL_STEP_UNTIL(h, root->Panels()->GetCurrentPhase() == Phase::Check, 60);
        // Drops the sound of the tap on the entry, so that only the cancel sound of giving up is
        // compared.
        sounds.clear();
        Footer(button);
        QEL_STEP_UNTIL(h, root->Panels()->IsPhaseMain() && root->Panels()->IsFadeEnd(), 120);
        EXPECT_EQ(sounds, cancel);
        EXPECT_FALSE(h.IsActive(kCheck));
        EXPECT_EQ(root->GetState(), Gacha::State::Waiting) << "the scene stays";

        // The shortage dialog over the list.
        ASSERT_TRUE(h.Tap(kGrid + std::string("00/Gold10Button")));
        QEL_STEP_UNTIL(
            h, root->Panels()->GetCurrentPhase() == Phase::Dialog && root->Panels()->IsFadeEnd(),
            60);
        sounds.clear();
        // Home must be ignored while the dialog is up. The sounds were cleared before this press,
        // so the later comparison with a single cancel also shows that Home made none.
        Footer(MenuButtonType::Home);
        h.Step(5);
        EXPECT_EQ(root->Panels()->GetCurrentPhase(), Phase::Dialog) << "Home does nothing here";
        Footer(button);
        QEL_STEP_UNTIL(h, root->Panels()->IsPhaseMain() && root->Panels()->IsFadeEnd(), 120);
        EXPECT_EQ(sounds, cancel);
        EXPECT_EQ(root->GetState(), Gacha::State::Waiting);

        Qel::API::ResponseParam::SendPresentItemListClass present;
        present.itemid = "1";
        present.itemkind = "2";
        present.itemnum = "1";
        // The notice after a ten-draw ignores both buttons, as it can be left only by its own. It
        // stays open at the end of the pass, and the next pass loads the scene afresh.
        root->Panels()->OpenGachaPresentDialog(GachaPanelManager::DialogType::ExceedLimit_10,
                                               {present});
        QEL_STEP_UNTIL(
            h, root->Panels()->GetCurrentPhase() == Phase::Dialog && root->Panels()->IsFadeEnd(),
            60);
        Footer(button);
        h.Step(10);
        EXPECT_EQ(root->Panels()->GetCurrentPhase(), Phase::Dialog) << "the notice stays";
    }
}

TEST_F(GachaSceneTest, TheFooterRestsOutsideTheWaitingList) {
    Player(100, 0);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(h.Tap(kGrid + std::string("00/Gold1Button")));
    QEL_STEP_UNTIL(h, root->Panels()->GetCurrentPhase() == Phase::Check, 60);
    Footer(MenuButtonType::Home);
    h.Step(5);
    // The state alone doesn't tell that the footer is blocked, since it is Waiting with the
    // confirmation up as well; what matters is that Home didn't turn it into FadeOut.
    EXPECT_EQ(root->GetState(), Gacha::State::Waiting) << "the confirmation keeps the footer out";
}

TEST_F(GachaSceneTest, TheLessonsCompletionWindowHoldsItsStepsUntilClosed) {
    // At 18 the player is in the lottery lesson, which the tutorial operations below belong to.
    Player(100, 0, 18);
    ASSERT_NO_FATAL_FAILURE(Open());
    using Op = Qel::TutorialOperationType;
    // Runs a single operation and returns whether its step is finished. The call's own result is
    // expected to be true each time; an operation that still waits shows this through the flag
    // alone and is run again later.
    const auto run = [&](Op op) {
        bool advanced = false;
        EXPECT_TRUE(root->RunTutorialOperation(Qel::TutorialProgressData({static_cast<int>(op)}),
                                               advanced));
        return advanced;
    };
    EXPECT_TRUE(run(Op::OpenCompleteWindow));
    h.Step();
    EXPECT_TRUE(h.IsActive("OverUIRoot/Camera/TutorialPanel"));
    // While the window is up the list is in its Tutorial phase and not in Wait, so it takes no
    // draws.
    EXPECT_TRUE(List()->CheckPhase(GachaMain::MainPhase::Tutorial));
    // After 60 frames the wait is still unfinished, so the window's closing completes it and not
    // the passing of time.
    h.Step(60);
    EXPECT_FALSE(run(Op::WaitingCloseCompleteWindow)) << "the window is still up";
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/TutorialPanel/CloseBtn"));
    QEL_STEP_UNTIL(h, !h.IsActive("OverUIRoot/Camera/TutorialPanel"), 120);
    // Two more frames let the tutorial notice the closed window before the operation is asked
    // again.
    h.Step(2);
    EXPECT_TRUE(run(Op::WaitingCloseCompleteWindow));
}

// Pins the lesson's steps in the shipped tutorial table: thirteen rows, numbered from 1, with one
// operation each. A changed order would break the lesson, since some steps wait for what an
// earlier one started.
TEST(GachaTutorialRows, TheLotteryLessonIsOneCompletingOperationPerRow) {
    Qel::TutorialProgressManagementResource table;
    ASSERT_TRUE(table.Read());
    using Op = Qel::TutorialOperationType;
    const Op expected[] = {Op::BeginMaouMessage,       Op::WaitingMaouMessageEnd,
                           Op::GuideFooterMenuButton,  Op::WaitingPushFooterMenuButton,
                           Op::PushedFooterMenuButton, Op::WaitingGacha,
                           Op::SetAllGachaDisabled,    Op::GuideGachaButton,
                           Op::WaitingEndGachaExec,    Op::WaitingGachaAnimationResult,
                           Op::OpenCompleteWindow,     Op::WaitingCloseCompleteWindow,
                           Op::TutorialAllEnd};
    const int state = static_cast<int>(Qel::MainTutorialState::Gacha);
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto* step = table.Get(state, static_cast<int>(i) + 1);
        // Fatal checks here, because the step and its first operation are read right after.
        ASSERT_NE(step, nullptr) << i + 1;
        ASSERT_EQ(step->operations.size(), 1u) << "step " << i + 1;
        EXPECT_EQ(step->operations[0].OperationType, expected[i]) << "step " << i + 1;
    }
    // The row after the last must not exist, so an extra step added to the table is noticed as
    // well.
    EXPECT_EQ(table.Get(state, static_cast<int>(std::size(expected)) + 1), nullptr);
    // The message and the footer guide keep their text and button.
    EXPECT_EQ(table.Get(state, 1)->operations[0].Params, (std::vector<int32_t>{65, 0, 0}));
    EXPECT_EQ(table.Get(state, 3)->operations[0].Params, (std::vector<int32_t>{7}));
}

TEST_F(GachaSceneTest, TutorialGuidesOnlyTheFirstSingleDrawAndEndsTheTutorial) {
    Player(100, 0, 18);
    ASSERT_NO_FATAL_FAILURE(Open());
    // True only if the object exists, carries a button and that button is enabled; a wrong path
    // therefore reads as disabled.
    auto enabled = [&](const std::string& path) {
        eng::GameObject* obj = h.Find(kGrid + path);
        auto* button = obj ? obj->GetComponent<Qel::QelButton>() : nullptr;
        return button && button->IsEnable();
    };
    EXPECT_FALSE(enabled("00/Gold1Button")) << "every draw starts disabled in the tutorial";
    EXPECT_FALSE(h.IsActive(kGrid + std::string("00/RateButton"))) << "no rates in the tutorial";
    bool advanced = false;
    Qel::TutorialProgressData guide(
        {static_cast<int>(Qel::TutorialOperationType::GuideGachaButton)});
    // The guide enables the single draw of the top entry and leaves the ten-draw and the other
    // entries disabled, so the player can make just the draw the lesson is about.
    EXPECT_TRUE(root->RunTutorialOperation(guide, advanced));
    for (const char* path : {"00/Gold1Button", "00/Gold10Button", "01/Gold1Button"})
        EXPECT_EQ(enabled(path), std::string(path) == "00/Gold1Button") << path;

    // Neither a wait of nothing nor the wait for a state the steps never see holds them.
    for (auto op :
         {Qel::TutorialOperationType::WaitTime, Qel::TutorialOperationType::WaitingGacha}) {
        // Reset for each operation, so that a true value comes from this call and not from the one
        // before.
        advanced = false;
        // The second number is the operation's parameter. For WaitTime it is a wait of 0, which
        // must be over at once.
        EXPECT_TRUE(root->RunTutorialOperation(Qel::TutorialProgressData({static_cast<int>(op), 0}),
                                               advanced));
        EXPECT_TRUE(advanced) << static_cast<int>(op);
    }

    Qel::TutorialProgressData end({static_cast<int>(Qel::TutorialOperationType::TutorialAllEnd)});
    // Here false is the expected result, unlike for the other operations: the tutorial is over and
    // the scene is already on its way to the home, so no further step may run.
    EXPECT_FALSE(root->RunTutorialOperation(end, advanced));
    EXPECT_EQ(Qel::TutorialManager::Instance()->GetMainState(),
              Qel::MainTutorialState::MainTutorialEnd);
    EXPECT_EQ(root->GetEndType(), Gacha::EndType::GotoMainMenu);
    // The server has to learn of the finished tutorial, so the request is checked before the home
    // is awaited.
    ASSERT_TRUE(h.StepUntilAnswered());
    EXPECT_TRUE(h.LastSent(Kind::TutorialUpdate).has_value());
    ASSERT_TRUE(h.StepUntilSceneLoaded("MainMenu", 120));
}

}  // namespace
