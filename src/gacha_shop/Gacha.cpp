/*
 * Drives the lottery scene as a state machine that Update advances once per frame. The start goes
 * None, Loading, MenuFadeIn, Waiting; a failed list goes through Error and back to MenuFadeIn. In
 * Waiting the panels run first, then either the footer or the tutorial. Each way out passes
 * through StartLeaving, which hands the exit to root_ and sets FadeOut; once the screen is
 * covered, End lets root_ go there. The header, dialog and panel references are filled by
 * Initialize and checked for null at each use.
 */
#include "gacha_shop/Gacha.h"

#include "core/libdef.h"
#include "core/notifications/AppLogManager.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "gacha_shop/GachaPanelManager.h"
#include "ui/BlurManager.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/SceneRoot.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

// The constructor and destructor are defined here because the header only forward-declares
// AnimationProc, and the unique_ptr needs the full type to delete it.
Gacha::Gacha() = default;
Gacha::~Gacha() = default;

void Gacha::Awake() {
    // When this is true, Update returns at once, so no panel is opened and no list is asked for.
    detoured_ = StandaloneSceneStartupManager::StartStandalone();
}

namespace {
// The lottery's ways out; the shop's page and the other home modes are stored as it leaves.
constexpr Screen::ExitRow<Gacha::EndType> kExits[] = {
    {Gacha::EndType::GotoMainMenu, Screen::Exits::kHome},
    {Gacha::EndType::GotoPuzzle, Screen::Exits::kWorldMap},
    {Gacha::EndType::GotoDig, {"Dig", DispMenuMode::Dig}},
    {Gacha::EndType::GotoMaouRoom, Screen::Exits::kHomeAsSet},
    {Gacha::EndType::GotoShop, Screen::Exits::kHomeAsSet},
    {Gacha::EndType::GotoMenu, Screen::Exits::kHomeAsSet},
    {Gacha::EndType::GotoPresent, Screen::Exits::kHomeAsSet},
};
// The footer's ways out; the stages and the shop have their own leaving steps.
constexpr Screen::FooterExit<Gacha::EndType> kFooterExits[] = {
    {MenuButtonType::Back, Gacha::EndType::GotoMainMenu, DispMenuMode::Mine, false},
    {MenuButtonType::Home, Gacha::EndType::GotoMainMenu, DispMenuMode::Mine},
    {MenuButtonType::MaouRoom, Gacha::EndType::GotoMaouRoom, DispMenuMode::MaouRoom},
    {MenuButtonType::Dig, Gacha::EndType::GotoDig, DispMenuMode::Dig},
};
}  // namespace

// Rows with kHomeAsSet do not name a home page themselves, so the display mode must be written
// before leaving. None and End have no row; callers pass one of the Goto values.
Gacha::Exit Gacha::ExitOf(EndType type) {
    return Screen::ExitOf(kExits, type);
}

bool Gacha::TutorialEnded() const {
    return TutorialManager::MainTutorialOver();
}

void Gacha::ResetSelection() {
    if (MenuInfoManager* info = _menuInfoManager.Get()) info->ResetSelectButton();
}

// Before Initialize has made the fade this gives 0, the same value as a hidden page.
float Gacha::PageFadeValue() const {
    return _pageFade ? _pageFade->GetNowValue() : 0.f;
}

void Gacha::Update() {
    if (detoured_) return;
    const float ms = eng::Time::DeltaTime() * 1000.f;
    switch (_state) {
        case State::None:
            Initialize();
            break;
        case State::Loading:
            UpdateLoading();
            break;
        case State::FadeIn:
            if (!Screen::IsFading()) _state = State::Waiting;
            break;
        case State::Waiting:
            UpdateWaiting(ms);
            break;
        case State::MenuFadeOut:
        case State::MenuFadeIn:
            UpdateMenuFade(ms);
            break;
        case State::Error:
            UpdateError();
            break;
        case State::FadeOut:
            if (root_.Covered()) _state = State::End;
            break;
        case State::End:
            UpdateEnd();
            break;
        default:
            break;
    }
}

// --- Start ---

void Gacha::Initialize() {
    GlobalVariable* global = GlobalVariable::Instance();
    if (global) {
        // Remembered so that UpdateBoxSort can tell later whether the player changed the sort.
        boxSortOrder_ = global->GetBoxSortOrder();
        boxSortType_ = global->GetBoxSortType();
    }
    // The frame must be opened first: the three references below and the panels are all taken from
    // it.
    const SceneFrame frame = root_.Open(MenuButtonType::Gacha);
    _adviceWindow = frame.advice;
    _menuInfoManager = frame.header;
    _dialogBoxManager = frame.dialog;
    _panelManager = root_.OpenPanels<GachaPanelManager>(this, frame, "GachaPanel");
    _pageFade = std::make_unique<AnimationProc>(2, true, false, 0);
    _pageFade->Reset();
    // Both keys are 0, so the page is given an alpha of 0 when OpenPanels runs on the next update.
    // UpdateMenuFade sets the real fade once the list is there.
    _pageFade->SetFrame(0, 0.f, 0);
    _pageFade->SetFrame(1, 0.f, 0);
    Screen::ShowLoadingCircle();
    _state = State::Loading;
    if (!TutorialEnded()) {
        LoadTutorialSteps();
        // Takes all footer buttons from Back to Shop, both included, by their enum values. A
        // button added between the two is switched off as well.
        if (MenuInfoManager* info = _menuInfoManager.Get())
            for (int b = static_cast<int>(MenuButtonType::Back);
                 b <= static_cast<int>(MenuButtonType::Shop); ++b)
                info->ChangeMenuButtonOff(static_cast<MenuButtonType>(b));
    }
}

