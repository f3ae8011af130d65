// The home shop against the local game server: opening a list page asks the list and every
// row's quote (a recovery list the pick-axe level first) before it fades in, the main page
// only the list; a purchase holds the dialog until its answer, the new list and the new
// quotes are in, then shows its success text and the new stones; a dig completion bought
// leaves for the dig, a refused one returns to the list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HomePanelFixture.h"
#include "core/TextID.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "gacha_shop/GachaShopComponents.h"
#include "gacha_shop/ShopDialog.h"
#include "gacha_shop/ShopItemList.h"
#include "gacha_shop/ShopMain.h"
#include "gacha_shop/ShopPanelManager.h"
#include "gacha_shop/ShopTexts.h"
#include "title_home/home/MainMenu.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/TutorialManager.h"

namespace {

using Qel::MainMenu;
using Qel::ShopDialogBtnType;
using Qel::ShopMenuType;
using Qel::ShopPanelManager;
using Panel = ShopPanelManager::PanelType;
using ShopState = ShopPanelManager::State;

constexpr int64_t kShopTicksPerSecond = 10'000'000;

class HomeShopTest : public apptest::HomePanelFixture {
protected:
    void SetUp() override {
        HomePanelFixture::SetUp();
        if (HasFatalFailure()) return;
        Qel::InstallShopHooks();
    }
    ShopPanelManager* Shop() {
        eng::GameObject* host = h.Find("OverUIRoot/Camera/ShopPanel");
        return host ? host->GetComponent<ShopPanelManager>() : nullptr;
    }
    ::testing::AssertionResult ReachRichHome(nlohmann::json state = nlohmann::json::object()) {
        state["maxbox"] = "100";
        auto reached = ReachHome([&] { return state; });
        // The shop's help pictures were seen before.
        if (auto* tutorial = Qel::TutorialManager::Instance())
            tutorial->SetSubState(Qel::TutorialType::SubShop, true);
        return reached;
    }
    void SetStones(int gold, int silver) {
        server->Control("POST", "account",
                        {{"status",
                          {{"freegold", std::to_string(gold)},
                           {"paygold", "0"},
                           {"gold", std::to_string(gold)},
                           {"silver", std::to_string(silver)}}}});
    }
    ::testing::AssertionResult OpenPage(ShopMenuType page) {
        Root()->FadeOutShop(page);
        return AwaitShopWaiting("shop page");
    }
    ::testing::AssertionResult AwaitShopWaiting(std::string_view what) {
        return Await(
            [&] {
                return Root()->GetState() == MainMenu::Status::Waiting &&
                       Root()->GetMenuType() == MainMenu::MenuType::Shop && Shop() &&
                       Shop()->GetState() == ShopState::Wait;
            },
            what);
    }
    std::string MessageText() {
        eng::ui::Label* label = Shop()->Dialog()->MessageLabel();
        return label ? label->Text() : "<none>";
    }
    // In seconds from the game's now, as the server stores it (plain ticks).
    int64_t In(int64_t seconds) {
        return Qel::GlobalVariable::Instance()->GetNowTime().ticks + seconds * kShopTicksPerSecond;
    }
};

TEST_F(HomeShopTest, AListPageAsksTheListAndEveryQuoteBeforeItFadesInTheMainPageOnlyTheList) {
    ASSERT_TRUE(ReachRichHome());
    server->Control("POST", "requests/clear", nlohmann::json::object());
    Root()->FadeOutShop(ShopMenuType::MiningEnd);
    // The home fades the shop in only once its download is done.
    ASSERT_TRUE(Await([&] { return Shop() && Shop()->IsDownload(); }, "download started"));
    ASSERT_TRUE(Await([&] { return !Shop()->IsDownload(); }, "download done"));
    EXPECT_EQ(Sent("shop_data"), 1);
    EXPECT_EQ(Sent("shop_buy"), 1) << "the sample completion item sells for gold only";
    ASSERT_TRUE(AwaitShopWaiting("list page"));
    EXPECT_EQ(Shop()->GetPanel(), Panel::ItemList);
    ASSERT_EQ(Shop()->ItemList()->GetItemNum(), 1);
    ASSERT_NE(Shop()->ItemList()->Row(0)->GetShopBuyData(), nullptr);

    // The recovery list asks the pick-axe level of the level-up item first.
    Root()->MenuInfo()->SetSelectButton(Qel::MenuButtonType::Home);
    ASSERT_TRUE(Await([&] { return OnMine(); }, "mine"));
    server->Control("POST", "requests/clear", nlohmann::json::object());
    ASSERT_TRUE(OpenPage(ShopMenuType::Recovery));
    const auto quotes = Bodies("shop_buy");
    ASSERT_EQ(quotes.size(), 2u);
    EXPECT_THAT(quotes[0], ::testing::HasSubstr(R"("itemid":"1","itemtype":"1")"));
    EXPECT_THAT(quotes[1], ::testing::HasSubstr(R"("itemid":"2","itemtype":"2")"));

    Root()->MenuInfo()->SetSelectButton(Qel::MenuButtonType::Home);
    ASSERT_TRUE(Await([&] { return OnMine(); }, "mine"));
    server->Control("POST", "requests/clear", nlohmann::json::object());
    ASSERT_TRUE(OpenPage(ShopMenuType::None));
    EXPECT_EQ(Sent("shop_data"), 1);
    EXPECT_EQ(Sent("shop_buy"), 0);
    EXPECT_TRUE(Shop()->IsMain());
}

TEST_F(HomeShopTest, APurchaseHoldsTheDialogUntilTheListAndQuotesAreNewThenShowsItsText) {
    ASSERT_TRUE(ReachRichHome());
    SetStones(500, 0);
    ASSERT_TRUE(OpenPage(ShopMenuType::None));
    Shop()->GetShopMain()->GroupButton(ShopMenuType::RewardUp)->OnClick();
    ASSERT_TRUE(Await(
        [&] {
            return Shop()->GetPanel() == Panel::ItemList && Shop()->GetState() == ShopState::Wait;
        },
        "reward-up list"));
    Shop()->ItemList()->Row(0)->OnClick();
    ASSERT_TRUE(Await(
        [&] {
            return Shop()->GetPanel() == Panel::Dialog && Shop()->GetState() == ShopState::Wait;
        },
        "dialog"));
    ASSERT_TRUE(Shop()->Dialog()->IsButtonShown(ShopDialogBtnType::Yes));
    server->Control("POST", "requests/clear", nlohmann::json::object());
    Shop()->Dialog()->Button(ShopDialogBtnType::Yes)->OnClick();
    // The dialog fades in again only once the purchase, the list and its quote are in.
    ASSERT_TRUE(Await([&] { return Shop()->GetState() == ShopState::FadeIn; }, "fading in"));
    EXPECT_EQ(server->Paths(), (std::vector<std::string>{"shop_buy", "shop_data", "shop_buy"}));
    const auto bodies = Bodies("shop_buy");
    EXPECT_THAT(bodies[0], ::testing::HasSubstr(R"("buykind":"1","gridid":"0","buykey":")"));
    EXPECT_THAT(bodies[1], ::testing::HasSubstr(R"("buykind":"0")"));
    ASSERT_TRUE(AwaitShopWaiting("success shown"));
    EXPECT_EQ(MessageText(), Text(TextID::ID_SHOP_DIALOG_BUY_REWOAD_LABEL));
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetGold(), 440u) << "the header's new stones";
    const auto account = server->Control("GET", "account")["state"];
    EXPECT_EQ(account["status"]["gold"], "440");
    EXPECT_FALSE(account["effects"]["rewardup"].is_null());
    // OK returns to the list, whose rows hold the new quotes.
    Shop()->Dialog()->Button(ShopDialogBtnType::OK)->OnClick();
    ASSERT_TRUE(Await(
        [&] {
            return Shop()->GetPanel() == Panel::ItemList && Shop()->GetState() == ShopState::Wait;
        },
        "list again"));
    EXPECT_NE(Shop()->ItemList()->Row(0)->GetShopBuyData(), nullptr);
}

TEST_F(HomeShopTest, ABoughtDigCompletionLeavesForTheDigARefusedOneReturnsToTheList) {
    nlohmann::json slot = {{"gridid", 1},
                           {"expandtype", 1},
                           {"rental_end", nullptr},
                           {"status", "digging"},
                           {"heroes", nlohmann::json::array()},
                           {"rank", "B"},
                           {"timeitem", 0}};
    ASSERT_TRUE(ReachRichHome());
    SetStones(500, 0);
    // With no slot digging the server quotes nothing: the dialog says so, and its OK goes
    // back to the list with nothing sent.
    ASSERT_TRUE(OpenPage(ShopMenuType::MiningEnd));
    Shop()->ItemList()->Row(0)->OnClick();
    ASSERT_TRUE(Await(
        [&] {
            return Shop()->GetPanel() == Panel::Dialog && Shop()->GetState() == ShopState::Wait;
        },
        "refusal"));
    EXPECT_EQ(MessageText(), Qel::ShopDialog::kNothingDigs);
    Shop()->Dialog()->Button(ShopDialogBtnType::OK)->OnClick();
    ASSERT_TRUE(Await(
        [&] {
            return Shop()->GetPanel() == Panel::ItemList && Shop()->GetState() == ShopState::Wait;
        },
        "list after the refusal"));
    EXPECT_EQ(eng::Scenes::ActiveName(), MainMenu::kSceneName);

    // An hour left: the 3600 row's 3 gold is quoted, shown and charged.
    slot["end"] = In(3600);
    server->Control(
        "POST", "account",
        {{"state", {{"dig", {{"slots", nlohmann::json::array({slot})}, {"next_digseq", 1}}}}}});
    Root()->MenuInfo()->SetSelectButton(Qel::MenuButtonType::Home);
    ASSERT_TRUE(Await([&] { return OnMine(); }, "mine"));
    ASSERT_TRUE(OpenPage(ShopMenuType::MiningEnd));
    Shop()->ItemList()->Row(0)->OnClick();
    ASSERT_TRUE(Await(
        [&] {
            return Shop()->GetPanel() == Panel::Dialog && Shop()->GetState() == ShopState::Wait &&
                   Shop()->Dialog()->IsButtonShown(ShopDialogBtnType::Yes);
        },
        "dialog"));
    EXPECT_EQ(Shop()->Dialog()->SelectView().GetTopLabel()->Text(),
              Qel::ShopTexts::Format(TextID::ID_SHOP_DIALOG_MININGEND_ATONCE_All_TOP_LABEL,
                                     Text(TextID::ID_GOLD_NAME), "3"));
    Shop()->Dialog()->Button(ShopDialogBtnType::Yes)->OnClick();
    ASSERT_TRUE(Await(
        [&] {
            return Shop()->GetState() == ShopState::Wait &&
                   Shop()->Dialog()->IsButtonShown(ShopDialogBtnType::OK);
        },
        "success"));
    EXPECT_EQ(MessageText(), Text(TextID::ID_SHOP_DIALOG_BUY_MININGEND_LABEL));
    const auto account = server->Control("GET", "account")["state"];
    EXPECT_EQ(account["dig"]["slots"][0]["timeitem"], 1);
    EXPECT_EQ(account["status"]["gold"], "497") << "charged what the dialog said";
    Shop()->Dialog()->Button(ShopDialogBtnType::OK)->OnClick();
    ASSERT_TRUE(Await([&] { return eng::Scenes::ActiveName() == "Dig"; }, "the dig"));
}

}  // namespace
