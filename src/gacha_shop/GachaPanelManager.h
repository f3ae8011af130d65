// The lottery scene's five panels (list, confirmation, rates, dialog, result animation) and
// the phase machine that cross-fades between them; the scene root steps it while the scene
// is waiting and asks it whether the footer may act. The confirmation here shows the chosen
// draw against the stones held and returns to the list; the dialog panel shows the stone
// shortage with its way to the shop.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "api/messages/ShopMessages.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng::ui {
class Panel;
}  // namespace eng::ui

namespace Qel {

class DialogBoxManager;
class Gacha;
class GachaMain;
class MenuInfoManager;
class PanelFadeClass;
class PuzzleMessage;

class GachaPanelManager final : public eng::Component {
public:
    enum class PhasePanel : int {
        Main = 0,
        Check = 1,
        Detail = 2,
        Dialog = 3,
        GoldStoneGachaAnimation = 4,
        Max = 5,
    };
    enum class GachaPhase : int {
        Fade = 0,
        FadeMultiple = 1,
        FadeIn = 2,
        FadeOut = 3,
        MainInit = 4,
        Main = 5,
        Check = 6,
        Detail = 7,
        Dialog = 8,
        DialogClose = 9,
        GoldStoneGachaAnimationInit = 10,
        GoldStoneGachaAnimationStart = 11,
        GoldStoneGachaAnimationMain = 12,
        GoldStoneGachaAnimationResult = 13,
        GoldStoneGachaAgainInit = 14,
        GoldStoneGachaAgainStart = 15,
        Max = 16,
    };
    enum class DownloadResult : int { Success = 0, Loading = 1, Error = 2 };
    enum class DialogType : int { Shop = 0, Pay = 1 };
    // The panels under this object, by PhasePanel.
    static constexpr std::array<const char*, 5> kPanelNames = {
        "MainPanel", "CheckPanel", "DetailPanel", "DialogPanel", "AnimationPanel"};

    GachaPanelManager();
    ~GachaPanelManager() override;

    void Initialize(Gacha* root, PuzzleMessage* advice, MenuInfoManager* bar,
                    DialogBoxManager* dialogBox);
    void SetDisp(bool disp);
    void SetAlpha(float alpha);
    void InitDownload();
    bool GetInitDownloaded() const { return _isInitDownloaded; }
    DownloadResult InitDownloadData(float elapsedMs);
    void InitActivePanel();
    void Process(float elapsedMs);

    bool IsFooterButtonEnabled() const;
    bool IsPhaseMain() const;
    bool IsGachaAnimationResult() const {
        return _currentGachaPhase == GachaPhase::GoldStoneGachaAnimationResult;
    }
    bool IsGachaPlayingAnimation() const;
    // The draw and its result come with the draw itself: nothing is drawn yet.
    bool IsEndGachaExec() const { return false; }
    void SetGachaAnimStateEnd() {}
    void SetAllEnableGachaButton(bool enable);
    void SetEnableGachaButton(int index, bool enable);
    bool IsErrorDialog() const { return _isErrorDialog; }
    void IsErrorDialog(bool value) { _isErrorDialog = value; }
    // The request layer's error dialog is on screen.
    bool IsErrorDialogShown() const;
    bool IsFadeEnd();

    // --- Panel changes ---
    void PhasePanelChange(GachaPhase next);
    void SetTargetPanelFade(PhasePanel panel, GachaPhase next, bool fadein);
    void SetTargetPanelChangeFade(PhasePanel panel, GachaPhase next);
    void FadeIn(GachaPhase next);
    void FadeOut(GachaPhase next);

    // --- Openers used by the pages ---
    void InitCheckData(int id, int kind, int times, int price, int index, const std::string& name,
                       int limitedFlag);
    void OpenGachaDialogData(DialogType type, ShopMenuType page);
    void CloseDialog();
    void BackGachaMain();
    void FadeOutShop();

    // --- Read by tests ---
    GachaPhase GetCurrentPhase() const { return _currentGachaPhase; }
    PhasePanel GetCurrentPhasePanel() const { return _currentPhasePanel; }
    GachaMain* Main() const { return _gachaMain.Get(); }
    Gacha* Root() const { return _gacha.Get(); }
    DialogType GetDialogType() const { return dialogType_; }
    int GetPreviousGachaIndex() const { return _previousGachaIndex; }
    int GetPreviousGachaTimes() const { return _previousGachaTimes; }

private:
    eng::ui::Panel* PanelOf(PhasePanel panel) const;
    eng::GameObject* PanelObject(PhasePanel panel) const;
    void DeactivateAll();
    void UpdateCheckPanel(int times, int price, const std::string& name);
    void BindButton(const char* path, std::function<void()> action);

    eng::Ref<Gacha> _gacha;
    eng::Ref<PuzzleMessage> _adviceWindow;
    eng::Ref<MenuInfoManager> _menuInfoManager;
    eng::Ref<DialogBoxManager> _dialogBoxManager;
    eng::Ref<GachaMain> _gachaMain;
    std::unique_ptr<PanelFadeClass> _panelFade;
    GachaPhase _prevGachaPhase = GachaPhase::Main;
    GachaPhase _currentGachaPhase = GachaPhase::MainInit;
    GachaPhase _nextGachaPhase = GachaPhase::Main;
    PhasePanel _currentPhasePanel = PhasePanel::Main;
    DialogType dialogType_ = DialogType::Pay;
    bool _isInitialized = false;
    bool _isInitDownloaded = false;
    bool _isShowMain = false;
    bool _isShowDialog = false;
    bool _isDialogFadeIn = false;
    bool _isErrorDialog = false;
    ShopMenuType _shopMenuType = ShopMenuType::None;
    int _previousGachaIndex = 0;
    int _previousGachaTimes = 0;
    std::function<void()> _boxOverCallback;
};

}  // namespace Qel
