/*
 * Looks up the special monsters of an event's dungeons and works out the attack and score bonuses
 * they bring. The table lookups first pass the Counts gate and then need the table to be there;
 * otherwise they give 0, -1 or null. A record carries two effect slots, read through EffectTypeOf
 * and EffectValueOf, and the bonus methods add up both. Those methods take the record itself, so a
 * caller finds it first and may pass on a null result.
 */
#include "domain/EventSpecialUtility.h"

#include <cmath>

#include "domain/GlobalData.h"
#include "masterdata/MasterCsvEventHierarchySpecial.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Domain::Event {

namespace {
std::shared_ptr<const Data::Master::Csv::MasterCsvEventHierarchySpecial> Table() {
    return Data::Master::Csv::MasterCsvManager::Instance().MasterCsvEventHierarchySpecial();
}
}  // namespace

EventKind EventSpecialUtility::GetEventKind(int eventId) {
    const auto* events = Core::GlobalData::Instance().EventEntity();
    return events ? events->GetEventKind(eventId) : EventKind::None;
}

int EventSpecialUtility::GetDungeonDataNum(int eventId) {
    if (!Counts(eventId)) return 0;
    auto t = Table();
    return t ? t->GetDungeonDataNum(eventId) : 0;
}

// An event that does not count gives 0, while a table that is not there gives -1.
int EventSpecialUtility::GetDungeonIdByIndex(int eventId, int dungeonIndex) {
    if (!Counts(eventId)) return 0;
    auto t = Table();
    return t ? t->GetDungeonIdByIndex(eventId, dungeonIndex) : -1;
}

int EventSpecialUtility::GetMonsterDataNum(int eventId, int dungeonId) {
    if (!Counts(eventId)) return 0;
    auto t = Table();
    return t ? t->GetMonsterDataNum(eventId, dungeonId) : 0;
}

// The index is a position among the dungeon's entries; Find below takes a monster id instead.
const EventSpecialUtility::Record* EventSpecialUtility::FindByIndex(int eventId, int dungeonId,
                                                                    int index) {
    if (!Counts(eventId)) return nullptr;
    auto t = Table();
    return t ? t->FindByIndex(eventId, dungeonId, index) : nullptr;
}

const EventSpecialUtility::Record* EventSpecialUtility::Find(int eventId, int dungeonId,
                                                             int monsterId) {
    if (!Counts(eventId)) return nullptr;
    auto t = Table();
    return t ? t->Find(eventId, dungeonId, monsterId) : nullptr;
}

// Maps slot 0 or 1 to the numbered columns. Any other index reads as None, and as 0 in
// EffectValueOf, so it adds no bonus.
int EventSpecialUtility::EffectTypeOf(const Record& record, int effectIndex) {
    return effectIndex == 0 ? record.effectType1 : effectIndex == 1 ? record.effectType2 : None;
}

int EventSpecialUtility::EffectValueOf(const Record& record, int effectIndex) {
    return effectIndex == 0 ? record.effectValue1 : effectIndex == 1 ? record.effectValue2 : 0;
}

bool EventSpecialUtility::IsAttackUpType(int eventId, int dungeonId, int monsterId,
                                         int effectIndex) {
    const Record* r = Find(eventId, dungeonId, monsterId);
    return r && IsAttackUpType(EffectTypeOf(*r, effectIndex));
}

bool EventSpecialUtility::IsScoreUpType(int eventId, int dungeonId, int monsterId,
                                        int effectIndex) {
    const Record* r = Find(eventId, dungeonId, monsterId);
    return r && IsScoreUpType(EffectTypeOf(*r, effectIndex));
}

bool EventSpecialUtility::IsExistScoreUpType(int eventId, int dungeonId, int monsterId) {
    return GetScoreUpEffectIndex(eventId, dungeonId, monsterId) >= 0;
}

// Gives the first matching slot, 0 or 1. Without a record or a score effect it gives -1, which
// IsExistScoreUpType relies on.
int EventSpecialUtility::GetScoreUpEffectIndex(int eventId, int dungeonId, int monsterId) {
    const Record* r = Find(eventId, dungeonId, monsterId);
    if (!r) return -1;
    for (int i = 0; i < EffectNum; ++i)
        if (IsScoreUpType(EffectTypeOf(*r, i))) return i;
    return -1;
}

// Returns only the addition, without baseAttack. The rate is taken from baseAttack and not from
// the running sum, so the order of the slots does not matter.
int EventSpecialUtility::GetAttackBonus(const Record* record, int baseAttack) {
    if (!record) return 0;
    int bonus = 0;
    for (int i = 0; i < EffectNum; ++i) {
        const int type = EffectTypeOf(*record, i), value = EffectValueOf(*record, i);
        if (type == AttackPlus) bonus += value;
        if (type == AttackRate) {
            // The value counts in ten-thousandths, so 10000 adds the whole base attack. With base
            // 333 and value 1000 the product is about 33.3, rounded up to 34; a flat 50 in the
            // other slot makes the bonus 84.
            const float rate = static_cast<float>(value) * 0.01f * 0.01f;
            bonus += static_cast<int>(std::ceil(static_cast<float>(baseAttack) * rate));
        }
    }
    return bonus;
}

int EventSpecialUtility::GetScorePlusBonus(const Record* record) {
    if (!record) return 0;
    int bonus = 0;
    // Flat values add up: 30 and 20 in the two slots give 50. Rate effects are left to
    // GetScoreRateBonus, so a caller needs both results.
    for (int i = 0; i < EffectNum; ++i)
        if (EffectTypeOf(*record, i) == ScprePlus) bonus += EffectValueOf(*record, i);
    return bonus;
}

int EventSpecialUtility::GetScoreRateBonus(const Record* record) {
    if (!record) return 0;
    int bonus = 0;
    for (int i = 0; i < EffectNum; ++i)
        if (EffectTypeOf(*record, i) == ScorekRate)
            bonus += static_cast<int>(std::ceil(EffectValueOf(*record, i) / 100.0));
    return bonus;
}

}  // namespace Qel::Domain::Event
