// The home shop on the harness's scripted server: the item list's rows (one per currency,
// placed and scrolled, their icons, names, colours and sale ends, the lower tapped row
// winning), the purchase dialog by group (titles, what cannot be bought now, shortage at
// the price and one stone less, before and after, the level-up top, success texts), and the
// main page's badges and remaining times.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "core/TimeUtility.h"
#include "core/savedata/GlobalVariable.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gacha_shop/GachaShopComponents.h"
#include "gacha_shop/ShopDialog.h"
#include "gacha_shop/ShopItemList.h"
#include "gacha_shop/ShopMain.h"
#include "gacha_shop/ShopPanelManager.h"
#include "gacha_shop/ShopTexts.h"
#include "gacha_shop/ShopStones.h"
#include "support/FrameCapture.h"
#include "support/ScreenHarness.h"
#include "title_home/TitleHomeComponents.h"
#include "title_home/home/MainMenu.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"

namespace {

using Qel::BinaryDateTime;
using Qel::MainMenu;
using Qel::PriceKindType;
using Qel::ShopDialog;
using Qel::ShopDialogBtnType;
using Qel::ShopDialogType;
using Qel::ShopMenuType;
using Qel::ShopPanelManager;
using Kind = qeltest::ScreenHarness::Kind;
using Item = Qel::API::Response::Shop::ShopItemInfo;
using Quote = Qel::API::Response::Shop::ShopBuyApiResponse;
using ShopData = Qel::API::Response::Shop::ShopDataApiResponse;

// Ticks in one second. The end times below are built by adding multiples of it to the ticks of the
// current time.
constexpr int64_t kSecond = 10'000'000;

// Every item gets itemid 1, so tests tell rows apart by price or name. A price of "0" means that
// the item is not sold in that currency, and a saleend of "0" that no sale end is shown.
Item MakeItem(const char* type, const char* gold, const char* silver, const char* name = "44Ki",
              const char* discount = "0", const char* limit = "0") {
    Item item;
    item.itemid = "1";
    item.itemtype = type;
    item.gold = gold;
    item.silver = silver;
    item.itemname = name;
    item.discountflg = discount;
    item.limitflg = limit;
    item.effectnum = "2";
    item.effecttime = "60";
    item.saleend = "0";
    return item;
}

// Item names arrive in base64 and the rows show them decoded, so names that a test wants to read
// back are encoded here first.
std::string B64(const std::string& text) {
    return Qel::GlobalVariable::ConvertStringToBase64(text);
}

// Runs the shop inside the real home scene: the home opens it, and the tests then read the panel's
// list, dialog and main page. Many of them fill the list or the dialog directly with made-up data,
// which needs the shop to be open but no quote from the server.
class ShopPanelTest : public ::testing::Test {
protected:
    // The hooks come before the scene is loaded, and the home's answer before the home asks for
    // it. The clock is set only once the home waits, just before the starting stones.
    void SetUp() override {
        Qel::InstallHomePanels();
        Qel::InstallShopHooks();
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        // The home's answer marks the lessons as seen. Otherwise help pictures would come up first
        // and the shop would stop in its Tutorial state instead of reaching Wait.
        h.Answer(Kind::HomeData, R"({"playerinfo":{"name":"まおう","lv":"3","maintutorial":"19",)"
                                 R"("subtutorial":"111111111111111"}})");
        Qel::GlobalVariable::Instance()->IsShowInfoView() = true;
        ASSERT_TRUE(h.LoadScene(MainMenu::kSceneName, 50));
        ASSERT_TRUE(Until([&] { return Waiting(MainMenu::MenuType::Mine); }, "home on the mine"));
        // One instant, taken from the device's clock, becomes both the server time and the base of
        // TimeUtility. The tests compute end times from GetNowTime and expect remaining times that
        // fit them, so the two must agree.
        const BinaryDateTime now = BinaryDateTime::FromUnixMillis(h.Device().utcMillis, 1);
        ASSERT_TRUE(Qel::GlobalVariable::Instance()->SetServerTime(std::to_string(now.ToBinary())));
        Qel::TimeUtility::SetBaseTime(now);
        SetStones(100, 100);
    }
    ::testing::AssertionResult Until(const std::function<bool()>& pred, const std::string& what) {
        return h.StepUntilWithAnswers(pred, what);
    }
    MainMenu* Root() { return eng::Scenes::ActiveRoot<MainMenu>(); }
    // The root is checked first, because this is polled while scenes change and there may be no
    // MainMenu yet.
    bool Waiting(MainMenu::MenuType type) {
        return Root() && Root()->GetState() == MainMenu::Status::Waiting &&
               Root()->GetMenuType() == type;
    }
    // Null until the home has created the panel. Dialog() and List() use the result unchecked, so
    // call them only after OpenMain or OpenPage has succeeded.
    ShopPanelManager* Shop() {
        eng::GameObject* obj = h.Find("OverUIRoot/Camera/ShopPanel");
        return obj ? obj->GetComponent<ShopPanelManager>() : nullptr;
    }
    ShopDialog* Dialog() { return Shop()->Dialog(); }
    Qel::ShopItemList* List() { return Shop()->ItemList(); }
    // The shop open on its main page with list.
    ::testing::AssertionResult OpenMain(const std::string& list) {
        // Scripted before the home is told to open the shop, so that the list request finds its
        // answer.
        h.Answer(Kind::ShopData, list);
        Root()->FadeOutShop(ShopMenuType::None);
        return Until(
            [&] {
                // Both have to rest: the home with the shop as its menu, and the panel in Wait.
                // Shop() is tested in between, as the panel may not exist yet.
                return Waiting(MainMenu::MenuType::Shop) && Shop() &&
                       Shop()->GetState() == ShopPanelManager::State::Wait;
            },
            "shop main page");
    }
    static void SetStones(int gold, int silver) { shoptest::SetStones(gold, silver); }
    static std::string Text(TextID id) { return Qel::Screen::Text(id); }
    static std::string LabelText(eng::ui::Label* label) { return label ? label->Text() : "(none)"; }
    // The dialog's view for group, item, quote and price kind.
    void Show(ShopDialogType type, ShopMenuType group, const Item& item, const Quote& quote,
              PriceKindType kind = PriceKindType::Gold) {
        // SetData comes last, because it builds the view from the five values set before it.
        // Several callers pass an item that lives only as long as the call, so what they read
        // afterwards are labels that SetData has already filled.
        Dialog()->SetDialogType(type);
        Dialog()->SetShopMenuType(group);
        Dialog()->SetShopItemInfo(&item);
        Dialog()->SetShopBuyData(&quote);
        Dialog()->SetPriceKindType(kind);
        Dialog()->SetData();
    }
    std::string Message() { return LabelText(Dialog()->MessageLabel()); }
    // View 2 is the one with the message. It is active both for a refusal and for a success text.
    bool MessageShown() { return Dialog()->View(2) && Dialog()->View(2)->ActiveSelf(); }
    // The shortage line of the select view. The level-up view has its own, read through
    // LevelNotice().
    std::string Notice() { return LabelText(Dialog()->SelectView().GetBottomErrorLabel()); }

