/*
 * Runs the party editor as handlers that the room's phase table calls: load the party list, show
 * the editor, pick a replacement in the box, confirm it, send it and update the local copies. A
 * raised decision flag on the room moves the flow on; the handler of the current phase clears it
 * and chooses the next phase. The held answer party_ is shared by nearly all steps: loading waits
 * while it is empty, and a finished change goes back to the editor without a new download. The
 * before card must be filled by ShowCurrentMember first, because EditChangeInit reads the replaced
 * monster's cost and box number from it.
 */
#include "monster_room/party/MaouRoomEditScreen.h"

#include "api/ApiController.h"
#include "engine/GameObject.h"
#include "engine/ui/Panel.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/box/MaouRoomBox.h"
#include "monster_room/box/MaouRoomBoxPanelManager.h"
#include "monster_room/box/MaouRoomBoxSelect.h"
#include "monster_room/party/MaouRoomEdit.h"
#include "monster_room/party/MaouRoomEditCheck.h"
#include "monster_room/party/MaouRoomPartyComponents.h"
#include "monster_room/party/MaouRoomPartyWidgets.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialPanelManager.h"
#include "ui/boxcell/BoxObjData.h"

namespace Qel::Room {

namespace {
using P = MaouRoomPhase;
using Input = MaouRoomPhaseTable::Input;
using API::Controller::ApiController;
using API::Controller::ApiKind;
constexpr const char* kEditScreenOwner = "MaouRoomEditScreen";
constexpr const char* kCheckWindow = "EditCheck";

// Both indexes are checked, and either list may be absent, so callers can pass a page or slot that
// does not exist and get null. The result points into the list and is valid only until that list
// is replaced.
const API::ResponseParam::MonsterListClass* SlotOf(const MaouRoomEditScreen::PartyList& list,
                                                   int party, int slot) {
    if (!list.partylist || party < 0 || party >= static_cast<int>(list.partylist->size()))
        return nullptr;
    const auto& members = (*list.partylist)[static_cast<size_t>(party)].monsterlist;
    if (!members || slot < 0 || slot >= static_cast<int>(members->size())) return nullptr;
    return &(*members)[static_cast<size_t>(slot)];
}
}  // namespace

// SlotOf takes a const list so that every lookup shares its bounds checks; the cast only restores
// the mutability party_ already has. Don't keep the pointer across a new download, which resets
// party_.
API::ResponseParam::MonsterListClass* MaouRoomEditScreen::MemberRecord(int party, int slot) {
    return party_ ? const_cast<API::ResponseParam::MonsterListClass*>(SlotOf(*party_, party, slot))
                  : nullptr;
}

// Each panel lookup may come back null, but edit_ and check_ are created in any case, since the
// other methods use them without a null check.
MaouRoomEditScreen::MaouRoomEditScreen(MaouRoom& room) : room_(room) {
    eng::ui::Panel* editPanel = room.PhasePanel(MaouRoomPhasePanel::MaouRoomPhasePanelEdit);
    auto* holder =
        editPanel ? editPanel->Owner().GetComponentInChildren<MaouRoomEditionPanel>(true) : nullptr;
    edit_ = std::make_unique<MaouRoomEdit>(holder ? holder->partyPanel.Get() : nullptr);
    eng::ui::Panel* boxPanel = room.PhasePanel(MaouRoomPhasePanel::MaouRoomPhasePanelBox);
    auto* boxHolder = boxPanel
                          ? boxPanel->Owner().GetComponentInChildren<MaouRoomBoxPanelManager>(true)
                          : nullptr;
    m_upEditBox = boxHolder ? boxHolder->EditionCheckPanel() : nullptr;
    eng::GameObject* window = m_upEditBox ? m_upEditBox->Find(kCheckWindow) : nullptr;
    check_ = std::make_unique<MaouRoomEditCheck>(&room, window);
}

// Defined here because the header only forward declares the classes held by the unique_ptr
// members, and their deletion needs the complete types.
MaouRoomEditScreen::~MaouRoomEditScreen() = default;

MaouRoomEditScreen* MaouRoomEditScreen::Of(const MaouRoom& room) {
    return room.FindScreen<MaouRoomEditScreen>();
}

// Looked up on each call rather than kept; null when the room has no box cells or they are of
// another class, so callers have to check.
MaouRoomBox* MaouRoomEditScreen::Box() const {
    return dynamic_cast<MaouRoomBox*>(room_.BoxCells());
}

// The handlers capture this, so the table must not call them once the screen is gone. Input::Takes
// is given to the three phases in which the player acts: the editor, the candidate list and the
// confirmation.
void MaouRoomEditScreen::Register(MaouRoomPhaseTable& table) {
    table.Register(P::MaouRoomPhaseEditInit, kEditScreenOwner,
                   [this](float) { DownloadPartyData(); });
    table.Register(P::MaouRoomPhaseEditLoading, kEditScreenOwner,
                   [this](float) { ProcessLoading(); });
    table.Register(
        P::MaouRoomPhaseEdit, kEditScreenOwner, [this](float) { ProcessEdit(); }, Input::Takes);
    table.Register(P::MaouRoomPhaseEditChangeInit, kEditScreenOwner, [this](float) {
        if (MaouRoomBox* box = Box()) box->ChangeEventOrder(MaouRoomBoxSort::OrderType::Other);
        room_.SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelBox,
                                       P::MaouRoomPhaseEditChange);
    });
    table.Register(
        P::MaouRoomPhaseEditChange, kEditScreenOwner, [this](float ms) { ProcessChange(ms); },
        Input::Takes);
    // Leaving the candidate list this way sends nothing and returns to the editor; the held party
    // list is not touched.
    table.RegisterBack(P::MaouRoomPhaseEditChange, kEditScreenOwner, [this] {
        room_.SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelEdit,
                                       P::MaouRoomPhaseEdit);
    });
    table.Register(
        P::MaouRoomPhaseEditChangeCheck, kEditScreenOwner, [this](float) { ProcessCheck(); },
        Input::Takes);
    // Back is a "no".
    table.RegisterBack(P::MaouRoomPhaseEditChangeCheck, kEditScreenOwner,
                       [this] { check_->SetTargetPanelFade(false, false); });
    table.Register(P::MaouRoomPhaseEditChangeSend, kEditScreenOwner,
                   [this](float) { SendPartyMemberChange(); });
    // Waits for the answer.
    table.Register(P::MaouRoomPhaseEditChangeSendLoading, kEditScreenOwner, [](float) {});
}

