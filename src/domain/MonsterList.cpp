/*
 * Holds the player's monsters in one vector and merges server records into it by a linear search
 * on the monster id.
 */
#include "domain/MonsterList.h"

#include <utility>

namespace Qel::Domain::Monster {

MonsterList::MonsterList(std::span<const MonsterResponse> monsters) {
    _monsters.reserve(monsters.size());
    for (const auto& record : monsters) _monsters.emplace_back(record);
}

// Appending may move the vector, so a pointer from GetMonster must not be kept across this call.
// Find also sees monsters appended earlier in the loop: a new id sent twice ends as one monster
// with the later record.
void MonsterList::UpdateMonsters(std::span<const MonsterResponse> monsters) {
    for (const auto& record : monsters) {
        if (Monster* known = Find(record.monsterID))
            known->SetMonster(record);
        else
            _monsters.emplace_back(record);
    }
}

Monster* MonsterList::Find(int id) {
    for (auto& m : _monsters)
        if (m.MonsterID() == id) return &m;
    return nullptr;
}

const Monster* MonsterList::GetMonster(int id) const {
    return const_cast<MonsterList*>(this)->Find(id);
}

bool MonsterList::IsExistsMonster(int id) const {
    const Monster* m = GetMonster(id);
    return m && m->IsEnable();
}

}  // namespace Qel::Domain::Monster