    qeltest::ScreenHarness h;
};

// Sets only the prices. The remaining fields stay unset, and each test fills in those that its
// group reads.
Quote PriceQuote(const char* gold, const char* silver) {
    Quote q;
    q.priceinfo = Qel::API::Response::Shop::ShopBuyPriceInfo{"0", gold, silver};
    return q;
}

// An item sold in both currencies takes two rows, gold above silver, and one with both prices at 0
// takes none. The list for a group shows only the items of its type.
TEST_F(ShopPanelTest, ListRowsOnePerCurrencyGoldFirstDownTheGridScrollingFromSixRows) {
    ASSERT_TRUE(OpenMain("{}"));
    Qel::ShopItemList* list = List();
    const struct {
        const char* gold;
        const char* silver;
        std::vector<PriceKindType> rows;
    } cases[] = {
        {"50", "0", {PriceKindType::Gold}},
        {"0", "300", {PriceKindType::Silver}},
        {"50", "300", {PriceKindType::Gold, PriceKindType::Silver}},
        {"0", "0", {}},
    };
    for (const auto& c : cases) {
        // The second item is of type 6 and so does not belong on the reward page. Its prices of 9
        // would add two rows if the list let it through.
        ShopData data;
        data.list = std::vector<Item>{MakeItem("5", c.gold, c.silver), MakeItem("6", "9", "9")};
        list->SetData(ShopMenuType::RewardUp, data);
        ASSERT_EQ(list->GetItemNum(), static_cast<int>(c.rows.size())) << c.gold << "/" << c.silver;
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(list->Row(static_cast<int>(i))->GetPriceKindType(), c.rows[i]);
    }
    // Five rows fit without scrolling and six do not, so these two counts sit on either side of
    // the limit.
    for (int count : {5, 6}) {
        ShopData data;
        data.list = std::vector<Item>(static_cast<size_t>(count), MakeItem("6", "40", "0"));
        list->SetData(ShopMenuType::MiningEnd, data);
        h.Step();
        ASSERT_EQ(list->GetItemNum(), count);
        for (int i = 0; i < count; ++i) {
            // Rows are 150 apart going down: row 0 stands at 0 and row 5 at -750.
            EXPECT_FLOAT_EQ(list->Row(i)->Owner().LocalPosition().y, -150.f * static_cast<float>(i));
            EXPECT_EQ(list->Row(i)->Owner().Name(), std::to_string(i));
        }
        EXPECT_EQ(list->IsScrollBarShown(), count == 6);
        EXPECT_EQ(list->ScrollView()->DragEnabled(), count == 6);
    }
    EXPECT_EQ(LabelText(h.Find("OverUIRoot/Camera/ShopPanel/ItemList/Title")
                            ->GetComponent<eng::ui::Label>()),
              Text(TextID::ID_SHOP_ITEM_LIST_TITLE_MININGEND));
}

// Three recovery items cover a discounted, a limited and an unmarked row. Quotes are then handed
// in by hand, in place of the download that would bring them.
TEST_F(ShopPanelTest, RowsShowThePickLevelTheSplitNameTheColoursAndTheSaleEnd) {
    ASSERT_TRUE(OpenMain("{}"));
    Qel::ShopItemList* list = List();
    ShopData data;
    Item discounted = MakeItem("2", "50", "0", "", "1", "0");
    discounted.itemname = B64("名前\u3000説明");
    // 3 May 2017, 09:05 (UTC).
    const auto saleEnd = Qel::DateTimeOffset::FromWallClock({2017, 5, 3, 9, 5}, 0);
    // The wall-clock date may not convert, so it is checked before being read. The end is then
    // sent as the text of the binary date, the form that saleend takes.
    ASSERT_TRUE(saleEnd);
    discounted.saleend =
        std::to_string(BinaryDateTime::FromUnixMillis(saleEnd->UnixMillis(), 1).ToBinary());
    Item limited = MakeItem("2", "0", "300", "", "0", "1");
    limited.itemname = B64("期間\u3000限定品");
    Item plain = MakeItem("2", "10", "0");
    plain.itemname = B64("そのまま\u3000全部");
    data.list = std::vector<Item>{discounted, limited, plain};
    list->SetData(ShopMenuType::Recovery, data);
    // Announces three quotes, one for each row. They are added in row order, and SetItemToBuyData
    // then gives them to the rows and ends the download state.
    list->SetBuyDataNum(3);
    Quote level;
    level.before = Qel::API::Response::Shop::ShopBuyLevelInfo{"3", "16", "2"};
    list->SetBuyLevelData(level);
    // Both prices of a quote carry the same number, so a row shows its figure whichever currency
    // it reads: 50, 300 and 10 from the top.
    for (const char* price : {"50", "300", "10"}) list->AddBuyData(PriceQuote(price, price));
    list->SetItemToBuyData();
    EXPECT_FALSE(list->IsListDownload());
    auto label = [&](int row, const char* path) {
        return list->Row(row)->Owner().Find(path)->GetComponent<eng::ui::Label>();
    };
    auto* pick = list->Row(0)->Owner().Find("Left/Pickel")->GetComponent<eng::ui::Sprite>();
    // The picture follows the level in the quote's before part, here 3. The plain icon is hidden
    // in its place.
    EXPECT_EQ(pick->SpriteName(), "pickel_03");
    EXPECT_TRUE(pick->Owner().ActiveSelf());
    EXPECT_FALSE(list->Row(0)->Owner().Find("Left/Sprite")->ActiveSelf());
    EXPECT_EQ(LabelText(label(0, "Left/Label")), "100%");
    // The full-width space in a marked item's name divides it: the part before it is the name, the
    // part after it the description.
    EXPECT_EQ(LabelText(label(0, "Right/Name")), "名前");
    EXPECT_EQ(LabelText(label(0, "Right/Description")), "説明");
    EXPECT_EQ(label(0, "Right/Name")->GetColor(), Qel::ShopTexts::kDiscountColor);
    // Month, day, hour and minute are written without leading zeros, so 09:05 on 3 May reads 9:5.
    EXPECT_EQ(LabelText(label(0, "Right/TimeLimit")), "2017-5-3 9:5まで");
    EXPECT_EQ(LabelText(label(0, "Right/Stone/Num")), "50");
    EXPECT_TRUE(list->Row(0)->Owner().Find("Left/Sale")->ActiveSelf());
    EXPECT_EQ(label(1, "Right/Stone/Num")->GetColor(), Qel::ShopTexts::kLimitColor);
    EXPECT_EQ(LabelText(label(1, "Right/Stone/Num")), "300") << "the silver price of the quote";
    EXPECT_EQ(list->Row(1)->Owner().Find("Right/Stone/Sprite")->GetComponent<eng::ui::Sprite>()
                  ->SpriteName(),
              "coin_100_silver");
    EXPECT_EQ(LabelText(label(2, "Right/Name")), "そのまま\u3000全部") << "unmarked: whole";
    // The item's saleend is "0", which leaves the line empty.
    EXPECT_EQ(LabelText(label(2, "Right/TimeLimit")), "");

    // Two rows tapped before the panel reads them: the lower one is taken.
    list->Row(2)->OnClick();
    // The upper row is tapped last on purpose: if the latest tap counted, row 0 would win.
    list->Row(0)->OnClick();
    // A tap only marks its row. The list makes its choice when it is processed.
    list->Process(0.f);
    ASSERT_TRUE(list->IsSelect());
    EXPECT_EQ(list->GetSelectShopItemInfo()->GetName(), "そのまま\u3000全部");
    // The quote has to come from the same row as the item: 10 is the price added third.
    EXPECT_EQ(list->GetSelectItemBuyData()->priceinfo->gold, "10");
    list->ResetSelect();
    EXPECT_FALSE(list->IsSelect());
}

// The item costs 80 gold or 800 silver while the quote says 10, so the title shows which source
// was read. Only the completion names the quote's price.
TEST_F(ShopPanelTest, DialogTitlesByGroupWithTheirHeightAndTheCoinLeftOfTheTitle) {
    ASSERT_TRUE(OpenMain("{}"));
    const struct {
        ShopMenuType group;
        const char* type;
        TextID title;
        const char* num02;
        float height;
    } cases[] = {
        {ShopMenuType::Recovery, "2", TextID::ID_SHOP_DIALOG_RECOVERY_TOP_LABEL, "", 35.f},
        {ShopMenuType::BoxSizeUp, "3", TextID::ID_SHOP_DIALOG_BOXSIZE_TOP_LABEL, "5", 35.f},
        {ShopMenuType::MiningSizeUp, "4", TextID::ID_SHOP_DIALOG_MININGSIZE_TOP_LABEL, "5", 35.f},
        {ShopMenuType::RewardUp, "5", TextID::ID_SHOP_DIALOG_REWOAD_TOP_LABEL, "30", 45.f},
        // The completion is the quote's price, ending every digging slot.
        {ShopMenuType::MiningEnd, "6", TextID::ID_SHOP_DIALOG_MININGEND_ATONCE_All_TOP_LABEL, "", 35.f},
    };
    for (const auto& c : cases) {
        for (PriceKindType kind : {PriceKindType::Gold, PriceKindType::Silver}) {
            Quote q = PriceQuote("10", "10");
            // The second number in the titles: the two size groups take the 5 from expandnum and
            // the reward takes the 30 from effectnum. The item's own effectnum is 2, so a title
            // built from the item would show.
            q.expandnum = "5";
            q.effectnum = "30";
            // Room to buy in every group, with 1 pick against 10 and 1 slot of 100. Without it the
            // dialog would turn into a refusal and the title would not be shown.
            q.beforeaxenum = "1";
            q.afteraxenum = "10";
            q.nowgridnum = "1";
            q.maxgridnum = "100";
            Show(ShopDialogType::Select, c.group, MakeItem(c.type, "80", "800"), q, kind);
            const bool silver = kind == PriceKindType::Silver;
            const char* price = c.group == ShopMenuType::MiningEnd ? "10" : silver ? "800" : "80";
            eng::ui::Label* title = Dialog()->SelectView().GetTopLabel();
            EXPECT_EQ(LabelText(title),
                      Qel::ShopTexts::Format(c.title, Text(silver ? TextID::ID_SILVER_NAME
                                                                  : TextID::ID_GOLD_NAME),
                                             price, c.num02))
                << static_cast<int>(c.group);
            EXPECT_FLOAT_EQ(title->Owner().LocalPosition().y, c.height);
            eng::ui::Sprite* coin = Dialog()->SelectView().GetTopSprite();
            EXPECT_EQ(coin->SpriteName(), silver ? "coin_100_silver" : "coin_100_gold");
            // With the pivot on its right edge, the coin ends where the title begins.
            EXPECT_FLOAT_EQ(coin->pivot.x, 1.f);
            EXPECT_FLOAT_EQ(coin->Owner().LocalPosition().y, c.height - 12.f);
            // Half the printed width is cut to a whole number: a title 301 wide puts the coin's
            // right edge 150 left of the title's middle.
            EXPECT_FLOAT_EQ(coin->Owner().LocalPosition().x,
                            title->Owner().LocalPosition().x -
                                static_cast<float>(static_cast<int>(title->PrintedWidth() / 2.f)));
            EXPECT_TRUE(Dialog()->IsButtonShown(ShopDialogBtnType::Yes));
        }
    }
}

// Each group is put at its limit, and for picks and box also one below it. A refusal replaces the
// question by a message with OK, while a group that can still be bought keeps Yes and the bottom
// question.
TEST_F(ShopPanelTest, WhatCannotBeBoughtNowIsAMessageWithOK) {
    const BinaryDateTime now = Qel::GlobalVariable::Instance()->GetNowTime();
    // One day ahead: 86400 seconds in ticks, added to the present time.
    const std::string tomorrow = std::to_string(BinaryDateTime{now.ticks + 86400 * kSecond, 1}.ToBinary());
    // Both effects are running, so the same shop data covers the reward, which is refused, and the
    // completion, which is not.
    ASSERT_TRUE(OpenMain(R"({"rewardup_end":")" + tomorrow + R"(","shortening_end":")" +
                         tomorrow + R"("})"));
    const struct {
        ShopMenuType group;
        const char* type;
        const char* before;  // picks, or the box or slots now
        const char* after;   // picks the recovery adds, or the maximum
        TextID message;      // ID_SHOP_DIALOG_BOTTOM_CHECK_LABEL: buyable
    } cases[] = {
        {ShopMenuType::Recovery, "2", "10", "10", TextID::ID_SHOP_ERROR_TURUNUM},
        {ShopMenuType::Recovery, "2", "9", "10", TextID::ID_SHOP_DIALOG_BOTTOM_CHECK_LABEL},
        {ShopMenuType::BoxSizeUp, "3", "100", "100", TextID::ID_SHOP_ERROR_BOXSIZE},
        {ShopMenuType::BoxSizeUp, "3", "99", "100", TextID::ID_SHOP_DIALOG_BOTTOM_CHECK_LABEL},
        {ShopMenuType::MiningSizeUp, "4", "5", "5", TextID::ID_SHOP_ERROR_MININGSIZE},
        {ShopMenuType::RewardUp, "5", "", "", TextID::ID_SHOP_ERROR_EFFECT},
        // A running shortening does not stop a completion, which ends digs at once.
        {ShopMenuType::MiningEnd, "6", "", "", TextID::ID_SHOP_DIALOG_BOTTOM_CHECK_LABEL},
    };
    for (const auto& c : cases) {
        Quote q = PriceQuote("10", "0");
        // The same two numbers fill the pick fields and the slot fields. Each group reads its own
        // pair, so one table serves them all.
        q.beforeaxenum = q.nowgridnum = c.before;
        q.afteraxenum = q.maxgridnum = c.after;
        Show(ShopDialogType::Select, c.group, MakeItem(c.type, "10", "0"), q);
        const bool refused = c.message != TextID::ID_SHOP_DIALOG_BOTTOM_CHECK_LABEL;
        SCOPED_TRACE(static_cast<int>(c.group));
        EXPECT_EQ(MessageShown(), refused);
        // The dialog was opened as Select and changes its own type to Message when it refuses.
        EXPECT_EQ(Dialog()->GetShopDialogType(),
                  refused ? ShopDialogType::Message : ShopDialogType::Select);
        EXPECT_EQ(Dialog()->IsButtonShown(ShopDialogBtnType::OK), refused);
        EXPECT_EQ(Dialog()->IsButtonShown(ShopDialogBtnType::Yes), !refused);
        if (refused)
            EXPECT_EQ(Message(), Text(c.message));
        else
            EXPECT_EQ(LabelText(Dialog()->SelectView().GetBottomLabel()), Text(c.message));
    }
    // The box at its top is refused whatever the dialog was opened as.
    Quote full = PriceQuote("10", "0");
    // 300 of 300 slots. The refusal has to come even though LevelUP has a view of its own and does
    // not normally ask about the box.
    full.nowgridnum = full.maxgridnum = "300";
    Show(ShopDialogType::LevelUP, ShopMenuType::BoxSizeUp, MakeItem("3", "10", "0"), full);
    EXPECT_EQ(Message(), Text(TextID::ID_SHOP_ERROR_BOXSIZE));
}

