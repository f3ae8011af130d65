// Which dungeon entry the list opens without a tap when the scene is entered for the last,
// a new or the next stage. Pure functions over the entries in display order, so the rules
// are checked apart from the panel; the panel applies the answer, stores the mark, logs.
#pragma once

#include <string>
#include <vector>

#include "api/messages/DungeonMessages.h"

namespace Qel::StageSelect {

struct DungeonEntry {
    const API::Response::Dungeon::ServerDungeonItem* item = nullptr;
    bool isNew = false;
};

// The first entry of that dungeon id, or -1.
int FindDungeonEntry(const std::vector<DungeonEntry>& entries, int dungeonId);

// The entry to open after a stage of dungeon d: the dungeon's own entry, whichever of the
// stages s + 1, s, ... 1 it holds (the search for them ends at stage 1 on that entry); the
// first entry when the dungeon is not listed; -1 for an empty list.
int FindNewDungeonEntry(const std::vector<DungeonEntry>& entries, int dungeonId);

struct NextDungeonChoice {
    int index = -1;       // the entry to choose; -1 keeps the choice unchanged
    bool isNext = false;  // the next dungeon is new
    bool storeMark = false;
    std::string log;  // the debug line, empty for none
};

// After stage s of dungeon d of land w was cleared. markStored: the clear mark under key
// exists already. Stages up to 7, or a mark already stored, stay on the same dungeon.
NextDungeonChoice ChooseNextDungeon(const std::vector<DungeonEntry>& entries, int dungeonId,
                                    int stageId, bool isNextNewWorld, bool markStored,
                                    const std::string& key);

}  // namespace Qel::StageSelect
