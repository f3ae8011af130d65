/*
 * Holds the box grid's calculations apart from any widget: a snapshot to compare two box answers,
 * the number and look of the cells, a sort order and the hold timer. CellCount and LookOf take the
 * same count and capacity and must be given matching values to agree.
 */
#include "dig/DigSelectBox.h"

#include <algorithm>
#include <cstdlib>

namespace Qel {

using Domain::Box::BoxEntryModel;
using Domain::Box::ItemAttribute;

DigSelectBox::Snapshot DigSelectBox::Snapshot::Of(const std::vector<BoxEntryModel>& entries,
                                                  int capacity) {
    Snapshot s;
    s.count = static_cast<int>(entries.size());
    s.capacity = capacity;
    s.highestSeq = 0;
    for (const BoxEntryModel& e : entries) {
        const std::string seq = e.GetBoxSeq();
        char* end = nullptr;
        const long n = std::strtol(seq.c_str(), &end, 10);
        // A sequence that is not a number counts as 0.
        if (!seq.empty() && end && *end == '\0') s.highestSeq = std::max(s.highestSeq, int(n));
        // The favourite flag is part of the key, so a changed lock alone makes two snapshots
        // differ: sequence 12 with flag 1 gives "12_1", and without a flag "12_".
        s.keys.insert(seq + "_" + (e.GetEntry() ? e.GetEntry()->favoriteflg.value_or("") : ""));
    }
    return s;
}

// Rounds up to whole rows of five, then trims to the capacity unless the box is over-full. From no
// cells, count 12 and capacity 23 give 25, trimmed to 23; count 27 and capacity 23 give 30, of
// which LookOf hides the last three.
int DigSelectBox::CellCount(int existing, int count, int capacity) {
    const int larger = std::max(count, capacity);
    const int need = (larger + kCellsPerRow - 1) / kCellsPerRow * kCellsPerRow;
    int cells = std::max(existing, need);
    if (capacity == larger) cells = std::min(cells, capacity);
    return cells;
}

DigSelectBox::CellLook DigSelectBox::LookOf(int cell, int count, int capacity) {
    if (cell < count) return CellLook::Entry;
    return cell < std::max(count, capacity) ? CellLook::Disabled : CellLook::Hidden;
}

// Returns indices into entries, which stay in place: item, hero, monster, hero gives 1, 3, 2, 0.
// The stable sort keeps the order within a kind.
std::vector<int> DigSelectBox::HeroesFirstOrder(const std::vector<BoxEntryModel>& entries) {
    std::vector<int> order(entries.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    const auto rank = [&](int i) {
        switch (entries[i].GetItemAttribute()) {
            case ItemAttribute::ItemAttributeHero:
                return 0;
            case ItemAttribute::ItemAttributeMonster:
                return 1;
            default:
                return 2;
        }
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rank(a) < rank(b); });
    return order;
}

bool DigSelectBox::Hold::Step(float frameSeconds) {
    if (!_pressed) return false;
    _seconds += frameSeconds;
    // The time must be exceeded, not just reached. With frames of 0.25 s, the press counts 0.25,
    // the first step reaches 0.5 and returns false, and the second returns true.
    if (_seconds <= kHoldSeconds) return false;
    OnRelease();
    return true;
}

}  // namespace Qel
