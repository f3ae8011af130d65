/*
 * Fills an empty phase panel by instantiating a template and moving its children up to the panel
 * itself.
 */
#include "monster_room/presentation/MaouRoomTemplates.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"

namespace Qel::Room {

bool FillPhasePanel(eng::GameObject* panel, const char* templatePath) {
    if (!panel) return false;
    if (panel->ChildCount() > 0) return true;
    eng::GameObject* placed = eng::Instantiate(templatePath, panel);
    if (!placed) {
        eng::Log::Error(std::string("MaouRoom: no template ") + templatePath);
        return false;
    }
    // Copied first, because SetParent takes the children away from placed during the loop. Only
    // the emptied root is then destroyed.
    const std::vector<eng::GameObject*> children = placed->Children();
    for (eng::GameObject* child : children) child->SetParent(panel);
    eng::Destroy(placed);
    return true;
}

}  // namespace Qel::Room
