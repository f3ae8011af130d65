// The shop's item list page: one row per item and currency of a group (gold first), the
// quote of every row as the shop panel collects them one request at a time (a recovery
// list first takes the pick-axe level quote), the scroll bar from six rows on, and the row
// the player tapped, the lowest one winning.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "api/messages/ShopMessages.h"
#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "gacha_shop/ShopItem.h"
#include "ui/CellList.h"

namespace eng {
class GameObject;
namespace ui {
class Label;
class Panel;
class ScrollView;
}  // namespace ui
}  // namespace eng

namespace Qel {

class ShopItemList final : public eng::Component {
public:
    using ShopItemInfo = API::Response::Shop::ShopItemInfo;
    using ShopDataApiResponse = API::Response::Shop::ShopDataApiResponse;
    using ShopBuyApiResponse = API::Response::Shop::ShopBuyApiResponse;
    static constexpr const char* kItemTemplate = "Prefab/UI/Shop/ShopItem";
    static constexpr float kRowPitch = -150.f;
    static constexpr int kShownRows = 5;
    // No server list makes the page build more rows than this.
    static constexpr int kRowCap = 50;

    // The price of a completion for the time left, from a table keyed by time steps.
    struct RowPrice {
        int key = 0;
        int gold = 0;
        int silver = 0;
    };
    // The price of a row's item now; nothing leaves the row as it is.
    using Pricer = std::function<std::optional<RowPrice>(const ShopItemInfo&)>;

    void Initialize();
    // A list priced by the time left (the dig's completions): each frame each row gets the
    // pricer's price for its item when that one's key changed (a completion of one slot and
    // one of every slot are priced by different times), and during the main tutorial a free
    // item gets a row of its own.
    void SetPricer(Pricer pricer);
    // Rows that are never quoted show the effect duration the shop list gives their item.
    void SetItemPriced(bool itemPriced) { _itemPriced = itemPriced; }
    // Darkens every row but the guided one; the reset lights them all.
    void SetGuideShopItem(int index);
    void ResetAllGuideShopItem();
    void SetData(ShopMenuType menuType, const ShopDataApiResponse& shopData);
    // Takes over the tapped row; the last in display order wins.
    bool Process(float elapsedTime);
    // Lets the grid place its rows again (the panel calls it after each fade).
    void GridReposition();

    bool IsSelect() const { return _selectIndex != -1; }
    void ResetSelect();
    const ShopItemInfo* GetSelectShopItemInfo() const;
    const ShopBuyApiResponse* GetSelectItemBuyData() const;
    PriceKindType GetSelectItemPriceKindType() const;

    int GetItemNum() const { return static_cast<int>(_shopItemList.size()); }
    const ShopItemInfo* GetShopItemInfo(int index) const;
    ShopItem* Row(int index) const;
    ShopMenuType GetMenuType() const { return _menuType; }
    ShopMenuType GetShopMenuType() const { return _menuType; }

    void SetBuyDataNum(int count);
    void ResetBuyDataNum();
    int GetBuyDataNum() const { return _buyDataNum; }
    int GetDownloadIndex() const { return _downloadIndex; }
    bool IsListDownload() const { return _listDownload; }
    bool IsAddBuyData() const { return _isAddBuyData; }
    void AddBuyData(const ShopBuyApiResponse& quote);
    void SetItemToBuyData();
    void SetBuyLevelData(bool flag) { _buyLevel = flag; }
    bool IsBuyLevelData() const { return _buyLevel; }
    void SetBuyLevelData(const ShopBuyApiResponse& levelQuote);

    bool IsScrollBarShown() const;
    eng::ui::ScrollView* ScrollView() const { return _scrollPanelScrollView.Get(); }

    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Ref<eng::ui::Label> _titleLabel;
    eng::Ref<eng::ui::Panel> _scrollPanelPanel;
    eng::Ref<eng::ui::ScrollView> _scrollPanelScrollView;
    eng::Ref<eng::GameObject> _scrollPanelGrid;
    eng::Ref<eng::GameObject> _itemListBarPanelForegroundObject;
    eng::Ref<eng::GameObject> _baseItem;
    ui::CellList<ShopItem> _cells;
    std::vector<eng::Ref<ShopItem>> _shopItemList;
    ShopMenuType _menuType = ShopMenuType::None;
    int _selectIndex = -1;
    int _buyDataNum = 0;
    int _downloadIndex = 0;
    bool _listDownload = false;
    std::vector<ShopBuyApiResponse> _buyDataList;
    eng::Vec3 _panelPos;
    eng::Vec2 _panelOffset;
    bool _buyLevel = false;
    std::optional<ShopBuyApiResponse> _shopBuyData;
    bool _isAddBuyData = false;
    bool _itemPriced = false;
    Pricer _pricer;
    // The key of the price each row shows, by row.
    std::vector<std::optional<int>> _appliedKeys;
    // The place of each row down the list (a free tutorial row shares the next one's).
    std::vector<int> _rowSlots;
};

}  // namespace Qel
