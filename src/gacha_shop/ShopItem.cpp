#include "gacha_shop/ShopItem.h"

#include <optional>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"
#include "gacha_shop/ShopTexts.h"
#include "title_home/title/TitleScene.h"
#include "ui/MenuButton.h"

namespace Qel {

namespace {

template <class T>
eng::Ref<T> At(eng::GameObject& row, const char* path) {
    return TitleScene::ComponentAt<T>(&row, path);
}

void SetText(const eng::Ref<eng::ui::Label>& label, const std::string& text) {
    if (eng::ui::Label* l = label.Get()) l->SetText(text);
}

void SetColor(const eng::Ref<eng::ui::Label>& label, eng::Color color) {
    if (eng::ui::Label* l = label.Get()) l->SetColor(color);
}

template <class T>
void Show(const eng::Ref<T>& ref, bool on) {
    if constexpr (std::is_same_v<T, eng::GameObject>) {
        if (eng::GameObject* o = ref.Get()) o->SetActive(on);
    } else if (T* w = ref.Get()) {
        w->Owner().SetActive(on);
    }
}

}  // namespace

void ShopItem::Find() {
    eng::GameObject& row = Owner();
    _leftSprite = At<eng::ui::Sprite>(row, "Left/Sprite");
    _leftPickelSprite = At<eng::ui::Sprite>(row, "Left/Pickel");
    _leftLabel = At<eng::ui::Label>(row, "Left/Label");
    _leftSaleObject = row.Find("Left/Sale");
    _leftLimitObject = row.Find("Left/Limit");
    _rightTopLabel = At<eng::ui::Label>(row, "Right/Name");
    _rightTopNumLabel = At<eng::ui::Label>(row, "Right/Num");
    _rightTopMachLabel = At<eng::ui::Label>(row, "Right/Mach");
    _rightTopStoneObject = row.Find("Right/Stone");
    _rightTopStoneSprite = At<eng::ui::Sprite>(row, "Right/Stone/Sprite");
    _rightTopStoneLabel = At<eng::ui::Label>(row, "Right/Stone/Label");
    _rightTopStoneNumLabel = At<eng::ui::Label>(row, "Right/Stone/Num");
    _rightBottomDescriptionLabel = At<eng::ui::Label>(row, "Right/Description");
    _rightBottomTimeLimitLabel = At<eng::ui::Label>(row, "Right/TimeLimit");
    _darkMaskObject = row.Find("DarkMask");
    _button = At<MenuButton>(row, "Button");
}

void ShopItem::Initialize(ShopMenuType menuType, const ShopItemInfo& item,
                          PriceKindType priceKind, bool isTutorialEnd, bool itemPriced) {
    Find();
    itemPriced_ = itemPriced;
    m_eMenuType = menuType;
    m_pShopItemInfo = item;
    m_ePriceKindType = priceKind;
    m_bSelect = false;
    _shopBuyApiResponse.reset();
    if (MenuButton* b = _button.Get()) {
        b->Init([this] { OnClick(); });
        b->SetDispIcon(false);
    }
    SetActiveDarkMaskBg(!isTutorialEnd);
    // The item's own price until a quote (or the list's pricing) replaces it.
    SetBuyData(nullptr, nullptr);
}

void ShopItem::SetBuyData(const ShopBuyApiResponse* quote, const ShopBuyApiResponse* levelQuote) {
    _shopBuyApiResponse =
        quote ? std::make_shared<const ShopBuyApiResponse>(*quote) : nullptr;
    const ShopItemInfo& item = m_pShopItemInfo;
    const bool marked = item.IsDiscount() || item.IsLimit();
    const eng::Color color = ShopTexts::RowColor(item.IsDiscount(), item.IsLimit());

    const std::optional<std::string> effect =
        quote ? quote->GetEffectTime() : itemPriced_ ? item.GetEffectTime() : std::nullopt;
    SetText(_leftLabel, effect.value_or(""));
    Show(_leftSaleObject, item.IsDiscount());
    Show(_leftLimitObject, item.IsLimit());

    if (m_eMenuType == ShopMenuType::Recovery) {
        Show(_leftSprite, false);
        Show(_leftPickelSprite, true);
        const std::string level =
            levelQuote && levelQuote->before ? levelQuote->before->level.value_or("0") : "0";
        if (eng::ui::Sprite* pick = _leftPickelSprite.Get()) pick->SetSpriteName("pickel_0" + level);
        SetText(_leftLabel, "100%");
    } else {
        Show(_leftPickelSprite, false);
        Show(_leftSprite, true);
        if (eng::ui::Sprite* icon = _leftSprite.Get()) {
            icon->SetSpriteName(m_eMenuType == ShopMenuType::RewardUp ? "shop_icon08"
                                                                      : "shop_icon09");
            icon->Owner().SetLocalPosition({0.f, 10.f, 1.f});
            icon->Owner().SetLocalScale({1.f, 1.f, 1.f});
        }
    }

    SetText(_rightTopNumLabel, "");
    const auto [name, description] = ShopTexts::SplitName(item.GetName(), marked);
    SetText(_rightTopLabel, eng::EscapeColorCodes(name));
    SetText(_rightBottomDescriptionLabel, eng::EscapeColorCodes(description));

    const bool gold = m_ePriceKindType == PriceKindType::Gold;
    if (eng::ui::Sprite* stone = _rightTopStoneSprite.Get())
        stone->SetSpriteName(gold ? "coin_100_gold" : "coin_100_silver");
    std::string price = (gold ? item.gold : item.silver).value_or("");
    if (quote && quote->priceinfo)
        price = (gold ? quote->priceinfo->gold : quote->priceinfo->silver).value_or("");
    SetText(_rightTopStoneNumLabel, eng::EscapeColorCodes(price));
    SetText(_rightTopStoneLabel, "×");
    SetColor(_rightTopStoneNumLabel, color);
    SetColor(_rightTopStoneLabel, color);
    Show(_rightTopStoneObject, true);
    SetText(_rightTopMachLabel, "");
    SetText(_rightBottomTimeLimitLabel, "");
    if (marked) {
        SetText(_rightBottomTimeLimitLabel, ShopTexts::SaleEnd(item.GetEaleend()));
        SetColor(_rightBottomTimeLimitLabel, color);
    }
    SetColor(_rightTopLabel, color);
    SetColor(_rightBottomDescriptionLabel, color);
}

void ShopItem::SetStoneNum(int goldNum, int silverNum) {
    eng::ui::Label* label = _rightTopStoneNumLabel.Get();
    if (!label || label->Text() == "0") return;
    m_pShopItemInfo.gold = std::to_string(goldNum);
    m_pShopItemInfo.silver = std::to_string(silverNum);
    label->SetText(std::to_string(m_ePriceKindType == PriceKindType::Gold ? goldNum : silverNum));
}

void ShopItem::SetPosY(float y) {
    Owner().SetLocalPosition({0.f, y, 0.f});
}

void ShopItem::OnClick() {
    m_bSelect = true;
    eng::Log::Info("ShopItem : ショップアイテム選択された！");
}

bool ShopItem::IsSelect() {
    if (MenuButton* b = _button.Get(); b && b->IsSelect()) {
        b->Reset();
        OnClick();
    }
    return m_bSelect;
}

void ShopItem::ResetSelect() {
    m_bSelect = false;
    if (MenuButton* b = _button.Get()) b->Reset();
}

void ShopItem::SetActiveDarkMaskBg(bool isActive) {
    Show(_darkMaskObject, isActive);
}

}  // namespace Qel
