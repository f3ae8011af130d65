// The monster room's phase names for its log, and the screen panels it cross-fades, in the
// order of the room panel's list.
#pragma once

#include <string_view>

#include "title_home/home/HomePanels.h"

namespace Qel::Room {

inline constexpr int kPhaseCount = 99;

// The member's name; "" for a value outside the enumeration.
std::string_view PhaseName(MaouRoomPhase phase);
bool IsPhase(MaouRoomPhase phase);

enum class MaouRoomPhasePanel : int {
    MaouRoomPhasePanelEdit = 0,
    MaouRoomPhasePanelEditPartyName = 1,
    MaouRoomPhasePanelBox = 2,
    MaouRoomPhasePanelConvertCheck = 3,
    MaouRoomPhasePanelCompose = 4,
    MaouRoomPhasePanelComposeCheck = 5,
    MaouRoomPhasePanelEvolve = 6,
    MaouRoomPhasePanelEvolveCheck = 7,
    MaouRoomPhasePanelEvolveCostOver = 8,
    MaouRoomPhasePanelStatus = 9,
    MaouRoomPhasePanelParameter = 10,
    MaouRoomPhasePanelSkillCompose = 11,
    MaouRoomPhasePanelBook = 12,
    MaouRoomPhasePanelBookExplain = 13,
    MaouRoomPhasePanelBookEvolve = 14,
    MaouRoomPhasePanelBookEvolveMaterial = 15,
    MaouRoomPhasePanelDecoConfirm = 16,
    MaouRoomPhasePanelDialog = 17,
    MaouRoomPhasePanelAnimation = 18,
    MaouRoomPhasePanelNewRecipe = 19,
    Max = 20,
};

}  // namespace Qel::Room
