// The pick purchase dialog on the harness's scripted server: the list then the first
// recovery's quote, the picks before and after, the purchase at grid 0 with its success text,
// the shortage at the price and one stone less with Close and the back key, the silver button
// greyed without silver (drawn grey), a stray tap back to the price choice, the quote callback
// before the confirmation, full picks refused, and a list without a recovery.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/savedata/GlobalVariable.h"
#include "core/sound/SePuzzle.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "gacha_shop/GachaShopComponents.h"
#include "gacha_shop/PickBuyDialog.h"
#include "gacha_shop/ShopStones.h"
#include "gacha_shop/ShopTexts.h"
#include "support/FrameCapture.h"
#include "support/ScreenHarness.h"
#include "ui/MenuButton.h"
#include "ui/PickBuyDialogHook.h"
#include "ui/ScreenServices.h"

namespace {

using Qel::PickBuyDialog;
using Qel::PriceKindType;
using Qel::SE_PUZZLE;
using Kind = qeltest::ScreenHarness::Kind;
using DialogState = Qel::DialogBoxManager::State;

// The first entry has itemtype 1 and is passed over. Two entries have itemtype 2, so the tests can
// tell that the dialog takes the first of them (itemid 2 at 50 gold or 300 silver) and not the
// cheaper itemid 7.
constexpr const char* kPickList =
    R"({"list":[{"itemid":"1","itemtype":"1","gold":"120","silver":"300"},)"
    R"({"itemid":"2","itemtype":"2","gold":"50","silver":"300"},)"
    R"({"itemid":"7","itemtype":"2","gold":"10","silver":"10"}]})";

// The scene is a bare camera with an empty holder. The dialog is reached two ways: through its
// handle, as a screen would drive it, and through the component, whose buttons and labels the
// tests read. Requests go to the harness, which answers with what a test has scripted beforehand.
class PickBuyDialogTest : public ::testing::Test {
protected:
    // The sound player goes in before the dialog is made, so sounds is filled from the start. The
    // scene must exist before MakePickBuyDialog, which is given the holder made in it.
    void SetUp() override {
        Qel::InstallShopHooks();
        Qel::Screen::SetSePlayer([this](SE_PUZZLE se) { sounds.push_back(se); });
        // The object names matter: the tests tap and sample by paths such as "UI
        // Root/Camera/PickBuyDialog/PickBuyDialog/Panel". The first PickBuyDialog there is this
        // holder, the second the dialog's own object under it.
        ASSERT_TRUE(h.BuildScene([this] {
            eng::GameObject* root = eng::GameObject::Create("UI Root");
            eng::GameObject* cam = eng::GameObject::Create("Camera", root);
            cam->AddComponent<eng::Camera>();
            cam->AddComponent<eng::ui::UICamera>();
            holder = eng::GameObject::Create("PickBuyDialog", cam);
        }));
        handle = Qel::MakePickBuyDialog(holder);
        handle->Initialize();
        handle->DispOff();
        // The component sits on a child that bears the holder's name, so it is looked up from the
        // holder once the handle has been initialized.
        dialog = holder->Find(std::string("PickBuyDialog"))->GetComponent<PickBuyDialog>();
        ASSERT_NE(dialog, nullptr);
        // Enough for either price in kPickList (50 gold, 300 silver), so a test that sets no
        // stones of its own is not short.
        SetStones(100, 1000);
    }
    // The player set in SetUp captures this fixture and is held outside it, so it has to go before
    // the fixture does.
    void TearDown() override { Qel::Screen::SetSePlayer({}); }
    static void SetStones(int gold, int silver) { shoptest::SetStones(gold, silver); }
    ::testing::AssertionResult Until(const std::function<bool()>& pred, const std::string& what) {
        return h.StepUntilWithAnswers(pred, what);
    }
    // The price choice shown and waiting.
    ::testing::AssertionResult Open(const std::string& list = kPickList) {
        // The answer is scripted before the download starts, so that it is there when the request
        // arrives.
        h.Answer(Kind::ShopData, list);
        handle->DownloadStart(nullptr);
        return Until([&] { return dialog->GetState() == DialogState::Wait; }, "price choice");
    }
    // The confirmation for the price kind, faded in, from a quote of picks before and after.
    ::testing::AssertionResult Confirm(PriceKindType kind, const char* before = "5",
                                       const char* after = "30") {
        // The quote carries both prices, 50 and 300, whichever kind is asked for, and they match
        // itemid 2 in kPickList. The field afteraxenum holds the picks that the recovery adds, not
        // the total: 5 before and 30 here is shown as 35.
        h.Answer(Kind::ShopBuy,
                 std::string(R"({"priceinfo":{"pricekind":"0","gold":"50","silver":"300"},)") +
                     R"("beforeaxenum":")" + before + R"(","afteraxenum":")" + after + R"("})");
        (kind == PriceKindType::Gold ? dialog->YesButton() : dialog->NoButton())->OnClick();
        // The state alone is not enough, since the panel can still be fading in when BuyCheck is
        // reached. Waiting for both lets a test tap or press back straight away.
        return Until(
            [&] { return dialog->GetState() == DialogState::BuyCheck && !dialog->IsPanelFading(); },
            "confirmation");
    }
    // A missing label gives "(none)", so it cannot pass for one that is there with an empty text.
    static std::string Text(eng::ui::Label* l) { return l ? l->Text() : "(none)"; }
    // A missing button counts as not shown, so EXPECT_FALSE(Shown(...)) also holds for a button
    // that does not exist.
    static bool Shown(Qel::MenuButton* b) { return b && b->IsEnable(); }
    int Count(SE_PUZZLE se) {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), se));
    }

    // Declared first and so destroyed last: the handle below goes while the harness is still
    // there.
    qeltest::ScreenHarness h;
    eng::GameObject* holder = nullptr;
    std::unique_ptr<Qel::PickBuyDialogHandle> handle;
    // Not owned. It points into the scene and has to be fetched again whenever the handle is
    // replaced.
    PickBuyDialog* dialog = nullptr;
    std::vector<SE_PUZZLE> sounds;
};

