// The cards of one bingo event, by card id and in file order.
#pragma once

#include <unordered_map>
#include <vector>

#include "masterdata/MasterCsvBingoRecord.h"

namespace Qel::Dmain {

class BingoCardInfo {
public:
    using Record = Data::Master::Csv::MasterCsvBingoRecord;

    explicit BingoCardInfo(Record first) { AddRecord(std::move(first)); }
    // False when the event already has a card with that id.
    bool AddRecord(Record record) {
        if (!index_.emplace(record.cardId, GetCardNum()).second) return false;
        records_.push_back(std::move(record));
        return true;
    }
    int GetCardNum() const { return static_cast<int>(records_.size()); }
    const Record* Find(int cardId) const {
        auto it = index_.find(cardId);
        return it == index_.end() ? nullptr : &records_[static_cast<size_t>(it->second)];
    }
    const Record* FindByIndex(int index) const {
        return index >= 0 && index < GetCardNum() ? &records_[static_cast<size_t>(index)] : nullptr;
    }

private:
    std::vector<Record> records_;  // in the order the cards were added
    std::unordered_map<int, int> index_;
};

}  // namespace Qel::Dmain
