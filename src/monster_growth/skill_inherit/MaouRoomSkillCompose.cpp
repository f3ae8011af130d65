/*
 * Runs the skill compose screen of the room: pick a base monster in the box, pick materials for
 * its slots, then confirm, send the request and play the result. The room drives it through the
 * phase table filled in Register, and each handler moves on by setting a phase or asking for a
 * panel cross-fade that ends in one. Entry either asks the server for the skill data or reuses the
 * last answer, and both ways end in the base choice. The box is shared with the room, so its
 * filter, size, scroll and cell taps are set again when a choice opens. The chosen base lives in
 * m_CscoBase, and changing it empties the material slots.
 */
#include "monster_growth/skill_inherit/MaouRoomSkillCompose.h"

#include <fmt/format.h>

#include "api/ApiController.h"
#include "core/TextID.h"
#include "domain/MonsterSkillUtility.h"
#include "domain/images/LoadTextureUtility.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/box/MaouRoomBox.h"
#include "monster_room/box/MaouRoomBoxPanelManager.h"
#include "monster_room/box/MaouRoomBoxSelect.h"
#include "monster_room/presentation/MaouRoomBase.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"
#include "ui/TextColor.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialPanelManager.h"
#include "ui/anim/AnimationProc.h"
#include "ui/boxcell/BoxObjData.h"

