/*
 * Runs the recipe book through four phases: init sends the request, loading polls the panel for
 * the answer, update prepares the room and starts the fade, and the last phase just takes input.
 * The panel, made once by Initialize, does the drawing and answers the taps; this screen only
 * moves the phases and passes on one question from the lessons.
 */
#include "monster_room/books/MaouRoomRecipeScreen.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/ui/Panel.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/MaouRoomPanelManager.h"
#include "monster_room/books/RecipeBookPanel.h"
#include "ui/MenuInfoManager.h"

namespace Qel::Room {

namespace {
using P = MaouRoomPhase;
using Panel = MaouRoomPhasePanel;
constexpr const char* kRecipeScreenOwner = "MaouRoomRecipeScreen";
}  // namespace

MaouRoomRecipeScreen::MaouRoomRecipeScreen(MaouRoom& room) : room_(room) {
    // The room drops its lessons before its screens, so the slot never outlives this screen.
    room_.Lessons().IsShowRecipeNotCapturedHeroDetail = [this] {
        // Asks the panel anew at each call, so the lesson sees a tap made after this slot was set.
        return IsShowRecipeNotCapturedHeroDetail();
    };
}
MaouRoomRecipeScreen::~MaouRoomRecipeScreen() = default;

void MaouRoomRecipeScreen::Register(MaouRoomPhaseTable& table) {
    table.Register(P::MaouRoomPhaseRecipeInit, kRecipeScreenOwner, [this](float) {
        // Sent before the phase changes, because the download method stores the current phase, the
        // init one, as the previous phase.
        _CollectionNewRecipeDataDownload();
        room_.SetPhase(P::MaouRoomPhaseRecipeLoading);
        room_.SetPrevPanel(Panel::MaouRoomPhasePanelBook);
    });
    // A failed request waits here until the error dialog's retry answers it.
    table.Register(P::MaouRoomPhaseRecipeLoading, kRecipeScreenOwner, [this](float) {
        // The panel clears its answered mark when a request is sent and sets it after the cards
        // are drawn, so the update phase starts with the cards in place.
        if (panel_ && panel_->IsEndApiCollectionNewrecipeData())
            room_.SetPhase(P::MaouRoomPhaseRecipeUpdate);
    });
    table.Register(P::MaouRoomPhaseRecipeUpdate, kRecipeScreenOwner, [this](float elapsed) {
        if (!panel_ || !panel_->UpdateNewRecipeBookPanel(elapsed)) return;
        room_.ClearBalloon(static_cast<int>(MaouRoomPanelManager::BalloonType::RecipeBook));
        if (MenuInfoManager* info = room_.GetMenuInfoManager()) info->SetDisp(true);
        room_.SetDecision(false);
        room_.PhasePanelChange(Panel::MaouRoomPhasePanelNewRecipe);
        room_.SetTargetPanelChangeFade(Panel::MaouRoomPhasePanelNewRecipe, P::MaouRoomPhaseRecipe);
    });
    // The handler is empty because hero taps and the detail window run on the panel's own button
    // callbacks.
    table.Register(
        P::MaouRoomPhaseRecipe, kRecipeScreenOwner, [](float) {}, MaouRoomPhaseTable::Input::Takes);
}

void MaouRoomRecipeScreen::Initialize() {
    StartRecipe();
}

// Makes the panel once; later calls keep it and its cards. A missing layout is logged, and the
// panel is still made around a null root, where its lookups give null.
void MaouRoomRecipeScreen::StartRecipe() {
    if (panel_) return;
    eng::ui::Panel* panel = room_.PhasePanel(Panel::MaouRoomPhasePanelNewRecipe);
    eng::GameObject* root = panel ? eng::Instantiate(kRecipePanel, &panel->Owner()) : nullptr;
    if (!root) eng::Log::Error(fmt::format("MaouRoomRecipeScreen: no layout {}", kRecipePanel));
    // The panel's requests hold it by raw pointer, and the panel lives no longer than the room.
    // This check lets an answer that comes after the room is gone be dropped.
    panel_ = std::make_unique<RecipeBookPanel>(
        root, [room = eng::Ref<MaouRoom>(&room_)] { return room.Get() != nullptr; });
    panel_->Initialize();
}

// Without a panel or with the flag clear nothing is sent, and the panel's answered mark keeps its
// last value.
void MaouRoomRecipeScreen::_CollectionNewRecipeDataDownload() {
    if (!panel_ || !room_.Connect().Get(ConnectData::NewRecipeBook)) return;
    panel_->CollectionNewRecipeDataDownload();
    room_.SetPrevPhase(room_.GetPhase());
}

// False until the panel exists.
bool MaouRoomRecipeScreen::IsShowRecipeNotCapturedHeroDetail() const {
    return panel_ && panel_->IsShowRecipeNotCapturedHeroDetail();
}

}  // namespace Qel::Room
