#include "monster_room/box/MaouRoomBoxScreen.h"

#include "engine/GameObject.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/box/MaouRoomBox.h"
#include "monster_room/box/MaouRoomBoxPanelManager.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialPanelManager.h"
#include "ui/boxcell/BoxObjData.h"

namespace Qel::Room {

namespace {
using P = MaouRoomPhase;
constexpr const char* kOwner = "MaouRoomBoxScreen";
}  // namespace

MaouRoomBox* MaouRoomBoxScreen::Box() const { return dynamic_cast<MaouRoomBox*>(room_.BoxCells()); }

void MaouRoomBoxScreen::Register(MaouRoomPhaseTable& table) {
    table.Register(P::MaouRoomPhaseBoxInit, kOwner, [this](float) {
        // The box-full confirmation comes with the box screen's shop; nothing is sent yet.
        room_.SetPrevPhase(room_.GetPhase());
        room_.SetPhase(P::MaouRoomPhaseBoxLoading);
    });
    table.Register(P::MaouRoomPhaseBoxLoading, kOwner, [this](float) {
        if (room_.BoxData()) Build();
    });
    table.Register(
        P::MaouRoomPhaseBox, kOwner, [this](float ms) { ProcessBox(ms); },
        MaouRoomPhaseTable::Input::Takes);
}

void MaouRoomBoxScreen::SetScrollEnabled(bool enabled) {
    if (MaouRoomBox* box = Box()) box->SetBoxScroll(enabled);
}

void MaouRoomBoxScreen::Build() {
    MaouRoomBox* box = Box();
    if (!box) return;
    box->SetFilterAllStates(BoxFilterPack::All);
    box->UpdateBoxObjectData();
    BoxInit();
    box->ItemBoxSort();
    box->InitializeBoxCommon(true, BoxListSize::Normal, MaouRoomPhasePanel::MaouRoomPhasePanelBox,
                             MaouRoomBoxSort::OrderType::All);
    TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial || tutorial->IsSubState(TutorialType::SubBox)) {
        room_.SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelBox,
                                       P::MaouRoomPhaseBox);
        return;
    }
    room_._SetTutorialNextPhase(P::MaouRoomPhaseBox);
    room_.SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelBox,
                                   P::MaouRoomPhaseTutorial);
    tutorial->InitTutorialPanel(room_.GetMenuInfoManager(), TutorialType::SubBox,
                                TutorialPanelType::MaouBox, "OverUIRoot/Camera");
    box->SetBoxScroll(false);
}

void MaouRoomBoxScreen::BoxInit() {
    MaouRoomBox* box = Box();
    if (!box) return;
    for (const auto& entry : box->GetBoxObjData()) {
        entry->ClearDisplay();
        if (entry->IsDefaultBgSprite()) {
            entry->SetEquipActive(false);
            entry->SetButtonEnabled(false);
        } else {
            entry->SetButtonEnabled(true);
        }
        if (auto* select = dynamic_cast<MaouRoomBoxSelect*>(entry->GetMonsterChange()))
            select->SetEventBox(true);
    }
    room_.SetTargetPanelChange(MaouRoomPhasePanel::MaouRoomPhasePanelBox);
    SetBoxOnlyButtons(true);
}

void MaouRoomBoxScreen::SetBoxOnlyButtons(bool shown) {
    MaouRoomBox* box = Box();
    MaouRoomBoxPanelManager* panel = box ? box->PanelManager() : nullptr;
    if (!panel) return;
    const auto& buttons = panel->ButtonObjects();
    for (size_t b = 0; b < 2 && b < buttons.size(); ++b)
        if (eng::GameObject* object = buttons[b].Get()) object->SetActive(shown);
}

void MaouRoomBoxScreen::ProcessBox(float elapsedMs) {
    MaouRoomBox* box = Box();
    if (!box) return;
    box->UpdateBoxCollider();
    box->UpdateBoxParameterColor(elapsedMs);
    if (!room_.GetDecision()) return;
    // A tapped entry: its sheet opens, and closing it comes back here. Until a screen owns
    // the sheet's phase the tap is dropped, so the box never waits in a phase nobody runs.
    if (!room_.Table().Find(P::MaouRoomPhaseEditStatus)) {
        room_.SetDecision(false);
        return;
    }
    room_.SetPrevPhase(P::MaouRoomPhaseBox);
    room_.EditStatusOpen();
}

}  // namespace Qel::Room