// As with the picks dialog, exactly the price is enough and one stone less is short. The currency
// not chosen is left at 0, which shows that it plays no part in the check.
TEST_F(ShopPanelTest, ShortageAtOneStoneLessForGoldAndSilverAndTheValuesBeforeAndAfter) {
    ASSERT_TRUE(OpenMain("{}"));
    const struct {
        PriceKindType kind;
        int gold, silver;
        bool isShort;
    } cases[] = {
        {PriceKindType::Gold, 50, 0, false},
        {PriceKindType::Gold, 49, 0, true},
        {PriceKindType::Silver, 0, 300, false},
        {PriceKindType::Silver, 0, 299, true},
    };
    for (const auto& c : cases) {
        SetStones(c.gold, c.silver);
        Quote q = PriceQuote("50", "300");
        q.beforeaxenum = "3";
        q.afteraxenum = "10";
        Show(ShopDialogType::Select, ShopMenuType::Recovery, MakeItem("2", "50", "300"), q, c.kind);
        const bool silver = c.kind == PriceKindType::Silver;
        SCOPED_TRACE(std::to_string(c.gold) + "/" + std::to_string(c.silver));
        EXPECT_EQ(Notice(), c.isShort ? Text(silver ? TextID::ID_SHOP_ERROR_SILVER
                                                    : TextID::ID_SHOP_ERROR_GOLD)
                                      : "");
        EXPECT_EQ(Dialog()->IsButtonShown(ShopDialogBtnType::Yes), !c.isShort);
        // Short of either coin, the dialog's own Close leads back.
        EXPECT_EQ(Dialog()->IsButtonShown(ShopDialogBtnType::Close), c.isShort);
        EXPECT_EQ(LabelText(Dialog()->SelectView().GetCenterResultBeforeNumLabel()), "3");
        // 3 picks now and 10 from the recovery make 13. The field afteraxenum is an amount to add.
        EXPECT_EQ(LabelText(Dialog()->SelectView().GetCenterResultAfterNumLabel()), "13");
    }
    // Ample stones, so that the remaining checks are about the numbers shown and not about a
    // shortage.
    SetStones(500, 500);
    Quote box = PriceQuote("80", "0");
    box.nowgridnum = "100";
    box.expandnum = "5";
    box.maxgridnum = "300";
    Show(ShopDialogType::Select, ShopMenuType::BoxSizeUp, MakeItem("3", "80", "0"), box);
    // 100 slots and an expansion of 5 make 105, well under the maximum of 300.
    EXPECT_EQ(LabelText(Dialog()->SelectView().GetCenterResultAfterNumLabel()), "105");
    Quote rental = PriceQuote("100", "0");
    rental.nowgridnum = "2";
    rental.maxgridnum = "5";
    Show(ShopDialogType::Select, ShopMenuType::MiningSizeUp, MakeItem("4", "100", "0"), rental);
    // A rental runs from now, so the expected end is worked out from the same clock that the
    // dialog uses.
    EXPECT_EQ(LabelText(Dialog()->SelectView().GetCenterMiningBetweenLabel()),
              Qel::ShopTexts::RentalEnd(Qel::TimeUtility::GetNowDateTime()));
    EXPECT_EQ(LabelText(Dialog()->SelectView().GetCenterMiningBeforeNumLabel()), "2");
}

