// The front of the hierarchy events' special-monster table: which monsters hit harder or
// raise the score in which dungeons of an event, and the arithmetic of those bonuses. Only
// events of kind Hierarchy have specials; for any other event every lookup finds nothing.
#pragma once

#include "domain/EventKind.h"
#include "masterdata/MasterCsvEventSpecialRecordBase.h"

namespace Qel::Domain::Event {

class EventSpecialUtility {
public:
    using Record = Data::Master::Csv::MasterCsvEventSpecialRecordBase;

    enum EffectType : int {
        None = 0,
        AttackPlus = 1,
        AttackRate = 2,  // hundredths of a percent of the base attack
        ScprePlus = 3,
        ScorekRate = 4,  // hundredths of a percent
    };
    static constexpr int EffectNum = 2;

    EventSpecialUtility() = delete;

    static EventKind GetEventKind(int eventId);
    static int GetDungeonDataNum(int eventId);
    // 0 when the event has no specials; -1 when there is no such dungeon.
    static int GetDungeonIdByIndex(int eventId, int dungeonIndex);
    static int GetMonsterDataNum(int eventId, int dungeonId);
    static const Record* FindByIndex(int eventId, int dungeonId, int index);
    static const Record* Find(int eventId, int dungeonId, int monsterId);

    static bool IsAttackUpType(int effectType) {
        return effectType == AttackPlus || effectType == AttackRate;
    }
    static bool IsScoreUpType(int effectType) {
        return effectType == ScprePlus || effectType == ScorekRate;
    }
    static bool IsEffectTypeRate(int effectType) {
        return effectType == AttackRate || effectType == ScorekRate;
    }
    static bool IsAttackUpType(int eventId, int dungeonId, int monsterId, int effectIndex);
    static bool IsScoreUpType(int eventId, int dungeonId, int monsterId, int effectIndex);
    static bool IsExistScoreUpType(int eventId, int dungeonId, int monsterId);
    // 0 or 1: the first score effect of the record; -1 when it has none.
    static int GetScoreUpEffectIndex(int eventId, int dungeonId, int monsterId);

    // The effect type and value of effect 0 or 1; None and 0 for any other index.
    static int EffectTypeOf(const Record& record, int effectIndex);
    static int EffectValueOf(const Record& record, int effectIndex);
    // What a record adds to a monster of that base attack: flat points plus the ceiling of
    // base x value x 0.01 x 0.01 for a rate. 0 for no record.
    static int GetAttackBonus(const Record* record, int baseAttack);
    // The flat score points a record adds, and its score rate in whole percent (the ceiling
    // of value x 0.01).
    static int GetScorePlusBonus(const Record* record);
    static int GetScoreRateBonus(const Record* record);

private:
    static bool Counts(int eventId) { return GetEventKind(eventId) == EventKind::Hierarchy; }
};

}  // namespace Qel::Domain::Event
