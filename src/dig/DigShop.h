// The dig scene's completion shop: the shop panel of the home on the dig's Shop phase panel,
// its list priced by the shortening-stone table for the time the slot has left, a purchase
// sent for the slot (or for every digging slot), the ended slots marked and their end
// notices withdrawn as soon as the server grants it, and its exits back to the slots.
#pragma once

#include <memory>

#include "api/messages/ShopMessages.h"
#include "engine/Ref.h"

namespace Qel {

class DialogBoxManager;
class DigPanelManager;
class MenuInfoManager;
class PuzzleMessage;
class ShopPanelManager;

class DigShop {
public:
    using ShopData = API::Response::Shop::ShopDataApiResponse;
    // The slot the list is open for, which the panel and the list's pricing share.
    struct Opening {
        int selectGridId = 0;
    };

    // Once, when the dig page starts.
    void Initialize(ShopPanelManager* shop, DigPanelManager& page, MenuInfoManager* header,
                    DialogBoxManager* dialogBox, PuzzleMessage* advice);
    // Opens the completion list for a digging slot on the scene's shop data.
    void OpenFor(int gridId, const ShopData& data);
    ShopPanelManager* Panel() const { return shop_.Get(); }

private:
    eng::Ref<ShopPanelManager> shop_;
    std::shared_ptr<Opening> opening_;
};

}  // namespace Qel