namespace Qel::Growth {

namespace {
using P = MaouRoomPhase;
using Input = Room::MaouRoomPhaseTable::Input;
using API::Controller::ApiController;
using API::Controller::ApiKind;
using Domain::Box::ItemAttribute;
using Domain::Monster::MonsterSkillUtility;
using Room::MaouRoomBoxSelect;
using Room::MaouRoomPhasePanel;
constexpr const char* kSkillComposeOwner = "MaouRoomSkillCompose";

// Characters, not bytes: the name plate is placed by the name's length on screen.
size_t CodePoints(const std::string& text) {
    size_t n = 0;
    // A UTF-8 continuation byte has the bit form 10xxxxxx, so masking with 0xC0 gives 0x80 and the
    // byte is not counted. "aé" is the bytes 61 C3 A9: the first two count, A9 does not, and the
    // result is 2.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

MaouRoomSkillCompose::MaouRoomSkillCompose(Room::MaouRoom& room) : room_(room) {
    eng::ui::Panel* panel = room.PhasePanel(MaouRoomPhasePanel::MaouRoomPhasePanelSkillCompose);
    eng::GameObject* baseObj = panel ? panel->Owner().Find("SkillCompose") : nullptr;
    eng::ui::Panel* boxPanel = room.PhasePanel(MaouRoomPhasePanel::MaouRoomPhasePanelBox);
    auto* boxHolder =
        boxPanel ? boxPanel->Owner().GetComponentInChildren<Room::MaouRoomBoxPanelManager>(true)
                 : nullptr;
    // This window comes from the box panel's manager, not from the compose panel, so a change of
    // panel does not stand in for hiding it. ShowBoxWindow has to switch it explicitly.
    eng::GameObject* window = boxHolder ? boxHolder->SkillComposeDataPanel() : nullptr;
    if (!baseObj) eng::Log::Error("MaouRoomSkillCompose: the panel has no \"SkillCompose\"");
    Build(baseObj, window);
    SetShowAfterParam(false);
}

MaouRoomSkillCompose::~MaouRoomSkillCompose() = default;

MaouRoomSkillCompose* MaouRoomSkillCompose::Of(const Room::MaouRoom& room) {
    return room.FindScreen<MaouRoomSkillCompose>();
}

Room::MaouRoomBox* MaouRoomSkillCompose::Box() const {
    // The cast gives null both when the room has no cells and when they are of another type.
    // Callers therefore test the result before using it.
    return dynamic_cast<Room::MaouRoomBox*>(room_.BoxCells());
}

UI::BoxObjData* MaouRoomSkillCompose::BoxCell(int index) const {
    Room::MaouRoomBox* box = Box();
    return box ? box->GetBoxData(index) : nullptr;
}

eng::ui::Button* MaouRoomSkillCompose::ButtonOf(ButtonIndex b) const {
    const auto i = static_cast<size_t>(b);
    // The enum value is used directly as a list index. A value past the end gives null, which
    // BindButtons skips, so a shorter button list leaves a button without a handler instead of
    // reading out of range.
    return i < m_CmrscbButtonList.size() ? m_CmrscbButtonList[i].Get() : nullptr;
}

void MaouRoomSkillCompose::Initialize() {
    BindButtons();
    // One rule for each of the two choices made in the box, keyed by phase. They capture this
    // screen, so it must outlive the box's use of them.
    if (Room::MaouRoomBox* box = Box()) {
        box->SetSelectionRule(P::MaouRoomPhaseSkillComposeMonster,
                              [this] { SelectBoxDataMonsterInit(); });
        box->SetSelectionRule(P::MaouRoomPhaseSkillComposeItem,
                              [this] { SelectBoxDataItemInit(); });
    }
    ShowBoxWindow(false);
}

void MaouRoomSkillCompose::OnClose() {
    ShowBoxWindow(false);
}

// Every handler acts only in its own phase; the sound follows the action.
void MaouRoomSkillCompose::BindButtons() {
    const auto bind = [this](eng::ui::Button* button, P phase, std::function<void()> action) {
        if (!button) return;
        // The phase is tested at the moment of the click, not when the handler is bound. A button
        // still visible during a cross-fade or while a request runs therefore does nothing once
        // the room has left the phase.
        button->onClick.Set([this, phase, action = std::move(action)] {
            if (room_.CheckPhase(phase)) action();
        });
    };
    bind(ButtonOf(ButtonIndex::Base), P::MaouRoomPhaseSkillCompose, [this] { OnClickBase(); });
    // The index -1 stands for no particular slot; SelectBoxOpen reads a negative number as
    // choosing several materials at once.
    bind(ButtonOf(ButtonIndex::BulkAdd), P::MaouRoomPhaseSkillCompose, [this] { OnClickItem(-1); });
    bind(ButtonOf(ButtonIndex::Decision), P::MaouRoomPhaseSkillCompose,
         [this] { OnClickDecision(); });
    bind(ButtonOf(ButtonIndex::WarnNo), P::MaouRoomPhaseSkillComposeWarn,
         [this] { OnClickWarnNo(); });
    // The index is captured by value, so each slot's handler keeps its own number after the loop
    // ends.
    for (int i = 0; i < kSlotCount; ++i)
        bind(SlotButton(i), P::MaouRoomPhaseSkillCompose, [this, i] { OnClickItem(i); });
}

void MaouRoomSkillCompose::Register(Room::MaouRoomPhaseTable& table) {
    table.Register(P::MaouRoomPhaseSkillComposeMonsterInit, kSkillComposeOwner,
                   [this](float) { ProcessSkillComposeMonsterInit(); });
    // Waits for the skill data.
    table.Register(P::MaouRoomPhaseSkillComposeMonsterLoading, kSkillComposeOwner, [](float) {});
    // The base choice, the material choice and the compose panel share one frame step, so a change
    // to ProcessSkillCompose affects all three.
    for (P phase : {P::MaouRoomPhaseSkillComposeMonster, P::MaouRoomPhaseSkillComposeItem,
                    P::MaouRoomPhaseSkillCompose})
        table.Register(
            phase, kSkillComposeOwner, [this](float ms) { ProcessSkillCompose(ms); }, Input::Takes);
    table.RegisterBack(P::MaouRoomPhaseSkillComposeItem, kSkillComposeOwner,
                       [this] { SkillComposeItemClose(true); });
    // Back on the compose panel returns to the base choice, as the base button does. The current
    // base stays in place until another cell is tapped.
    table.RegisterBack(P::MaouRoomPhaseSkillCompose, kSkillComposeOwner,
                       [this] { SelectBoxOpen(SkillBoxOpen::Monster, -1); });
    table.Register(P::MaouRoomPhaseSkillComposeItemStatusBack, kSkillComposeOwner,
                   [this](float) { ProcessSkillComposeItemStatusBack(); });
    table.Register(P::MaouRoomPhaseSkillComposeItemEstimate, kSkillComposeOwner,
                   [this](float) { ProcessSkillComposeItemEstimate(); });
    table.Register(P::MaouRoomPhaseSkillComposeItemEstimateLoading, kSkillComposeOwner,
                   [](float) {});
    // The room's buttons run every frame here, but the back key acts only while the window
    // waits: before that it is no more than the cancel sound.
    table.Register(
        P::MaouRoomPhaseSkillComposeWarn, kSkillComposeOwner,
        [this](float) { ProcessSkillComposeWarn(); }, Input::Takes);
    table.RegisterBack(P::MaouRoomPhaseSkillComposeWarn, kSkillComposeOwner, [this] {
        // m_ePhase is the warning's own fade state, separate from the room's phase. Both
        // animations must also be at rest; a press during the fade in or out changes nothing, so
        // the fade out cannot be started twice.
        if (m_ePhase == FadePhase::Wait && warnBGAnim->IsSuspend() && warnPanelAnim->IsSuspend())
            SetFadePhase(FadePhase::FadeOut);
    });
    table.Register(P::MaouRoomPhaseSkillComposeSend, kSkillComposeOwner,
                   [this](float) { ProcessSkillComposeSend(); });
    table.Register(P::MaouRoomPhaseSkillComposeSendLoading, kSkillComposeOwner, [](float) {});
    room_.RegisterDirect(
        table, kSkillComposeOwner,
        {P::MaouRoomPhaseSkillComposeDirectInit, P::MaouRoomPhaseSkillComposeDirect,
         P::MaouRoomPhaseSkillComposeDirectResult, P::MaouRoomPhaseSkillCompose,
         MaouRoomPhasePanel::MaouRoomPhasePanelSkillCompose, false,
         [this] { return DirectInitialize(); }, [this] { DirectResult(); }});
}

// --- Entering ---

void MaouRoomSkillCompose::ProcessSkillComposeMonsterInit() {
    room_.SetPrevPhase(P::MaouRoomPhaseSkillComposeMonsterInit);
    // The phase has to change before the download call. When no request is needed, that call runs
    // straight through to EndRoomApiSynthesisInheritanceData, which sets the base choice phase;
    // setting the loading phase afterwards would overwrite it. Leaving the init phase first also
    // keeps this step from sending the request again on the next frame.
    room_.SetPhase(P::MaouRoomPhaseSkillComposeMonsterLoading);
    room_.SetPrevPanel(MaouRoomPhasePanel::MaouRoomPhasePanelSkillCompose);
    // A first visit whose download never came asks again as well.
    MaouRoomSkillReinforceDataDownload(room_.Connect().Get(Room::ConnectData::SkillCompose) ||
                                       !haveData_);
}

// Two ways to the same end. Without a request the screen is reset at once, using the plus limit
// and skill records kept from the last answer. With one, the reset and the opening of the box wait
// for the answer handler.
void MaouRoomSkillCompose::MaouRoomSkillReinforceDataDownload(bool connect) {
    if (!connect) {
        Screen::HideWaitIcon(0);
        ResetMaouRoomSkillReinforceData();
        EndRoomApiSynthesisInheritanceData();
        return;
    }
    ApiController::Send<ApiKind::No::SynthesisInheritanceData>(
        AnswerTo(room_, &MaouRoomSkillCompose::EndApiSynthesisInheritanceData));
}

void MaouRoomSkillCompose::EndApiSynthesisInheritanceData(const DataAnswer* responseObj) {
    // A failure waits behind the request layer's error dialog, whose retry answers here.
    if (!responseObj) return;
    Screen::HideWaitIcon(0);
    UpdateMaouRoomSkillReinforceData(*responseObj);
    EndRoomApiSynthesisInheritanceData();
}

void MaouRoomSkillCompose::UpdateMaouRoomSkillReinforceData(const DataAnswer& result) {
    // The limit must be stored before the reset at the end, because that reset marks each monster
    // cell through IsBaseLimited, which compares against it. In the other order the cells would be
    // marked with the previous limit.
    m_iPlusLimit = result.GetPlusLimit();
    SetExpData(result.expdatalist);
    // From here on, entering the screen reuses this data unless the room's SkillCompose connect
    // flag asks for a new download.
    haveData_ = true;
    ResetMaouRoomSkillReinforceData();
}

void MaouRoomSkillCompose::SetExpData(const ExpDataList& list) {
    // Cleared even when the answer carries no list, so records from an earlier answer never
    // outlive it.
    m_dictExpData.clear();
    if (list)
        for (const SkillDataListClass& record : *list)
            // A box sequence named twice keeps its first record.
            m_dictExpData.try_emplace(record.GetBoxSeq().value_or(""), record);
}

// Returns null when the answer had no record for the box sequence. The pointer leads into the map
// itself, so it must not be kept across SetExpData, which clears the map.
const MaouRoomSkillCompose::SkillDataListClass* MaouRoomSkillCompose::ExpData(
    const std::string& boxseq) const {
    auto it = m_dictExpData.find(boxseq);
    return it == m_dictExpData.end() ? nullptr : &it->second;
}

void MaouRoomSkillCompose::ResetMaouRoomSkillReinforceData() {
    const auto bind = [this](eng::ui::Button* button, std::function<void()> action) {
        if (!button) return;
        // Same guard as in BindButtons, but for the material choice: these two buttons act on a
        // selection that is being made in the box.
        button->onClick.Set([this, action = std::move(action)] {
            if (room_.CheckPhase(P::MaouRoomPhaseSkillComposeItem)) action();
        });
    };
    bind(BoxClearButton(), [this] { OnClickBoxClear(); });
    bind(BoxDecisionButton(), [this] { OnClickBoxDecision(); });
    InitializeData();
    UpdateBoxData();
}

// Puts the screen back to having no base and no materials. The warning is made both transparent
// and inactive, each part only if it exists, so a warning left from an earlier visit does not
// show.
void MaouRoomSkillCompose::InitializeData() {
    if (eng::ui::Sprite* bg = m_usWarnBG.Get()) {
        bg->SetAlpha(0.f);
        bg->gameObject()->SetActive(false);
    }
    if (eng::ui::Panel* warn = m_upWarn.Get()) {
        warn->SetAlpha(0.f);
        warn->Owner().SetActive(false);
    }
    m_CscoBase.boxobjdata.reset();
    for (int i = 0; i < kSlotCount; ++i) {
        ResetComposeCheck(i);
        SetComposeItemData(false, i, nullptr, -1);
    }
    m_iCostSetCount = 0;
    m_sItemList.clear();
}

void MaouRoomSkillCompose::UpdateBoxData() {
    Room::MaouRoomBox* box = Box();
    if (!box) return;
    // Brings every cell to a known state whatever was marked before: party badge from the entry
    // itself, no check and no overlay. Monsters become possible bases, while other items are
    // disabled and lose their tap action.
    for (const auto& cell : box->GetBoxObjData()) {
        cell->SetEquipActive(cell->IsParty());
        cell->SetCheckActive(false);
        cell->SetActiveOver(false);
        const bool monster = cell->GetItemAttribute() == ItemAttribute::ItemAttributeMonster;
        cell->Plus().SetActive(monster);
        // Null when the cell has no selector or one of another type. The marking still happens
        // then, and only the tap binding is left out.
        auto* select = dynamic_cast<MaouRoomBoxSelect*>(cell->GetMonsterChange());
        if (monster) {
            SetActiveLimitAndButtonEnabled(*cell);
            if (select)
                select->SetEvent(MaouRoomBoxSelect::Binding::SkillComposeMonster,
                                 [this](int index) { OnBaseTapped(index); });
            cell->Plus().SetStartData(cell->GetPlus());
        } else {
            cell->SetActiveLimit(false);
            cell->SetActiveEvolvable(false);
            cell->SetButtonEnabled(false);
            if (select) select->SetEvent(MaouRoomBoxSelect::Binding::Status, {});
        }
    }
}

// The common end of entry, with or without a request. It opens the box on the base choice, then
// either leaves it at that or turns the pending fade towards the lesson.
void MaouRoomSkillCompose::EndRoomApiSynthesisInheritanceData() {
    // Its cross-fade, asked for from outside the screen's phases, reports the screen.
    SelectBoxOpen(SkillBoxOpen::Monster, -1);
    // The data is now current, so the next entry can go without a request until the flag is set
    // again.
    room_.Connect().Set(Room::ConnectData::SkillCompose, false);
    room_.SetPhase(P::MaouRoomPhaseSkillComposeMonster);
    Room::MaouRoomBox* box = Box();
    if (box)
        box->InitializeBoxCommon(false, Room::BoxListSize::OtherInit,
                                 MaouRoomPhasePanel::MaouRoomPhasePanelBox,
                                 Room::MaouRoomBoxSort::OrderType::Other);
    TutorialManager* tutorial = TutorialManager::Instance();
    // The ordinary entry is taken without a tutorial manager or when the inheritance sub state is
    // already set. Otherwise the lesson starts.
    if (!tutorial || tutorial->IsSubState(TutorialType::SubMonsterInheritance)) {
        room_.SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelBox,
                                       P::MaouRoomPhaseSkillComposeMonster);
    } else {
        // The base choice is stored as the phase to follow the lesson, and the fade below leads
        // into the tutorial phase instead.
        room_._SetTutorialNextPhase(P::MaouRoomPhaseSkillComposeMonster);
        room_.SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelBox,
                                       P::MaouRoomPhaseTutorial);
        tutorial->InitTutorialPanel(room_.GetMenuInfoManager(), TutorialType::SubMonsterInheritance,
                                    TutorialPanelType::MonsterInheritance, "OverUIRoot/Camera");
        // SelectBoxOpen above switched scrolling on, so the lesson has to switch it off after that
        // call, not before.
        if (box) box->SetBoxScroll(false);
    }
    if (box) box->ItemBoxSort();
    ShowBoxWindow(false);
}

// --- Every frame in the base choice, the material choice and on the panel ---

void MaouRoomSkillCompose::ProcessSkillCompose(float elapsedMs) {
    Room::MaouRoomBox* box = Box();
    if (!box) return;
    // The plus displays of the cells advance only through this call, and only in the phases
    // registered with this step.
    for (const auto& cell : box->GetBoxObjData()) cell->Plus().Process();
    box->UpdateBoxCollider();
    box->UpdateBoxParameterColor(elapsedMs);
}

// --- The base choice ---

void MaouRoomSkillCompose::SelectBoxOpen(SkillBoxOpen type, int num) {
    // Remembers which slot the material choice is for. With type Item, 2 means slot 2 alone and -1
    // means all slots; the base choice passes -1 as it has no slot.
    m_iTargetItem = num;
    Room::MaouRoomBox* box = Box();
    if (box) {
        const bool monster = type == SkillBoxOpen::Monster;
        // The filter is set before the sorted update, so that the update works with the set of
        // cells meant for this choice.
        box->SetFilterAllStates(monster ? Room::BoxFilterPack::MonsterOnly
                                        : Room::BoxFilterPack::MonsterAndBait);
        box->UpdateBoxObjectDataWithSort(monster ? P::MaouRoomPhaseSkillComposeMonster
                                                 : P::MaouRoomPhaseSkillComposeItem);
    }
    UpdateComposeData();
    if (type == SkillBoxOpen::Monster) {
        if (box) {
            box->SetBoxSizeCompose(Room::BoxListSize::OtherInit);
            box->SetBoxScroll(true);
        }
        ShowBoxWindow(false);
        room_.SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelBox,
                                       P::MaouRoomPhaseSkillComposeMonster);
    } else {
        // Pressing slot 0 gives num 0, so the flag is false, the window stays hidden and the box
        // keeps its usual size. The bulk button gives -1, so the flag is true, the window is shown
        // and the box takes the Compose size.
        m_bComposeMultiple = num < 0;
        ShowBoxWindow(m_bComposeMultiple);
        if (box) {
            box->SetBoxSizeCompose(m_bComposeMultiple ? Room::BoxListSize::Compose
                                                      : Room::BoxListSize::OtherInit);
            box->SetBoxScroll(true);
        }
        room_.SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelBox,
                                       P::MaouRoomPhaseSkillComposeItem);
    }
    if (box) box->ItemBoxSort();
}

