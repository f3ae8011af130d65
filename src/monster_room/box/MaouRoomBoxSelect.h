// The room's input handler on every box cell. Each screen binds the tap it needs when it
// builds its selection; a tap acts only in its own phase, so a tap that arrives after the
// phase changed does nothing. On the selection screens a half-second press opens the
// entry's status sheet; a drag (a scroll) cancels it.
#pragma once

#include <array>
#include <functional>
#include <span>

#include "engine/Ref.h"
#include "monster_room/MaouRoomPhases.h"
#include "ui/boxcell/BoxCellHooks.h"

namespace eng::ui {
class Button;
class EventListener;
}  // namespace eng::ui

namespace Qel::Room {

class MaouRoom;

class MaouRoomBoxSelect final : public UI::BoxRoomSelectHandler {
public:
    using P = MaouRoomPhase;
    // A tap's action, given the cell's index in the box list.
    using Action = std::function<void(int index)>;
    static constexpr float m_fInterval = 0.5f;
    static constexpr std::array<P, 1> m_eOpenEditList{P::MaouRoomPhaseEditChange};
    static constexpr std::array<P, 7> m_eOpenStatusList{
        P::MaouRoomPhaseEditChange,          P::MaouRoomPhaseComposeMonster,
        P::MaouRoomPhaseComposeItem,         P::MaouRoomPhaseEvolveBox,
        P::MaouRoomPhaseSkillComposeMonster, P::MaouRoomPhaseSkillComposeItem,
        P::MaouRoomPhaseBoxChangePower};
    // The screens' bindings, each with the phase its tap acts in.
    enum class Binding {
        EditChange,
        Status,
        ComposeMonster,
        ComposeItem,
        Evolution,
        SkillComposeMonster,
        SkillComposeItem,
        ChangePower
    };
    static P PhaseOf(Binding binding);

    void Init(eng::Component* room, int num) override;
    eng::Component* Room() const { return room_.Get(); }
    int Num() const { return m_iListNum; }

    // Clears the cell's click and its trigger's lists.
    void EventClear();
    // Press starts the long press, release and drag start stop it.
    void SetEventTriggerStatus();
    // The binding's tap (none for Status) and the long press.
    void SetEvent(Binding binding, Action tap);
    // The box screen: a tap opens the entry's sheet when flag is set; no long press.
    void SetEventBox(bool flag);
    bool CheckPhase(std::span<const P> phases) const;

    void OnPressStatus();
    void OnReleaseStatus();
    void OnClickBox();
    // The long-press timer.
    void Update() override;
    bool IsPressed() const { return mIsPressed; }

private:
    MaouRoom* RoomOf() const;
    void SetTap(P phase, Action tap);
    // The cell's button and listener, found once: a screen binds every cell of a long box.
    eng::ui::Button* CellButton();
    eng::ui::EventListener& Events();

    eng::Ref<eng::ui::Button> button_;
    eng::Ref<eng::ui::EventListener> events_;

    eng::Ref<eng::Component> room_;
    int m_iListNum = -1;
    bool mIsPressed = false;
    float nextTime = 0.f;
};

}  // namespace Qel::Room
