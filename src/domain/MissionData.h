// The mission model's records: the mission definitions wrapped from the master table, the
// player's mission states as the server reports them, and the rewards of the last receive.
// The lists keep the server's records; the receive flag is the one state the client writes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/records/MissionRecords.h"
#include "masterdata/MasterCsvMission.h"

namespace Qel::Domain::Mission {

using API::Response::Mission::MissionDataResponse;
using API::Response::Mission::MissionRewardResponse;

// A thin view of one master record. It stores only the pointer, so copying is cheap, but the
// record must be non-null and must live as long as the view does, since the getters read through
// it unchecked.
class MasterMission {
public:
    using Record = Data::Master::Csv::MasterCsvMissionRecord;
    explicit MasterMission(const Record* record) : _masterMission(record) {}

    int MissionId() const { return _masterMission->missionId; }
    int MissionType() const { return _masterMission->missionType; }
    int EventId() const { return _masterMission->eventId; }
    const Data::Master::Csv::MasterText& MissionText() const { return _masterMission->missionText; }
    int ConditionId() const { return _masterMission->conditionId; }
    // The first of three condition values; the record numbers it 1, while the getter has no
    // number.
    int ConditionValue() const { return _masterMission->conditionValue1; }
    int ConditionValue2() const { return _masterMission->conditionValue2; }
    int ConditionValue3() const { return _masterMission->conditionValue3; }
    int ItemKind() const { return _masterMission->itemKind; }
    int ItemId() const { return _masterMission->itemId; }
    int ItemNum() const { return _masterMission->itemNum; }
    // The table holds a number: anything above 0 is on, while 0 and negative values are off.
    bool EffectFlg() const { return _masterMission->effectFlag > 0; }
    const Data::Master::Csv::MasterText& EffectImage() const { return _masterMission->effectImage; }

private:
    const Record* _masterMission;
};

// Pairs the wrapped records with the table they point into. A copied list shares that table, so
// the pointers in its wrappers stay valid as well.
class MasterMissionList {
public:
    // Holds the table so a later reload cannot pull the records from under the list.
    explicit MasterMissionList(std::shared_ptr<const Data::Master::Csv::MasterCsvMission> table);

    const std::vector<MasterMission>& GetMasterMissionAll() const { return _masterMissions; }
    std::vector<MasterMission> GetMasterMissionList(int missionType) const;
    // Points into this list's own vector, so it is good only as long as the list is; null when no
    // mission has the id.
    const MasterMission* GetMasterMission(int missionId) const;

private:
    // Not read after construction, but it must stay: it is what keeps the record pointers in
    // _masterMissions valid.
    std::shared_ptr<const Data::Master::Csv::MasterCsvMission> table_;
    std::vector<MasterMission> _masterMissions;
};

// The player's state of one mission, kept as an own copy of the server's record, so it does not
// depend on the response it came from.
class MissionData {
public:
    explicit MissionData(MissionDataResponse record) : _mission(std::move(record)) {}

    int MissionID() const { return _mission.missionid; }
    // Handed out as the optional itself, so callers can tell a value the server left out from an
    // empty one.
    const std::optional<std::string>& Value() const { return _mission.value; }
    bool ClearFlg() const { return _mission.clearflg > 0; }
    bool ReceiveFlg() const { return _mission.receiveflg > 0; }
    // Keeps the record's number form, writing 1 or 0, so ReceiveFlg and readers of Record() see
    // the same state.
    void SetReceiveFlg(bool flg) { _mission.receiveflg = flg ? 1 : 0; }
    // Overwrites everything, including a receive flag set by the client.
    void SetMission(MissionDataResponse record) { _mission = std::move(record); }
    const MissionDataResponse& Record() const { return _mission; }

private:
    MissionDataResponse _mission;
};

// Missions stay in the order they first arrived: an update changes an entry in place, and new ones
// go to the end.
class MissionDataList {
public:
    explicit MissionDataList(const std::optional<std::vector<MissionDataResponse>>& records);

    // Known ids take the new record, new ids are appended.
    void UpdateMissions(const std::optional<std::vector<MissionDataResponse>>& records);
    // Gives write access to the entry in the list, or null for an unknown id. Do not keep the
    // pointer across UpdateMissions, since appending may move the entries.
    MissionData* GetMission(int missionId);
    const std::vector<MissionData>& GetMissions() const { return _missions; }
    // Every entry with that id.
    void SetReceiveFlg(int missionId, bool flg);

private:
    std::vector<MissionData> _missions;
};

// A read-only copy of one reward record; it has no setters, so it stays as received.
class MissionReward {
public:
    explicit MissionReward(MissionRewardResponse record) : _missionReward(record) {}
    int MissionID() const { return _missionReward.missionid; }
    int ItemID() const { return _missionReward.itemid; }
    int ItemKind() const { return _missionReward.itemkind; }
    int ItemNum() const { return _missionReward.itemnum; }
    int NewCollection() const { return _missionReward.newcollection; }
    int Plus() const { return _missionReward.plus; }

private:
    MissionRewardResponse _missionReward;
};

// Filled once by the constructor and without an update method, so the rewards of another receive
// need a new list. Absent records give an empty one.
class MissionRewardList {
public:
    explicit MissionRewardList(const std::optional<std::vector<MissionRewardResponse>>& records);
    const std::vector<MissionReward>& GetMissionRewardAll() const { return _missionRewards; }
    // Gives only the first reward of the mission, or null; when a mission may bring several, go
    // through GetMissionRewardAll.
    const MissionReward* GetMissionReward(int missionId) const;

private:
    std::vector<MissionReward> _missionRewards;
};

}  // namespace Qel::Domain::Mission
