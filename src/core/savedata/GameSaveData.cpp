/*
 * Keeps the player's name and monsters in memory as one ServerSaveData. The monsters form a grid
 * with a row for each block level from 0 to 4. The getters for a single monster go through
 * EquippedSlot, which follows the equipped column recorded in the data, while the Change methods
 * write to column 0 through FirstColumn, so the two meet only when the equipped column is 0. Both
 * helpers check the block level before indexing. Start puts the starting values in place,
 * replacing whatever the data held.
 */
#include "core/savedata/GameSaveData.h"

#include <utility>

#include "core/ConvertClass.h"
#include "core/DebugLog.h"
#include "core/SingletonComponent.h"
#include "engine/GameObject.h"
#include "platform/Base64.h"

namespace Qel {

namespace {
constexpr std::string_view kTag = "GameSaveData";

bool IsBlockLevel(int blockLevel) {
    return blockLevel >= 0 && blockLevel < ServerSaveData::kBlockLevels;
}
}  // namespace

GameSaveData* GameSaveData::Instance() {
    return FindInstance(instance, "GameSaveData", MissingInstanceLog::Info);
}

void GameSaveData::Awake() {
    if (eng::GameObject::CountWithTag(kTag) > 1) {
        eng::Destroy(gameObject());
        return;
    }
    eng::DontDestroyOnLoad(gameObject());
}

void GameSaveData::Start() {
    gGameSaveData = ServerSaveData();
    InitSaveFile();
}

void GameSaveData::InitSaveFile() {
    gGameSaveData = ServerSaveData();
    // Set after the reset above, which would otherwise wipe it.
    gGameSaveData.version = kSaveVersion;
    for (auto& row : gGameSaveData.monster) row.fill(SaveDataMonster{});
    // Column 0 of each row gets its starting monster; the other columns stay at their defaults.
    for (int r = 0; r < ServerSaveData::kBlockLevels; ++r) {
        gGameSaveData.monster[static_cast<size_t>(r)][0].InitializeAtFirst(
            kFirstMonsters[static_cast<size_t>(r)], 0);
    }
}

void GameSaveData::SetPlayerName(std::string_view name) {
    // Stored as Base64; GetPlayerName decodes it, so the field itself is not readable text.
    gGameSaveData.playerName = platform::Base64::Encode(platform::AsBytes(name));
}

std::string GameSaveData::GetPlayerName() const {
    return ConvertClass::ConvertBase64(gGameSaveData.playerName);
}

const SaveDataMonster* GameSaveData::EquippedSlot(int blockLevel) const {
    if (!IsBlockLevel(blockLevel)) return nullptr;
    const auto b = static_cast<size_t>(blockLevel);
    const size_t column =
        gGameSaveData.cmn.equippedMonsterBlockIndicesOfSaveDataMonster_Level1To5[b];
    // The column comes from the save data, not from the caller, so it is checked before indexing;
    // out of range counts as no slot.
    if (column >= ServerSaveData::kMonstersPerBlockLevel) return nullptr;
    return &gGameSaveData.monster[b][column];
}

SaveDataMonster* GameSaveData::EquippedSlot(int blockLevel) {
    // as_const selects the const overload; without it this function would call itself endlessly.
    // Dropping const again is valid because the object is not const in this overload.
    return const_cast<SaveDataMonster*>(std::as_const(*this).EquippedSlot(blockLevel));
}

// Unlike EquippedSlot, logs a bad block level, with the calling operation's name, before returning
// null; the callers then write nothing.
SaveDataMonster* GameSaveData::FirstColumn(int blockLevel, std::string_view operation) {
    if (!IsBlockLevel(blockLevel)) {
        DebugLog::LogError("GameSaveData." + std::string(operation) + ": block level " +
                           std::to_string(blockLevel) + " is not 0 to 4; ignored");
        return nullptr;
    }
    return &gGameSaveData.monster[static_cast<size_t>(blockLevel)][0];
}

const SaveDataMonster* GameSaveData::GetSaveDataMonsterFromEquippedMonsterBlockLevel(
    int inBlockLevel_0To4) const {
    return EquippedSlot(inBlockLevel_0To4);
}

int GameSaveData::GetMonsterIDFromEquippedMonsterBlockLevel(int inBlockLevel_0To4) const {
    const SaveDataMonster* m = EquippedSlot(inBlockLevel_0To4);
    return m ? m->mId : SaveDataMonster::kNoMonster;
}

// Returns the level, counted from 0, not an id. A missing slot also reads as 0, so the two cases
// look the same.
int GameSaveData::GetMonsterIDFromEquippedMonsterLevel(int inBlockLevel_0To4) const {
    const SaveDataMonster* m = EquippedSlot(inBlockLevel_0To4);
    return m ? m->mLevel_StartsWith0 : 0;
}

void GameSaveData::SetMonsterIDFromEquippedMonsterLevel(int inBlockLevel_0To4, int level) {
    if (SaveDataMonster* m = EquippedSlot(inBlockLevel_0To4)) m->SetLevel(level);
}

std::string GameSaveData::GetMonsterSkillDataFromEquippedMonsterBlockLevel(
    int inBlockLevel_0To4) const {
    const SaveDataMonster* m = EquippedSlot(inBlockLevel_0To4);
    if (!m || m->m_SSkillData.empty()) return {};
    return ConvertClass::ConvertBase64(m->m_SSkillData);
}

void GameSaveData::ChangeMonster(int eBlockType, int iMonsterID, std::string_view sSkillData) {
    if (SaveDataMonster* m = FirstColumn(eBlockType, "ChangeMonster")) {
        m->Change(iMonsterID);
        m->SetSkillData(sSkillData);
    }
}

void GameSaveData::ChangeMonsterLevel(int eBlockType, int level) {
    if (SaveDataMonster* m = FirstColumn(eBlockType, "ChangeMonsterLevel")) m->SetLevel(level);
}

// The level argument serves as both party index and block level: entry 2 goes to row 2.
void GameSaveData::ChangeMonsterSaveData(int level,
                                         std::span<const SaveDataPartyMonster> monsterList) {
    if (level < 0 || static_cast<size_t>(level) >= monsterList.size()) {
        DebugLog::LogWarning("GameSaveData.ChangeMonsterSaveData: the party has no entry " +
                             std::to_string(level) + "; that block level is left empty");
        // Clears the slot instead of leaving the previous monster in it. A level outside 0 to 4
        // changes nothing, since FirstColumn refuses it.
        ChangeMonster(level, SaveDataMonster::kNoMonster, "");
        ChangeMonsterLevel(level, 0);
        return;
    }
    const SaveDataPartyMonster& entry = monsterList[static_cast<size_t>(level)];
    const auto master = SaveDataMonsterMaster::Find(entry.monsterId);
    if (!master) {
        DebugLog::LogWarning("GameSaveData.ChangeMonsterSaveData: no master data for monster " +
                             std::to_string(entry.monsterId) + "; its skills read as 0");
    }
    const SaveDataMonsterMasterInfo info = master.value_or(SaveDataMonsterMasterInfo{});
    // Three comma-separated values, the first fixed at 0: skill ids 12 and 34 give "0,12,34".
    const std::string skill =
        "0," + std::to_string(info.activeSkillID) + "," + std::to_string(info.passiveSkillID);
    ChangeMonster(level, entry.monsterId, skill);
    // The entry's level is already 0-based; taking 1 off again would store level 1 as 255.
    ChangeMonsterLevel(level, entry.levelStartsWith0);
}

void GameSaveData::ChangeMonsterLevelSaveData(int level, int monsterLevel) {
    // Takes a level counted from 1, so 1 is stored as 0; ChangeMonsterLevel expects it counted
    // from 0.
    ChangeMonsterLevel(level, monsterLevel - 1);
}

// Points into the live data, so later changes to the row show through it; a block level outside 0
// to 4 gives null.
const ServerSaveData::MonsterRow* GameSaveData::GetPointerOfSaveDataMonsterArray(
    int inBlockLevel_0To4) const {
    return IsBlockLevel(inBlockLevel_0To4)
               ? &gGameSaveData.monster[static_cast<size_t>(inBlockLevel_0To4)]
               : nullptr;
}

}  // namespace Qel
