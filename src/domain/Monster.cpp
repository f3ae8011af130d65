/*
 * Stores a server record and looks up its master record in one routine, which the constructor
 * shares.
 */
#include "domain/Monster.h"

#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMonster.h"

namespace Qel::Domain::Monster {

Monster::Monster(const MonsterResponse& response) {
    SetMonster(response);
}

void Monster::SetMonster(const MonsterResponse& response) {
    _monster = response;
    // Cleared first, so an early return or an unknown id cannot leave the previous monster's
    // master record behind.
    _masterMonster.reset();
    auto table = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvMonster();
    if (!table) return;
    if (const MasterRecord* record = table->Find(response.monsterID))
        _masterMonster = std::shared_ptr<const MasterRecord>(table, record);
}

}  // namespace Qel::Domain::Monster
