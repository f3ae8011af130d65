// The room's side of the status sheet: its two phases (opening, 11, and the sheet itself,
// 12), the choice of what it shows, the lock copied onto the box cell while it is open, and
// the repair of the material list it was opened from. The box, the selection lists and the
// party editor open it through the room (SetStatusObjects, then EditStatusOpen) or through
// OpenParty with a party record.
#pragma once

#include <memory>
#include <string>

#include "monster_room/MaouRoomScreens.h"
#include "monster_room/status/MaouRoomStatus.h"

namespace Qel::Room {

class MaouRoom;
class MaouRoomBox;

class MaouRoomStatusScreen final : public MaouRoomScreen {
public:
    explicit MaouRoomStatusScreen(MaouRoom& room);
    ~MaouRoomStatusScreen() override;
    void Register(MaouRoomPhaseTable& table) override;
    // The sheet made on the status phase panel.
    void Initialize() override;

    // The room's status screen, or null when none was made.
    static MaouRoomStatusScreen* Of(const MaouRoom& room);

    // A box entry by its box sequence as text (-1), or a party block (0..4, filled by the
    // party editor through OpenParty; nothing is chosen here for it).
    void SetStatusObjects(const std::string& boxseq, int num);
    // A party monster: the record stays the caller's while the sheet is open.
    void OpenParty(MaouRoomStatus::MonsterListClass* record);
    // A locked material is taken out of the list's choice when the sheet starts to close.
    void UpdateStatusBackBox();
    // A lock changed on the sheet shows on the entry's cell at once.
    void SetFavoriteImage();

    MaouRoomStatus& Sheet() { return *sheet_; }

private:
    MaouRoomBox* Box() const;
    void SetScroll(bool enabled);
    void ProcessStatus(float elapsedMs);

    MaouRoom& room_;
    std::unique_ptr<MaouRoomStatus> sheet_;
};

}  // namespace Qel::Room
