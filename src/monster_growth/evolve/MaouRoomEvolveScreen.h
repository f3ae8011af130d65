// Evolution as a screen of the room: the evolve box (34, 35), the evolve panel (37) and the
// parameter sheet over it (42, 43), the confirmation (39), the request (40, 41), the
// cost-over window (47) and the result presentation (44 to 46, back to 35), with the home's
// Evolve lesson hooks.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "monster_growth/evolve/MaouRoomEvolve.h"
#include "monster_growth/evolve/MaouRoomEvolveCheck.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/MaouRoomScreens.h"
#include "monster_room/presentation/MaouRoomAnimManager.h"
#include "monster_room/status/MaouRoomStatus.h"

namespace Qel::Room {
class MaouRoomBox;
}

namespace Qel::Growth {

class MaouRoomEvolveScreen final : public Room::MaouRoomScreen {
public:
    explicit MaouRoomEvolveScreen(Room::MaouRoom& room);
    ~MaouRoomEvolveScreen() override;
    static MaouRoomEvolveScreen* Of(const Room::MaouRoom& room);

    void Register(Room::MaouRoomPhaseTable& table) override;
    void Initialize() override;
    void SetScrollEnabled(bool enabled) override;

    // Entering the evolve box and after every evolution.
    void EvolveInit();
    // A box cell chosen in the evolve box.
    void OnClickEvolve(int index);
    void EvolvePanelInit(int num);
    void UpdateEvolveCheck(int num);
    void SetEvolveMonsterItemObjects(int monsterID, int listNum);
    void SetHeroObject(const EvolveHero& hero);
    void SetItemObject(const EvolveItem& item);
    void SetEvoleDirectMaterial(int monsterID);
    void SetEvolveStatusObjects(bool baseFlag);
    bool IsEndEvolutionExec() const { return check_->IsEndApiSynthesisEvolutionExec(); }
    bool TutorialRunning() const;
    // The box's marking for the evolve box (its selection rule), cells held while the main
    // tutorial runs.
    void MarkBox(Room::MaouRoomBox& box);

    MaouRoomEvolve& Evolve() { return *evolve_; }
    MaouRoomEvolveCheck& Check() { return *check_; }
    MaouRoomEvolveCostOver& CostOver() { return *costOver_; }
    // The presentation's materials as the decision set them.
    const std::vector<Room::MonsterAnimResInfo>& DirectMaterials() const { return materials_; }

private:
    Room::MaouRoomBox* Box() const;
    uint32_t Power() const;
    void ProcessBoxLoading();
    void ProcessSendLoading();
    Room::MaouRoom::DirectStart DirectInit();
    void DirectResult();
    int BaseLevel() const;
    void HoldCellsForTheLesson(Room::MaouRoomBox& box);

    Room::MaouRoom& room_;
    std::unique_ptr<MaouRoomEvolve> evolve_;
    std::unique_ptr<MaouRoomEvolveCheck> check_;
    std::unique_ptr<MaouRoomEvolveCostOver> costOver_;
    std::vector<Room::MonsterAnimResInfo> materials_;
    std::string baseName_;
    bool evolveScrollOff_ = false;
    std::optional<int> knownMonsterBook_;
    // The record the status sheet shows while it is open.
    Room::MaouRoomStatus::MonsterListClass statusRecord_;
};

}  // namespace Qel::Growth
