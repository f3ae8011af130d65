// One open event: its master record, the clear flag the server reported, the land the
// player chose for it, its bingo card states and the server's dungeon list. The dungeon and
// stage lookups read the ids of the server's texts as integers.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "api/records/EventRecords.h"
#include "masterdata/MasterCsvEvent.h"

namespace Qel::Domain::Event {

class Event {
public:
    using Record = Data::Master::Csv::MasterCsvEventRecord;
    using DungeonItem = API::Response::Dungeon::ServerDungeonEventItem;
    using StageItem = API::Response::Dungeon::ServerStageItem;
    using BingoCard = API::Response::Bingo::BingoCardResponse;

    // The table is held with the record so a reload or pruning of the event table cannot
    // leave the record dangling.
    Event(std::shared_ptr<const Data::Master::Csv::MasterCsvEvent> table, const Record* record,
          bool isClear);

    void SetEvent(std::shared_ptr<const Data::Master::Csv::MasterCsvEvent> table,
                  const Record* record, bool isClear);
    const Record& Data() const { return *_reord; }
    int EventId() const { return _reord->eventId; }

    bool IsClear = false;
    int LandId = 0;
    void SetLandId(int landId) { LandId = landId; }

    void SetBingoCardResponse(const BingoCard& card) { _bingoCardResponse.push_back(card); }
    // Replaces the state of the same card, else appends.
    void UpdateBingoCardResponse(const BingoCard& card);
    const BingoCard* GetBingoCardResponse(int cardId) const;

    void SetDungeonItems(std::vector<DungeonItem> list) { _dungeonItems = std::move(list); }
    bool HasDungeonItems() const { return _dungeonItems.has_value(); }
    const DungeonItem* GetServerDungeonEventItem(int dungeonId) const;
    int GetServerDungeonEventItemIndex(int dungeonId) const;
    void SetSelectDungeon(int dungeonId) {
        _selectDungeonItemIndex = GetServerDungeonEventItemIndex(dungeonId);
    }
    int GetSelectDungeonIndex() const { return _selectDungeonItemIndex; }
    const StageItem* GetServerStageItem(int dungeonId, int stageId) const;
    // Within the selected dungeon.
    const StageItem* GetServerStageItem(int stageId) const;

private:
    static const StageItem* FindStage(const DungeonItem& dungeon, int stageId);

    std::shared_ptr<const Data::Master::Csv::MasterCsvEvent> _table;
    const Record* _reord = nullptr;
    std::vector<BingoCard> _bingoCardResponse;
    std::optional<std::vector<DungeonItem>> _dungeonItems;
    int _selectDungeonItemIndex = -1;
};

}  // namespace Qel::Domain::Event
