// One of the player's monsters: the server's record (attack, level, plus) joined to the
// master record of its id. The master record is looked up again whenever the server record
// is replaced, and kept alive with its table so a table reload cannot leave it dangling.
#pragma once

#include <memory>
#include <string>

#include "api/records/MonsterResponse.h"
#include "masterdata/MasterCsvMonsterRecord.h"

namespace Qel::Domain::Monster {

class Monster {
public:
    using MonsterResponse = API::ResponseParam::MonsterResponse;
    using MasterRecord = Data::Master::Csv::MasterCsvMonsterRecord;

    explicit Monster(const MonsterResponse& response);
    void SetMonster(const MonsterResponse& response);

    const MonsterResponse& Response() const { return _monster; }
    // Null when the master has no record of the id (or no table is loaded yet).
    const MasterRecord* Master() const { return _masterMonster.get(); }

    // From the server record.
    int MonsterID() const { return _monster.monsterID; }
    int Attack() const { return _monster.attack; }
    int Lv() const { return _monster.lv; }
    int Plus() const { return _monster.plus; }

    // From the master record; 0 or "" without one.
    bool IsEnable() const { return _masterMonster && _masterMonster->isEnable != 0; }
    std::string ClassName() const { return Text(&MasterRecord::className); }
    std::string MonsterName() const { return Text(&MasterRecord::monsterName); }
    std::string FileName() const { return Text(&MasterRecord::fileName); }
    int BlockLv() const { return Int(&MasterRecord::blockLv); }
    int Rarity() const { return Int(&MasterRecord::rarity); }
    std::string TypeName() const { return Text(&MasterRecord::typeName); }
    std::string VoiceNameBorn() const { return Text(&MasterRecord::voiceNameBorn); }
    std::string VoiceNameAttack() const { return Text(&MasterRecord::voiceNameAttack); }
    std::string VoiceNameDamage() const { return Text(&MasterRecord::voiceNameDamage); }
    std::string VoiceNameDead() const { return Text(&MasterRecord::voiceNameDead); }
    int ActiveSkillID() const { return Int(&MasterRecord::activeSkillID); }
    int PassiveSkillID() const { return Int(&MasterRecord::passiveSkillID); }
    int Attribute() const { return Int(&MasterRecord::attribute); }  // stored form, 1 to 3
    int Cost() const { return Int(&MasterRecord::cost); }
    int EvolutionMax() const { return Int(&MasterRecord::evolutionMax); }
    int EvolutionCurrent() const { return Int(&MasterRecord::evolutionCurrent); }
    std::string Text() const { return Text(&MasterRecord::text); }
    std::string TextureId() const { return Text(&MasterRecord::textureId); }
    int EffectId() const { return Int(&MasterRecord::effectId); }
    int SortNo() const { return Int(&MasterRecord::no); }

private:
    int Int(int MasterRecord::*field) const {
        return _masterMonster ? (*_masterMonster).*field : 0;
    }
    std::string Text(Data::Master::Csv::MasterText MasterRecord::*field) const {
        return _masterMonster ? ((*_masterMonster).*field).str() : std::string();
    }

    MonsterResponse _monster;
    std::shared_ptr<const MasterRecord> _masterMonster;
};

}  // namespace Qel::Domain::Monster
