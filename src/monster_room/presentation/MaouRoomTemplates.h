// The room's overlays come from templates of their own, placed into the phase panel that
// shows them, so each overlay's paths start at its panel.
#pragma once

namespace eng {
class GameObject;
}

namespace Qel::Room {

// Places the template's children under panel (once: a panel that has children keeps them).
// False when there is no panel or no such template.
bool FillPhasePanel(eng::GameObject* panel, const char* templatePath);

}  // namespace Qel::Room
