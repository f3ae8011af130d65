/*
 * Runs monster evolution as a chain of room phases: load the box, pick a base, pick a destination,
 * confirm, send, wait, then either the cost-over window or the achievement phase and the
 * presentation, and back to the box. It owns the three panels and passes data from the picked box
 * cell to them and to the parameter and status screens. Taps do not change phase directly: they
 * raise the room's decision flag, which the handler of the current phase clears before moving on.
 * The server's answer stays in the confirmation panel, where the waiting phase and the
 * presentation both read it.
 */
#include "monster_growth/evolve/MaouRoomEvolveScreen.h"

#include "core/savedata/GlobalVariable.h"
#include "domain/ItemKindUtility.h"
#include "engine/GameObject.h"
#include "engine/ui/Panel.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/box/MaouRoomBox.h"
#include "monster_room/box/MaouRoomBoxPanelManager.h"
#include "monster_room/party/MaouRoomParameter.h"
#include "monster_room/party/MaouRoomParameterScreen.h"
#include "monster_room/presentation/MaouRoomTemplates.h"
#include "monster_room/status/MaouRoomStatusScreen.h"
#include "ui/MenuInfoManager.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialPanelManager.h"
#include "ui/boxcell/BoxObjData.h"

namespace Qel::Growth {

namespace {
using P = MaouRoomPhase;
using Room::MaouRoomPhasePanel;
using Input = Room::MaouRoomPhaseTable::Input;
constexpr const char* kEvolveScreenOwner = "MaouRoomEvolveScreen";

// Puts the prefab under the panel before returning its owner, because the panel classes look up
// their children by path in their constructors. Gives null when the room has no such panel.
eng::GameObject* Filled(Room::MaouRoom& room, MaouRoomPhasePanel panel, const char* path) {
    eng::ui::Panel* p = room.PhasePanel(panel);
    if (!p) return nullptr;
    Room::FillPhasePanel(&p->Owner(), path);
    return &p->Owner();
}
}  // namespace

MaouRoomEvolveScreen::MaouRoomEvolveScreen(Room::MaouRoom& room)
    : room_(room),
      evolve_(std::make_unique<MaouRoomEvolve>(Filled(
          room, MaouRoomPhasePanel::MaouRoomPhasePanelEvolve, "Prefab/MaouRoom/MaouRoomEvolve"))),
      check_(std::make_unique<MaouRoomEvolveCheck>(
          Filled(room, MaouRoomPhasePanel::MaouRoomPhasePanelEvolveCheck,
                 "Prefab/MaouRoom/MaouRoomEvolveCheck"))),
      costOver_(std::make_unique<MaouRoomEvolveCostOver>(
          Filled(room, MaouRoomPhasePanel::MaouRoomPhasePanelEvolveCostOver,
                 "Prefab/MaouRoom/MaouRoomEvolveCostOver"))) {
    // These hooks are stored on the room's side, so they hold a reference to the room and look the
    // screen up on each call. If either is gone, the setters do nothing and the query answers
    // false.
    Room::MaouRoomLessons& lessons = room.Lessons();
    eng::Ref<Room::MaouRoom> self(&room);
    // The lesson controls the first destination block alone, index 0.
    lessons.EvolveSelectSetActiveDecisionButton = [self](bool enabled) {
        if (Room::MaouRoom* r = self.Get())
            if (MaouRoomEvolveScreen* s = Of(*r))
                if (EvolveObjects* block = s->evolve_->GetEvolveObjects(0))
                    block->SetActiveDecisionButton(enabled);
    };
    lessons.EvolveCheckSetActiveDecisionButton = [self](bool enabled) {
        if (Room::MaouRoom* r = self.Get())
            if (MaouRoomEvolveScreen* s = Of(*r)) s->check_->SetActiveDecisionButton(enabled);
    };
    lessons.IsEndEvolutionExec = [self] {
        Room::MaouRoom* r = self.Get();
        MaouRoomEvolveScreen* s = r ? Of(*r) : nullptr;
        return s && s->IsEndEvolutionExec();
    };
}

MaouRoomEvolveScreen::~MaouRoomEvolveScreen() = default;

MaouRoomEvolveScreen* MaouRoomEvolveScreen::Of(const Room::MaouRoom& room) {
    return room.FindScreen<MaouRoomEvolveScreen>();
}

// Null when the room's cells are not of this box type, so callers have to check the result.
Room::MaouRoomBox* MaouRoomEvolveScreen::Box() const {
    return dynamic_cast<Room::MaouRoomBox*>(room_.BoxCells());
}

// Without menu information the power counts as 0, so a destination with a cost above 0 shows as
// unaffordable.
uint32_t MaouRoomEvolveScreen::Power() const {
    const MenuInfoManager* info = room_.GetMenuInfoManager();
    return info ? info->GetPower() : 0;
}

// With no tutorial manager the main tutorial counts as not running, and the cells stay usable.
bool MaouRoomEvolveScreen::TutorialRunning() const {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && !tutorial->IsEndMainTutorial();
}

// Ties the evolution phases to this screen. Phases that wait for the player are registered with
// Input::Takes; loading, sending and the parameter opening step are not. The handlers capture
// this, so the table must not call them once the screen is gone.
void MaouRoomEvolveScreen::Register(Room::MaouRoomPhaseTable& table) {
    table.Register(P::MaouRoomPhaseEvolveBoxLoading, kEvolveScreenOwner,
                   [this](float) { ProcessBoxLoading(); });
    table.Register(
        P::MaouRoomPhaseEvolveBox, kEvolveScreenOwner,
        [this](float ms) {
            if (Room::MaouRoomBox* box = Box()) {
                box->UpdateBoxCollider();
                box->UpdateBoxParameterColor(ms);
                box->UpdateBoxEvolvableAlpha(ms);
            }
            // OnClickEvolve raises this flag. It is cleared before the phase changes, or the next
            // waiting phase would take the same tap as its own confirmation.
            if (!room_.GetDecision()) return;
            // The box stops scrolling while the evolution panels are in front; the back handler of
            // the Evolve phase and DirectResult turn it on again.
            if (Room::MaouRoomBox* box = Box()) box->SetBoxScroll(false);
            room_.SetDecision(false);
            room_.SetPhase(P::MaouRoomPhaseEvolveInit);
        },
        Input::Takes);
    table.Register(
        P::MaouRoomPhaseEvolve, kEvolveScreenOwner,
        [this](float) {
            // True on the first pass after the parameter window was opened from here. Scrolling is
            // restored once, and the flag keeps later passes from forcing it on again.
            if (evolveScrollOff_) {
                evolveScrollOff_ = false;
                evolve_->SetScroll(true);
            }
            evolve_->UpdateEvolve();
            if (!room_.GetDecision()) return;
            room_.SetDecision(false);
            room_.SetPhase(P::MaouRoomPhaseEvolveCheckInit);
        },
        Input::Takes);
    table.RegisterBack(P::MaouRoomPhaseEvolve, kEvolveScreenOwner, [this] {
        if (Room::MaouRoomBox* box = Box()) box->SetBoxScroll(true);
        room_.SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelBox,
                                       P::MaouRoomPhaseEvolveBox);
    });
    // A single step that freezes the destination list, notes that it did so, and fades in the
    // parameter window. The Evolve phase undoes the freeze when it runs again.
    table.Register(P::MaouRoomPhaseEvolveParamInit, kEvolveScreenOwner, [this](float) {
        evolve_->SetScroll(false);
        evolveScrollOff_ = true;
        room_.SetTargetPanelFade(MaouRoomPhasePanel::MaouRoomPhasePanelParameter,
                                 P::MaouRoomPhaseEvolveParam, true);
    });
    // Nothing to do while the window is open; leaving with the back key goes through the parameter
    // screen's own closing.
    table.Register(
        P::MaouRoomPhaseEvolveParam, kEvolveScreenOwner, [](float) {}, Input::Takes);
    table.RegisterBack(P::MaouRoomPhaseEvolveParam, kEvolveScreenOwner, [this] {
        if (auto* parameter = Room::MaouRoomParameterScreen::Of(room_))
            parameter->EditParameterClose();
    });
    table.Register(
        P::MaouRoomPhaseEvolveCheck, kEvolveScreenOwner,
        [this](float) {
            if (!room_.GetDecision()) return;
            room_.SetDecision(false);
            room_.SetPhase(P::MaouRoomPhaseEvolveSend);
        },
        Input::Takes);
    table.RegisterBack(P::MaouRoomPhaseEvolveCheck, kEvolveScreenOwner, [this] {
        room_.SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelEvolve,
                                       P::MaouRoomPhaseEvolve);
    });
    // Sends and leaves the phase in the same call, so the request goes out once and not again on
    // the next update.
    table.Register(P::MaouRoomPhaseEvolveSend, kEvolveScreenOwner, [this](float) {
        check_->SendEvolveData();
        room_.SetPrevPhase(P::MaouRoomPhaseEvolveSend);
        room_.SetPhase(P::MaouRoomPhaseEvolveSendLoading);
    });
    table.Register(P::MaouRoomPhaseEvolveSendLoading, kEvolveScreenOwner,
                   [this](float) { ProcessSendLoading(); });
    // Shared by the close button and the back key. The decision flag is cleared because the window
    // returns to the Check phase, where a leftover flag would send the request again.
    const auto closeCostOver = [this] {
        room_.SetDecision(false);
        room_.SetTargetPanelFade(MaouRoomPhasePanel::MaouRoomPhasePanelEvolveCostOver,
                                 P::MaouRoomPhaseEvolveCheck, false);
    };
    table.Register(
        P::MaouRoomPhaseEvolveCostOver, kEvolveScreenOwner,
        [this, closeCostOver](float) {
            if (!costOver_->Close()) return;
            Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
            closeCostOver();
        },
        Input::Takes);
    // The room plays the cancel sound for the back key.
    table.RegisterBack(P::MaouRoomPhaseEvolveCostOver, kEvolveScreenOwner, closeCostOver);
    // The room runs the presentation phases itself. This screen supplies what to show at the start
    // through DirectInit and brings the box up to date through DirectResult, after which the flow
    // is back at the evolve box.
    room_.RegisterDirect(table, kEvolveScreenOwner,
                         {P::MaouRoomPhaseEvolveDirectInit, P::MaouRoomPhaseEvolveDirect,
                          P::MaouRoomPhaseEvolveDirectResult, P::MaouRoomPhaseEvolveBox,
                          MaouRoomPhasePanel::MaouRoomPhasePanelBox, false,
                          [this] { return DirectInit(); }, [this] { DirectResult(); }});
}

