// Access to the monster-skill master and the battle's skill state: the passive accumulator
// and the skills of the five monsters equipped for the current battle. A skill id the
// master does not hold reads as 0 or the empty text; out-of-range effect numbers and levels
// give the marker values (-1, -1.0, "", 99) that callers test for.
#pragma once

#include <string>

#include "domain/BlockTypeMonsterSkill.h"
#include "domain/MasterTableRef.h"
#include "domain/PassiveSkill.h"
#include "masterdata/MasterCsvMonsterSkill.h"

namespace Qel::Domain::Monster {

class MonsterSkillEntity {
public:
    using MasterRecord = Data::Master::Csv::MasterCsvMonsterSkillRecord;
    static constexpr int kNoTurnCount = 99;

    const MasterRecord* Find(int id) const;
    int GetDataNum() const;
    int GetSkillType(int id) const;
    std::string GetSkillName(int id) const;
    std::string GetSkillText(int id) const;
    std::string GetClient(int id) const;
    int GetEffectID(int id, int num) const;
    float GetEffectValue(int id, int num) const;
    float GetEffectRate(int id, int num) const;
    std::string GetTarget(int id, int num) const;
    int GetEffectTime(int id) const;
    int GetRangeVertical(int id) const;
    int GetRangeHorizontal(int id) const;
    int GetGroup(int id) const;
    int GetTurnCount(int id, int lv) const;
    int GetPatternID(int id) const;
    int GetMaterialExp(int id) const;

    Skill::PassiveSkill& PassiveSkill() { return *_passiveSkill; }
    const Skill::PassiveSkill& PassiveSkill() const { return *_passiveSkill; }

    void InitializeBlockType() { _blockTypeMonsterSkill->Initialize(); }
    // The same from the equipped monsters' skill texts ("lv,active,passive" per level).
    void InitializeBlockType(const std::array<std::string, kMonsterBlockLevels>& skillTexts) {
        _blockTypeMonsterSkill->Initialize(skillTexts);
    }
    void SetBlockTypeSkillLevel(int blockType, int lv) {
        _blockTypeMonsterSkill->SetSkillLevel(blockType, lv);
    }
    int GetBlockTypeSkillLevel(int blockType) const {
        return _blockTypeMonsterSkill->GetSkillLevel(blockType);
    }
    const Skill::SkillInfo* GetBlockTypeActiveSkillInfo(int blockType) const {
        return _blockTypeMonsterSkill->GetActiveSkillInfo(blockType);
    }
    const Skill::SkillInfo* GetBlockTypePassiveSkillInfo(int blockType) const {
        return _blockTypeMonsterSkill->GetPassiveSkillInfo(blockType);
    }
    bool HoldsMasterTable() const { return _masterCsvMonsterSkill.IsHeld(); }

private:
    QEL_MASTER_TABLE_REF(MasterCsvMonsterSkill) _masterCsvMonsterSkill;
    std::unique_ptr<Skill::PassiveSkill> _passiveSkill = std::make_unique<Skill::PassiveSkill>();
    std::unique_ptr<BlockTypeMonsterSkill> _blockTypeMonsterSkill =
        std::make_unique<BlockTypeMonsterSkill>();
};

}  // namespace Qel::Domain::Monster
