/*
 * Answers questions about a stage from the master tables, choosing the table by the kind of event
 * the stage belongs to. Hierarchy and guerrilla events have stage tables of their own, and other
 * ids use the campaign table. The generated field getters go through Row, which finds the record
 * and logs a miss, and then GetRecordData, which picks the column. Missing tables and rows end in
 * 0 or empty text, so a caller cannot tell them from a real 0 or blank.
 */
#include "domain/StageUtility.h"

#include "domain/GlobalData.h"
#include "engine/Log.h"
#include "masterdata/MasterCsvDungeon.h"
#include "masterdata/MasterCsvEventGuerrillaText.h"
#include "masterdata/MasterCsvEventHierarchyText.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvPuzzleGuerrillaStage.h"
#include "masterdata/MasterCsvPuzzleHierarchyStage.h"
#include "masterdata/MasterCsvStage.h"

namespace Qel::Domain::Stage {

using Data::Master::Csv::MasterCsvManager;
using Event::EventKind;

namespace {

// Covers the two event kinds with their own stage tables and gives null for any other kind;
// falling back to the campaign table is left to GetStageRecord.
const Data::Master::Csv::PuzzleEventStageRecordBase* EventStageRow(EventKind kind, int eventId,
                                                                   int landId, int dungeonId,
                                                                   int stageId) {
    const auto& m = MasterCsvManager::Instance();
    if (kind == EventKind::Hierarchy) {
        auto t = m.MasterCsvPuzzleHierarchyStage();
        return t ? t->Find(eventId, landId, dungeonId, stageId) : nullptr;
    }
    if (kind == EventKind::Guerrilla) {
        auto t = m.MasterCsvPuzzleGuerrillaStage();
        return t ? t->Find(eventId, landId, dungeonId, stageId) : nullptr;
    }
    return nullptr;
}

// Adds a warning to GetStageRecord for the field getters. Each getter does its own lookup, so
// reading several fields of a missing stage logs once per field.
const StageUtility::StageRecordBase* Row(int eventId, int landId, int dungeonId, int stageId) {
    const StageUtility::StageRecordBase* row =
        StageUtility::GetStageRecord(eventId, landId, dungeonId, stageId);
    if (!row) {
        eng::Log::Warning("StageUtility: no stage row for eventId = " + std::to_string(eventId) +
                          ", landId = " + std::to_string(landId) + ", dungeonId = " +
                          std::to_string(dungeonId) + ", stageId = " + std::to_string(stageId));
    }
    return row;
}

}  // namespace

EventKind StageUtility::KindOf(int eventId) {
    const auto* events = Core::GlobalData::Instance().EventEntity();
    // Without an event entity every id counts as None, which sends stage lookups to the campaign
    // table.
    return events ? events->GetEventKind(eventId) : EventKind::None;
}

// A miss in an event table returns null and does not fall through to the campaign table.
const StageUtility::StageRecordBase* StageUtility::GetStageRecord(int eventId, int landId,
                                                                  int dungeonId, int stageId) {
    const EventKind kind = KindOf(eventId);
    if (kind == EventKind::Hierarchy || kind == EventKind::Guerrilla)
        return EventStageRow(kind, eventId, landId, dungeonId, stageId);
    auto campaign = MasterCsvManager::Instance().MasterCsvStage();
    // The campaign table takes the event id last, while the event tables take it first. All four
    // keys are integers, so a swapped order would compile and find the wrong row or none.
    return campaign ? campaign->Find(landId, dungeonId, stageId, eventId) : nullptr;
}

template <class T>
requires(std::is_same_v<T, int> ||
         std::is_same_v<T, std::string>) T StageUtility::GetRecordData(RecordDataType dataType,
                                                                       const StageRecordBase* r) {
    // Lets the getters pass on the result of Row unchecked: a null record gives 0 or empty text.
    if (!r) return T{};
    // The requested type decides which columns can be reached. Asking for a text column as int, or
    // a number column as text, compiles but lands in the default branch and gives 0 or empty text.
    if constexpr (std::is_same_v<T, int>) {
        switch (dataType) {
            case RecordDataType::BgId:
                return r->bgId;
            case RecordDataType::RankScoreC:
                return r->rankScoreC;
            case RecordDataType::RankScoreB:
                return r->rankScoreB;
            case RecordDataType::RankScoreA:
                return r->rankScoreA;
            case RecordDataType::RankScoreS:
                return r->rankScoreS;
            case RecordDataType::RankScoreSS:
                return r->rankScoreSS;
            default:
                return 0;
        }
    } else {
        switch (dataType) {
            case RecordDataType::StageName:
                return r->name;
            case RecordDataType::HeroStartTextId:
                return r->heroStartTextId;
            case RecordDataType::GameoverTextId:
                return r->gameoverTextId;
            case RecordDataType::BossHeroStartTextId:
                return r->bossHeroStartTextId;
            case RecordDataType::BossHeroDeadTextId:
                return r->bossHeroDeadTextId;
            case RecordDataType::BlockType:
                return r->blockType;
            default:
                return {};
        }
    }
}

// The template body lives in this source file, so other sources can link only against the two
// instantiations made here.
template int StageUtility::GetRecordData<int>(RecordDataType, const StageRecordBase*);
template std::string StageUtility::GetRecordData<std::string>(RecordDataType,
                                                              const StageRecordBase*);

// Name serves twice, as the getter's suffix and as the RecordDataType enumerator: (RankScoreS,
// int) defines GetRankScoreS, which reads RecordDataType::RankScoreS. Type must be the one whose
// branch in GetRecordData handles that enumerator. A new column therefore needs the enumerator, a
// case there, the declaration in the class and a line below.
#define QEL_STAGE_FIELD(Name, Type)                                                     \
    Type StageUtility::Get##Name(int eventId, int landId, int dungeonId, int stageId) { \
        return GetRecordData<Type>(RecordDataType::Name,                                \
                                   Row(eventId, landId, dungeonId, stageId));           \
    }