void MaouRoomEditScreen::Initialize() {
    edit_->Initialize(&room_);
    check_->Initialize();
    ShowEditBox(false);
    // Gives the box the same marking pass that StartChange runs, so that entries are judged by one
    // rule however the pass is triggered.
    if (MaouRoomBox* box = Box())
        box->SetSelectionRule(P::MaouRoomPhaseEditChange, [this] { EditChangeInit(); });
}

void MaouRoomEditScreen::OnClose() {
    ShowEditBox(false);
}

void MaouRoomEditScreen::SetScrollEnabled(bool enabled) {
    SetPartyScroll(enabled);
}

void MaouRoomEditScreen::SetPartyScroll(bool enabled) {
    edit_->SetPartyScroll(enabled);
}

void MaouRoomEditScreen::ShowEditBox(bool shown) {
    if (eng::GameObject* box = m_upEditBox.Get()) box->SetActive(shown);
}

// --- Entering ---

void MaouRoomEditScreen::DownloadPartyData() {
    // Without a held answer (a first visit whose download never came) it is asked for too.
    if (room_.Connect().Get(ConnectData::Party) || !party_) {
        // Emptied before the request so that ProcessLoading waits for the new answer instead of
        // going on with the old one.
        party_.reset();
        // The callback finds the room and its screen again when the answer comes, instead of
        // capturing this, and drops the answer if either is gone.
        eng::Ref<MaouRoom> self(&room_);
        ApiController::Send<ApiKind::No::PartyList>([self](auto& answer) {
            if (MaouRoom* room = self.Get())
                if (MaouRoomEditScreen* screen = Of(*room))
                    screen->EndApiPartyList(&static_cast<const PartyList&>(answer));
        });
    }
    room_.SetPrevPhase(P::MaouRoomPhaseEditInit);
    room_.SetPhase(P::MaouRoomPhaseEditLoading);
    room_.SetPrevPanel(MaouRoomPhasePanel::MaouRoomPhasePanelEdit);
}

