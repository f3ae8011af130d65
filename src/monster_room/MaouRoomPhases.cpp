/*
 * Expands the phase list macro into a compile-time array of names indexed by phase number and
 * answers range and name lookups from it.
 */
#include "monster_room/MaouRoomPhases.h"

#include <array>

namespace Qel::Room {

namespace {
constexpr std::array<std::string_view, kPhaseCount> kNames = [] {
    std::array<std::string_view, kPhaseCount> names{};
// A number the list leaves out keeps an empty name.
#define QEL_MAOU_ROOM_PHASE_NAME(value, name) names[value] = #name;
    QEL_MAOU_ROOM_PHASES(QEL_MAOU_ROOM_PHASE_NAME)
#undef QEL_MAOU_ROOM_PHASE_NAME
    return names;
}();
}  // namespace

bool IsPhase(MaouRoomPhase phase) {
    const int v = static_cast<int>(phase);
    return v >= 0 && v < kPhaseCount;
}

std::string_view PhaseName(MaouRoomPhase phase) {
    return IsPhase(phase) ? kNames[static_cast<size_t>(phase)] : std::string_view{};
}

}  // namespace Qel::Room
