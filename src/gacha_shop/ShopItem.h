// One row of the shop's item lists: an item in one currency with its icon (the pick-axe of
// the player's level for a recovery), name and description, effect time, price, sale and
// limit badges and the end of its sale, coloured for a discounted or limited item.
#pragma once

#include <memory>
#include <string>

#include "api/messages/ShopMessages.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace eng

namespace Qel {

class MenuButton;

class ShopItem final : public eng::Component {
public:
    using ShopItemInfo = API::Response::Shop::ShopItemInfo;
    using ShopBuyApiResponse = API::Response::Shop::ShopBuyApiResponse;

    // itemPriced: the row is never quoted (the dig's completions), so it shows what the
    // shop list itself says of the item, its effect duration included.
    void Initialize(ShopMenuType menuType, const ShopItemInfo& item, PriceKindType priceKind,
                    bool isTutorialEnd, bool itemPriced = false);
    // The row's quote, and the pick-axe level quote a recovery row shows its level from.
    void SetBuyData(const ShopBuyApiResponse* quote, const ShopBuyApiResponse* levelQuote);
    // A price set by the list for the time left: the item's gold and silver texts and the
    // shown price change, except on a row that shows "0".
    void SetStoneNum(int goldNum, int silverNum);
    void SetPosY(float y);
    void OnClick();
    // Takes over a click of the row's button.
    bool IsSelect();
    void ResetSelect();
    const ShopItemInfo& GetShopItemInfo() const { return m_pShopItemInfo; }
    const ShopBuyApiResponse* GetShopBuyData() const { return _shopBuyApiResponse.get(); }
    PriceKindType GetPriceKindType() const { return m_ePriceKindType; }
    void SetActiveDarkMaskBg(bool isActive);
    MenuButton* Button() const { return _button.Get(); }

private:
    void Find();

    eng::Ref<eng::ui::Sprite> _leftSprite, _leftPickelSprite;
    eng::Ref<eng::ui::Label> _leftLabel;
    eng::Ref<eng::GameObject> _leftSaleObject, _leftLimitObject;
    eng::Ref<eng::ui::Label> _rightTopLabel, _rightTopNumLabel, _rightTopMachLabel;
    eng::Ref<eng::GameObject> _rightTopStoneObject;
    eng::Ref<eng::ui::Sprite> _rightTopStoneSprite;
    eng::Ref<eng::ui::Label> _rightTopStoneLabel, _rightTopStoneNumLabel;
    eng::Ref<eng::ui::Label> _rightBottomDescriptionLabel, _rightBottomTimeLimitLabel;
    eng::Ref<eng::GameObject> _darkMaskObject;
    eng::Ref<MenuButton> _button;
    ShopMenuType m_eMenuType = ShopMenuType::None;
    ShopItemInfo m_pShopItemInfo;
    std::shared_ptr<const ShopBuyApiResponse> _shopBuyApiResponse;
    bool m_bSelect = false;
    bool itemPriced_ = false;
    PriceKindType m_ePriceKindType = PriceKindType::Gold;
};

}  // namespace Qel
