// The pick purchase against the local game server, opened over the home with its header as
// a stage's short picks open it: gold chosen, the confirmation with the server's picks before
// and after, the purchase charged at the server's price, the header and the stored status
// refreshed from the answer, and a stage start the picks now pay for; a second purchase
// once the picks reach the recovery is refused before anything is sent.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "api/ApiController.h"
#include "api/messages/StageMessages.h"
#include "app/HomePanelFixture.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "gacha_shop/GachaShopComponents.h"
#include "gacha_shop/PickBuyDialog.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/PickBuyDialogHook.h"
#include "ui/TutorialManager.h"

namespace {

using DialogState = Qel::DialogBoxManager::State;
using Qel::API::Controller::ApiKind;

class PickPurchaseTest : public apptest::HomePanelFixture {
protected:
    ::testing::AssertionResult Open() {
        eng::GameObject* camera = h.Find("OverUIRoot/Camera");
        if (!camera) return ::testing::AssertionFailure() << "no over camera";
        holder = eng::GameObject::Create("PickBuyDialog", camera);
        handle = Qel::MakePickBuyDialog(holder);
        handle->Initialize();
        handle->DispOff();
        dialog = holder->Children().empty()
                     ? nullptr
                     : holder->Children().back()->GetComponent<Qel::PickBuyDialog>();
        if (!dialog) return ::testing::AssertionFailure() << "no dialog made";
        handle->DownloadStart(Root()->MenuInfo());
        return Await([&] { return dialog->GetState() == DialogState::Wait; }, "price choice");
    }
    std::string Status(const char* key) {
        return server->Control("GET", "account")["state"]["status"][key].get<std::string>();
    }
    static std::string Text(eng::ui::Label* l) { return l ? l->Text() : "(none)"; }

    eng::GameObject* holder = nullptr;
    std::unique_ptr<Qel::PickBuyDialogHandle> handle;
    Qel::PickBuyDialog* dialog = nullptr;
};

TEST_F(PickPurchaseTest, GoldBuysTheRecoveryAtTheServersPriceAndTheStageStartIsPaid) {
    ASSERT_TRUE(ReachHome([] { return nlohmann::json{{"maxbox", "100"}}; }));
    ASSERT_TRUE(Qel::IsPickBuyDialogInstalled()) << "the client installs the dialog";
    // Short of picks; the sample recovery (item 2) restores 10 for 50 gold stones.
    server->Control("POST", "account",
                    {{"status",
                      {{"axe", "1"},
                       {"axe_plus", "0"},
                       {"freegold", "60"},
                       {"paygold", "0"},
                       {"gold", "60"},
                       {"silver", "0"}}}});
    server->Control("POST", "requests/clear", nlohmann::json::object());
    auto info = Qel::GlobalVariable::Instance()->GetLoginUserInfo().value_or(
        Qel::API::ResponseParam::LoginUserInfo{});
    info.freegold = info.gold = "60";
    info.paygold = "0";
    info.silver = "0";
    Qel::GlobalVariable::Instance()->SetLoginUserInfo(info);
    ASSERT_TRUE(Open());
    EXPECT_FALSE(dialog->NoButton()->IsEnableTouch()) << "no silver: the silver button is off";
    dialog->YesButton()->OnClick();
    ASSERT_TRUE(Await(
        [&] { return dialog->GetState() == DialogState::BuyCheck && !dialog->IsPanelFading(); },
        "confirmation"));
    EXPECT_EQ(Text(dialog->BeforeNumLabel()), "1");
    EXPECT_EQ(Text(dialog->AfterNumLabel()), "11");
    ASSERT_TRUE(dialog->BuyCheckYes()->IsEnable());
    dialog->BuyCheckYes()->OnClick();
    ASSERT_TRUE(Await(
        [&] { return dialog->GetState() == DialogState::Wait && dialog->EtcButton()->IsEnable(); },
        "success text"));
    EXPECT_EQ(server->Paths(), (std::vector<std::string>{"shop_data", "shop_buy", "shop_buy"}));
    EXPECT_EQ(Status("axe"), "11");
    EXPECT_EQ(Status("gold"), "10");
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetGold(), 10u);
    EXPECT_EQ(Root()->MenuInfo()->GetPickNum(), 11u) << "the header from the answer";
    dialog->EtcButton()->OnClick();
    ASSERT_TRUE(Await([&] { return handle->IsEnd(); }, "closed"));
    handle->DispOff();

    // The caller goes on: the stage's start is paid by the picks bought.
    std::optional<std::string> code;
    Qel::API::Controller::ApiController::Send<ApiKind::No::StageStart>(
        Qel::API::Request::Stage::stage_start_info::Make(1, 1, 0, 1, 0, 1),
        [&](Qel::API::Response::Stage::StageStartApiResponse&) { code = "0000"; });
    ASSERT_TRUE(Await([&] { return code.has_value(); }, "stage start"));
    EXPECT_LT(std::stoi(Status("axe")), 11);

    // Picks now at the recovery's ten or more: the confirmation refuses before any purchase.
    server->Control("POST", "account",
                    {{"status", {{"axe", "10"}, {"freegold", "500"}, {"gold", "500"}}}});
    info.freegold = info.gold = "500";
    Qel::GlobalVariable::Instance()->SetLoginUserInfo(info);
    server->Control("POST", "requests/clear", nlohmann::json::object());
    handle->DownloadStart(Root()->MenuInfo());
    ASSERT_TRUE(Await(
        [&] { return dialog->GetState() == DialogState::Wait && dialog->YesButton()->IsEnable(); },
        "price choice again"));
    dialog->YesButton()->OnClick();
    ASSERT_TRUE(Await(
        [&] { return dialog->GetState() == DialogState::BuyCheck && !dialog->IsPanelFading(); },
        "confirmation again"));
    EXPECT_FALSE(dialog->BuyCheckYes()->IsEnable());
    EXPECT_EQ(Text(dialog->NoticeLabel()), HomePanelFixture::Text(TextID::ID_SHOP_ERROR_TURUNUM));
    EXPECT_EQ(server->Paths(), (std::vector<std::string>{"shop_data", "shop_buy"}));
}

}  // namespace