// The dig's completion shop: its list sets the price on the item, which the dialog reads
// leniently (no quote needed), and the offer names this slot or every digging slot.
TEST_F(ShopPanelTest, ACompletionPricedByItsListIsCheckedLenientlyAndOffersByItsScope) {
    // The main page needs no items here, because each case gives the dialog its item directly.
    ASSERT_TRUE(OpenMain("{}"));
    // Switches the dialog to the price on the item. The empty quote passed below would otherwise
    // leave it without one.
    Dialog()->SetItemPriced(true);
    const struct {
        PriceKindType kind;
        const char* price;
        const char* scope;
        int gold, freeGold, silver;
        bool isShort;
        TextID offer;
    } cases[] = {
        {PriceKindType::Silver, "100", "0", 0, 0, 100, false,
         TextID::ID_SHOP_DIALOG_MININGEND_ATONCE_TOP_LABEL},
        {PriceKindType::Silver, "100", "1", 0, 0, 99, true,
         TextID::ID_SHOP_DIALOG_MININGEND_ATONCE_All_TOP_LABEL},
        // Paid and free stones count together.
        {PriceKindType::Gold, "50", "0", 20, 30, 0, false,
         TextID::ID_SHOP_DIALOG_MININGEND_ATONCE_TOP_LABEL},
        {PriceKindType::Gold, "50", "0", 20, 29, 0, true,
         TextID::ID_SHOP_DIALOG_MININGEND_ATONCE_TOP_LABEL},
        // A price that does not read is 0: never short.
        {PriceKindType::Gold, "abc", "0", 0, 0, 0, false,
         TextID::ID_SHOP_DIALOG_MININGEND_ATONCE_TOP_LABEL},
        // Any other scope is logged and counts as this slot.
        {PriceKindType::Gold, "5", "7", 0, 5, 0, false,
         TextID::ID_SHOP_DIALOG_MININGEND_ATONCE_TOP_LABEL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.price) + " scope " + c.scope);
        Qel::API::ResponseParam::LoginUserInfo info;
        // The two kinds of gold are stored apart as well as summed. 20 paid and 30 free cover a
        // price of 50, while 20 and 29 fall one short.
        info.paygold = std::to_string(c.gold);
        info.freegold = std::to_string(c.freeGold);
        info.gold = std::to_string(c.gold + c.freeGold);
        info.silver = std::to_string(c.silver);
        Qel::GlobalVariable::Instance()->SetLoginUserInfo(info);
        const bool silver = c.kind == PriceKindType::Silver;
        Item item = MakeItem("6", silver ? "0" : c.price, silver ? c.price : "0");
        // For the completion, effectnum is the scope of the offer: "0" is this slot and "1" is
        // every digging slot.
        item.effectnum = c.scope;
        Show(ShopDialogType::Select, ShopMenuType::MiningEnd, item, Quote{}, c.kind);
        const std::string currency = Text(silver ? TextID::ID_SILVER_NAME : TextID::ID_GOLD_NAME);
        // The price appears as the list wrote it, so "abc" stands in the title even though the
        // check counts it as 0.
        EXPECT_EQ(LabelText(Dialog()->SelectView().GetTopLabel()),
                  Qel::ShopTexts::Format(c.offer, currency, c.price));
        EXPECT_EQ(Notice(), c.isShort ? Text(silver ? TextID::ID_SHOP_ERROR_SILVER
                                                    : TextID::ID_SHOP_ERROR_GOLD)
                                      : "");
        EXPECT_EQ(Dialog()->IsButtonShown(ShopDialogBtnType::Yes), !c.isShort);
        EXPECT_EQ(Dialog()->IsButtonShown(ShopDialogBtnType::No), !c.isShort);
        EXPECT_EQ(Dialog()->IsButtonShown(ShopDialogBtnType::Close), c.isShort);
    }
    // Written by the case with scope 7. The purchase is still offered, so the log is the only
    // trace of the odd value.
    EXPECT_TRUE(h.Log().Contains("!!! invalid effectnum = 7"));
}

