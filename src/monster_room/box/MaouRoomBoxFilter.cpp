/*
 * Keeps an On or Off state per filter type and answers whether an item attribute is shown. Screens
 * set the states through a pack and single buttons flip them; IsShow maps the attribute to its
 * type with GetBoxFilterType and reads that slot. The enum values double as array indices, so
 * their order must match the array and the pack table.
 */
#include "monster_room/box/MaouRoomBoxFilter.h"

#include <algorithm>

namespace Qel::Room {

namespace {
constexpr size_t Index(BoxFilterType type) { return static_cast<size_t>(type); }
// Max is the number of types, not a type, so it is refused along with negative values.
bool Valid(BoxFilterType type) {
    return static_cast<int>(type) >= 0 && type < BoxFilterType::Max;
}
}  // namespace

// An invalid type reads as Off, and writing one is ignored.
BoxFilterState MaouRoomBoxFilter::GetFilterState(BoxFilterType type) const {
    return Valid(type) ? _filterStates[Index(type)] : BoxFilterState::Off;
}

void MaouRoomBoxFilter::SetFilterState(BoxFilterType type, BoxFilterState state) {
    if (Valid(type)) _filterStates[Index(type)] = state;
}

// Counts the All slot too: after the MonsterOnly pack the result is 2, not 1.
int MaouRoomBoxFilter::GetFilterOnCount() const {
    return static_cast<int>(std::count(_filterStates.begin(), _filterStates.end(),
                                       BoxFilterState::On));
}

BoxFilterType MaouRoomBoxFilter::GetBoxFilterType(Domain::Box::ItemAttribute attribute) {
    switch (attribute) {
        case Domain::Box::ItemAttribute::ItemAttributeHero:
            return BoxFilterType::Hero;
        case Domain::Box::ItemAttribute::ItemAttributeMonster:
            return BoxFilterType::Monster;
        case Domain::Box::ItemAttribute::ItemAttributeItem:
            return BoxFilterType::Bait;
        // Attributes without a filter of their own follow the All slot, so they are hidden only if
        // SetFilterState turns that slot Off.
        default:
            return BoxFilterType::All;
    }
}

void MaouRoomBoxFilter::SetFilterAllStates(BoxFilterPack pack) {
    // Monster, Hero and Bait of each pack, in pack order.
    static constexpr std::array<std::array<bool, 3>, 6> kPacks{{{true, false, false},
                                                                {false, true, false},
                                                                {false, false, true},
                                                                {true, true, false},
                                                                {true, false, true},
                                                                {false, true, true}}};
    const int p = static_cast<int>(pack);
    // BoxFilterPack::All is 6, one past the table's last row, and so takes the all-true fallback.
    const std::array<bool, 3> on =
        p >= 0 && p < static_cast<int>(kPacks.size()) ? kPacks[static_cast<size_t>(p)]
                                                      : std::array<bool, 3>{true, true, true};
    _filterStates[Index(BoxFilterType::All)] = BoxFilterState::On;
    // The + 1 steps over the All slot. MonsterAndBait is 4 and reads {true, false, true}: slot 1
    // On, slot 2 Off, slot 3 On.
    for (size_t i = 0; i < on.size(); ++i)
        _filterStates[i + 1] = on[i] ? BoxFilterState::On : BoxFilterState::Off;
}

void MaouRoomBoxFilter::SwitchFilterButton(BoxFilterType type) {
    // All is not a toggle: pressing it again leaves everything On. Flipping a single type does not
    // touch the All slot.
    if (type == BoxFilterType::All) {
        _filterStates.fill(BoxFilterState::On);
        return;
    }
    if (!Valid(type)) return;
    auto& state = _filterStates[Index(type)];
    state = state == BoxFilterState::On ? BoxFilterState::Off : BoxFilterState::On;
}

}  // namespace Qel::Room
