// The kinds of time-limited events, as the event master table numbers them. The world map
// places the land kinds (collaboration, guerrilla, hierarchy) on its lands.
#pragma once

namespace Qel::Domain::Event {

enum class EventKind : int {
    None = 0,
    Collabo = 1,
    Daily = 2,
    Herohunt = 3,
    Raid = 4,
    Bingo = 5,
    Ranking = 6,
    Guerrilla = 7,
    Hierarchy = 8,
    PVP = 9,
};

}  // namespace Qel::Domain::Event
