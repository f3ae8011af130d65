/*
 * Fills the texts of the battle start and result requests, spreads a start answer over the game's
 * state, and reads result answers within fixed limits. A start answer goes through
 * SetStageStartData, which writes to whatever StageStartTargets holds, either the process's own
 * objects or a set given by the caller. Every target is tested by itself, so one that is null
 * doesn't stop the others from being written. Block levels count from 0 here, while land, dungeon
 * and stage ids count from 1.
 */
#include "api/messages/StageMessages.h"

#include <fmt/format.h>

#include <array>

#include "core/savedata/GameSaveData.h"
#include "core/savedata/GlobalVariable.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "domain/HeroDefenseFactor.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "domain/MonsterCoefficient.h"
#include "domain/MonsterEntity.h"
#include "domain/MonsterSkillEntity.h"
#include "domain/StageUtility.h"

namespace Qel::API::Request::Stage {

stage_start_info stage_start_info::Make(int landId, int dungeonId, int eventId, int stageId,
                                        int difficulty, int partyNo) {
    // The values fill the members by position, and all six are Text, so a swapped pair would still
    // compile. The order must follow the struct's declaration. The event id comes third here, but
    // first in SetStageStartData.
    return {std::to_string(landId),  std::to_string(dungeonId),  std::to_string(eventId),
            std::to_string(stageId), std::to_string(difficulty), std::to_string(partyNo)};
}

std::string ResultSendInfo::RankText(int resultRank) {
    // The rank number is the index, so the order of the names matters: 3 gives "ResultRank_B".
    static constexpr std::array<const char*, 7> kNames{"Z",
                                                       "ResultRank_D",
                                                       "ResultRank_C",
                                                       "ResultRank_B",
                                                       "ResultRank_A",
                                                       "ResultRank_S",
                                                       "ResultRank_SS"};
    // The test for a negative rank must come before the cast to size_t below, which would turn it
    // into a huge index.
    if (resultRank < 0 || resultRank >= static_cast<int>(kNames.size())) return kNames[0];
    return kNames[static_cast<size_t>(resultRank)];
}

int32_t ResultSendInfo::TimeSeconds(int64_t elapsedMilliseconds) {
    // Integer division drops the part of a second: 61999 ms is sent as 61.
    return static_cast<int32_t>(elapsedMilliseconds / 1000);
}

std::string ResultSendInfo::HeroListText(const std::vector<CatchHeroInfo>& heroes) {
    // The request's herolist is a Text, so the array is turned into JSON first and then travels as
    // one string.
    return JsonMapper::ToJson(heroes);
}

}  // namespace Qel::API::Request::Stage

