// The home's shop panel: cross-fades among the main page, the item list and the purchase
// dialog, runs the shop's requests (the item list, a quote per row or for the dialog, the
// purchase) with each fade holding until the answers it waits for are in, handles Back on
// the inner pages and the footer's shop button, and shows the shop's help pictures once.
#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "api/messages/ShopMessages.h"
#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "core/TextID.h"
#include "gacha_shop/ShopDialog.h"
#include "gacha_shop/ShopPanelHost.h"
#include "gacha_shop/ShopPurchase.h"
#include "title_home/home/HomePanels.h"

namespace eng {
class GameObject;
namespace ui {
class Panel;
}
}  // namespace eng

namespace Qel {

class AnimationProc;
class DialogBoxManager;
class MainMenu;
class MenuInfoManager;
class PuzzleMessage;
class ShopDialog;
class ShopItemList;
class ShopMain;

class ShopPanelManager final : public eng::Component {
public:
    enum class PanelType : int { Main = 0, Dialog = 1, ItemList = 2, Max = 3 };
    enum class State : int { None = 0, Start = 1, FadeOut = 2, FadeIn = 3, Wait = 4, Tutorial = 12, Max = 14 };
    enum class ShopConnectType : int { ShopData = 0, ShopBuy = 2 };
    using ShopItemInfo = API::Response::Shop::ShopItemInfo;

    ShopPanelManager();
    ~ShopPanelManager() override;

    // The home's shop.
    void Initialize(MainMenu* mainMenu, MenuInfoManager* menuInfoManager,
                    DialogBoxManager* dialogBoxManager, PuzzleMessage* adviceWindow);
    // The shop of another scene, which decides at the panel's edges.
    void Initialize(std::unique_ptr<ShopPanelHost> host, MenuInfoManager* menuInfoManager,
                    DialogBoxManager* dialogBoxManager, PuzzleMessage* adviceWindow);
    // Opens the item list of a group on the given shop data, without a download.
    void OpenItemList(ShopMenuType menuType, const API::Response::Shop::ShopDataApiResponse& data);
    // A purchase answer has arrived since the last reset (a lesson waits for it).
    bool IsFinishShopBuyDownload() const { return purchase_.IsGranted(); }
    void ResetFinishShopBuyDownload() { purchase_.ResetGranted(); }
    // Darkens every row of the list but this one.
    void SetGuideShopItem(int index);
    void SetDisp(bool isDisp);
    void SetAlpha(float alpha);
    void DownloadStart(ShopMenuType menuType);
    bool DownloadProc(float elapsedTime);
    bool IsDownload() const { return m_bDownload; }
    void Process(float elapsedTime);
    bool IsWaiting() const { return m_eState == State::None || m_eState == State::Wait; }
    bool IsMain() const { return m_ePanel == PanelType::Main; }
    ShopMain* GetShopMain() const { return m_pShopMain.Get(); }

    // --- Read by tests ---
    State GetState() const { return m_eState; }
    PanelType GetPanel() const { return m_ePanel; }
    bool IsConnecting() const { return m_bConnect; }
    ShopDialog* Dialog() const { return m_pShopDialog.Get(); }
    ShopItemList* ItemList() const { return m_pShopItemList.Get(); }

    // The first item of a dig-slot rental not recorded as rented, else the first; none
    // without such items.
    const ShopItemInfo* GetRentableMiningItemInfo() const;

    // The home's panel over the ShopPanelManager of host, for HomePanelMakers.
    static std::unique_ptr<ShopPanel> MakePanel(eng::GameObject* host, MainMenu& home);
    static void DescribeProperties(eng::PropertyTable& t);

private:
    void _ChengePanel(PanelType panel);
    void SerSelectPanelAlpha(float alpha);
    void ActivateOnly(PanelType panel, float alpha);
    void UpdateFade(float elapsedTime);
    void _ConnectProc(float elapsedTime);
    void UpdateWait(float elapsedTime);
    void UpdateItemList();
    void UpdateDialog();
    void UpdateMain();
    // Takes a quote answer while the list collects them; false when the list was not
    // collecting.
    bool CollectQuote(const API::Response::Shop::ShopBuyApiResponse& quote);
    // Builds the group's list and asks its first quote (the pick-axe level first for a
    // recovery list); true while a quote is out.
    bool StartList(ShopMenuType menuType);
    // Asks the quote of the row the list collects next; false when it has none to ask.
    bool AskNextRowQuote();
    // The item a page's dialog quotes: the rental the player's records point at, else the
    // group's first item.
    const ShopItemInfo* PageItem(ShopMenuType menuType) const;
    void OpenDialogOn(ShopDialogType type, ShopMenuType group, const ShopItemInfo* item);
    void ShowDialogMessage(ShopMenuType group, TextID text);
    void EndPurchase();

    std::deque<ShopConnectType> m_eConnectList;
    eng::Ref<eng::ui::Panel> m_pViewPanel;
    std::unique_ptr<ShopPanelHost> host_;
    eng::Ref<ShopMain> m_pShopMain;
    eng::Ref<ShopDialog> m_pShopDialog;
    eng::Ref<ShopItemList> m_pShopItemList;
    std::unique_ptr<AnimationProc> m_pFadeAnim;
    eng::Ref<MenuInfoManager> m_pMenuInfoManager;
    eng::Ref<PuzzleMessage> m_pAdviceWindow;
    bool m_bDisp = false;
    bool m_bDownload = false;
    bool m_bConnect = false;
    State m_eState = State::None;
    PanelType m_ePanel = PanelType::Main;
    PanelType m_eNextPanel = PanelType::Main;
    PanelType m_ePrevPanel = PanelType::Main;
    PanelType m_eDialogPrevPanel = PanelType::Main;
    ShopMenuType m_eStartConnectType = ShopMenuType::None;
    eng::Ref<DialogBoxManager> m_pDialodManager;
    ShopPurchase purchase_;
};

}  // namespace Qel
