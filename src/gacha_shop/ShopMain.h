// The shop's main page: a button per item group with its sale and time-limit badges (the
// limit badge turned opposite the sale badge when a group has both) and the remaining time
// of a running reward-up or dig completion; it holds the shop's one copy of the item list.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "api/messages/ShopMessages.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "gacha_shop/ShopDataManager.h"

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

class ShopMain final : public eng::Component {
public:
    enum class State : int { None = 0, Update = 1, Error = 2, Max = 3 };
    using ShopItemInfo = API::Response::Shop::ShopItemInfo;
    using ShopDataApiResponse = API::Response::Shop::ShopDataApiResponse;
    static constexpr int kGroups = static_cast<int>(ShopMenuType::Max);

    ShopMain();
    ~ShopMain() override;

    void Initialize(DialogBoxManager* dialogBoxManager);
    void DownloadStart();
    bool DownloadProc(float elapsedTime);
    void Process(float elapsedTime);
    void Reset() {}
    bool IsDownloadError() const { return m_bDownloadError; }
    ShopMenuType GetSelectMenu() const { return m_eSelectMenu; }
    void ResetSelectMenu() { m_eSelectMenu = ShopMenuType::None; }
    std::shared_ptr<const ShopDataApiResponse> GetShopData() const;
    int GetShopDataNum(ShopMenuType menuType) const;
    const ShopItemInfo* GetShopItemInfo(ShopMenuType menuType, int index) const;
    std::vector<ShopItemInfo> GetShopItemInfoList(ShopMenuType menuType) const;
    bool IsShopDataConnect() const;
    State GetState() const { return m_eState; }

    // --- Read by tests ---
    MenuButton* GroupButton(ShopMenuType type) const;
    eng::GameObject* SaleBadge(ShopMenuType type) const;
    eng::GameObject* LimitBadge(ShopMenuType type) const;
    eng::GameObject* TimeObject(ShopMenuType type) const;
    eng::ui::Label* TimeLabel(ShopMenuType type) const;

private:
    void DataSetting();
    void _UpdateTime(ShopMenuType type);

    std::array<eng::Ref<eng::GameObject>, kGroups> _mainButtonObjects;
    std::array<eng::Ref<eng::GameObject>, kGroups> _saleObjects;
    std::array<eng::Ref<eng::ui::Label>, kGroups> _saleLabels;
    std::array<eng::Ref<eng::GameObject>, kGroups> _limitObjects;
    std::array<eng::Ref<eng::ui::Label>, kGroups> _limitLabels;
    std::array<eng::Ref<eng::ui::Sprite>, kGroups> _limitWindowSprites;
    std::array<eng::Ref<eng::GameObject>, kGroups> _timeObjects;
    std::array<eng::Ref<eng::ui::Label>, kGroups> _timeLabels;
    std::unique_ptr<ShopDataManager> m_pShopDataManager;
    eng::Ref<DialogBoxManager> m_pDialogManager;
    State m_eState = State::None;
    ShopMenuType m_eSelectMenu = ShopMenuType::None;
    bool m_bDownloadError = false;
    std::array<eng::Ref<MenuButton>, kGroups> _mainButtons;
};

}  // namespace Qel
