/*
 * Runs the shop as a set of three sub-panels of which one is shown at a time, driven by Process
 * once a frame while the panel is displayed. An opening goes through DownloadStart and then
 * DownloadProc, called until it returns true, or through OpenItemList when the shop data is
 * already at hand. After that a choice made in Wait starts a fade-out, and m_bConnect keeps that
 * fade from moving on while _ConnectProc takes in answers. Quotes for the list, quotes for the
 * dialog and purchases share one request object, so the order of the checks on an answer decides
 * where it goes. The host is asked wherever the home's shop and another scene's shop behave
 * differently.
 */
#include "gacha_shop/ShopPanelManager.h"

#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/ui/Panel.h"
#include "gacha_shop/GachaShopComponents.h"
#include "gacha_shop/PickBuyDialog.h"
#include "gacha_shop/ShopDataManager.h"
#include "gacha_shop/ShopItemList.h"
#include "gacha_shop/ShopMain.h"
#include "gacha_shop/ShopTexts.h"
#include "title_home/home/FadeDialog.h"
#include "title_home/home/ItemDateManager.h"
#include "title_home/home/MainMenu.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialPanelManager.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

namespace {

using Screen::PlaySe;
using ShopBuyApiResponse = API::Response::Shop::ShopBuyApiResponse;

// Looks on the component's own object, and passes a null component through as null, so callers can
// hand over an unset sub-panel and test one result.
eng::ui::Panel* PanelOfComponent(eng::Component* c) {
    return c ? c->Owner().GetComponent<eng::ui::Panel>() : nullptr;
}

}  // namespace

ShopPanelManager::ShopPanelManager() = default;
// Defined here, where AnimationProc is a complete type: the header just declares it, and
// destroying the unique_ptr member needs the full definition.
ShopPanelManager::~ShopPanelManager() = default;

void ShopPanelManager::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("shopMain", &ShopPanelManager::m_pShopMain);
    t.Ref("shopDialog", &ShopPanelManager::m_pShopDialog);
    t.Ref("shopItemList", &ShopPanelManager::m_pShopItemList);
}

// Has to run before Process, DownloadStart or DownloadProc do any work, because they use host_ and
// m_pFadeAnim without a null check.
void ShopPanelManager::Initialize(std::unique_ptr<ShopPanelHost> host,
                                  MenuInfoManager* menuInfoManager,
                                  DialogBoxManager* dialogBoxManager, PuzzleMessage* adviceWindow) {
    // A null host becomes the base class, whose defaults describe the home's shop: it has a main
    // page and asks quotes.
    host_ = host ? std::move(host) : std::make_unique<ShopPanelHost>();
    m_pMenuInfoManager = menuInfoManager;
    m_pDialodManager = dialogBoxManager;
    m_pAdviceWindow = adviceWindow;
    if (ShopMain* main = m_pShopMain.Get()) main->Initialize(dialogBoxManager);
    if (ShopDialog* dialog = m_pShopDialog.Get()) {
        dialog->Initialize(dialogBoxManager, m_pShopMain.Get());
        // A host that asks no quotes prices the rows itself; the dialog checks that price.
        dialog->SetItemPriced(!host_->AsksQuotes());
    }
    if (ShopItemList* list = m_pShopItemList.Get()) {
        list->Initialize();
        list->SetItemPriced(!host_->AsksQuotes());
    }
    m_pFadeAnim = MakePanelFade();
    purchase_.Reset();
    m_pViewPanel = Owner().GetComponent<eng::ui::Panel>();
    m_eState = State::Start;
    m_ePanel = PanelType::Main;
    // Leaves the panel hidden with its state at Start, so the first Process after SetDisp(true) is
    // the one that activates the page.
    SetDisp(false);
}

// Process goes by m_bDisp. Hiding does not touch m_eState, so a panel hidden in the middle of a
// fade carries on from there when shown again.
void ShopPanelManager::SetDisp(bool isDisp) {
    m_bDisp = isDisp;
    Owner().SetActive(isDisp);
}

