/*
 * Builds the rows of one shop group, prices them and tells which one was tapped. Initialize has to
 * run before SetData, since it creates the row template and records the panel's resting place.
 * Prices then change in one of two ways: quotes are gathered with SetBuyDataNum and AddBuyData and
 * handed out by SetItemToBuyData, or a pricer is asked for each row in Process. Quotes, price keys
 * and places are matched to rows by index, so the order of the rows must stay the same between
 * these steps.
 */
#include "gacha_shop/ShopItemList.h"

#include "core/TextID.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"

namespace Qel {

void ShopItemList::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("titleLabel", &ShopItemList::_titleLabel);
    t.Ref("scrollPanel", &ShopItemList::_scrollPanelPanel);
    t.Ref("scrollView", &ShopItemList::_scrollPanelScrollView);
    t.Ref("grid", &ShopItemList::_scrollPanelGrid);
    t.Ref("scrollBar", &ShopItemList::_itemListBarPanelForegroundObject);
}

void ShopItemList::Initialize() {
    // The template is made once and kept inactive; a repeated Initialize reuses it.
    if (!_baseItem)
        if (eng::GameObject* row = eng::Instantiate(kItemTemplate, &Owner())) {
            row->SetActive(false);
            row->SetLocalPosition({0.f, 0.f, 0.f});
            row->SetLocalScale({1.f, 1.f, 1.f});
            _baseItem = row;
        }
    // Recorded so that SetData can undo the scrolling of an earlier list. It takes whatever
    // position the panel has at this moment, so it belongs before any scrolling.
    if (eng::ui::Panel* panel = _scrollPanelPanel.Get()) {
        _panelPos = panel->Owner().LocalPosition();
        _panelOffset = panel->ClipOffset();
    }
    _selectIndex = -1;
    _isAddBuyData = false;
}

void ShopItemList::SetData(ShopMenuType menuType, const ShopDataApiResponse& shopData) {
    _menuType = menuType;
    if (eng::ui::Label* title = _titleLabel.Get()) {
        switch (menuType) {
            case ShopMenuType::Recovery:
                title->SetText(Screen::Text(TextID::ID_SHOP_ITEM_LIST_TITLE_RECOVERY));
                break;
            case ShopMenuType::RewardUp:
                title->SetText(Screen::Text(TextID::ID_SHOP_ITEM_LIST_TITLE_REWOAD));
                break;
            case ShopMenuType::MiningEnd:
                title->SetText(Screen::Text(TextID::ID_SHOP_ITEM_LIST_TITLE_MININGEND));
                break;
            default:
                title->SetText("");
        }
    }
    if (eng::ui::Panel* panel = _scrollPanelPanel.Get()) {
        panel->Owner().SetLocalPosition(_panelPos);
        panel->SetClipOffset(_panelOffset);
    }
    // Points into shopData, so it is good only during this call; each row copies its item in
    // Initialize.
    struct RowOf {
        const ShopItemInfo* item;
        PriceKindType kind;
    };
    const TutorialManager* tutorial = TutorialManager::Instance();
    // With no tutorial manager the tutorial counts as finished, so rows are lit and free items get
    // no row.
    const bool tutorialEnd = !tutorial || tutorial->IsEndMainTutorial();
    std::vector<RowOf> rows;
    _rowSlots.clear();
    // A priced row takes the next place, a free tutorial row takes the current one without using
    // it up. A free item followed by one sold for gold and silver gives places 0, 0 and 1.
    int slot = 0;
    if (shopData.list)
        for (const ShopItemInfo& item : *shopData.list) {
            if (item.GetMenuType() != menuType) continue;
            const int gold = item.GetGold().value_or(0), silver = item.GetSilver().value_or(0);
            if (gold != 0) {
                rows.push_back({&item, PriceKindType::Gold});
                _rowSlots.push_back(slot++);
            }
            if (silver != 0) {
                rows.push_back({&item, PriceKindType::Silver});
                _rowSlots.push_back(slot++);
            }
            // Depends on the pricer, so SetPricer has to come before SetData for free items to
            // appear.
            if (_pricer && gold == 0 && silver == 0 && !tutorialEnd) {
                rows.push_back({&item, PriceKindType::Silver});
                _rowSlots.push_back(slot);
            }
        }
    // New rows show their items' prices: the pricing applies again on the next frame.
    _appliedKeys.clear();
    _shopItemList.clear();
    _selectIndex = -1;
    _cells.Clear();
    _cells.SetTemplate(_baseItem.Get());
    _cells.SetParent(_scrollPanelGrid.Get());
    _cells.SetNames([](int i) { return std::to_string(i); });
    _cells.SetGrid({1, {0.f, kRowPitch}, {0.f, 0.f}});
    _cells.SetCap(kRowCap);
    _cells.SetScrollView(_scrollPanelScrollView.Get());
    // The callback also fills _shopItemList, which GetItemNum counts; the scroll check and
    // GridReposition below therefore have to follow the rebuild.
    _cells.Rebuild(static_cast<int>(rows.size()), [&](ShopItem& row, int i) {
        row.Initialize(menuType, *rows[static_cast<size_t>(i)].item,
                       rows[static_cast<size_t>(i)].kind, tutorialEnd, _itemPriced);
        _shopItemList.emplace_back(&row);
    });
    // Five rows fit without scrolling, a sixth turns on the bar and dragging. Rows are counted,
    // not places, so a free tutorial row counts too.
    const bool scroll = GetItemNum() > kShownRows;
    if (eng::GameObject* bar = _itemListBarPanelForegroundObject.Get()) bar->SetActive(scroll);
    if (eng::ui::ScrollView* view = _scrollPanelScrollView.Get()) {
        view->ResetPosition();
        view->SetDragEnabled(scroll);
    }
    if (eng::GameObject* grid = _scrollPanelGrid.Get()) grid->SetActive(true);
    GridReposition();
}