void MaouRoomSkillCompose::ShowBoxWindow(bool shown) {
    if (eng::GameObject* window = boxWindow_.Get()) window->SetActive(shown);
}

// Goes from the box to the compose panel: it stops scrolling, hides the window and ends any advice
// message. It does not touch the selection, which the caller sets.
void MaouRoomSkillCompose::SkillComposeSelectBoxClose() {
    if (Room::MaouRoomBox* box = Box()) box->SetBoxScroll(false);
    ShowBoxWindow(false);
    room_.SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelSkillCompose,
                                   P::MaouRoomPhaseSkillCompose);
    if (PuzzleMessage* advice = room_.AdviceWindow()) advice->EndMessage();
}

int MaouRoomSkillCompose::MaxSkillLevel() const {
    return MonsterSkillUtility::GetMaxSkillLv(m_CscoBase.GetSkillID());
}

// A monster is finished as a base when neither its plus nor its skill can rise. With a plus limit
// of 99, one at +99 with skill level 5 of 10 can still be chosen, and at level 10 it cannot. A
// monster without a skill is judged by its plus alone.
bool MaouRoomSkillCompose::IsBaseLimited(const Domain::Box::BoxEntryModel& cell) const {
    bool limited = cell.GetPlus() >= m_iPlusLimit;
    const int skill = cell.GetSkillID();
    if (skill > 0)
        limited = limited && cell.GetSkillLv() >= MonsterSkillUtility::GetMaxSkillLv(skill);
    return limited;
}