// Sets the alpha of the panel as a whole; the fades work on the sub-panels' own alphas and leave
// this one alone.
void ShopPanelManager::SetAlpha(float alpha) {
    if (eng::ui::Panel* panel = m_pViewPanel.Get()) panel->SetAlpha(alpha);
}

// --- Sub-panels ---

void ShopPanelManager::ActivateOnly(PanelType panel, float alpha) {
    // The order must match the PanelType values (Main 0, Dialog 1, ItemList 2), since the loop
    // compares its index with them. A new page needs an entry here, in SerSelectPanelAlpha and in
    // the loop's bound.
    eng::Component* panels[] = {m_pShopMain.Get(), m_pShopDialog.Get(), m_pShopItemList.Get()};
    for (int i = 0; i < 3; ++i) {
        if (!panels[i]) continue;
        panels[i]->Owner().SetActive(i == static_cast<int>(panel));
        // Hidden panels get the alpha too, so one that a fade-out left at 0 is opaque again the
        // next time it is activated.
        if (eng::ui::Panel* p = PanelOfComponent(panels[i])) p->SetAlpha(alpha);
    }
}

// Acts on m_ePanel, so the page it fades changes when UpdateFade swaps m_ePanel. The value must
// stay below Max, which would index past the array.
void ShopPanelManager::SerSelectPanelAlpha(float alpha) {
    eng::Component* panels[] = {m_pShopMain.Get(), m_pShopDialog.Get(), m_pShopItemList.Get()};
    if (eng::ui::Panel* p = PanelOfComponent(panels[static_cast<int>(m_ePanel)])) p->SetAlpha(alpha);
}

// Just begins the fade-out: m_ePanel stays the old page until UpdateFade swaps it, so callers may
// still set up the next page or start a request after this call. Passing the current page is
// allowed and fades it out and in again over its new content.
void ShopPanelManager::_ChengePanel(PanelType panel) {
    m_eState = State::FadeOut;
    m_eNextPanel = panel;
    StartPanelFade(*m_pFadeAnim, 1.f, 0.f);
}

// --- Opening a page ---

void ShopPanelManager::DownloadStart(ShopMenuType menuType) {
    // Prepares the queue and the first page; nothing is sent until DownloadProc runs. A page with
    // a dialog or a list queues ShopData before ShopBuy because the quote needs an item from the
    // shop data.
    m_bDownload = true;
    m_eStartConnectType = menuType;
    m_eConnectList.clear();
    purchase_.ForgetGrantedCompletion();
    ShopDialog* dialog = m_pShopDialog.Get();
    switch (menuType) {
        case ShopMenuType::None:
            m_eConnectList = {ShopConnectType::ShopData};
            m_ePanel = PanelType::Main;
            break;
        case ShopMenuType::LevelUp:
            m_eConnectList = {ShopConnectType::ShopData, ShopConnectType::ShopBuy};
            m_ePanel = PanelType::Dialog;
            // Type, group and price kind are set now; the item and its quote follow in
            // DownloadProc once the answer is in.
            if (dialog) {
                dialog->SetDialogType(ShopDialogType::LevelUP);
                dialog->SetShopMenuType(ShopMenuType::LevelUp);
                dialog->SetPriceKindType(PriceKindType::Gold);
            }
            break;
        case ShopMenuType::Recovery:
        case ShopMenuType::RewardUp:
        case ShopMenuType::MiningEnd:
            m_eConnectList = {ShopConnectType::ShopData, ShopConnectType::ShopBuy};
            m_ePanel = PanelType::ItemList;
            break;
        case ShopMenuType::BoxSizeUp:
        case ShopMenuType::MiningSizeUp:
            m_eConnectList = {ShopConnectType::ShopData, ShopConnectType::ShopBuy};
            m_ePanel = PanelType::Dialog;
            if (dialog) {
                dialog->SetDialogType(ShopDialogType::Select);
                dialog->SetShopMenuType(menuType);
                dialog->SetPriceKindType(PriceKindType::Gold);
            }
            break;
        // Another group leaves the queue empty, so the first DownloadProc reports the end at once
        // and m_ePanel keeps its previous page.
        default:
            break;
    }
    m_eState = State::Start;
    ActivateOnly(m_ePanel, 1.f);
    if (PuzzleMessage* advice = m_pAdviceWindow.Get()) advice->EndMessage();
}

