/*
 * Runs the dig scene as a state machine that Update steps once a frame. None opens the frame and
 * panels and asks for the shop data, Download waits for the answer, Loading shows the page,
 * MenuFadeIn brings it into view and Waiting runs the page with its footer or tutorial. The ways
 * out here go through Leave, after which FadeOut waits for the screen to be covered and End
 * changes the scene. The footer is held from the start until Waiting begins, and again on leaving.
 */
#include "dig/Dig.h"

#include <fmt/format.h>

#include "api/ApiController.h"
#include "core/libdef.h"
#include "core/notifications/AppLogManager.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "core/sound/SoundManager.h"
#include "dig/DigMain.h"
#include "dig/DigPanelManager.h"
#include "dig/DigShared.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "gacha_shop/ShopPanelManager.h"
#include "title_home/title/TitleScene.h"
#include "ui/BlurManager.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/SceneRoot.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

namespace {
using API::Controller::ApiController;
using API::Controller::ApiKind;
}  // namespace

Dig::Dig() = default;
Dig::~Dig() = default;

void Dig::Awake() {
    // While this is set, Update does nothing, so the scene never initializes.
    detoured_ = StandaloneSceneStartupManager::StartStandalone();
}

namespace {
// The dig's ways out; the shop's page and the other home modes are stored as it leaves.
constexpr Screen::ExitRow<Dig::EndType> kExits[] = {
    {Dig::EndType::GotoMainMenu, Screen::Exits::kHome},
    {Dig::EndType::GotoPuzzle, Screen::Exits::kWorldMap},
    {Dig::EndType::GotoMaouRoom, Screen::Exits::kHomeAsSet},
    {Dig::EndType::GotoGacha, {"Gacha", DispMenuMode::Gacha}},
    {Dig::EndType::GotoShop, Screen::Exits::kHomeAsSet},
    {Dig::EndType::GotoMenu, Screen::Exits::kHomeAsSet},
    {Dig::EndType::GotoPresent, Screen::Exits::kHomeAsSet},
};
// The footer's ways out; the stages and the shop have their own leaving steps.
constexpr Screen::FooterExit<Dig::EndType> kFooterExits[] = {
    {MenuButtonType::Back, Dig::EndType::GotoMainMenu, DispMenuMode::Mine, false},
    {MenuButtonType::Home, Dig::EndType::GotoMainMenu, DispMenuMode::Mine},
    {MenuButtonType::MaouRoom, Dig::EndType::GotoMaouRoom, DispMenuMode::MaouRoom},
    {MenuButtonType::Gacha, Dig::EndType::GotoGacha, DispMenuMode::Gacha},
};
}  // namespace

// Reads the same table as Leave, so the name matches the scene an exit goes to, without changing
// any state.
std::string_view Dig::SceneOf(EndType type) {
    return Screen::ExitOf(kExits, type).scene;
}

MenuButtonType Dig::SelectedButton() const {
    MenuInfoManager* info = _menuInfoManager.Get();
    return info ? info->GetSelectButton() : MenuButtonType::None;
}

void Dig::ResetSelection() {
    if (MenuInfoManager* info = _menuInfoManager.Get()) info->ResetSelectButton();
}

bool Dig::TutorialEnded() const {
    return DigShared::TutorialEnded();
}

void Dig::Update() {
    if (detoured_) return;
    // DeltaTime is in seconds and the Process calls take milliseconds: 0.016 becomes 16.
    const float ms = eng::Time::DeltaTime() * 1000.f;
    switch (_state) {
        case State::None:
            Initialize();
            break;
        case State::Loading:
            UpdateLoading();
            break;
        case State::MenuFadeIn:
            UpdateMenuFadeIn();
            break;
        case State::Waiting:
            UpdateWaiting(ms);
            break;
        case State::FadeOut:
            if (root_.Covered()) _state = State::End;
            break;
        case State::End:
            UpdateEnd();
            break;
        // Download lands here: the scene idles until EndApiShopData moves it on to Loading.
        default:
            break;
    }
}

// --- Start ---

