/*
 * Fills the records of the in-memory save: monster id, level, starting experience and Base64
 * texts. Initialize() gets rarity and block level through the lookup installed with SetLookup(),
 * so that must happen first for the experience to come from the table.
 */
#include "core/savedata/ServerSaveData.h"

#include <algorithm>
#include <utility>

#include "core/DebugLog.h"
#include "core/MonsterExperienceInfo.h"
#include "platform/Base64.h"

namespace Qel {

namespace {
SaveDataMonsterMaster::Lookup& InstalledLookup() {
    static SaveDataMonsterMaster::Lookup lookup;
    return lookup;
}

std::string ToBase64(std::string_view text) {
    return platform::Base64::Encode(platform::AsBytes(text));
}
}  // namespace

void SaveDataMonsterMaster::SetLookup(Lookup lookup) {
    InstalledLookup() = std::move(lookup);
}

bool SaveDataMonsterMaster::HasLookup() {
    return static_cast<bool>(InstalledLookup());
}

std::optional<SaveDataMonsterMasterInfo> SaveDataMonsterMaster::Find(int monsterId) {
    // Calling an empty std::function throws, hence the test first.
    if (!InstalledLookup()) return std::nullopt;
    return InstalledLookup()(monsterId);
}

void SaveDataMonster::InitializeAtFirst(int inMonsterID, int inFirstHasExperiencePoint) {
    mId = inMonsterID;
    mLevel_StartsWith0 = 0;
    // Raised to 0 before the cast, since -1 would become 4294967295 as a uint32_t.
    mExperiencePoint = static_cast<uint32_t>(std::max(inFirstHasExperiencePoint, 0));
}

void SaveDataMonster::Initialize(int inMonsterID,
                                 const MonsterExperienceInfo& inMonsterExperienceInfo) {
    mId = inMonsterID;
    mLevel_StartsWith0 = 0;
    const auto master = SaveDataMonsterMaster::Find(inMonsterID);
    if (!master) {
        // The id and level are already set, so an unknown monster still gets a usable record.
        DebugLog::LogWarning("SaveDataMonster: no master data for monster " +
                             std::to_string(inMonsterID) + "; its experience starts at 0");
        mExperiencePoint = 0;
        return;
    }
    const int first = inMonsterExperienceInfo.GetFirstHasExperiencePointByRarityAndLevel(
        master->rarity, 0, master->blockLevel);
    mExperiencePoint = static_cast<uint32_t>(std::max(first, 0));
}

void SaveDataMonster::SetSkillData(std::string_view text) {
    m_SSkillData = ToBase64(text);
}

void SaveDataMonster::SetLevel(int level) {
    // Clamped while still an int: a plain cast would turn 300 into 44.
    mLevel_StartsWith0 = static_cast<uint8_t>(std::clamp(level, 0, 255));
}

// Encoded here because playerName holds Base64, never plain text.
ServerSaveData::ServerSaveData() : playerName(ToBase64(kDefaultPlayerName)) {}

}  // namespace Qel