// Walks one purchase from the list to the closed box and checks both shop_buy requests on the way:
// the quote, with buykind 0, and the purchase, with buykind 1.
TEST_F(PickBuyDialogTest, TheListThenTheFirstRecoverysQuoteThenAPurchaseAtGridZero) {
    ASSERT_TRUE(Qel::IsPickBuyDialogInstalled());
    ASSERT_TRUE(Open());
    // Only the list has been asked for so far. The quote waits until a price is pressed.
    EXPECT_EQ(h.SentPaths(), (std::vector<std::string>{"shop_data"}));
    EXPECT_EQ(Text(dialog->GoldCaption()), "×50");
    EXPECT_EQ(Text(dialog->SilverCaption()), "×300");
    EXPECT_EQ(Text(dialog->TextLabel()), Qel::Screen::Text(TextID::ID_PARTY_SEL_NOT_ENOUGH_PICK));
    ASSERT_TRUE(Confirm(PriceKindType::Gold));
    EXPECT_EQ(Count(SE_PUZZLE::SE_MENU_OK), 1);
    const auto quote = h.LastSent(Kind::ShopBuy);
    ASSERT_TRUE(quote);
    EXPECT_NE(quote->Json().find(R"("itemid":"2","itemtype":"2")"), std::string::npos);
    EXPECT_NE(quote->Json().find(R"("buykind":"0")"), std::string::npos);
    EXPECT_EQ(Text(dialog->BeforeNumLabel()), "5");
    // 5 picks before and 30 added by the recovery make 35.
    EXPECT_EQ(Text(dialog->AfterNumLabel()), "35");
    EXPECT_EQ(Text(dialog->TitleLabel()),
              Qel::ShopTexts::Format(TextID::ID_SHOP_DIALOG_RECOVERY_TOP_LABEL,
                                     Qel::Screen::Text(TextID::ID_GOLD_NAME), "50"));
    EXPECT_TRUE(Shown(dialog->BuyCheckYes()));
    EXPECT_FALSE(Shown(dialog->BuyCheckClose()));

    // The status after paying: 100 gold less 50 leaves 50, silver is untouched, and the picks are
    // the 35 that the confirmation promised.
    h.Answer(Kind::ShopBuy, R"({"playerinfo":{"freegold":"50","paygold":"0","gold":"50",)"
                            R"("silver":"1000","axe":"35"}})");
    dialog->BuyCheckYes()->OnClick();
    ASSERT_TRUE(Until([&] { return dialog->GetState() == DialogState::Wait; }, "success text"));
    const auto bought = h.LastSent(Kind::ShopBuy);
    // Only the chosen currency carries its price. The other one is sent as 0, although the quote
    // named 300 silver.
    EXPECT_NE(bought->Json().find(R"("gold":"50","silver":"0","buykind":"1","gridid":"0")"),
              std::string::npos)
        << bought->Json();
    EXPECT_EQ(Text(dialog->TextLabel()),
              Qel::Screen::Text(TextID::ID_SHOP_DIALOG_BUY_RECOVERY_LABEL));
    EXPECT_TRUE(Shown(dialog->EtcButton()));
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetGold(), 50u)
        << "the stored status is the answer's";
    // The success text keeps the box open. It ends only after its OK has been pressed.
    EXPECT_FALSE(handle->IsEnd());
    dialog->EtcButton()->OnClick();
    ASSERT_TRUE(Until([&] { return handle->IsEnd(); }, "closed"));
}