QEL_STAGE_FIELD(StageName, std::string)
QEL_STAGE_FIELD(BgId, int)
QEL_STAGE_FIELD(HeroStartTextId, std::string)
QEL_STAGE_FIELD(GameoverTextId, std::string)
QEL_STAGE_FIELD(BossHeroStartTextId, std::string)
QEL_STAGE_FIELD(BossHeroDeadTextId, std::string)
QEL_STAGE_FIELD(RankScoreC, int)
QEL_STAGE_FIELD(RankScoreB, int)
QEL_STAGE_FIELD(RankScoreA, int)
QEL_STAGE_FIELD(RankScoreS, int)
QEL_STAGE_FIELD(RankScoreSS, int)
QEL_STAGE_FIELD(BlockType, std::string)
#undef QEL_STAGE_FIELD

int StageUtility::GetBgId(EventKind, const StageRecordBase* stageRecord) {
    // Every stage table shares the base row, so the kind only tells where it came from.
    return stageRecord ? stageRecord->bgId : 0;
}

// Trusts the kind passed in and does not derive it from eventId. Kinds without an event stage
// table give empty text, and a miss is not logged, since this bypasses Row.
std::string StageUtility::GetEncounterHeroIdText(EventKind eventKind, int eventId, int landId,
                                                 int dungeonId, int stageId) {
    const auto* row = EventStageRow(eventKind, eventId, landId, dungeonId, stageId);
    return row ? row->encounterHeroIdText.str() : std::string{};
}

// Counts the stages of one dungeon for the two event kinds; campaign dungeons read 0 here.
int StageUtility::GetStageNum(EventKind eventKind, int eventId, int landId, int dungeonId) {
    const auto& m = MasterCsvManager::Instance();
    if (eventKind == EventKind::Hierarchy) {
        auto t = m.MasterCsvPuzzleHierarchyStage();
        return t ? t->GetStageNum(eventId, landId, dungeonId) : 0;
    }
    if (eventKind == EventKind::Guerrilla) {
        auto t = m.MasterCsvPuzzleGuerrillaStage();
        return t ? t->GetStageNum(eventId, landId, dungeonId) : 0;
    }
    return 0;
}

// Both kinds keep one dungeon name per event in their text table, so the event id alone is the
// key.
std::string StageUtility::GetEventDungeonName(EventKind eventKind, int eventId) {
    const auto& m = MasterCsvManager::Instance();
    if (eventKind == EventKind::Guerrilla) {
        auto t = m.MasterCsvEventGuerrillaText();
        const auto* r = t ? t->Find(eventId) : nullptr;
        return r ? r->dungeonName.str() : std::string{};
    }
    if (eventKind == EventKind::Hierarchy) {
        auto t = m.MasterCsvEventHierarchyText();
        const auto* r = t ? t->Find(eventId) : nullptr;
        return r ? r->dungeonName.str() : std::string{};
    }
    return {};
}

// Derives the kind itself and, for hierarchy events, names the individual dungeon from the dungeon
// table. The overload above reads the event's text table for the same kind, so the two can give
// different names.
std::string StageUtility::GetEventDungeonName(int eventId, int landId, int dungeonId) {
    const EventKind kind = KindOf(eventId);
    if (kind == EventKind::Hierarchy) {
        auto t = MasterCsvManager::Instance().MasterCsvDungeon();
        // Here the land id comes before the event id, unlike in the stage lookups.
        const auto* r = t ? t->Find(landId, eventId, dungeonId) : nullptr;
        return r ? r->name.str() : std::string{};
    }
    // Guerrilla events have one name for the whole event, so land and dungeon play no part.
    if (kind == EventKind::Guerrilla) return GetEventDungeonName(kind, eventId);
    return {};
}

}  // namespace Qel::Domain::Stage
