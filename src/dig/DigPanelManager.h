// The dig page: five phase panels (the slots, the hero selection, the dig dialog, the result
// animation and the dig shop) switched by cross-fades and full-screen fades, the page that
// is current stepped each frame, and the callbacks through which the pages hand control to
// one another and to the scene root.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "api/messages/GachaMessages.h"
#include "api/messages/ShopMessages.h"
#include "dig/DigMainData.h"
#include "dig/DigShop.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Panel.h"
#include "ui/PanelPhases.h"

namespace Qel {

class Dig;
class DigDialog;
class DigMain;
class DigSelectPage;
class DialogBoxManager;
class ExceedLimitNotice;
class GachaAnimManager;
class MenuInfoManager;
class PuzzleMessage;

class DigPanelManager final : public eng::Component {
public:
    enum class PhasePanel : int {
        Main = 0,
        Select = 1,
        Dialog = 2,
        Animation = 3,
        Shop = 4,
        Max = 5
    };
    enum class DigPhase : int {
        Fade = 0,
        FadeMultiple = 1,
        FadeIn = 2,
        FadeOut = 3,
        MainInit = 4,
        Main = 5,
        SelectInit = 6,
        Select = 7,
        Dialog = 8,
        DialogClose = 9,
        FreeGachaAnimationInit = 10,
        FreeGachaAnimationStart = 11,
        FreeGachaAnimationMain = 12,
        FreeGachaAnimationResult = 13,
        ShopInit = 14,
        ShopStart = 15,
        ShopMain = 16,
        Max = 17,
    };
    // The dialog kinds; their content is DigDialog's.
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
    using ItemList = std::vector<API::ResponseParam::GetItemListClass>;
    using PresentList = std::vector<API::ResponseParam::SendPresentItemListClass>;

    static constexpr int digSelectMax = 4;
    static constexpr int kFadeMs = 500;
    // The names of the phase panels under the page, in PhasePanel order.
    static constexpr std::array<const char*, 5> kPanelNames = {
        "MainPanel", "SelectPanel", "DialogPanel", "AnimationPanel", "ShopPanel"};

    void Initialize(Dig* root, PuzzleMessage* advice, MenuInfoManager* header,
                    DialogBoxManager* dialogBox);
    void SetDisp(bool show);
    void SetAlpha(float alpha);
    void InitDownload();
    // 1 while the slot page holds no dig data reply; 0 once it is re-armed on it.
    int InitDownloadData();
    void InitActivePanel();
    void Process(float elapsedMs);

    // --- Callbacks of the pages ---
    void BackGachaMain();
    void OpenGachaDialogData(DialogType type, ShopMenuType page);
    void InitGachaSelectData(int gridId);
    // The selection's start was accepted: the slot digs, and the slots page is back.
    void EndGachaSelectData(int gridId, int64_t endDate, const std::string& rank, int grade,
                            const std::string& skill, bool skillHero,
                            const std::vector<int>& heroIds,
                            DigEffects effects = {});
    void InitGachaShopItemList(int gridId);
    void InitGachaAnimationData(const ItemList& items, const PresentList& presents, int recipeId);
    // The result's notice of the presents sent past the full box (ExceedLimit for one item,
    // ExceedLimit_10 for several, in the lottery's form); null when the list is empty or
    // the scene has no place for it.
    ExceedLimitNotice* OpenGachaPresentDialog(DialogType type, const PresentList& presents);
    void SetErrorDialog(const std::string& code);
    bool UpdateErrorDialog();
    void UpdateShortCircleLoading();
    void UpdateBoxSort();
    void BeginDigExpectationMaouMessage(int digRankId, int digGrade, int recipeId);
    void BeginRecipeAnimationMaouMessage();
    // A comment as the advice window shows it: double quotes dropped, the two characters
    // backslash and n made a line break.
    static std::string ExpectationText(std::string_view text);
    void CallDialogClose();
    // Footer selection cleared, then the phase panels' fade stepped; true once it has ended.
    bool IsFadeEnd();
    bool IsMultipleFadeEnd();
    void FadeIn(DigPhase next);
    void FadeOut(DigPhase next);
    void SetTargetPanelFade(PhasePanel panel, DigPhase next, bool fadeIn);
    void SetTargetPanelChangeFade(PhasePanel panel, DigPhase next);
    void SetTargetPanelChange(PhasePanel panel, DigPhase next);
    void PhasePanelChange(DigPhase next);

    // --- Queries of the scene root ---
    bool IsFooterButtonEnabled() const;
    bool IsDigItemPlayingAnimation() const;
    bool IsGachaPlayingAnimation() const;
    void SetGachaAnimStateEnd();
    bool IsErrorDialog() const { return _isErrorDialog; }
    bool IsInitDownloaded() const { return _isInitDownloaded; }

    // --- Accessors ---
    Dig* Root() const { return _dig.Get(); }
    PuzzleMessage* AdviceWindow() const { return _adviceWindowMessage.Get(); }
    MenuInfoManager* Header() const { return _menuInfoManager.Get(); }
    DialogBoxManager* MessageBox() const { return _dialogBoxManager.Get(); }
    DigMain* MainPage() const { return _digMain.Get(); }
    DigSelectPage* SelectPage() const { return _digSelect.Get(); }
    DigDialog* Dialog() const { return _digDialog.Get(); }
    GachaAnimManager* Animation() const { return _freeGachaAnimManager.Get(); }
    ShopPanelManager* ShopPanel() const { return _digShop.Panel(); }
    DigPhase PrevDigPhase() const { return phases_.prev; }
    DigPhase CurrentDigPhase() const { return phases_.current; }
    PhasePanel CurrentPhasePanel() const { return phases_.panel; }
    ShopMenuType DialogShopPage() const { return _shopMenuType; }
    eng::ui::Panel* PanelOf(PhasePanel panel) const;
    void ResetFooterSelection() const;

private:
    static PhasePanel PanelOfPhase(DigPhase phase, PhasePanel current);
    void ProcessPendingAdvice();
    void BeginAdvice(const std::string& text, int face);

    eng::Ref<Dig> _dig;
    eng::Ref<PuzzleMessage> _adviceWindowMessage;
    eng::Ref<MenuInfoManager> _menuInfoManager;
    eng::Ref<DialogBoxManager> _dialogBoxManager;
    eng::Ref<eng::ui::Panel> _mainViewPanel;
    std::array<eng::Ref<eng::ui::Panel>, 5> _phasePanelList;
    eng::Ref<DigMain> _digMain;
    eng::Ref<DigSelectPage> _digSelect;
    eng::Ref<DigDialog> _digDialog;
    eng::Ref<GachaAnimManager> _freeGachaAnimManager;
    DigShop _digShop;
    PanelPhases<DigPhase, PhasePanel> phases_{DigPhase::Fade, DigPhase::Fade, DigPhase::Fade,
                                              PhasePanel::Main};
    bool _isInitialized = false;
    bool _isInitDownloaded = false;
    bool _isShowMain = false;
    bool _isShowDialog = false;
    bool _isDialogFadeIn = false;
    bool _isErrorDialog = false;
    ShopMenuType _shopMenuType = ShopMenuType::None;
    std::string _adviceWindowMessageText;
    int _adviceWindowMessageFaceType = 0;
};

}  // namespace Qel
