// The box's four filter states (every entry of attribute None, monsters, heroes, baits): an
// entry whose filter is Off keeps its view model but shows greyed behind the shown ones.
// Each screen sets the pack that fits it; the player switches single filters.
#pragma once

#include <array>

#include "monster_room/common/MaouRoomBoxSort.h"

namespace Qel::Room {

enum class BoxFilterType : int { All = 0, Monster = 1, Hero = 2, Bait = 3, Max = 4 };
enum class BoxFilterState : int { Off = 0, On = 1, Max = 2 };
enum class BoxFilterPack : int {
    MonsterOnly = 0,
    HeroOnly = 1,
    BaitOnly = 2,
    MonsterAndHero = 3,
    MonsterAndBait = 4,
    HeroAndBait = 5,
    All = 6
};

class MaouRoomBoxFilter final : public MaouRoomBoxSortFilter {
public:
    BoxFilterState GetFilterState(BoxFilterType type) const;
    void SetFilterState(BoxFilterType type, BoxFilterState state);
    bool IsFilterOn(BoxFilterType type) const { return GetFilterState(type) == BoxFilterState::On; }
    int GetFilterOnCount() const;
    static BoxFilterType GetBoxFilterType(Domain::Box::ItemAttribute attribute);
    bool IsShow(Domain::Box::ItemAttribute attribute) const override {
        return IsFilterOn(GetBoxFilterType(attribute));
    }
    // All stays On; a value outside the packs turns every filter On.
    void SetFilterAllStates(BoxFilterPack pack);
    // All turns every filter On; another type inverts its own state.
    void SwitchFilterButton(BoxFilterType type);

private:
    std::array<BoxFilterState, 4> _filterStates{BoxFilterState::On, BoxFilterState::On,
                                                BoxFilterState::On, BoxFilterState::On};
};

}  // namespace Qel::Room
