/*
 * Keeps the state of one event and searches the lists the server sent for it. The master record is
 * a raw pointer into the table held beside it, so the two are set together. Dungeon and stage
 * lookups go from dungeon to stage and return pointers into the stored list, which last until
 * SetDungeonItems replaces it.
 */
#include "domain/Event.h"

#include "core/ConvertClass.h"

namespace Qel::Domain::Event {

namespace {
// Ids that do not parse read as 0, which no dungeon or stage uses.
int IdOf(const std::optional<std::string>& text) {
    return text ? ConvertClass::TryParseInt(*text) : 0;
}
}  // namespace

Event::Event(std::shared_ptr<const Data::Master::Csv::MasterCsvEvent> table, const Record* record,
             bool isClear) {
    SetEvent(std::move(table), record, isClear);
}

// Changes only the master data and the clear flag; land, bingo cards and dungeon list stay as they
// were. The record must not be null, because Data and EventId dereference it unchecked.
void Event::SetEvent(std::shared_ptr<const Data::Master::Csv::MasterCsvEvent> table,
                     const Record* record, bool isClear) {
    _table = std::move(table);
    // The old record may have died with the old table on the line above, so both assignments
    // belong together.
    _reord = record;
    IsClear = isClear;
}

void Event::UpdateBingoCardResponse(const BingoCard& card) {
    for (auto& held : _bingoCardResponse) {
        if (held.cardId == card.cardId) {
            held = card;
            return;
        }
    }
    // Appending can move the stored cards, so a pointer from GetBingoCardResponse must not be kept
    // across an update.
    _bingoCardResponse.push_back(card);
}

const Event::BingoCard* Event::GetBingoCardResponse(int cardId) const {
    for (const auto& held : _bingoCardResponse)
        if (held.cardId == cardId) return &held;
    return nullptr;
}

int Event::GetServerDungeonEventItemIndex(int dungeonId) const {
    // No list yet and no matching dungeon both give -1, the value that also stands for no
    // selection.
    if (!_dungeonItems) return -1;
    for (size_t i = 0; i < _dungeonItems->size(); ++i)
        if (IdOf((*_dungeonItems)[i].dungeonid) == dungeonId) return static_cast<int>(i);
    return -1;
}

const Event::DungeonItem* Event::GetServerDungeonEventItem(int dungeonId) const {
    const int index = GetServerDungeonEventItemIndex(dungeonId);
    return index < 0 ? nullptr : &(*_dungeonItems)[static_cast<size_t>(index)];
}

const Event::StageItem* Event::FindStage(const DungeonItem& dungeon, int stageId) {
    if (!dungeon.stagelist) return nullptr;
    for (const auto& stage : *dungeon.stagelist)
        if (IdOf(stage.stageid) == stageId) return &stage;
    return nullptr;
}

const Event::StageItem* Event::GetServerStageItem(int dungeonId, int stageId) const {
    const DungeonItem* dungeon = GetServerDungeonEventItem(dungeonId);
    return dungeon ? FindStage(*dungeon, stageId) : nullptr;
}

// The selection is a position in the list, not a dungeon id. Choosing an unknown dungeon stores
// -1, which ends here as null.
const Event::StageItem* Event::GetServerStageItem(int stageId) const {
    // The list may have been replaced by a shorter one since the dungeon was chosen.
    if (!_dungeonItems || _selectDungeonItemIndex < 0 ||
        _selectDungeonItemIndex >= static_cast<int>(_dungeonItems->size()))
        return nullptr;
    return FindStage((*_dungeonItems)[static_cast<size_t>(_selectDungeonItemIndex)], stageId);
}

}  // namespace Qel::Domain::Event
