#include "puzzle/scene/PuzzleSerializeFieldManager.h"

#include "battle/controller/BattleDebugMenu.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/ui/LayoutValues.h"

namespace Qel::Puzzle {

Battle::BattleDebugMenu* PuzzleSerializeFieldManager::GetDebugMenuManager() const {
    return Battle::BattleDebugMenu::Attached(_debugMenuObj.Get());
}

std::vector<std::string> PuzzleSerializeFieldManager::MissingReferences() const {
    std::vector<std::string> missing;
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

void PuzzleSerializeFieldManager::ReadLayout(const eng::Properties& props) {
#define QEL_PUZZLE_SCENE_READ(key, field, type) props.Read(#key, field);
    QEL_PUZZLE_SCENE_REFERENCES(QEL_PUZZLE_SCENE_READ)
#undef QEL_PUZZLE_SCENE_READ
    props.Read("eventSpecialScoreColor", _eventSpecialScoreColor);
}

}  // namespace Qel::Puzzle