void MaouRoomSkillCompose::SetActiveLimitAndButtonEnabled(UI::BoxObjData& cell) {
    const bool limited = IsBaseLimited(cell);
    cell.SetActiveLimit(limited);
    cell.SetActiveEvolvable(false);
    // A limited monster keeps its cell but cannot be tapped, so OnBaseTapped is not reached for
    // it.
    cell.SetButtonEnabled(!limited);
}

// The box's marking rule for the base choice. Unlike UpdateBoxData it also disables cells with the
// default background, and it leaves the other marks of skipped cells as they are.
void MaouRoomSkillCompose::SelectBoxDataMonsterInit() {
    Room::MaouRoomBox* box = Box();
    if (!box) return;
    for (const auto& cell : box->GetBoxObjData()) {
        if (cell->GetItemAttribute() != ItemAttribute::ItemAttributeMonster ||
            cell->IsDefaultBgSprite()) {
            cell->SetButtonEnabled(false);
            continue;
        }
        SetActiveLimitAndButtonEnabled(*cell);
        cell->SetCheckActive(false);
        // The tap is bound again here, so it leads to the base choice whatever the cell was last
        // bound to.
        if (auto* select = dynamic_cast<MaouRoomBoxSelect*>(cell->GetMonsterChange()))
            select->SetEvent(MaouRoomBoxSelect::Binding::SkillComposeMonster,
                             [this](int index) { OnBaseTapped(index); });
    }
}