void Dig::Initialize() {
    footerHold_.Take();
    GlobalVariable* global = GlobalVariable::Instance();
    if (global) {
        // Remembered so that UpdateBoxSort can tell whether the sorting has changed since.
        _boxSortOrder = global->GetBoxSortOrder();
        _boxSortType = global->GetBoxSortType();
    }
    const SceneFrame frame = root_.Open(MenuButtonType::Dig);
    _adviceWindow = frame.advice;
    _menuInfoManager = frame.header;
    _dialogBoxManager = frame.dialog;
    _digPanelManager = root_.OpenPanels<DigPanelManager>(this, frame, "DigPanel");
    // Both keys hold 0, so the page starts out invisible when UpdateLoading applies this value as
    // its alpha. UpdateMenuFadeIn sets the real keys later. It must exist before either of them
    // runs, as they use it without a null check.
    _pageFade = std::make_unique<AnimationProc>(2, true, false, 0);
    _pageFade->Reset();
    _pageFade->SetFrame(0, 0.f, 0);
    _pageFade->SetFrame(1, 0.f, 0);
    _pageFade->Process();
    if (eng::GameObject* camera = TitleScene::FindPath("UI Root/Camera")) {
        if (eng::GameObject* mask = camera->Find("MinePanel/MenuMaskU"))
            mask->SetLocalPosition({456, -66, 0});
        if (eng::GameObject* mask = camera->Find("MinePanel/MenuMaskD"))
            mask->SetLocalPosition({456, -1228, 0});
    }
    Screen::ShowLoadingCircle();
    Screen::UpdateWaitIcon();
    Screen::HideWaitIcon(0);
    // A failure leaves the scene in Download behind the error dialog; Retry answers here.
    ApiController::Send<ApiKind::No::ShopData>([ref = eng::Ref<Dig>(this)](ShopData& answer) {
        if (Dig* self = ref.Get()) self->EndApiShopData(answer);
    });
    _state = State::Download;
    if (!TutorialEnded()) {
        LoadTutorialProgress();
        // Walks the enum by number from Back to Shop, both included, so a button type added
        // between them is switched off during the tutorial as well.
        if (MenuInfoManager* info = _menuInfoManager.Get())
            for (int b = static_cast<int>(MenuButtonType::Back);
                 b <= static_cast<int>(MenuButtonType::Shop); ++b)
                info->ChangeMenuButtonOff(static_cast<MenuButtonType>(b));
    }
}

void Dig::EndApiShopData(const ShopData& answer) {
    // A repeated answer, or one that comes once the scene has moved on, is dropped; it would
    // otherwise throw a running page back to Loading.
    if (_state != State::Download) return;
    Screen::HideWaitIcon(0);
    _shopDataApiResponse = answer;
    _state = State::Loading;
}

void Dig::UpdateLoading() {
    if (DigPanelManager* page = _digPanelManager.Get()) {
        page->SetDisp(true);
        if (MenuInfoManager* info = _menuInfoManager.Get()) info->SetMenuButtonDefaultSpriteAll();
        // Starts the page's own download, whose end UpdateMenuFadeIn looks for through
        // IsInitDownloaded.
        page->InitDownload();
        page->SetAlpha(_pageFade->GetNowValue());
    }
    if (AppLogManager* log = AppLogManager::Instance())
        log->SendChangeScene(AppLogScreenType::Gacha);
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayBGM(BGM_LIST::WORLDMAP, kMusic, true, false);
    _state = State::MenuFadeIn;
    _currentPanelType = PanelType::Dig;
    Screen::FadeIn(kSceneFadeMs);
}

// Replays the fade-in for another panel. The panel becomes the current one only when that fade has
// finished.
void Dig::SetMenuFadeIn(PanelType next) {
    _nextPanelType = next;
    _state = State::MenuFadeIn;
}

// Works in two stages over several frames. While the page reports its download as done, its data
// is set up and the fades are started; once it no longer does, the later frames move the fade
// along and check whether it has ended.
void Dig::UpdateMenuFadeIn() {
    DigPanelManager* page = _digPanelManager.Get();
    if (page && page->IsInitDownloaded()) {
        // Anything but 0 means the set-up isn't finished, so it is called again next frame and the
        // fade hasn't begun.
        if (page->InitDownloadData() != 0) return;
        if (BlurManager* blur = BlurManager::Instance()) blur->BlurFadeIn(libdef::FADE_TIME);
        _pageFade->Reset();
        // Now the keys go from 0 to 1, so the page's alpha rises over FADE_TIME.
        _pageFade->SetFrame(0, 0.f, libdef::FADE_TIME);
        _pageFade->SetFrame(1, 1.f, 0);
        _pageFade->SetForward();
        _pageFade->Resume();
        return;
    }
    _pageFade->Process();
    if (page) {
        page->SetAlpha(_pageFade->GetNowValue());
        page->InitActivePanel();
    }
    BlurManager* blur = BlurManager::Instance();
    // The screen fade, the blur and the page's fade must all be over. Without a BlurManager the
    // blur counts as finished.
    if (Screen::IsFading() || (blur && !blur->IsBlurAnimEnd()) || !_pageFade->IsEndAnimation())
        return;
    // Drops a button chosen during the fade, so that Waiting doesn't act on it at once.
    ResetSelection();
    UpdateBoxSort();
    _state = State::Waiting;
    _currentPanelType = _nextPanelType;
    // Gives back the hold taken in Initialize, now that the page can take input.
    footerHold_.Release();
    DigMain* slots = page ? page->MainPage() : nullptr;
    eng::Log::Info(fmt::format("Dig: waiting with {} slots", slots ? slots->SlotCount() : 0));
}

