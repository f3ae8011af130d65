// Names the last dungeon and stage of the world (1-based numbers) and its latter half, which
// the battle's boss and clear music read.
#pragma once

namespace Qel::Battle {

class WorldDataUtility {
public:
    static constexpr int LAST_DUNGEON_ID = 8;
    static constexpr int LAST_STAGE_ID = 8;

    static constexpr bool IsLastStage(int stageID) { return stageID == LAST_STAGE_ID; }
    static constexpr bool IsLastDungeonStage(int dungeonID, int stageID) {
        return dungeonID == LAST_DUNGEON_ID && IsLastStage(stageID);
    }
    static constexpr bool IsLatterHalfDungeon(int id) { return id > 4; }
};

}  // namespace Qel::Battle
