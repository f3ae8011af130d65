/*
 * Shows the first n star sprites and has the grid lay them out again. SetData records the starting
 * positions on first use, switches the stars, then calls Reposition, which restores those
 * positions before the grid runs. Until then Reposition does nothing, even from OnEnable.
 */
#include "ui/MonsterStarView.h"

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/PropertyTable.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Sprite.h"

namespace Qel {

void MonsterStarView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("grid", &MonsterStarView::_grid);
    t.Ref("starSprites", &MonsterStarView::_starSprites);
}

void MonsterStarView::SetData(int star) {
    // Must precede the first layout. Empty references store a zero vector so that indices still
    // match _starSprites.
    if (!_starsBasePos) {
        std::vector<eng::Vec3> base;
        for (const auto& s : _starSprites)
            base.push_back(s.Get() ? s.Get()->Owner().LocalPosition() : eng::Vec3{});
        _starsBasePos = std::move(base);
    }
    for (size_t i = 0; i < _starSprites.size(); ++i) {
        eng::ui::Sprite* s = _starSprites[i].Get();
        if (!s) continue;
        // For star 3, indices 0 to 2 are on; 0 or less hides all.
        const bool on = static_cast<int>(i) < star;
        if (s->Owner().ActiveSelf() != on) s->Owner().SetActive(on);
    }
    Reposition();
}

void MonsterStarView::Reposition() {
    if (!_starsBasePos) return;
    for (size_t i = 0; i < _starSprites.size() && i < _starsBasePos->size(); ++i)
        if (eng::ui::Sprite* s = _starSprites[i].Get())
            s->Owner().SetLocalPosition((*_starsBasePos)[i]);
    if (eng::ui::Grid* g = _grid.Get()) g->Reposition();
}

void MonsterStarView::SetActiveGrid(bool isActive) {
    eng::ui::Grid* g = _grid.Get();
    if (g && g->Owner().ActiveSelf() != isActive) g->Owner().SetActive(isActive);
}

}  // namespace Qel
