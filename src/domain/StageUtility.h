// Reads a stage's master row from the table its event kind selects: the hierarchy-event
// stages, the guerrilla-event stages, or the campaign table for everything else (no event,
// and every other kind, with the event id in the key). A stage without a row reads as the
// field type's default, with a log line, so a bad id from a screen cannot bring down a battle.
#pragma once

#include <string>
#include <type_traits>

#include "domain/EventKind.h"
#include "masterdata/StageRecordBase.h"

namespace Qel::Domain::Stage {

class StageUtility {
public:
    using StageRecordBase = Data::Master::Csv::StageRecordBase;

    enum class RecordDataType : int {
        StageName = 0,
        BgId = 1,
        HeroStartTextId = 2,
        GameoverTextId = 3,
        BossHeroStartTextId = 4,
        BossHeroDeadTextId = 5,
        RankScoreC = 6,
        RankScoreB = 7,
        RankScoreA = 8,
        RankScoreS = 9,
        RankScoreSS = 10,
        BlockType = 11,
    };

    StageUtility() = delete;

    // The row, or nothing when the selected table (or the row) is absent.
    static const StageRecordBase* GetStageRecord(int eventId, int landId, int dungeonId,
                                                 int stageId);
    static const StageRecordBase* GetRecord(int eventId, int landId, int dungeonId, int stageId) {
        return GetStageRecord(eventId, landId, dungeonId, stageId);
    }

    // The field as an int or a text; the type's default for a field of the other type, a
    // value outside the enumeration or no row.
    template <class T>
    requires(std::is_same_v<T, int> || std::is_same_v<T, std::string>) static T
        GetRecordData(RecordDataType dataType, const StageRecordBase* stageRecordBase);

    static std::string GetStageName(int eventId, int landId, int dungeonId, int stageId);
    static int GetBgId(int eventId, int landId, int dungeonId, int stageId);
    static std::string GetHeroStartTextId(int eventId, int landId, int dungeonId, int stageId);
    static std::string GetGameoverTextId(int eventId, int landId, int dungeonId, int stageId);
    static std::string GetBossHeroStartTextId(int eventId, int landId, int dungeonId, int stageId);
    static std::string GetBossHeroDeadTextId(int eventId, int landId, int dungeonId, int stageId);
    static int GetRankScoreC(int eventId, int landId, int dungeonId, int stageId);
    static int GetRankScoreB(int eventId, int landId, int dungeonId, int stageId);
    static int GetRankScoreA(int eventId, int landId, int dungeonId, int stageId);
    static int GetRankScoreS(int eventId, int landId, int dungeonId, int stageId);
    static int GetRankScoreSS(int eventId, int landId, int dungeonId, int stageId);
    static std::string GetBlockType(int eventId, int landId, int dungeonId, int stageId);

    // bgId of a row in hand; 0 for no row.
    static int GetBgId(Event::EventKind eventKind, const StageRecordBase* stageRecord);
    // Only guerrilla and hierarchy stages carry encounter heroes; "" otherwise.
    static std::string GetEncounterHeroIdText(Event::EventKind eventKind, int eventId, int landId,
                                              int dungeonId, int stageId);
    // Stages of the dungeon in the kind's table; 0 for the other kinds.
    static int GetStageNum(Event::EventKind eventKind, int eventId, int landId, int dungeonId);
    // The event's dungeon name from its text table.
    static std::string GetEventDungeonName(Event::EventKind eventKind, int eventId);
    // By the event's own kind: a hierarchy floor's name from the dungeon table, a guerrilla
    // event's from its text table.
    static std::string GetEventDungeonName(int eventId, int landId, int dungeonId);

private:
    static Event::EventKind KindOf(int eventId);
};

}  // namespace Qel::Domain::Stage
