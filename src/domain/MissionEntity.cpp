/*
 * Keeps three lists that are absent at first and are built from server answers or from the mission
 * master. Reads test for the list or table first, so a read that comes too early gives null, an
 * empty vector or 0 instead of failing. The definition getters stay empty until SetMasterMissions
 * has run. The hint and text queries use none of these lists and ask their table reference again
 * on each call.
 */
#include "domain/MissionEntity.h"

namespace Qel::Domain::Mission {

void MissionEntity::SetMissions(const std::optional<std::vector<MissionDataResponse>>& records) {
    // The old list is destroyed here, so a pointer taken earlier from GetMissionListAll dangles
    // and must be fetched again.
    _missionList = std::make_unique<MissionDataList>(records);
}

void MissionEntity::UpdateMissions(const std::optional<std::vector<MissionDataResponse>>& records) {
    // The first answer becomes the list itself; later ones go to the existing object, which keeps
    // its address.
    if (!_missionList)
        SetMissions(records);
    else
        _missionList->UpdateMissions(records);
}

void MissionEntity::SetReceiveFlg(int missionId, bool flg) {
    // A flag that arrives before any list exists is dropped, not remembered.
    if (_missionList) _missionList->SetReceiveFlg(missionId, flg);
}

MissionData* MissionEntity::GetMission(int missionId) const {
    return _missionList ? _missionList->GetMission(missionId) : nullptr;
}

void MissionEntity::SetMasterMissions() {
    // The list comes from the master in force at the first call; a master that arrives later does
    // not rebuild it.
    if (_masterMissionList) return;
    _masterMissionList = std::make_unique<MasterMissionList>(
        Data::Master::Csv::MasterCsvManager::Instance().MasterCsvMission());
}

std::vector<MasterMission> MissionEntity::GetMasterMissionListAll() const {
    return _masterMissionList ? _masterMissionList->GetMasterMissionAll()
                              : std::vector<MasterMission>{};
}

std::vector<MasterMission> MissionEntity::GetMasterMissionList(int missionType) const {
    return _masterMissionList ? _masterMissionList->GetMasterMissionList(missionType)
                              : std::vector<MasterMission>{};
}

const MasterMission* MissionEntity::GetMasterMission(int missionId) const {
    return _masterMissionList ? _masterMissionList->GetMasterMission(missionId) : nullptr;
}

void MissionEntity::SetMissionRewards(
    const std::optional<std::vector<MissionRewardResponse>>& records) {
    // Absent and empty answers count alike. Any other answer replaces the whole list, so rewards
    // are not accumulated over several receives.
    if (!records || records->empty()) return;
    _missionRewardList = std::make_unique<MissionRewardList>(records);
}

std::vector<MissionReward> MissionEntity::GetMissionRewardListAll() const {
    return _missionRewardList ? _missionRewardList->GetMissionRewardAll()
                              : std::vector<MissionReward>{};
}

const MissionReward* MissionEntity::GetMissionReward(int missionId) const {
    return _missionRewardList ? _missionRewardList->GetMissionReward(missionId) : nullptr;
}

std::vector<const Data::Master::Csv::MasterCsvRecipeHintRecord*>
MissionEntity::FindHintListFromMaster(int id) const {
    const auto* table = _masterCsvRecipeHint.Get();
    return table ? table->FindList(id)
                 : std::vector<const Data::Master::Csv::MasterCsvRecipeHintRecord*>{};
}

int MissionEntity::GetHintDataNum() const {
    const auto* table = _masterCsvRecipeHint.Get();
    return table ? table->GetDataNum() : 0;
}

const Data::Master::Csv::MasterCsvMissionTextRecord* MissionEntity::FindClearTextFromMaster(
    int id) const {
    const auto* table = _masterCsvMissionText.Get();
    return table ? table->Find(id) : nullptr;
}

int MissionEntity::GetClearTextDataNum() const {
    const auto* table = _masterCsvMissionText.Get();
    return table ? table->GetDataNum() : 0;
}

}  // namespace Qel::Domain::Mission
