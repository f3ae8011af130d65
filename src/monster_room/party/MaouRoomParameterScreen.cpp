/*
 * Runs the parameter sheet as two phases: an entry step starts the fade and stops the box lists
 * from scrolling, then a resting phase waits for input. The close button and the back key both end
 * in EditParameterClose, which undoes the entry step by freeing the lists and fading to the room's
 * previous phase. The constructor binds the sheet, so Initialize can already ask it for its close
 * button.
 */
#include "monster_room/party/MaouRoomParameterScreen.h"

#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Panel.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/party/MaouRoomParameter.h"
#include "monster_room/presentation/MaouRoomDialog.h"

namespace Qel::Room {

namespace {
using P = MaouRoomPhase;
constexpr const char* kParameterScreenOwner = "MaouRoomParameterScreen";
// The sheet's template instance under the phase panel.
constexpr const char* kSheet = "Parameter";
}  // namespace

MaouRoomParameterScreen::MaouRoomParameterScreen(MaouRoom& room)
    : room_(room), parameter_(std::make_unique<MaouRoomParameter>()) {
    eng::ui::Panel* panel = room.PhasePanel(MaouRoomPhasePanel::MaouRoomPhasePanelParameter);
    eng::GameObject* base = panel ? &panel->Owner() : nullptr;
    // The template instance is preferred, but the phase panel's own object serves when no child
    // has that name; with no panel at all StartInitialize receives null.
    if (eng::GameObject* sheet = base ? base->Find(kSheet) : nullptr) base = sheet;
    parameter_->StartInitialize(base);
}

MaouRoomParameterScreen::~MaouRoomParameterScreen() = default;

MaouRoomParameterScreen* MaouRoomParameterScreen::Of(const MaouRoom& room) {
    return room.FindScreen<MaouRoomParameterScreen>();
}

void MaouRoomParameterScreen::Register(MaouRoomPhaseTable& table) {
    // Play reaches these only from the growth screens; both work when entered directly.
    table.Register(P::MaouRoomPhaseEditCompareInit, kParameterScreenOwner, [this](float) {
        room_.SetTargetPanelFade(MaouRoomPhasePanel::MaouRoomPhasePanelParameter,
                                 P::MaouRoomPhaseEditCompare, true);
        if (MaouRoomBoxCells* box = room_.BoxCells()) box->SetBoxScroll(false);
    });
    // This phase does nothing per frame; it is registered so that the room has a phase to rest in
    // that takes input.
    table.Register(
        P::MaouRoomPhaseEditCompare, kParameterScreenOwner, [](float) {},
        MaouRoomPhaseTable::Input::Takes);
    table.RegisterBack(P::MaouRoomPhaseEditCompare, kParameterScreenOwner,
                       [this] { EditParameterClose(); });
}

void MaouRoomParameterScreen::Initialize() {
    eng::GameObject* close = parameter_->CloseButton();
    auto* button = close ? close->GetComponent<eng::ui::Button>() : nullptr;
    if (!button) return;
    // The room's close button: it acts only while a parameter sheet is up.
    auto* closer = close->GetComponent<MaouRoomClose>();
    if (!closer) closer = close->AddComponent<MaouRoomClose>();
    eng::Ref<MaouRoom> self(&room_);
    // The callback finds the screen again through the room at click time instead of holding this,
    // so a room or screen that has gone turns the close into a no-op.
    closer->Init(&room_, [self] {
        if (MaouRoom* room = self.Get())
            if (MaouRoomParameterScreen* screen = Of(*room)) screen->EditParameterClose();
    });
    eng::Ref<MaouRoomClose> ref(closer);
    button->onClick.Set([ref] {
        if (MaouRoomClose* c = ref.Get()) c->OnClickParameter();
    });
}

void MaouRoomParameterScreen::EditParameterClose() {
    if (MaouRoomBoxCells* box = room_.BoxCells()) box->SetBoxScroll(true);
    room_.SetTargetPanelFade(MaouRoomPhasePanel::MaouRoomPhasePanelParameter, room_.GetPrevPhase(),
                             false);
}

}  // namespace Qel::Room
