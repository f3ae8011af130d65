// The room's own dialog (asking whether to enlarge the box in the shop), its buttons, and
// the room's small buttons: one that fades to a phase set in the layout, and the parameter
// panel's close. The dialog lies on the room's dialog phase panel and lives with the room;
// it opens over the box screen and returns to the phase it came from.
#pragma once

#include <array>
#include <functional>

#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "monster_room/MaouRoomPhases.h"

namespace eng {
class GameObject;
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace eng

namespace Qel::Room {

class MaouRoom;
class MaouRoomDialogButton;

class MaouRoomDialog {
public:
    enum class DialogPhase : int { None = 0, Wait = 1, End = 2 };
    enum class DialogType : int { Shop = 0 };

    // The dialog's panel object (the room's dialog phase panel).
    void Initialize(MaouRoom& parent, eng::GameObject* obj);
    void SetDialogShop();
    void PhaseChangeInit(DialogType type);
    void Process(float elapsedMs);
    // The back key closes the dialog while it waits.
    void ButtonUpdate(float elapsedMs);
    void CallDialogClose();
    void CallShop();
    DialogPhase GetPhase() const { return m_ePhase; }
    void SetPhase(DialogPhase phase) { m_ePhase = phase; }
    bool CheckPhase(DialogPhase phase) const { return m_ePhase == phase; }

    // The room's side: the dialog over the current screen, and back to it.
    void OpenDialog(DialogType type);
    void CloseDialog();

    eng::GameObject* Left() const { return m_goDialogLeft.Get(); }
    eng::GameObject* Center() const { return m_goDialogCenter.Get(); }
    eng::GameObject* Right() const { return m_goDialogRight.Get(); }
    eng::ui::Label* Explain() const { return m_ulDialogExplain.Get(); }
    eng::ui::Label* CenterLabel() const { return m_ulDialogCenter.Get(); }

private:
    MaouRoom* m_CmrParent = nullptr;
    DialogPhase m_ePhase = DialogPhase::None;
    eng::Ref<MaouRoomDialogButton> m_CgmbDialogLeft, m_CgmbDialogCenter, m_CgmbDialogRight;
    eng::Ref<eng::GameObject> m_goDialogLeft, m_goDialogCenter, m_goDialogRight;
    eng::Ref<eng::ui::Label> m_ulDialogExplain, m_ulDialogCenter;
};

class MaouRoomDialogButton final : public eng::Component {
public:
    using DialogType = MaouRoomDialog::DialogType;
    static constexpr std::array<MaouRoomPhase, 2> m_eOpenList{
        MaouRoomPhase::MaouRoomPhaseBox, MaouRoomPhase::MaouRoomPhaseBoxChangePower};

    void Initialize(MaouRoom* granparent, MaouRoomDialog* parent);
    void InitOpenDialog(DialogType type);
    void InitMainDialogClose();
    void InitMainDialogShop();
    void OnClickOpenDialog();
    void OnClickMainDialogClose();
    void OnClickMainDialogShop();

private:
    void Bind(void (MaouRoomDialogButton::*handler)());

    eng::Ref<MaouRoom> m_CmrParent;
    MaouRoomDialog* m_CmdParent = nullptr;
    DialogType m_eType = DialogType::Shop;
};

// A button that fades the room out to the phase its layout names; None does nothing.
class MaouRoomPhaseChange final : public eng::Component {
public:
    static void DescribeProperties(eng::PropertyTable& t);
    void Awake() override;
    void OnClick();
    eng::Ref<MaouRoom> Parent;
    int ChangePhase = 0;  // a MaouRoomPhase
};

// The parameter panel's close, acting only in the phases that show that panel.
class MaouRoomClose final : public eng::Component {
public:
    static constexpr std::array<MaouRoomPhase, 2> m_eOpenList{
        MaouRoomPhase::MaouRoomPhaseEditCompare, MaouRoomPhase::MaouRoomPhaseEvolveParam};
    // close: the room's closing of the parameter panel, which the panel's screen owns.
    void Init(MaouRoom* parent, std::function<void()> close = {});
    void OnClickParameter();

private:
    eng::Ref<MaouRoom> m_CmrParent;
    std::function<void()> close_;
};

}  // namespace Qel::Room
