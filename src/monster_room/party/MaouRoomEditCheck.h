// The member change confirmation on the box panel: the slot's monster (before) and the one
// tapped in the box (after, its numbers coloured where they differ) side by side, with yes
// and no. It fades in when a candidate is chosen; yes or no fades it out, and when the fade
// has ended it hides itself and raises the room's decision, Advance telling which was pressed.
#pragma once

#include <memory>

#include "core/scenes/PanelFadeClass.h"
#include "engine/Ref.h"
#include "monster_room/party/MaouRoomParameter.h"

namespace eng::ui {
class Panel;
}

namespace Qel::Room {

class MaouRoom;

class MaouRoomEditCheck final : public MaouRoomParameter {
public:
    enum class CheckPhase : int { None = 0, Fade = 1, Wait = 2, End = 3 };

    // Binds the two cards and the two buttons under the window object.
    MaouRoomEditCheck(MaouRoom* parent, eng::GameObject* baseObj);

    // Fills card `compare` from a box entry, compared with the before card.
    void SetItemData(ParameterCompare compare, const Domain::Box::BoxEntryModel& box,
                     bool coloring);
    // Fades in or out, from the current alpha when a fade is half done.
    void SetTargetPanelFade(bool fadein, bool advance);
    // One frame of the window.
    void Process();
    void Initialize();

    CheckPhase Phase() const { return m_pPhase; }
    void SetPhase(CheckPhase phase) { m_pPhase = phase; }
    CheckPhase NextPhase() const { return m_pNextPhase; }
    bool Advance() const { return m_bAdvance; }
    eng::ui::Panel* Panel() const { return m_pPanel.Get(); }

private:
    eng::Ref<MaouRoom> m_CmrParent;
    std::unique_ptr<PanelFadeClass> m_pPanelFadeClass;
    CheckPhase m_pPhase = CheckPhase::None;
    CheckPhase m_pNextPhase = CheckPhase::None;
    eng::Ref<eng::ui::Panel> m_pPanel;
    bool m_bAdvance = false;
};

}  // namespace Qel::Room
