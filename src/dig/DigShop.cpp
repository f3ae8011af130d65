/*
 * Connects the shared shop panel to the dig scene, to sell the immediate end of a dig. Initialize
 * gives the panel a host and its item list a pricer, and both read the slot from one shared
 * Opening that OpenFor writes. The host turns the bought item into the grid id to send and, once
 * the purchase is granted, updates the slots and cancels their notices.
 */
#include "dig/DigShop.h"

#include <memory>
#include <vector>

#include "core/notifications/LocalNotificationManager.h"
#include "core/notifications/LocalNotificationUtility.h"
#include "dig/Dig.h"
#include "dig/DigMain.h"
#include "dig/DigMainData.h"
#include "dig/DigPanelManager.h"
#include "dig/DigShared.h"
#include "dig/DigShorteningStoneList.h"
#include "engine/Ref.h"
#include "gacha_shop/ShopDialog.h"
#include "gacha_shop/ShopItemList.h"
#include "gacha_shop/ShopPanelManager.h"
#include "ui/MenuInfoManager.h"

namespace Qel {

namespace {

using Color = DigMainData::ColorType;

using Opening = DigShop::Opening;

class DigShopHost final : public ShopPanelHost {
public:
    DigShopHost(DigPanelManager& page, MenuInfoManager* header, std::shared_ptr<Opening> opening)
        : page_(&page), header_(header), opening_(std::move(opening)) {}

    bool HasMainPage() const override { return false; }
    bool AsksQuotes() const override { return false; }
    bool BackIsOkOnMessage() const override { return true; }
    SE_PUZZLE NoSound() const override { return SE_PUZZLE::SE_MENU_CANCEL; }
    void LeaveFromList() override { BackToSlots(); }
    void OnListFrame() override {
        if (MenuInfoManager* header = header_.Get()) header->ChengeMenuButtonOffOtherBack();
    }
    int PurchaseGridId(const ShopItemInfo& item) const override {
        // 0 stands for every digging slot. With the list open for slot 3, an item of scope 1 sends
        // 0 and another sends 3. The id is kept because Granted needs the one that was sent; the
        // member is mutable since this method is const.
        sendGridId_ = ShopDialog::CompletionScope(item) == 1 ? 0 : opening_->selectGridId;
        return sendGridId_;
    }
    // Marked and withdrawn on the answer itself, OK or not, so a slot the server ended never
    // waits for a notice or a press.
    void Granted(ShopMenuType group) override {
        if (group != ShopMenuType::MiningEnd) return;
        DigPanelManager* page = page_.Get();
        DigMain* main = page ? page->MainPage() : nullptr;
        if (!main) return;
        // The returned ids, not sendGridId_, decide which notices are cancelled, as 0 names no
        // single slot.
        const std::vector<int> ended = main->UpdateDigData(sendGridId_, Color::End);
        if (LocalNotificationManager* notices = LocalNotificationManager::Instance())
            for (int gridId : ended)
                notices->CancelRegister(LocalNotificationUtility::GetKindFromDigGridId(gridId));
    }
    bool CompletionConfirmed() override {
        BackToSlots();
        return true;
    }

private:
    void BackToSlots() {
        if (DigPanelManager* page = page_.Get()) page->BackGachaMain();
        // The page goes back in either case, but during the tutorial the header buttons are left
        // alone, because the tutorial's own operations switch them.
        if (!DigShared::TutorialEnded()) return;
        if (MenuInfoManager* header = header_.Get()) {
            header->ChangeMenuButtonOn();
            header->ResetMenuButtonColor();
        }
    }

    eng::Ref<DigPanelManager> page_;
    eng::Ref<MenuInfoManager> header_;
    std::shared_ptr<Opening> opening_;
    mutable int sendGridId_ = 0;
};

}  // namespace

void DigShop::Initialize(ShopPanelManager* shop, DigPanelManager& page, MenuInfoManager* header,
                         DialogBoxManager* dialogBox, PuzzleMessage* advice) {
    shop_ = shop;
    // Without a shop opening_ stays empty too, and OpenFor does nothing.
    if (!shop) return;
    opening_ = std::make_shared<Opening>();
    shop->Initialize(std::make_unique<DigShopHost>(page, header, opening_), header, dialogBox,
                     advice);
    ShopItemList* list = shop->ItemList();
    if (!list) return;
    // The rows are copied once here and shared with the pricer, so each pricing call reads this
    // copy and not the master table.
    auto stones = std::make_shared<Domain::Dig::DigShorteningStoneList>(
        Domain::Dig::DigShorteningStoneList::Game());
    // A completion of every digging slot costs what the longest of them costs, as the server
    // charges it; one of this slot what its own time costs.
    list->SetPricer([stones, opening = opening_, ref = eng::Ref<DigPanelManager>(&page)](
                        const ShopItemList::ShopItemInfo& item)
                        -> std::optional<ShopItemList::RowPrice> {
        DigPanelManager* p = ref.Get();
        DigMain* main = p ? p->MainPage() : nullptr;
        if (!main) return std::nullopt;
        const TimeSpan span = item.GetEffectNum() == 1
                                  ? main->LongestDigTimeSpan()
                                  : main->GetDigTimeSpan(opening->selectGridId);
        // Dividing as double keeps the fraction: 600500 ms becomes 600.5 s, which is past a 600 s
        // row. Whole seconds would pick the cheaper match.
        const double left = static_cast<double>(span.millis) / 1000.0;
        const auto stone = stones->FindBySeconds(left);
        if (!stone) return std::nullopt;
        return ShopItemList::RowPrice{stone->Seconds(), stone->Gold(), stone->Silver()};
    });
}

void DigShop::OpenFor(int gridId, const ShopData& data) {
    ShopPanelManager* shop = shop_.Get();
    if (!shop || !opening_) return;
    // Set before the list opens, since the pricer and PurchaseGridId read it; otherwise rows could
    // be priced for the slot opened before.
    opening_->selectGridId = gridId;
    shop->SetDisp(true);
    shop->OpenItemList(ShopMenuType::MiningEnd, data);
}

}  // namespace Qel
