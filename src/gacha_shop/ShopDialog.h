// The shop's purchase dialog, one sub-panel with three views: the select view (what a
// purchase changes, for every group but the pick-axe level), the level-up view (the levels
// before and after) and the message view (a success text or why the item cannot be
// bought). It checks the item against the present state and the balance against the quote
// before it offers Yes, and reports the button last clicked.
#pragma once

#include <array>
#include <optional>

#include "api/messages/ShopMessages.h"
#include "core/TextID.h"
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

class DialogBoxManager;
class MenuButton;
class ShopMain;

enum class ShopDialogType : int { Select = 0, LevelUP = 1, Message = 2, Max = 4 };
enum class ShopDialogBtnType : int { None = 0, Yes = 1, No = 2, OK = 3, Close = 4, Max = 6 };

// The select view's widgets.
class ShopSelectDialogManager {
public:
    void Find(eng::GameObject& view);
    eng::ui::Sprite* GetTopSprite() const { return _topSprite.Get(); }
    eng::ui::Label* GetTopLabel() const { return _topLabel.Get(); }
    eng::GameObject* GetCenterResultLabelObject() const { return _centerResultLabelObject.Get(); }
    eng::GameObject* GetCenterEffectLabelObject() const { return _centerEffectLabelObject.Get(); }
    eng::GameObject* GetCenterMiningLabelObject() const { return _centerMiningLabelObject.Get(); }
    eng::ui::Label* GetBottomLabel() const { return _bottomLabel.Get(); }
    eng::ui::Label* GetBottomErrorLabel() const { return _bottomErrorLabel.Get(); }
    eng::ui::Label* GetCenterResultBeforeNumLabel() const { return _centerResultBeforeNumLabel.Get(); }
    eng::ui::Label* GetCenterResultAfterNumLabel() const { return _centerResultAfterNumLabel.Get(); }
    eng::ui::Label* GetCenterEffectCaptionLabel() const { return _centerEffectCaptionLabel.Get(); }
    eng::ui::Label* GetCenterEffectDescriptionLabel() const {
        return _centerEffectDescriptionLabel.Get();
    }
    eng::ui::Label* GetCenterMiningBeforeNumLabel() const { return _centerMiningBeforeNumLabel.Get(); }
    eng::ui::Label* GetCenterMiningBetweenLabel() const { return _centerMiningBetweenLabel.Get(); }

private:
    eng::Ref<eng::ui::Sprite> _topSprite;
    eng::Ref<eng::ui::Label> _topLabel;
    eng::Ref<eng::GameObject> _centerResultLabelObject, _centerEffectLabelObject,
        _centerMiningLabelObject;
    eng::Ref<eng::ui::Label> _bottomLabel, _bottomErrorLabel;
    eng::Ref<eng::ui::Label> _centerResultBeforeNumLabel, _centerResultAfterNumLabel;
    eng::Ref<eng::ui::Label> _centerEffectCaptionLabel, _centerEffectDescriptionLabel;
    eng::Ref<eng::ui::Label> _centerMiningBeforeNumLabel, _centerMiningBetweenLabel;
};

class ShopDialog final : public eng::Component {
public:
    using ShopItemInfo = API::Response::Shop::ShopItemInfo;
    using ShopBuyApiResponse = API::Response::Shop::ShopBuyApiResponse;
    // Why the home's completion cannot be bought: no slot digs, so it would end nothing.
    static constexpr const char* kNothingDigs = "採掘中のスロットがありません。";
    enum class SelectDialogError : int { Peculiar = 0, Shortage = 1, Max = 2 };
    // The title heights of the select view by group.
    static constexpr float kTitleHeight = 35.f;
    static constexpr float kEffectTitleHeight = 45.f;

    void Initialize(DialogBoxManager* dialogBoxManager, ShopMain* shopMain);

