/*
 * Holds event rows as a three-level tree: event, dungeon, monster. Each level keeps its children
 * in a vector in order of first appearance, plus a map from id to position, so it can be read by
 * id or by index. Parse hands each row to its event, whose Add passes it down to the dungeon and
 * there to the monster list, where duplicates are caught. The lookups take the same path and stop
 * at the first level that lacks the id.
 */
#include "masterdata/MasterCsvEventHierarchySpecial.h"

#include "engine/Log.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvParser.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvEventHierarchySpecial, LoadMasterCsvEventHierarchySpecial);

using MonsterData = MasterCsvEventHierarchySpecial::EventHierarchySpecialMonsterData;
using DungeonData = MasterCsvEventHierarchySpecial::EventHierarchySpecialDungeonData;
using Record = MasterCsvEventHierarchySpecialRecord;

namespace {
// The negative check must come before the cast, which would turn -1 into a huge position.
template <class V>
const V* At(const std::vector<V>& v, int index) {
    return index >= 0 && index < static_cast<int>(v.size()) ? &v[static_cast<size_t>(index)]
                                                            : nullptr;
}
// Does no range check on the stored position: it relies on every Add and Parse growing map and
// vector together.
template <class V>
const V* ByKey(const std::vector<V>& v, const std::unordered_map<int, int>& index, int key) {
    auto it = index.find(key);
    return it == index.end() ? nullptr : &v[static_cast<size_t>(it->second)];
}
}  // namespace

// The map is tried first: the current count is the position the record is about to take, and a
// repeated monster id is refused before anything is stored.
bool MonsterData::Add(Record record) {
    if (!index_.emplace(record.monsterId, GetDataNum()).second) return false;
    records_.push_back(std::move(record));
    return true;
}
const Record* MonsterData::Find(int monsterId) const {
    return ByKey(records_, index_, monsterId);
}
const Record* MonsterData::FindByIndex(int index) const {
    return At(records_, index);
}

// Returns false only when the dungeon already holds the monster; a dungeon's first record cannot
// clash, so it opens a new entry.
bool DungeonData::Add(Record record) {
    auto it = index_.find(record.dungeonId);
    if (it != index_.end())
        return dungeons_[static_cast<size_t>(it->second)].Add(std::move(record));
    // Must precede the emplace_back, which moves the record away and raises the count that serves
    // as the new position.
    index_.emplace(record.dungeonId, GetDataNum());
    dungeons_.emplace_back(std::move(record));
    return true;
}
const MonsterData* DungeonData::GetMonsterData(int dungeonId) const {
    return ByKey(dungeons_, index_, dungeonId);
}
const Record* DungeonData::Find(int dungeonId, int monsterId) const {
    const MonsterData* d = GetMonsterData(dungeonId);
    return d ? d->Find(monsterId) : nullptr;
}
const Record* DungeonData::FindByIndex(int dungeonId, int monsterIndex) const {
    const MonsterData* d = GetMonsterData(dungeonId);
    return d ? d->FindByIndex(monsterIndex) : nullptr;
}
const MonsterData* DungeonData::GetMonsterDataByDungeonIndex(int dungeonIndex) const {
    return At(dungeons_, dungeonIndex);
}

const DungeonData* MasterCsvEventHierarchySpecial::FindEvent(int eventId) const {
    return ByKey(events_, index_, eventId);
}

int MasterCsvEventHierarchySpecial::GetDungeonDataNum(int eventId) const {
    const DungeonData* e = FindEvent(eventId);
    return e ? e->GetDataNum() : 0;
}

// An unknown event and an unknown dungeon both give 0, so the count alone does not tell them
// apart.
int MasterCsvEventHierarchySpecial::GetMonsterDataNum(int eventId, int dungeonId) const {
    const DungeonData* e = FindEvent(eventId);
    const MonsterData* d = e ? e->GetMonsterData(dungeonId) : nullptr;
    return d ? d->GetDataNum() : 0;
}

const Record* MasterCsvEventHierarchySpecial::Find(int eventId, int dungeonId,
                                                   int monsterId) const {
    const DungeonData* e = FindEvent(eventId);
    return e ? e->Find(dungeonId, monsterId) : nullptr;
}

const Record* MasterCsvEventHierarchySpecial::FindByIndex(int eventId, int dungeonId,
                                                          int monsterIndex) const {
    const DungeonData* e = FindEvent(eventId);
    return e ? e->FindByIndex(dungeonId, monsterIndex) : nullptr;
}

// The dungeon's id is read from its first record. -1 stands for an unknown event or an index out
// of range.
int MasterCsvEventHierarchySpecial::GetDungeonIdByIndex(int eventId, int dungeonIndex) const {
    const DungeonData* e = FindEvent(eventId);
    const MonsterData* d = e ? e->GetMonsterDataByDungeonIndex(dungeonIndex) : nullptr;
    const Record* first = d ? d->FindByIndex(0) : nullptr;
    return first ? first->dungeonId : -1;
}

// Pointers from earlier lookups end here, since the whole tree is cleared and rebuilt.
bool MasterCsvEventHierarchySpecial::Parse(std::string_view text, std::string* error) {
    events_.clear();
    index_.clear();
    const bool ok = ParseMasterCsvLines(
        text, IS_EXISTENCE_COLUMN_NAME, kMinFields,
        [this, lastEventId = 0, lastPosition = -1](const MasterCsvRow& row,
                                                   std::string& why) mutable {
            Record r(row);
            // Rows of one event mostly follow each other: the last event is tried first.
            if (lastPosition < 0 || lastEventId != r.eventId) {
                lastEventId = r.eventId;
                auto it = index_.find(r.eventId);
                if (it == index_.end()) {
                    // For events 5, 5, 7, 5 the positions are 0, 0, 1, 0: the last row misses the
                    // remembered event but finds 5 again through the map, so scattered rows still
                    // join one event.
                    lastPosition = GetDataNum();
                    index_.emplace(r.eventId, GetDataNum());
                    events_.emplace_back(std::move(r));
                    return true;
                }
                lastPosition = it->second;
            }
            // Copied before the move below, because the duplicate message needs them afterwards.
            const int eventId = r.eventId, dungeonId = r.dungeonId, monsterId = r.monsterId;
            if (events_[static_cast<size_t>(lastPosition)].Add(std::move(r))) return true;
            eng::Log::Error("魔物ID[" + std::to_string(monsterId) + "]が重複しています");
            // Event 5, dungeon 2, monster 7 given twice reports "5_2_7"; the same monster in
            // another dungeon is no duplicate.
            why = "duplicate key " + std::to_string(eventId) + "_" + std::to_string(dungeonId) +
                  "_" + std::to_string(monsterId);
            return false;
        },
        error);
    // One bad row discards all events, so callers see either the full table or an empty one.
    if (!ok) {
        events_.clear();
        index_.clear();
    }
    return ok;
}

}  // namespace Qel::Data::Master::Csv