// Hands the room to the two panels and installs the marking rule for the EvolveBox phase. The rule
// fetches the box again on each call instead of keeping the pointer found here.
void MaouRoomEvolveScreen::Initialize() {
    evolve_->Initialize(&room_);
    check_->Initialize(&room_);
    if (Room::MaouRoomBox* box = Box())
        box->SetSelectionRule(P::MaouRoomPhaseEvolveBox, [this] {
            if (Room::MaouRoomBox* b = Box()) MarkBox(*b);
        });
}

void MaouRoomEvolveScreen::SetScrollEnabled(bool enabled) {
    evolve_->SetScroll(enabled);
}

// --- The evolve box ---

void MaouRoomEvolveScreen::ProcessBoxLoading() {
    // Forgets the count from earlier evolutions, so the first one after this load is compared with
    // the box answer the room holds.
    knownMonsterBook_.reset();
    if (Room::MaouRoomBox* box = Box())
        box->InitializeBoxCommon(false, Room::BoxListSize::OtherInit,
                                 MaouRoomPhasePanel::MaouRoomPhasePanelBox,
                                 Room::MaouRoomBoxSort::OrderType::Other);
    // Has to follow the common box setup, because it filters, marks and sorts the cells.
    EvolveInit();
    room_.Connect().Set(Room::ConnectData::Evolve, false);
    TutorialManager* tutorial = TutorialManager::Instance();
    // The evolution lesson is shown when the main tutorial is over and this one is not yet done.
    // Its follow-up phase is set first, so the room can go on to the evolve box afterwards, and
    // the box does not scroll behind the lesson.
    if (tutorial && tutorial->IsEndMainTutorial() &&
        !tutorial->IsSubState(TutorialType::SubMonsterEvolution)) {
        room_._SetTutorialNextPhase(P::MaouRoomPhaseEvolveBox);
        room_.SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelBox,
                                       P::MaouRoomPhaseTutorial);
        tutorial->InitTutorialPanel(room_.GetMenuInfoManager(), TutorialType::SubMonsterEvolution,
                                    TutorialPanelType::MonsterEvolution, "OverUIRoot/Camera");
        if (Room::MaouRoomBox* box = Box()) box->SetBoxScroll(false);
        return;
    }
    room_.SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelBox,
                                   P::MaouRoomPhaseEvolveBox);
}