namespace Qel::API::Response::Stage {

// The level counts from 0 but the member names from 1, so level 0 reads blocktype1_attack_factor.
const Text& StageStartApiResponse::BlocktypeAttackFactor(int blockLevel) const {
    // Static because the method returns a reference, which must outlive the call for a level
    // outside 0 to 4.
    static const Text none;
    switch (blockLevel) {
        case 0:
            return blocktype1_attack_factor;
        case 1:
            return blocktype2_attack_factor;
        case 2:
            return blocktype3_attack_factor;
        case 3:
            return blocktype4_attack_factor;
        case 4:
            return blocktype5_attack_factor;
        default:
            return none;
    }
}

// The targets are borrowed pointers, fetched anew on each call. Any that is null stays null and
// its step is skipped later.
StageStartTargets StageStartTargets::FromProcess() {
    StageStartTargets t;
    t.globalVariable = GlobalVariable::Instance();
    t.gameSaveData = GameSaveData::Instance();
    const auto& domain = Domain::Core::GlobalData::Instance();
    t.eventEntity = domain.EventEntity();
    t.heroEntity = domain.HeroEntity();
    t.monsterEntity = domain.MonsterEntity();
    t.monsterSkillEntity = domain.MonsterSkillEntity();
    t.monsterCoefficient = domain.MonsterCoefficient();
    t.heroDefenseFactor = domain.HeroDefenseFactor();
    return t;
}

void StageStartApiResponse::SetStageStartData(int eventId, int landId, int dungeonId, int stageId,
                                              std::span<const MonsterListClass> monsterList,
                                              const StageStartTargets& targets) const {
    constexpr int kBlockLevels = 5;

    const int bgId = Domain::Stage::StageUtility::GetBgId(eventId, landId, dungeonId, stageId);
    // Without an event entity the kind falls back to None, so the global state below still gets a
    // defined value.
    const Domain::Event::EventKind eventKind = targets.eventEntity
                                                   ? targets.eventEntity->GetEventKind(eventId)
                                                   : Domain::Event::EventKind::None;

    if (GlobalVariable* gv = targets.globalVariable) {
        gv->SetPuzzleSEQ(stageseq);
        gv->SetPuzzleBgID(bgId);
        gv->SetEventType(PuzzleEventType::None);
        gv->SetEventKind(static_cast<int>(eventKind));
    }

    // The roster takes the battle's position counted from 0, as the puzzle start data holds
    // it; never as an event battle of its own (bEvent false).
    if (targets.heroEntity) {
        if (Domain::Hero::HeroList* roster = targets.heroEntity->GetHeroList()) {
            roster->CreateHeroList(landId - 1, dungeonId - 1, stageId - 1, eventId, herolist,
                                   false);
        }
    }

    // An absent or empty list means the start changed no monster.
    if (targets.monsterEntity && monsters && !monsters->empty()) {
        targets.monsterEntity->UpdateMonsters(*monsters);
    }

    if (GameSaveData* save = targets.gameSaveData) {
        std::vector<SaveDataPartyMonster> party;
        party.reserve(monsterList.size());
        for (const MonsterListClass& m : monsterList) {
            party.push_back({m.GetID(), m.GetCaluculateLevel()});
        }
        // Every level is written with the whole party, not just its own entry. The loop runs to
        // five even for a shorter party: with three monsters, levels 3 and 4 are still passed on.
        for (int level = 0; level < kBlockLevels; ++level)
            save->ChangeMonsterSaveData(level, party);
    }

    if (auto* skills = targets.monsterSkillEntity) {
        skills->InitializeBlockType();
        // Running over all five levels, not over the list, gives a level without a monster skill
        // level 0 instead of skipping it. With three entries, levels 3 and 4 get 0, and entries
        // past the fifth are not read.
        for (int i = 0; i < kBlockLevels; ++i) {
            const auto* entry = static_cast<size_t>(i) < monsterList.size()
                                    ? &monsterList[static_cast<size_t>(i)]
                                    : nullptr;
            skills->SetBlockTypeSkillLevel(i, entry ? entry->GetSkillLv() : 0);
        }
    }

    // The setters parse the texts and fall back to their defaults for unusable values.
    if (auto* coefficient = targets.monsterCoefficient) {
        coefficient->SetFavorableVal(Get::View(favorable_damage));
        coefficient->SetUnFavorableVal(Get::View(unfavorable_damage));
        for (int i = 0; i < kBlockLevels; ++i) {
            // The setter is called for an absent factor too, so that level takes the default
            // instead of being passed over.
            coefficient->SetBlocktypeFactor(i, Get::View(BlocktypeAttackFactor(i)));
        }
    }
    if (targets.heroDefenseFactor)
        targets.heroDefenseFactor->SetDefenseFactor(Get::View(defense_factor));
}

}  // namespace Qel::API::Response::Stage

namespace Qel::API::Response::Common {

std::string FirstClearRewardResponse::ConvertString() const {
    // Kind 1, id 25, number 3 and present 0 give "|1_25_3_0|". The bars belong to each piece.
    return fmt::format("|{}_{}_{}_{}|", itemKind, itemId, itemNum, isPresent);
}

std::optional<int> CommonResultReflectBaseApiResponse::GetFinalRank() const {
    // Both ends count as valid ranks.
    if (finalRank < Domain::Hero::ResultRank_Z || finalRank > Domain::Hero::ResultRank_SS)
        return std::nullopt;
    return finalRank;
}

int CommonResultReflectBaseApiResponse::GetTreasureNum() const {
    const int n = ResponseParam::ListCount(item);
    // Capped to match GetTreasureItem, so a loop up to this count stays within what that method
    // hands out: seven entries count as 5.
    return n > TreasureItemMax ? TreasureItemMax : n;
}

const ResultItemInfo* CommonResultReflectBaseApiResponse::GetTreasureItem(int index) const {
    // Only the upper cap is tested here, and the list's own bounds are left to ListAt. In a list
    // of seven, index 5 gives null although the entry exists.
    return index < TreasureItemMax ? ResponseParam::ListAt(item, index) : nullptr;
}

const ResultHeroInfo* CommonResultReflectBaseApiResponse::GetHeroItem(int index) const {
    // The cap of 3 has no matching count method, unlike the treasures, so a caller has to check
    // for null.
    return index < 3 ? ResponseParam::ListAt(herolist, index) : nullptr;
}

}  // namespace Qel::API::Response::Common

namespace Qel::API::Controller {

// The answer parsers of this family's kinds.
QEL_API_KIND_PARSER(StageStart);
QEL_API_KIND_PARSER(StageResultReflect);
// The guerrilla and hierarchy answers derive from the same bases as the stage ones and add no
// members, so they carry the same fields under types of their own.
QEL_API_KIND_PARSER(GuerrillaStart);
QEL_API_KIND_PARSER(GuerrillaResultReflect);
QEL_API_KIND_PARSER(HierarchyStart);
QEL_API_KIND_PARSER(HierarchyResultReflect);

}  // namespace Qel::API::Controller
