// The statuses a hero can be given by monsters and their skills.
#pragma once

namespace Qel::Battle {

enum MonsterStatus {
    MonsterStatusNone,
    MonsterStatusPoison,
    MonsterStatusPalsy,
    MonsterStatusSleep
};

}  // namespace Qel::Battle