// Prepares the box for picking a base, both on loading and after an evolution. The order matters:
// filter, refresh the cell data, mark the cells, apply the lesson's hold, then sort. Without a box
// nothing happens.
void MaouRoomEvolveScreen::EvolveInit() {
    Room::MaouRoomBox* box = Box();
    if (!box) return;
    box->SetFilterAllStates(Room::BoxFilterPack::MonsterOnly);
    box->UpdateBoxObjectData();
    evolve_->EvolveInit(*box);
    // Applied after the marking, so a button state set there does not outlast the hold.
    HoldCellsForTheLesson(*box);
    box->ItemBoxSort();
    // These windows serve other uses of the same box panel and must not stay open over the evolve
    // box.
    if (Room::MaouRoomBoxPanelManager* panel = box->PanelManager())
        for (eng::GameObject* window : {panel->EditionCheckPanel(), panel->ComposeDataPanel(),
                                        panel->SkillComposeDataPanel(), panel->ConvertDataPanel()})
            if (window) window->SetActive(false);
}

// Repeats just the marking and the lesson's hold, leaving filter and order as they are.
void MaouRoomEvolveScreen::MarkBox(Room::MaouRoomBox& box) {
    evolve_->EvolveBoxDataInit(box);
    HoldCellsForTheLesson(box);
}

