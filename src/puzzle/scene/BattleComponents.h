// Registers the component types of the puzzle scene and the battle by their layout names.
#pragma once

namespace Qel::Puzzle {

void RegisterBattleComponents();

}  // namespace Qel::Puzzle