// Each currency is tried with exactly the price and with one stone less: 50 gold is enough and 49
// is short, 300 silver is enough and 299 is short. The other currency stays ample, so only the
// chosen one can cause the shortage.
TEST_F(PickBuyDialogTest, ShortAtOneStoneLessShowsTheNoticeAndCloseWhichTheBackKeyPresses) {
    const struct {
        PriceKindType kind;
        int gold, silver;
        bool isShort;
        TextID notice;
    } cases[] = {
        {PriceKindType::Gold, 50, 1000, false, TextID::ID_SHOP_ERROR_GOLD},
        {PriceKindType::Gold, 49, 1000, true, TextID::ID_SHOP_ERROR_GOLD},
        {PriceKindType::Silver, 100, 300, false, TextID::ID_SHOP_ERROR_SILVER},
        {PriceKindType::Silver, 100, 299, true, TextID::ID_SHOP_ERROR_SILVER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + "/" + std::to_string(c.silver));
        SetStones(c.gold, c.silver);
        // Taken anew in each round, because the harness keeps counting over the whole test.
        const size_t sent = h.SentPaths().size();
        ASSERT_TRUE(Open());
        ASSERT_TRUE(Confirm(c.kind));
        EXPECT_EQ(dialog->GetSelectPriceKind(), c.kind);
        EXPECT_EQ(Shown(dialog->BuyCheckYes()), !c.isShort);
        EXPECT_EQ(Shown(dialog->BuyCheckNo()), !c.isShort);
        EXPECT_EQ(Shown(dialog->BuyCheckClose()), c.isShort);
        EXPECT_EQ(Text(dialog->NoticeLabel()), c.isShort ? Qel::Screen::Text(c.notice) : "");
        if (c.isShort) {
            EXPECT_EQ(
                Text(
                    dialog->BuyCheckClose()->Owner().Find("Label")->GetComponent<eng::ui::Label>()),
                Qel::Screen::Text(TextID::ID_ERROR_CLOSE));
        }
        // The back key presses Close when short, No otherwise: both lead back.
        h.PressBack();
        // Waits for the fade as well, so that the box is at rest before InfoButton is pressed
        // below.
        ASSERT_TRUE(Until(
            [&] { return dialog->GetState() == DialogState::Wait && !dialog->IsPanelFading(); },
            "price choice again"));
        // The two requests are the list and the quote.
        EXPECT_EQ(h.SentPaths().size(), sent + 2) << "nothing bought";
        // Out through the box's own close.
        dialog->InfoButton()->OnClick();
        ASSERT_TRUE(Until([&] { return handle->IsEnd(); }, "closed"));
        // Puts the ended box away, since the next round opens the same handle again.
        handle->DispOff();
    }
}

