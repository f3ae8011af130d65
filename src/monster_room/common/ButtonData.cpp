/*
 * Applies one state to whichever of the three widgets are set: the button is enabled or disabled,
 * caption and picture are tinted to match.
 */
#include "monster_room/common/ButtonData.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace Qel::Room {

void ButtonData::SetEnabled(bool enabled) {
    const eng::Color color = enabled ? kEnabledColor : kDisabledColor;
    if (eng::ui::Button* b = btn.Get()) b->SetEnabled(enabled);
    if (eng::ui::Label* l = text.Get()) l->SetColor(color);
    if (eng::ui::Sprite* s = sprite.Get()) s->SetColor(color);
}

}  // namespace Qel::Room
