// What the stage tables share beyond the common table: their own duplicate-key line, and the
// stage and dungeon counts of the two event stage tables, which the event screens walk.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/Log.h"
#include "masterdata/MasterCsvParser.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

// Writes the stage tables' duplicate line for the first key that text repeats, if any. Run
// only after a failed load, so the common parse stays one pass on the path that succeeds.
template <class Record>
void LogStageDuplicateKey(std::string_view text, bool withEvent) {
    std::unordered_set<std::string> seen;
    ParseMasterCsvLines(
        text, true, Record::kFieldCount,
        [&](const MasterCsvRow& row, std::string&) {
            const Record r(row);
            std::string ids;
            if (withEvent) ids += " eventId = " + std::to_string(r.eventId);
            ids += " landId = " + std::to_string(r.landId) +
                   " dungeonId = " + std::to_string(r.dungeonId) +
                   " stageId = " + std::to_string(r.stageId);
            if (seen.insert(ids).second) return true;
            eng::Log::Error("キーの重複があります。\n" + ids);
            return false;
        },
        nullptr);
}

// The guerrilla and hierarchy stage tables: keyed by event, land, dungeon and stage, with the
// number of stages per dungeon and of dungeons per event and land, whatever the line order.
template <class Derived, class RecordT>
class PuzzleEventStageTable : public MasterCsvTable<Derived, RecordT, MasterCsvCompositeKey<4>> {
    using Base = MasterCsvTable<Derived, RecordT, MasterCsvCompositeKey<4>>;

public:
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static typename Base::Key KeyOf(const RecordT& r, const MasterCsvRow&) {
        return {{r.eventId, r.landId, r.dungeonId, r.stageId}};
    }

    static std::string GetRecordKey(int eventId, int landId, int dungeonId, int stageId) {
        return MasterCsvCompositeKey<4>{{eventId, landId, dungeonId, stageId}}.Text();
    }
    static std::string GetStageKey(int eventId, int landId, int dungeonId) {
        return MasterCsvCompositeKey<3>{{eventId, landId, dungeonId}}.Text();
    }
    static std::string GetDungeonKey(int eventId, int landId) {
        return MasterCsvCompositeKey<2>{{eventId, landId}}.Text();
    }
    // 0 for a dungeon, or an event and land, that the file does not hold.
    int GetStageNum(int eventId, int landId, int dungeonId) const {
        auto it = stageNums_.find(GetStageKey(eventId, landId, dungeonId));
        return it == stageNums_.end() ? 0 : it->second;
    }
    int GetDungeonNum(int eventId, int landId) const {
        auto it = dungeonNums_.find(GetDungeonKey(eventId, landId));
        return it == dungeonNums_.end() ? 0 : it->second;
    }

    bool Parse(std::string_view text, std::string* error = nullptr) {
        stageNums_.clear();
        dungeonNums_.clear();
        if (!Base::Parse(text, error)) {
            LogStageDuplicateKey<RecordT>(text, true);
            return false;
        }
        for (const RecordT& r : Base::GetRecords()) {
            auto [it, firstOfDungeon] =
                stageNums_.try_emplace(GetStageKey(r.eventId, r.landId, r.dungeonId), 0);
            ++it->second;
            if (firstOfDungeon) ++dungeonNums_[GetDungeonKey(r.eventId, r.landId)];
        }
        return true;
    }

private:
    std::unordered_map<std::string, int> stageNums_;
    std::unordered_map<std::string, int> dungeonNums_;
};

}  // namespace Qel::Data::Master::Csv