// Used when a page is opened directly. The main page's own button for MiningSizeUp does not come
// here but takes GetRentableMiningItemInfo, so the recorded index counts for direct openings
// alone.
const ShopPanelManager::ShopItemInfo* ShopPanelManager::PageItem(ShopMenuType menuType) const {
    const ShopMain* main = m_pShopMain.Get();
    if (!main) return nullptr;
    if (menuType == ShopMenuType::MiningSizeUp) {
        const GlobalVariable* global = GlobalVariable::Instance();
        const int index = global ? global->GetRentalMiningExpandIndex() : 0;
        // A recorded index past the items takes the rentable one.
        if (const ShopItemInfo* item = main->GetShopItemInfo(menuType, index)) return item;
        return GetRentableMiningItemInfo();
    }
    return main->GetShopItemInfo(menuType, 0);
}

// Works through the queue a step per call. True comes from the empty queue alone, so the end is
// reported on the call after the last step was removed. A missing sub-panel also empties the
// queue: that call returns false and the next one true.
bool ShopPanelManager::DownloadProc(float elapsedTime) {
    if (m_eConnectList.empty()) {
        m_bDownload = false;
        return true;
    }
    ShopMain* main = m_pShopMain.Get();
    ShopItemList* list = m_pShopItemList.Get();
    ShopDialog* dialog = m_pShopDialog.Get();
    if (!main || !list || !dialog) {
        m_eConnectList.clear();
        return false;
    }
    switch (m_eConnectList.front()) {
        case ShopConnectType::ShopData: {
            // The first pass sends the request and later passes wait for it; the step leaves the
            // queue once the main page has its data.
            if (!main->IsShopDataConnect()) {
                main->DownloadStart();
                return false;
            }
            if (!main->DownloadProc(elapsedTime)) return false;
            m_eConnectList.pop_front();
            // Drops the count of an earlier list before the page is known. A list that still
            // counted as collecting would take the dialog's quote for a row in the ShopBuy step.
            list->ResetBuyDataNum();
            const ShopMenuType page = m_eStartConnectType;
            if (m_ePanel == PanelType::Dialog && !PageItem(page)) {
                // A page without its item shows why instead of asking a quote of nothing.
                m_eConnectList.clear();
                m_eDialogPrevPanel = PanelType::Main;
                if (page == ShopMenuType::LevelUp) {
                    // The level page has no message of its own here and falls back to the main
                    // page, while the two size pages explain themselves in the dialog.
                    ActivateOnly(m_ePanel = PanelType::Main, 1.f);
                } else {
                    ShowDialogMessage(page, page == ShopMenuType::BoxSizeUp
                                                ? TextID::ID_SHOP_ERROR_BOXSIZE
                                                : TextID::ID_SHOP_ERROR_MININGSIZE);
                }
            } else if (m_ePanel == PanelType::ItemList) {
                // True means the first quote is already out and the queued ShopBuy step will
                // collect it. False means there is nothing to wait for, so that step is dropped
                // and the next call ends the download.
                if (!StartList(page)) m_eConnectList.clear();
                m_eDialogPrevPanel = PanelType::Main;
            }
            return false;
        }
        case ShopConnectType::ShopBuy: {
            ShopBuyDataManager& buy = purchase_.Requests();
            // A dialog page arrives here without a request and asks its quote now; a list page had
            // its first one sent by StartList.
            if (!buy.IsConnect()) {
                if (const ShopItemInfo* item = PageItem(m_eStartConnectType)) {
                    purchase_.AskQuote(*item);
                } else {
                    m_eConnectList.clear();
                }
                return false;
            }
            if (buy.IsApiSending()) return false;
            buy.DownloadProc();
            const auto answer = buy.GetShopBuyData();
            if (!answer) return false;
            if (list->IsAddBuyData()) {
                CollectQuote(*answer);
                // AskNextRowQuote sends a request as it is evaluated, so it must stay behind the
                // IsListDownload check. While it succeeds the step remains at the front of the
                // queue, and the rows are filled in once, after the last answer.
                if (list->IsListDownload() && AskNextRowQuote()) return false;
                m_eConnectList.pop_front();
                list->SetItemToBuyData();
                m_eDialogPrevPanel = PanelType::Main;
                return false;
            }
            // The step is finished even if the answer is not a quote; in that case the dialog is
            // simply not filled.
            m_eConnectList.pop_front();
            if (buy.IsDownload()) {
                m_eDialogPrevPanel = PanelType::Main;
                dialog->SetShopItemInfo(purchase_.Asked());
                dialog->SetShopBuyData(answer.get());
                dialog->SetData();
            }
            return false;
        }
    }
    return false;
}

