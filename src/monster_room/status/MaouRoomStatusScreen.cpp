/*
 * Drives one sheet object through the room's phase table: the init phase stops scrolling and hands
 * over to the status phase, whose ticks load the sheet, run it and finally leave it. The
 * constructor only makes the sheet; Register installs the callbacks and Initialize ties the sheet
 * to its panel. Box cells are looked up again at each use and may be null.
 */
#include "monster_room/status/MaouRoomStatusScreen.h"

#include "engine/GameObject.h"
#include "engine/ui/Panel.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/box/MaouRoomBox.h"
#include "monster_room/presentation/MaouRoomTemplates.h"
#include "ui/boxcell/BoxObjData.h"

namespace Qel::Room {

namespace {
using P = MaouRoomPhase;
constexpr const char* kStatusScreenOwner = "MaouRoomStatusScreen";
}  // namespace

MaouRoomStatusScreen::MaouRoomStatusScreen(MaouRoom& room)
    : room_(room), sheet_(std::make_unique<MaouRoomStatus>()) {}

MaouRoomStatusScreen::~MaouRoomStatusScreen() {
    // The callback set in Register captured this, so the room must drop it before the screen is
    // gone.
    room_.SetStatusContent({});
}

MaouRoomStatusScreen* MaouRoomStatusScreen::Of(const MaouRoom& room) {
    return room.FindScreen<MaouRoomStatusScreen>();
}

MaouRoomBox* MaouRoomStatusScreen::Box() const {
    // Null when the room has no box cells or they are of another type, so callers test the result.
    return dynamic_cast<MaouRoomBox*>(room_.BoxCells());
}

void MaouRoomStatusScreen::Register(MaouRoomPhaseTable& table) {
    // Lasts one tick, because the callback itself moves the room on to the status phase.
    table.Register(P::MaouRoomPhaseEditStatusInit, kStatusScreenOwner, [this](float) {
        SetScroll(false);
        room_.SetDecision(false);
        room_.SetStatus(true);
        room_.SetPhase(P::MaouRoomPhaseEditStatus);
    });
    table.Register(
        P::MaouRoomPhaseEditStatus, kStatusScreenOwner, [this](float ms) { ProcessStatus(ms); },
        MaouRoomPhaseTable::Input::Takes);
    // The back key closes the sheet only while it is drawn and no request runs.
    table.RegisterBack(P::MaouRoomPhaseEditStatus, kStatusScreenOwner, [this] {
        if (sheet_->CheckDrawPhase()) sheet_->StatusClose();
    });
    room_.SetStatusContent(
        [this](const std::string& boxseq, int num) { SetStatusObjects(boxseq, num); });
}

void MaouRoomStatusScreen::Initialize() {
    eng::ui::Panel* panel = room_.PhasePanel(MaouRoomPhasePanel::MaouRoomPhasePanelStatus);
    if (panel) FillPhasePanel(&panel->Owner(), "Prefab/MaouRoom/MaouRoomStatus");
    // Without a panel the sheet is still initialized, with a null owner.
    sheet_->Initialize(&room_, panel ? &panel->Owner() : nullptr);
    sheet_->SetFadeOutHook([this] { UpdateStatusBackBox(); });
}

void MaouRoomStatusScreen::SetScroll(bool enabled) {
    if (MaouRoomBoxCells* cells = room_.BoxCells()) cells->SetBoxScroll(enabled);
    for (const auto& screen : room_.Screens()) screen->SetPartyScroll(enabled);
}

void MaouRoomStatusScreen::SetStatusObjects(const std::string& boxseq, int num) {
    if (num != -1) return;  // a party block: the party editor passes its record
    MaouRoomBox* box = Box();
    // Without a box the cell stays null, and the sheet then gets false for the party flag.
    UI::BoxObjData* cell = box ? box->GetBoxData(box->SearchBoxDataIndex(boxseq)) : nullptr;
    sheet_->SetData(room_.GetFadeTask(), room_.TargetPanel(), cell && cell->IsParty(), cell,
                    nullptr, false);
}

void MaouRoomStatusScreen::OpenParty(MaouRoomStatus::MonsterListClass* record) {
    sheet_->SetData(room_.GetFadeTask(), room_.TargetPanel(), true, nullptr, record, false);
}

void MaouRoomStatusScreen::UpdateStatusBackBox() {
    // Only these three previous phases mean the sheet was opened over a material list.
    const P back = room_.GetPrevPhase();
    if (back != P::MaouRoomPhaseComposeItemStatusBack &&
        back != P::MaouRoomPhaseBoxChangePowerStatusBack &&
        back != P::MaouRoomPhaseSkillComposeItemStatusBack)
        return;
    MaouRoomBox* box = Box();
    UI::BoxObjData* cell = box ? box->GetBoxData(room_.GetListNum()) : nullptr;
    if (!cell || !cell->IsFavorite()) return;
    cell->SetButtonEnabled(false);
    cell->SetCheckActive(false);
}

void MaouRoomStatusScreen::SetFavoriteImage() {
    if (!sheet_->CheckFavoriteFLag()) return;
    MaouRoomBox* box = Box();
    UI::BoxObjData* cell = box ? box->GetBoxData(sheet_->GetBoxSeq()) : nullptr;
    if (cell) cell->SetFavoriteActive(sheet_->GetFavoriteFLag());
}

void MaouRoomStatusScreen::ProcessStatus(float elapsedMs) {
    room_.SetStatus(true);
    if (!sheet_->Loading(elapsedMs)) return;
    // Tested before Process, so an ended sheet is not run again. Leaving undoes the init phase:
    // scrolling back on, status flag off, previous phase restored.
    if (sheet_->IsEnd()) {
        SetScroll(true);
        room_.SetStatus(false);
        room_.SetPhase(room_.GetPrevPhase());
        return;
    }
    sheet_->Process(elapsedMs);
    SetFavoriteImage();
}

}  // namespace Qel::Room
