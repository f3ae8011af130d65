// The display order of a box: entries split into groups (heroes, monsters, three kinds of
// items and those of no group), the groups ordered for the screen, each sorted by the
// player's saved sort type and order, the cells renamed and relaid in that order, and the
// two sort button labels refreshed. The dig's hero box derives from it and replaces the
// whole-list sort, the per-list sort, the group order and the button texts.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "domain/BoxEntryModel.h"
#include "engine/Ref.h"
#include "ui/boxcell/BoxObjData.h"

namespace eng {
class Component;
class GameObject;
namespace ui {
class Label;
}
}  // namespace eng

namespace Qel::Room {

// What the sort asks of the room that owns it.
class MaouRoomBoxSortParent {
public:
    virtual ~MaouRoomBoxSortParent() = default;
    // The room's phase or next phase is the composition's base or bait selection: compose
    // items then come before evolve items, which the composition never takes.
    virtual bool IsComposeSelection() const = 0;
    // The object every cell's handler is given after a sort.
    virtual eng::Component* SelectOwner() = 0;
    // Whether the entry's cell shows it now: a cell still waiting for its binding takes the
    // sort's label and place when it is bound, so the sort leaves it be.
    virtual bool IsBound(const UI::BoxObjData& /*entry*/) const { return true; }
};

// The filter states the sort splits by.
class MaouRoomBoxSortFilter {
public:
    virtual ~MaouRoomBoxSortFilter() = default;
    virtual bool IsShow(Domain::Box::ItemAttribute attribute) const = 0;
};

class MaouRoomBoxSort {
public:
    using SortType = UI::BoxObjData::SortType;
    using Entry = UI::BoxObjData;
    using Entries = std::vector<Entry*>;
    using OwnedEntries = std::vector<std::unique_ptr<Entry>>;
    using Cells = std::vector<eng::GameObject*>;
    using OrderedCells = std::vector<eng::Ref<eng::GameObject>>;
    using ItemAttribute = Domain::Box::ItemAttribute;

    enum class SortOrder : int {
        AscendingMonster = 0,
        AscendingHero = 1,
        DescendingMonster = 2,
        DescendingHero = 3,
        Max = 4
    };
    enum class OrderType : int { All = 0, Other = 1, Max = 2 };
    // Other holds the entries of no group (attribute None, a bait kind other than 1 to 3):
    // they are shown last, so no entry loses its cell.
    enum class Integration : int {
        Hero = 0,
        Monster = 1,
        ItemEvolve = 2,
        ItemCompose = 3,
        ItemSkillCompose = 4,
        Other = 5,
        Max = 6
    };
    using Groups = std::array<Entries, static_cast<size_t>(Integration::Max)>;

    static constexpr std::array<const char*, 7> kSortTypeText{
        "入手順", "レベル順", "強さ順", "コスト順", "種別順", "レアリティ順", "進化度順"};
    static constexpr std::array<const char*, 4> kSortOrderText{"昇順(魔物)", "昇順(勇者)",
                                                               "降順(魔物)", "降順(勇者)"};
    static constexpr const char* kAscendingText = "昇順";
    static constexpr const char* kDescendingText = "降順";

    MaouRoomBoxSort();
    virtual ~MaouRoomBoxSort();

    void Initialize(MaouRoomBoxSortParent* parent, eng::ui::Label* typeLabel,
                    eng::ui::Label* orderLabel);
    void SetOrderType(OrderType type) { m_eOrderType = type; }
    OrderType GetOrderType() const { return m_eOrderType; }
    MaouRoomBoxSortParent* Parent() const { return parent_; }

    // The saved settings, a stored value out of range read as the first.
    static SortType CurrentSortType();
    static SortOrder CurrentSortOrder();

    virtual void SortDefault(Cells& cells, OwnedEntries& entries, OrderedCells& ordered);
    // Without a filter as SortDefault; with one the shown entries first, then the others,
    // each part sorted.
    virtual void SortDefaultWithFilter(Cells& cells, OwnedEntries& entries, OrderedCells& ordered,
                                       const MaouRoomBoxSortFilter* filter);
    virtual void ItemBoxListSort(Entries& list, int first);
    virtual void BoxListDivision(Groups& groups, const Entries& list);
    virtual void BoxListIntegration(Groups& sorted, Groups& groups, bool compose);
    virtual Entries& IntegrateSortList(ItemAttribute attribute, Entries& list);
    void IntensiveSortList(Entries& result, const Groups& groups);
    virtual void ItemBoxListSortMonster(Entries& list);
    void ItemBoxListSortHero(Entries& list);
    void ItemBoxListSortItem(Entries& list);
    bool CheckSortOrderAscending() const { return !CheckSortOrderDescending(); }
    virtual bool CheckSortOrderDescending() const;
    // Places sorted's cells into ordered from index on, renamed by position; returns the
    // index after the last.
    virtual int InsertSortData(Cells& cells, Entries& entries, OrderedCells& ordered,
                               const Entries& sorted, int index);
    virtual void UpdateButtonText();
    virtual void UpdateSortTypeText();
    virtual void UpdateSortOrderText();
    virtual void UpdateSortOrderSingleText();

    eng::ui::Label* TypeLabel() const { return m_pSortType.Get(); }
    eng::ui::Label* OrderLabel() const { return m_pSortOrder.Get(); }

protected:
    // The comparison a sort type chooses, by its key.
    enum class Key : int { Date, Level, Attack, Cost, Rarity, Type, Star, Evolve };
    // Sorts by the key, ties by sort number (monsters) or id, level and box sequence, the
    // whole comparison reversed when descending. Keys are read once per entry.
    void SortBy(Entries& list, Key key, bool monster);
    // Moves the owned entries into the order of sorted (which holds each of them once).
    static void Reorder(OwnedEntries& entries, const Entries& sorted);

    MaouRoomBoxSortParent* parent_ = nullptr;
    OrderType m_eOrderType = OrderType::All;
    eng::Ref<eng::ui::Label> m_pSortType, m_pSortOrder;

private:
    struct Keyed {
        int64_t k0, k1;
        int no, lv;
        int64_t seq;
        Entry* entry;
    };
    std::vector<Keyed> keyed_;
    Entries scratch_;
};

}  // namespace Qel::Room