// The silver button goes grey only when there is no silver at all. A single stone, far below the
// price of 300, still leaves it live, and the shortage is then left to the confirmation.
TEST_F(PickBuyDialogTest, WithoutSilverTheSilverButtonIsGreyAndIgnoresTouches) {
    for (int silver : {0, 1}) {
        SetStones(100, silver);
        ASSERT_TRUE(Open());
        Qel::MenuButton* no = dialog->NoButton();
        const bool grey = silver == 0;
        auto* window = no->Owner().Find("Window")->GetComponent<eng::ui::Sprite>();
        EXPECT_EQ(window->GetColor(),
                  (grey ? PickBuyDialog::kGreyButtonColor : PickBuyDialog::kButtonColor).ToColor());
        EXPECT_EQ(no->Owner().Find("Label")->GetComponent<eng::ui::Label>()->GetColor(),
                  grey ? PickBuyDialog::kGreyTextColor.ToColor() : eng::Color::White());
        // The price stays readable on the grey button too.
        EXPECT_EQ(Text(dialog->SilverCaption()), "×300");
        EXPECT_EQ(no->IsEnableTouch(), !grey);
        if (grey) {
            qeltest::FrameCapture frame(h);
            ASSERT_TRUE(frame.Capture());
            const auto at =
                frame.AtObject("UI Root/Camera/PickBuyDialog/PickBuyDialog/Panel/NoBtn/Window");
            ASSERT_TRUE(at);
            const auto gold =
                frame.AtObject("UI Root/Camera/PickBuyDialog/PickBuyDialog/Panel/YesBtn/Window");
            EXPECT_TRUE(qeltest::Differs(at, gold))
                << qeltest::Rgb(*at) << " " << qeltest::Rgb(*gold);
            // Being different from the gold button is not enough, as another shade of blue would
            // differ as well. The low blue value rules that out.
            EXPECT_LT(at->B8(), 110)
                << "grey, not the blue of the gold button: " << qeltest::Rgb(*at);
            // A real tap and not OnClick, because whether the button takes touches is what is
            // being checked.
            ASSERT_TRUE(h.Tap("UI Root/Camera/PickBuyDialog/PickBuyDialog/Panel/NoBtn"));
            // A few frames, so that a tap taken by mistake would have time to change the state.
            h.Step(5);
            EXPECT_EQ(dialog->GetState(), DialogState::Wait)
                << "a touch on the grey button does nothing";
        } else {
            ASSERT_TRUE(h.Tap("UI Root/Camera/PickBuyDialog/PickBuyDialog/Panel/NoBtn"));
            // No quote is scripted here, so reaching the connecting state is already proof that
            // the tap was taken.
            ASSERT_TRUE(Until(
                [&] {
                    return dialog->GetState() == DialogState::BuyCheckConnect ||
                           dialog->GetState() == DialogState::BuyCheck;
                },
                "the silver quote"));
        }
        // Each round gets a new dialog, because the live round leaves this one in the middle of a
        // quote. The pointer in dialog is stale from here until it is fetched again below.
        handle.reset();
        handle = Qel::MakePickBuyDialog(holder);
        handle->Initialize();
        h.Step();  // the old dialog has gone with its handle
        ASSERT_EQ(holder->Children().size(), 1u);
        dialog = holder->Children().back()->GetComponent<PickBuyDialog>();
        ASSERT_NE(dialog, nullptr);
    }
}

// The callback reads the confirmation panel's alpha at the moment it is called. An alpha of 0
// shows that it ran before the panel began to appear.
TEST_F(PickBuyDialogTest, AStrayTapReturnsToThePriceChoiceAndTheQuoteCallbackComesFirst) {
    bool calledBeforeShown = false;
    int calls = 0;
    handle->SetDownloadCallback([&] {
        ++calls;
        calledBeforeShown = dialog->BuyCheckPanel()->Alpha() == 0.f;
    });
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Confirm(PriceKindType::Gold));
    // Once for the list and the quote together.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(calledBeforeShown);
    // Drops the sound of choosing the price, so that only the stray tap is heard.
    sounds.clear();
    h.TapAt({40.f, 1200.f});  // far from every button
    ASSERT_TRUE(Until([&] { return dialog->GetState() == DialogState::Wait; }, "price choice"));
    EXPECT_EQ(Count(SE_PUZZLE::SE_MENU_CANCEL), 1);
    // The list and the quote: the stray tap sent nothing.
    EXPECT_EQ(h.SentPaths().size(), 2u);
}

