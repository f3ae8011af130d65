/*
 * Fills one row of a shop list and keeps the player's click on it. Initialize has to come first:
 * it looks up the row's widgets, stores the item and draws it without a quote. SetBuyData then
 * redraws the whole row when a quote arrives, while SetStoneNum changes just the price. A click
 * becomes a flag that the owning list polls through IsSelect and that stays up until ResetSelect.
 */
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
eng::Ref<T> ShopItemAt(eng::GameObject& row, const char* path) {
    return TitleScene::ComponentAt<T>(&row, path);
}

void SetItemText(const eng::Ref<eng::ui::Label>& label, const std::string& text) {
    if (eng::ui::Label* l = label.Get()) l->SetText(text);
}

void SetColor(const eng::Ref<eng::ui::Label>& label, eng::Color color) {
    if (eng::ui::Label* l = label.Get()) l->SetColor(color);
}

// A reference to an object switches that object, one to a widget switches the object that owns it;
// an empty reference is passed over.
template <class T>
void ShowItemPart(const eng::Ref<T>& ref, bool on) {
    if constexpr (std::is_same_v<T, eng::GameObject>) {
        if (eng::GameObject* o = ref.Get()) o->SetActive(on);
    } else if (T* w = ref.Get()) {
        w->Owner().SetActive(on);
    }
}

}  // namespace

// Paths are relative to the row's own object. The code that fills the row checks each reference
// before use, so a template lacking a part just doesn't show it.
void ShopItem::Find() {
    eng::GameObject& row = Owner();
    _leftSprite = ShopItemAt<eng::ui::Sprite>(row, "Left/Sprite");
    _leftPickelSprite = ShopItemAt<eng::ui::Sprite>(row, "Left/Pickel");
    _leftLabel = ShopItemAt<eng::ui::Label>(row, "Left/Label");
    _leftSaleObject = row.Find("Left/Sale");
    _leftLimitObject = row.Find("Left/Limit");
    _rightTopLabel = ShopItemAt<eng::ui::Label>(row, "Right/Name");
    _rightTopNumLabel = ShopItemAt<eng::ui::Label>(row, "Right/Num");
    _rightTopMachLabel = ShopItemAt<eng::ui::Label>(row, "Right/Mach");
    _rightTopStoneObject = row.Find("Right/Stone");
    _rightTopStoneSprite = ShopItemAt<eng::ui::Sprite>(row, "Right/Stone/Sprite");
    _rightTopStoneLabel = ShopItemAt<eng::ui::Label>(row, "Right/Stone/Label");
    _rightTopStoneNumLabel = ShopItemAt<eng::ui::Label>(row, "Right/Stone/Num");
    _rightBottomDescriptionLabel = ShopItemAt<eng::ui::Label>(row, "Right/Description");
    _rightBottomTimeLimitLabel = ShopItemAt<eng::ui::Label>(row, "Right/TimeLimit");
    _darkMaskObject = row.Find("DarkMask");
    _button = ShopItemAt<MenuButton>(row, "Button");
}

void ShopItem::Initialize(ShopMenuType menuType, const ShopItemInfo& item, PriceKindType priceKind,
                          bool isTutorialEnd, bool itemPriced) {
    // Has to run before SetBuyData below, which writes into the widgets found here. The fields set
    // next are also read by that call: group, item, currency and itemPriced_.
    Find();
    itemPriced_ = itemPriced;
    m_eMenuType = menuType;
    m_pShopItemInfo = item;
    m_ePriceKindType = priceKind;
    m_bSelect = false;
    _shopBuyApiResponse.reset();
    if (MenuButton* b = _button.Get()) {
        // This callback and the poll in IsSelect both end in OnClick, which only raises a flag, so
        // a click noticed by both still counts once.
        b->Init([this] { OnClick(); });
        b->SetDispIcon(false);
    }
    // Rows start darkened while the tutorial runs; the list's SetGuideShopItem then lights the
    // guided one.
    SetActiveDarkMaskBg(!isTutorialEnd);
    // The item's own price until a quote (or the list's pricing) replaces it.
    SetBuyData(nullptr, nullptr);
}