// Levels are shown one higher than they are sent: 4 reads as 5 and the next, 5, reads as 6. The
// pictures use the number as sent, pickel_04 and pickel_05.
TEST_F(ShopPanelTest, LevelUpShowsTheNextLevelBelowTheTopAndAMessageAtIt) {
    ASSERT_TRUE(OpenMain("{}"));
    // More than the 120 asked, so when Yes is missing below it is because of the top level and not
    // a shortage.
    SetStones(500, 0);
    for (const char* max : {"6", "5"}) {
        Quote q = PriceQuote("120", "0");
        q.maxaxelv = max;
        q.before = Qel::API::Response::Shop::ShopBuyLevelInfo{"4", "18", "2"};
        q.after = Qel::API::Response::Shop::ShopBuyLevelInfo{"5", "20", "2"};
        Show(ShopDialogType::LevelUP, ShopMenuType::LevelUp, MakeItem("1", "120", "0"), q);
        // The level as shown is what meets the maximum: 4 sent is 5 shown, which is the top when
        // maxaxelv is 5 and one below it when it is 6.
        const bool top = std::string(max) == "5";
        SCOPED_TRACE(max);
        EXPECT_EQ(LabelText(Dialog()->LevelLabel(false, 1)), "5");
        EXPECT_EQ(Dialog()->LevelSprite(false)->SpriteName(), "pickel_04");
        // At the top there is no next level, so its values become "--" and its picture is hidden,
        // although the quote still carries an after part.
        EXPECT_EQ(LabelText(Dialog()->LevelLabel(true, 1)), top ? "--" : "6");
        EXPECT_EQ(LabelText(Dialog()->LevelLabel(true, 3)), top ? "--" : "20");
        EXPECT_EQ(Dialog()->LevelSprite(true)->Owner().ActiveSelf(), !top);
        if (!top) {
            EXPECT_EQ(Dialog()->LevelSprite(true)->SpriteName(), "pickel_05");
        }
        EXPECT_EQ(MessageShown(), top);
        if (top) {
            EXPECT_EQ(Message(), Text(TextID::ID_SHOP_ERROR_LEVELMAX));
        }
        EXPECT_EQ(Dialog()->IsButtonShown(ShopDialogBtnType::Yes), !top);
    }
    // One stone less than the price. The level is far below the maximum of 10, so the shortage is
    // the only thing in the way.
    SetStones(119, 0);
    Quote q = PriceQuote("120", "0");
    q.maxaxelv = "10";
    q.before = Qel::API::Response::Shop::ShopBuyLevelInfo{"0", "10", "1"};
    Show(ShopDialogType::LevelUP, ShopMenuType::LevelUp, MakeItem("1", "120", "0"), q);
    EXPECT_EQ(LabelText(Dialog()->LevelNotice()), Text(TextID::ID_SHOP_ERROR_GOLD));
    EXPECT_FALSE(Dialog()->IsButtonShown(ShopDialogBtnType::Yes));
    EXPECT_TRUE(Dialog()->IsButtonShown(ShopDialogBtnType::Close));
}

// Opening the dialog as Message is what the shop does after a purchase. The group alone then
// decides the text.
TEST_F(ShopPanelTest, SuccessTextsByGroup) {
    ASSERT_TRUE(OpenMain("{}"));
    const std::pair<ShopMenuType, TextID> cases[] = {
        {ShopMenuType::LevelUp, TextID::ID_SHOP_DIALOG_BUY_LEVEL_LABEL},
        {ShopMenuType::Recovery, TextID::ID_SHOP_DIALOG_BUY_RECOVERY_LABEL},
        {ShopMenuType::BoxSizeUp, TextID::ID_SHOP_DIALOG_BUY_BOXSIZE_LABEL},
        {ShopMenuType::MiningSizeUp, TextID::ID_SHOP_DIALOG_BUY_MININGSIZE_LABEL},
        {ShopMenuType::RewardUp, TextID::ID_SHOP_DIALOG_BUY_REWOAD_LABEL},
        {ShopMenuType::MiningEnd, TextID::ID_SHOP_DIALOG_BUY_MININGEND_LABEL},
    };
    for (const auto& [group, text] : cases) {
        Quote bought = PriceQuote("1", "0");
        // A box at its maximum is refused whatever the dialog was opened as, so the numbers must
        // leave room or the box case would show the refusal instead of its success text.
        bought.nowgridnum = "100";
        bought.maxgridnum = "300";
        Show(ShopDialogType::Message, group, MakeItem("1", "1", "0"), bought);
        EXPECT_EQ(Message(), Text(text));
        EXPECT_TRUE(Dialog()->IsButtonShown(ShopDialogBtnType::OK));
        EXPECT_FALSE(Dialog()->IsButtonShown(ShopDialogBtnType::Yes));
    }
}

// A group's badges are gathered from all its items: recovery has one item on sale and another
// limited, and shows both badges. The running effects get a remaining time beside their group.
TEST_F(ShopPanelTest, MainPageBadgesMirroredForSaleAndLimitAndTheRemainingTimes) {
    const BinaryDateTime now = Qel::GlobalVariable::Instance()->GetNowTime();
    // Gives an end time so many seconds from now, in the text form that the shop data uses.
    auto in = [&](int64_t seconds) {
        return std::to_string(BinaryDateTime{now.ticks + seconds * kSecond, 1}.ToBinary());
    };
    // Recovery on sale and limited, box size on sale only, rental limited only.
    ASSERT_TRUE(OpenMain(R"({"list":[)"
                         R"({"itemid":"2","itemtype":"2","gold":"50","discountflg":"1"},)"
                         R"({"itemid":"9","itemtype":"2","gold":"50","limitflg":"1"},)"
                         R"({"itemid":"3","itemtype":"3","gold":"80","discountflg":"1"},)"
                         R"({"itemid":"4","itemtype":"4","gold":"80","limitflg":"1"}],)"
                         R"("rewardup_end":")" + in(26 * 3600) + R"(","shortening_end":")" +
                         in(59 * 60 + 5) + R"("})"));
    Qel::ShopMain* main = Shop()->GetShopMain();
    eng::GameObject* sale = main->SaleBadge(ShopMenuType::Recovery);
    eng::GameObject* limit = main->LimitBadge(ShopMenuType::Recovery);
    ASSERT_TRUE(sale && limit);
    EXPECT_TRUE(sale->ActiveSelf());
    EXPECT_TRUE(limit->ActiveSelf());
    // With both badges up, the limit badge is the sale badge's mirror image through the button's
    // middle, so both coordinates change sign.
    EXPECT_FLOAT_EQ(limit->LocalPosition().x, -sale->LocalPosition().x);
    EXPECT_FLOAT_EQ(limit->LocalPosition().y, -sale->LocalPosition().y);
    // The window is turned to fit the opposite corner.
    EXPECT_FLOAT_EQ(limit->Find("Window")->LocalRotation(), -180.f);
    EXPECT_TRUE(main->SaleBadge(ShopMenuType::BoxSizeUp)->ActiveSelf());
    EXPECT_FALSE(main->LimitBadge(ShopMenuType::BoxSizeUp)->ActiveSelf());
    eng::GameObject* alone = main->LimitBadge(ShopMenuType::MiningSizeUp);
    EXPECT_TRUE(alone->ActiveSelf());
    // Without a sale beside it, the limit badge takes the sale badge's place and is not turned.
    EXPECT_FLOAT_EQ(alone->LocalPosition().x, main->SaleBadge(ShopMenuType::MiningSizeUp)->LocalPosition().x);
    EXPECT_FLOAT_EQ(alone->Find("Window")->LocalRotation(), 0.f);
    EXPECT_FALSE(main->SaleBadge(ShopMenuType::LevelUp)->ActiveSelf());

    EXPECT_TRUE(main->TimeObject(ShopMenuType::RewardUp)->ActiveSelf());
    // 26 hours is more than a day and is shown in whole days, so the remaining 2 hours are
    // dropped.
    EXPECT_EQ(LabelText(main->TimeLabel(ShopMenuType::RewardUp)),
              Qel::ShopTexts::Format(TextID::ID_SHOP_DIALOG_EFFECT_TIME_DAY, "1"));
    // Under an hour the time is minutes and seconds: 3545 seconds read 59:05.
    EXPECT_EQ(LabelText(main->TimeLabel(ShopMenuType::MiningEnd)), "59:05");
    EXPECT_EQ(LabelText(main->GroupButton(ShopMenuType::BoxSizeUp)->Owner().Find("Label")
                            ->GetComponent<eng::ui::Label>()),
              Text(TextID::ID_SHOP_MENU_BTN_BOX_SIZE));
    // Past the end the time is hidden.
    h.Device().utcMillis += (59 * 60 + 6) * 1000;
    h.Step();
    EXPECT_FALSE(main->TimeObject(ShopMenuType::MiningEnd)->ActiveSelf());
    EXPECT_TRUE(main->TimeObject(ShopMenuType::RewardUp)->ActiveSelf());
}

