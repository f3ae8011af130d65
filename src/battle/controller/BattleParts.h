// How the battle controller makes the hero field and the board. The defaults make the
// battle's own; tests install stand-ins to drive the state machine without a real
// corridor or board. Process-wide, reset with the process state.
#pragma once

#include <functional>
#include <memory>

#include "battle/heroes/EndlessDungeon.h"
#include "puzzle/board/PuzzleBase.h"

namespace Qel::Battle {

class EndlessMain;

struct BattleParts {
    std::function<std::unique_ptr<EndlessDungeon>(
        EndlessMain*, EndlessDungeon::HeroType, int hitPoint, Puzzle::PuzzleSerializeFieldManager*)>
        heroField;
    // tutorial: the main tutorial's scripted board.
    std::function<std::unique_ptr<Puzzle::PuzzleBase>(
        Puzzle::PuzzleMain*, float x, float y, Puzzle::PuzzleSerializeFieldManager*, bool tutorial)>
        board;

    // The installed parts, the defaults filling what is not installed.
    static BattleParts Current();
    static void Install(BattleParts parts);
};

}  // namespace Qel::Battle