// The flag is cleared only here, once an answer is held, so a download that never finishes is
// asked for again on the next entry.
void MaouRoomEditScreen::EndApiPartyList(const PartyList* answer) {
    if (!answer) return;
    Screen::HideWaitIcon(0);
    party_ = *answer;
    room_.Connect().Set(ConnectData::Party, false);
}

const API::Response::Box::PartyListClass* MaouRoomEditScreen::CurrentParty() const {
    const int page = edit_->PartyIndex();
    if (!party_ || !party_->partylist || page < 0 ||
        page >= static_cast<int>(party_->partylist->size()))
        return nullptr;
    return &(*party_->partylist)[static_cast<size_t>(page)];
}

// CurrentParty serves as the range check; the entry is then indexed again because CurrentParty
// returns it const.
void MaouRoomEditScreen::SetCurrentPartyName(const std::string& name) {
    if (CurrentParty())
        (*party_->partylist)[static_cast<size_t>(edit_->PartyIndex())].SetPartyName(name);
}

// Does nothing until party_ is filled, which also guarantees PartyInit a list to dereference. With
// a held list it goes on at the first call.
void MaouRoomEditScreen::ProcessLoading() {
    if (!party_) return;
    PartyInit();
    if (MaouRoomBox* box = Box())
        box->InitializeBoxCommon(false, BoxListSize::Normal,
                                 MaouRoomPhasePanel::MaouRoomPhasePanelEdit,
                                 MaouRoomBoxSort::OrderType::Other);
    TutorialManager* tutorial = TutorialManager::Instance();
    // The editor opens directly when there is no tutorial manager or IsSubState is true for this
    // tutorial. Otherwise the tutorial phase comes first, with the editor set as the phase after
    // it.
    if (!tutorial || tutorial->IsSubState(TutorialType::SubMonsterEdit)) {
        room_.SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelEdit,
                                       P::MaouRoomPhaseEdit);
        return;
    }
    room_._SetTutorialNextPhase(P::MaouRoomPhaseEdit);
    room_.SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelEdit,
                                   P::MaouRoomPhaseTutorial);
    tutorial->InitTutorialPanel(room_.GetMenuInfoManager(), TutorialType::SubMonsterEdit,
                                TutorialPanelType::MonsterEdit, "OverUIRoot/Camera");
    // Has to follow PartyInit, which turned the scroll on; the pages stay still while the tutorial
    // is up.
    SetPartyScroll(false);
}

// Call only with party_ filled. Every box entry gets its tap handler for the member change here,
// and its limit and evolvable marks are switched off.
void MaouRoomEditScreen::PartyInit() {
    SetPartyScroll(true);
    if (MaouRoomBox* box = Box())
        for (const auto& entry : box->GetBoxObjData()) {
            if (auto* select = dynamic_cast<MaouRoomBoxSelect*>(entry->GetMonsterChange()))
                select->SetEvent(MaouRoomBoxSelect::Binding::EditChange,
                                 [this](int index) { OnCandidate(index); });
            entry->SetActiveLimit(false);
            entry->SetActiveEvolvable(false);
        }
    edit_->InitializeData(*party_);
}

// --- The editor ---

void MaouRoomEditScreen::ProcessEdit() {
    edit_->UpdateParty();
    if (room_.GetDecision()) StartChange();
}

// Fills the before card uncoloured, as it is the reference for the after card. It prefers the box
// entry and falls back to the party list's record; with neither, the card stays as it was.
void MaouRoomEditScreen::ShowCurrentMember() {
    if (UI::BoxObjData* entry = GetMonsterData()) {
        check_->SetItemData(MaouRoomParameter::ParameterCompare::Befor, *entry, false);
        return;
    }
    // The server keeps party members in the box; should one be missing, the card shows the
    // member as the party list gives it rather than the last one shown.
    const auto* m = party_ ? SlotOf(*party_, edit_->PartyIndex(), edit_->BlockLevel()) : nullptr;
    if (!m) return;
    auto entry = std::make_shared<Domain::Box::BoxEntry>();
    entry->boxseq = m->boxseq;
    entry->boxkind = "2";
    entry->id = m->monsterid;
    entry->lv = m->monsterlv;
    entry->lvlimit = m->monsterlvlimit;
    entry->exp = m->exp;
    entry->skilllv = m->skilllv;
    entry->plus = m->plus;
    entry->favoriteflg = m->favoriteflg;
    check_->SetItemData(MaouRoomParameter::ParameterCompare::Befor,
                        Domain::Box::BoxEntryModel(entry), false);
}

