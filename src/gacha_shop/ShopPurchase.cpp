/*
 * Sends the quote and purchase requests for one shop item at a time and applies the result of a
 * granted purchase. The item last asked for stays in asked_, while Grant takes the group and
 * player from the request object and the item and price kind from the dialog. Grant also raises
 * flags that callers read and clear later.
 */
#include "gacha_shop/ShopPurchase.h"

#include "core/notifications/AppLogManager.h"
#include "core/savedata/GlobalVariable.h"
#include "gacha_shop/ShopDataManager.h"
#include "gacha_shop/ShopDialog.h"
#include "gacha_shop/ShopPanelHost.h"
#include "gacha_shop/ShopTexts.h"
#include "ui/MenuInfoManager.h"

namespace Qel {

ShopPurchase::ShopPurchase() : buy_(std::make_unique<ShopBuyDataManager>()) {}
ShopPurchase::~ShopPurchase() = default;

void ShopPurchase::Reset() {
    // The old request object is destroyed here, so a reference taken from Requests() must not be
    // kept across a Reset.
    buy_ = std::make_unique<ShopBuyDataManager>();
    asked_.reset();
}

void ShopPurchase::AskQuote(const ShopItemInfo& item) {
    asked_ = item;
    buy_->DownloadStart(item);
}

void ShopPurchase::Buy(const ShopItemInfo& item, PriceKindType priceKind, int gridId) {
    asked_ = item;
    buy_->SendBuyStart(item, priceKind, gridId);
}

void ShopPurchase::Grant(ShopDialog& dialog, ShopPanelHost& host, MenuInfoManager* header) {
    const ShopMenuType group = buy_->GetShopMenuType();
    dialog.SetDialogType(ShopDialogType::Message);
    dialog.SetData();
    host.Granted(group);
    GlobalVariable* global = GlobalVariable::Instance();
    if (const ShopItemInfo* item = dialog.GetShopItemInfo()) {
        // The reason keeps the group's distance from LevelUp, so both enumerations must run in the
        // same order: a group two places after LevelUp gives the reason two places after
        // ShopLevelUp.
        const int reason = static_cast<int>(AppLogItemReasonID::ShopLevelUp) +
                           (static_cast<int>(group) - static_cast<int>(ShopMenuType::LevelUp));
        ShopTexts::ReportSpend(*item, dialog.GetSelectItemPriceKindType(), AppLogGameID::Shop,
                               AppLogScreenType::Shop, static_cast<AppLogItemReasonID>(reason));
        // A rental counts as rented once the server has granted it.
        if (group == ShopMenuType::MiningSizeUp && global)
            if (const auto id = item->GetItemId()) global->AddRentalMiningItemId(*id);
    }
    if (const auto* player = buy_->GetResultPlayerInfo()) {
        // Runs after ReportSpend, which compares the price with the free gold GlobalVariable holds
        // before the answer's player is stored there.
        if (global) global->SetLoginUserInfo(*player);
        if (header) header->InitPlayerInfo(*player);
    }
    completionGranted_ = group == ShopMenuType::MiningEnd;
    granted_ = true;
}

bool ShopPurchase::TakeGrantedCompletion() {
    const bool granted = completionGranted_;
    completionGranted_ = false;
    return granted;
}

}  // namespace Qel