// Unlike StartList it asks no quotes, whatever the host says. Requests waited for and a fade under
// way are abandoned: both flags are cleared, the list is shown opaque and the state returns to
// Start.
void ShopPanelManager::OpenItemList(ShopMenuType menuType,
                                    const API::Response::Shop::ShopDataApiResponse& data) {
    ShopItemList* list = m_pShopItemList.Get();
    if (!list) return;
    purchase_.ForgetGrantedCompletion();
    m_bConnect = m_bDownload = false;
    m_eConnectList.clear();
    list->ResetBuyDataNum();
    list->SetData(menuType, data);
    m_ePanel = PanelType::ItemList;
    // The dialog opened from a row returns to this list, not to a main page.
    m_eDialogPrevPanel = PanelType::ItemList;
    ActivateOnly(m_ePanel, 1.f);
    m_eState = State::Start;
}

void ShopPanelManager::SetGuideShopItem(int index) {
    if (ShopItemList* list = m_pShopItemList.Get()) list->SetGuideShopItem(index);
}

// --- Quotes of the list ---

bool ShopPanelManager::CollectQuote(const ShopBuyApiResponse& quote) {
    ShopItemList* list = m_pShopItemList.Get();
    if (!list || !list->IsAddBuyData()) return false;
    // The level's quote comes before the rows' quotes. Storing it and then switching the flag off
    // makes the next answer count as the first row's.
    if (list->IsBuyLevelData()) {
        list->SetBuyLevelData(quote);
        list->SetBuyLevelData(false);
    } else {
        list->AddBuyData(quote);
    }
    return true;
}

bool ShopPanelManager::AskNextRowQuote() {
    ShopItemList* list = m_pShopItemList.Get();
    // The list itself knows which row is next; an index without an item ends the collecting.
    const ShopItemInfo* item = list ? list->GetShopItemInfo(list->GetDownloadIndex()) : nullptr;
    if (!item) return false;
    purchase_.AskQuote(*item);
    return true;
}

// The result goes straight into m_bConnect when called from a fade or the main page: true holds
// the fade for the quotes, false lets the page appear at once.
bool ShopPanelManager::StartList(ShopMenuType menuType) {
    ShopItemList* list = m_pShopItemList.Get();
    ShopMain* main = m_pShopMain.Get();
    const auto data = main ? main->GetShopData() : nullptr;
    if (!list || !data) return false;
    list->SetData(menuType, *data);
    if (list->GetItemNum() == 0) {
        // An empty list asks nothing: its page shows no rows.
        list->ResetBuyDataNum();
        return false;
    }
    if (!host_->AsksQuotes()) {
        // Priced on the client: no quote is collected, so every answer is the purchase's.
        list->ResetBuyDataNum();
        return false;
    }
    // The number of expected row quotes must be set before the first request. For a recovery list
    // of 3 items with a level item in the shop, the level's quote is asked first and the 3 rows
    // follow, four answers in all; without a level item the rows start directly.
    list->SetBuyDataNum(list->GetItemNum());
    if (menuType == ShopMenuType::Recovery)
        if (const ShopItemInfo* level = main->GetShopItemInfo(ShopMenuType::LevelUp, 0)) {
            list->SetBuyLevelData(true);
            purchase_.AskQuote(*level);
            return true;
        }
    return AskNextRowQuote();
}

