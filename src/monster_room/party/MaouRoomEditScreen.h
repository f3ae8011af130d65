// The party editor as the room's phase machine sees it: entering (8, 9: the party list
// downloaded when the box changed, else the edited copy shown again), the editor (10), the
// member change (14 to 18: candidates of the slot's block level within the cost limit, the
// confirmation, the request and its answer). The status sheet (11, 12) and the name entry
// (13) are other screens'.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "api/messages/BoxMessages.h"
#include "engine/Ref.h"
#include "monster_room/MaouRoomScreens.h"

namespace eng {
class GameObject;
}
namespace Qel::UI {
class BoxObjData;
}

namespace Qel::Room {

class MaouRoom;
class MaouRoomBox;
class MaouRoomEdit;
class MaouRoomEditCheck;

class MaouRoomEditScreen final : public MaouRoomScreen {
public:
    using PartyList = API::Response::Box::PartyListApiResponse;

    // Builds the pages on the edit panel and the confirmation on the box panel.
    explicit MaouRoomEditScreen(MaouRoom& room);
    ~MaouRoomEditScreen() override;
    // The room's edit screen, if it has one.
    static MaouRoomEditScreen* Of(const MaouRoom& room);

    void Register(MaouRoomPhaseTable& table) override;
    void Initialize() override;
    void OnClose() override;
    void SetScrollEnabled(bool enabled) override;
    void SetPartyScroll(bool enabled) override;

    MaouRoomEdit* Edit() const { return edit_.get(); }
    MaouRoomEditCheck* Check() const { return check_.get(); }
    // The held party list answer (none while one downloads).
    const std::optional<PartyList>& GetResultPartyData() const { return party_; }
    // The held record of a party's member in a slot, for the status sheet, which writes a
    // lock back into it; null when the list lacks it.
    API::ResponseParam::MonsterListClass* MemberRecord(int party, int slot);
    void EndApiPartyList(const PartyList* answer);
    // The held list's entry of the page on show (null without one), and its new name.
    const API::Response::Box::PartyListClass* CurrentParty() const;
    void SetCurrentPartyName(const std::string& name);
    void EndApiPartyMemberChange(bool answered);

    // The box entry of the monster in the slot being edited (none when the box lacks it).
    UI::BoxObjData* GetMonsterData() const;
    // Party flags after a member change, then the page follows the answer.
    void ResetBoxList(int newIndex);
    // Marks which box entries may join the slot.
    void EditChangeInit();
    // A slot tap: the slot's monster on the confirmation's before card.
    void ShowCurrentMember();
    // A candidate tapped in the box: the pending change and the after card.
    void OnCandidate(int index);

private:
    MaouRoomBox* Box() const;
    void DownloadPartyData();
    void ProcessLoading();
    void PartyInit();
    void ProcessEdit();
    void StartChange();
    void ProcessChange(float elapsedMs);
    void ProcessCheck();
    void SendPartyMemberChange();
    void ShowEditBox(bool shown);

    MaouRoom& room_;
    std::unique_ptr<MaouRoomEdit> edit_;
    std::unique_ptr<MaouRoomEditCheck> check_;
    // The box panel's party-change window that holds the confirmation.
    eng::Ref<eng::GameObject> m_upEditBox;
    std::optional<PartyList> party_;
};

}  // namespace Qel::Room
