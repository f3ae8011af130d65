/*
 * Runs the shop's menu of groups: its buttons, their sale, limit and time badges, and the download
 * of the shop data behind them. The calls go in order: Initialize, DownloadStart, DownloadProc
 * each frame until it says true, then Process each frame. Process does nothing until the download
 * has set the state to Update. Widgets sit in parallel arrays indexed by group, and a tapped group
 * is left in m_eSelectMenu.
 */
#include "gacha_shop/ShopMain.h"

#include "core/TextID.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gacha_shop/ShopTexts.h"
#include "title_home/title/TitleScene.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuButton.h"
#include "ui/ScreenServices.h"

namespace Qel {

namespace {

// Ties a group to its button's path under this object and to its caption. The loops below walk
// this table, so a group without an entry gets no button.
struct Group {
    ShopMenuType type;
    const char* path;
    TextID caption;
};
constexpr Group kGroupButtons[] = {
    {ShopMenuType::LevelUp, "Buttons/LevelUp", TextID::ID_SHOP_MENU_BTN_LEVEL},
    {ShopMenuType::Recovery, "Buttons/Recovery", TextID::ID_SHOP_MENU_BTN_RECOVERY},
    {ShopMenuType::BoxSizeUp, "Buttons/BoxSizeUp", TextID::ID_SHOP_MENU_BTN_BOX_SIZE},
    {ShopMenuType::MiningSizeUp, "Buttons/MiningSizeUp", TextID::ID_SHOP_MENU_BTN_MINING_SIZE},
    {ShopMenuType::RewardUp, "Buttons/RewardUp", TextID::ID_SHOP_MENU_BTN_REWOAD},
    {ShopMenuType::MiningEnd, "Buttons/MiningEnd", TextID::ID_SHOP_MENU_BTN_MININGEND},
};

// A type outside 0 to kGroups - 1 gives slot 0. That keeps the array access in range, but the
// caller then reaches the widgets of slot 0.
size_t Index(ShopMenuType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < ShopMain::kGroups ? static_cast<size_t>(i) : 0;
}

}  // namespace

ShopMain::ShopMain() = default;
ShopMain::~ShopMain() = default;

// Makes a new data manager, so shop data from an earlier run is dropped, and sets the state back
// so that Process waits for the next download.
void ShopMain::Initialize(DialogBoxManager* dialogBoxManager) {
    m_pDialogManager = dialogBoxManager;
    m_pShopDataManager = std::make_unique<ShopDataManager>();
    m_eState = State::None;
    m_eSelectMenu = ShopMenuType::None;
    for (const Group& g : kGroupButtons) {
        const size_t i = Index(g.type);
        eng::GameObject* button = Owner().Find(g.path);
        _mainButtonObjects[i] = button;
        // A group without a button is left out here and again in DataSetting.
        if (!button) continue;
        _saleObjects[i] = button->Find("Sale");
        _saleLabels[i] = TitleScene::ComponentAt<eng::ui::Label>(button, "Sale/Label");
        _limitObjects[i] = button->Find("Limit");
        _limitLabels[i] = TitleScene::ComponentAt<eng::ui::Label>(button, "Limit/Label");
        _limitWindowSprites[i] = TitleScene::ComponentAt<eng::ui::Sprite>(button, "Limit/Window");
        _timeObjects[i] = button->Find("Time");
        _timeLabels[i] = TitleScene::ComponentAt<eng::ui::Label>(button, "Time/Right/Time");
        _mainButtons[i] = button->GetComponent<MenuButton>();
        if (MenuButton* b = _mainButtons[i].Get()) {
            // No callback is given: Process polls the button instead.
            b->Init();
            b->SetDispIcon(false);
            b->SetText(Screen::Text(g.caption));
        }
        // Badges stay hidden until DataSetting knows from the data which of them apply.
        for (eng::GameObject* badge : {_saleObjects[i].Get(), _limitObjects[i].Get(),
                                       _timeObjects[i].Get()})
            if (badge) badge->SetActive(false);
    }
}

// Initialize must have run, since it creates the manager used here. An error from an earlier
// attempt is cleared.
void ShopMain::DownloadStart() {
    m_pShopDataManager->DownloadStart();
    m_bDownloadError = false;
}

// False means not ready yet, including the case without a manager. On completion the badges are
// set before the state lets Process run.
bool ShopMain::DownloadProc(float) {
    if (!m_pShopDataManager || !m_pShopDataManager->DownloadProc()) return false;
    DataSetting();
    m_eState = State::Update;
    return true;
}

// Shows each group's badges from the downloaded data. The sale badge keeps its place and the limit
// badge is placed relative to it.
void ShopMain::DataSetting() {
    for (const Group& g : kGroupButtons) {
        const size_t i = Index(g.type);
        if (!_mainButtonObjects[i]) continue;
        const bool sale = m_pShopDataManager->IsCheckSaleItem(g.type);
        const bool limit = m_pShopDataManager->IsCheckLimitItem(g.type);
        eng::GameObject* saleBadge = _saleObjects[i].Get();
        eng::GameObject* limitBadge = _limitObjects[i].Get();
        if (saleBadge) saleBadge->SetActive(sale);
        // Hidden while it is moved; it comes back below only if the group has a limited item.
        // Without a sale badge to measure from, it stays hidden.
        if (limitBadge) limitBadge->SetActive(false);
        if (saleBadge && limitBadge) {
            // Reckoned from the sale badge, not from the limit badge's current place, so repeated
            // calls give the same result. With the sale badge at (40, 30), the limit badge goes to
            // (-40, -30) during a sale and to (40, 30) otherwise; its depth stays its own.
            const eng::Vec3 salePos = saleBadge->LocalPosition();
            const eng::ui::Label* saleLabel = _saleLabels[i].Get();
            const eng::Vec3 labelPos = saleLabel ? saleLabel->Owner().LocalPosition() : eng::Vec3{};
            const float badgeZ = limitBadge->LocalPosition().z;
            // Both badges: the limit one sits mirrored opposite, its window turned half a turn.
            const float sign = sale ? -1.f : 1.f;
            limitBadge->SetLocalPosition({sign * salePos.x, sign * salePos.y, badgeZ});
            if (eng::ui::Label* label = _limitLabels[i].Get())
                label->Owner().SetLocalPosition(
                    {sign * labelPos.x, sign * labelPos.y, label->Owner().LocalPosition().z});
            if (eng::ui::Sprite* window = _limitWindowSprites[i].Get())
                window->Owner().SetLocalRotation(sale ? -180.f : 0.f);
            limitBadge->SetActive(limit);
        }
        _UpdateTime(g.type);
    }
}

// Only RewardUp and MiningEnd have a running effect to count down; other groups return at once.
void ShopMain::_UpdateTime(ShopMenuType type) {
    if (type != ShopMenuType::RewardUp && type != ShopMenuType::MiningEnd) return;
    const size_t i = Index(type);
    eng::GameObject* time = _timeObjects[i].Get();
    if (!time) return;
    // Hidden first, so that each early return below leaves no old time on show.
    time->SetActive(false);
    const auto data = GetShopData();
    const GlobalVariable* global = GlobalVariable::Instance();
    if (!data || !global) return;
    const auto end = type == ShopMenuType::RewardUp ? data->GetRewardupEndTime()
                                                    : data->GetShorteningEndTime();
    // A missing end time is passed on as a default date. When no remaining time comes back, the
    // display stays hidden.
    const auto rest =
        ShopTexts::RemainingTime(end.value_or(BinaryDateTime{}), global->GetNowTime());
    if (!rest) return;
    time->SetActive(true);
    if (eng::ui::Label* label = _timeLabels[i].Get()) label->SetText(*rest);
}

// Polls all groups each frame without stopping at a hit, so if two buttons report a click in the
// same frame, the later one in the table is kept.
void ShopMain::Process(float) {
    if (m_eState != State::Update) return;
    for (const Group& g : kGroupButtons) {
        const size_t i = Index(g.type);
        if (MenuButton* b = _mainButtons[i].Get()) {
            // Either sign of a click counts, and the reset takes it off the button so that it is
            // not read again next frame.
            if (b->Process() == ButtonState::ButtonStateOK || b->IsSelect()) {
                b->Reset();
                m_eSelectMenu = g.type;
            }
        }
        // Refreshed each frame, so the countdown moves on and disappears once there is no time
        // left to show.
        _UpdateTime(g.type);
    }
}

// This and the queries below also work before Initialize: without a data manager they give null,
// zero, an empty list or false.
std::shared_ptr<const ShopMain::ShopDataApiResponse> ShopMain::GetShopData() const {
    return m_pShopDataManager ? m_pShopDataManager->GetShopData() : nullptr;
}

int ShopMain::GetShopDataNum(ShopMenuType menuType) const {
    return m_pShopDataManager ? m_pShopDataManager->GetCheckItemNum(menuType) : 0;
}

const ShopMain::ShopItemInfo* ShopMain::GetShopItemInfo(ShopMenuType menuType, int index) const {
    return m_pShopDataManager ? m_pShopDataManager->GetShopItemInfo(menuType, index) : nullptr;
}

// Returned by value, so the caller may keep the list, unlike the pointer from GetShopItemInfo.
std::vector<ShopMain::ShopItemInfo> ShopMain::GetShopItemInfoList(ShopMenuType menuType) const {
    return m_pShopDataManager ? m_pShopDataManager->GetShopItemInfoList(menuType)
                              : std::vector<ShopItemInfo>{};
}

bool ShopMain::IsShopDataConnect() const {
    return m_pShopDataManager && m_pShopDataManager->IsConnect();
}

// This and the accessors below give null for a widget that was not found, and go through Index, so
// an out-of-range type reads slot 0.
MenuButton* ShopMain::GroupButton(ShopMenuType type) const {
    return _mainButtons[Index(type)].Get();
}
eng::GameObject* ShopMain::SaleBadge(ShopMenuType type) const {
    return _saleObjects[Index(type)].Get();
}
eng::GameObject* ShopMain::LimitBadge(ShopMenuType type) const {
    return _limitObjects[Index(type)].Get();
}
eng::GameObject* ShopMain::TimeObject(ShopMenuType type) const {
    return _timeObjects[Index(type)].Get();
}
eng::ui::Label* ShopMain::TimeLabel(ShopMenuType type) const {
    return _timeLabels[Index(type)].Get();
}

}  // namespace Qel