// --- The state machine ---

void ShopPanelManager::Process(float elapsedTime) {
    // A hidden panel stands still: neither its fades nor the answers they wait for advance here.
    if (!m_bDisp) return;
    switch (m_eState) {
        case State::Start: {
            ActivateOnly(m_ePanel, 1.f);
            m_eState = State::Wait;
            TutorialManager* tutorial = TutorialManager::Instance();
            // The help pictures need a host with a main page, a finished main tutorial and a
            // SubShop state not yet set. Until they are done the state is Tutorial, and the shop's
            // pages take no input.
            if (host_->HasMainPage() && tutorial && tutorial->IsEndMainTutorial() &&
                !tutorial->IsSubState(TutorialType::SubShop)) {
                m_eState = State::Tutorial;
                tutorial->InitTutorialPanel(m_pMenuInfoManager.Get(), TutorialType::SubShop,
                                            TutorialPanelType::Shop, "OverUIRoot/Camera");
            }
            break;
        }
        case State::FadeOut:
        case State::FadeIn:
            UpdateFade(elapsedTime);
            break;
        case State::Wait:
            UpdateWait(elapsedTime);
            break;
        case State::Tutorial:
            // Without a tutorial manager the state goes on to Wait, so the panel cannot stay stuck
            // here.
            if (TutorialManager* tutorial = TutorialManager::Instance();
                !tutorial || tutorial->ProcessPanelManager(elapsedTime))
                m_eState = State::Wait;
            break;
        default:
            break;
    }
}

void ShopPanelManager::UpdateFade(float elapsedTime) {
    m_pFadeAnim->Process(elapsedTime);
    SerSelectPanelAlpha(m_pFadeAnim->GetNowValue());
    // While an answer is awaited the method stops here, even when the animation has run out, so
    // the outgoing page rests at alpha 0 and the next one is not shown with old content. The frame
    // that takes the last answer still returns; the swap comes on a later one.
    if (m_bConnect) {
        _ConnectProc(elapsedTime);
        return;
    }
    if (!m_pFadeAnim->IsEndAnimation()) return;
    if (m_eState == State::FadeIn) {
        SerSelectPanelAlpha(1.f);
        m_eState = State::Wait;
    } else {
        // ActivateOnly makes the new page opaque, so its alpha is set to 0 right after m_ePanel is
        // switched, in the same frame; otherwise it would flash before fading in.
        ActivateOnly(m_eNextPanel, 1.f);
        // Remembers the page being left, which EndPurchase needs later.
        m_ePrevPanel = m_ePanel;
        m_ePanel = m_eNextPanel;
        SerSelectPanelAlpha(0.f);
        StartPanelFade(*m_pFadeAnim, 0.f, 1.f);
        m_eState = State::FadeIn;
    }
    // Reached at the end of both fades. A button or row picked in the meantime is forgotten, or
    // the first Wait frame would act on it.
    if (ShopMain* main = m_pShopMain.Get()) main->ResetSelectMenu();
    if (ShopItemList* list = m_pShopItemList.Get()) {
        list->ResetSelect();
        list->GridReposition();
    }
}

