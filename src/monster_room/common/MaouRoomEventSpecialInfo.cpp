/*
 * Fills the bonus list once, in the constructor, by walking events, then their dungeons, then the
 * monsters of each, and answers index queries from that list afterwards. The number getters go
 * through Event, so one bounds check decides what a bad event index yields.
 */
#include "monster_room/common/MaouRoomEventSpecialInfo.h"

#include "domain/Event.h"
#include "domain/EventEntity.h"
#include "domain/EventSpecialUtility.h"
#include "domain/GlobalData.h"
#include "engine/Log.h"

namespace Qel::Room {

namespace {
using Domain::Event::EventSpecialUtility;
}

MaouRoomEventSpecialInfo::MaouRoomEventSpecialInfo() {
    const auto* events = Domain::Core::GlobalData::Instance().EventEntity();
    // Without an event entity the list stays empty: the count is 0 and lookups give 0, -1 or null.
    if (!events) return;
    for (int i = 0; i < events->GetEventNum(); ++i) {
        const Domain::Event::Event* event = events->GetEventByIndex(i);
        if (!event) continue;
        EventSpecial special;
        special.EventId = event->EventId();
        for (int d = 0; d < EventSpecialUtility::GetDungeonDataNum(special.EventId); ++d) {
            EventSpecialData data;
            data.DungeonId = EventSpecialUtility::GetDungeonIdByIndex(special.EventId, d);
            const int monsters = EventSpecialUtility::GetMonsterDataNum(special.EventId, data.DungeonId);
            for (int m = 0; m < monsters; ++m)
                if (const Record* r = EventSpecialUtility::FindByIndex(special.EventId, data.DungeonId, m))
                    data._eventSpecials.emplace(r->monsterId, *r);
            special._data.push_back(std::move(data));
        }
        // Skipping here keeps indexes dense: if only the second of two events has dungeons, it
        // gets index 0.
        if (special._data.empty()) continue;
        eng::Log::Info("##### 開催中イベント：" + event->Data().eventName.str());
        _eventSpecials.push_back(std::move(special));
    }
}

// The pointer leads into this object's own vector, filled only during construction, so it must not
// outlive the object.
const MaouRoomEventSpecialInfo::EventSpecial* MaouRoomEventSpecialInfo::Event(int eventIndex) const {
    if (eventIndex < 0 || eventIndex >= GetEventNum()) return nullptr;
    return &_eventSpecials[static_cast<size_t>(eventIndex)];
}

int MaouRoomEventSpecialInfo::GetDungeonNum(int eventIndex) const {
    const EventSpecial* e = Event(eventIndex);
    return e ? static_cast<int>(e->_data.size()) : 0;
}

int MaouRoomEventSpecialInfo::GetEventId(int eventIndex) const {
    const EventSpecial* e = Event(eventIndex);
    return e ? e->EventId : -1;
}

// Both indexes are checked, the dungeon's against the chosen event's own list.
int MaouRoomEventSpecialInfo::GetDungeonId(int eventIndex, int dungeonIndex) const {
    const EventSpecial* e = Event(eventIndex);
    if (!e || dungeonIndex < 0 || dungeonIndex >= static_cast<int>(e->_data.size())) return -1;
    return e->_data[static_cast<size_t>(dungeonIndex)].DungeonId;
}

}  // namespace Qel::Room
