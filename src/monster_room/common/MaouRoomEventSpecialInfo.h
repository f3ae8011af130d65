// The running events whose dungeons name bonus monsters, indexed 0, 1, 2... in the order of
// the open events (an event without bonus dungeons takes no index), each with its bonus
// dungeons in table order and their monsters. Built once per room visit from the event
// entity and the event-special table; the room's box lists it in its selection window and
// marks the monsters of the chosen dungeon.
#pragma once

#include <map>
#include <vector>

#include "masterdata/MasterCsvEventSpecialRecordBase.h"

namespace Qel::Room {

class MaouRoomEventSpecialInfo {
public:
    using Record = Data::Master::Csv::MasterCsvEventSpecialRecordBase;
    struct EventSpecialData {
        int DungeonId = -1;
        // By monster id; a table that names a monster twice for a dungeon keeps its first row.
        std::map<int, Record> _eventSpecials;
    };
    struct EventSpecial {
        int EventId = -1;
        std::vector<EventSpecialData> _data;
    };

    MaouRoomEventSpecialInfo();

    int GetEventNum() const { return static_cast<int>(_eventSpecials.size()); }
    // 0 for an index outside the count.
    int GetDungeonNum(int eventIndex) const;
    // -1 for an index outside the counts.
    int GetEventId(int eventIndex) const;
    int GetDungeonId(int eventIndex, int dungeonIndex) const;
    const EventSpecial* Event(int eventIndex) const;

private:
    std::vector<EventSpecial> _eventSpecials;
};

}  // namespace Qel::Room