    void SetDialogType(ShopDialogType type) { m_eType = type; }
    ShopDialogType GetShopDialogType() const { return m_eType; }
    void SetShopMenuType(ShopMenuType type) { m_eShopType = type; }
    ShopMenuType GetShopMenuType() const { return m_eShopType; }
    void SetShopItemInfo(const ShopItemInfo* item);
    const ShopItemInfo* GetShopItemInfo() const { return m_pItemInfo ? &*m_pItemInfo : nullptr; }
    void SetShopBuyData(const ShopBuyApiResponse* quote);
    const ShopBuyApiResponse* GetShopBuyData() const {
        return _shopBuyApiResponse ? &*_shopBuyApiResponse : nullptr;
    }
    void SetPriceKindType(PriceKindType kind) { m_ePriceKindType = kind; }
    PriceKindType GetSelectItemPriceKindType() const { return m_ePriceKindType; }
    ShopDialogBtnType GetSelectBtn() const { return m_eSelectBtn; }
    void SetSelectButtonType(ShopDialogBtnType type) { m_eSelectBtn = type; }
    // The dig's completion shop: a completion offers by the item's effect number (this slot
    // or every digging slot) and is checked against the price its list set on the item, read
    // leniently, instead of against a quote; a shortage of either currency offers Close.
    void SetItemPriced(bool itemPriced) { _itemPriced = itemPriced; }
    // The effect number of a completion: 0 this slot, 1 every digging slot; any other value
    // is logged and counts as 0.
    static int CompletionScope(const ShopItemInfo& item);
    void ResetSelect() { m_eSelectBtn = ShopDialogBtnType::None; }

    void SetData();
    void InitMessageDialog(TextID textId);
    void InitMessageDialog(const std::string& text);
    void HideYesAndNoButton();
    void Process(float elapsedTime);
    void SendBuyData() {}

    // --- Read by tests ---
    MenuButton* Button(ShopDialogBtnType type) const;
    bool IsButtonShown(ShopDialogBtnType type) const;
    eng::GameObject* View(int index) const;
    const ShopSelectDialogManager& SelectView() const { return _shopSelectDialogManager; }
    eng::ui::Label* MessageLabel() const { return _messageDialogLabel.Get(); }
    eng::ui::Label* LevelLabel(bool after, int row) const;
    eng::ui::Sprite* LevelSprite(bool after) const;
    eng::ui::Label* LevelQuestion() const { return _levelupDialogBottomLabel.Get(); }
    eng::ui::Label* LevelNotice() const { return _levelupDialogBottomErrorLabel.Get(); }

private:
    void HideViews();
    void ShowButtons(std::initializer_list<ShopDialogBtnType> shown);
    void SetSelectView();
    void SetLevelUpView();
    void SetSuccessMessage();
    // Fills the centre view of the group; true when the item cannot be bought now.
    bool SetCenterView();
    // The home's completion with its quote: priced, checked and sent by the quote, which
    // the server works out from the slots digging now.
    bool IsQuotedCompletion() const;

    std::array<eng::Ref<MenuButton>, 5> _menuButtons;
    std::array<eng::Ref<eng::GameObject>, 3> _dialogObject;
    ShopSelectDialogManager _shopSelectDialogManager;
    eng::Ref<eng::ui::Sprite> _levelupDialogTopSprite;
    eng::Ref<eng::ui::Label> _levelupDialogTopLabel, _levelupDialogBottomLabel,
        _levelupDialogBottomErrorLabel;
    // Before and after columns: the sprite, then caption and number of level, maximum and
    // recovery.
    std::array<eng::Ref<eng::ui::Sprite>, 2> _levelSprites;
    std::array<std::array<eng::Ref<eng::ui::Label>, 6>, 2> _levelLabels;
    eng::Ref<eng::ui::Label> _messageDialogLabel;
    eng::Ref<ShopMain> m_pShopMain;
    ShopDialogType m_eType = ShopDialogType::Select;
    ShopMenuType m_eShopType = ShopMenuType::None;
    std::optional<ShopItemInfo> m_pItemInfo;
    std::optional<ShopBuyApiResponse> _shopBuyApiResponse;
    ShopDialogBtnType m_eSelectBtn = ShopDialogBtnType::None;
    eng::Ref<DialogBoxManager> m_pDialog;
    PriceKindType m_ePriceKindType = PriceKindType::Gold;
    bool _itemPriced = false;
};

}  // namespace Qel
