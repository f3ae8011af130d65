/*
 * Fills and searches the mission lists. Definitions are wrapped once from the master table, while
 * player states and rewards are copied from server records, where an absent list is treated as
 * nothing to add. Searches run through the vectors in order and return the first match.
 */
#include "domain/MissionData.h"

namespace Qel::Domain::Mission {

MasterMissionList::MasterMissionList(
    std::shared_ptr<const Data::Master::Csv::MasterCsvMission> table)
    : table_(std::move(table)) {
    if (!table_) return;
    for (const auto* record : table_->GetAll()) _masterMissions.emplace_back(record);
}

// The copies still point into the master table, so they must not outlive the last holder of it.
std::vector<MasterMission> MasterMissionList::GetMasterMissionList(int missionType) const {
    std::vector<MasterMission> list;
    for (const auto& m : _masterMissions)
        if (m.MissionType() == missionType) list.push_back(m);
    return list;
}

const MasterMission* MasterMissionList::GetMasterMission(int missionId) const {
    for (const auto& m : _masterMissions)
        if (m.MissionId() == missionId) return &m;
    return nullptr;
}

MissionDataList::MissionDataList(const std::optional<std::vector<MissionDataResponse>>& records) {
    if (!records) return;
    for (const auto& r : *records) _missions.emplace_back(r);
}

// A known mission is replaced whole, its receive flag included, and missions the records leave out
// stay as they were. As each record is searched for after the previous one was stored, a repeated
// id within one batch overwrites and is not added twice.
void MissionDataList::UpdateMissions(
    const std::optional<std::vector<MissionDataResponse>>& records) {
    if (!records) return;
    for (const auto& r : *records) {
        if (MissionData* held = GetMission(r.missionid))
            held->SetMission(r);
        else
            _missions.emplace_back(r);
    }
}

MissionData* MissionDataList::GetMission(int missionId) {
    for (auto& m : _missions)
        if (m.MissionID() == missionId) return &m;
    return nullptr;
}

// Does not stop at the first match, because the constructor keeps repeated ids as separate
// entries.
void MissionDataList::SetReceiveFlg(int missionId, bool flg) {
    for (auto& m : _missions)
        if (m.MissionID() == missionId) m.SetReceiveFlg(flg);
}

MissionRewardList::MissionRewardList(
    const std::optional<std::vector<MissionRewardResponse>>& records) {
    if (!records) return;
    for (const auto& r : *records) _missionRewards.emplace_back(r);
}

const MissionReward* MissionRewardList::GetMissionReward(int missionId) const {
    for (const auto& r : _missionRewards)
        if (r.MissionID() == missionId) return &r;
    return nullptr;
}

}  // namespace Qel::Domain::Mission
