// The monster bonuses of the hierarchy events ("event_hierarchy_special.csv"), grouped by
// event, then by dungeon, then by monster; every level keeps the order of first appearance.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "masterdata/MasterCsvEventHierarchySpecialRecord.h"

namespace Qel::Data::Master::Csv {

class MasterCsvEventHierarchySpecial final {
public:
    using Record = MasterCsvEventHierarchySpecialRecord;
    static constexpr std::string_view kTableName = "MasterCsvEventHierarchySpecial";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static constexpr int kMinFields = Record::kFieldCount;

    // The bonuses of one dungeon, by monster id, in file order.
    class EventHierarchySpecialMonsterData {
    public:
        explicit EventHierarchySpecialMonsterData(Record first) { Add(std::move(first)); }
        // False when the dungeon already holds the monster.
        bool Add(Record record);
        int GetDataNum() const { return static_cast<int>(records_.size()); }
        const Record* Find(int monsterId) const;
        const Record* FindByIndex(int index) const;

    private:
        // Dungeons hold a handful of monsters: they are found by a scan until a group grows
        // past kIndexFrom, which then gets a hash index, so a parse allocates no node per row.
        static constexpr int kIndexFrom = 32;
        int IndexOf(int monsterId) const;

        std::vector<Record> records_;
        std::unordered_map<int, int> index_;  // filled only past kIndexFrom records
    };

    // The dungeons of one event, in the order of their first row.
    class EventHierarchySpecialDungeonData {
    public:
        explicit EventHierarchySpecialDungeonData(Record first) { Add(std::move(first)); }
        // False when the record's dungeon already holds its monster.
        bool Add(Record record);
        int GetDataNum() const { return static_cast<int>(dungeons_.size()); }
        const EventHierarchySpecialMonsterData* GetMonsterData(int dungeonId) const;
        const Record* Find(int dungeonId, int monsterId) const;
        const Record* FindByIndex(int dungeonId, int monsterIndex) const;
        const EventHierarchySpecialMonsterData* GetMonsterDataByDungeonIndex(
            int dungeonIndex) const;

    private:
        std::vector<EventHierarchySpecialMonsterData> dungeons_;
        std::unordered_map<int, int> index_;  // dungeonId -> position
        // Rows of one dungeon mostly follow each other: the last one added is tried first.
        int lastDungeonId_ = 0;
        int lastPosition_ = -1;
    };

    // The number of events.
    int GetDataNum() const { return static_cast<int>(events_.size()); }
    // 0 when the event (or its dungeon) is absent.
    int GetDungeonDataNum(int eventId) const;
    int GetMonsterDataNum(int eventId, int dungeonId) const;
    const Record* Find(int eventId, int dungeonId, int monsterId) const;
    const Record* FindByIndex(int eventId, int dungeonId, int monsterIndex) const;
    // The dungeonId of the event's dungeonIndex-th dungeon (from 0); -1 when absent.
    int GetDungeonIdByIndex(int eventId, int dungeonIndex) const;

    bool Parse(std::string_view text, std::string* error = nullptr);

private:
    const EventHierarchySpecialDungeonData* FindEvent(int eventId) const;

    std::vector<EventHierarchySpecialDungeonData> events_;
    std::unordered_map<int, int> index_;  // eventId -> position
};

}  // namespace Qel::Data::Master::Csv