void Dig::UpdateWaiting(float ms) {
    if (PuzzleMessage* advice = _adviceWindow.Get()) advice->Process(ms);
    if (DigPanelManager* page = _digPanelManager.Get()) {
        page->Process(ms);
        // The shop runs while its panel is the page's current one.
        if (page->CurrentPhasePanel() == DigPanelManager::PhasePanel::Shop)
            if (ShopPanelManager* shop = page->ShopPanel()) shop->Process(ms);
    }
    // The Process calls above can start a way out or a new fade-in. Without this check the footer
    // could be read in the same frame and start a second one.
    if (_state != State::Waiting) return;
    if (TutorialEnded())
        UpdateFooter();
    else
        UpdateTutorial(ms);
}

void Dig::UpdateFooter() {
    DigPanelManager* page = _digPanelManager.Get();
    // Footer choices wait while an error dialog is up, an item or gacha animation plays, or the
    // page has the footer disabled. The selection isn't reset on this path.
    if (!page || page->IsErrorDialog() || page->IsDigItemPlayingAnimation() ||
        page->IsGachaPlayingAnimation() || !page->IsFooterButtonEnabled())
        return;
    const MenuButtonType button = SelectedButton();
    if (button == MenuButtonType::None) return;
    ResetSelection();
    Screen::HideLoadingCircle();
    if (DialogBoxManager* box = _dialogBoxManager.Get()) box->DispOff();
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    page->SetGachaAnimStateEnd();
    // These two have steps of their own before leaving. The rest are looked up in kFooterExits,
    // and a button without a row there, such as Dig, leaves the scene where it is.
    if (button == MenuButtonType::Dungeon)
        FadeOutToDungeon();
    else if (button == MenuButtonType::Shop)
        FadeOutToShop(ShopMenuType::None);
    else if (const auto* exit = Screen::FooterExitOf(kFooterExits, button))
        FadeOut(exit->end, exit->mode, exit->ok);
}

// --- Leaving ---

void Dig::Leave(EndType type) {
    ResetSelection();
    if (PuzzleMessage* advice = _adviceWindow.Get()) advice->EndMessage();
    _endType = type;
    // Held again so the footer stays out of use while the screen fades; FadeOut in Update then
    // waits for root_.Covered().
    footerHold_.Take();
    root_.Leave(Screen::ExitOf(kExits, type), kSceneFadeMs);
    _state = State::FadeOut;
}

void Dig::FadeOutToShop(ShopMenuType page) {
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    _shopMenuType = page;
    // The shop page is stored beside the mode before Leave starts, since the exit row for the shop
    // names no page itself.
    if (GlobalVariable* global = GlobalVariable::Instance())
        global->SetDispMenuMode(DispMenuMode::Shop, static_cast<int>(page));
    Leave(EndType::GotoShop);
}

void Dig::FadeOutToDungeon() {
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    // Of the three FadeOut methods, only this one stops the music.
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBGM(kMusicStopSeconds);
    Leave(EndType::GotoPuzzle);
}

void Dig::FadeOut(EndType type, DispMenuMode mode, bool isPlaySeOk) {
    Screen::PlaySe(isPlaySeOk ? SE_PUZZLE::SE_MENU_OK : SE_PUZZLE::SE_MENU_CANCEL);
    if (GlobalVariable* global = GlobalVariable::Instance())
        global->SetDispMenuMode(mode, static_cast<int>(ShopMenuType::None));
    Leave(type);
}

// Saves the system data only when the sort order or type differs from the remembered pair, then
// remembers the new one. It runs at the end of each fade-in, so an unchanged sorting costs no
// write.
void Dig::UpdateBoxSort() {
    GlobalVariable* global = GlobalVariable::Instance();
    if (!global) return;
    if (global->GetBoxSortOrder() == _boxSortOrder && global->GetBoxSortType() == _boxSortType)
        return;
    _boxSortOrder = global->GetBoxSortOrder();
    _boxSortType = global->GetBoxSortType();
    global->SaveSystemData();
    ++boxSortSaves_;
}

void Dig::UpdateEnd() {
    root_.Go();
    // None would make the next Update initialize the scene again; the flag set below is what
    // prevents that.
    _state = State::None;
    detoured_ = true;  // nothing more runs in this scene
}

}  // namespace Qel