// Only the Gacha page has something to load here; another page type just logs the warning. The
// alpha is set last, from the current fade value.
void Gacha::OpenPanels() {
    GachaPanelManager* panels = _panelManager.Get();
    if (panels) panels->SetDisp(true);
    if (MenuInfoManager* info = _menuInfoManager.Get()) info->SetMenuButtonDefaultSpriteAll();
    if (_nextPanelType == PanelType::Gacha) {
        if (panels) panels->InitDownload();
    } else {
        eng::Log::Warning("!!! _ChangeMenuを通過した");
    }
    if (panels) panels->SetAlpha(PageFadeValue());
}

void Gacha::UpdateLoading() {
    OpenPanels();
    if (AppLogManager* log = AppLogManager::Instance())
        log->SendChangeScene(AppLogScreenType::Gacha);
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayBGM(BGM_LIST::WORLDMAP, SoundManager::BGM_MAOUROOM, true, false, 0.f);
    // The state goes straight to MenuFadeIn while the screen fade begins below, so the list is
    // awaited during the fade. UpdateMenuFade checks Screen::IsFading itself before it lets the
    // page go on.
    _state = State::MenuFadeIn;
    _currentPanelType = PanelType::Gacha;
    Screen::FadeIn(kSceneFadeMs);
}

// --- The page fade ---

void Gacha::ChangeStateMenuFadeIn(PanelType type) {
    // Only the wanted page is stored; _currentPanelType follows when UpdateMenuFade has finished
    // the fade.
    _nextPanelType = type;
    _state = State::MenuFadeIn;
}

void Gacha::ChangeStateMenuFadeOut(PanelType type) {
    _nextPanelType = type;
    _state = State::MenuFadeOut;
}

void Gacha::ChangeStateError() {
    _state = State::Error;
}

// Runs in two parts. While the panels report a started download, it asks for the result each
// frame: Loading waits, Error changes state, and anything else starts the blur and a fade from 0
// to 1 over FADE_TIME. After that it advances the fade and passes its value to the panels until
// the screen, the blur and the page have all come to rest.
void Gacha::UpdateMenuFade(float ms) {
    GachaPanelManager* panels = _panelManager.Get();
    if (_nextPanelType == PanelType::Gacha && panels && panels->GetInitDownloaded()) {
        const auto result = panels->InitDownloadData(ms);
        if (result == GachaPanelManager::DownloadResult::Loading) return;
        if (result == GachaPanelManager::DownloadResult::Error) {
            _state = State::Error;
            return;
        }
        if (BlurManager* blur = BlurManager::Instance()) blur->BlurFadeIn(libdef::FADE_TIME);
        _pageFade->Reset();
        _pageFade->SetFrame(0, 0.f, 0);
        _pageFade->SetFrame(1, 1.f, libdef::FADE_TIME);
        pageFadeStarted_ = true;
        // The fade's first step is left to a later update, so this frame's time is not counted
        // into it.
        return;
    }
    // Until the list's answer has started the fade, the page stays hidden.
    if (!pageFadeStarted_) return;
    _pageFade->Process(ms);
    if (panels) {
        panels->SetAlpha(PageFadeValue());
        if (_state == State::MenuFadeIn && _nextPanelType == PanelType::Gacha)
            panels->InitActivePanel();
    }
    BlurManager* blur = BlurManager::Instance();
    if (Screen::IsFading() || (blur && !blur->IsBlurAnimEnd()) || !_pageFade->IsEndAnimation())
        return;
    // Drops a press made during the fade, which UpdateFooter would otherwise act on in the first
    // waiting frame.
    ResetSelection();
    UpdateBoxSort();
    if (_state == State::MenuFadeOut) {
        OpenPanels();
        return;
    }
    _state = State::Waiting;
    _currentPanelType = _nextPanelType;
}

// The request layer's error dialog is up for the list: its Retry sends the list request
// again and the answer reaches the same callback, so this page only waits for the dialog
// to close and then for the answer, sending nothing itself.
void Gacha::UpdateError() {
    if (DialogBoxManager* box = _dialogBoxManager.Get(); box && box->IsShowing()) return;
    if (GachaPanelManager* panels = _panelManager.Get(); panels && panels->IsErrorDialogShown())
        return;
    // UpdateFooter ignores the footer while this flag is up, so it is lowered before the page can
    // get back to Waiting.
    if (GachaPanelManager* panels = _panelManager.Get()) panels->IsErrorDialog(false);
    _state = State::MenuFadeIn;
}

