// The home's side of the shop panel: the panel the home drives through its makers, the
// home's host (its item timers and the way to the dig) and the shop's installation.
#include "gacha_shop/GachaShopComponents.h"
#include "gacha_shop/PickBuyDialog.h"
#include "gacha_shop/ShopMain.h"
#include "gacha_shop/ShopPanelManager.h"
#include "title_home/home/ItemDateManager.h"
#include "title_home/home/MainMenu.h"

namespace Qel {

namespace {

// Forwards the home's calls to the shop panel manager, looked up through its Ref on each call.
// With the manager gone, commands do nothing and the queries answer so that a poll can end:
// DownloadProc, IsWaiting and IsMain say true, IsDownload and IsDownloadError false.
class ShopPanelOf final : public ShopPanel {
public:
    explicit ShopPanelOf(ShopPanelManager* shop) : shop_(shop) {}
    void SetDisp(bool disp) override {
        if (ShopPanelManager* s = shop_.Get()) s->SetDisp(disp);
    }
    void SetAlpha(float alpha) override {
        if (ShopPanelManager* s = shop_.Get()) s->SetAlpha(alpha);
    }
    void Process(float elapsedMs) override {
        if (ShopPanelManager* s = shop_.Get()) s->Process(elapsedMs);
    }
    void DownloadStart(ShopMenuType page) override {
        if (ShopPanelManager* s = shop_.Get()) s->DownloadStart(page);
    }
    bool IsDownload() const override {
        const ShopPanelManager* s = shop_.Get();
        return s && s->IsDownload();
    }
    bool DownloadProc(float elapsedMs) override {
        ShopPanelManager* s = shop_.Get();
        return !s || s->DownloadProc(elapsedMs);
    }
    // Needs both the manager and its ShopMain; with either missing there is no error to report.
    bool IsDownloadError() const override {
        const ShopPanelManager* s = shop_.Get();
        return s && s->GetShopMain() && s->GetShopMain()->IsDownloadError();
    }
    bool IsWaiting() const override {
        const ShopPanelManager* s = shop_.Get();
        return !s || s->IsWaiting();
    }
    bool IsMain() const override {
        const ShopPanelManager* s = shop_.Get();
        return !s || s->IsMain();
    }

private:
    eng::Ref<ShopPanelManager> shop_;
};

// The home's side of its shop: the item timers it keeps and the way to the dig.
class HomeShopHost final : public ShopPanelHost {
public:
    explicit HomeShopHost(MainMenu* home) : home_(home) {}
    // Two groups lock a timer on the home, MiningEnd the completion one and RewardUp the reward
    // one; a choice in another group changes nothing here.
    void RowChosen(ShopMenuType group, const std::string& effectTime) override {
        MainMenu* home = home_.Get();
        if (!home) return;
        if (group == ShopMenuType::MiningEnd)
            home->LockItemDate(
                static_cast<int>(ItemDateManager::ItemDateType::DigImmediateCompletion), effectTime);
        else if (group == ShopMenuType::RewardUp)
            home->LockItemDate(static_cast<int>(ItemDateManager::ItemDateType::DigRewardPlus),
                               effectTime);
    }
    // Covers the same two groups as RowChosen, so the timers refreshed here are the ones that can
    // be locked there.
    void Granted(ShopMenuType group) override {
        if (group == ShopMenuType::RewardUp || group == ShopMenuType::MiningEnd)
            if (MainMenu* home = home_.Get()) home->UpdateItemDate();
    }
    // Answers true even when the home is gone and no menu change takes place.
    bool CompletionConfirmed() override {
        if (MainMenu* home = home_.Get()) home->ChangeMenuShopToGacha();
        return true;
    }

private:
    eng::Ref<MainMenu> home_;
};

}  // namespace

// Gives null without a host or without a manager component on it, so the caller has to check. The
// manager is initialised before it is wrapped, and the caller owns just the wrapper.
std::unique_ptr<ShopPanel> ShopPanelManager::MakePanel(eng::GameObject* host, MainMenu& home) {
    ShopPanelManager* shop = host ? host->GetComponent<ShopPanelManager>() : nullptr;
    if (!shop) return nullptr;
    shop->Initialize(&home, home.MenuInfo(), home.DialogBox(), home.AdviceWindow());
    return std::make_unique<ShopPanelOf>(shop);
}

// Fills a hook only while it is empty, so a maker set earlier stays in place.
void InstallShopHooks() {
    HomePanelMakers& makers = HomePanelMakers::Get();
    if (!makers.shop) makers.shop = &ShopPanelManager::MakePanel;
    if (!IsPickBuyDialogInstalled()) InstallPickBuyDialog(&PickBuyDialog::Make);
}

// Wraps the home in a HomeShopHost and hands its ownership to the other overload, which gets the
// home as a ShopPanelHost.
void ShopPanelManager::Initialize(MainMenu* mainMenu, MenuInfoManager* menuInfoManager,
                                  DialogBoxManager* dialogBoxManager, PuzzleMessage* adviceWindow) {
    Initialize(std::make_unique<HomeShopHost>(mainMenu), menuInfoManager, dialogBoxManager,
               adviceWindow);
}

}  // namespace Qel
