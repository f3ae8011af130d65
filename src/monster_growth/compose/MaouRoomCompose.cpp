/*
 * Runs the composition panel: one base monster, five bait slots, the before and after plates and
 * the bulk window. Initialize takes the base from the box and empties the slots; SetComposeItem,
 * RejectComposeItem and ClearComposeItem then change the slots and lead to UpdateComposeData. That
 * method sums the baits' experience, gets the preview from PreviewCompose and passes it to the
 * labels, bars, buttons and the presentation's data. Slots and box entries are matched by box
 * sequence, and an entry's check mark has to change together with its slot.
 */
#include "monster_growth/compose/MaouRoomCompose.h"

#include <fmt/format.h>

#include <unordered_set>

#include "domain/MonsterUtility.h"
#include "domain/images/LoadTextureUtility.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/box/MaouRoomBox.h"
#include "monster_room/box/MaouRoomBoxSelect.h"
#include "monster_room/common/RoomChildRefs.h"
#include "monster_room/presentation/MaouRoomBase.h"
#include "ui/MenuInfoManager.h"
#include "ui/TextColor.h"
#include "ui/TutorialManager.h"
#include "ui/boxcell/BoxObjData.h"

namespace Qel::Growth {

namespace {
using Room::At;
using Room::MaouRoomBase;
using Room::ObjectAt;
using ItemAttribute = Domain::Box::ItemAttribute;
using Binding = Room::MaouRoomBoxSelect::Binding;

const eng::Color kWhite{1.f, 1.f, 1.f, 1.f};

void ShowStars(const std::vector<eng::Ref<eng::GameObject>>& stars, int count) {
    std::vector<eng::GameObject*> raw;
    for (const auto& s : stars) raw.push_back(s.Get());
    MaouRoomBase::SortStar(count, raw);
}

void SetText(const eng::Ref<eng::ui::Label>& label, const std::string& text, eng::Color color) {
    MaouRoomBase::UpdateLabelData(label.Get(), text, color.r, color.g, color.b, color.a);
}

void ClearPicture(const eng::Ref<eng::ui::TextureWidget>& t) {
    if (eng::ui::TextureWidget* texture = t.Get())
        texture->SetTexture(std::shared_ptr<eng::Texture>{});
}

void LoadPicture(const eng::Ref<eng::ui::TextureWidget>& t, int kindId, int id) {
    if (eng::ui::TextureWidget* texture = t.Get())
        Domain::Core::LoadTextureUtility::LoadTextureAsync(static_cast<ItemKindID>(kindId), id,
                                                           texture, false, nullptr);
}

// Null when the entry's change object is of another type, so callers test the result before
// binding a tap.
Room::MaouRoomBoxSelect* SelectOf(const UI::BoxObjData& entry) {
    return dynamic_cast<Room::MaouRoomBoxSelect*>(entry.GetMonsterChange());
}

// Both tests are needed, since the type number is compared with ItemType only for entries that are
// items.
bool IsComposeBait(const Domain::Box::BoxEntryModel& e) {
    return e.GetItemAttribute() == ItemAttribute::ItemAttributeItem &&
           e.GetType() == static_cast<int>(MaouRoomCompose::ItemType::Compose);
}
}  // namespace

MaouRoomCompose::MaouRoomCompose(Room::MaouRoom& parent, eng::GameObject* baseObj,
                                 eng::GameObject* boxObj)
    : m_CmrParent(parent), boxObj_(boxObj) {
    // The base.
    ComposeTopObjects& b = m_CctpMonster;
    b.main = ObjectAt(baseObj, "Top/MonsterData");
    b.rarity = StarsUnder(baseObj ? baseObj->Find("Top/MonsterData/StarGrid") : nullptr);
    b.itemTexture = At<eng::ui::TextureWidget>(baseObj, "Top/MonsterData/Monster");
    b.level = At<eng::ui::Label>(baseObj, "Top/MonsterData/LevelLabel");
    b.button = At<eng::ui::Button>(baseObj, "Top/BG");
    baseArea_ = ObjectAt(baseObj, "Top/BG");
    // The five slots, made from their template under the grid.
    slots_.SetTemplatePath(kSlotTemplate);
    slots_.SetParent(baseObj ? baseObj->Find("Top/ItemGrid") : nullptr);
    slots_.SetPlacement(ui::CellPlacement::ParentGrid);
    slots_.SetNames(ui::CellNames("", 1));
    // The callback ties slot object i to m_pTopItem[i], the same index that
    // ComposeSelectItemTarget and the lesson hooks take.
    slots_.Rebuild(m_ciComposeItemMax, [this](eng::GameObject& slot, int i) {
        ComposeTopObjects& s = m_pTopItem[static_cast<size_t>(i)];
        s.main = &slot;
        s.rarity = StarsUnder(slot.Find("StarGrid"));
        s.bgSprite = At<eng::ui::Sprite>(&slot, "BG");
        s.backSprite = At<eng::ui::Sprite>(&slot, "Back");
        s.itemTexture = At<eng::ui::TextureWidget>(&slot, "Item");
        // The button sits on the slot object itself, not on a child as the sprites do.
        s.button = eng::Ref<eng::ui::Button>(slot.GetComponent<eng::ui::Button>());
    });
    // The plates.
    const char* plates[] = {"Center/Befor", "Center/After"};
    // Index 0 is the before plate and 1 the after plate, an order that SetComposeAfterParam and
    // UpdateComposeAfterData rely on.
    for (int i = 0; i < 2; ++i) {
        eng::GameObject* plate = baseObj ? baseObj->Find(plates[i]) : nullptr;
        ComposeParameterObjects& p = m_CcpoParam[static_cast<size_t>(i)];
        p.namebg = At<eng::ui::Sprite>(plate, "NameBG");
        p.name = At<eng::ui::Label>(plate, "NameLabel");
        p.level = At<eng::ui::Label>(plate, "ParamGrid/Level/Value");
        p.attack = At<eng::ui::Label>(plate, "ParamGrid/Attack/Value");
    }
    m_ulGetExp = At<eng::ui::Label>(baseObj, "Center/Experience/Fix/Value");
    m_usExpBar = At<eng::ui::ProgressBar>(baseObj, "Center/Experience/ExpObj");
    // Index 0 shows the experience gained and index 1 the power needed; SetObtainExp and
    // SetNeedPower write them.
    m_ulCostPower[0] = At<eng::ui::Label>(baseObj, "Bottom/Exp/Value");
    m_ulCostPower[1] = At<eng::ui::Label>(baseObj, "Bottom/Cost/Value");
    Room::ButtonData& bulk = m_CbdCompose[static_cast<size_t>(ComposeButtonType::BulkAdd)];
    bulk.btn = At<eng::ui::Button>(baseObj, "Top/Button");
    bulk.text = At<eng::ui::Label>(baseObj, "Top/Label");
    bulk.sprite = At<eng::ui::Sprite>(baseObj, "Top/Label/Button (1)");
    Room::ButtonData& start = m_CbdCompose[static_cast<size_t>(ComposeButtonType::Start)];
    start.btn = At<eng::ui::Button>(baseObj, "Button/Button");
    start.text = At<eng::ui::Label>(baseObj, "Button/Label");
    // The bulk window.
    const char* rows[] = {"Text/Num/Value", "Text/Level/Value", "Text/Exp/Value",
                          "Text/NowPower/Value", "Text/NeedPower/Value"};
    // The setters index these labels by ComposeLabel, so the paths above have to stay in the order
    // of that enum.
    for (size_t i = 0; i < m_ulComposeBox.size(); ++i)
        m_ulComposeBox[i] = At<eng::ui::Label>(boxObj, rows[i]);
    m_usBoxExpBar = At<eng::ui::ProgressBar>(boxObj, "ExpObj");
}

// Takes the direct children in their order under the parent; without a parent the list is empty
// and no stars are touched.
std::vector<eng::Ref<eng::GameObject>> MaouRoomCompose::StarsUnder(eng::GameObject* parent) {
    std::vector<eng::Ref<eng::GameObject>> out;
    if (parent)
        for (eng::GameObject* child : parent->Children()) out.emplace_back(child);
    return out;
}

// Looked up on each use instead of being kept. It is null when the room's cells are not a
// MaouRoomBox, and callers then skip the box work.
Room::MaouRoomBox* MaouRoomCompose::Box() const {
    return dynamic_cast<Room::MaouRoomBox*>(m_CmrParent.BoxCells());
}

void MaouRoomCompose::InitSynthesisReinforceData() {
    // UpdateComposeData looks up the base's rows in this table, so it has to be built before a
    // base is set.
    _synthesisReinforceData.CreateSynthesisReinforceData();
}

// With no base the values are all 0, and level 0 is then not below limit 0, so CanStartCompose
// refuses.
ComposeBaseValues MaouRoomCompose::BaseValues() const {
    const auto& e = m_CctpMonster.boxObjData;
    return e ? ComposeBaseValues{e->GetLv(), e->GetLevelLimit(), e->GetExp()} : ComposeBaseValues{};
}

// An empty sequence stands for an empty slot and is never looked up in the box.
void MaouRoomCompose::SetCheck(const std::string& boxseq, bool on) {
    Room::MaouRoomBox* box = Box();
    if (UI::BoxObjData* entry = box && !boxseq.empty() ? box->GetBoxData(boxseq) : nullptr)
        entry->SetCheckActive(on);
}

int MaouRoomCompose::FilledSlots() const {
    int n = 0;
    for (const auto& s : m_pTopItem) n += !s.Empty();
    return n;
}

bool MaouRoomCompose::IsCheckMarkOn(const Domain::Box::BoxEntryModel& entry) const {
    const std::string seq = entry.GetBoxSeq();
    // Tested first because the base's own sequence is empty until one is set, and an empty one
    // would then match it.
    if (seq.empty()) return false;
    if (seq == m_CctpMonster.boxseq) return true;
    for (const auto& s : m_pTopItem)
        if (!s.Empty() && s.boxseq == seq) return true;
    return false;
}

// --- The base ---

void MaouRoomCompose::ComposeBoxDataInit() {
    Room::MaouRoomBox* box = Box();
    if (!box) return;
    for (const auto& e : box->GetBoxObjData()) ComposeBoxDataMark(*e);
}

// Prepares one entry for picking the base. Only a monster below its level limit can be tapped: one
// at level 30 of 30 is disabled and gets the limit mark, one at 29 of 30 is enabled without it.
void MaouRoomCompose::ComposeBoxDataMark(UI::BoxObjData& e) {
    e.ClearDisplay();
    Room::MaouRoomBoxSelect* select = SelectOf(e);
    const ItemAttribute kind = e.GetItemAttribute();
    bool enabled = false;
    if (kind == ItemAttribute::ItemAttributeMonster && !e.IsDefaultBgSprite()) {
        if (select) select->SetEvent(Binding::ComposeMonster, baseTap_);
        enabled = e.GetLv() < e.GetLevelLimit();
        e.SetActiveLimit(!enabled);
    } else if (kind == ItemAttribute::ItemAttributeItem && IsComposeBait(e)) {
        // The bait tap is bound here, but the button stays disabled while a base is being picked;
        // ComposeSelectBoxItemMark enables it later.
        if (select) select->SetEvent(Binding::ComposeItem, baitTap_);
    } else {
        if (kind == ItemAttribute::ItemAttributeMonster) e.SetEquipActive(false);
        if (select) select->SetEvent(Binding::Status, {});
    }
    e.SetButtonEnabled(enabled);
    e.SetActiveEvolvable(false);
}

void MaouRoomCompose::Initialize(int num) {
    Room::MaouRoomBox* box = Box();
    UI::BoxObjData* entry = box ? box->GetBoxData(num) : nullptr;
    // A failed lookup leaves the current base, slots and check marks as they were.
    if (!entry || !entry->GetEntry()) return;
    m_sTargetName = entry->GetName();
    // All marks go first, so those of the former base and its baits do not stay on beside the new
    // one.
    for (const auto& e : box->GetBoxObjData()) e->SetCheckActive(false);
    entry->SetCheckActive(true);

    ComposeTopObjects& b = m_CctpMonster;
    b.kindId = static_cast<int>(ItemAttribute::ItemAttributeMonster);
    b.id = entry->GetID();
    LoadPicture(b.itemTexture, b.kindId, b.id);
    SetText(b.level, fmt::format("Lv.{}", entry->GetLv()), kWhite);
    b.star = entry->GetRank();
    ShowStars(b.rarity, b.star);
    b.boxseq = entry->GetBoxSeq();
    // The base is held as a copy of the box entry, so the preview works from the values it had
    // when picked.
    b.boxObjData.emplace(std::make_shared<Domain::Box::BoxEntry>(*entry->GetEntry()));
    b.boxnum = -1;

    // The slots are emptied before UpdateComposeData runs below, or the former base's baits would
    // count towards this one.
    ResetComposeAfterData();
    const Domain::Box::BoxEntryModel& base = *b.boxObjData;
    const int attack =
        Domain::Monster::MonsterUtility::GetAttack(b.id, base.GetCalculateLevel(), base.GetPlus());
    // Both plates start with the base's own values; the after plate's level and attack are then
    // hidden until a preview has something to show.
    for (auto& p : m_CcpoParam) {
        if (eng::ui::Sprite* bg = p.namebg.Get())
            bg->SetSpriteName(MaouRoomBase::GetBlockName(base.GetType() - 1));
        SetText(p.name, m_sTargetName, kWhite);
        SetText(p.level, fmt::format("{}/{}", base.GetLv(), base.GetLevelLimit()), kWhite);
        SetText(p.attack, std::to_string(attack), kWhite);
    }
    SetComposeAfterParam(false);
    auto& info = m_CmrParent.MonsterAnimInfo();
    // Both presentation states start equal. This has to come before UpdateComposeData, which
    // copies state 0 into state 1.
    for (int i = 0; i < 2; ++i) info.Initialize(i, b.id, 0, 0, base.GetLv(), attack, "", 0);

    m_bComposeMultiple = false;
    m_iConvertCount = 0;
    // With bulk mode off and a target of -1, SetComposeItem places nothing until
    // ComposeSelectItemTarget has chosen a slot or bulk mode.
    m_iTargetComposeItem = -1;
    UpdateComposeData();
    SetButtonEnabled(ComposeButtonType::Start, false);
    // Bulk adding is switched off during the main tutorial; outside it the button keeps the state
    // it had.
    if (!TutorialManager::MainTutorialOver()) SetButtonEnabled(ComposeButtonType::BulkAdd, false);
}

// --- The baits ---

void MaouRoomCompose::ComposeSelectItemTarget(int num) {
    // A negative number means bulk mode, where each tap adds or removes a bait. Any other number
    // is the one slot that the next tap fills.
    m_iTargetComposeItem = num;
    m_bComposeMultiple = num < 0;
    SetSelectNum(kWhite);
}

// Prepares one entry for picking baits: favourites and anything that is not a bait are disabled.
void MaouRoomCompose::ComposeSelectBoxItemMark(UI::BoxObjData& e) {
    const bool selectable = !e.IsFavorite() && IsComposeBait(e) && !e.IsDefaultBgSprite();
    if (selectable) {
        if (Room::MaouRoomBoxSelect* select = SelectOf(e))
            select->SetEvent(Binding::ComposeItem, baitTap_);
        // The mark is worked out again from the slots, so a bait already placed shows as checked
        // when its entry is marked anew.
        e.SetCheckActive(IsCheckMarkOn(e));
    }
    e.SetActiveLimit(false);
    e.SetActiveEvolvable(false);
    e.SetButtonEnabled(selectable);
}

// Applies a tap on box entry num to the slots and tells the caller whether the pick is finished:
// true after a tap for a single slot, false in bulk mode or when nothing could be targeted.
bool MaouRoomCompose::SetComposeItem(int num) {
    Room::MaouRoomBox* box = Box();
    UI::BoxObjData* entry = box ? box->GetBoxData(num) : nullptr;
    if (!entry) return false;
    const std::string seq = entry->GetBoxSeq();
    const int star = entry->GetRank();
    const int kind = entry->GetItemKindId();
    const int id = entry->GetID();
    // The slot that already holds this entry, or -1. It keeps one bait from filling two slots and
    // being shown twice.
    int held = -1;
    for (int s = 0; s < m_ciComposeItemMax; ++s)
        if (!m_pTopItem[static_cast<size_t>(s)].Empty() &&
            m_pTopItem[static_cast<size_t>(s)].boxseq == seq)
            held = s;
    bool closes = false;
    if (m_bComposeMultiple) {
        // In bulk mode a second tap on a placed bait takes it out again.
        if (held >= 0) {
            entry->SetCheckActive(false);
            SetComposeItemData(m_pTopItem[static_cast<size_t>(held)], "", -1, 0, 0, 0);
        } else {
            // The first empty slot is filled. When all slots are taken the loop ends without a
            // change, and the entry stays unchecked.
            for (auto& slot : m_pTopItem)
                if (slot.Empty()) {
                    SetComposeItemData(slot, seq, num, star, kind, id);
                    entry->SetCheckActive(true);
                    break;
                }
        }
    } else if (m_iTargetComposeItem >= 0 && m_iTargetComposeItem < m_ciComposeItemMax) {
        const int t = m_iTargetComposeItem;
        ComposeTopObjects& target = m_pTopItem[static_cast<size_t>(t)];
        // Tapping the bait that the target slot already holds empties that slot.
        if (held == t) {
            SetComposeItemData(target, "", -1, 0, 0, 0);
            entry->SetCheckActive(false);
        } else if (held >= 0) {
            // The bait moves from its old slot to the target. With A in slot 0, B in slot 1 and
            // slot 0 as the target, tapping B unchecks A, puts B in slot 0 and empties slot 1. B
            // keeps its check because it is still placed.
            ResetComposeCheck(t);
            CopySlot(target, m_pTopItem[static_cast<size_t>(held)]);
            // Emptied only after the copy, which reads its values from this slot.
            SetComposeItemData(m_pTopItem[static_cast<size_t>(held)], "", -1, 0, 0, 0);
        } else {
            // The bait being replaced loses its check while the slot still names it; after the
            // next line its sequence is gone.
            ResetComposeCheck(t);
            SetComposeItemData(target, seq, num, star, kind, id);
            entry->SetCheckActive(true);
        }
        closes = true;
    }
    // Counted before UpdateComposeData, which prints this number in the bulk window.
    m_iConvertCount = FilledSlots();
    UpdateComposeData();
    return closes;
}

// Writes a slot's picture, stars and identity together, so they cannot drift apart. A kindId of 0
// means empty: the default back is shown and the picture removed. Check marks, the count and the
// preview are left to the caller.
void MaouRoomCompose::SetComposeItemData(ComposeTopObjects& target, const std::string& boxseq,
                                         int boxnum, int star, int kindId, int id) {
    if (eng::ui::Sprite* back = target.backSprite.Get()) {
        if (kindId != 0) {
            back->Owner().SetActive(false);
        } else {
            back->SetSpriteName(m_csDefaultItem);
            back->Owner().SetActive(true);
        }
    }
    if (kindId != 0)
        LoadPicture(target.itemTexture, kindId, id);
    else
        ClearPicture(target.itemTexture);
    ShowStars(target.rarity, star);
    target.boxseq = boxseq;
    target.boxnum = boxnum;
    target.star = star;
    target.kindId = kindId;
    target.id = id;
}

// The source slot stays filled, so a caller that moves a bait has to empty it afterwards.
void MaouRoomCompose::CopySlot(ComposeTopObjects& to, const ComposeTopObjects& from) {
    SetComposeItemData(to, from.boxseq, from.boxnum, from.star, from.kindId, from.id);
}

// Unchecks the box entry that slot t names but leaves the slot as it is, so call it before the
// slot is overwritten.
void MaouRoomCompose::ResetComposeCheck(int t) {
    // By box sequence: the index kept when the bait was placed is stale after a sort.
    const ComposeTopObjects& slot = m_pTopItem[static_cast<size_t>(t)];
    if (!slot.Empty()) SetCheck(slot.boxseq, false);
}

// Empties every slot, takes the marks off the box and works out the preview again, which then
// shows the base alone.
void MaouRoomCompose::ClearComposeItem() {
    for (auto& slot : m_pTopItem) {
        if (eng::ui::Sprite* back = slot.backSprite.Get()) {
            back->SetSpriteName(m_csDefaultItem);
            back->Owner().SetActive(false);
        }
        ClearPicture(slot.itemTexture);
        ShowStars(slot.rarity, 0);
        slot.boxseq.clear();
        slot.boxnum = -1;
        slot.star = slot.kindId = slot.id = 0;
    }
    // Only baits are unchecked, so the base monster keeps its mark.
    if (Room::MaouRoomBox* box = Box())
        for (const auto& e : box->GetBoxObjData())
            if (IsComposeBait(*e)) e->SetCheckActive(false);
    m_iConvertCount = 0;
    UpdateComposeData();
}

// Empties the slots only. Initialize, its caller here, resets the check marks and the count and
// refreshes the preview itself.
void MaouRoomCompose::ResetComposeAfterData() {
    for (auto& slot : m_pTopItem) SetComposeItemData(slot, "", -1, 0, 0, 0);
}

// Brings an item entry into line with its favourite flag. A favourite cannot be tapped, and if it
// was already placed as a bait it is taken out of its slot.
void MaouRoomCompose::RejectComposeItem(int num) {
    Room::MaouRoomBox* box = Box();
    UI::BoxObjData* entry = box ? box->GetBoxData(num) : nullptr;
    if (!entry || entry->GetItemAttribute() != ItemAttribute::ItemAttributeItem) return;
    entry->SetButtonEnabled(!entry->IsFavorite());
    if (!IsComposeBait(*entry)) entry->UpdateColor(true);
    // An item that is not a favourite needs no change to the slots, so the preview is not worked
    // out again.
    if (!entry->IsFavorite()) return;
    const std::string seq = entry->GetBoxSeq();
    for (auto& slot : m_pTopItem)
        if (!slot.Empty() && slot.boxseq == seq) {
            entry->SetCheckActive(false);
            SetComposeItemData(slot, "", -1, 0, 0, 0);
        }
    m_iConvertCount = FilledSlots();
    UpdateComposeData();
}

// --- The numbers ---

void MaouRoomCompose::UpdateComposeData() {
    // Every number below is measured against the base, so without one the labels stay as they are.
    if (!m_CctpMonster.boxObjData) return;
    const Domain::Box::BoxEntryModel& base = *m_CctpMonster.boxObjData;
    const ComposeBaseValues values = BaseValues();
    // A set makes the test for each box entry quick and counts a sequence once, even if two slots
    // were to name it.
    std::unordered_set<std::string> seqs;
    for (const auto& s : m_pTopItem)
        if (!s.Empty()) seqs.insert(s.boxseq);
    // Hidden first, so a preview that does not walk the levels leaves no old after values on show.
    SetComposeAfterParam(false);
    // Summed in 64 bits so that several large baits cannot overflow; PreviewCompose brings the sum
    // back into int range.
    int64_t exp = 0;
    if (Room::MaouRoomBox* box = Box())
        box->ForEachEntry([&](const Domain::Box::BoxEntryModel& e) {
            // Slots do not store experience, so it is read from the box entries. A negative value
            // adds nothing.
            if (seqs.count(e.GetBoxSeq())) exp += std::max(0, e.GetExp());
        });
    const auto* rows =
        GetExpList(_synthesisReinforceData, base.GetType(), base.GetEvolutionCurrent());
    preview_ = PreviewCompose(rows, values, exp);
    // The presentation's after state starts as the before state; a walk moves it.
    auto& info = m_CmrParent.MonsterAnimInfo();
    info.SetLevel(1, info.GetLevel(0));
    info.SetAttack(1, info.GetAttack(0));
    info.SetEXP(0);
    info.SetMaxEXP(0);
    if (preview_.walked) {
        // Shown from the before values first, so a value the walk leaves unchanged still reads.
        SetComposeAfterParam(true);
        UpdateComposeAfterData(preview_);
    } else {
        // No bait is placed or the base is at its limit, so the level is shown unchanged and
        // without the plus colour.
        SetLevel(values.level, values.level);
        SetLevelUpExp(preview_.afterExp);
    }
    SetExpBarValue(preview_.expValue);
    // The capped experience is passed on, so the cost covers only what the base can take: if 70 of
    // 100 fits below the limit, 70 is priced.
    UpdateCostData(values.level, preview_.getExp, static_cast<int>(seqs.size()));
}

// Needs a base, which it reads without a test; UpdateComposeData has checked for one before
// calling.
void MaouRoomCompose::UpdateComposeAfterData(const ComposePreview& p) {
    const Domain::Box::BoxEntryModel& base = *m_CctpMonster.boxObjData;
    const int now = base.GetLv();
    const int attackNow = Domain::Monster::MonsterUtility::GetAttack(
        m_CctpMonster.id, base.GetCalculateLevel(), base.GetPlus());
    // Attack after composing uses the preview's calculate level, with the base's id and plus
    // unchanged, so the difference comes from the level alone.
    const int attackAfter = Domain::Monster::MonsterUtility::GetAttack(
        m_CctpMonster.id, p.nextCalculateLevel, base.GetPlus());
    const ComposeParameterObjects& after = m_CcpoParam[1];
    const std::string level = std::to_string(p.nextLevel);
    // Only the new level carries the colour code, so the slash and the limit keep the label's
    // white.
    SetText(after.level,
            (p.nextLevel > now ? TextColor::ColorCodeString(TextColor::Plus(), level) : level) +
                "/" + std::to_string(base.GetLevelLimit()),
            kWhite);
    SetText(after.attack, std::to_string(attackAfter),
            attackAfter > attackNow ? TextColor::Plus() : kWhite);
    SetLevel(now, p.nextLevel);
    SetLevelUpExp(p.afterExp);
    auto& info = m_CmrParent.MonsterAnimInfo();
    info.SetLevel(1, p.nextLevel);
    info.SetAttack(1, attackAfter);
    info.SetSpecial(1, "");
    // Experience gained inside the level reached: with a span of 150 and 120 still needed, the
    // presentation gets 30 of 150.
    info.SetEXP(p.maxExp - p.afterExp);
    info.SetMaxEXP(p.maxExp);
}

// Refreshes the cost, the Start button and the bulk window's counts from one preview. The
// experience passed in is already capped, while the level is the base's current one.
void MaouRoomCompose::UpdateCostData(int level, int getExp, int filled) {
    need_ = ComposeCost(getExp, level, TutorialManager::MainTutorialOver());
    const MenuInfoManager* header = m_CmrParent.GetMenuInfoManager();
    // Without a header the power counts as 0, so only a cost of 0 can be paid.
    const uint32_t power = header ? header->GetPower() : 0;
    const ComposeBaseValues values = BaseValues();
    const bool start = CanStartCompose(filled, values, need_, power);
    // A bait is placed and the base is below its limit, so a refusal here can only mean too little
    // power. With a need of 500 and 300 held, the cost takes the shortage colour; with no baits it
    // stays white.
    const bool shortage = filled > 0 && values.level < values.limit && !start;
    SetButtonEnabled(ComposeButtonType::Start, start);
    SetObtainExp(getExp, getExp >= 1 ? TextColor::Plus() : kWhite);
    SetNeedPower(need_, shortage ? TextColor::Shortage() : kWhite);
    SetSelectNum(kWhite);
}

// Shows or hides the after plate's level and attack; its name and background are not touched.
void MaouRoomCompose::SetComposeAfterParam(bool flag) {
    const ComposeParameterObjects& before = m_CcpoParam[0];
    const ComposeParameterObjects& after = m_CcpoParam[1];
    if (flag) {
        if (after.level.Get() && before.level.Get()) after.level->SetText(before.level->Text());
        if (after.attack.Get() && before.attack.Get()) {
            // The attack colour is reset as well, because an earlier preview may have left it in
            // the plus colour.
            after.attack->SetText(before.attack->Text());
            after.attack->SetColor(kWhite);
        }
    }
    for (eng::ui::Label* l : {after.level.Get(), after.attack.Get()})
        if (l) l->Owner().SetActive(flag);
}

// Prints the stored count, for example 2/5, so m_iConvertCount has to be brought up to date before
// the call.
void MaouRoomCompose::SetSelectNum(eng::Color color) {
    SetText(m_ulComposeBox[static_cast<size_t>(ComposeLabel::Num)],
            fmt::format("{}/{}", m_iConvertCount, m_ciComposeItemMax), color);
}

// Writes the bulk window's level row. Going from 10 to 12 with a limit of 30 gives 12/30 with only
// the 12 coloured; an unchanged level has no colour code.
void MaouRoomCompose::SetLevel(int now, int next) {
    const std::string n = std::to_string(next);
    const int limit = m_CctpMonster.boxObjData ? m_CctpMonster.boxObjData->GetLevelLimit() : 0;
    SetText(m_ulComposeBox[static_cast<size_t>(ComposeLabel::Level)],
            (now < next ? TextColor::ColorCodeString(TextColor::Plus(), n) : n) + "/" +
                std::to_string(limit),
            kWhite);
}

// The panel and the bulk window show the same number, so both are written here to keep them equal.
void MaouRoomCompose::SetLevelUpExp(int value) {
    SetText(m_ulGetExp, std::to_string(value), kWhite);
    SetText(m_ulComposeBox[static_cast<size_t>(ComposeLabel::Exp)], std::to_string(value), kWhite);
}

// The value is the preview's fraction from 0 to 1, and the panel's bar and the bulk window's bar
// get the same one.
void MaouRoomCompose::SetExpBarValue(float value) {
    if (eng::ui::ProgressBar* bar = m_usExpBar.Get()) bar->SetValue(value);
    if (eng::ui::ProgressBar* bar = m_usBoxExpBar.Get()) bar->SetValue(value);
}

// The bulk window's NowPower row shows the experience gained, not the power held.
void MaouRoomCompose::SetObtainExp(int value, eng::Color color) {
    SetText(m_ulCostPower[0], std::to_string(value), color);
    SetText(m_ulComposeBox[static_cast<size_t>(ComposeLabel::NowPower)], std::to_string(value),
            color);
}

// Stays in 64 bits up to the text, so a large cost is printed in full.
void MaouRoomCompose::SetNeedPower(int64_t value, eng::Color color) {
    SetText(m_ulCostPower[1], std::to_string(value), color);
    SetText(m_ulComposeBox[static_cast<size_t>(ComposeLabel::NeedPower)], std::to_string(value),
            color);
}

// --- Lesson hooks ---

void MaouRoomCompose::SetButtonEnabled(ComposeButtonType type, bool enabled) {
    m_CbdCompose[static_cast<size_t>(type)].SetEnabled(enabled);
}

// Locks the slots, bulk add and Start so that a lesson can open them one at a time. UpdateCostData
// sets Start again on each refresh, so that lock lasts only until the next UpdateComposeData.
void MaouRoomCompose::SetAllComposeSelectBaseDisabled() {
    for (int i = 0; i < m_ciComposeItemMax; ++i) GuideComposeSelectBaseEnabled(i, false);
    SetButtonEnabled(ComposeButtonType::BulkAdd, false);
    SetButtonEnabled(ComposeButtonType::Start, false);
}

// Changes the colours and the button together, so a slot that cannot be tapped also looks dark. An
// index outside the slots is ignored.
void MaouRoomCompose::GuideComposeSelectBaseEnabled(int index, bool enabled) {
    if (index < 0 || index >= m_ciComposeItemMax) return;
    ComposeTopObjects& slot = m_pTopItem[static_cast<size_t>(index)];
    if (eng::ui::Sprite* bg = slot.bgSprite.Get())
        bg->SetColor((enabled ? BgSpriteDefaultColor : BgSpriteDarkColor).ToColor());
    if (eng::ui::Sprite* back = slot.backSprite.Get())
        back->SetColor((enabled ? BackSpriteDefaultColor : BackSpriteDarkColor).ToColor());
    if (eng::ui::Button* button = slot.button.Get()) button->SetEnabled(enabled);
}

// Sets the bulk window's two buttons separately, finding them by name on each call. A missing
// window, object or button is skipped.
void MaouRoomCompose::SetBulkWindowButtons(bool clear, bool decision) {
    eng::GameObject* window = boxObj_.Get();
    if (!window) return;
    const auto set = [](eng::GameObject* o, bool on) {
        if (auto* b = o ? o->GetComponent<eng::ui::Button>() : nullptr) b->SetEnabled(on);
    };
    set(window->Find("ClearButton"), clear);
    set(window->Find("DecisionButton"), decision);
}

}  // namespace Qel::Growth