void Gacha::UpdateBoxSort() {
    GlobalVariable* global = GlobalVariable::Instance();
    if (!global) return;
    // System data is saved only when the order or the type differs from the remembered pair. The
    // new pair is then remembered, so the next call without a change writes nothing.
    if (global->GetBoxSortOrder() == boxSortOrder_ && global->GetBoxSortType() == boxSortType_)
        return;
    boxSortOrder_ = global->GetBoxSortOrder();
    boxSortType_ = global->GetBoxSortType();
    global->SaveSystemData();
}

// --- Waiting ---

void Gacha::UpdateWaiting(float ms) {
    if (PuzzleMessage* advice = _adviceWindow.Get()) advice->Process(ms);
    if (GachaPanelManager* panels = _panelManager.Get()) panels->Process(ms);
    // The panels' Process may have called one of the ways out or asked for a page fade. Without
    // this check a footer press in the same frame could start a second leaving over the first.
    if (_state != State::Waiting) return;
    if (TutorialEnded())
        UpdateFooter();
    else
        UpdateTutorial(ms);
}

void Gacha::UpdateFooter() {
    GachaPanelManager* panels = _panelManager.Get();
    MenuInfoManager* info = _menuInfoManager.Get();
    // This comes before the button is read, so a press made while the footer is held back is not
    // consumed here.
    if (!panels || !info || panels->IsErrorDialog() || panels->IsGachaPlayingAnimation() ||
        !panels->IsFooterButtonEnabled())
        return;
    const MenuButtonType button = info->GetSelectButton();
    if (button == MenuButtonType::None) return;
    // Cleared before acting, so that one press is handled once.
    info->ResetSelectButton();
    Screen::HideLoadingCircle();
    if (DialogBoxManager* box = _dialogBoxManager.Get()) box->DispOff();
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    panels->SetGachaAnimStateEnd();
    // The stages and the shop come first because they have no row in kFooterExits: one stops the
    // music, the other passes a shop page. A button found in neither place starts no leaving.
    if (button == MenuButtonType::Dungeon)
        FadeOutToDungeon();
    else if (button == MenuButtonType::Shop)
        FadeOutToShop(ShopMenuType::None);
    else if (const auto* exit = Screen::FooterExitOf(kFooterExits, button))
        FadeOut(exit->end, exit->mode, exit->ok);
}

// --- Leaving ---

void Gacha::StartLeaving(EndType type, SE_PUZZLE se) {
    ResetSelection();
    if (PuzzleMessage* advice = _adviceWindow.Get()) advice->EndMessage();
    Screen::PlaySe(se);
    _endType = type;
    root_.Leave(ExitOf(type), kSceneFadeMs);
    _state = State::FadeOut;
}

void Gacha::FadeOut(EndType type, DispMenuMode mode, bool isPlaySeOk) {
    // The mode is stored before the fade because exits such as kHomeAsSet name no page. For
    // GotoMaouRoom the home is told DispMenuMode::MaouRoom here, with no shop page.
    if (GlobalVariable* global = GlobalVariable::Instance())
        global->SetDispMenuMode(mode, static_cast<int>(ShopMenuType::None));
    StartLeaving(type, isPlaySeOk ? SE_PUZZLE::SE_MENU_OK : SE_PUZZLE::SE_MENU_CANCEL);
}

void Gacha::FadeOutToMainMenu(bool isPlaySeOk) {
    FadeOut(EndType::GotoMainMenu, DispMenuMode::Mine, isPlaySeOk);
}

void Gacha::FadeOutToMaouroom() {
    FadeOut(EndType::GotoMaouRoom, DispMenuMode::MaouRoom, true);
}

void Gacha::FadeOutToDig() {
    FadeOut(EndType::GotoDig, DispMenuMode::Dig, true);
}

// Does not use FadeOut, which would store ShopMenuType::None and lose the page asked for.
void Gacha::FadeOutToShop(ShopMenuType page) {
    _shopMenuType = page;
    if (GlobalVariable* global = GlobalVariable::Instance())
        global->SetDispMenuMode(DispMenuMode::Shop, static_cast<int>(page));
    StartLeaving(EndType::GotoShop, SE_PUZZLE::SE_MENU_OK);
}

void Gacha::FadeOutToDungeon() {
    // The music gets one second, twice the 500 ms of the screen fade. No display mode is written,
    // as this exit leads to the world map and not to a home page.
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBGM(kMusicStopSeconds);
    StartLeaving(EndType::GotoPuzzle, SE_PUZZLE::SE_MENU_OK);
}

void Gacha::FadeOutToPresent() {
    // The home opens on what the exit names; left alone it would open on the mine.
    FadeOut(EndType::GotoPresent, DispMenuMode::Present, true);
}

void Gacha::UpdateEnd() {
    // From here GetEndType gives End and no longer the way chosen; root_ already got the exit in
    // StartLeaving.
    _endType = EndType::End;
    root_.Go();
}

}  // namespace Qel