// Goes from the page and slot to the party record, then finds the box entry by that record's
// boxseq, so a box sorted differently still gives the right monster.
UI::BoxObjData* MaouRoomEditScreen::GetMonsterData() const {
    MaouRoomBox* box = Box();
    const auto* m = party_ ? SlotOf(*party_, edit_->PartyIndex(), edit_->BlockLevel()) : nullptr;
    if (!box || !m || !m->boxseq) return nullptr;
    return box->GetBoxData(*m->boxseq);
}

// --- The member change ---

void MaouRoomEditScreen::StartChange() {
    // The same flag is read by ProcessChange and ProcessCheck. Left raised, it would carry the
    // flow straight past the candidate list.
    room_.SetDecision(false);
    MaouRoomBox* box = Box();
    if (!box) return;
    box->SetBoxScroll(true);
    box->SetFilterAllStates(BoxFilterPack::MonsterOnly);
    box->UpdateBoxObjectData();
    // Marks entries only after the filter and the refresh of the box data, so the marks are set on
    // the refreshed entries.
    EditChangeInit();
    box->ItemBoxSort();
    room_.SetPhase(P::MaouRoomPhaseEditChangeInit);
}

// An entry may be picked if it is a monster of the slot's block level, is not the monster already
// there, and keeps the party within the cost limit. ClearDisplay runs on every entry first, so
// marks of an earlier slot don't linger.
void MaouRoomEditScreen::EditChangeInit() {
    MaouRoomBox* box = Box();
    if (!box) return;
    const ItemObjects& before = check_->CompareObject(MaouRoomParameter::ParameterCompare::Befor);
    // The cost comes from the before card's text, so that card must show the slot's current
    // monster. Without a cost label it counts as 0, and the check becomes stricter.
    const int c0 = before.cost ? ReadCardNumber(before.cost->Text()) : 0;
    const std::string& s0 = before.boxseq;
    const int total = edit_->TotalCost();
    const int limit = MaouRoomEdit::PartyCostLimit;
    for (const auto& e : box->GetBoxObjData()) {
        e->ClearDisplay();
        if (e->IsDefaultBgSprite()) {
            e->SetEquipActive(false);
            continue;
        }
        if (e->GetItemAttribute() != Domain::Box::ItemAttribute::ItemAttributeMonster ||
            e->GetMonsterBlockLv() != edit_->BlockLevel() || e->GetBoxSeq() == s0)
            continue;
        // The replaced monster's cost is taken off before comparing. With a limit of 100, a total
        // of 95 and a replaced cost of 20, a candidate of cost 30 gives 105 and is over, while one
        // of cost 25 gives exactly 100 and is allowed.
        const bool over = total + e->GetCost() - c0 > limit;
        e->SetActiveOver(over);
        if (!over) e->SetButtonEnabled(true);
    }
}

// Nothing is recorded unless both the box entry and the edited slot's card exist. The party and
// order numbers come from the card, the new boxseq from the entry; raising the decision flag then
// lets ProcessChange open the confirmation.
void MaouRoomEditScreen::OnCandidate(int index) {
    MaouRoomBox* box = Box();
    UI::BoxObjData* entry = box ? box->GetBoxData(index) : nullptr;
    const ItemObjects* card = edit_->GetItemObjects();
    if (!entry || !card) return;
    edit_->SetPartyChangeData(index, card->partyno, card->orderno, entry->GetBoxSeq());
    check_->SetItemData(MaouRoomParameter::ParameterCompare::After, *entry, true);
    room_.SetDecision(true);
}

