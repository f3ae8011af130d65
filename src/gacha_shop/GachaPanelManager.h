// The lottery scene's five panels (list, confirmation, rates, dialog, result) and the phase
// machine that cross-fades between them; the scene root steps it while the scene is waiting
// and asks it whether the footer may act. The confirmation draws (GachaCheck); the dialog
// panel shows the stone shortage with its way to the shop, or the present-box overflow
// warning before a draw; the result panel plays the draw's animation, whose final screen
// has OK and Again.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/messages/GachaMessages.h"
#include "api/messages/ShopMessages.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/PanelPhases.h"

namespace eng::ui {
class Panel;
}  // namespace eng::ui

namespace Qel {

class DialogBoxManager;
class Gacha;
class GachaCheck;
class GachaDetailRate;
class GachaMain;
class GoldStoneGachaAnimManager;
class MenuInfoManager;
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
    enum class DialogType : int {
        Shop = 0,
        Pay = 1,
        Hero = 2,
        Box = 3,
        ExpandMax = 4,
        ExceedPresent = 5,
        ExceedLimit = 6,
        ExceedLimit_10 = 7,
    };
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
        return phases_.current == GachaPhase::GoldStoneGachaAnimationResult;
    }
    bool IsGachaPlayingAnimation() const;
    bool IsEndGachaExec() const;
    void SetGachaAnimStateEnd();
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
    // The rates page of a lottery of the list.
    void InitDetailData(const API::Response::Gacha::SpecialGachaListClass& lottery);
    void OpenGachaDialogData(DialogType type, ShopMenuType page);
    // The overflow warning before a draw: the presents held and those the box cannot take.
    void OpenGachaCheckDialog(int presentCount, int overCount);
    // The box-limit notice: the prizes sent to the present box, one line each.
    void OpenGachaPresentDialog(DialogType type,
                                const std::vector<API::ResponseParam::SendPresentItemListClass>& list);
    void CloseDialog();
    void DialogFooterUpdate();
    // Whether the header's Back or the footer's lottery button was pressed this frame, the
    // two that give a confirmation or a dialog up; any pressed button is cleared, so it acts
    // once.
    static bool TakeGiveUpButton(MenuInfoManager* info);
    // The overflow dialog's background: the dialog and the confirmation give way to the list.
    void CallGachaMain();
    void GachaDraw();
    // The draw's answer: the result page with its prizes after a full-screen fade.
    void InitGachaAnimationData(const API::Response::Gacha::GachaDrawApiResponse& reply);
    void OnClickFinishGoldStoneGachaResultButton();
    void OnClickAgainGoldStoneGachaButton();
    void BackGachaMain();
    void FadeOutShop();

    // --- Read by tests ---
    GachaPhase GetCurrentPhase() const { return phases_.current; }
    PhasePanel GetCurrentPhasePanel() const { return phases_.panel; }
    GachaMain* Main() const { return _gachaMain.Get(); }
    Gacha* Root() const { return _gacha.Get(); }
    MenuInfoManager* Header() const { return _menuInfoManager.Get(); }
    GachaCheck* Check() const { return _gachaCheck.get(); }
    GoldStoneGachaAnimManager* Animation() const;
    GachaDetailRate* Detail() const;
    bool IsBoxOver() const { return _isBoxOver; }
    DialogType GetDialogType() const { return dialogType_; }
    int GetPreviousGachaIndex() const { return _previousGachaIndex; }
    int GetPreviousGachaTimes() const { return _previousGachaTimes; }

private:
    eng::ui::Panel* PanelOf(PhasePanel panel) const;
    eng::GameObject* PanelObject(PhasePanel panel) const;
    void DeactivateAll();
    void BindButton(const char* path, std::function<void()> action);
    // The dialog's bodies: the default one (shortage and shop), the overflow warning before
    // a draw, and the box-limit notice after one.
    enum class DialogBody : int { Default = 0, Check = 1, Present = 2 };
    static DialogBody BodyOf(DialogType type);
    void ShowDialogBody(DialogBody body);
    GachaPanelManager* DialogWaits(DialogBody body);
    void StartResultPage();
    // The back key's one-shot action, run only while phase holds and no fade runs.
    void EntryBackKey(GachaPhase phase, void (*action)(GachaPanelManager&));
    void ResetBackKey();
    void StopResultPage();

    eng::Ref<Gacha> _gacha;
    eng::Ref<PuzzleMessage> _adviceWindow;
    eng::Ref<MenuInfoManager> _menuInfoManager;
    eng::Ref<DialogBoxManager> _dialogBoxManager;
    eng::Ref<GachaMain> _gachaMain;
    std::unique_ptr<GachaCheck> _gachaCheck;
    std::vector<API::ResponseParam::GetItemListClass> _resultItems;
    PanelPhases<GachaPhase, PhasePanel> phases_{GachaPhase::Fade, GachaPhase::MainInit,
                                                GachaPhase::Main, PhasePanel::Main};
    DialogType dialogType_ = DialogType::Pay;
    bool _isInitialized = false;
    bool _isInitDownloaded = false;
    bool _isShowMain = false;
    bool _isShowDialog = false;
    bool _isDialogFadeIn = false;
    bool _isErrorDialog = false;
    bool _isBoxOver = false;
    // Set by the overflow dialog's background: the confirmation gives way to the list.
    bool _isDialogBack = false;
    // Set by the box-limit notice's Again: the draw is repeated once the list is back.
    bool _isWaitAgain = false;
    ShopMenuType _shopMenuType = ShopMenuType::None;
    int _previousGachaIndex = 0;
    int _previousGachaTimes = 0;
    std::function<void()> _boxOverCallback;
};

}  // namespace Qel
