/*
 * Runs the lottery scene's pages as one phase machine: Process acts on phases_.current, while
 * openers, button callbacks and finished fades move it on. Full pages are swapped by
 * PhasePanelChange, but a dialog lies over the page below and gives way to phases_.prev when
 * closed. A draw leads from the confirmation in _gachaCheck, through InitGachaAnimationData and a
 * screen fade, to the result page, whose OK or Again leads back to the list. Steps that must wait
 * for a page to return are left in _boxOverCallback, _isWaitAgain and _isDialogBack. Initialize
 * must run first, and Process stands still until SetDisp(true).
 */
#include "gacha_shop/GachaPanelManager.h"

#include "api/view/ApiViewDialog.h"
#include "core/TextID.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "gacha_shop/ExceedLimitNotice.h"
#include "gacha_shop/Gacha.h"
#include "gacha_shop/GachaCheck.h"
#include "gacha_shop/GachaDetailRate.h"
#include "gacha_shop/GachaMain.h"
#include "gacha_shop/GoldStoneGachaAnim.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/QelButton.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"

namespace Qel {

namespace {
constexpr int kScreenFadeMs = 500;

constexpr auto SetLabel = &GachaCheck::SetLabel;
}  // namespace

GachaPanelManager::GachaPanelManager() : _gachaCheck(std::make_unique<GachaCheck>()) {}
// Defaulted here and not in the header, where GachaCheck is only forward-declared: the unique_ptr
// needs the complete type to delete it.
GachaPanelManager::~GachaPanelManager() = default;

// Looks the panel up by name on each call, using the enum value as index, so kPanelNames must keep
// the order of PhasePanel. Max (5) or a negative value gives nullptr, as does a child that is not
// found, and callers test for it.
eng::GameObject* GachaPanelManager::PanelObject(PhasePanel panel) const {
    const int i = static_cast<int>(panel);
    if (i < 0 || i >= static_cast<int>(kPanelNames.size())) return nullptr;
    return gameObject()->Find(kPanelNames[static_cast<size_t>(i)]);
}

eng::ui::Panel* GachaPanelManager::PanelOf(PhasePanel panel) const {
    eng::GameObject* obj = PanelObject(panel);
    return obj ? obj->GetComponent<eng::ui::Panel>() : nullptr;
}

// A path that leads to no object, or to one without a QelButton, is passed over silently, so a
// renamed button shows up only as one that does nothing.
void GachaPanelManager::BindButton(const char* path, std::function<void()> action) {
    eng::GameObject* obj = gameObject()->Find(path);
    if (QelButton* button = obj ? obj->GetComponent<QelButton>() : nullptr)
        button->SetCallbackOnClick(std::move(action));
}

void GachaPanelManager::Initialize(Gacha* root, PuzzleMessage* advice, MenuInfoManager* bar,
                                   DialogBoxManager* dialogBox) {
    _gacha = root;
    _adviceWindow = advice;
    _menuInfoManager = bar;
    _dialogBoxManager = dialogBox;
    if (eng::GameObject* main = PanelObject(PhasePanel::Main)) {
        _gachaMain = main->GetComponent<GachaMain>();
        if (GachaMain* page = _gachaMain.Get()) page->Initialize(this);
    }
    _gachaCheck->Initialize(this, PanelObject(PhasePanel::Check));
    if (GachaDetailRate* detail = Detail()) detail->Initialize(this);
    // The button callbacks outlive this call, so they hold a Ref and ask it for the manager on
    // each click instead of capturing this.
    auto ref = eng::Ref<GachaPanelManager>(this);
    // The confirmation's and the dialogs' buttons act only once their page is up, waits and
    // no fade runs.
    auto checkWaits = [ref]() -> GachaPanelManager* {
        GachaPanelManager* self = ref.Get();
        // The phase is tested before IsFadeEnd because IsFadeEnd also clears the pressed menu
        // button; a click outside the confirmation therefore leaves a header or footer press
        // alone.
        if (!self || self->phases_.current != GachaPhase::Check || !self->IsFadeEnd() ||
            !self->_gachaCheck->CheckPhase(GachaCheck::GachaCheckPhase::Wait))
            return nullptr;
        return self;
    };
    BindButton("CheckPanel/NoButton", [checkWaits] {
        GachaPanelManager* self = checkWaits();
        if (!self) return;
        Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
        self->_gachaCheck->SetPhase(GachaCheck::GachaCheckPhase::End);
        self->BackGachaMain();
    });
    BindButton("CheckPanel/YesButton", [checkWaits] {
        if (GachaPanelManager* self = checkWaits()) self->_gachaCheck->OnClickGachaCheck();
    });
    // The type passed in stands for its whole body. Asking for ExceedLimit_10 also accepts
    // ExceedLimit, since both map to Present, and asking for Pay accepts every type that uses the
    // default body.
    auto dialogWaits = [ref](DialogType type) -> GachaPanelManager* {
        GachaPanelManager* self = ref.Get();
        return self ? self->DialogWaits(BodyOf(type)) : nullptr;
    };
    // The background closes the default dialogs, cancels the draw under the overflow
    // warning and does nothing under the box-limit notice.
    BindButton("DialogPanel/Mask", [ref] {
        GachaPanelManager* self = ref.Get();
        if (!self || self->phases_.current != GachaPhase::Dialog || !self->IsFadeEnd()) return;
        const DialogBody body = BodyOf(self->dialogType_);
        if (body == DialogBody::Present) return;
        Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
        if (body == DialogBody::Check)
            self->CallGachaMain();
        else
            self->CloseDialog();
    });
    // The notice alone leads to the monster room on its left; after a draw it draws again.
    BindButton("DialogPanel/PresentBody/Footer/BtnL", [dialogWaits] {
        GachaPanelManager* self = dialogWaits(DialogType::ExceedLimit_10);
        if (!self) return;
        if (self->dialogType_ == DialogType::ExceedLimit) {
            if (Gacha* root = self->_gacha.Get()) root->FadeOutToMaouroom();
            return;
        }
        Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
        // Only noted here: the dialog must fade out first, and the Main phase then starts the
        // repeat. Drawing at once would run into the fade that CloseDialog starts.
        self->_isWaitAgain = true;
        self->CloseDialog();
    });
    BindButton("DialogPanel/PresentBody/Footer/BtnC", [dialogWaits] {
        if (GachaPanelManager* self = dialogWaits(DialogType::ExceedLimit_10))
            if (Gacha* root = self->_gacha.Get()) root->FadeOutToMaouroom();
    });
    BindButton("DialogPanel/PresentBody/Footer/BtnR", [dialogWaits] {
        GachaPanelManager* self = dialogWaits(DialogType::ExceedLimit_10);
        if (!self) return;
        Screen::PlaySe(self->dialogType_ == DialogType::ExceedLimit ? SE_PUZZLE::SE_MENU_CANCEL
                                                                    : SE_PUZZLE::SE_MENU_OK);
        self->CloseDialog();
    });
    BindButton("DialogPanel/CheckBody/BtnR", [dialogWaits] {
        GachaPanelManager* self = dialogWaits(DialogType::ExceedPresent);
        if (!self) return;
        Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
        // The request starts before the dialog fades. GachaCheck is stepped only in the Check
        // phase, so its Process follows the request up once the dialog has closed and the
        // confirmation is current again.
        self->GachaDraw();
        self->CloseDialog();
    });
    BindButton("DialogPanel/CheckBody/BtnL", [dialogWaits] {
        if (GachaPanelManager* self = dialogWaits(DialogType::ExceedPresent))
            if (Gacha* root = self->_gacha.Get()) root->FadeOutToMaouroom();
    });
    BindButton("DialogPanel/CheckBody/BtnC", [dialogWaits] {
        if (GachaPanelManager* self = dialogWaits(DialogType::ExceedPresent))
            if (Gacha* root = self->_gacha.Get()) root->FadeOutToPresent();
    });
    BindButton("DialogPanel/ShopButton", [dialogWaits] {
        if (GachaPanelManager* self = dialogWaits(DialogType::Pay)) self->FadeOutShop();
    });
    phases_.ResetFade();
    _isInitialized = true;
    _isInitDownloaded = _isShowDialog = _isDialogFadeIn = _isErrorDialog = false;
}

// Hiding also halts the phase machine, because Process returns early while _isShowMain is false;
// the current phase and flags are kept. The Panel component is enabled either way, and SetActive
// alone decides what shows.
void GachaPanelManager::SetDisp(bool disp) {
    _isShowMain = disp;
    if (auto* panel = gameObject()->GetComponent<eng::ui::Panel>()) panel->SetEnabled(true);
    gameObject()->SetActive(disp);
}

void GachaPanelManager::SetAlpha(float alpha) {
    if (auto* panel = gameObject()->GetComponent<eng::ui::Panel>()) panel->SetAlpha(alpha);
}

void GachaPanelManager::DeactivateAll() {
    for (int i = 0; i < static_cast<int>(PhasePanel::Max); ++i)
        if (eng::GameObject* obj = PanelObject(static_cast<PhasePanel>(i))) obj->SetActive(false);
}

// Starts the list request and clears the stage for it. _isInitDownloaded stays true from here
// until InitDownloadData reports Success, so it marks a load under way, not a finished one.
void GachaPanelManager::InitDownload() {
    if (GachaMain* page = _gachaMain.Get()) page->GachaInfoDataDownload();
    _isInitDownloaded = true;
    _isShowDialog = _isDialogFadeIn = false;
    for (int i = 0; i < static_cast<int>(PhasePanel::Max); ++i) {
        // An interrupted fade may have left a panel half transparent, so alpha is put back to 1
        // before the panels are switched off.
        if (eng::ui::Panel* panel = PanelOf(static_cast<PhasePanel>(i))) panel->SetAlpha(1.f);
        if (eng::GameObject* obj = PanelObject(static_cast<PhasePanel>(i))) obj->SetActive(false);
    }
    if (PuzzleMessage* advice = _adviceWindow.Get()) advice->EndMessage();
}

// Meant to be polled: it gives Loading until the list's request has ended, then sets the machine
// to MainInit and gives Success. Stop polling after Success, since another call would throw the
// current phase back to MainInit while the request still counts as ended. Error is not returned
// here.
GachaPanelManager::DownloadResult GachaPanelManager::InitDownloadData(float) {
    GachaMain* page = _gachaMain.Get();
    if (!page || !page->IsEndApiGachaInfo()) return DownloadResult::Loading;
    _isInitDownloaded = false;
    phases_.panel = PhasePanel::Main;
    phases_.ResetFade(PanelOf(PhasePanel::Main));
    phases_.current = GachaPhase::MainInit;
    return DownloadResult::Success;
}

// Only switches the current panel on; hiding the others is left to DeactivateAll, so a page can
// stay visible under a dialog.
void GachaPanelManager::InitActivePanel() {
    if (eng::GameObject* obj = PanelObject(phases_.panel)) obj->SetActive(true);
}

// Not a pure query: it drops any pressed header or footer button, so presses made during a fade do
// not act afterwards. Code that wants to read the press must do so before calling this.
bool GachaPanelManager::IsFadeEnd() {
    if (MenuInfoManager* info = _menuInfoManager.Get()) info->ResetSelectButton();
    return phases_.Fade().IsFadeEnd();
}

// The footer may act on the list or the rates page, and only while that page is in its own Wait
// phase. During a fade phases_.current is a fade phase, so the answer is false.
bool GachaPanelManager::IsFooterButtonEnabled() const {
    if (phases_.current == GachaPhase::Detail) {
        GachaDetailRate* detail = Detail();
        return detail && detail->CheckPhase(GachaDetailRate::DetailPhase::Wait);
    }
    return IsPhaseMain();
}

bool GachaPanelManager::IsPhaseMain() const {
    GachaMain* page = _gachaMain.Get();
    return phases_.current == GachaPhase::Main && page &&
           page->CheckPhase(GachaMain::MainPhase::Wait);
}

// Asks the panel object and not the phase, so it still holds while OK's fade-out runs in
// GoldStoneGachaAnimationResult, until StopResultPage takes the page down.
bool GachaPanelManager::IsGachaPlayingAnimation() const {
    eng::GameObject* anim = PanelObject(PhasePanel::GoldStoneGachaAnimation);
    return anim && anim->ActiveInHierarchy();
}

bool GachaPanelManager::IsErrorDialogShown() const {
    auto* dialog = eng::FindObjectOfType<API::View::ApiViewDialog>();
    return dialog && dialog->IsShown();
}

void GachaPanelManager::SetAllEnableGachaButton(bool enable) {
    if (GachaMain* page = _gachaMain.Get()) page->SetAllEnableGachaButton(enable);
}

void GachaPanelManager::SetEnableGachaButton(int index, bool enable) {
    if (GachaMain* page = _gachaMain.Get()) page->SetEnableGachaButton(index, enable);
}

void GachaPanelManager::Process(float elapsedMs) {
    if (!_isInitialized || !_isShowMain) return;
    switch (phases_.current) {
        case GachaPhase::Fade:
            // Moves on without PhasePanelChange, so no panel is switched off; this is what keeps
            // the page below visible when a dialog has faded in.
            if (IsFadeEnd()) phases_.current = phases_.next;
            break;
        case GachaPhase::FadeMultiple:
            if (MenuInfoManager* info = _menuInfoManager.Get()) info->ResetSelectButton();
            // Cannot use IsFadeEnd, which asks about the single fade, so the button press is
            // cleared separately above.
            if (phases_.Fade().IsMultipleFadeEnd()) phases_.current = phases_.next;
            break;
        case GachaPhase::FadeIn:
            if (IsFadeEnd() && !Screen::IsFading()) PhasePanelChange(phases_.next);
            break;
        case GachaPhase::FadeOut:
            // Waits until the screen is fully covered, so the panels are swapped out of sight.
            if (IsFadeEnd() && Screen::FadedOut())
                PhasePanelChange(phases_.next);
            break;
        case GachaPhase::MainInit:
            PhasePanelChange(GachaPhase::Main);
            break;
        case GachaPhase::Main:
            // Handled ahead of the list's own step: the list is not processed in this pass, and
            // the next one starts the repeated draw.
            if (_isWaitAgain) {
                _isWaitAgain = false;
                phases_.current = GachaPhase::GoldStoneGachaAgainInit;
                break;
            }
            if (_boxOverCallback) {
                // Moved out and cleared before the call, so the notice opens once. The explicit
                // nullptr matters because a moved-from std::function may still hold something,
                // which would open the notice again on the next pass through Main.
                auto callback = std::move(_boxOverCallback);
                _boxOverCallback = nullptr;
                callback();
            }
            if (GachaMain* page = _gachaMain.Get()) page->Process(elapsedMs);
            break;
        case GachaPhase::Check:
            // The overflow dialog's background sends the confirmation back to the list.
            if (_isDialogBack) {
                _isDialogBack = false;
                _gachaCheck->SetPhase(GachaCheck::GachaCheckPhase::End);
                BackGachaMain();
                break;
            }
            _gachaCheck->Process();
            break;
        case GachaPhase::Dialog:
            DialogFooterUpdate();
            break;
        case GachaPhase::Detail:
            if (GachaDetailRate* detail = Detail()) detail->Process();
            break;
        case GachaPhase::DialogClose:
            PhasePanelChange(phases_.next);
            break;
        case GachaPhase::GoldStoneGachaAnimationInit:
            if (MenuInfoManager* info = _menuInfoManager.Get()) info->ResetSelectButton();
            if (eng::ui::Panel* panel = PanelOf(PhasePanel::GoldStoneGachaAnimation))
                panel->SetAlpha(1.f);
            phases_.current = GachaPhase::GoldStoneGachaAnimationStart;
            break;
        case GachaPhase::GoldStoneGachaAnimationStart:
            // Uses Screen::FadeIn directly instead of the member FadeIn, so the phase becomes
            // GoldStoneGachaAnimationMain at once and the animation plays while the screen clears.
            StartResultPage();
            Screen::FadeIn(kScreenFadeMs);
            phases_.current = GachaPhase::GoldStoneGachaAnimationMain;
            break;
        case GachaPhase::GoldStoneGachaAnimationResult:
            if (Screen::FadedOut()) {
                StopResultPage();
                if (GachaMain* page = _gachaMain.Get())
                    page->SetCurrentPhase(GachaMain::MainPhase::Transition);
                // Sets the phase to Main for a moment only; the FadeIn below replaces it, so the
                // list is not stepped and a pending box-limit notice does not open until the
                // screen has cleared.
                PhasePanelChange(GachaPhase::Main);
                phases_.Fade().SetNowPanel(PanelOf(PhasePanel::Main));
                FadeIn(GachaPhase::Main);
            }
            break;
        case GachaPhase::GoldStoneGachaAgainInit:
            PhasePanelChange(GachaPhase::Main);
            phases_.Fade().SetNowPanel(PanelOf(PhasePanel::Main));
            FadeIn(GachaPhase::GoldStoneGachaAgainStart);
            break;
        case GachaPhase::GoldStoneGachaAgainStart: {
            // The last lottery and count again, through the confirmation, which checks the
            // stones first (the shortage dialog when they no longer cover it).
            phases_.current = GachaPhase::Main;
            GachaMain* page = _gachaMain.Get();
            // With the phase already back at Main, this makes IsPhaseMain true before the entry is
            // played. If there is no such entry, the player is simply left on the waiting list.
            if (page) page->SetCurrentPhase(GachaMain::MainPhase::Wait);
            if (GachaMainUseStoneData* entry = page ? page->Entry(_previousGachaIndex) : nullptr) {
                // Chooses by the remembered count: 1 gives 1 < 2 and plays the single draw, while
                // 10 fails the test and plays the larger one.
                if (_previousGachaTimes < 2)
                    entry->PlayGachaGold1();
                else
                    entry->PlayGachaGold10();
            }
            break;
        }
        // GoldStoneGachaAnimationMain ends up here: nothing is polled, and the machine waits for
        // the callbacks handed over in StartResultPage.
        default:
            break;
    }
}

// --- Panel changes ---

void GachaPanelManager::PhasePanelChange(GachaPhase next) {
    if (MenuInfoManager* info = _menuInfoManager.Get()) info->ResetSelectButton();
    if (_isShowDialog) {
        if (eng::GameObject* dialog = PanelObject(PhasePanel::Dialog))
            dialog->SetActive(_isDialogFadeIn);
        if (!_isDialogFadeIn) {
            // Both flags must fall here, or the next ordinary page change would be taken for
            // another dialog closing and would return to phases_.prev.
            _isErrorDialog = _isShowDialog = false;
            next = phases_.prev;
        }
    } else {
        DeactivateAll();
    }
    phases_.current = next;
    switch (next) {
        case GachaPhase::Main:
        case GachaPhase::GoldStoneGachaAnimationInit:
        case GachaPhase::GoldStoneGachaAnimationStart:
        case GachaPhase::GoldStoneGachaAnimationMain:
            phases_.panel = PhasePanel::Main;
            break;
        case GachaPhase::Check:
            phases_.panel = PhasePanel::Check;
            break;
        case GachaPhase::Detail:
            phases_.panel = PhasePanel::Detail;
            break;
        case GachaPhase::Dialog:
            phases_.panel = PhasePanel::Dialog;
            break;
        // Phases without a panel of their own keep the last one. GoldStoneGachaAgainInit, for
        // example, follows the animation phases, which set Main, so the list is what gets shown.
        default:
            break;
    }
    InitActivePanel();
}

void GachaPanelManager::SetTargetPanelFade(PhasePanel panel, GachaPhase next, bool fadein) {
    // A panel must be active to be seen fading in. On a fade-out it stays active here, and for the
    // dialog PhasePanelChange switches it off once the fade is over.
    if (eng::GameObject* obj = PanelObject(panel); obj && fadein) obj->SetActive(true);
    phases_.SetTargetPanelFade(PanelOf(panel), panel, next, fadein);
}

// Does not activate the panel, so PhasePanelChange has to be called first, as InitCheckData,
// InitDetailData and BackGachaMain do.
void GachaPanelManager::SetTargetPanelChangeFade(PhasePanel panel, GachaPhase next) {
    phases_.SetTargetPanelChangeFade(PanelOf(panel), panel, next);
}

// Overwrites phases_.current, so any PhasePanelChange meant to prepare the panels must come before
// it; next is entered when both the panel fade and the screen fade have ended.
void GachaPanelManager::FadeIn(GachaPhase next) {
    Screen::FadeIn(kScreenFadeMs);
    phases_.current = GachaPhase::FadeIn;
    phases_.next = next;
}

void GachaPanelManager::FadeOut(GachaPhase next) {
    Screen::FadeOut(kScreenFadeMs);
    phases_.current = GachaPhase::FadeOut;
    phases_.next = next;
}

// --- Openers ---

void GachaPanelManager::InitCheckData(int id, int kind, int times, int price, int index,
                                      const std::string& name, int limitedFlag) {
    _gachaCheck->PhaseChangeInit(id, kind, times, price, name, limitedFlag);
    PhasePanelChange(GachaPhase::Check);
    SetTargetPanelChangeFade(PhasePanel::Check, GachaPhase::Check);
    // Only the list position and the count are kept for Again. The price and the rest come from
    // the list entry when the repeat goes through it.
    _previousGachaIndex = index;
    _previousGachaTimes = times;
}

void GachaPanelManager::InitDetailData(const API::Response::Gacha::SpecialGachaListClass& lottery) {
    GachaDetailRate* detail = Detail();
    if (!detail) return;
    // A lottery without one of the two lists is shown with an empty one.
    detail->PhaseChangeInit(lottery.itemlist.value_or(GachaDetailRate::Items{}),
                            lottery.fixedlist.value_or(GachaDetailRate::Items{}),
                            lottery.GetFixedNum(), lottery.GetGachaName());
    PhasePanelChange(GachaPhase::Detail);
    SetTargetPanelChangeFade(PhasePanel::Detail, GachaPhase::Detail);
}

GachaDetailRate* GachaPanelManager::Detail() const {
    eng::GameObject* page = PanelObject(PhasePanel::Detail);
    return page ? page->GetComponent<GachaDetailRate>() : nullptr;
}

// Several types share one body, and the button handlers, the back key and the footer all choose by
// body. A new type falls to Default unless it is given a case here.
GachaPanelManager::DialogBody GachaPanelManager::BodyOf(DialogType type) {
    switch (type) {
        case DialogType::ExceedPresent:
            return DialogBody::Check;
        case DialogType::ExceedLimit:
        case DialogType::ExceedLimit_10:
            return DialogBody::Present;
        default:
            return DialogBody::Default;
    }
}

// Gives this when the dialog is open, has finished fading and shows the given body, otherwise
// nullptr. It keeps a second click from acting once CloseDialog has started the fade-out.
GachaPanelManager* GachaPanelManager::DialogWaits(DialogBody body) {
    if (phases_.current != GachaPhase::Dialog || !IsFadeEnd() || BodyOf(dialogType_) != body)
        return nullptr;
    return this;
}

// All bodies live in the same panel, so each one is set on or off every time; otherwise parts of
// the previous dialog would remain beside the new ones.
void GachaPanelManager::ShowDialogBody(DialogBody body) {
    eng::GameObject* dialog = PanelObject(PhasePanel::Dialog);
    for (const char* path : {"MessageLabel", "ShopButton"})
        if (eng::GameObject* obj = dialog ? dialog->Find(path) : nullptr)
            obj->SetActive(body == DialogBody::Default);
    if (eng::GameObject* obj = dialog ? dialog->Find("CheckBody") : nullptr)
        obj->SetActive(body == DialogBody::Check);
    if (eng::GameObject* obj = dialog ? dialog->Find("PresentBody") : nullptr)
        obj->SetActive(body == DialogBody::Present);
}

void GachaPanelManager::OpenGachaPresentDialog(
    DialogType type, const std::vector<API::ResponseParam::SendPresentItemListClass>& list) {
    dialogType_ = type;
    ShowDialogBody(DialogBody::Present);
    const auto [names, counts] = PresentNoticeLines(list);
    eng::GameObject* dialog = PanelObject(PhasePanel::Dialog);
    SetLabel(dialog, "PresentBody/Header/NameLabel", names);
    SetLabel(dialog, "PresentBody/Header/NumLabel", counts);
    // The caption must agree with what BtnL does, and its handler decides by dialogType_ too:
    // ExceedLimit leads to the monster room with BtnC hidden, while ExceedLimit_10 draws again and
    // leaves that way out to BtnC.
    const bool alone = type == DialogType::ExceedLimit;
    SetLabel(dialog, "PresentBody/Footer/BtnL/Label", alone ? "魔王のへやへ" : "もう一度引く");
    if (eng::GameObject* centre = dialog ? dialog->Find("PresentBody/Footer/BtnC") : nullptr)
        centre->SetActive(!alone);
    SetTargetPanelFade(PhasePanel::Dialog, GachaPhase::Dialog, true);
    _isShowDialog = _isDialogFadeIn = true;
    // The back key does what BtnR does, with the same choice of sound. CloseDialog takes this
    // entry away again for the Present body.
    EntryBackKey(GachaPhase::Dialog, [](GachaPanelManager& self) {
        Screen::PlaySe(self.dialogType_ == DialogType::ExceedLimit ? SE_PUZZLE::SE_MENU_CANCEL
                                                                   : SE_PUZZLE::SE_MENU_OK);
        self.CloseDialog();
    });
}

void GachaPanelManager::OpenGachaCheckDialog(int presentCount, int overCount) {
    dialogType_ = DialogType::ExceedPresent;
    ShowDialogBody(DialogBody::Check);
    eng::GameObject* dialog = PanelObject(PhasePanel::Dialog);
    SetLabel(dialog, "CheckBody/PresentLabel/Value", std::to_string(presentCount));
    SetLabel(dialog, "CheckBody/OverLabel/Value", std::to_string(overCount));
    SetTargetPanelFade(PhasePanel::Dialog, GachaPhase::Dialog, true);
    _isShowDialog = _isDialogFadeIn = true;
}

void GachaPanelManager::CallGachaMain() {
    // The confirmation is not ended here, because the dialog still has to fade out over it; the
    // Check phase sees the flag when it is next stepped and then returns to the list.
    _isDialogBack = true;
    CloseDialog();
}

void GachaPanelManager::GachaDraw() {
    _gachaCheck->GachaInfoDataDownload();
}

bool GachaPanelManager::IsEndGachaExec() const {
    return _gachaCheck->IsEndGachaExec();
}

void GachaPanelManager::InitGachaAnimationData(
    const API::Response::Gacha::GachaDrawApiResponse& reply) {
    // Copied into a member because the result page starts only after the screen fade, in a later
    // step. A reply without a list gives an empty result.
    _resultItems = reply.itemlist ? *reply.itemlist
                                  : std::vector<API::ResponseParam::GetItemListClass>{};
    _isBoxOver = reply.GetBoxtLimitOver();
    // Prizes the box could not take are told once the list is back.
    if (_isBoxOver) {
        auto ref = eng::Ref<GachaPanelManager>(this);
        auto list = *reply.presentlist;
        // Holds its own copy of the list, since the notice opens long after this call, when the
        // player has left the result page and the list is back.
        _boxOverCallback = [ref, list] {
            if (GachaPanelManager* self = ref.Get())
                self->OpenGachaPresentDialog(DialogType::ExceedLimit_10, list);
        };
    }
    FadeOut(GachaPhase::GoldStoneGachaAnimationInit);
}

void GachaPanelManager::StartResultPage() {
    GoldStoneGachaAnimManager* anim = Animation();
    if (!anim) return;
    auto ref = eng::Ref<GachaPanelManager>(this);
    // OK and Again act once the final screen is up and the screen fade is over.
    const auto onResult = [ref](void (GachaPanelManager::*action)()) {
        // Wraps a member function in the checks both buttons need. OK and Again each change the
        // phase as they run, so a second press on either no longer passes the test.
        return [ref, action] {
            GachaPanelManager* self = ref.Get();
            if (self && self->phases_.current == GachaPhase::GoldStoneGachaAnimationMain &&
                !Screen::IsFading())
                (self->*action)();
        };
    };
    anim->Initialize(_resultItems, _isBoxOver,
                     onResult(&GachaPanelManager::OnClickFinishGoldStoneGachaResultButton),
                     onResult(&GachaPanelManager::OnClickAgainGoldStoneGachaButton));
    anim->StartAnimation();
}

GoldStoneGachaAnimManager* GachaPanelManager::Animation() const {
    eng::GameObject* page = PanelObject(PhasePanel::GoldStoneGachaAnimation);
    return page ? page->GetComponent<GoldStoneGachaAnimManager>() : nullptr;
}

// The phase is checked when the key is pressed, not when the action is entered, so an action left
// over from a page that is no longer current does nothing.
void GachaPanelManager::EntryBackKey(GachaPhase phase, void (*action)(GachaPanelManager&)) {
    EscapeButtonManager* escape = EscapeButtonManager::Instance();
    if (!escape) return;
    auto ref = eng::Ref<GachaPanelManager>(this);
    escape->EntryClickOnceCallback([ref, phase, action] {
        GachaPanelManager* self = ref.Get();
        if (self && self->phases_.current == phase && self->IsFadeEnd()) action(*self);
    });
}

void GachaPanelManager::StopResultPage() {
    if (GoldStoneGachaAnimManager* anim = Animation())
        anim->StopAnimation();
    else if (eng::GameObject* page = PanelObject(PhasePanel::GoldStoneGachaAnimation))
        page->SetActive(false);
    // Runs whether or not the page has an animation component; the else above covers only the
    // hiding of the panel.
    ResetBackKey();
}

// A page that has gone leaves the back key to the pages under it.
void GachaPanelManager::ResetBackKey() {
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance()) escape->ResetOnceCallback();
}