// Renting walks through the items in list order. When each has been recorded as rented, the first
// is offered again, so the result does not run out.
TEST_F(ShopPanelTest, RentalItemIsTheFirstNotRecordedAsRentedElseTheFirst) {
    ASSERT_TRUE(OpenMain(R"({"list":[{"itemid":"41","itemtype":"4","gold":"1"},)"
                         R"({"itemid":"42","itemtype":"4","gold":"1"}]})"));
    auto* global = Qel::GlobalVariable::Instance();
    // The record lives in the global state, so it is emptied before the first item is expected.
    global->ClearRentalMiningItemIdList();
    EXPECT_EQ(Shop()->GetRentableMiningItemInfo()->itemid, "41");
    global->AddRentalMiningItemId(41);
    EXPECT_EQ(Shop()->GetRentableMiningItemInfo()->itemid, "42");
    global->AddRentalMiningItemId(42);
    EXPECT_EQ(Shop()->GetRentableMiningItemInfo()->itemid, "41");
}

}  // namespace

namespace {

// Adds opening the shop straight on one group's page, the way to the quotes that a page asks for
// by itself. It inherits the home, clock and stones from its base.
class ShopPagesTest : public ShopPanelTest {
protected:
    ::testing::AssertionResult OpenPage(ShopMenuType page, const std::string& list) {
        // Only the list is scripted here. A page that asks for quotes needs their answers scripted
        // by the test before this call.
        h.Answer(Kind::ShopData, list);
        Root()->FadeOutShop(page);
        return Until(
            [&] {
                // Wait is reached on a list page and on a dialog page alike, so tests check
                // GetPanel when it matters which one is up.
                return Waiting(MainMenu::MenuType::Shop) && Shop() &&
                       Shop()->GetState() == ShopPanelManager::State::Wait;
            },
            "shop page");
    }
    int Sent(Kind kind) { return h.SentCount(kind); }
};

// The home's completion ends every digging slot at the price the server quoted for the
// longest of them (5 here, the list says 40): the dialog says that price and what it ends,
// offers Yes with just enough stones and the shortage with one fewer, and sends the price it
// showed. Quoted at nothing, no slot digs: the shop says so instead of offering Yes.
TEST_F(ShopPagesTest, TheHomesCompletionIsOfferedCheckedAndSentAtItsQuotedPrice) {
    // No silver price, so the page has a single row. The 40 gold must not show up anywhere below,
    // as the quote replaces it.
    const std::string list = R"({"list":[{"itemid":"6","itemtype":"6","gold":"40","silver":"0",)"
                             R"("effectnum":"1","effecttime":"30"}]})";
    const struct {
        const char* quoted;
        int gold;
        bool yes, message;
    } cases[] = {{"5", 4, false, false}, {"0", 100, false, true}, {"5", 5, true, false}};
    // The successful purchase stands last, since it is the one case that does not lead back to the
    // list or the mine.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.quoted) + " with " + std::to_string(c.gold));
        SetStones(c.gold, 0);
        h.Answer(Kind::ShopBuy, R"({"priceinfo":{"pricekind":"0","gold":")" + std::string(c.quoted) +
                                    R"(","silver":"0"},"effectnum":"1","effecttime":"30"})");
        ASSERT_TRUE(OpenPage(ShopMenuType::MiningEnd, list));
        // The row appears with the list, but its price is settled only when the quote is in. A tap
        // before that would not have the quoted price to show.
        ASSERT_TRUE(Until([&] { return List()->GetItemNum() == 1 && !List()->IsListDownload(); },
                          "the quoted list"));
        List()->Row(0)->OnClick();
        ASSERT_TRUE(Until([&] { return Shop()->GetPanel() == ShopPanelManager::PanelType::Dialog &&
                                       Shop()->GetState() == ShopPanelManager::State::Wait; },
                          "the dialog"));
        // Only the quote of 0 gives the message, even with 100 gold in hand. A shortage keeps the
        // question's view and adds a notice to it.
        EXPECT_EQ(MessageShown(), c.message);
        if (c.message) {
            EXPECT_EQ(Message(), Qel::ShopDialog::kNothingDigs);
        }
        EXPECT_EQ(Dialog()->IsButtonShown(ShopDialogBtnType::Yes), c.yes);
        if (!c.message) {
            EXPECT_EQ(LabelText(Dialog()->SelectView().GetTopLabel()),
                      Qel::ShopTexts::Format(TextID::ID_SHOP_DIALOG_MININGEND_ATONCE_All_TOP_LABEL,
                                             Text(TextID::ID_GOLD_NAME), c.quoted));
        }
        // Short of gold, the home's shop says so, and a tap on its captioned Close leads back.
        if (!c.yes && !c.message) {
            EXPECT_EQ(Notice(), Text(TextID::ID_SHOP_ERROR_GOLD));
            Qel::MenuButton* close = Dialog()->Button(ShopDialogBtnType::Close);
            ASSERT_TRUE(close && Dialog()->IsButtonShown(ShopDialogBtnType::Close));
            // The button needs a caption as well as being shown, or the player would face an empty
            // button.
            EXPECT_FALSE(close->GetText().empty());
            ASSERT_TRUE(h.Tap(close->Owner().HierarchyPath()));
            ASSERT_TRUE(Until(
                [&] { return Shop()->GetPanel() == ShopPanelManager::PanelType::ItemList; },
                "back on the list"));
            // The shop stays open on its list, and the next case opens the page again from there.
            continue;
        }
        if (c.yes) {
            // Counted just before Yes, because the quotes of the earlier cases are in the total as
            // well.
            const int sent = Sent(Kind::ShopBuy);
            h.Answer(Kind::ShopBuy, R"({"playerinfo":{"gold":"0","freegold":"0","paygold":"0"}})");
            h.Answer(Kind::ShopData, list);
            Dialog()->SetSelectButtonType(ShopDialogBtnType::Yes);
            ASSERT_TRUE(Until([&] { return Sent(Kind::ShopBuy) == sent + 1; }, "the purchase"));
            const std::string body = h.LastSent(Kind::ShopBuy)->Json();
            // The purchase carries the 5 that the dialog showed and not the 40 of the list. Grid 0
            // goes with it, as no single slot is meant.
            EXPECT_NE(body.find(R"("gold":"5","silver":"0","buykind":"1","gridid":"0")"),
                      std::string::npos)
                << body;
            ASSERT_TRUE(Until([&] { return Dialog()->GetShopDialogType() == ShopDialogType::Message &&
                                           !Shop()->IsDownload(); },
                              "the success text"));
            continue;  // the last case: its OK leaves for the dig
        }
        // Reached only by the message case, which goes home by the menu so that the next case
        // starts from the mine.
        Root()->MenuInfo()->SetSelectButton(Qel::MenuButtonType::Home);
        ASSERT_TRUE(Until([&] { return Waiting(MainMenu::MenuType::Mine); }, "mine"));
    }
}

