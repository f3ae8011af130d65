/*
 * Resolves dungeon and stage ids to positions in the displayed entries by comparing them as
 * decimal text, then decides which position opens next. The next-stage choice builds on the plain
 * lookups and falls back to the entry of the dungeon just played. No state is kept here: the
 * choice, with its request to store the mark, goes back to the caller.
 */
#include "stage_select/DungeonSelection.h"

#include <fmt/format.h>

namespace Qel::StageSelect {

namespace {

constexpr int kLastEarlyStage = 7;

bool HoldsStage(const DungeonEntry& entry, int stageId) {
    if (!entry.item || !entry.item->stagelist) return false;
    const std::string id = std::to_string(stageId);
    for (const auto& stage : *entry.item->stagelist)
        if (stage.stageid.value_or("") == id) return true;
    return false;
}

}  // namespace

int FindDungeonEntry(const std::vector<DungeonEntry>& entries, int dungeonId) {
    const std::string id = std::to_string(dungeonId);
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].item && entries[i].item->dungeonid.value_or("") == id)
            return static_cast<int>(i);
    return -1;
}

int FindNewDungeonEntry(const std::vector<DungeonEntry>& entries, int dungeonId) {
    const int at = FindDungeonEntry(entries, dungeonId);
    if (at < 0) return entries.empty() ? -1 : 0;
    return at;
}

NextDungeonChoice ChooseNextDungeon(const std::vector<DungeonEntry>& entries, int dungeonId,
                                    int stageId, bool isNextNewWorld, bool markStored,
                                    const std::string& key) {
    NextDungeonChoice choice;
    if (stageId <= kLastEarlyStage || markStored) {
        if (markStored) choice.log = fmt::format("[{}]は登録されているので同じステージに移動", key);
        choice.index = FindNewDungeonEntry(entries, dungeonId);
        return choice;
    }
    int target = dungeonId;
    int stage = stageId + 1;
    // Looks for the following stage across consecutive dungeon ids. After stage 8 of dungeon 12 it
    // tries stage 9 in 12, then stage 1 in 13, then stage 1 in 14. The first entry holding the
    // stage decides, new or not, and an id that is not listed ends the search.
    for (int at = FindDungeonEntry(entries, target); at >= 0;
         at = FindDungeonEntry(entries, target)) {
        if (!HoldsStage(entries[static_cast<size_t>(at)], stage)) {
            ++target;
            stage = 1;
            continue;
        }
        if (entries[static_cast<size_t>(at)].isNew) {
            choice.index = at;
            choice.isNext = true;
            choice.storeMark = true;
            choice.log = fmt::format("[{}]は登録されていないくて次がNewなので[{}-{}]に移動", key,
                                     target, stage - 1);
        } else {
            choice.log =
                fmt::format("[{}]は登録されていないけど次がNewではないので同じステージに移動", key);
            choice.index = FindNewDungeonEntry(entries, dungeonId);
        }
        return choice;
    }
    choice.log = fmt::format("[{}]は登録されていないけど次のダンジョンが見つからなかった", key);
    choice.storeMark = true;
    // With a new land ahead the index stays -1, so the list chooses nothing, though the mark is
    // still requested.
    if (!isNextNewWorld) choice.index = FindNewDungeonEntry(entries, dungeonId);
    return choice;
}

}  // namespace Qel::StageSelect
