// The in-memory save record: the monster equipped for each of the five block levels (a
// grid of 5 rows of 48 records, of which column 0 is used) and the player's name. Texts
// are held as Base64 of their UTF-8 bytes, as the registration request sends them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Qel {

class MonsterExperienceInfo;

// What the save record needs of a monster's master data. The domain model installs the
// lookup at start-up (it sits above this layer); tests install fakes.
struct SaveDataMonsterMasterInfo {
    int activeSkillID = 0;
    int passiveSkillID = 0;
    int rarity = 0;
    int blockLevel = 0;  // 0-based: the master's blockLv - 1
};

class SaveDataMonsterMaster {
public:
    using Lookup = std::function<std::optional<SaveDataMonsterMasterInfo>(int monsterId)>;
    SaveDataMonsterMaster() = delete;
    // An empty function removes the lookup.
    static void SetLookup(Lookup lookup);
    static bool HasLookup();
    // Nothing when no lookup is installed or the monster is unknown.
    static std::optional<SaveDataMonsterMasterInfo> Find(int monsterId);
};

struct SaveDataMonster {
    static constexpr int kNoMonster = -1;

    void InitializeAtFirst(int inMonsterID, int inFirstHasExperiencePoint);
    // The experience becomes the table's level-0 threshold for the monster's rarity and
    // block level.
    void Initialize(int inMonsterID, const MonsterExperienceInfo& inMonsterExperienceInfo);
    void Change(int inMonsterID) { mId = inMonsterID; }
    void Remove() { mId = kNoMonster; }
    // Stores Base64 of the text's UTF-8 bytes ("" for no text).
    void SetSkillData(std::string_view text);
    // The level is one byte: values outside 0 to 255 are clamped rather than wrapped, so
    // a level below 0 never turns into 255.
    void SetLevel(int level);

    int mId = kNoMonster;
    uint32_t mExperiencePoint = 0;
    uint8_t mLevel_StartsWith0 = 0;
    std::string m_SSkillData;  // Base64
};

struct SaveDataCommon {
    // For each block level, the grid column of the equipped monster.
    std::array<uint8_t, 5> equippedMonsterBlockIndicesOfSaveDataMonster_Level1To5{};
};

struct ServerSaveData {
    static constexpr int kBlockLevels = 5;
    static constexpr int kMonstersPerBlockLevel = 48;
    static constexpr std::string_view kDefaultPlayerName = "破壊神様";
    using MonsterRow = std::array<SaveDataMonster, kMonstersPerBlockLevel>;

    ServerSaveData();

    int version = -1;
    SaveDataCommon cmn;
    std::array<MonsterRow, kBlockLevels> monster;  // row r is block level r + 1
    std::string playerName;                        // Base64
};

}  // namespace Qel
