// Composition as the room's phase machine sees it: entering (21, 22), the base choice (23),
// the bait choice (24, 25 after a status sheet), the panel (26), the confirmation of rare
// baits (27, its own screen), the request and its answer (28, 29), and the result
// presentation (30 to 32), after which the panel shows the grown base again.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/messages/SynthesisMessages.h"
#include "engine/Ref.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/MaouRoomScreens.h"

namespace eng {
class GameObject;
}
namespace Qel::Room {
class MaouRoomBox;
}
namespace Qel::UI {
class BoxObjData;
}

namespace Qel::Growth {

class MaouRoomCompose;

class MaouRoomComposeScreen final : public Room::MaouRoomScreen {
public:
    using Answer = API::Response::Synthesis::SynthesisReinforceExecApiResponse;
    static constexpr const char* kPanelTemplate = "Prefab/MaouRoom/MaouRoomCompose";
    static constexpr const char* kBoxWindowTemplate = "Prefab/MaouRoom/MaouRoomComposeBox";

    explicit MaouRoomComposeScreen(Room::MaouRoom& room);
    ~MaouRoomComposeScreen() override;
    static MaouRoomComposeScreen* Of(const Room::MaouRoom& room);

    void Register(Room::MaouRoomPhaseTable& table) override;
    void Initialize() override;
    void OnClose() override;
    // In the main tutorial the compose panel opens with its start button off, whichever way
    // it is reached: the lesson switches it on when it is the player's turn.
    void OnCrossFade(Room::MaouRoomPhasePanel panel) override;

    MaouRoomCompose& Compose() const { return *compose_; }

    // --- The room's operations of this screen ---
    void ComposeInit();
    void ComposeSelectMonsterOpen();
    void ComposePanelInit(int num);
    void ComposeSelectItemOpen(int index);
    void ComposeSelectBoxClose();
    // Start pressed: true when rare baits ask first (the confirmation fades in).
    bool CheckComposeRarity();
    void ComposeCheckClose();
    void SendComposeData();
    // The request's callback; null after a failure, whose error dialog retries.
    void EndApiSynthesisReinforceExec(const Answer* answer);
    bool IsEndComposeExec() const { return m_pComposeExecData.has_value(); }
    const std::optional<Answer>& ExecData() const { return m_pComposeExecData; }
    // The materials of the presentation: five, the filled slots first.
    void SetComposeDirectMaterial();
    void ResetCompose();

    // --- The buttons (each acts in its own phase only) ---
    void OnClickMonster();
    void OnClickItem(int index);
    void OnClickItemClear();
    void OnClickItemDecision();
    void OnClickCompose();
    void OnClickComposeYes();
    void OnClickComposeNo();

private:
    bool DefaultCheck(MaouRoomPhase phase, bool sound = true) const;
    Room::MaouRoomBox* Box() const;
    // The base and bait choices' marks, given each entry as its cell is bound.
    std::function<void(UI::BoxObjData&)> BaseMarks();
    std::function<void(UI::BoxObjData&)> BaitMarks();
    void ProcessBox(float elapsedMs);
    void ShowBulkWindow(bool shown);
    void BindButtons();
    void FillLessons();

    Room::MaouRoom& room_;
    std::unique_ptr<MaouRoomCompose> compose_;
    eng::Ref<eng::GameObject> panel_, boxWindow_;
    std::optional<Answer> m_pComposeExecData;
    // The answer's box lacked the base: the panel returns to the base choice.
    bool baseLost_ = false;
};

}  // namespace Qel::Growth