// With 40 picks against a recovery of 30 there is nothing to gain, so the dialog shows "-" for the
// result and offers only Close. The second half opens a list that has no itemtype 2 at all.
TEST_F(PickBuyDialogTest, PicksAlreadyAtTheRecoveryAreNotBoughtAndNoRecoveryEndsWithAMessage) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Confirm(PriceKindType::Gold, "40", "30"));
    EXPECT_EQ(Text(dialog->AfterNumLabel()), "-");
    EXPECT_EQ(Text(dialog->NoticeLabel()), Qel::Screen::Text(TextID::ID_SHOP_ERROR_TURUNUM));
    EXPECT_FALSE(Shown(dialog->BuyCheckYes()));
    EXPECT_TRUE(Shown(dialog->BuyCheckClose()));
    dialog->BuyCheckClose()->OnClick();
    ASSERT_TRUE(
        Until([&] { return dialog->GetState() == DialogState::Wait && !dialog->IsPanelFading(); },
              "back"));
    dialog->InfoButton()->OnClick();
    ASSERT_TRUE(Until([&] { return handle->IsEnd(); }, "closed"));
    handle->DispOff();

    const size_t sent = h.SentPaths().size();
    // Its only entry has itemtype 1, so there is no recovery to ask a quote for.
    h.Answer(Kind::ShopData, R"({"list":[{"itemid":"1","itemtype":"1","gold":"1"}]})");
    handle->DownloadStart(nullptr);
    ASSERT_TRUE(Until([&] { return dialog->GetState() == DialogState::Wait; }, "message"));
    // The text is the one that the price choice shows too. The buttons tell the two apart: OK
    // here, and no gold button.
    EXPECT_EQ(Text(dialog->TextLabel()), Qel::Screen::Text(TextID::ID_PARTY_SEL_NOT_ENOUGH_PICK));
    EXPECT_TRUE(Shown(dialog->EtcButton()));
    EXPECT_FALSE(Shown(dialog->YesButton()));
    dialog->EtcButton()->OnClick();
    ASSERT_TRUE(Until([&] { return handle->IsEnd(); }, "ended"));
    EXPECT_EQ(h.SentPaths().size(), sent + 1) << "the list, no quote of nothing";
}

}  // namespace

// A purchase whose answer was lost, retried from the request error dialog: the success text's
// OK must take a plain tap as it does on the first try, and the price choice's Close under it
// none. The error dialog holds every menu button while it is up, over buttons the purchase had
// switched off, and the success text switches some of them on again.
TEST_F(PickBuyDialogTest, APurchaseRetriedAfterALostAnswerEndsAsTheFirstSuccessDoes) {
    constexpr const char* kPanel = "UI Root/Camera/PickBuyDialog/PickBuyDialog/Panel/";
    constexpr const char* kErrorButtons = "GlobalInstance/ApiView/Dialog/Body/";
    // Looks for the retry caption on both sides, so the test does not depend on where the error
    // dialog puts it. The result is empty while neither button is up.
    auto retryButton = [&]() -> std::string {
        for (const char* side : {"ButtonLeft", "ButtonRight"}) {
            const std::string path = std::string(kErrorButtons) + side;
            if (h.IsActive(path) && h.Text(path + "/Label") == "リトライ") return path;
        }
        return {};
    };
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Confirm(PriceKindType::Gold));
    // The failed answer is queued ahead of the good one, so the first purchase gets the 500 and
    // its retry gets the success.
    h.Peer().Queue("shop_buy", apitest::Answer{500, "lost", false});
    h.Answer(Kind::ShopBuy, R"({"playerinfo":{"freegold":"50","paygold":"0","gold":"50",)"
                            R"("silver":"1000","axe":"35"}})");
    ASSERT_TRUE(h.Tap("UI Root/Camera/PickBuyDialog/PickBuyDialog/BuyCheckPanel/Btn/Yes"));
    std::string retry;
    // The predicate also stores the path it found, so retry is ready to be tapped once the wait
    // ends.
    ASSERT_TRUE(
        Until([&] { return !(retry = retryButton()).empty(); }, "the request error dialog"));
    h.Step(10);  // faded in
    ASSERT_TRUE(h.Tap(retry));
    ASSERT_TRUE(Until([&] { return dialog->GetState() == DialogState::Wait; }, "success text"));
    h.Step(10);  // the error dialog has faded out and let go
    EXPECT_EQ(h.SentCount(Kind::ShopBuy), 3) << "the quote, the lost purchase, its retry";
    EXPECT_EQ(Text(dialog->TextLabel()),
              Qel::Screen::Text(TextID::ID_SHOP_DIALOG_BUY_RECOVERY_LABEL));
    Qel::MenuButton* ok = dialog->EtcButton();
    EXPECT_TRUE(ok->IsEnableTouch());
    EXPECT_FALSE(h.IsActive(std::string(kPanel) + "EtcBtn/DisableMask")) << "the OK is not greyed";
    EXPECT_FALSE(dialog->InfoButton()->IsEnableTouch()) << "the hidden Close takes no tap";
    EXPECT_FALSE(h.IsActive(std::string(kPanel) + "InfoBtn/DisableMask"));
    // OnClick would not show whether touches had been switched on again, so the OK gets a real
    // tap.
    ASSERT_TRUE(h.Tap(std::string(kPanel) + "EtcBtn"));
    ASSERT_TRUE(Until([&] { return handle->IsEnd(); }, "closed by its OK"));
    EXPECT_EQ(dialog->GetSelectButton(), Qel::DialogBoxManager::SelectBtn::Yes);
}
