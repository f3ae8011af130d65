// What the scene around the shop panel decides at the panel's edges. The home's shop and the
// dig's completion shop are one panel; the home leads back to its main page and to the dig,
// the dig scene leaves the list for its slots and marks the slots a completion ended.
#pragma once

#include <string>

#include "api/messages/ShopMessages.h"
#include "core/sound/SePuzzle.h"

namespace Qel {

class ShopPanelHost {
public:
    using ShopItemInfo = API::Response::Shop::ShopItemInfo;
    virtual ~ShopPanelHost() = default;
    // The panel's own main page takes the footer's shop button and the list's Back, and the
    // first visit shows the shop's help pictures.
    virtual bool HasMainPage() const { return true; }
    // Each row of an item list has its quote asked.
    virtual bool AsksQuotes() const { return true; }
    // The header's Back on a message dialog counts as its OK.
    virtual bool BackIsOkOnMessage() const { return false; }
    // The sound a question's No makes: the home's shop answers it as a choice, the dig's
    // as a cancel.
    virtual SE_PUZZLE NoSound() const { return SE_PUZZLE::SE_MENU_OK; }
    // Back on the item list when there is no main page: the scene leaves the shop.
    virtual void LeaveFromList() {}
    // Each frame the item list is shown.
    virtual void OnListFrame() {}
    // A row of a timed group was chosen (its quote's effect time).
    virtual void RowChosen(ShopMenuType /*group*/, const std::string& /*effectTime*/) {}
    // The slot a purchase of the item is sent for (0: none, or every digging slot).
    virtual int PurchaseGridId(const ShopItemInfo& /*item*/) const { return 0; }
    // The server granted a purchase of the group.
    virtual void Granted(ShopMenuType /*group*/) {}
    // OK on a granted completion: true when the scene took it and the panel stays as it is.
    virtual bool CompletionConfirmed() { return false; }
};

}  // namespace Qel
