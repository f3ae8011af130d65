// The skills of the five monsters equipped for the current battle, one per block level:
// built at each stage start from the skill texts of the local save ("0,<active>,<passive>"),
// with the skill levels the stage start sets afterwards.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "domain/BlockType.h"
#include "domain/SkillInfo.h"

namespace Qel::Domain::Monster {

class BlockTypeMonsterSkill {
public:
    // Fresh arrays, then the skills of each block level's save text. Resets the levels.
    void Initialize();
    // The same from given texts, one per block level (for callers that hold them already).
    void Initialize(const std::array<std::string, kMonsterBlockLevels>& skillTexts);

    // Ignored outside 0 to 4 and before Initialize.
    void SetSkillLevel(int blockType, int lv);
    // 0 outside 0 to 4 and before Initialize.
    int GetSkillLevel(int blockType) const;
    // Null when the block level has no such skill, outside 0 to 4 and before Initialize.
    const Skill::SkillInfo* GetActiveSkillInfo(int blockType) const;
    const Skill::SkillInfo* GetPassiveSkillInfo(int blockType) const;
    bool IsInitialized() const { return initialized_; }

private:
    void SetSkillInfo(int blockType, int skillID, int type);

    std::array<std::unique_ptr<Skill::SkillInfo>, kMonsterBlockLevels> _activeSkillInfos;
    std::array<std::unique_ptr<Skill::SkillInfo>, kMonsterBlockLevels> _passiveSkillInfos;
    std::array<int, kMonsterBlockLevels> _skillLevels{};
    bool initialized_ = false;
};

}  // namespace Qel::Domain::Monster
