// What the battle reads of the hero in the corridor: his state. The hero himself (state
// machine, sheets, statuses) joins with the hero issue; the states are fixed here because
// the battle's state machine waits on them.
#pragma once

namespace Qel::Battle {

enum HeroState {
    HeroStateStop = 0,
    HeroStateWait = 1,
    HeroStateWalkDown = 2,
    HeroStateWalkUp = 3,
    HeroStateWalkHorz = 4,
    HeroStateAttackUp = 5,
    HeroStateAttackDown = 6,
    HeroStateAttackHorz = 7,
    HeroStateDead = 8,
    HeroStateWin = 9,
    HeroStateSpecialAttack = 10,
    HeroStateSleep = 11,
    HeroStateSleeping = 12,
    HeroStateWake = 13,
    HeroStateBone = 14,
    HeroStateMax = 15,
};

enum HeroLoadingState { HeroLoadingNone = 0, HeroLoadingRun = 1, HeroLoadingEnd = 2 };

}  // namespace Qel::Battle