// Keeps its own copy of the quote, so the caller's may go away; null drops the earlier one and
// shows the item's own data. levelQuote matters to recovery rows only and is not kept.
void ShopItem::SetBuyData(const ShopBuyApiResponse* quote, const ShopBuyApiResponse* levelQuote) {
    _shopBuyApiResponse = quote ? std::make_shared<const ShopBuyApiResponse>(*quote) : nullptr;
    const ShopItemInfo& item = m_pShopItemInfo;
    const bool marked = item.IsDiscount() || item.IsLimit();
    const eng::Color color = ShopTexts::RowColor(item.IsDiscount(), item.IsLimit());

    // A quote decides alone: if it has no effect time the label is empty, even on an item-priced
    // row. Without a quote, only item-priced rows show the item's own duration.
    const std::optional<std::string> effect = quote         ? quote->GetEffectTime()
                                              : itemPriced_ ? item.GetEffectTime()
                                                            : std::nullopt;
    SetItemText(_leftLabel, effect.value_or(""));
    ShowItemPart(_leftSaleObject, item.IsDiscount());
    ShowItemPart(_leftLimitObject, item.IsLimit());

    if (m_eMenuType == ShopMenuType::Recovery) {
        ShowItemPart(_leftSprite, false);
        ShowItemPart(_leftPickelSprite, true);
        // The level is text that ends the sprite name: "3" gives "pickel_03", and a missing level
        // quote gives "pickel_00".
        const std::string level =
            levelQuote && levelQuote->before ? levelQuote->before->level.value_or("0") : "0";
        if (eng::ui::Sprite* pick = _leftPickelSprite.Get())
            pick->SetSpriteName("pickel_0" + level);
        // Replaces the effect time written to the same label above, so it has to come after it.
        SetItemText(_leftLabel, "100%");
    } else {
        ShowItemPart(_leftPickelSprite, false);
        ShowItemPart(_leftSprite, true);
        if (eng::ui::Sprite* icon = _leftSprite.Get()) {
            icon->SetSpriteName(m_eMenuType == ShopMenuType::RewardUp ? "shop_icon08"
                                                                      : "shop_icon09");
            icon->Owner().SetLocalPosition({0.f, 10.f, 1.f});
            icon->Owner().SetLocalScale({1.f, 1.f, 1.f});
        }
    }

    SetItemText(_rightTopNumLabel, "");
    const auto [name, description] = ShopTexts::SplitName(item.GetName(), marked);
    SetItemText(_rightTopLabel, eng::EscapeColorCodes(name));
    SetItemText(_rightBottomDescriptionLabel, eng::EscapeColorCodes(description));

    const bool gold = m_ePriceKindType == PriceKindType::Gold;
    if (eng::ui::Sprite* stone = _rightTopStoneSprite.Get())
        stone->SetSpriteName(gold ? "coin_100_gold" : "coin_100_silver");
    // Price info in the quote replaces the item's price entirely. With "30" on the item and "25"
    // in the quote the row shows "25"; if the quote's price info lacks this row's currency, the
    // price is blank rather than "30".
    std::string price = (gold ? item.gold : item.silver).value_or("");
    if (quote && quote->priceinfo)
        price = (gold ? quote->priceinfo->gold : quote->priceinfo->silver).value_or("");
    SetItemText(_rightTopStoneNumLabel, eng::EscapeColorCodes(price));
    SetItemText(_rightTopStoneLabel, "×");
    SetColor(_rightTopStoneNumLabel, color);
    SetColor(_rightTopStoneLabel, color);
    ShowItemPart(_rightTopStoneObject, true);
    SetItemText(_rightTopMachLabel, "");
    // Cleared first, so a row that is not marked shows no sale end.
    SetItemText(_rightBottomTimeLimitLabel, "");
    if (marked) {
        SetItemText(_rightBottomTimeLimitLabel, ShopTexts::SaleEnd(item.GetEaleend()));
        SetColor(_rightBottomTimeLimitLabel, color);
    }
    SetColor(_rightTopLabel, color);
    SetColor(_rightBottomDescriptionLabel, color);
}

// Stores both currencies in the row's item as well, so a later redraw without a quote and
// GetShopItemInfo give the new price. A gold row given 12 and 120 shows "12" and keeps both. If
// the label is missing or reads "0", the item stays unchanged too.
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

// Moves a click from the button into the row's flag and resets the button. The answer stays true
// on later calls until ResetSelect.
bool ShopItem::IsSelect() {
    if (MenuButton* b = _button.Get(); b && b->IsSelect()) {
        b->Reset();
        OnClick();
    }
    return m_bSelect;
}

// Clears the button along with the flag; a click still held by the button would otherwise select
// the row again at the next IsSelect.
void ShopItem::ResetSelect() {
    m_bSelect = false;
    if (MenuButton* b = _button.Get()) b->Reset();
}

void ShopItem::SetActiveDarkMaskBg(bool isActive) {
    ShowItemPart(_darkMaskObject, isActive);
}

}  // namespace Qel
