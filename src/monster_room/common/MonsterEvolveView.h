// A monster's evolution pips: one per evolution of its line, lit for each already made.
// Pips return to where the layout placed them each time the view is shown again, so a
// pooled cell or a reopened page starts from the same places.
#pragma once

#include <array>
#include <optional>

#include "engine/Math.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "ui/boxcell/BoxCellHooks.h"

namespace eng::ui {
class Grid;
class Sprite;
}  // namespace eng::ui

namespace Qel::Room {

class MonsterEvolveView final : public UI::BoxEvolveView {
public:
    static constexpr int EVOLVE_OBJECT_NUM = 4;
    static constexpr const char* kOn = "evo_on";
    static constexpr const char* kOff = "evo_off";
    static void DescribeProperties(eng::PropertyTable& t);

    // A monster at stage evolveCurrent of a line whose last stage is evolveMax, both counted
    // from 0 as the monster table stores them (0 = not evolved; a line of three stages has
    // evolveMax 2 and two pips). A line longer than five stages lights at most the pips
    // there are.
    void SetData(int evolveCurrent, int evolveMax) override;
    void SetActiveGrid() override;
    void Reposition();
    void OnEnable() override { Reposition(); }

    eng::Ref<eng::ui::Grid> _grid;
    std::array<eng::Ref<eng::ui::Sprite>, EVOLVE_OBJECT_NUM> _evolveSprites;

private:
    std::optional<std::array<eng::Vec3, EVOLVE_OBJECT_NUM>> _evolvesBasePos;
};

// The common target's components, by type name, for every layout that places them.
void RegisterMonsterRoomCommonComponents();

}  // namespace Qel::Room
