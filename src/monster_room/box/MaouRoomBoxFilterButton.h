// One of the box's four filter buttons (All, Monster, Hero, Bait): a click switches its
// filter. While the main tutorial runs the button takes no touch, for the rest of the
// home's visit.
#pragma once

#include <functional>

#include "engine/PropertyTable.h"
#include "monster_room/box/MaouRoomBoxFilter.h"
#include "ui/MenuButton.h"

namespace Qel::Room {

class MaouRoomBoxFilterButton final : public MenuButton {
public:
    static void DescribeProperties(eng::PropertyTable& t);
    BoxFilterType FilterType() const { return static_cast<BoxFilterType>(_filterType); }
    // What a click does; the box sets it before Init.
    void SetSwitch(std::function<void(BoxFilterType)> onSwitch) { onSwitch_ = std::move(onSwitch); }
    void OnClickButton();

protected:
    void _Init() override;

private:
    int _filterType = 0;
    std::function<void(BoxFilterType)> onSwitch_;
};

}  // namespace Qel::Room
