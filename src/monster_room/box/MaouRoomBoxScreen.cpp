#include "monster_room/box/MaouRoomBoxScreen.h"

#include "api/ApiController.h"
#include "engine/GameObject.h"
#include "engine/ui/Panel.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/box/MaouRoomBox.h"
#include "monster_room/box/MaouRoomBoxPanelManager.h"
#include "monster_room/presentation/MaouRoomTemplates.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialPanelManager.h"
#include "ui/boxcell/BoxObjData.h"

namespace Qel::Room {

namespace {
using P = MaouRoomPhase;
constexpr const char* kOwner = "MaouRoomBoxScreen";
}  // namespace

MaouRoomBoxScreen::MaouRoomBoxScreen(MaouRoom& room)
    : room_(room), dialog_(std::make_unique<MaouRoomDialog>()) {}

MaouRoomBoxScreen::~MaouRoomBoxScreen() = default;

MaouRoomBox* MaouRoomBoxScreen::Box() const {
    return dynamic_cast<MaouRoomBox*>(room_.BoxCells());
}

void MaouRoomBoxScreen::Register(MaouRoomPhaseTable& table) {
    table.Register(P::MaouRoomPhaseBoxInit, kOwner, [this](float) {
        _SendBoxConfirm();
        room_.SetPrevPhase(room_.GetPhase());
        room_.SetPhase(P::MaouRoomPhaseBoxLoading);
    });
    table.Register(P::MaouRoomPhaseBoxLoading, kOwner, [this](float) {
        if (room_.BoxData()) Build();
    });
    table.Register(
        P::MaouRoomPhaseBox, kOwner, [this](float ms) { ProcessBox(ms); },
        MaouRoomPhaseTable::Input::Takes);
    table.Register(
        P::MaouRoomPhaseDialog, kOwner, [this](float ms) { dialog_->Process(ms); },
        MaouRoomPhaseTable::Input::Takes);
    // The back key closes the dialog to the phase it came from.
    table.RegisterBack(P::MaouRoomPhaseDialog, kOwner, [this] {
        if (dialog_->CheckPhase(MaouRoomDialog::DialogPhase::Wait)) dialog_->CallDialogClose();
    });
}

void MaouRoomBoxScreen::Initialize() {
    eng::ui::Panel* panel = room_.PhasePanel(MaouRoomPhasePanel::MaouRoomPhasePanelDialog);
    if (panel) FillPhasePanel(&panel->Owner(), "Prefab/MaouRoom/MaouRoomDialog");
    dialog_->Initialize(room_, panel ? &panel->Owner() : nullptr);
}

void MaouRoomBoxScreen::InitializeDialogOpener() {
    // The box's panel exists once its cells do, so the shop button is bound at each build.
    MaouRoomBox* box = Box();
    MaouRoomBoxPanelManager* manager = box ? box->PanelManager() : nullptr;
    if (!manager || manager->ButtonObjects().empty()) return;
    eng::GameObject* shop = manager->ButtonObjects()[0].Get();
    auto* opener = shop ? shop->GetComponent<MaouRoomDialogButton>() : nullptr;
    if (!opener) return;
    opener->Initialize(&room_, dialog_.get());
    opener->InitOpenDialog(MaouRoomDialog::DialogType::Shop);
}

void MaouRoomBoxScreen::_SendBoxConfirm() {
    const auto& balloons = room_.BalloonList();
    if (balloons.empty() || balloons[0] == 0) {
        // Phase 78 builds it once more next frame and fades it in; reporting and fading
        // here as well would show the screen twice.
        EndApiBoxConfirm(false);
        return;
    }
    // A full box is confirmed with the server each time; the answer carries nothing to read.
    eng::Ref<MaouRoom> self(&room_);
    auto end = [this, self] {
        if (self) EndApiBoxConfirm(true);
    };
    API::Controller::ApiController::Send<API::Controller::ApiKind::No::BoxConfirm>(
        [end](auto&) { end(); }, end);
}

void MaouRoomBoxScreen::EndApiBoxConfirm(bool show) {
    Screen::HideWaitIcon(0);
    Build(show);
}

void MaouRoomBoxScreen::SetScrollEnabled(bool enabled) {
    if (MaouRoomBox* box = Box()) box->SetBoxScroll(enabled);
}

void MaouRoomBoxScreen::Build(bool show) {
    MaouRoomBox* box = Box();
    if (!box) return;
    ++builds_;
    InitializeDialogOpener();
    box->SetFilterAllStates(BoxFilterPack::All);
    box->UpdateBoxObjectData(&MaouRoomBoxScreen::BoxInitEntry);
    BoxInitPanels();
    // InitializeBoxCommon sorts once its order is set: a sort here as well would only be
    // undone by that one, at the cost of a whole box's sort in the screen's opening frame.
    box->InitializeBoxCommon(true, BoxListSize::Normal, MaouRoomPhasePanel::MaouRoomPhasePanelBox,
                             MaouRoomBoxSort::OrderType::All);
    if (!show) return;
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
    if (!Box()) return;
    BoxInitEntries();
    BoxInitPanels();
}

void MaouRoomBoxScreen::BoxInitPanels() {
    if (!Box()) return;
    room_.SetTargetPanelChange(MaouRoomPhasePanel::MaouRoomPhasePanelBox);
    SetBoxOnlyButtons(true);
    ResetBoxMultipleWindow();
}

void MaouRoomBoxScreen::BoxInitEntries() {
    MaouRoomBox* box = Box();
    if (!box) return;
    for (const auto& entry : box->GetBoxObjData()) BoxInitEntry(*entry);
}

void MaouRoomBoxScreen::BoxInitEntry(UI::BoxObjData& entry) {
    entry.ClearDisplay();
    if (entry.IsDefaultBgSprite()) {
        entry.SetEquipActive(false);
        entry.SetButtonEnabled(false);
    } else {
        entry.SetButtonEnabled(true);
    }
    if (auto* select = dynamic_cast<MaouRoomBoxSelect*>(entry.GetMonsterChange()))
        select->SetEventBox(true);
}

void MaouRoomBoxScreen::ResetBoxMultipleWindow() {
    MaouRoomBox* box = Box();
    MaouRoomBoxPanelManager* panel = box ? box->PanelManager() : nullptr;
    if (!panel) return;
    for (eng::GameObject* window : {panel->EditionCheckPanel(), panel->ComposeDataPanel(),
                                    panel->SkillComposeDataPanel(), panel->ConvertDataPanel()})
        if (window) window->SetActive(false);
}

void MaouRoomBoxScreen::ResetBox() {
    MaouRoomBox* box = Box();
    if (!box) return;
    if (resetHook_) resetHook_();
    ResetBoxMultipleWindow();
    room_.SetDecision(true);
    BoxInit();
    box->ItemBoxSort();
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
