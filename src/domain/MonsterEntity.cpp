/*
 * Answers questions about a monster id from two sources, the master table and the player's own
 * list of server records. The master getters go through FindFromMaster and Read, so a missing
 * table or row shows as 0 or an empty text; a caller that must tell a missing row from a stored 0
 * has to test FindFromMaster for null. Level and plus come from the player's list alone, which is
 * absent until SetMonsters or UpdateMonsters is called. Attack can come from either source.
 */
#include "domain/MonsterEntity.h"

#include "core/ConvertClass.h"

namespace Qel::Domain::Monster {

namespace {
using MonsterMasterRow = MonsterEntity::MasterRecord;

// Reads one field through a pointer to member. The row is const, so the plain type of the
// expression would be a const reference; stripping both lets the function return by value and make
// a default value when there is no row. Text fields come back in their own type, which the string
// getters convert on return.
template <class F>
auto Read(const MonsterMasterRow* r, F field) -> std::remove_cvref_t<decltype(r->*field)> {
    return r ? r->*field : std::remove_cvref_t<decltype(r->*field)>{};
}
}  // namespace

const MonsterMasterRow* MonsterEntity::FindFromMaster(int id) const {
    const auto* table = _masterCsvMonster.Get();
    return table ? table->Find(id) : nullptr;
}

int MonsterEntity::GetDataNum() const {
    const auto* table = _masterCsvMonster.Get();
    return table ? table->GetDataNum() : 0;
}

std::vector<const MonsterMasterRow*> MonsterEntity::GetEnableMonsters() const {
    const auto* table = _masterCsvMonster.Get();
    return table ? table->GetEnableMonsters() : std::vector<const MonsterMasterRow*>{};
}

bool MonsterEntity::IsEnable(int id) const {
    // Any stored value other than 0 counts as enabled, and an unknown id reads 0, so it is not
    // enabled.
    return Read(FindFromMaster(id), &MonsterMasterRow::isEnable) != 0;
}
std::string MonsterEntity::GetClassName(int id) const {
    return Read(FindFromMaster(id), &MonsterMasterRow::className);
}
std::string MonsterEntity::GetMonsterName(int id) const {
    return Read(FindFromMaster(id), &MonsterMasterRow::monsterName);
}
std::string MonsterEntity::GetFileName(int id) const {
    return Read(FindFromMaster(id), &MonsterMasterRow::fileName);
}
std::string MonsterEntity::GetTypeName(int id) const {
    return Read(FindFromMaster(id), &MonsterMasterRow::typeName);
}
std::string MonsterEntity::GetText(int id) const {
    return Read(FindFromMaster(id), &MonsterMasterRow::text);
}
int MonsterEntity::GetBlockType(int id) const {
    return Read(FindFromMaster(id), &MonsterMasterRow::blockLv);
}
int MonsterEntity::GetBlockLv(int id) const {
    // The master counts from 1 and block levels from 0, so a stored 3 gives 2. An unknown id gives
    // -1, which must be checked before it is used as an index.
    return GetBlockType(id) - 1;
}
int MonsterEntity::GetRarity(int id) const {
    return Read(FindFromMaster(id), &MonsterMasterRow::rarity);
}
int MonsterEntity::GetCost(int id) const {
    return Read(FindFromMaster(id), &MonsterMasterRow::cost);
}
int MonsterEntity::GetChangePower(int id) const {
    return Read(FindFromMaster(id), &MonsterMasterRow::changePower);
}
int MonsterEntity::GetEvolutionMax(int id) const {
    return Read(FindFromMaster(id), &MonsterMasterRow::evolutionMax);
}
int MonsterEntity::GetEvolutionCurrent(int id) const {
    return Read(FindFromMaster(id), &MonsterMasterRow::evolutionCurrent);
}
std::string MonsterEntity::GetVoiceNameBorn(int id) const {
    return Read(FindFromMaster(id), &MonsterMasterRow::voiceNameBorn);
}
std::string MonsterEntity::GetVoiceNameAttack(int id) const {
    return Read(FindFromMaster(id), &MonsterMasterRow::voiceNameAttack);
}
std::string MonsterEntity::GetVoiceNameDamage(int id) const {
    return Read(FindFromMaster(id), &MonsterMasterRow::voiceNameDamage);
}
std::string MonsterEntity::GetVoiceNameDead(int id) const {
    return Read(FindFromMaster(id), &MonsterMasterRow::voiceNameDead);
}
int MonsterEntity::GetActiveSkillID(int id) const {
    return Read(FindFromMaster(id), &MonsterMasterRow::activeSkillID);
}
int MonsterEntity::GetPassiveSkillID(int id) const {
    return Read(FindFromMaster(id), &MonsterMasterRow::passiveSkillID);
}
int MonsterEntity::GetAttribute(int id) const {
    // The same shift: stored 1 to 3 become 0 to 2, and an unknown id gives -1.
    return GetAttributeValue(id) - 1;
}
std::string MonsterEntity::GetAttributeString(int id) const {
    // Keeps the stored form, so this text is one higher than GetAttribute; an unknown id gives
    // "0".
    return std::to_string(GetAttributeValue(id));
}
int MonsterEntity::GetAttributeValue(int id) const {
    return Read(FindFromMaster(id), &MonsterMasterRow::attribute);
}
int MonsterEntity::GetTextureId(int id) const {
    // The master holds this id as text, so it is parsed on each call.
    return ConvertClass::TryParseInt(Read(FindFromMaster(id), &MonsterMasterRow::textureId));
}
int MonsterEntity::GetEffectId(int id) const {
    return Read(FindFromMaster(id), &MonsterMasterRow::effectId);
}
int MonsterEntity::GetSortNo(int id) const {
    return Read(FindFromMaster(id), &MonsterMasterRow::no);
}

void MonsterEntity::SetMonsters(std::span<const MonsterResponse> monsters) {
    // Drops the old list with all it owns, so a pointer from GetMonster should not be kept across
    // this call.
    _monsterList = std::make_unique<MonsterList>(monsters);
}

void MonsterEntity::UpdateMonsters(std::span<const MonsterResponse> monsters) {
    // Without a list there is nothing to update, so the first records become the list.
    if (!_monsterList)
        SetMonsters(monsters);
    else
        _monsterList->UpdateMonsters(monsters);
}

const Monster* MonsterEntity::GetMonster(int id) const {
    return _monsterList ? _monsterList->GetMonster(id) : nullptr;
}

int MonsterEntity::GetLv(int id) const {
    const Monster* m = GetMonster(id);
    // A result of 0 also stands for a monster that is not in the player's list.
    return m ? m->Lv() : 0;
}

int MonsterEntity::GetPlus(int id) const {
    const Monster* m = GetMonster(id);
    return m ? m->Plus() : 0;
}

int MonsterEntity::GetAttack(int id, bool isMasterData) const {
    // The player's own value wins unless master data is asked for. With 340 in the server record
    // and 300 in the master, false gives 340 and true gives 300; without a server record both give
    // 300. An id known to neither gives 0.
    if (!isMasterData)
        if (const Monster* m = GetMonster(id)) return m->Attack();
    return Read(FindFromMaster(id), &MonsterMasterRow::attack);
}

}  // namespace Qel::Domain::Monster
