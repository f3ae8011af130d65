// The one place the client asks about a monster: static attributes from the monster master,
// the player's own strength of a monster from the server's records. An id the master does
// not hold reads as 0 or the empty text, so a stale id from a box entry cannot crash a
// screen.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "domain/MasterTableRef.h"
#include "domain/MonsterKinds.h"
#include "domain/MonsterList.h"
#include "masterdata/MasterCsvMonster.h"

namespace Qel::Domain::Monster {

class MonsterEntity {
public:
    using MonsterResponse = API::ResponseParam::MonsterResponse;
    using MasterRecord = Data::Master::Csv::MasterCsvMonsterRecord;
    static constexpr int kDefaultPlusIncreasePercent = 10;

    // --- Master accessors ---
    const MasterRecord* FindFromMaster(int id) const;
    int GetDataNum() const;
    std::vector<const MasterRecord*> GetEnableMonsters() const;
    bool IsEnable(int id) const;
    std::string GetClassName(int id) const;
    std::string GetMonsterName(int id) const;
    std::string GetFileName(int id) const;
    std::string GetTypeName(int id) const;
    std::string GetText(int id) const;
    int GetBlockType(int id) const;  // 1 to 5, as stored
    int GetBlockLv(int id) const;    // 0 to 4; -1 for an unknown id
    int GetRarity(int id) const;
    int GetCost(int id) const;
    int GetChangePower(int id) const;
    int GetEvolutionMax(int id) const;
    int GetEvolutionCurrent(int id) const;
    std::string GetVoiceNameBorn(int id) const;
    std::string GetVoiceNameAttack(int id) const;
    std::string GetVoiceNameDamage(int id) const;
    std::string GetVoiceNameDead(int id) const;
    int GetActiveSkillID(int id) const;
    int GetPassiveSkillID(int id) const;
    // The game's attribute (stored value minus 1); -1 for an unknown id.
    int GetAttribute(int id) const;
    std::string GetAttributeString(int id) const;  // the stored 1 to 3 as text
    int GetAttributeValue(int id) const;           // the stored 1 to 3
    int GetTextureId(int id) const;                // 0 when the text is not a number
    int GetEffectId(int id) const;
    int GetSortNo(int id) const;

    // --- Player state ---
    void SetMonsters(std::span<const MonsterResponse> monsters);
    void UpdateMonsters(std::span<const MonsterResponse> monsters);
    const Monster* GetMonster(int id) const;
    int GetLv(int id) const;
    int GetPlus(int id) const;
    int GetAttack(int id, bool isMasterData) const;
    void SetPlusIncreasePercent(int plusIncreasePercent) {
        _plusIncreasePercent = plusIncreasePercent;
    }
    int GetPlusIncreasePercent() const { return _plusIncreasePercent; }

    // Null until the first home data (or stage start) delivered the player's monsters.
    const MonsterList* GetMonsterList() const { return _monsterList.get(); }
    bool HoldsMasterTable() const { return _masterCsvMonster.IsHeld(); }

private:
    std::unique_ptr<MonsterList> _monsterList;
    QEL_MASTER_TABLE_REF(MasterCsvMonster) _masterCsvMonster;
    int _plusIncreasePercent = kDefaultPlusIncreasePercent;
};

}  // namespace Qel::Domain::Monster
