// The box screen: the whole box in one grid with the player's sort and every filter on,
// entered from the menu's Box entry or when the room opens for the box. Phases: entering
// (77), building once a box answer is held (78), the screen itself (79).
#pragma once

#include "monster_room/MaouRoomScreens.h"

namespace Qel::Room {

class MaouRoom;
class MaouRoomBox;

class MaouRoomBoxScreen final : public MaouRoomScreen {
public:
    explicit MaouRoomBoxScreen(MaouRoom& room) : room_(room) {}
    void Register(MaouRoomPhaseTable& table) override;
    // The box lesson stops the list's scrolling and its end starts it again.
    void SetScrollEnabled(bool enabled) override;

    // Every entry's box-screen look: markers reset, greyed entries kept off, the rest on.
    void BoxInit();
    // The screen built from the held answer and faded in (the box lesson first, once).
    void Build();
    // Shows or hides the shop and convert buttons.
    void SetBoxOnlyButtons(bool shown);

private:
    MaouRoomBox* Box() const;
    void ProcessBox(float elapsedMs);

    MaouRoom& room_;
};

}  // namespace Qel::Room
