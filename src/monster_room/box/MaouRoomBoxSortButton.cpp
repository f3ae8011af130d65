/*
 * Steps the saved sort type or sort order on a click and has the box sorted again through the
 * callback given to Init. One class serves both buttons: the layout's ButtonType picks the
 * handler, and the handlers differ only in the setting, step and modulo they pass to Step. Init
 * has to come before ChangeEventOrder, which does nothing without a room.
 */
#include "monster_room/box/MaouRoomBoxSortButton.h"

#include <algorithm>

#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "monster_room/MaouRoom.h"
#include "ui/ScreenServices.h"

namespace Qel::Room {

void MaouRoomBoxSortButton::DescribeProperties(eng::PropertyTable& t) {
    t.Value("ButtonType", &MaouRoomBoxSortButton::buttonType_);
}

eng::ui::Label* MaouRoomBoxSortButton::TextLabel() const {
    return Owner().GetComponentInChildren<eng::ui::Label>(true);
}

void MaouRoomBoxSortButton::Init(MaouRoom* room, std::function<void()> resort) {
    room_ = room;
    resort_ = std::move(resort);
    // This replaces a handler chosen by ChangeEventOrder, so a second Init needs that call after
    // it again.
    Bind(ButtonType() == Type::Type ? &MaouRoomBoxSortButton::OnClickBoxType
                                    : &MaouRoomBoxSortButton::OnClickBoxOrder);
}

void MaouRoomBoxSortButton::ChangeEventOrder(MaouRoomBoxSort::OrderType order) {
    if (ButtonType() != Type::Order || !room_) return;
    Bind(order == MaouRoomBoxSort::OrderType::Other
             ? &MaouRoomBoxSortButton::OnClickBoxOrderMonster
             : &MaouRoomBoxSortButton::OnClickBoxOrder);
}

void MaouRoomBoxSortButton::Bind(void (MaouRoomBoxSortButton::*handler)()) {
    if (auto* button = Owner().GetComponent<eng::ui::Button>())
        button->onClick.Set([this, handler] { (this->*handler)(); });
}

bool MaouRoomBoxSortButton::CheckPhase() const {
    const MaouRoom* room = room_.Get();
    return room &&
           std::find(m_eOpenList.begin(), m_eOpenList.end(), room->GetPhase()) != m_eOpenList.end();
}

// A click outside the listed phases changes nothing and makes no sound. Without save data nothing
// is stored, but the box is still sorted and the sound played.
void MaouRoomBoxSortButton::Step(bool type, int by, int modulo) {
    if (!CheckPhase()) return;
    if (GlobalVariable* global = GlobalVariable::Instance()) {
        // A stored value out of range steps from the first.
        const int now = type ? static_cast<int>(MaouRoomBoxSort::CurrentSortType())
                             : static_cast<int>(MaouRoomBoxSort::CurrentSortOrder());
        // The modulo wraps the setting. With four orders, a step of 2 takes 1 to 3 and then (3 +
        // 2) % 4 back to 1, so only two of them alternate.
        const int next = (now + by) % modulo;
        if (type)
            global->SetBoxSortType(next);
        else
            global->SetBoxSortOrder(next);
    }
    if (resort_) resort_();
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

void MaouRoomBoxSortButton::OnClickBoxType() {
    Step(true, 1, static_cast<int>(MaouRoomBoxSort::SortType::Max));
}

void MaouRoomBoxSortButton::OnClickBoxOrder() {
    Step(false, 1, static_cast<int>(MaouRoomBoxSort::SortOrder::Max));
}

void MaouRoomBoxSortButton::OnClickBoxOrderMonster() {
    Step(false, 2, static_cast<int>(MaouRoomBoxSort::SortOrder::Max));
}

}  // namespace Qel::Room
