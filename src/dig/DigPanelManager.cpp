/*
 * Runs the dig page as a state machine: Process looks at phases_.current on each call and either
 * waits for a fade, steps the active page or moves on to the next phase. Pages don't switch panels
 * themselves; they call back into this class, which starts a fade and records the phase to enter
 * when it ends. PhasePanelChange then brings the active panels into line with the new phase, with
 * _isShowDialog and _isDialogFadeIn deciding whether the page under a dialog stays visible.
 * Initialize must come first, then InitDownload, and InitDownloadData is polled until the slot
 * page has its data. The result animation is a fixed chain of phases between two full-screen
 * fades.
 */
#include "dig/DigPanelManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/scenes/EscapeButtonManager.h"
#include "core/scenes/FadeTask.h"
#include "core/sound/SoundManager.h"
#include "dig/Dig.h"
#include "dig/DigDialog.h"
#include "dig/DigMain.h"
#include "dig/DigSelectPage.h"
#include "dig/GachaAnimManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Panel.h"
#include "gacha_shop/ExceedLimitNotice.h"
#include "gacha_shop/ShopPanelManager.h"
#include "masterdata/MasterCsvDigExpectation.h"
#include "masterdata/MasterCsvDigExpectationText.h"
#include "masterdata/MasterCsvDigRecipeExpectationText.h"
#include "masterdata/MasterCsvManager.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"