void MaouRoomEditScreen::ProcessChange(float elapsedMs) {
    MaouRoomBox* box = Box();
    if (box) {
        box->UpdateBoxCollider();
        box->UpdateBoxParameterColor(elapsedMs);
    }
    if (!room_.GetDecision()) return;
    room_.SetDecision(false);
    if (box) box->SetBoxScroll(false);
    // Remembered so that a "no" in ProcessCheck can return to the candidate list through
    // GetPrevPhase.
    room_.SetPrevPhase(P::MaouRoomPhaseEditChange);
    room_.SetPhase(P::MaouRoomPhaseEditChangeCheck);
    ShowEditBox(true);
    check_->SetTargetPanelFade(true, true);
}

void MaouRoomEditScreen::ProcessCheck() {
    check_->Process();
    if (!room_.GetDecision()) return;
    room_.SetDecision(false);
    ShowEditBox(false);
    // True means the change was confirmed and is sent. Otherwise the box scroll, which
    // ProcessChange switched off, is turned on again and the player is back among the candidates.
    if (check_->Advance()) {
        room_.SetPhase(P::MaouRoomPhaseEditChangeSend);
        return;
    }
    if (MaouRoomBox* box = Box()) box->SetBoxScroll(true);
    room_.SetPhase(room_.GetPrevPhase());
}

void MaouRoomEditScreen::SendPartyMemberChange() {
    eng::Ref<MaouRoom> self(&room_);
    ApiController::Send<ApiKind::No::PartyMemberChange>(edit_->PendingChange(), [self](auto&) {
        if (MaouRoom* room = self.Get())
            if (MaouRoomEditScreen* screen = Of(*room)) screen->EndApiPartyMemberChange(true);
    });
    room_.SetPrevPhase(P::MaouRoomPhaseEditChangeSend);
    room_.SetPhase(P::MaouRoomPhaseEditChangeSendLoading);
}

void MaouRoomEditScreen::EndApiPartyMemberChange(bool answered) {
    // A failure waits behind the request layer's error dialog, whose retry answers here.
    if (!answered) return;
    Screen::HideWaitIcon(0);
    ResetBoxList(edit_->PartyChange());
    if (MaouRoomBox* box = Box()) box->SetBoxScroll(true);
    room_.SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelEdit,
                                   P::MaouRoomPhaseEdit);
}

// Brings the party flags in line after the server accepted a change; newIndex is a box index like
// the one OnCandidate receives. Without the entry or a held list nothing is changed.
void MaouRoomEditScreen::ResetBoxList(int newIndex) {
    MaouRoomBox* box = Box();
    UI::BoxObjData* entry = box ? box->GetBoxData(newIndex) : nullptr;
    if (!entry || !party_) return;
    const int level = edit_->BlockLevel(), party = edit_->PartyIndex();
    const auto* old = SlotOf(*party_, party, level);
    // Copied before UpdatePartyData is handed the list, since the old boxseq is still needed to
    // find the replaced monster.
    const std::string oldSeq = old && old->boxseq ? *old->boxseq : std::string();
    // The flag is kept in two places, the entry's own record and the room's data found by boxseq;
    // both must be set together.
    const auto setFlag = [&](UI::BoxObjData& e, bool inParty) {
        if (const auto& record = e.GetEntry()) record->partyflg = inParty ? "1" : "0";
        room_.SetBoxPartyFlag(e.GetBoxSeq(), inParty);
    };
    setFlag(*entry, true);
    bool kept = false;
    const int parties = party_->partylist ? static_cast<int>(party_->partylist->size()) : 0;
    // The replaced monster loses its flag only if no other party has it. Just this slot is
    // searched, since candidates must match the slot's block level. If party 0 swaps "51" for "77"
    // while party 1 still holds "51" in the same slot, kept becomes true and "51" stays flagged.
    for (int p = 0; p < parties && !kept; ++p) {
        if (p == party) continue;
        const auto* other = SlotOf(*party_, p, level);
        kept = other && other->boxseq && *other->boxseq == oldSeq;
    }
    if (!kept && !oldSeq.empty())
        if (UI::BoxObjData* oldEntry = box->GetBoxData(oldSeq)) setFlag(*oldEntry, false);
    edit_->UpdatePartyData(*party_, *entry->GetEntry(), entry->GetRank());
}

}  // namespace Qel::Room