// A quoted row shows the quote's duration, not the list's; No on the question answers it
// as a choice (the OK sound) and leaves the list as it was.
TEST_F(ShopPagesTest, AQuotedRowShowsTheQuotesDurationAndNoOnTheQuestionSoundsAsAChoice) {
    // The list says 60 and the quote below says 2880, so the row's label tells which of the two it
    // was made from.
    const std::string list = R"({"list":[{"itemid":"6","itemtype":"6","gold":"40","silver":"0",)"
                             R"("effectnum":"1","effecttime":"60"}]})";
    SetStones(100, 0);
    h.Answer(Kind::ShopBuy, R"({"priceinfo":{"pricekind":"0","gold":"5","silver":"0"},)"
                            R"("effectnum":"1","effecttime":"2880"})");
    ASSERT_TRUE(OpenPage(ShopMenuType::MiningEnd, list));
    ASSERT_TRUE(Until([&] { return List()->GetItemNum() == 1 && !List()->IsListDownload(); },
                      "the quoted list"));
    // The expected text comes from a response holding the same number, so the test does not repeat
    // the wording. It is checked not to be empty, since two empty texts would agree without
    // showing anything.
    Quote quote;
    quote.effecttime = "2880";
    ASSERT_FALSE(quote.GetEffectTime().value_or("").empty());
    EXPECT_EQ(h.Text("OverUIRoot/Camera/ShopPanel/ItemList/ScrollView/Grid/0/Left/Label"),
              quote.GetEffectTime());
    List()->Row(0)->OnClick();
    ASSERT_TRUE(Until([&] { return Shop()->GetPanel() == ShopPanelManager::PanelType::Dialog &&
                                   Shop()->GetState() == ShopPanelManager::State::Wait; },
                      "the dialog"));
    ASSERT_TRUE(Dialog()->IsButtonShown(ShopDialogBtnType::No));
    std::vector<int> sounds;
    // Set only now, so that opening the page and tapping the row are not among the recorded
    // sounds.
    Qel::Screen::SetSePlayer([&](Qel::SE_PUZZLE se) { sounds.push_back(static_cast<int>(se)); });
    Dialog()->SetSelectButtonType(ShopDialogBtnType::No);
    // The result is kept instead of asserted at once: the player refers to the local sounds and
    // must be taken off before a failed assertion can leave the test.
    const bool back = Until(
        [&] { return Shop()->GetPanel() == ShopPanelManager::PanelType::ItemList; },
        "back on the list");
    Qel::Screen::SetSePlayer(nullptr);
    ASSERT_TRUE(back);
    EXPECT_EQ(sounds, std::vector<int>{static_cast<int>(Qel::SE_PUZZLE::SE_MENU_OK)});
    EXPECT_EQ(Sent(Kind::ShopBuy), 1) << "only the quote";
}

// The two single-item pages go straight to the dialog, so without their item they have only a
// message to show. Since no quote is ever scripted, the count of shop_buy requests stays at 0
// throughout.
TEST_F(ShopPagesTest, APageWithoutItsItemShowsWhyAndAsksNoQuote) {
    const struct {
        ShopMenuType page;
        TextID text;
    } cases[] = {
        {ShopMenuType::BoxSizeUp, TextID::ID_SHOP_ERROR_BOXSIZE},
        {ShopMenuType::MiningSizeUp, TextID::ID_SHOP_ERROR_MININGSIZE},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(OpenPage(c.page, R"({"list":[{"itemid":"1","itemtype":"1","gold":"1"}]})"));
        EXPECT_EQ(Shop()->GetPanel(), ShopPanelManager::PanelType::Dialog);
        EXPECT_EQ(Message(), Text(c.text));
        EXPECT_TRUE(Dialog()->IsButtonShown(ShopDialogBtnType::OK));
        EXPECT_EQ(Sent(Kind::ShopBuy), 0);
        Root()->MenuInfo()->SetSelectButton(Qel::MenuButtonType::Home);
        ASSERT_TRUE(Until([&] { return Waiting(MainMenu::MenuType::Mine); }, "back on the mine"));
    }
    // A list page without rows shows the empty list and asks nothing either.
    ASSERT_TRUE(OpenPage(ShopMenuType::RewardUp, R"({"list":[]})"));
    EXPECT_EQ(Shop()->GetPanel(), ShopPanelManager::PanelType::ItemList);
    EXPECT_EQ(List()->GetItemNum(), 0);
    EXPECT_EQ(Sent(Kind::ShopBuy), 0);
}

// The shop button means something different inside the shop: the panel takes it and goes back to
// its main page, while the home stays on the shop.
TEST_F(ShopPagesTest, TheShopButtonFadesTheDialogBackToTheMainPage) {
    h.Answer(Kind::ShopBuy, R"({"priceinfo":{"gold":"80","silver":"0"},"nowgridnum":"100",)"
                            R"("maxgridnum":"300","expandnum":"5"})");
    ASSERT_TRUE(OpenPage(ShopMenuType::BoxSizeUp,
                         R"({"list":[{"itemid":"3","itemtype":"3","gold":"80","silver":"0"}]})"));
    EXPECT_EQ(Shop()->GetPanel(), ShopPanelManager::PanelType::Dialog);
    EXPECT_FALSE(Shop()->IsMain());
    EXPECT_EQ(LabelText(Dialog()->SelectView().GetCenterResultAfterNumLabel()), "105");
    Root()->MenuInfo()->SetSelectButton(Qel::MenuButtonType::Shop);
    // The panel is already in Wait when the button is pressed, so waiting for Wait alone would end
    // at once. Seeing FadeOut first proves that the change has begun.
    ASSERT_TRUE(Until([&] { return Shop()->GetState() == ShopPanelManager::State::FadeOut; },
                      "fading out"));
    ASSERT_TRUE(Until([&] { return Shop()->GetState() == ShopPanelManager::State::Wait; },
                      "main page"));
    EXPECT_TRUE(Shop()->IsMain());
    EXPECT_TRUE(Waiting(MainMenu::MenuType::Shop)) << "the home did not take the button";
}

// The record of rented items decides which rental is offered next, so a purchase that the server
// turned down must not add to it.
TEST_F(ShopPagesTest, ARentalRefusedByTheServerIsNotRecordedAsRented) {
    auto* global = Qel::GlobalVariable::Instance();
    global->ClearRentalMiningItemIdList();
    h.Answer(Kind::ShopBuy, R"({"priceinfo":{"gold":"100","silver":"0"},"nowgridnum":"2",)"
                            R"("maxgridnum":"5","expandnum":"1"})");
    ASSERT_TRUE(OpenPage(ShopMenuType::MiningSizeUp,
                         R"({"list":[{"itemid":"4","itemtype":"4","gold":"100","silver":"0"}]})"));
    ASSERT_TRUE(Dialog()->IsButtonShown(ShopDialogBtnType::Yes));
    // Replaces the success by an error code for the purchase. The quote was already answered when
    // the page opened.
    h.AnswerCode(Kind::ShopBuy, "9999");
    Dialog()->Button(ShopDialogBtnType::Yes)->OnClick();
    // The quote is the first request and the purchase the second.
    ASSERT_TRUE(Until([&] { return Sent(Kind::ShopBuy) == 2; }, "purchase sent"));
    // Gives the refusal time to arrive and be handled. Checking right after sending would pass
    // even if the item were recorded later.
    h.Step(30);
    EXPECT_FALSE(global->IsRentedItemId(4));
    const auto body = h.LastSent(Kind::ShopBuy);
    ASSERT_TRUE(body);
    EXPECT_NE(body->Json().find(R"("buykind":"1","gridid":"0")"), std::string::npos) << body->Json();
}

}  // namespace

