#include "monster_room/party/MaouRoomParameterScreen.h"

#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Panel.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/party/MaouRoomParameter.h"
#include "ui/ScreenServices.h"

namespace Qel::Room {

namespace {
using P = MaouRoomPhase;
constexpr const char* kOwner = "MaouRoomParameterScreen";
// The sheet's template instance under the phase panel.
constexpr const char* kSheet = "Parameter";
}  // namespace

MaouRoomParameterScreen::MaouRoomParameterScreen(MaouRoom& room)
    : room_(room), parameter_(std::make_unique<MaouRoomParameter>()) {
    eng::ui::Panel* panel = room.PhasePanel(MaouRoomPhasePanel::MaouRoomPhasePanelParameter);
    eng::GameObject* base = panel ? &panel->Owner() : nullptr;
    if (eng::GameObject* sheet = base ? base->Find(kSheet) : nullptr) base = sheet;
    parameter_->StartInitialize(base);
}

MaouRoomParameterScreen::~MaouRoomParameterScreen() = default;

MaouRoomParameterScreen* MaouRoomParameterScreen::Of(const MaouRoom& room) {
    for (const auto& screen : room.Screens())
        if (auto* s = dynamic_cast<MaouRoomParameterScreen*>(screen.get())) return s;
    return nullptr;
}

void MaouRoomParameterScreen::Register(MaouRoomPhaseTable& table) {
    // Play reaches these only from the growth screens; both work when entered directly.
    table.Register(P::MaouRoomPhaseEditCompareInit, kOwner, [this](float) {
        room_.SetTargetPanelFade(MaouRoomPhasePanel::MaouRoomPhasePanelParameter,
                                 P::MaouRoomPhaseEditCompare, true);
        if (MaouRoomBoxCells* box = room_.BoxCells()) box->SetBoxScroll(false);
    });
    table.Register(
        P::MaouRoomPhaseEditCompare, kOwner, [](float) {}, MaouRoomPhaseTable::Input::Takes);
    table.RegisterBack(P::MaouRoomPhaseEditCompare, kOwner, [this] { EditParameterClose(); });
}

void MaouRoomParameterScreen::Initialize() {
    eng::GameObject* close = parameter_->CloseButton();
    auto* button = close ? close->GetComponent<eng::ui::Button>() : nullptr;
    if (!button) return;
    eng::Ref<MaouRoom> self(&room_);
    button->onClick.Set([self] {
        MaouRoom* room = self.Get();
        if (!room || (room->GetPhase() != P::MaouRoomPhaseEditCompare &&
                      room->GetPhase() != P::MaouRoomPhaseEvolveParam))
            return;
        if (MaouRoomParameterScreen* screen = Of(*room)) {
            screen->EditParameterClose();
            Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
        }
    });
}

void MaouRoomParameterScreen::EditParameterClose() {
    if (MaouRoomBoxCells* box = room_.BoxCells()) box->SetBoxScroll(true);
    room_.SetTargetPanelFade(MaouRoomPhasePanel::MaouRoomPhasePanelParameter, room_.GetPrevPhase(),
                             false);
}

}  // namespace Qel::Room
