/*
 * Binds the click at init so that the button hands its filter type to the stored callback and then
 * plays the OK sound. The type is a plain int set from the layout, cast to the enum when it is
 * read.
 */
#include "monster_room/box/MaouRoomBoxFilterButton.h"

#include "engine/GameObject.h"
#include "engine/ui/EventListener.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"

namespace Qel::Room {

void MaouRoomBoxFilterButton::DescribeProperties(eng::PropertyTable& t) {
    MenuButton::DescribeProperties(t);
    t.Value("_filterType", &MaouRoomBoxFilterButton::_filterType);
}

void MaouRoomBoxFilterButton::_Init() {
    // The click is the filter's, not the menu button's.
    eng::Ref<MaouRoomBoxFilterButton> self(this);
    // The Ref is tested at click time, so a click that finds the component gone does nothing.
    eng::ui::EventListener::Get(Owner()).onClick.Set([self](eng::GameObject&) {
        if (self) self->OnClickButton();
    });
    const TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial && !tutorial->IsEndMainTutorial()) SetEnableTouch(false);
}

void MaouRoomBoxFilterButton::OnClickButton() {
    if (onSwitch_) onSwitch_(FilterType());
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

}  // namespace Qel::Room