namespace {

// Drawn frames: the main page's badges where they stand, and a completion list's gold and
// silver rows with their coins and prices.
TEST_F(ShopPagesTest, TheMainPagesBadgesAndAListsCoinsAreDrawnWhereTheyStand) {
    const BinaryDateTime now = Qel::GlobalVariable::Instance()->GetNowTime();
    const std::string end = std::to_string(BinaryDateTime{now.ticks + 3600 * kSecond, 1}.ToBinary());
    // Box size has a sale only, rental a limit only and reward both, so one frame holds each
    // arrangement of the badges.
    ASSERT_TRUE(OpenMain(R"({"list":[)"
                         R"({"itemid":"3","itemtype":"3","gold":"80","discountflg":"1"},)"
                         R"({"itemid":"4","itemtype":"4","gold":"80","limitflg":"1"},)"
                         R"({"itemid":"5","itemtype":"5","gold":"60","discountflg":"1","limitflg":"1"}],)"
                         R"("rewardup_end":")" + end + R"("})"));
    h.Step(2);
    qeltest::FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    const std::string buttons = "OverUIRoot/Camera/ShopPanel/Main/Buttons/";
    // Beside the badge's caption, inside the badge.
    auto badge = [&](const std::string& path) -> std::optional<eng::Color> {
        const auto at = h.ScreenPointOf(path);
        if (!at) return std::nullopt;
        // 45 to the right of the window's point. The limit badge is not the same colour at both
        // ends, so the side that is sampled matters.
        return frame.At({at->x + 45.f, at->y});
    };
    const auto sale = badge(buttons + "BoxSizeUp/Sale/Window");
    const auto limit = badge(buttons + "MiningSizeUp/Limit/Window");
    ASSERT_TRUE(sale && limit);
    EXPECT_TRUE(qeltest::Near(*sale, 255, 35, 135, 30)) << qeltest::Rgb(*sale);
    // The limit badge's darker end is its right one, unturned.
    EXPECT_TRUE(qeltest::Near(*limit, 20, 140, 140, 20)) << qeltest::Rgb(*limit);
    // Sale and limit on one group: the limit badge opposite, turned half a turn.
    const auto both = h.ScreenPointOf(buttons + "RewardUp/Sale");
    const auto mirrored = h.ScreenPointOf(buttons + "RewardUp/Limit");
    const auto centre = h.ScreenPointOf(buttons + "RewardUp");
    ASSERT_TRUE(both && mirrored && centre);
    // The button's middle lies halfway between the two badges, to within one pixel for rounding.
    EXPECT_NEAR(both->x - centre->x, centre->x - mirrored->x, 1.f);
    EXPECT_NEAR(both->y - centre->y, centre->y - mirrored->y, 1.f);
    // Turned half a turn, its darker end is on the left.
    const auto turned = h.ScreenPointOf(buttons + "RewardUp/Limit/Window");
    ASSERT_TRUE(turned);
    EXPECT_TRUE(qeltest::Near(frame.At({turned->x - 45.f, turned->y}), 20, 140, 140, 20))
        << qeltest::Rgb(frame.At({turned->x - 45.f, turned->y}));
    // The lighter end is now on the right. Together with the darker left end this shows that the
    // badge is turned, which its position alone would not.
    EXPECT_TRUE(qeltest::Near(frame.At({turned->x + 45.f, turned->y}), 30, 200, 200, 20))
        << qeltest::Rgb(frame.At({turned->x + 45.f, turned->y}));
    // The sale badge looks the same as it does alone: only the limit badge gives way when both are
    // up.
    const auto saleOfBoth = badge(buttons + "RewardUp/Sale/Window");
    ASSERT_TRUE(saleOfBoth);
    EXPECT_TRUE(qeltest::Near(*saleOfBoth, 255, 35, 135, 30)) << qeltest::Rgb(*saleOfBoth);
    EXPECT_TRUE(Shop()->GetShopMain()->TimeObject(ShopMenuType::RewardUp)->ActiveInHierarchy());

    Root()->MenuInfo()->SetSelectButton(Qel::MenuButtonType::Home);
    ASSERT_TRUE(Until([&] { return Waiting(MainMenu::MenuType::Mine); }, "mine"));
    // One quote for each row, taken in row order: the gold row gets 40, and the silver row the one
    // whose gold is 0. Both say 300 silver.
    for (const char* gold : {"40", "0"})
        h.Answer(Kind::ShopBuy, std::string(R"({"priceinfo":{"gold":")") + gold +
                                    R"(","silver":"300"},"effecttime":"30"})");
    ASSERT_TRUE(OpenPage(ShopMenuType::MiningEnd,
                         R"({"list":[{"itemid":"6","itemtype":"6","gold":"40","silver":"300",)"
                         R"("limitflg":"1","itemname":"5Y2z5pmC44CA5a6M5LqG"}]})"));
    // One item sold in both currencies, so gold is row 0 and silver row 1.
    ASSERT_EQ(List()->GetItemNum(), 2);
    h.Step(2);
    // The same capture object is used again, so from here the points are read from the list's
    // frame and no longer from the main page's.
    ASSERT_TRUE(frame.Capture());
    const std::string grid = "OverUIRoot/Camera/ShopPanel/ItemList/ScrollView/Grid/";
    const auto goldCoin = frame.AtObject(grid + "0/Right/Stone/Sprite");
    const auto silverCoin = frame.AtObject(grid + "1/Right/Stone/Sprite");
    ASSERT_TRUE(goldCoin && silverCoin);
    EXPECT_TRUE(qeltest::Near(*goldCoin, 240, 200, 40, 30)) << qeltest::Rgb(*goldCoin);
    EXPECT_TRUE(qeltest::Near(*silverCoin, 200, 200, 210, 30)) << qeltest::Rgb(*silverCoin);
    EXPECT_EQ(LabelText(List()->Row(0)->Owner().Find("Right/Stone/Num")->GetComponent<eng::ui::Label>()),
              "40");
    EXPECT_EQ(LabelText(List()->Row(1)->Owner().Find("Right/Stone/Num")->GetComponent<eng::ui::Label>()),
              "300");
    // The item's limitflg colours the silver row too, as both rows come from the same item.
    EXPECT_EQ(List()->Row(1)->Owner().Find("Right/Name")->GetComponent<eng::ui::Label>()->GetColor(),
              Qel::ShopTexts::kLimitColor);
    const auto icon = frame.AtObject(grid + "0/Left/Sprite");
    ASSERT_TRUE(icon);
    EXPECT_GT(icon->B8(), icon->R8()) << "the completion icon's blue disc: " << qeltest::Rgb(*icon);
    // The picture is saved only when the variable names a folder. Without it the test leaves no
    // file behind.
    if (const char* out = std::getenv("QEL_TEST_FRAMES")) frame.Save(std::string(out) + "/shop_list.png");
}

}  // namespace

namespace {

TEST_F(ShopPagesTest, TheShopsHelpPicturesShowOnceAndTheirCloseLeadsToThePage) {
    ASSERT_TRUE(Qel::TutorialManager::Instance());
    // Every lesson seen but the shop's.
    Qel::TutorialManager::Instance()->SetSubState(Qel::TutorialType::SubShop, false);
    h.Answer(Kind::ShopData, "{}");
    // OpenMain is not used, because it waits for the panel's Wait state and the pictures hold the
    // panel in Tutorial first.
    Root()->FadeOutShop(ShopMenuType::None);
    ASSERT_TRUE(Until([&] { return Shop() && Shop()->GetState() == ShopPanelManager::State::Tutorial; },
                      "the help pictures"));
    const auto* pictures = Qel::TutorialManager::Instance()->PanelObject();
    ASSERT_NE(pictures, nullptr);
    ASSERT_TRUE(Until(
        [&] {
            // Close is pressed on each step in which it is there and active, so the wait does not
            // depend on when it appears or how often it has to be pressed.
            if (eng::GameObject* close = h.Find("OverUIRoot/Camera/TutorialPanel/CloseBtn");
                close && close->ActiveInHierarchy())
                if (auto* b = close->GetComponent<Qel::MenuButton>()) b->OnClick();
            return Shop()->GetState() == ShopPanelManager::State::Wait;
        },
        "the page after the pictures"));
    // The lesson is now recorded as seen, which is what keeps the pictures from coming up at the
    // next visit.
    EXPECT_TRUE(Qel::TutorialManager::Instance()->IsSubState(Qel::TutorialType::SubShop));
}

}  // namespace