// Called from UpdateFade while m_bConnect is set. The first half takes the answer of a quote or
// purchase, the second the shop data reloaded after a purchase.
void ShopPanelManager::_ConnectProc(float elapsedTime) {
    ShopBuyDataManager& buy = purchase_.Requests();
    ShopItemList* list = m_pShopItemList.Get();
    ShopDialog* dialog = m_pShopDialog.Get();
    ShopMain* main = m_pShopMain.Get();
    if (!list || !dialog || !main) {
        m_bConnect = false;
        return;
    }
    if (buy.IsConnect() && !buy.IsApiSending()) {
        buy.DownloadProc();
        // Cleared before the answer is looked at; it is set again just when another quote is asked
        // or a purchase leads to a reload. Without an answer the fade goes on.
        m_bConnect = false;
        const auto answer = buy.GetShopBuyData();
        if (!answer) return;
        // The list has first claim on an answer. Only when it is not collecting does the answer
        // count as the dialog's quote or as a purchase.
        if (CollectQuote(*answer)) {
            if (list->IsListDownload())
                m_bConnect = AskNextRowQuote();
            if (!m_bConnect) list->SetItemToBuyData();
        } else if (buy.IsDownload()) {
            // The fade-out is being held, so m_ePanel is still the page the dialog was opened
            // from, and closing the dialog leads back there.
            m_eDialogPrevPanel = m_ePanel;
            dialog->SetShopBuyData(answer.get());
            dialog->SetData();
        } else if (buy.IsSend()) {
            EndPurchase();
        }
    }
    if (m_bDownload && main->DownloadProc(elapsedTime)) {
        m_bDownload = false;
        m_bConnect = false;
        // When the dialog came from the list, the list is rebuilt on the new shop data and its
        // quotes are asked again, which keeps the fade waiting. For a dialog opened from the main
        // page the new data is enough.
        if (m_eDialogPrevPanel == PanelType::ItemList) m_bConnect = StartList(list->GetMenuType());
    }
}

void ShopPanelManager::EndPurchase() {
    if (ShopDialog* dialog = m_pShopDialog.Get())
        purchase_.Grant(*dialog, *host_, m_pMenuInfoManager.Get());
    // The purchase fades from Dialog to Dialog, and the coming swap copies m_ePanel into
    // m_ePrevPanel. Opened from the list, m_ePrevPanel is ItemList: putting it back into m_ePanel
    // makes the swap record ItemList again, where it would otherwise record Dialog and lose the
    // page underneath.
    m_ePanel = m_ePrevPanel;
    m_bDownload = true;
    // Both flags are needed: m_bConnect keeps UpdateFade calling _ConnectProc, and m_bDownload
    // makes that method wait for the shop data.
    m_bConnect = true;
    if (ShopMain* main = m_pShopMain.Get()) main->DownloadStart();
}

// --- Input in Wait ---

void ShopPanelManager::UpdateWait(float elapsedTime) {
    MenuInfoManager* info = m_pMenuInfoManager.Get();
    const MenuButtonType pressed = info ? info->GetSelectButton() : MenuButtonType::None;
    // Checked before the page, which therefore does nothing in this frame. Without a menu info
    // pressed is None, so info is not null inside the branch.
    if (host_->HasMainPage() && pressed == MenuButtonType::Shop && m_ePanel != PanelType::Main) {
        info->ResetSelectButton();
        _ChengePanel(PanelType::Main);
        PlaySe(SE_PUZZLE::SE_MENU_OK);
        return;
    }
    switch (m_ePanel) {
        case PanelType::ItemList:
            host_->OnListFrame();
            // The page is processed before its choices are read, so a choice it reports takes
            // effect in the same frame.
            if (ShopItemList* list = m_pShopItemList.Get()) list->Process(elapsedTime);
            UpdateItemList();
            break;
        case PanelType::Dialog:
            if (ShopDialog* dialog = m_pShopDialog.Get()) dialog->Process(elapsedTime);
            UpdateDialog();
            break;
        case PanelType::Main:
            if (ShopMain* main = m_pShopMain.Get()) main->Process(elapsedTime);
            UpdateMain();
            break;
        default:
            break;
    }
}

