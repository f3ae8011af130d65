/*
 * Shows evolution progress by hiding the pips, then naming and activating the needed ones and
 * letting the grid lay them out. SetData also records the layout positions on its first call, and
 * Reposition restores them whenever the view is enabled.
 */
#include "monster_room/common/MonsterEvolveView.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Sprite.h"

namespace Qel::Room {

void RegisterMonsterRoomCommonComponents() {
    eng::ComponentRegistry::Register<MonsterEvolveView>("MonsterEvolveView");
}

void MonsterEvolveView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("grid", &MonsterEvolveView::_grid);
    for (int i = 0; i < EVOLVE_OBJECT_NUM; ++i)
        t.Ref<MonsterEvolveView>("evolveSprite" + std::to_string(i),
                                 [i](MonsterEvolveView& v) -> eng::Ref<eng::ui::Sprite>& {
                                     return v._evolveSprites[static_cast<size_t>(i)];
                                 });
}

void MonsterEvolveView::SetData(int evolveCurrent, int evolveMax) {
    // Saved once, before the first grid pass below can move a pip; a later capture would record
    // moved places. A missing sprite leaves a zero entry.
    if (!_evolvesBasePos) {
        std::array<eng::Vec3, EVOLVE_OBJECT_NUM> base{};
        for (size_t i = 0; i < base.size(); ++i)
            if (eng::ui::Sprite* s = _evolveSprites[i].Get()) base[i] = s->Owner().LocalPosition();
        _evolvesBasePos = base;
    }
    // All are hidden first, so a reused view keeps no pips from a longer line.
    for (auto& s : _evolveSprites)
        if (s.Get()) s.Get()->Owner().SetActive(false);
    if (evolveCurrent < 0 || evolveMax < 1) return;
    const int shown = std::min(evolveMax, EVOLVE_OBJECT_NUM);
    for (int k = 0; k < shown; ++k) {
        eng::ui::Sprite* s = _evolveSprites[static_cast<size_t>(k)].Get();
        if (!s) continue;
        // SetData(1, 2) lights pip 0, shows pip 1 unlit and leaves pips 2 and 3 hidden.
        s->SetSpriteName(k < evolveCurrent ? kOn : kOff);
        s->Owner().SetActive(true);
    }
    if (eng::ui::Grid* g = _grid.Get()) g->Reposition();
}

void MonsterEvolveView::SetActiveGrid() {
    if (eng::ui::Grid* g = _grid.Get())
        if (!g->Owner().ActiveSelf()) g->Owner().SetActive(true);
}

void MonsterEvolveView::Reposition() {
    // Before the first SetData there is nothing to restore.
    if (!_evolvesBasePos) return;
    for (size_t i = 0; i < _evolveSprites.size(); ++i)
        if (eng::ui::Sprite* s = _evolveSprites[i].Get())
            s->Owner().SetLocalPosition((*_evolvesBasePos)[i]);
    if (eng::ui::Grid* g = _grid.Get()) g->Reposition();
}

}  // namespace Qel::Room
