/*
 * Routes a cell's click and long press to the room. A screen's binding first clears the old
 * handlers, then sets a tap tied to one phase and, on the selection screens, the press handlers
 * that start and stop a timer. Update runs that timer and opens the status sheet once the press
 * has lasted long enough. The cell knows its entry only by its list index, so Init has to run
 * again whenever the sort moves the entry.
 */
#include "monster_room/box/MaouRoomBoxSelect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventListener.h"
#include "monster_room/MaouRoom.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"
#include "ui/boxcell/BoxObjData.h"

namespace Qel::Room {

// Status has no tap of its own and falls through to None; SetEvent skips SetTap for it.
MaouRoomBoxSelect::P MaouRoomBoxSelect::PhaseOf(Binding binding) {
    switch (binding) {
        case Binding::EditChange:
            return P::MaouRoomPhaseEditChange;
        case Binding::ComposeMonster:
            return P::MaouRoomPhaseComposeMonster;
        case Binding::ComposeItem:
            return P::MaouRoomPhaseComposeItem;
        case Binding::Evolution:
            return P::MaouRoomPhaseEvolveBox;
        case Binding::SkillComposeMonster:
            return P::MaouRoomPhaseSkillComposeMonster;
        case Binding::SkillComposeItem:
            return P::MaouRoomPhaseSkillComposeItem;
        case Binding::ChangePower:
            return P::MaouRoomPhaseBoxChangePower;
        case Binding::Status:
            break;
    }
    return P::None;
}

void MaouRoomBoxSelect::Init(eng::Component* room, int num) {
    room_ = room;
    m_iListNum = num;
}

MaouRoom* MaouRoomBoxSelect::RoomOf() const {
    return dynamic_cast<MaouRoom*>(room_.Get());
}

bool MaouRoomBoxSelect::CheckPhase(std::span<const P> phases) const {
    const MaouRoom* room = RoomOf();
    return room && std::find(phases.begin(), phases.end(), room->GetPhase()) != phases.end();
}

// The cached button counts only while it belongs to this component's own object. If none was
// found, the next call looks again.
eng::ui::Button* MaouRoomBoxSelect::CellButton() {
    if (!button_ || &button_->Owner() != &Owner())
        button_ = Owner().GetComponent<eng::ui::Button>();
    return button_.Get();
}

eng::ui::EventListener& MaouRoomBoxSelect::Events() {
    if (!events_ || &events_->Owner() != &Owner()) events_ = &eng::ui::EventListener::Get(Owner());
    return *events_;
}

void MaouRoomBoxSelect::EventClear() {
    if (auto* button = CellButton()) button->onClick.Clear();
    auto& events = Events();
    events.onHover.Clear();
    events.onPress.Clear();
    events.onSelect.Clear();
    events.onClick.Clear();
    events.onDoubleClick.Clear();
    events.onLongPress.Clear();
    events.onDragStart.Clear();
    events.onDrag.Clear();
    events.onDragEnd.Clear();
    mIsPressed = false;
    nextTime = 0.f;
}

void MaouRoomBoxSelect::SetEventTriggerStatus() {
    auto& events = Events();
    eng::Ref<MaouRoomBoxSelect> self(this);
    events.onPress.Set([self](eng::GameObject&, bool down) {
        if (!self) return;
        if (down)
            self->OnPressStatus();
        else
            self->OnReleaseStatus();
    });
    // A drag means that the list is being scrolled, so it ends the press just as a release does.
    events.onDragStart.Set([self](eng::GameObject&) {
        if (self) self->OnReleaseStatus();
    });
}

// The room and its phase are read when the click arrives, not when it is bound. The sound comes
// after the action, so a click dropped by the phase test is silent. An empty action binds nothing.
void MaouRoomBoxSelect::SetTap(P phase, Action tap) {
    auto* button = CellButton();
    if (!button || !tap) return;
    eng::Ref<MaouRoomBoxSelect> self(this);
    button->onClick.Set([self, phase, tap = std::move(tap)] {
        if (!self) return;
        const MaouRoom* room = self->RoomOf();
        if (!room || room->GetPhase() != phase) return;
        tap(self->m_iListNum);
        Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    });
}

void MaouRoomBoxSelect::SetEvent(Binding binding, Action tap) {
    EventClear();
    if (binding != Binding::Status) SetTap(PhaseOf(binding), std::move(tap));
    SetEventTriggerStatus();
}

void MaouRoomBoxSelect::SetEventBox(bool flag) {
    EventClear();
    // The bare this is reached only through SetTap's handler, which has tested its own Ref first.
    if (flag) SetTap(P::MaouRoomPhaseBox, [this](int) { OnClickBox(); });
}

void MaouRoomBoxSelect::OnClickBox() {
    MaouRoom* room = RoomOf();
    if (!room) return;
    // Nothing opens here: the box screen's ProcessBox sees the decision flag and opens the sheet
    // for the entry set on the next line.
    room->SetDecision(true);
    room->SetStatusObjects(room->BoxSeqAt(m_iListNum), -1);
}

void MaouRoomBoxSelect::OnPressStatus() {
    if (!CheckPhase(m_eOpenStatusList)) return;
    mIsPressed = true;
    nextTime = eng::Time::DeltaTime();
}

void MaouRoomBoxSelect::OnReleaseStatus() {
    if (!CheckPhase(m_eOpenStatusList)) return;
    mIsPressed = false;
    nextTime = 0.f;
}

void MaouRoomBoxSelect::Update() {
    if (!mIsPressed || !(CheckPhase(m_eOpenEditList) || CheckPhase(m_eOpenStatusList))) return;
    nextTime += eng::Time::DeltaTime();
    const TutorialManager* tutorial = TutorialManager::Instance();
    // The press itself counts one frame. With frames of 0.2 s the timer reads 0.2 at the press,
    // then 0.4, and at 0.6 it passes 0.5 and the sheet opens. Until the main tutorial ends, a long
    // press opens nothing.
    if (nextTime <= m_fInterval || (tutorial && !tutorial->IsEndMainTutorial())) return;
    // CheckPhase returned true above, which needs a room, so the pointer is not null here.
    MaouRoom* room = RoomOf();
    const P phase = room->GetPhase();
    room->SetPrevPhase(phase);
    room->UpdateStatusBackPhase(m_iListNum);
    room->SetStatusObjects(room->BoxSeqAt(m_iListNum), -1);
    room->EditStatusOpen();
    // Ending the press here keeps a finger still held down from opening the sheet again next
    // frame.
    mIsPressed = false;
    nextTime = 0.f;
}

}  // namespace Qel::Room
