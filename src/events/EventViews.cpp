/*
 * Picks the dungeon a listing resumes at and splits encounter texts into ids. The two functions
 * share no state, but the first can store a mark and clear the remembered selection, so asking
 * twice with the same listing can give different answers.
 */
#include "events/EventViews.h"

#include <cstdlib>

#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"

namespace Qel::Event {

int ResumeDungeon(const DungeonResume& listing) {
    using Domain::Event::EventKind;
    if (listing.kind == EventKind::Guerrilla) {
        // A listing without dungeons takes this path too and gives 1.
        if (listing.dungeonNum < 2) return 1;
        return listing.rememberedDungeon;
    }
    int dungeon = listing.rememberedDungeon;
    if (listing.anyNewDungeon) {
        // Keyed by the remembered dungeon, -1 included, as the mark has always been stored.
        const std::string key = LocalStorageKeys::GetEventStageClearKey(listing.eventId, dungeon);
        // With dungeon 3 remembered and no mark, this call gives -1 and the next one 3.
        if (!LocalStorage::HasKeyPlayerPrefs(key)) {
            dungeon = -1;
            if (auto* entity = Domain::Core::GlobalData::Instance().EventEntity())
                entity->ClearEventSelectData();
            LocalStorage::SetPlayerPrefs(key, int32_t{1});
        }
    }
    return dungeon;
}

std::vector<int> EncounterHeroIds(const std::string& encounterText) {
    std::vector<int> ids;
    size_t start = 0;
    // "12||7|" gives 12 and 7, as the other parts are empty. A part that does not begin with a
    // number becomes 0 and is still added.
    while (start <= encounterText.size()) {
        const size_t bar = encounterText.find('|', start);
        const std::string part =
            encounterText.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (!part.empty()) ids.push_back(std::atoi(part.c_str()));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return ids;
}

}  // namespace Qel::Event