// Places come from _rowSlots, not from the row index, so that rows sharing a place stay together.
// The pitch is negative and runs down the page: place 2 lies at -300. A row without a recorded
// place falls back to its index.
void ShopItemList::GridReposition() {
    for (int i = 0; i < GetItemNum(); ++i) {
        const size_t at = static_cast<size_t>(i);
        const int slot = at < _rowSlots.size() ? _rowSlots[at] : i;
        if (ShopItem* row = Row(i)) row->SetPosY(kRowPitch * static_cast<float>(slot));
    }
}

// Forgetting the keys makes the new pricer's first price apply to each row, even if its key equals
// the old one.
void ShopItemList::SetPricer(Pricer pricer) {
    _pricer = std::move(pricer);
    _appliedKeys.clear();
}

// An index that matches no row, such as -1, darkens the whole list.
void ShopItemList::SetGuideShopItem(int index) {
    for (int i = 0; i < GetItemNum(); ++i)
        if (ShopItem* row = Row(i)) row->SetActiveDarkMaskBg(i != index);
}

void ShopItemList::ResetAllGuideShopItem() {
    for (int i = 0; i < GetItemNum(); ++i)
        if (ShopItem* row = Row(i)) row->SetActiveDarkMaskBg(false);
}

bool ShopItemList::Process(float) {
    if (_pricer) {
        // Entries added here are empty and equal no key, so a new row takes its first price
        // whatever the key.
        _appliedKeys.resize(_shopItemList.size());
        for (int i = 0; i < GetItemNum(); ++i) {
            ShopItem* row = Row(i);
            if (!row) continue;
            const std::optional<RowPrice> price = _pricer(row->GetShopItemInfo());
            std::optional<int>& applied = _appliedKeys[static_cast<size_t>(i)];
            // With key 3 on two frames running, the second leaves the label alone. A frame without
            // a price keeps the recorded key, so the same key coming back does not rewrite it
            // either.
            if (!price || applied == price->key) continue;
            applied = price->key;
            row->SetStoneNum(price->gold, price->silver);
        }
    }
    // Runs through to the end without a break, so each row takes over its button's click and the
    // highest index wins: taps on rows 1 and 3 select 3.
    for (int i = 0; i < GetItemNum(); ++i)
        if (ShopItem* row = Row(i); row && row->IsSelect()) _selectIndex = i;
    return false;
}