void ShopPanelManager::UpdateItemList() {
    MenuInfoManager* info = m_pMenuInfoManager.Get();
    ShopItemList* list = m_pShopItemList.Get();
    ShopDialog* dialog = m_pShopDialog.Get();
    if (info && info->GetSelectButton() == MenuButtonType::Back) {
        info->ResetSelectButton();
        PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
        // Stops waiting for an answer, or the fade to the main page would be held by it.
        m_bConnect = false;
        if (host_->HasMainPage())
            _ChengePanel(PanelType::Main);
        else
            host_->LeaveFromList();
        return;
    }
    if (!list || !dialog || !list->IsSelect()) return;
    const ShopItemInfo* item = list->GetSelectShopItemInfo();
    const ShopBuyApiResponse* quote = list->GetSelectItemBuyData();
    if (!item) return;
    const ShopMenuType group = list->GetMenuType();
    // A row may have no quote, for instance when the host prices the rows itself; the host then
    // gets an empty effect time.
    const std::string effectTime = quote ? quote->effecttime.value_or("") : "";
    host_->RowChosen(group, effectTime);
    dialog->SetDialogType(group == ShopMenuType::LevelUp ? ShopDialogType::LevelUP
                                                         : ShopDialogType::Select);
    dialog->SetShopMenuType(group);
    dialog->SetShopItemInfo(item);
    dialog->SetShopBuyData(quote);
    dialog->SetPriceKindType(list->GetSelectItemPriceKindType());
    // Comes after the setters above, since it builds the dialog from what they stored. The quote
    // was collected with the list, so nothing is requested and the fade runs through without a
    // stop.
    dialog->SetData();
    list->ResetSelect();
    m_eDialogPrevPanel = PanelType::ItemList;
    _ChengePanel(PanelType::Dialog);
    PlaySe(SE_PUZZLE::SE_MENU_OK);
}

void ShopPanelManager::UpdateDialog() {
    MenuInfoManager* info = m_pMenuInfoManager.Get();
    ShopDialog* dialog = m_pShopDialog.Get();
    if (!dialog) return;
    if (info && info->GetSelectButton() == MenuButtonType::Back) {
        info->ResetSelectButton();
        if (host_->BackIsOkOnMessage() && dialog->GetShopDialogType() == ShopDialogType::Message) {
            // No return here: the switch below handles the button as an OK in this same frame.
            dialog->SetSelectButtonType(ShopDialogBtnType::OK);
        } else {
            _ChengePanel(m_eDialogPrevPanel);
            PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
            m_bConnect = false;
            return;
        }
    }
    switch (dialog->GetSelectBtn()) {
        case ShopDialogBtnType::Yes:
            if (const ShopItemInfo* item = dialog->GetShopItemInfo()) {
                // Set before the fade begins, so the dialog fades out and stays out until the
                // purchase is answered and the shop data reloaded. It then fades in again with the
                // result.
                m_bConnect = true;
                purchase_.Buy(*item, dialog->GetSelectItemPriceKindType(),
                              host_->PurchaseGridId(*item));
                _ChengePanel(PanelType::Dialog);
            }
            dialog->ResetSelect();
            // Takes the buttons away while the dialog fades out, so the question cannot be
            // answered a second time.
            dialog->HideYesAndNoButton();
            PlaySe(SE_PUZZLE::SE_MENU_OK);
            break;
        case ShopDialogBtnType::OK:
            dialog->ResetSelect();
            PlaySe(SE_PUZZLE::SE_MENU_OK);
            // Only a completion the server granted leaves for the dig; a refusal's OK goes back.
            if (dialog->GetShopMenuType() == ShopMenuType::MiningEnd &&
                purchase_.TakeGrantedCompletion()) {
                if (!host_->HasMainPage()) {
                    // The list stays the shop's page for the next opening.
                    ActivateOnly(m_ePanel = PanelType::ItemList, 1.f);
                    m_eState = State::Wait;
                }
                // When the host takes over, no fade is started. Otherwise the code goes on to the
                // ordinary way back below.
                if (host_->CompletionConfirmed()) break;
            }
            _ChengePanel(m_eDialogPrevPanel);
            break;
        case ShopDialogBtnType::No:
            dialog->ResetSelect();
            _ChengePanel(m_eDialogPrevPanel);
            // The sound of No is the host's choice; the dialog's other buttons sound the same in
            // each shop.
            PlaySe(host_->NoSound());
            break;
        case ShopDialogBtnType::Close:
            dialog->ResetSelect();
            _ChengePanel(m_eDialogPrevPanel);
            PlaySe(SE_PUZZLE::SE_MENU_OK);
            break;
        default:
            break;
    }
}