// The order matters. SetBaseMonster may return early when the same monster is tapped, so
// ResetAfterData must follow to empty the slots in that case too. It also replaces the blank power
// text of a new base with "0".
void MaouRoomSkillCompose::OnBaseTapped(int index) {
    SkillComposeSelectBoxClose();
    SetBaseMonster(index);
    ResetAfterData();
}

// An empty sequence or one with no cell in the box is ignored, so callers can pass a slot that
// holds nothing.
void MaouRoomSkillCompose::SetCheck(const std::string& boxseq, bool on) {
    Room::MaouRoomBox* box = Box();
    UI::BoxObjData* cell = box && !boxseq.empty() ? box->GetBoxData(boxseq) : nullptr;
    if (cell) cell->SetCheckActive(on);
}

void MaouRoomSkillCompose::ShowLabel(eng::ui::Label* label, const std::string& text,
                                     eng::Color color) {
    Room::MaouRoomBase::UpdateLabelData(label, text, color.r, color.g, color.b, color.a);
}

void MaouRoomSkillCompose::SetBaseMonster(int num) {
    UI::BoxObjData* cell = BoxCell(num);
    // Without a cell at this index the previous base and its view stay unchanged.
    if (!cell) return;
    // The current base tapped again keeps its view; the slots are emptied by the caller.
    if (!m_CscoBase.Empty() && cell->GetBoxSeq() == m_CscoBase.GetBoxSeq()) return;
    // All checks are cleared before the new one is set, so just one cell is marked as the base.
    if (Room::MaouRoomBox* box = Box())
        for (const auto& c : box->GetBoxObjData()) c->SetCheckActive(false);
    cell->SetCheckActive(true);
    if (eng::ui::TextureWidget* picture = m_CscoBase.monsterTexture.Get()) {
        picture->gameObject()->SetActive(true);
        Domain::Core::LoadTextureUtility::LoadTextureAsync(ItemKindID::Monster, cell->GetID(),
                                                           picture, false, {});
    }
    if (eng::ui::Label* level = m_CscoBase.level.Get())
        level->SetText("Lv." + std::to_string(cell->GetLv()));
    Room::MaouRoom::SortStar(cell->GetRank(), m_CscoBase.starlist);
    // The qualified name calls the entry model's own Clone and not an override in the cell class.
    // This must come after the comparison with the old base above and before the texts below,
    // which read their values from m_CscoBase.
    m_CscoBase.boxobjdata = cell->Domain::Box::BoxEntryModel::Clone();
    m_CscoBase.boxnum = -1;
    m_CscoBase.id = cell->GetID();
    // The materials belonged to the previous base, so every slot is emptied and the count of
    // filled slots starts again at 0.
    for (int i = 0; i < kSlotCount; ++i) SetComposeItemData(false, i, nullptr, -1);
    m_iCostSetCount = 0;

    // Skill ID 0 means the monster has no skill; its level and turn then show the "none" text
    // instead of numbers.
    const bool skill = m_CscoBase.GetSkillID() != 0;
    const std::string none = Screen::Text(TextID::ID_MENU_MAOUROOM_SKILL_COMPOSE_NONE);
    const std::string name = m_CscoBase.GetName();
    // Both plates, before and after, receive the base's current values. The after values are
    // hidden further down, so they do not appear as a result before a material is chosen.
    for (SkillComposeParameterObjects& plate : m_CscpoParam) {
        if (eng::GameObject* bg = plate.namebg ? plate.namebg->gameObject() : nullptr) {
            const eng::Vec3 at = bg->LocalPosition();
            const int size = plate.name ? plate.name->FontSize() : 0;
            const auto chars = static_cast<float>(CodePoints(name));
            // Shifts the plate left by half the estimated width of the name, taking each character
            // as one font size wide. With font size 20 and 6 characters, x becomes -0.5 * 20 * 6 =
            // -60. Without a name label the size is 0 and so is x; y and z are kept.
            bg->SetLocalPosition({-0.5f * static_cast<float>(size) * chars, at.y, at.z});
        }
        if (eng::ui::Sprite* bg = plate.namebg.Get())
            bg->SetSpriteName(Room::MaouRoomBase::GetBlockName(m_CscoBase.GetMonsterBlockLv()));
        const eng::Color white = eng::Color::White();
        ShowLabel(plate.name.Get(), name, white);
        ShowLabel(plate.plus.Get(), "(+" + std::to_string(m_CscoBase.GetPlus()) + ")", white);
        ShowLabel(plate.attack.Get(), std::to_string(m_CscoBase.GetAttack()), white);
        ShowLabel(plate.level.Get(), skill ? std::to_string(m_CscoBase.GetSkillLv()) : none, white);
        ShowLabel(plate.turn.Get(), skill ? std::to_string(m_CscoBase.GetSkillTurn()) : none,
                  white);
    }
    SetShowAfterParam(false);
    ShowLabel(MultipleLabel(MultipleText::Use), "0", eng::Color::White());
    ShowLabel(m_pPower.Get(), "", eng::Color::White());
    // With no material chosen there is nothing to compose, so the decision stays disabled.
    m_CbdDecision.SetEnabled(false);
    m_bComposeMultiple = false;
    UpdateSkillExp();
    UpdatePlusExp();
    UpdateBottomButton();
}

