// The event entity: the open events and the event, land and dungeon the player chose. This
// unit holds the creation state the domain holder relies on; the list arrives with events.
#pragma once

namespace Qel::Domain::Event {

class EventEntity {
public:
    static constexpr int kNoSelection = -1;

    int SelectEventId = kNoSelection;
    int SelectLandId = kNoSelection;
    int SelectDungeonId = kNoSelection;
};

}  // namespace Qel::Domain::Event
