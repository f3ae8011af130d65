// The mission entity: the player's missions, their definitions and the rewards of the last
// receive, plus the recipe-hint and mission-text tables the mission screen reads.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "domain/MasterTableRef.h"
#include "domain/MissionData.h"
#include "masterdata/MasterCsvMissionText.h"
#include "masterdata/MasterCsvRecipeHint.h"

namespace Qel::Domain::Mission {

class MissionEntity {
public:
    bool HoldsMasterTables() const {
        return _masterCsvRecipeHint.IsHeld() && _masterCsvMissionText.IsHeld();
    }

    void SetMissions(const std::optional<std::vector<MissionDataResponse>>& records);
    void UpdateMissions(const std::optional<std::vector<MissionDataResponse>>& records);
    void SetReceiveFlg(int missionId, bool flg);
    MissionData* GetMission(int missionId) const;
    // Nothing before the first mission answer.
    MissionDataList* GetMissionListAll() const { return _missionList.get(); }

    // Builds the definitions once per entity; later calls keep them.
    void SetMasterMissions();
    std::vector<MasterMission> GetMasterMissionListAll() const;
    std::vector<MasterMission> GetMasterMissionList(int missionType) const;
    const MasterMission* GetMasterMission(int missionId) const;

    // An answer without rewards keeps the previous ones.
    void SetMissionRewards(const std::optional<std::vector<MissionRewardResponse>>& records);
    std::vector<MissionReward> GetMissionRewardListAll() const;
    const MissionReward* GetMissionReward(int missionId) const;

    std::vector<const Data::Master::Csv::MasterCsvRecipeHintRecord*> FindHintListFromMaster(
        int id) const;
    int GetHintDataNum() const;
    const Data::Master::Csv::MasterCsvMissionTextRecord* FindClearTextFromMaster(int id) const;
    int GetClearTextDataNum() const;

private:
    std::unique_ptr<MissionDataList> _missionList;
    std::unique_ptr<MasterMissionList> _masterMissionList;
    std::unique_ptr<MissionRewardList> _missionRewardList;
    QEL_MASTER_TABLE_REF(MasterCsvRecipeHint) _masterCsvRecipeHint;
    QEL_MASTER_TABLE_REF(MasterCsvMissionText) _masterCsvMissionText;
};

}  // namespace Qel::Domain::Mission