void GachaPanelManager::SetGachaAnimStateEnd() {
    StopResultPage();
}

void GachaPanelManager::OnClickFinishGoldStoneGachaResultButton() {
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    // The list's own music again; the same music already playing goes on.
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayBGM(BGM_LIST::WORLDMAP, SoundManager::BGM_MAOUROOM, true, false, 0.f);
    // The result page stays up during the fade; Process takes it down once the screen is covered.
    phases_.current = GachaPhase::GoldStoneGachaAnimationResult;
    Screen::FadeOut(kScreenFadeMs);
}

void GachaPanelManager::OnClickAgainGoldStoneGachaButton() {
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    // Unlike OK, Again takes the result page down at once, before the screen fade begins.
    StopResultPage();
    FadeOut(GachaPhase::GoldStoneGachaAgainInit);
}

void GachaPanelManager::OpenGachaDialogData(DialogType type, ShopMenuType page) {
    // Kept until the dialog's shop button is pressed, when FadeOutShop hands it to the scene root.
    _shopMenuType = page;
    dialogType_ = type;
    ShowDialogBody(DialogBody::Default);
    // The shortage and shop explanations and their one button's caption come from the text
    // table; the background closes them.
    if (type == DialogType::Shop || type == DialogType::Pay) {
        eng::GameObject* dialog = PanelObject(PhasePanel::Dialog);
        SetLabel(dialog, "MessageLabel", Screen::Text(type == DialogType::Shop ? 1040 : 1041));
        SetLabel(dialog, "ShopButton/Label", Screen::Text(TextID::ID_MENU_DIALOG_BUTTON_CONFIRM));
    }
    SetTargetPanelFade(PhasePanel::Dialog, GachaPhase::Dialog, true);
    _isShowDialog = _isDialogFadeIn = true;
}