// The rows have to be reset too: their flags stay up, and the next Process would select the same
// row again.
void ShopItemList::ResetSelect() {
    _selectIndex = -1;
    for (int i = 0; i < GetItemNum(); ++i)
        if (ShopItem* row = Row(i)) row->ResetSelect();
}

// The checked way to a row: an index out of range, including the -1 of no selection, gives null,
// and the getters below build on that.
ShopItem* ShopItemList::Row(int index) const {
    return index >= 0 && index < GetItemNum() ? _shopItemList[static_cast<size_t>(index)].Get()
                                              : nullptr;
}

// The pointer leads into the row itself, so it should not be kept across a SetData, which rebuilds
// the rows.
const ShopItemList::ShopItemInfo* ShopItemList::GetShopItemInfo(int index) const {
    const ShopItem* row = Row(index);
    return row ? &row->GetShopItemInfo() : nullptr;
}

const ShopItemList::ShopItemInfo* ShopItemList::GetSelectShopItemInfo() const {
    return GetShopItemInfo(_selectIndex);
}

const ShopItemList::ShopBuyApiResponse* ShopItemList::GetSelectItemBuyData() const {
    const ShopItem* row = Row(_selectIndex);
    return row ? row->GetShopBuyData() : nullptr;
}

// Max stands for no selected row.
PriceKindType ShopItemList::GetSelectItemPriceKindType() const {
    const ShopItem* row = Row(_selectIndex);
    return row ? row->GetPriceKindType() : PriceKindType::Max;
}

// Opens a round of quotes and drops those of the last one. IsListDownload then stays true until
// AddBuyData reaches the count or ResetBuyDataNum calls the round off. The stored level quote is
// not touched.
void ShopItemList::SetBuyDataNum(int count) {
    _buyDataNum = count;
    _downloadIndex = 0;
    _listDownload = true;
    _buyDataList.clear();
    _isAddBuyData = true;
}

void ShopItemList::ResetBuyDataNum() {
    _buyDataNum = 0;
    _downloadIndex = 0;
    _listDownload = false;
    _buyDataList.clear();
    _isAddBuyData = false;
}

// Quotes have to arrive in row order, as they carry no row index. With a count of 3, the third
// call brings the index to 3 and closes the round.
void ShopItemList::AddBuyData(const ShopBuyApiResponse& quote) {
    _buyDataList.push_back(quote);
    ++_downloadIndex;
    if (_downloadIndex >= _buyDataNum) {
        _listDownload = false;
        _isAddBuyData = false;
    }
}

// Stores a copy of the quote; the overload taking a bool sets a separate flag, which this one
// leaves alone.
void ShopItemList::SetBuyLevelData(const ShopBuyApiResponse& levelQuote) {
    _shopBuyData = levelQuote;
}

// Quote i goes to row i, and the one level quote goes to all of them. Rows beyond the last quote
// keep what they show, and a quote without a row is skipped.
void ShopItemList::SetItemToBuyData() {
    const ShopBuyApiResponse* level = _shopBuyData ? &*_shopBuyData : nullptr;
    for (size_t i = 0; i < _buyDataList.size(); ++i)
        if (ShopItem* row = Row(static_cast<int>(i))) row->SetBuyData(&_buyDataList[i], level);
}

bool ShopItemList::IsScrollBarShown() const {
    const eng::GameObject* bar = _itemListBarPanelForegroundObject.Get();
    return bar && bar->ActiveSelf();
}

}  // namespace Qel