void ShopPanelManager::OpenDialogOn(ShopDialogType type, ShopMenuType group,
                                    const ShopItemInfo* item) {
    // The item must not be null; UpdateMain checks it first. The dialog gets its SetData later, in
    // _ConnectProc, when the quote has arrived, and m_bConnect holds the caller's fade until then.
    ShopDialog* dialog = m_pShopDialog.Get();
    m_bConnect = true;
    purchase_.AskQuote(*item);
    dialog->SetDialogType(type);
    dialog->SetShopItemInfo(item);
    dialog->SetShopMenuType(group);
    dialog->SetPriceKindType(PriceKindType::Gold);
}

void ShopPanelManager::ShowDialogMessage(ShopMenuType group, TextID text) {
    ShopDialog* dialog = m_pShopDialog.Get();
    // Nothing is requested, so m_bConnect is left alone and the fade does not wait. Item and quote
    // are set to null so that the message does not carry those of an earlier dialog.
    m_eDialogPrevPanel = PanelType::Main;
    dialog->SetShopMenuType(group);
    dialog->SetShopItemInfo(nullptr);
    dialog->SetShopBuyData(nullptr);
    dialog->SetDialogType(ShopDialogType::Message);
    dialog->InitMessageDialog(text);
}

void ShopPanelManager::UpdateMain() {
    ShopMain* main = m_pShopMain.Get();
    if (!main || !m_pShopDialog) return;
    const ShopMenuType group = main->GetSelectMenu();
    if (group == ShopMenuType::None) return;
    // Cleared before the choice is handled, so an early return below does not repeat it on the
    // next frame.
    main->ResetSelectMenu();
    switch (group) {
        case ShopMenuType::LevelUp: {
            const ShopItemInfo* item = main->GetShopItemInfo(group, 0);
            if (!item) return;  // nothing to quote: the page stays
            OpenDialogOn(ShopDialogType::LevelUP, group, item);
            _ChengePanel(PanelType::Dialog);
            break;
        }
        case ShopMenuType::BoxSizeUp:
        case ShopMenuType::MiningSizeUp: {
            const ShopItemInfo* item = group == ShopMenuType::BoxSizeUp
                                           ? main->GetShopItemInfo(group, 0)
                                           : GetRentableMiningItemInfo();
            if (item)
                OpenDialogOn(ShopDialogType::Select, group, item);
            else
                ShowDialogMessage(group, group == ShopMenuType::BoxSizeUp
                                             ? TextID::ID_SHOP_ERROR_BOXSIZE
                                             : TextID::ID_SHOP_ERROR_MININGSIZE);
            _ChengePanel(PanelType::Dialog);
            break;
        }
        case ShopMenuType::Recovery:
        case ShopMenuType::RewardUp:
        case ShopMenuType::MiningEnd:
            _ChengePanel(PanelType::ItemList);
            // The fade has already been started, but it first moves on the next Process, so
            // setting m_bConnect here is early enough to hold it. An empty group yields false and
            // its page fades in without rows.
            m_bConnect = StartList(group);
            break;
        default:
            // Leaves before the sound, as nothing was opened.
            return;
    }
    PlaySe(SE_PUZZLE::SE_MENU_OK);
}

const ShopPanelManager::ShopItemInfo* ShopPanelManager::GetRentableMiningItemInfo() const {
    const ShopMain* main = m_pShopMain.Get();
    if (!main) return nullptr;
    const int count = main->GetShopDataNum(ShopMenuType::MiningSizeUp);
    if (count == 0) return nullptr;
    const GlobalVariable* global = GlobalVariable::Instance();
    for (int i = 0; i < count; ++i) {
        const ShopItemInfo* item = main->GetShopItemInfo(ShopMenuType::MiningSizeUp, i);
        const auto id = item ? item->GetItemId() : std::nullopt;
        // An item without an id counts as rentable, and without a GlobalVariable the first item is
        // taken. With ids 11, 12 and 13 and 11 recorded as rented, i = 0 is passed over and i = 1
        // is returned; with all three recorded the loop ends and the first item is the answer.
        if (item && (!global || !id || !global->IsRentedItemId(*id))) return item;
    }
    return main->GetShopItemInfo(ShopMenuType::MiningSizeUp, 0);
}

}  // namespace Qel
