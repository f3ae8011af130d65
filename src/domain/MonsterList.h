// The player's monsters as the server reported them, in arrival order. Answers merge into
// it by monster id: a known id takes the new record, a new id is appended, nothing leaves.
#pragma once

#include <span>
#include <vector>

#include "domain/Monster.h"

namespace Qel::Domain::Monster {

class MonsterList {
public:
    using MonsterResponse = API::ResponseParam::MonsterResponse;

    // One monster per record, in order, without merging (a repeated id gives two).
    explicit MonsterList(std::span<const MonsterResponse> monsters = {});

    void UpdateMonsters(std::span<const MonsterResponse> monsters);
    // The first monster of that id, or null.
    const Monster* GetMonster(int id) const;
    int GetDataNum() const { return static_cast<int>(_monsters.size()); }
    // A monster of that id exists and its master record is enabled.
    bool IsExistsMonster(int id) const;

    const std::vector<Monster>& Monsters() const { return _monsters; }

private:
    Monster* Find(int id);

    std::vector<Monster> _monsters;
};

}  // namespace Qel::Domain::Monster
