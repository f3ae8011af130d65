/*
 * Runs the event scene from a covered screen to the change to the next scene. Start builds the
 * frame and starts two routines side by side: one loads the tables and feeds the panel, the other
 * waits for both and lifts the cover. Each frame Update polls a running exit, then the footer, the
 * wait icon and the open dialog. Every way out writes _nextScene, which is never cleared and so
 * blocks later footer presses.
 */
#include "events/EventScene.h"

#include "api/messages/ShopMessages.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/SceneManager.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "events/EventMainPanel.h"
#include "events/EventViews.h"
#include "masterdata/EventCsvLoad.h"
#include "puzzle/PuzzleStartData.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/PickBuyDialogHook.h"
#include "ui/SceneRoot.h"
#include "ui/ScreenServices.h"

namespace Qel {

namespace {

constexpr int kEventWaitSpriteShow = 100;
constexpr float kMusicStopSeconds = 1.f;
constexpr const char* kIntroduction = "Introduction";

int Page(ShopMenuType page) {
    return static_cast<int>(page);
}

}  // namespace

// Defined here because the header only forward-declares PickBuyDialogHandle, and the unique_ptr
// needs the full type to delete it.
EventScene::EventScene() = default;
EventScene::~EventScene() = default;

void EventScene::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("eventMainPanel", &EventScene::_eventMainPanel);
}

// A true result makes Start and Update return at once, so the frame, the dialogs and the routines
// are never set up.
void EventScene::Awake() {
    detoured_ = StandaloneSceneStartupManager::StartStandalone();
}

void EventScene::Start() {
    if (detoured_) return;
    SceneFrame frame = SetUpSceneFrame();
    _adviceWindowMessage = frame.advice;
    _menuInfoManager = frame.header;
    _dialogBoxManager = frame.dialog;
    CoverScreen();
    _isLoadAllEnd = false;
    _pickBuyDialog = MakePickBuyDialog(Owner().Find("PickBuyDialog"));
    _pickBuyDialog->Initialize();
    _pickBuyDialog->DispOff();
    // The panel is bound and initialized before LoadRoutine starts, as that routine calls its
    // SetData.
    if (Event::EventMainPanel* panel = _eventMainPanel.Get()) {
        panel->Bind(this);
        panel->Initialize(_menuInfoManager.Get());
    }
    StartRoutine(LoadRoutine());
    StartRoutine(WaitRoutine());
}

// The end flag goes up after SetData, so WaitRoutine does not look at the panel's loading state
// before the panel has its data.
eng::Routine EventScene::LoadRoutine() {
    co_await Domain::Core::EventCsvLoad::LoadCsv();
    if (Event::EventMainPanel* panel = _eventMainPanel.Get()) panel->SetData();
    _isLoadAllEnd = true;
}

eng::Routine EventScene::WaitRoutine() {
    DisplayLoadIcon();
    co_await eng::WaitUntil{[this] {
        const Event::EventMainPanel* panel = _eventMainPanel.Get();
        return _isLoadAllEnd && (!panel || !panel->IsLoading());
    }};
    HideLoadIcon();
    // Must come before the call below, or DisplayBoxDialog would put the question off again and
    // nothing here would ask it later.
    uncovering_ = true;
    const GlobalVariable* global = GlobalVariable::Instance();
    if (boxQuestionPending_ ||
        (global && global->GetLoginUserInfo() && global->GetLoginUserInfo()->IsBoxFull()))
        DisplayBoxDialog();
    auto ref = eng::Ref<EventScene>(this);
    const bool fading = Screen::FadeIn(kSceneFadeMs, [ref] {
        if (EventScene* self = ref.Get()) self->_isOpened = true;
        eng::Log::Info("EventScene: opened");
    });
    // When no fade starts, the scene counts as opened at once instead of waiting for the callback.
    if (!fading) _isOpened = true;
    if (MenuInfoManager* info = _menuInfoManager.Get()) info->ResetSelectButton();
}

void EventScene::DisplayLoadIcon() {
    _isDisplayLoadIcon = true;
    // The same call serves both ways: 100 here, 0 in HideLoadIcon.
    Screen::HideWaitIcon(kEventWaitSpriteShow);
}

void EventScene::HideLoadIcon() {
    _isDisplayLoadIcon = false;
    Screen::HideWaitIcon(0);
}

void EventScene::DisplayPickBuyDialog() {
    Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
    if (_pickBuyDialog) _pickBuyDialog->DownloadStart(_menuInfoManager.Get());
    // Makes UpdateDialog wait for this dialog instead of the message box.
    _isPickDialog = true;
    _isDisplayDialog = true;
    ++pickDialogOpens_;
}

