// The parameter sheet as a screen of the room: it fades in over the current screen (19, then
// 20) and its close button or the back key fades it out to the phase it came from. The
// screens that fill it reach it through Of().
#pragma once

#include <memory>

#include "monster_room/MaouRoomScreens.h"

namespace Qel::Room {

class MaouRoom;
class MaouRoomParameter;

class MaouRoomParameterScreen final : public MaouRoomScreen {
public:
    // Binds the sheet under the parameter phase panel.
    explicit MaouRoomParameterScreen(MaouRoom& room);
    ~MaouRoomParameterScreen() override;
    static MaouRoomParameterScreen* Of(const MaouRoom& room);

    void Register(MaouRoomPhaseTable& table) override;
    void Initialize() override;

    // Closes the sheet: the lists scroll again, the sheet fades out to the previous phase.
    void EditParameterClose();
    MaouRoomParameter& Parameter() const { return *parameter_; }

private:
    MaouRoom& room_;
    std::unique_ptr<MaouRoomParameter> parameter_;
};

}  // namespace Qel::Room
