// The material choice: which box entries may feed the base under the two limits, and how
// the five slots fill in bulk and one at a time.
#include "core/TextID.h"
#include "domain/images/LoadTextureUtility.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "monster_growth/skill_inherit/MaouRoomSkillCompose.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/box/MaouRoomBox.h"
#include "monster_room/box/MaouRoomBoxSelect.h"
#include "ui/ScreenServices.h"
#include "ui/boxcell/BoxObjData.h"

namespace Qel::Growth {

namespace {
using P = MaouRoomPhase;
using Room::MaouRoomBoxSelect;
using Domain::Box::ItemAttribute;
}  // namespace

// --- The material choice ---

bool MaouRoomSkillCompose::CheckSelect(bool skilllimit, bool pluslimit,
                                       const Domain::Box::BoxEntryModel& cell) const {
    // Hard rule for both materials and items: the block level has to equal the base's, whatever
    // the two limits say.
    if (cell.GetMonsterBlockLv() != m_CscoBase.GetMonsterBlockLv()) return false;
    const ItemAttribute kind = cell.GetItemAttribute();
    // An item can only raise the skill, so it needs the one feeding type and a skill still below
    // its limit; the plus limit plays no part here.
    if (kind == ItemAttribute::ItemAttributeItem)
        return cell.GetType() == kItemTypeSkillCompose && !skilllimit;
    // Any other attribute passes this test. Heroes never get this far from the box, because
    // SelectBoxDataItemInit drops them before it asks.
    if (kind != ItemAttribute::ItemAttributeMonster) return true;
    // Below the plus limit every monster of the right block level will do. At the plus limit only
    // a monster with the base's own ID remains, and only while the skill can still grow. With plus
    // full and the skill not at its maximum, a same-ID monster is offered and a different one is
    // not.
    return !pluslimit || (cell.GetID() == m_CscoBase.GetID() && !skilllimit);
}

bool MaouRoomSkillCompose::IsCheckMarkOn(const Domain::Box::BoxEntryModel& cell) const {
    const std::string seq = cell.GetBoxSeq();
    if (seq.empty()) return false;
    // The base counts as marked too, so its cell shows the check in the material box although its
    // button stays off there.
    if (m_CscoBase.GetBoxSeq() == seq) return true;
    return SlotOfBoxSeq(seq) >= 0;
}

int MaouRoomSkillCompose::SlotOfBoxSeq(const std::string& boxseq) const {
    // An empty sequence is turned away before the comparison, since it would match any slot whose
    // own sequence is empty.
    if (boxseq.empty()) return -1;
    for (int i = 0; i < kSlotCount; ++i)
        if (m_CscoCostList[static_cast<size_t>(i)].GetBoxSeq() == boxseq) return i;
    return -1;
}

void MaouRoomSkillCompose::SelectBoxDataItemInit() {
    // With a usable estimate the limits are judged on what the base will become, not on what it
    // is. Materials that already bring it to a limit thus stop further ones from being added.
    const bool estimated = EstimateApplies();
    // The skill limit starts as reached and stays so for a base without a skill: CheckSelect then
    // refuses skill items, and monsters depend on the plus limit alone.
    bool skilllimit = true, pluslimit;
    if (m_CscoBase.GetSkillID() < 1) {
        pluslimit = (estimated ? estimate_->GetPlus() : m_CscoBase.GetPlus()) >= m_iPlusLimit;
    } else {
        int level = m_CscoBase.GetSkillLv();
        int plus = m_CscoBase.GetPlus();
        if (estimated) {
            // An estimated level below 1 carries no skill figure, so the base's own level stays in
            // use.
            if (estimate_->GetSkillLevel() >= 1) level = estimate_->GetSkillLevel();
            plus = estimate_->GetPlus();
        }
        skilllimit = level == MaxSkillLevel();
        pluslimit = plus >= m_iPlusLimit;
    }
    Room::MaouRoomBox* box = Box();
    if (!box) return;
    const std::string baseSeq = m_CscoBase.GetBoxSeq();
    for (const auto& cell : box->GetBoxObjData()) {
        cell->SetActiveLimit(false);
        cell->SetActiveEvolvable(false);
        // A cell still showing the default background is no choice: its mark and button are
        // cleared, because the cell may keep them from an earlier use.
        if (cell->IsDefaultBgSprite()) {
            cell->SetCheckActive(false);
            cell->SetButtonEnabled(false);
            continue;
        }
        // Favorites, heroes, party members and the base itself can never be consumed, so these
        // cells are switched off before the limits are looked at.
        const bool candidate = !cell->IsFavorite() &&
                               cell->GetItemAttribute() != ItemAttribute::ItemAttributeHero &&
                               cell->GetBoxSeq() != baseSeq && !cell->IsParty();
        const bool checked = IsCheckMarkOn(*cell);
        cell->SetCheckActive(checked);
        if (!candidate) {
            cell->SetButtonEnabled(false);
            continue;
        }
        // A checked cell stays enabled even when the limits now refuse it; otherwise a chosen
        // material could not be tapped again to release it.
        cell->SetButtonEnabled(checked || CheckSelect(skilllimit, pluslimit, *cell));
        if (auto* select = dynamic_cast<MaouRoomBoxSelect*>(cell->GetMonsterChange()))
            select->SetEvent(MaouRoomBoxSelect::Binding::SkillComposeItem,
                             [this](int index) { SetSkillComposeItem(index); });
    }
}

void MaouRoomSkillCompose::SetSkillComposeItem(int num) {
    // The result of SetComposeItem decides whether the box closes after the estimate. The estimate
    // step runs even when the tap changed nothing.
    SkillComposeItemClose(SetComposeItem(num));
}

void MaouRoomSkillCompose::SkillComposeItemClose(bool end) {
    m_bSelectEnd = end;
    room_.SetPrevPhase(room_.GetPhase());
    // The current phase is stored as the one to return to, so this has to come before SetPhase.
    // Done afterwards, the estimate step would return to itself.
    room_.SetNextPhase(room_.GetPhase());
    room_.SetPhase(P::MaouRoomPhaseSkillComposeItemEstimate);
}

// Despite its name, this is true while a slot is still free.
bool MaouRoomSkillCompose::CostSetCountLock() const { return m_iCostSetCount < kSlotCount; }

bool MaouRoomSkillCompose::SetComposeItem(int num) {
    UI::BoxObjData* cell = BoxCell(num);
    if (!cell) return false;
    const bool checked = IsCheckMarkOn(*cell);
    bool end;
    // A negative target means bulk choice: each tap adds or releases one material and the box
    // stays open. Otherwise the tap concerns the one target slot and ends the selection.
    if (m_iTargetItem < 0) {
        if (checked) {
            SetComposeItemMultipleRelease(*cell);
        } else {
            // Five slots full: the selection stays as it is (and is estimated again).
            if (!CostSetCountLock()) return false;
            SetComposeItemMultipleLock(*cell, num);
        }
        end = false;
    } else {
        if (checked)
            SetComposeItemSingleRelease(*cell);
        else
            SetComposeItemSingleLock(*cell, num);
        end = true;
    }
    // The item list is rebuilt first because both experience labels ask EstimateApplies, which
    // reads that list. The estimate they use here is still the one held before this tap; the new
    // answer refreshes them again.
    UpdateComposeData();
    UpdateSkillExp();
    UpdatePlusExp();
    return end;
}

void MaouRoomSkillCompose::SetComposeItemMultipleLock(UI::BoxObjData& cell, int num) {
    // The lowest free slot is taken, so gaps are refilled: with slots 0, 1 and 2 filled and 1
    // released, the next material goes into slot 1.
    for (int i = 0; i < kSlotCount; ++i)
        if (m_CscoCostList[static_cast<size_t>(i)].Empty()) {
            SetComposeItemData(true, i, &cell, num);
            cell.SetCheckActive(true);
            return;
        }
}

void MaouRoomSkillCompose::SetComposeItemMultipleRelease(UI::BoxObjData& cell) {
    const int slot = SlotOfBoxSeq(cell.GetBoxSeq());
    if (slot >= 0) SetComposeItemData(false, slot, nullptr, -1);
    cell.SetCheckActive(false);
}

void MaouRoomSkillCompose::SetComposeItemSingleLock(UI::BoxObjData& cell, int num) {
    // The old material's mark has to go first, since its sequence is read from the slot that
    // SetComposeItemData overwrites below.
    SetCheck(m_CscoCostList[static_cast<size_t>(m_iTargetItem)].GetBoxSeq(), false);
    cell.SetCheckActive(true);
    SetComposeItemData(true, m_iTargetItem, &cell, num);
}

void MaouRoomSkillCompose::SetComposeItemSingleRelease(UI::BoxObjData& cell) {
    const int t = m_iTargetItem;
    SkillComposeObjects& target = m_CscoCostList[static_cast<size_t>(t)];
    SetCheck(target.GetBoxSeq(), false);
    // The tapped cell was checked, so it is either the target's own material, which empties the
    // slot, or one from another slot, which moves. A checked cell found in no slot only clears the
    // target's mark.
    const int s = SlotOfBoxSeq(cell.GetBoxSeq());
    if (s == t) {
        SetComposeItemData(false, t, nullptr, -1);
    } else if (s >= 0) {
        // The material moves from slot s to the target slot and keeps its mark.
        cell.SetCheckActive(true);
        SkillComposeObjects& source = m_CscoCostList[static_cast<size_t>(s)];
        const auto moved = source.boxobjdata->Clone();
        const int boxnum = source.boxnum;
        SetComposeItemData(true, t, moved.get(), boxnum);
        // Clearing the source keeps the count right. Moving into an empty target adds one and
        // takes one, so 3 stays 3; moving onto a filled target only takes one, so 3 becomes 2, as
        // the replaced material drops out.
        SetComposeItemData(false, s, nullptr, -1);
    }
}

void MaouRoomSkillCompose::SetComposeItemData(bool show, int target,
                                              const Domain::Box::BoxEntryModel* boxobjdata,
                                              int boxnum) {
    SkillComposeObjects& slot = m_CscoCostList[static_cast<size_t>(target)];
    // Read before the slot's data changes, so the count moves only when a slot turns from empty to
    // filled or back. Replacing a material or clearing an empty slot leaves it alone.
    const bool wasFilled = !slot.Empty();
    if (eng::GameObject* mark = slot.plus.Get()) mark->SetActive(!show);
    for (auto* picture : {slot.monsterTexture.Get(), slot.itemTexture.Get()})
        if (picture) picture->gameObject()->SetActive(show);
    // The slot keeps its own copy, so it does not depend on the box cell, which may show another
    // entry after a sort.
    if (boxobjdata) slot.boxobjdata = boxobjdata->Clone();
    slot.boxnum = boxnum;
    if (show && slot.boxobjdata) {
        if (!wasFilled) ++m_iCostSetCount;
        const Domain::Box::BoxEntryModel& e = *slot.boxobjdata;
        const bool monster = e.GetItemAttribute() == ItemAttribute::ItemAttributeMonster;
        eng::ui::TextureWidget* picture =
            monster ? slot.monsterTexture.Get() : slot.itemTexture.Get();
        if (picture)
            Domain::Core::LoadTextureUtility::LoadTextureAsync(
                monster ? ItemKindID::Monster : ItemKindID::Item, e.GetID(), picture, false, {});
        // Both pictures were activated above; enabling just one of them decides whether the
        // monster or the item is seen.
        if (auto* m = slot.monsterTexture.Get()) m->SetEnabled(monster);
        if (auto* i = slot.itemTexture.Get()) i->SetEnabled(!monster);
        if (eng::ui::Label* level = slot.level.Get()) {
            level->SetText("Lv." + std::to_string(e.GetLv()));
            level->gameObject()->SetActive(monster);
        }
        slot.kindId = e.GetItemKindId();
        slot.id = e.GetID();
        Room::MaouRoom::SortStar(e.GetRank(), slot.starlist);
        // The warning's row mirrors the slots by index and is kept in step here and in the
        // clearing branch below.
        if (m_pSelectDataManager && e.GetEntry())
            m_pSelectDataManager->SetItemData(target, *e.GetEntry());
        return;
    }
    // Reached when hiding, and also when asked to show with no data to show.
    if (wasFilled) --m_iCostSetCount;
    for (auto* picture : {slot.monsterTexture.Get(), slot.itemTexture.Get()})
        if (picture) picture->SetTexture(std::shared_ptr<eng::Texture>());
    if (eng::ui::Label* level = slot.level.Get()) level->SetText("");
    slot.kindId = 0;
    slot.id = 0;
    slot.boxobjdata.reset();
    Room::MaouRoom::SortStar(0, slot.starlist);
    if (m_pSelectDataManager) m_pSelectDataManager->ClearItemData(target);
}

// The entry is found by its box sequence: a sort in the material box moves the cells, and the
// index the slot was filled from may hold another entry by now.
void MaouRoomSkillCompose::ResetComposeCheck(int num) {
    SetCheck(m_CscoCostList[static_cast<size_t>(num)].GetBoxSeq(), false);
}

void MaouRoomSkillCompose::UpdateComposeData() {
    // The list is derived from the slots and never edited by itself. The estimate request and
    // EstimateApplies both rely on it, so every change of a slot has to be followed by this call.
    m_sItemList = FilledSeqs();
    ShowLabel(MultipleLabel(MultipleText::Num),
              std::to_string(m_sItemList.size()) + "/" + std::to_string(kSlotCount),
              eng::Color::White());
}

std::vector<std::string> MaouRoomSkillCompose::FilledSeqs() const {
    std::vector<std::string> seqs;
    // Sequences come in slot order with gaps skipped: slots 0 and 3 filled give a list of two.
    for (const SkillComposeObjects& slot : m_CscoCostList)
        if (!slot.Empty()) seqs.push_back(slot.GetBoxSeq());
    return seqs;
}

void MaouRoomSkillCompose::ReleaseComposeItem() {
    for (int i = 0; i < kSlotCount; ++i) {
        // The mark is removed before the slot is emptied, because the cell is found through the
        // sequence the slot still holds.
        ResetComposeCheck(i);
        SetComposeItemData(false, i, nullptr, -1);
    }
    m_iCostSetCount = 0;
    // With the list now empty a held estimate no longer applies, so the experience labels and the
    // final box refresh fall back to the base's own values.
    UpdateComposeData();
    UpdateSkillExp();
    UpdatePlusExp();
    ShowLabel(MultipleLabel(MultipleText::Use), "0", eng::Color::White());
    const std::string none = Screen::Text(TextID::ID_MENU_MAOUROOM_SKILL_COMPOSE_NONE);
    ShowLabel(m_CscpoParam[1].level.Get(), none, eng::Color::White());
    ShowLabel(m_CscpoParam[1].turn.Get(), none, eng::Color::White());
    SelectBoxDataItemInit();
}

void MaouRoomSkillCompose::RejectComposeItem(int num) {
    UI::BoxObjData* cell = BoxCell(num);
    // Nothing happens unless the entry is now a favorite; a favorite may not be consumed, so it
    // has to leave its slot.
    if (!cell || !cell->IsFavorite()) return;
    const int slot = SlotOfBoxSeq(cell->GetBoxSeq());
    if (slot >= 0) SetComposeItemData(false, slot, nullptr, -1);
    UpdateComposeData();
    UpdateSkillExp();
    UpdatePlusExp();
}

void MaouRoomSkillCompose::ProcessSkillComposeItemStatusBack() {
    RejectComposeItem(room_.GetListNum());
    // The phase is set back to the material box before SkillComposeItemClose, which records the
    // current phase as the one to return to. Without this the estimate would lead back into this
    // step.
    room_.SetPhase(P::MaouRoomPhaseSkillComposeItem);
    // Passing false keeps the box open after the estimate, whose box refresh also brings the marks
    // in line with the slots.
    SkillComposeItemClose(false);
}

}  // namespace Qel::Growth
