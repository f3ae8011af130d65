// One purchase of the shop at a time: the quote a page or the dialog asks for an item, the
// purchase the dialog's Yes sends, and what a granted purchase changes (the dialog's message,
// the spend report, the rental records, the player in the header). The panel manager decides
// the pages around it.
#pragma once

#include <memory>
#include <optional>

#include "api/messages/ShopMessages.h"

namespace Qel {

class MenuInfoManager;
class ShopBuyDataManager;
class ShopDialog;
class ShopPanelHost;

class ShopPurchase {
public:
    using ShopItemInfo = API::Response::Shop::ShopItemInfo;

    ShopPurchase();
    ~ShopPurchase();
    ShopPurchase(const ShopPurchase&) = delete;
    ShopPurchase& operator=(const ShopPurchase&) = delete;

    // A fresh request object, nothing asked (the shop's Initialize).
    void Reset();
    ShopBuyDataManager& Requests() { return *buy_; }

    // Asks the price quote of item.
    void AskQuote(const ShopItemInfo& item);
    // Buys item in the price kind for the dig slot gridId (0: none).
    void Buy(const ShopItemInfo& item, PriceKindType priceKind, int gridId);
    // The item the last quote or purchase was asked for.
    const ShopItemInfo* Asked() const { return asked_ ? &*asked_ : nullptr; }

    // The server granted the purchase: the dialog shows its message, the spend is reported,
    // a rental is recorded and the header shows the player the answer carries.
    void Grant(ShopDialog& dialog, ShopPanelHost& host, MenuInfoManager* header);

    // A dig completion was granted and its OK is still to come; taking it clears it.
    bool TakeGrantedCompletion();
    void ForgetGrantedCompletion() { completionGranted_ = false; }
    // A purchase answer has arrived since the last reset (a lesson waits for it).
    bool IsGranted() const { return granted_; }
    void ResetGranted() { granted_ = false; }

private:
    std::unique_ptr<ShopBuyDataManager> buy_;
    std::optional<ShopItemInfo> asked_;
    bool completionGranted_ = false;
    bool granted_ = false;
};

}  // namespace Qel