// Empties everything chosen on top of the base, while the base itself and its plate stay. The
// shown counts are reset together with the slots and the item list, so that texts and data agree.
void MaouRoomSkillCompose::ResetAfterData() {
    SetShowAfterParam(false);
    ShowLabel(m_pPower.Get(), "0", eng::Color::White());
    ShowLabel(MultipleLabel(MultipleText::Use), "0", eng::Color::White());
    m_CbdDecision.SetEnabled(false);
    m_sItemList.clear();
    for (int i = 0; i < kSlotCount; ++i) {
        ResetComposeCheck(i);
        SetComposeItemData(false, i, nullptr, -1);
    }
    m_iCostSetCount = 0;
    ShowLabel(MultipleLabel(MultipleText::Num), "0/" + std::to_string(kSlotCount),
              eng::Color::White());
    UpdateSkillExp();
    UpdatePlusExp();
}

// Index 1 is the plate for the values after composing. Its name and name background are not
// switched here, only its four value labels, the after object and the arrow. Each may be missing
// without stopping the others.
void MaouRoomSkillCompose::SetShowAfterParam(bool active) {
    const SkillComposeParameterObjects& after = m_CscpoParam[1];
    for (const auto* label : {&after.plus, &after.attack, &after.level, &after.turn})
        if (eng::ui::Label* l = label->Get()) l->gameObject()->SetActive(active);
    if (eng::GameObject* plate = m_afterComposeObject.Get()) plate->SetActive(active);
    if (eng::GameObject* arrow = m_arrowObject.Get()) arrow->SetActive(active);
}

// --- The buttons ---

void MaouRoomSkillCompose::OnClickBase() {
    // Opening the choice does not drop the current base; it is replaced only when a cell is
    // tapped.
    SelectBoxOpen(SkillBoxOpen::Monster, -1);
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

// Takes a slot number, or -1 from the bulk button, and passes it on unchanged.
void MaouRoomSkillCompose::OnClickItem(int index) {
    SelectBoxOpen(SkillBoxOpen::Item, index);
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

// Releases the chosen materials but leaves the box open, so the choice can go on.
void MaouRoomSkillCompose::OnClickBoxClear() {
    ReleaseComposeItem();
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

void MaouRoomSkillCompose::OnClickBoxDecision() {
    // The same call as the back key in the material choice, so both ways out leave the screen in
    // the same state; the button adds the OK sound.
    SkillComposeItemClose(true);
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

}  // namespace Qel::Growth
