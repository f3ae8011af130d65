// The box's sort-type and sort-order buttons: a click in a phase that shows the box steps
// the saved setting, re-sorts the box and plays the OK sound.
#pragma once

#include <array>
#include <functional>

#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "monster_room/MaouRoomPhases.h"
#include "monster_room/common/MaouRoomBoxSort.h"

namespace eng::ui {
class Button;
class Label;
}  // namespace eng::ui

namespace Qel::Room {

class MaouRoom;

class MaouRoomBoxSortButton final : public eng::Component {
public:
    enum class Type : int { Type = 0, Order = 1, Max = 2 };
    // The phases in which the buttons act.
    static constexpr std::array<MaouRoomPhase, 8> m_eOpenList{
        MaouRoomPhase::MaouRoomPhaseEditChange,        MaouRoomPhase::MaouRoomPhaseComposeMonster,
        MaouRoomPhase::MaouRoomPhaseComposeItem,       MaouRoomPhase::MaouRoomPhaseEvolveBox,
        MaouRoomPhase::MaouRoomPhaseBox,               MaouRoomPhase::MaouRoomPhaseBoxChangePower,
        MaouRoomPhase::MaouRoomPhaseSkillComposeMonster,
        MaouRoomPhase::MaouRoomPhaseSkillComposeItem};
    static void DescribeProperties(eng::PropertyTable& t);

    // resort runs the room's box sort after a change.
    void Init(MaouRoom* room, std::function<void()> resort);
    // Order buttons only: Other toggles ascending and descending, All steps all four.
    void ChangeEventOrder(MaouRoomBoxSort::OrderType order);
    bool CheckPhase() const;
    Type ButtonType() const { return static_cast<Type>(buttonType_); }
    eng::ui::Label* TextLabel() const;

    void OnClickBoxType();
    void OnClickBoxOrder();
    void OnClickBoxOrderMonster();

private:
    void Bind(void (MaouRoomBoxSortButton::*handler)());
    void Step(bool type, int by, int modulo);

    int buttonType_ = 0;
    eng::Ref<MaouRoom> room_;
    std::function<void()> resort_;
};

}  // namespace Qel::Room
