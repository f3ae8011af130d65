/*
 * Expands the header's reference list twice, once to bind each layout key to its field and once to
 * find the fields left empty, so the two cannot drift apart. Awake reports the gaps but lets the
 * scene go on.
 */
#include "puzzle/scene/PuzzleSerializeFieldManager.h"

#include "battle/controller/BattleDebugMenu.h"
#include "engine/Log.h"
#include "engine/PropertyTable.h"
#include "engine/ui/LayoutValues.h"

namespace Qel::Puzzle {

// The holder object can exist without a menu attached, which gives null here.
Battle::BattleDebugMenu* PuzzleSerializeFieldManager::GetDebugMenuManager() const {
    return Battle::BattleDebugMenu::Attached(_debugMenuObj.Get());
}

std::vector<std::string> PuzzleSerializeFieldManager::MissingReferences() const {
    std::vector<std::string> missing;
// The key, not the field name, is reported: an empty _debugMenuObj appears as debugMenuManager.
#define QEL_PUZZLE_SCENE_CHECK(key, field, type) \
    if (!field) missing.emplace_back(#key);
    QEL_PUZZLE_SCENE_REFERENCES(QEL_PUZZLE_SCENE_CHECK)
#undef QEL_PUZZLE_SCENE_CHECK
    return missing;
}

void PuzzleSerializeFieldManager::Awake() {
    // A missing reference fails later far from its cause; name it once here.
    for (const std::string& key : MissingReferences())
        eng::Log::Error("PuzzleSerializeFieldManager: no " + key + " in the scene");
}

void PuzzleSerializeFieldManager::DescribeProperties(eng::PropertyTable& t) {
#define QEL_PUZZLE_SCENE_ENTRY(key, field, type) t.Ref(#key, &PuzzleSerializeFieldManager::field);
    QEL_PUZZLE_SCENE_REFERENCES(QEL_PUZZLE_SCENE_ENTRY)
#undef QEL_PUZZLE_SCENE_ENTRY
    t.Value("eventSpecialScoreColor", &PuzzleSerializeFieldManager::_eventSpecialScoreColor);
}

}  // namespace Qel::Puzzle
