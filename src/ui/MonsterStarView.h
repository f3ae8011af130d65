// The rarity star row of a monster or item: up to five stars in a grid, the first n shown.
// Stars go back to where they stood at first use before each layout, so a row that once
// showed fewer stars lays a longer one out from the same places.
#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace eng::ui {
class Grid;
class Sprite;
}  // namespace eng::ui

namespace Qel {

class MonsterStarView : public eng::Component {
public:
    static constexpr int STAR_OBJECT_NUM = 5;

    void SetData(int star);
    void Reposition();
    void SetActiveGrid(bool isActive);

    void OnEnable() override { Reposition(); }
    static void DescribeProperties(eng::PropertyTable& t);

    eng::Ref<eng::ui::Grid> _grid;
    std::vector<eng::Ref<eng::ui::Sprite>> _starSprites;

private:
    std::optional<std::vector<eng::Vec3>> _starsBasePos;
};

}  // namespace Qel
