/*
 * Opens the screen with three routines that Start launches together and that meet through two
 * flags. One stores the server's cards in the event entity, one collects the bingo event ids and
 * loads the stage tables, and the third waits for both flags before the panel builds its card and
 * the fade begins. Update meanwhile polls the footer. The first press that leaves the scene fills
 * _nextScene, which shuts out later presses.
 */
#include "events/BingoScene.h"

#include "api/ApiController.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PropertyTable.h"
#include "events/BingoMainPanel.h"
#include "masterdata/EventCsvLoad.h"
#include "title_home/title/TitleScene.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/SceneRoot.h"
#include "ui/ScreenServices.h"

namespace Qel {

namespace {

using API::Controller::ApiController;
using API::Controller::ApiKind;

constexpr int kBingoWaitSpriteShow = 100;

}  // namespace

void BingoScene::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("bingoMainPanel", &BingoScene::_bingoMainPanel);
}

void BingoScene::Awake() {
    // When this returns true, Start and Update both return at once, so no routine runs and no
    // footer press is handled here.
    detoured_ = StandaloneSceneStartupManager::StartStandalone();
}

void BingoScene::Start() {
    if (detoured_) return;
    SceneFrame frame = SetUpSceneFrame();
    _adviceWindowMessage = frame.advice;
    _menuInfoManager = frame.header;
    _dialogBoxManager = frame.dialog;
    CoverScreen();
    _isLoadAllEnd = false;
    _isApiAllEnd = false;
    // The panel is bound before the routines start, since two of them call it.
    if (Bingo::BingoMainPanel* panel = _bingoMainPanel.Get()) panel->Bind(this);
    StartRoutine(ApiRoutine());
    StartRoutine(LoadRoutine());
    StartRoutine(WaitRoutine());
}

eng::Routine BingoScene::ApiRoutine() {
    // The callback holds a Ref rather than this, so an answer that arrives after the scene is gone
    // is dropped.
    auto ref = eng::Ref<BingoScene>(this);
    // A failure stores nothing: the error dialog's Retry answers through the same callback.
    ApiController::Send<ApiKind::No::BingoData>([ref](BingoDataAnswer& answer) {
        if (BingoScene* self = ref.Get()) self->_answer = answer;
    });
    // There is no timeout: the wait ends only with a stored answer, which is what makes the
    // dereference below valid.
    co_await eng::WaitUntil{[this] { return _answer.has_value(); }};
    if (auto* entity = Domain::Core::GlobalData::Instance().EventEntity())
        entity->SetBingoDataEventList(_answer->bingoCards);
    // Raised after the cards are in the entity, because WaitRoutine goes on to build the card from
    // what the entity holds.
    _isApiAllEnd = true;
}

eng::Routine BingoScene::LoadRoutine() {
    _bingoEventIds.clear();
    if (auto* entity = Domain::Core::GlobalData::Instance().EventEntity()) {
        for (int i = 0; i < entity->GetEventNum(); ++i) {
            const auto* event = entity->GetEventByIndex(i);
            if (event && entity->GetEventKind(event->EventId()) == Domain::Event::EventKind::Bingo)
                _bingoEventIds.push_back(event->EventId());
        }
    }
    // The panel gets the ids before the tables are loaded; its SetData, which builds the card,
    // waits in WaitRoutine until both flags are up.
    if (Bingo::BingoMainPanel* panel = _bingoMainPanel.Get()) panel->Initialize(_bingoEventIds);
    co_await Domain::Core::EventCsvLoad::LoadCsvDetails();
    _isLoadAllEnd = true;
}

eng::Routine BingoScene::WaitRoutine() {
    _isDisplayLoadIcon = true;
    Screen::HideWaitIcon(kBingoWaitSpriteShow);
    co_await eng::WaitUntil{[this] { return _isLoadAllEnd && _isApiAllEnd; }};
    if (Bingo::BingoMainPanel* panel = _bingoMainPanel.Get()) panel->SetData();
    // A missing panel counts as finished, so the scene still fades in without one.
    co_await eng::WaitUntil{[this] {
        const Bingo::BingoMainPanel* panel = _bingoMainPanel.Get();
        return !panel || !panel->IsLoading();
    }};
    _isDisplayLoadIcon = false;
    auto ref = eng::Ref<BingoScene>(this);
    Screen::HideWaitIcon(0);
    Screen::FadeIn(kSceneFadeMs, [ref] {
        BingoScene* self = ref.Get();
        if (!self) return;
        self->_isOpened = true;
        eng::Log::Info("BingoScene: opened");
        if (Bingo::BingoMainPanel* panel = self->_bingoMainPanel.Get())
            panel->StartSquareOpneAnimation();
    });
    if (MenuInfoManager* info = _menuInfoManager.Get()) info->ResetSelectButton();
}

void BingoScene::Update() {
    if (detoured_) return;
    // Once the scene is leaving, neither the footer nor the wait icon is updated.
    if (root_.UpdateLeaving()) return;
    UpdateFooter();
    if (_isDisplayLoadIcon) Screen::UpdateWaitIcon();
}

void BingoScene::UpdateFooter() {
    MenuInfoManager* info = _menuInfoManager.Get();
    const MenuButtonType button = info ? info->GetSelectButton() : MenuButtonType::None;
    // A null info gives None and returns here, so info can be used unchecked below. The press is
    // then reset before it is acted on, so that it counts once.
    if (button == MenuButtonType::None || !_nextScene.empty()) return;
    info->ResetSelectButton();
    Screen::HideLoadingCircle();
    Bingo::BingoMainPanel* panel = _bingoMainPanel.Get();
    // Back belongs to the panel as long as the panel has something of its own to step back from;
    // otherwise it leaves the scene like the other buttons.
    if (button == MenuButtonType::Back && panel && !panel->IsBackButtonSceneChange()) {
        panel->OnMenuBackButton();
        return;
    }
    ChangeScene(button);
}

void BingoScene::ChangeScene(MenuButtonType button) {
    const Screen::Exit exit =
        button == MenuButtonType::Back
            ? Screen::Exits::kHome
            : Screen::ExitOf(Screen::kFooterExits, button, Screen::Exits::kHomeAsSet);
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    // Setting the name closes UpdateFooter to further presses, so a second button cannot change
    // the exit during the fade.
    _nextScene = std::string(exit.scene);
    root_.Leave(exit, kSceneFadeMs);
    root_.UpdateLeaving();
}

}  // namespace Qel