// The header's Back and the footer's lottery button close a waiting dialog as its
// background would, except the box-limit notice, which only its own buttons close; the
// other buttons do nothing under a dialog.
bool GachaPanelManager::TakeGiveUpButton(MenuInfoManager* info) {
    if (!info) return false;
    const MenuButtonType selected = info->GetSelectButton();
    if (selected == MenuButtonType::None) return false;
    info->ResetSelectButton();
    return selected == MenuButtonType::Back || selected == MenuButtonType::Gacha;
}

void GachaPanelManager::DialogFooterUpdate() {
    // Taken before the body is tested, so a press under the box-limit notice is used up too and
    // cannot act after the notice has closed. The Dialog step of Process does not call IsFadeEnd
    // first, which would have cleared the press.
    const bool giveUp = TakeGiveUpButton(_menuInfoManager.Get());
    if (!giveUp || BodyOf(dialogType_) == DialogBody::Present) return;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
    CloseDialog();
}

void GachaPanelManager::CloseDialog() {
    if (BodyOf(dialogType_) == DialogBody::Present) ResetBackKey();
    SetTargetPanelFade(PhasePanel::Dialog, GachaPhase::DialogClose, false);
    // Shown but no longer fading in is the pair that tells PhasePanelChange to hide the dialog and
    // go back to phases_.prev when DialogClose is reached.
    _isShowDialog = true;
    _isDialogFadeIn = false;
}

// Makes the list active before the cross-fade starts, then puts it in Transition, so IsPhaseMain
// and with it the footer stay off until the list itself is waiting again.
void GachaPanelManager::BackGachaMain() {
    PhasePanelChange(GachaPhase::Main);
    SetTargetPanelChangeFade(PhasePanel::Main, GachaPhase::Main);
    if (GachaMain* page = _gachaMain.Get()) page->SetCurrentPhase(GachaMain::MainPhase::Transition);
}

void GachaPanelManager::FadeOutShop() {
    if (Gacha* root = _gacha.Get()) root->FadeOutToShop(_shopMenuType);
}

}  // namespace Qel