namespace Qel {

namespace {
constexpr float kAdviceInterval = 30.f;
constexpr int kRecipeSuccessText = 1346;

bool FullScreenFadeStopped() {
    return !Screen::IsFading();
}
// FadeOut waits for this stricter test, not just for the fade to stop, so that the panels are
// swapped only while the screen is black.
bool FullScreenBlack() {
    return Screen::FadedOut();
}
void SetEscape(bool enabled) {
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
        escape->SetEnableEscape(enabled);
}
}  // namespace

void DigPanelManager::Initialize(Dig* root, PuzzleMessage* advice, MenuInfoManager* header,
                                 DialogBoxManager* dialogBox) {
    _dig = root;
    _adviceWindowMessage = advice;
    _menuInfoManager = header;
    _dialogBoxManager = dialogBox;
    _mainViewPanel = GetComponent<eng::ui::Panel>();
    for (size_t i = 0; i < kPanelNames.size(); ++i) {
        eng::GameObject* obj = Owner().Find(kPanelNames[i]);
        // A panel that isn't found stays null and the page carries on without it, which is why
        // each later use of a panel or page checks for null.
        _phasePanelList[i] = obj ? obj->GetComponent<eng::ui::Panel>() : nullptr;
        if (!obj)
            eng::Log::Error(fmt::format("DigPanelManager: no phase panel {}", kPanelNames[i]));
    }
    // The page components sit on the same objects as their panels, so a page is looked up only
    // where its panel was found.
    auto pageOf = [&](PhasePanel p) -> eng::GameObject* {
        eng::ui::Panel* panel = PanelOf(p);
        return panel ? &panel->Owner() : nullptr;
    };
    if (eng::GameObject* main = pageOf(PhasePanel::Main)) _digMain = main->GetComponent<DigMain>();
    if (eng::GameObject* select = pageOf(PhasePanel::Select))
        _digSelect = select->GetComponent<DigSelectPage>();
    if (eng::GameObject* dialog = pageOf(PhasePanel::Dialog))
        _digDialog = dialog->GetComponent<DigDialog>();
    if (eng::GameObject* anim = pageOf(PhasePanel::Animation))
        _freeGachaAnimManager = anim->GetComponent<GachaAnimManager>();
    // The pages get their back pointer only after all four have been looked up, so MainPage,
    // SelectPage, Dialog and Animation already answer if a page asks for them while initializing.
    if (DigMain* main = _digMain.Get()) main->Initialize(this);
    if (DigDialog* dialog = _digDialog.Get()) dialog->Initialize(this);
    if (DigSelectPage* select = _digSelect.Get()) select->Initialize(this);
    if (GachaAnimManager* anim = _freeGachaAnimManager.Get()) anim->Initialize(this);
    if (eng::GameObject* shop = pageOf(PhasePanel::Shop))
        _digShop.Initialize(shop->GetComponent<ShopPanelManager>(), *this, header, dialogBox,
                            advice);
    phases_.ResetFade();
    _adviceWindowMessageText.clear();
    _isInitialized = true;
    _isInitDownloaded = _isShowMain = _isShowDialog = _isDialogFadeIn = _isErrorDialog = false;
}

// Max and other values outside the list give null instead of reading past the array.
eng::ui::Panel* DigPanelManager::PanelOf(PhasePanel panel) const {
    const int i = static_cast<int>(panel);
    return i >= 0 && i < static_cast<int>(_phasePanelList.size())
               ? _phasePanelList[static_cast<size_t>(i)].Get()
               : nullptr;
}

void DigPanelManager::ResetFooterSelection() const {
    if (MenuInfoManager* info = _menuInfoManager.Get()) info->ResetSelectButton();
}

void DigPanelManager::SetDisp(bool show) {
    // Process returns early while this is false, so hiding the page also freezes its phase; a
    // pending fade or animation step resumes when the page is shown again.
    _isShowMain = show;
    if (eng::ui::Panel* panel = _mainViewPanel.Get()) panel->SetEnabled(show);
    Owner().SetActive(show);
}

void DigPanelManager::SetAlpha(float alpha) {
    if (eng::ui::Panel* panel = _mainViewPanel.Get()) panel->SetAlpha(alpha);
}

// Starts a reload: requests the slot data and switches all panels off until InitDownloadData finds
// the reply. _isInitDownloaded is true just for that waiting time.
void DigPanelManager::InitDownload() {
    if (DigMain* main = _digMain.Get()) main->GachaInfoDataDownload();
    _isInitDownloaded = true;
    // Without this, a dialog left open before the reload would send the next PhasePanelChange into
    // its dialog branch, and the panels would not be switched normally.
    _isShowDialog = _isDialogFadeIn = false;
    for (auto& ref : _phasePanelList)
        if (eng::ui::Panel* panel = ref.Get()) {
            // SetTargetPanelChange leaves the panel it hides at alpha 0, so opacity is restored
            // here along with switching the panel off.
            panel->SetAlpha(1.f);
            panel->Owner().SetActive(false);
        }
    if (PuzzleMessage* advice = _adviceWindowMessage.Get()) advice->EndMessage();
}

int DigPanelManager::InitDownloadData() {
    DigMain* main = _digMain.Get();
    // Nothing has been changed at this point, so the caller can simply ask again later.
    if (!main || !main->DigData()) return 1;
    _isInitDownloaded = false;
    phases_.panel = PhasePanel::Main;
    phases_.ResetFade(PanelOf(PhasePanel::Main));
    // MainInit lasts for one Process call, which passes it through PhasePanelChange to activate
    // the main panel and start its item animation.
    phases_.current = DigPhase::MainInit;
    return 0;
}

void DigPanelManager::InitActivePanel() {
    if (eng::ui::Panel* panel = PanelOf(phases_.panel)) panel->Owner().SetActive(true);
}

// --- The phase machine ---

void DigPanelManager::Process(float elapsedMs) {
    if (!_isInitialized || !_isShowMain) return;
    switch (phases_.current) {
        case DigPhase::Fade:
            // A plain panel fade only moves the phase on; the full-screen fades below also go
            // through PhasePanelChange to switch panels.
            if (IsFadeEnd()) phases_.current = phases_.next;
            break;
        case DigPhase::FadeMultiple:
            if (IsMultipleFadeEnd()) phases_.current = phases_.next;
            break;
        case DigPhase::FadeIn:
            // Both the panel fade and the full-screen fade must be over, so the next phase doesn't
            // start while either is still moving.
            if (IsFadeEnd() && FullScreenFadeStopped()) PhasePanelChange(phases_.next);
            break;
        case DigPhase::FadeOut:
            if (IsFadeEnd() && FullScreenBlack()) PhasePanelChange(phases_.next);
            break;
        case DigPhase::MainInit:
            PhasePanelChange(DigPhase::Main);
            break;
        case DigPhase::Main:
            ProcessPendingAdvice();
            if (DigMain* main = _digMain.Get()) main->Process(elapsedMs);
            break;
        case DigPhase::SelectInit:
            PhasePanelChange(DigPhase::Select);
            break;
        case DigPhase::Select:
            ProcessPendingAdvice();
            if (DigSelectPage* select = _digSelect.Get()) select->Process(elapsedMs);
            break;
        case DigPhase::Dialog:
            ProcessPendingAdvice();
            if (DigDialog* dialog = _digDialog.Get();
                dialog && dialog->Phase() == DigDialog::DialogPhase::Wait)
                dialog->ButtonUpdate();
            break;
        case DigPhase::DialogClose:
            // The phase passed here is not the one entered: CallDialogClose has left the flags in
            // the closing state, so PhasePanelChange replaces it with phases_.prev.
            PhasePanelChange(phases_.next);
            break;
        case DigPhase::FreeGachaAnimationInit:
            ResetFooterSelection();
            FadeIn(DigPhase::FreeGachaAnimationStart);
            // The previous run ended in SetTargetPanelChange, which left this panel at alpha 0;
            // without the reset a second animation would play unseen.
            if (eng::ui::Panel* panel = PanelOf(PhasePanel::Animation)) panel->SetAlpha(1.f);
            break;
        case DigPhase::FreeGachaAnimationStart:
            ResetFooterSelection();
            if (GachaAnimManager* anim = _freeGachaAnimManager.Get()) anim->SetStateUpdate();
            phases_.current = DigPhase::FreeGachaAnimationMain;
            // Escape is off from here until FreeGachaAnimationResult turns it on again, so a new
            // way out of the animation phases must restore it too.
            SetEscape(false);
            break;
        case DigPhase::FreeGachaAnimationMain: {
            GachaAnimManager* anim = _freeGachaAnimManager.Get();
            // A missing animation manager counts as finished, so the chain still reaches the
            // result phase instead of staying here for good.
            if (!anim || anim->Process(elapsedMs) == GachaAnimManager::AnimState::FadeOut)
                FadeOut(DigPhase::FreeGachaAnimationResult);
            break;
        }
        // Runs behind the black screen left by FadeOut: the slot data is reset and the main panel
        // put in place before the fade-in reveals them.
        case DigPhase::FreeGachaAnimationResult:
            if (DigMain* main = _digMain.Get()) main->ResetDigData();
            if (GachaAnimManager* anim = _freeGachaAnimManager.Get()) anim->SetStateEnd();
            SetTargetPanelChange(PhasePanel::Main, DigPhase::Main);
            // Must follow SetTargetPanelChange, which sets the current phase to Main; in the
            // opposite order that would overwrite the FadeIn phase and the wait for the fade would
            // be lost.
            FadeIn(DigPhase::Main);
            if (DigMain* main = _digMain.Get()) main->SetTransition();
            SetEscape(true);
            if (SoundManager* sound = SoundManager::Instance())
                sound->PlayBGM(BGM_LIST::WORLDMAP, Dig::kMusic, true, false);
            break;
        default:
            break;
    }
}

void DigPanelManager::ProcessPendingAdvice() {
    if (_adviceWindowMessageText.empty()) return;
    if (PuzzleMessage* advice = _adviceWindowMessage.Get()) {
        advice->EndMessage();
        advice->BeginMessage(_adviceWindowMessageText, _adviceWindowMessageFaceType, true,
                             kAdviceInterval, false);
    }
    _adviceWindowMessageText.clear();
}

void DigPanelManager::BeginAdvice(const std::string& text, int face) {
    if (PuzzleMessage* advice = _adviceWindowMessage.Get()) {
        advice->BeginMessage(text, face, true, kAdviceInterval, false);
        advice->Fixed = false;
    }
}

// --- Fades and panel changes ---

bool DigPanelManager::IsFadeEnd() {
    // The footer selection is cleared on every poll, so a button picked during the fade doesn't
    // stay selected.
    ResetFooterSelection();
    return phases_.Fade().IsFadeEnd();
}

bool DigPanelManager::IsMultipleFadeEnd() {
    ResetFooterSelection();
    return phases_.Fade().IsMultipleFadeEnd();
}

// Starts the full-screen fade and parks the machine in the FadeIn phase; next is entered through
// PhasePanelChange once the fades are over. This overwrites the current phase, so call it after
// anything else that sets one.
void DigPanelManager::FadeIn(DigPhase next) {
    Screen::FadeIn(kFadeMs);
    phases_.current = DigPhase::FadeIn;
    phases_.next = next;
}

void DigPanelManager::FadeOut(DigPhase next) {
    Screen::FadeOut(kFadeMs);
    phases_.current = DigPhase::FadeOut;
    phases_.next = next;
}

void DigPanelManager::SetTargetPanelFade(PhasePanel panel, DigPhase next, bool fadeIn) {
    phases_.SetTargetPanelFade(PanelOf(panel), panel, next, fadeIn);
}

void DigPanelManager::SetTargetPanelChangeFade(PhasePanel panel, DigPhase next) {
    phases_.SetTargetPanelChangeFade(PanelOf(panel), panel, next);
}

// Swaps panels at once, without a cross-fade. The old panel is switched off before the target is
// switched on, so if both are the same panel it still ends up active and opaque.
void DigPanelManager::SetTargetPanelChange(PhasePanel panel, DigPhase next) {
    if (eng::ui::Panel* current = PanelOf(phases_.panel)) {
        phases_.Fade().SetPrevPanel(current);
        current->SetAlpha(0.f);
        current->Owner().SetActive(false);
    }
    if (eng::ui::Panel* target = PanelOf(panel)) {
        target->SetAlpha(1.f);
        target->Owner().SetActive(true);
        phases_.Fade().SetNowPanel(target);
    }
    phases_.panel = panel;
    phases_.current = next;
    if (panel == PhasePanel::Main)
        if (DigMain* main = _digMain.Get()) main->DigItemAnimation();
}

// Phases not listed keep the current panel. FreeGachaAnimationResult relies on this: the animation
// panel stays current until SetTargetPanelChange replaces it with the main one.
DigPanelManager::PhasePanel DigPanelManager::PanelOfPhase(DigPhase phase, PhasePanel current) {
    switch (phase) {
        case DigPhase::Main:
            return PhasePanel::Main;
        case DigPhase::Select:
            return PhasePanel::Select;
        case DigPhase::Dialog:
            return PhasePanel::Dialog;
        case DigPhase::FreeGachaAnimationInit:
        case DigPhase::FreeGachaAnimationStart:
        case DigPhase::FreeGachaAnimationMain:
            return PhasePanel::Animation;
        case DigPhase::ShopInit:
        case DigPhase::ShopStart:
        case DigPhase::ShopMain:
            return PhasePanel::Shop;
        default:
            return current;
    }
}

// Enters a phase and activates its panel, in one of three ways. With no dialog, all panels go off
// first. With a dialog opening, the others are left as they are, so the page beneath stays
// visible. With a dialog closing, only the dialog goes off and the requested phase is ignored in
// favour of phases_.prev.
void DigPanelManager::PhasePanelChange(DigPhase next) {
    ResetFooterSelection();
    if (_isShowDialog) {
        if (eng::ui::Panel* dialog = PanelOf(PhasePanel::Dialog))
            dialog->Owner().SetActive(_isDialogFadeIn);
        if (!_isDialogFadeIn) {
            // A dialog has just closed: back to the phase it was opened from.
            _isErrorDialog = false;
            _isShowDialog = false;
            next = phases_.prev;
        }
    } else {
        for (auto& ref : _phasePanelList)
            if (eng::ui::Panel* panel = ref.Get()) panel->Owner().SetActive(false);
    }
    phases_.current = next;
    // Has to come after the dialog branch, since next may have been replaced there; taken earlier,
    // the panel would belong to the wrong phase.
    phases_.panel = PanelOfPhase(next, phases_.panel);
    if (eng::ui::Panel* panel = PanelOf(phases_.panel)) panel->Owner().SetActive(true);
    if (phases_.panel == PhasePanel::Main)
        if (DigMain* main = _digMain.Get()) main->DigItemAnimation();
}

// --- Callbacks of the pages ---

void DigPanelManager::BackGachaMain() {
    PhasePanelChange(DigPhase::Main);
    SetTargetPanelChangeFade(PhasePanel::Main, DigPhase::Main);
    if (DigMain* main = _digMain.Get()) main->SetTransition();
}

// Opens a dialog over the current page. The page value is only stored, for DialogShopPage to hand
// out, while the type goes to the dialog itself.
void DigPanelManager::OpenGachaDialogData(DialogType type, ShopMenuType page) {
    _shopMenuType = page;
    SetTargetPanelFade(PhasePanel::Dialog, DigPhase::Dialog, true);
    if (DigDialog* dialog = _digDialog.Get()) dialog->PhaseChangeInit(type);
    // Both flags true marks the opening state, in which PhasePanelChange keeps the other panels
    // active.
    _isShowDialog = _isDialogFadeIn = true;
}

void DigPanelManager::CallDialogClose() {
    SetTargetPanelFade(PhasePanel::Dialog, DigPhase::DialogClose, false);
    // Shown but not fading in is the closing state: when the fade reaches DialogClose,
    // PhasePanelChange hides the dialog and clears this flag.
    _isShowDialog = true;
    _isDialogFadeIn = false;
}

void DigPanelManager::InitGachaSelectData(int gridId) {
    DigSelectPage* select = _digSelect.Get();
    if (!select) {
        eng::Log::Error(fmt::format("DigPanelManager: no hero selection for grid {}", gridId));
        // No fade is started on this path, so the slot page gets its SetTransition call here
        // instead of through BackGachaMain.
        if (DigMain* main = _digMain.Get()) main->SetTransition();
        return;
    }
    SetTargetPanelChangeFade(PhasePanel::Select, DigPhase::Select);
    select->PhaseChangeInit(gridId);
}

void DigPanelManager::EndGachaSelectData(int gridId, int64_t endDate, const std::string& rank,
                                         int grade, const std::string& skill, bool skillHero,
                                         const std::vector<int>& heroIds, DigEffects effects) {
    if (DigMain* main = _digMain.Get())
        main->SetDigData(gridId, endDate, rank, grade, skill, skillHero, heroIds, effects);
    BackGachaMain();
}

void DigPanelManager::InitGachaShopItemList(int gridId) {
    const Dig* root = _dig.Get();
    // All three are checked before any phase change, so a failed open leaves the current panel up;
    // the reply is also dereferenced further down.
    if (!_digShop.Panel() || !root || !root->ShopDataResponse()) {
        // No shop on this page, or its data never came: the slot stays as it is.
        eng::Log::Warning(fmt::format("DigPanelManager: no dig shop for grid {}", gridId));
        if (DigMain* main = _digMain.Get()) main->SetTransition();
        return;
    }
    PhasePanelChange(DigPhase::ShopInit);
    SetTargetPanelChangeFade(PhasePanel::Shop, DigPhase::ShopInit);
    _digShop.OpenFor(gridId, *root->ShopDataResponse());
}

void DigPanelManager::InitGachaAnimationData(const ItemList& items, const PresentList& presents,
                                             int recipeId) {
    if (PuzzleMessage* advice = _adviceWindowMessage.Get()) advice->EndMessage();
    if (GachaAnimManager* anim = _freeGachaAnimManager.Get())
        anim->SetAnimationData(items, presents, recipeId);
    // The animation phases begin only once the screen is black, so the results are handed over
    // first and are ready when FreeGachaAnimationInit is entered.
    FadeOut(DigPhase::FreeGachaAnimationInit);
}

// The type only goes into the log; the notice itself is built from the presents.
ExceedLimitNotice* DigPanelManager::OpenGachaPresentDialog(DialogType type,
                                                           const PresentList& presents) {
    eng::Log::Info(fmt::format("OpenGachaPresentDialog : type = {} presents = {}",
                               static_cast<int>(type), presents.size()));
    // The notice may outlive this page, so its callback holds a Ref and does nothing if the
    // manager or its root is gone by then.
    return ExceedLimitNotice::Open(presents, [ref = eng::Ref<DigPanelManager>(this)] {
        if (Dig* root = ref.Get() ? ref.Get()->Root() : nullptr) root->FadeOutToMaouroom();
    });
}

void DigPanelManager::SetErrorDialog(const std::string& code) {
    if (DialogBoxManager* box = _dialogBoxManager.Get()) box->InitErrorMessage(code, 0, "");
    // Set even without a message box; the next UpdateErrorDialog then clears it and returns true,
    // so a caller polling for the end isn't stuck.
    _isErrorDialog = true;
}

// Polled while an error is up: false until the box reaches its End state, then true after hiding
// it and clearing the flag.
bool DigPanelManager::UpdateErrorDialog() {
    DialogBoxManager* box = _dialogBoxManager.Get();
    if (box && box->GetState() != DialogBoxManager::State::End) return false;
    if (box) box->DispOff();
    _isErrorDialog = false;
    ResetFooterSelection();
    return true;
}

void DigPanelManager::UpdateShortCircleLoading() {
    ResetFooterSelection();
    if (FadeTask* fade = FadeTask::Instance(); fade && !fade->IsDispCircleLoadingSprite())
        fade->UpdateShowIcon();
}

void DigPanelManager::UpdateBoxSort() {
    if (Dig* root = _dig.Get()) root->UpdateBoxSort();
}

void DigPanelManager::BeginDigExpectationMaouMessage(int digRankId, int digGrade, int recipeId) {
    using namespace Data::Master::Csv;
    const MasterCsvManager& tables = MasterCsvManager::Instance();
    std::string text;
    // A non-zero recipe id decides the text alone, and rank and grade are then ignored. Otherwise
    // they select a row whose textId points into the text table, with 0 meaning no text.
    if (recipeId != 0) {
        if (const auto table = tables.MasterCsvDigRecipeExpectationText())
            text = table->Find(recipeId);
    } else if (const auto rows = tables.MasterCsvDigExpectation()) {
        const auto* row = rows->FindByRankAndGrade(digRankId, digGrade);
        if (const auto texts = tables.MasterCsvDigExpectationText();
            row && row->textId != 0 && texts)
            text = texts->Find(row->textId);
    }
    eng::Log::Info(
        fmt::format("ExpectationMaouMessage : digRankId = {} digGrade = {} recipeId = {}",
                    digRankId, digGrade, recipeId));
    const std::string shown = ExpectationText(text);
    // Tested after the conversion, since a text made up only of double quotes comes out empty as
    // well. With nothing to show, the advice window is left untouched.
    if (!shown.empty()) BeginAdvice(shown, PuzzleMessage::FaceTypeMaou1);
}

std::string DigPanelManager::ExpectationText(std::string_view text) {
    std::string out;
    // Each step writes at most as many characters as it reads, so the input size is enough for the
    // result.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') continue;
        // The length test keeps a backslash at the very end as it is. As an example, the six
        // characters "a\nb" with their quotes become three: a, a line break and b.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

void DigPanelManager::BeginRecipeAnimationMaouMessage() {
    BeginAdvice(Screen::Text(kRecipeSuccessText), PuzzleMessage::FaceTypeMaou1);
}

// --- Queries ---

bool DigPanelManager::IsFooterButtonEnabled() const {
    if (phases_.current == DigPhase::Select) {
        const DigSelectPage* select = _digSelect.Get();
        using P = DigSelect::DigSelectPhase;
        // A missing selection page counts as None, which is not among the accepted phases, so the
        // footer is off.
        const P phase = select ? select->Flow().Phase() : P::None;
        return phase == P::Main || phase == P::Box || phase == P::Status;
    }
    const DigMain* main = _digMain.Get();
    return phases_.current == DigPhase::Main && main && main->CheckPhase(DigMain::MainPhase::Wait);
}

bool DigPanelManager::IsDigItemPlayingAnimation() const {
    const DigMain* main = _digMain.Get();
    return main && main->IsDigItemPlaingAnimation();
}

bool DigPanelManager::IsGachaPlayingAnimation() const {
    const GachaAnimManager* anim = _freeGachaAnimManager.Get();
    return anim && anim->IsPlaying();
}

void DigPanelManager::SetGachaAnimStateEnd() {
    if (GachaAnimManager* anim = _freeGachaAnimManager.Get()) anim->SetStateEnd();
}

}  // namespace Qel