void MaouRoomEvolveScreen::HoldCellsForTheLesson(Room::MaouRoomBox& box) {
    // The lesson enables the one cell it guides to.
    if (!TutorialRunning()) return;
    for (const auto& cell : box.GetBoxObjData()) cell->SetButtonEnabled(false);
}

// Takes the tapped cell as the base. The decision flag raised here is picked up by the EvolveBox
// handler, which moves the flow on; an index without a cell raises no flag and plays no sound.
void MaouRoomEvolveScreen::OnClickEvolve(int index) {
    Room::MaouRoomBox* box = Box();
    UI::BoxObjData* cell = box ? box->GetBoxData(index) : nullptr;
    if (!cell) return;
    room_.SetDecision(true);
    EvolvePanelInit(index);
    // Both sides of the parameter window start out from the base cell.
    if (auto* parameter = Room::MaouRoomParameterScreen::Of(room_)) {
        using C = Room::MaouRoomParameter::ParameterCompare;
        parameter->Parameter().SetMonsterItemObjects(C::Befor, *cell, false);
        parameter->Parameter().SetMonsterItemObjects(C::After, *cell, false);
    }
    // Kept for DirectInit, which hands the name to the presentation.
    baseName_ = cell->GetName();
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

// Fills the selection panel and the confirmation from the same cell and power. The confirmation
// needs the base now, because UpdateEvolveCheck later compares a destination with it.
void MaouRoomEvolveScreen::EvolvePanelInit(int num) {
    Room::MaouRoomBox* box = Box();
    UI::BoxObjData* cell = box ? box->GetBoxData(num) : nullptr;
    if (!cell) return;
    evolve_->EvolvePanelInit(*box, num, TutorialRunning(), Power());
    check_->EvolvePanelInit(*cell, num, Power());
}

// Here num is the position of the destination in the list, unlike in EvolvePanelInit, where it is
// a box cell.
void MaouRoomEvolveScreen::UpdateEvolveCheck(int num) {
    check_->UpdateCostData(num, *evolve_, Power());
}

// Copies the destination's fields into the parameter window's own structure, so the window does
// not depend on the evolution types. Without a parameter screen nothing is done.
void MaouRoomEvolveScreen::SetEvolveMonsterItemObjects(int monsterID, int listNum) {
    auto* parameter = Room::MaouRoomParameterScreen::Of(room_);
    if (!parameter) return;
    const EvolveMonster destination = evolve_->GetEvolveMonsterItem(monsterID, listNum);
    Room::MaouRoomParameter::EvolveParameter p;
    p.id = destination.GetId();
    p.name = destination.GetMonsterName();
    p.skillname = destination.GetSkillName();
    p.pskillname = destination.GetPSkillName();
    p.cost = destination.GetCost();
    p.level = destination.GetLevel();
    p.skilllevel = destination.GetSkillLevel();
    p.pskilllevel = destination.GetPSkillLevel();
    parameter->Parameter().SetEvolveMonsterItemObjects(p);
}

// The amount shown with the hero comes from the selection panel's tally. It is looked up by kind
// as well as ID, so a hero and an item with the same number are not mixed up.
void MaouRoomEvolveScreen::SetHeroObject(const EvolveHero& hero) {
    auto* parameter = Room::MaouRoomParameterScreen::Of(room_);
    if (!parameter) return;
    parameter->Parameter().SetHeroObject(
        {hero.GetId(), hero.GetTypeName(), hero.GetName(), hero.GetRarity(), hero.GetLevel(),
         hero.GetAppearance()},
        evolve_->Counts().Count(static_cast<int>(ItemKindID::Hero), hero.GetId()));
}

void MaouRoomEvolveScreen::SetItemObject(const EvolveItem& item) {
    auto* parameter = Room::MaouRoomParameterScreen::Of(room_);
    if (!parameter) return;
    // Same tally as for heroes, asked under the item kind.
    parameter->Parameter().SetItemObject(
        {item.GetId(), item.GetName(), item.GetDescription()},
        evolve_->Counts().Count(static_cast<int>(ItemKindID::Item), item.GetId()));
}

// --- The decision and the presentation ---

void MaouRoomEvolveScreen::SetEvoleDirectMaterial(int monsterID) {
    // Set by UpdateCostData, so a destination must have been shown in the confirmation before the
    // presentation can be prepared. Until then the earlier materials and animation data stay.
    const EvolveMonster* destination = check_->GetEvolveMonster();
    if (!destination) return;
    check_->SetEvolveID(monsterID, destination->GetId());
    // Emptied first so that materials do not pile up over several evolutions. Heroes go before
    // items, and DirectInit keeps this order when it fills the room's list.
    materials_.clear();
    for (const auto& hero : destination->GetEvolveHeroList())
        materials_.push_back({hero.GetId(), static_cast<int>(ItemKindID::Hero)});
    for (const auto& item : destination->GetEvolveItemList())
        materials_.push_back({item.GetId(), static_cast<int>(ItemKindID::Item)});
    // Entry 0 is the base and entry 1 the new form, with the attacks already worked out by the
    // confirmation. The base level is used only if monsterID is the monster shown there; otherwise
    // 0 is passed.
    auto& info = room_.MonsterAnimInfo();
    info.Initialize(0, monsterID, 0, 0, check_->MonsterId(0) == monsterID ? BaseLevel() : 0,
                    check_->GetAttack(0), "", 0);
    info.Initialize(1, destination->GetId(), 0, 0, destination->GetLevel(), check_->GetAttack(1),
                    "", 0);
}

// Reads the level from the box cell picked for the confirmation, or gives 0 if there is no such
// cell.
int MaouRoomEvolveScreen::BaseLevel() const {
    Room::MaouRoomBox* box = Box();
    const UI::BoxObjData* cell = box ? box->GetBoxData(check_->BoxNum()) : nullptr;
    return cell ? cell->GetLv() : 0;
}

// Opens the status sheet for one side of the confirmation. The new form has no box cell of its
// own, so its record mixes the destination's ID, levels and limit with the plus, favourite and
// party state of the base.
void MaouRoomEvolveScreen::SetEvolveStatusObjects(bool baseFlag) {
    auto* status = Room::MaouRoomStatusScreen::Of(room_);
    Room::MaouRoomBox* box = Box();
    // Searches by the stored sequence rather than the cell number, which could point to another
    // monster once the box is sorted.
    const int index = box ? box->SearchBoxDataIndex(check_->BoxSeq()) : -1;
    UI::BoxObjData* cell = box ? box->GetBoxData(index) : nullptr;
    if (!status || !cell) return;
    using Record = Room::MaouRoomStatus::MonsterListClass;
    // A member rather than a local, because its address is given to the sheet and stays valid
    // after this call. It is reset so no field survives from the previous showing.
    Record& r = statusRecord_;
    r = Record{};
    r.boxseq = check_->BoxSeq();
    r.favoriteflg = cell->IsFavorite() ? "1" : "0";
    r.plus = std::to_string(cell->GetPlus());
    r.orderno = "";
    const EvolveMonster* destination = check_->GetEvolveMonster();
    // If no destination has been chosen, the base is shown even when the new form was asked for.
    if (baseFlag || !destination) {
        r.monsterid = std::to_string(cell->GetID());
        r.monsterlv = std::to_string(cell->GetLv());
        r.monsterlvlimit = std::to_string(cell->GetLevelLimit());
        r.exp = std::to_string(cell->GetExp());
        r.skilllv = std::to_string(cell->GetSkillLv());
    } else {
        r.monsterid = std::to_string(destination->GetId());
        r.monsterlv = std::to_string(destination->GetLevel());
        r.monsterlvlimit = std::to_string(destination->GetLevelLimit());
        r.exp = "0";
        r.skilllv = std::to_string(destination->GetSkillLevel());
    }
    // The silhouette applies to the new form alone; the base is shown openly.
    status->Sheet().SetData(room_.GetFadeTask(), room_.TargetPanel(), cell->IsParty(), nullptr, &r,
                            !baseFlag && check_->Silhouette());
}

Room::MaouRoom::DirectStart MaouRoomEvolveScreen::DirectInit() {
    auto& info = room_.MonsterAnimInfo();
    const auto& answer = check_->GetEvolveExecdata();
    const auto& held = room_.BoxData();
    if (answer) {
        // The count last seen: the held box answer's, then each evolution's own.
        const int seen = knownMonsterBook_.value_or(held ? held->GetNewMonsterBook() : 0);
        // With 120 seen before and 121 in the answer, the monster is marked as new and 121 is
        // remembered. A following evolution that also answers 121 is then not marked.
        info.SetAddNew(seen != answer->GetNewMonsterBook());
        knownMonsterBook_ = answer->GetNewMonsterBook();
        // The new form's experience bar starts at 0 of the amount needed for its next level.
        info.SetEXP(0);
        info.SetMaxEXP(answer->GetLevelupExp());
    }
    auto& list = room_.MonsterAnimResInfoList();
    // Entries past the last material are blanked so nothing remains from an earlier evolution;
    // materials beyond the list's size are left out.
    for (size_t i = 0; i < list.size(); ++i)
        list[i] = i < materials_.size() ? materials_[i] : Room::MonsterAnimResInfo{};
    return {Room::MaouRoomAnimType::Evolution, baseName_};
}

void MaouRoomEvolveScreen::DirectResult() {
    // The box panel was faded out when the panel opened: it becomes the shown target again.
    room_.SetTargetPanelChange(MaouRoomPhasePanel::MaouRoomPhasePanelBox);
    const auto& answer = check_->GetEvolveExecdata();
    // The held box is replaced just when the answer carries a box list, and an absent count
    // becomes an empty string.
    if (answer && answer->boxlist)
        room_.ResetItemBoxData(answer->num.value_or(""), answer->maxbox.value_or(""),
                               answer->boxlist);
    // Comes after the replacement, so that filter, marks and order apply to the new contents.
    EvolveInit();
    // Replaces the stored answer with an empty one instead of removing it, so it still counts as
    // arrived. The reference above points to the same object, so its data must be used before this
    // step.
    check_->DirectResult();
    if (Room::MaouRoomBox* box = Box()) box->SetBoxScroll(true);
}

// --- The request ---

void MaouRoomEvolveScreen::ProcessSendLoading() {
    // Runs repeatedly while the request is under way and stays in this phase until an answer is
    // stored.
    const auto& answer = check_->GetEvolveExecdata();
    if (!answer) return;
    // The server refused because a party would exceed its cost limit. The first party in the list
    // is shown, and the function returns before marks, header or presentation are touched.
    if (check_->CostOVer()) {
        const auto& list = answer->costoverlist;
        costOver_->EvolveCostOverInit(list && !list->empty() ? &list->front() : nullptr);
        room_.SetTargetPanelFade(MaouRoomPhasePanel::MaouRoomPhasePanelEvolveCostOver,
                                 P::MaouRoomPhaseEvolveCostOver, true);
        return;
    }
    // The room's marks and the header follow the answer at once; the box changes after the
    // presentation.
    room_.UpdateBalloon(
        {answer->GetFullBox() ? 1 : 0, answer->GetNewMonsterBook(), answer->GetNewHeroBook()});
    // Player data is optional in the answer. The global copy and the header are updated
    // separately, so either can be absent without stopping the other.
    if (answer->playerinfo) {
        if (GlobalVariable* global = GlobalVariable::Instance())
            global->SetLoginUserInfo(answer->playerinfo);
        if (MenuInfoManager* info = room_.GetMenuInfoManager())
            info->InitPlayerInfo(*answer->playerinfo);
    }
    // The achievement phase comes first, and the presentation is stored as its follow-up before
    // the switch so the room knows where to continue.
    room_.SetAchievementNextPhase(P::MaouRoomPhaseEvolveDirectInit);
    room_.SetPhase(P::MaouRoomPhaseAchienement);
}

}  // namespace Qel::Growth
