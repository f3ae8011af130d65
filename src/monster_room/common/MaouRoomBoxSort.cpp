/*
 * Sorts the box by the saved type and order and brings the owned entries and the ordered cells
 * into the same sequence. Entries are divided into six groups by kind, each group is sorted by its
 * key, and the groups are joined and numbered. These steps work on raw pointers, and ownership
 * moves once at the end, in Reorder. The type and order are read afresh from the save data at
 * several steps, so neither may change during a sort.
 */
#include "monster_room/common/MaouRoomBoxSort.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/ConvertClass.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"

namespace Qel::Room {

namespace {
using Group = MaouRoomBoxSort::Integration;
constexpr size_t Index(Group g) {
    return static_cast<size_t>(g);
}
}  // namespace

MaouRoomBoxSort::MaouRoomBoxSort() = default;
MaouRoomBoxSort::~MaouRoomBoxSort() = default;

// Each argument may be null: without a parent every entry is treated as bound, and a missing label
// is skipped when the texts are updated.
void MaouRoomBoxSort::Initialize(MaouRoomBoxSortParent* parent, eng::ui::Label* typeLabel,
                                 eng::ui::Label* orderLabel) {
    parent_ = parent;
    m_pSortType = typeLabel;
    m_pSortOrder = orderLabel;
}

// A missing or out-of-range setting becomes Date. The result is used directly as an index into the
// key tables and the caption table, so each of them needs an entry for every type below Max.
MaouRoomBoxSort::SortType MaouRoomBoxSort::CurrentSortType() {
    const GlobalVariable* global = GlobalVariable::Instance();
    const int v = global ? global->GetBoxSortType() : 0;
    return v >= 0 && v < static_cast<int>(SortType::Max) ? static_cast<SortType>(v)
                                                         : SortType::Date;
}

MaouRoomBoxSort::SortOrder MaouRoomBoxSort::CurrentSortOrder() {
    const GlobalVariable* global = GlobalVariable::Instance();
    const int v = global ? global->GetBoxSortOrder() : 0;
    return v >= 0 && v < static_cast<int>(SortOrder::Max) ? static_cast<SortOrder>(v)
                                                          : SortOrder::AscendingMonster;
}

// Only the sizes are compared, so sorted has to be a rearrangement of the same entries, with no
// entry in it twice.
void MaouRoomBoxSort::Reorder(OwnedEntries& entries, const Entries& sorted) {
    // Ownership moves by position: the sorted list holds every owned entry exactly once. A
    // list that lost or gained one keeps the old order rather than leak or free twice.
    if (sorted.size() != entries.size()) {
        eng::Log::Error(
            fmt::format("MaouRoomBoxSort: {} entries sorted of {}", sorted.size(), entries.size()));
        return;
    }
    // Every owner lets go before the clear; otherwise clear() would delete the entries that sorted
    // still points to.
    for (auto& owned : entries) (void)owned.release();
    entries.clear();
    for (Entry* e : sorted) entries.emplace_back(e);
}

void MaouRoomBoxSort::SortDefault(Cells& cells, OwnedEntries& entries, OrderedCells& ordered) {
    scratch_.clear();
    for (const auto& e : entries) scratch_.push_back(e.get());
    Entries sorted = scratch_;
    ItemBoxListSort(sorted, 0);
    // Drops as many leading cells as there are entries, and the new block takes their place. With
    // 5 ordered cells and 3 entries, the last 2 cells stay and end up behind the block at
    // positions 3 and 4. The min covers an ordered list shorter than the entries.
    ordered.erase(ordered.begin(), ordered.begin() + static_cast<std::ptrdiff_t>(
                                                         std::min(sorted.size(), ordered.size())));
    Entries placed;
    // cells is only appended to here, so whatever the caller left in it stays in front.
    InsertSortData(cells, placed, ordered, sorted, 0);
    Reorder(entries, placed);
    UpdateButtonText();
}

// Entries that the filter rejects are kept, sorted among themselves and placed behind the shown
// ones, so Reorder still receives every entry.
void MaouRoomBoxSort::SortDefaultWithFilter(Cells& cells, OwnedEntries& entries,
                                            OrderedCells& ordered,
                                            const MaouRoomBoxSortFilter* filter) {
    if (!filter) {
        SortDefault(cells, entries, ordered);
        return;
    }
    Entries shown, hidden;
    for (const auto& e : entries)
        (filter->IsShow(e->GetItemAttribute()) ? shown : hidden).push_back(e.get());
    ItemBoxListSort(shown, 0);
    // Numbering carries on from the shown entries: with 3 shown and 2 hidden, the shown ones get 0
    // to 2 and the hidden ones 3 and 4.
    ItemBoxListSort(hidden, static_cast<int>(shown.size()));
    ordered.erase(ordered.begin(),
                  ordered.begin() + static_cast<std::ptrdiff_t>(
                                        std::min(shown.size() + hidden.size(), ordered.size())));
    Entries placed;
    const int n = InsertSortData(cells, placed, ordered, shown, 0);
    InsertSortData(cells, placed, ordered, hidden, n);
    Reorder(entries, placed);
    UpdateButtonText();
}

void MaouRoomBoxSort::ItemBoxListSort(Entries& list, int first) {
    const bool compose = parent_ && parent_->IsComposeSelection();
    Groups groups, sorted;
    BoxListDivision(groups, list);
    BoxListIntegration(sorted, groups, compose);
    IntensiveSortList(list, sorted);
    eng::Component* owner = parent_ ? parent_->SelectOwner() : nullptr;
    // The number passed is the entry's place in the whole box, hence the offset by first. Unbound
    // entries are skipped but still use up their number.
    for (size_t i = 0; i < list.size(); ++i)
        if (!parent_ || parent_->IsBound(*list[i]))
            list[i]->MonsterChangeInit(owner, first + static_cast<int>(i));
}

void MaouRoomBoxSort::BoxListDivision(Groups& groups, const Entries& list) {
    for (auto& g : groups) g.clear();
    const SortType type = CurrentSortType();
    for (Entry* e : list) {
        // Parameter labels follow the sort type, so they are refreshed on this pass over the
        // entries.
        if (!parent_ || parent_->IsBound(*e)) e->UpdateParameterLabel(type);
        // Items of a type other than 1 to 3 and unknown attributes stay in Other. No entry is
        // dropped, which the size check in Reorder relies on.
        Group group = Group::Other;
        switch (e->GetItemAttribute()) {
            case ItemAttribute::ItemAttributeHero:
                group = Group::Hero;
                break;
            case ItemAttribute::ItemAttributeMonster:
                group = Group::Monster;
                break;
            case ItemAttribute::ItemAttributeItem:
                switch (e->GetType()) {
                    case 1:
                        group = Group::ItemEvolve;
                        break;
                    case 2:
                        group = Group::ItemCompose;
                        break;
                    case 3:
                        group = Group::ItemSkillCompose;
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
        groups[Index(group)].push_back(e);
    }
}

void MaouRoomBoxSort::BoxListIntegration(Groups& sorted, Groups& groups, bool compose) {
    const SortOrder order = CurrentSortOrder();
    // Heroes lead only when the order type is All. Under Other, a saved hero order still sets the
    // direction but leaves monsters in front.
    const bool heroFirst = m_eOrderType == OrderType::All && (order == SortOrder::AscendingHero ||
                                                              order == SortOrder::DescendingHero);
    const Group first = heroFirst ? Group::Hero : Group::Monster;
    const Group last = heroFirst ? Group::Monster : Group::Hero;
    // Each group has to appear exactly once, or its entries would be missing from the result. For
    // a hero order under All, outside a compose selection, this gives heroes, evolve items,
    // compose items, skill compose items, monsters and others.
    const std::array<Group, 6> positions{first,
                                         compose ? Group::ItemCompose : Group::ItemEvolve,
                                         compose ? Group::ItemEvolve : Group::ItemCompose,
                                         Group::ItemSkillCompose,
                                         last,
                                         Group::Other};
    for (size_t i = 0; i < positions.size(); ++i) {
        const Group g = positions[i];
        const ItemAttribute attribute = g == Group::Monster ? ItemAttribute::ItemAttributeMonster
                                        : g == Group::Hero  ? ItemAttribute::ItemAttributeHero
                                                            : ItemAttribute::ItemAttributeItem;
        // The group is sorted in place and then moved out, so groups holds nothing useful
        // afterwards. Others are sorted as items.
        sorted[i] = std::move(IntegrateSortList(attribute, groups[Index(g)]));
    }
}

MaouRoomBoxSort::Entries& MaouRoomBoxSort::IntegrateSortList(ItemAttribute attribute,
                                                             Entries& list) {
    switch (attribute) {
        case ItemAttribute::ItemAttributeMonster:
            ItemBoxListSortMonster(list);
            break;
        case ItemAttribute::ItemAttributeHero:
            ItemBoxListSortHero(list);
            break;
        default:
            ItemBoxListSortItem(list);
            break;
    }
    return list;
}

// In ItemBoxListSort the result is the very list that was divided. Clearing it loses nothing,
// since the groups hold their own copies of the pointers.
void MaouRoomBoxSort::IntensiveSortList(Entries& result, const Groups& groups) {
    result.clear();
    for (const auto& g : groups) result.insert(result.end(), g.begin(), g.end());
}

namespace {
// The key of a sort type for monsters and heroes.
constexpr std::array<int, 7> kCharacterKeys{0, 1, 2, 3, 5, 4, 7};
// For items: Date → date; Attack, Cost and Type → cost; Level, Rarity and Evolve → star.
constexpr std::array<int, 7> kItemKeys{0, 6, 3, 3, 3, 6, 6};
}  // namespace

void MaouRoomBoxSort::ItemBoxListSortMonster(Entries& list) {
    // The table turns a sort type's position into a Key value: position 4 gives 5 and position 5
    // gives 4. Reordering either enum therefore changes what is sorted. The true makes monsters
    // break ties by their sort number, where heroes and items use the ID.
    SortBy(list, static_cast<Key>(kCharacterKeys[static_cast<size_t>(CurrentSortType())]), true);
}

void MaouRoomBoxSort::ItemBoxListSortHero(Entries& list) {
    SortBy(list, static_cast<Key>(kCharacterKeys[static_cast<size_t>(CurrentSortType())]), false);
}

void MaouRoomBoxSort::ItemBoxListSortItem(Entries& list) {
    SortBy(list, static_cast<Key>(kItemKeys[static_cast<size_t>(CurrentSortType())]), false);
}

bool MaouRoomBoxSort::CheckSortOrderDescending() const {
    const SortOrder order = CurrentSortOrder();
    return order == SortOrder::DescendingMonster || order == SortOrder::DescendingHero;
}

// Reads the values once per entry into keyed_, so that comparisons neither call the entry's
// getters nor parse its sequence string again.
void MaouRoomBoxSort::SortBy(Entries& list, Key key, bool monster) {
    keyed_.clear();
    keyed_.reserve(list.size());
    for (Entry* e : list) {
        Keyed k{0, 0, 0, e->GetLv(), 0, e};
        switch (key) {
            case Key::Date:
                k.k0 = e->GetDate();
                break;
            case Key::Level:
                k.k0 = k.lv;
                break;
            case Key::Attack:
                k.k0 = e->GetAttack();
                break;
            case Key::Cost:
                k.k0 = e->GetCost();
                break;
            case Key::Rarity:
                k.k0 = e->GetRank();
                break;
            case Key::Type:
                k.k0 = e->GetType();
                break;
            case Key::Star:
                k.k0 = e->GetEvolutionCurrent();
                break;
            case Key::Evolve:
                k.k0 = e->GetEvolutionMax();
                // Entries with the same maximum evolution are then ordered by their current one;
                // the other keys leave k1 at 0.
                k.k1 = e->GetEvolutionCurrent();
                break;
        }
        k.no = monster ? Domain::Box::BoxEntryModel::GetMonsterSortNo(e->GetID()) : e->GetID();
        k.seq = ConvertClass::TryParseLong(e->GetBoxSeq());
        keyed_.push_back(k);
    }
    // Ties are settled by number, then level, then box sequence. The last matters because
    // std::sort does not keep equal elements in their old order. std::tie holds references, so the
    // parameter has to stay a reference too.
    const auto tie = [](const Keyed& k) { return std::tie(k.k0, k.k1, k.no, k.lv, k.seq); };
    if (CheckSortOrderDescending())
        std::sort(keyed_.begin(), keyed_.end(),
                  [&](const Keyed& a, const Keyed& b) { return tie(b) < tie(a); });
    else
        std::sort(keyed_.begin(), keyed_.end(),
                  [&](const Keyed& a, const Keyed& b) { return tie(a) < tie(b); });
    for (size_t i = 0; i < list.size(); ++i) list[i] = keyed_[i].entry;
}

// Returns the index after the block, ready for the next one: two entries placed from 3 are named
// 003 and 004, and the result is 5.
int MaouRoomBoxSort::InsertSortData(Cells& cells, Entries& entries, OrderedCells& ordered,
                                    const Entries& sorted, int index) {
    // One block inserted at index: the same order as one cell at a time, without moving the
    // rest of the list once per cell.
    const auto at = std::min(static_cast<size_t>(std::max(index, 0)), ordered.size());
    OrderedCells block;
    block.reserve(sorted.size());
    for (Entry* e : sorted) {
        eng::GameObject* cell = e->GetItemObj();
        // A null cell still takes a slot, which keeps cells and entries at matching positions.
        block.emplace_back(cell);
        if (cell) cell->SetName(fmt::format("{:03d}", index));
        cells.push_back(cell);
        entries.push_back(e);
        ++index;
    }
    ordered.insert(ordered.begin() + static_cast<std::ptrdiff_t>(at), block.begin(), block.end());
    return index;
}

void MaouRoomBoxSort::UpdateButtonText() {
    UpdateSortTypeText();
    if (m_eOrderType == OrderType::Other)
        UpdateSortOrderSingleText();
    else
        UpdateSortOrderText();
}

void MaouRoomBoxSort::UpdateSortTypeText() {
    if (eng::ui::Label* label = m_pSortType.Get())
        label->SetText(kSortTypeText[static_cast<size_t>(CurrentSortType())]);
}

void MaouRoomBoxSort::UpdateSortOrderText() {
    if (eng::ui::Label* label = m_pSortOrder.Get())
        label->SetText(kSortOrderText[static_cast<size_t>(CurrentSortOrder())]);
}

// Shows the direction alone, since under Other the choice between monster and hero first has no
// effect.
void MaouRoomBoxSort::UpdateSortOrderSingleText() {
    if (eng::ui::Label* label = m_pSortOrder.Get())
        label->SetText(CheckSortOrderDescending() ? kDescendingText : kAscendingText);
}

}  // namespace Qel::Room
