// The process's record of the monster equipped for each block level of the board (with its
// level and skill text) and of the player's name. Rebuilt at every start and never stored:
// the server owns the monsters, and the home data and each stage start refresh it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/savedata/ServerSaveData.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Qel {

// One party entry as the stage start hands it over: the monster id and its 0-based level
// (the server's level minus 1, as the party list's level reader already gives it).
struct SaveDataPartyMonster {
    int monsterId = SaveDataMonster::kNoMonster;
    int levelStartsWith0 = 0;
};

class GameSaveData : public eng::Component {
public:
    static constexpr int IDX_NOW_EVENT = 0;
    static constexpr int IDX_END_EVENT = 1;
    static constexpr int kSaveVersion = 15;
    // The first monsters of block levels 1 to 5.
    static constexpr std::array<int, ServerSaveData::kBlockLevels> kFirstMonsters{0, 40, 78, 193,
                                                                                  147};

    // The found-by-type accessor; logs "GameSaveData Instance Error" when there is none.
    static GameSaveData* Instance();

    // Replaces the record: version 15, fresh records everywhere, the first monsters in
    // column 0 of each row.
    void InitSaveFile();

    void SetPlayerName(std::string_view name);
    // The name as stored (Base64), as the registration request sends it.
    const std::string& GetPlayerNameFromBase64() const { return gGameSaveData.playerName; }
    std::string GetPlayerName() const;

    // Reads by block level 0 to 4. Outside that range: nothing, id -1, level 0, "".
    const SaveDataMonster* GetSaveDataMonsterFromEquippedMonsterBlockLevel(
        int inBlockLevel_0To4) const;
    int GetMonsterIDFromEquippedMonsterBlockLevel(int inBlockLevel_0To4) const;
    // The equipped monster's 0-based level (despite the name).
    int GetMonsterIDFromEquippedMonsterLevel(int inBlockLevel_0To4) const;
    void SetMonsterIDFromEquippedMonsterLevel(int inBlockLevel_0To4, int level);
    // The skill text decoded ("" when none was stored).
    std::string GetMonsterSkillDataFromEquippedMonsterBlockLevel(int inBlockLevel_0To4) const;

    // Writes to column 0 of a block level's row; a block level outside 0 to 4 is ignored.
    void ChangeMonster(int eBlockType, int iMonsterID, std::string_view sSkillData);
    void ChangeMonsterLevel(int eBlockType, int level);

    // The stage start's update of one block level from the party (entry `level` of it):
    // the monster, its skill text "0,<active>,<passive>" from the master data, and its
    // level. A party too short for the block level leaves it with no monster.
    void ChangeMonsterSaveData(int level, std::span<const SaveDataPartyMonster> monsterList);
    // A 1-based level, as the result screen's retry gives it.
    void ChangeMonsterLevelSaveData(int level, int monsterLevel);

    const std::array<uint8_t, ServerSaveData::kBlockLevels>&
    GetPointerOfEquippedMonsterBlockIndicesOfSaveDataMonster_Level1To5Array() const {
        return gGameSaveData.cmn.equippedMonsterBlockIndicesOfSaveDataMonster_Level1To5;
    }
    // The row of a block level; nothing outside 0 to 4.
    const ServerSaveData::MonsterRow* GetPointerOfSaveDataMonsterArray(int inBlockLevel_0To4) const;

    ServerSaveData gGameSaveData;

protected:
    void Awake() override;
    void Start() override;

private:
    SaveDataMonster* EquippedSlot(int blockLevel);
    const SaveDataMonster* EquippedSlot(int blockLevel) const;
    SaveDataMonster* FirstColumn(int blockLevel, std::string_view operation);

    static inline eng::Ref<GameSaveData> instance;
};

}  // namespace Qel