void EventScene::DisplayBoxDialog() {
    // The message box lies below the fade's cover: asked while the screen is still covered
    // (a resumed selection's listing), it would open unseen, so it waits for the cover.
    if (!uncovering_) {
        boxQuestionPending_ = true;
        return;
    }
    boxQuestionPending_ = false;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
    if (DialogBoxManager* box = _dialogBoxManager.Get())
        box->InitErrorMessage(std::string(kBoxFullQuestion), 0, "");
    _isDisplayDialog = true;
}

// _nextScene is set first so that the footer is ignored during the fade. If no fade can start, the
// scene loads at once. The start data is read when the load runs, not when the fade begins.
void EventScene::OnStartPuzzle() {
    _nextScene = kIntroduction;
    const auto load = [] { SceneManager::LoadScene(kIntroduction, PuzzleStartData::Current()); };
    if (!Screen::FadeCircle(load)) load();
}

bool EventScene::CloseSpecialWindow() {
    // The window lives under the over camera, beside the root object.
    const eng::Scene* scene = Owner().GetScene();
    if (!scene) return false;
    for (eng::GameObject* obj : scene->Roots()) {
        auto* special = obj->GetComponentInChildren<Event::EventSpecialViewOperations>(true);
        if (special && special->IsDisplay()) {
            special->OnCloseButton();
            return true;
        }
    }
    return false;
}

void EventScene::Update() {
    if (detoured_) return;
    if (root_.UpdateLeaving()) return;
    UpdateFooter();
    if (_isDisplayLoadIcon) Screen::UpdateWaitIcon();
    if (_isDisplayDialog) UpdateDialog();
}

void EventScene::UpdateFooter() {
    MenuInfoManager* info = _menuInfoManager.Get();
    const MenuButtonType button = info ? info->GetSelectButton() : MenuButtonType::None;
    if (button == MenuButtonType::None || !_nextScene.empty()) return;
    // Cleared before acting, so one press is not handled again in the next frame.
    info->ResetSelectButton();
    Screen::HideLoadingCircle();
    if (button == MenuButtonType::Back) {
        Event::EventMainPanel* panel = _eventMainPanel.Get();
        // Back works from the inside out: the panel steps back while it can, then an open special
        // window closes, and only then does the scene leave for the world map.
        if (panel && !panel->IsBackButtonSceneChange()) {
            panel->OnMenuBackButton();
            return;
        }
        if (CloseSpecialWindow()) return;
    }
    Leave(button == MenuButtonType::Back
              ? Screen::Exits::kWorldMap
              : Screen::ExitOf(Screen::kFooterExits, button, Screen::Exits::kHomeAsSet),
          false);
}

void EventScene::UpdateDialog() {
    if (_isPickDialog) {
        if (!_pickBuyDialog || !_pickBuyDialog->IsEnd()) return;
        _pickBuyDialog->DispOff();
        const GlobalVariable* global = GlobalVariable::Instance();
        // Refills the header from the current user info, which a purchase may have changed.
        if (MenuInfoManager* info = _menuInfoManager.Get();
            info && global && global->GetLoginUserInfo())
            info->InitPlayerInfo(*global->GetLoginUserInfo());
        _isPickDialog = false;
        _isDisplayDialog = false;
        return;
    }
    DialogBoxManager* box = _dialogBoxManager.Get();
    if (!box || !box->IsEnd()) return;
    box->DispOff();
    if (box->GetBtnType() != DialogBoxManager::BtnType::YesNo) return;
    // Yes leads to the shop's BoxSizeUp page and No to MaouRoomBox; both stop the music instead of
    // playing the OK sound.
    const auto choice = box->GetSelectButton();
    if (choice == DialogBoxManager::SelectBtn::Yes) {
        Leave(Screen::Exits::Home(DispMenuMode::Shop, Page(ShopMenuType::BoxSizeUp)), true);
        _isDisplayDialog = false;
    } else if (choice == DialogBoxManager::SelectBtn::No) {
        Leave(Screen::Exits::Home(DispMenuMode::MaouRoomBox), true);
        _isDisplayDialog = false;
    }
}

void EventScene::LeaveForPartyEdit(int eventId, int dungeonId) {
    if (!_nextScene.empty()) return;
    // The exit carries only the menu mode, so the event and dungeon ids are stored in
    // GlobalVariable before leaving.
    if (GlobalVariable* global = GlobalVariable::Instance())
        global->SetDispEventSpecial(eventId, dungeonId);
    Leave(Screen::Exits::Home(DispMenuMode::MaouRoomPartyEdit), false);
}

void EventScene::Leave(const Screen::Exit& exit, bool stopMusic) {
    _nextScene = std::string(exit.scene);
    if (stopMusic) {
        if (SoundManager* sound = SoundManager::Instance()) sound->StopBGM(kMusicStopSeconds);
    } else {
        Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    }
    root_.Leave(exit, kSceneFadeMs);
    // Steps the exit once right away instead of waiting for the next Update.
    root_.UpdateLeaving();
}

}  // namespace Qel
