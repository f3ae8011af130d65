// The rewards of one bingo card, by reward number.
#pragma once

#include <unordered_map>

#include "masterdata/MasterCsvBingoRewardRecord.h"

namespace Qel::Dmain {

class BingoRewardInfo {
public:
    using Record = Data::Master::Csv::MasterCsvBingoRewardRecord;

    explicit BingoRewardInfo(Record first) { AddRecord(std::move(first)); }
    // False when the card already has a reward with that number.
    bool AddRecord(Record record) {
        const int no = record.rewardNo;
        return records_.emplace(no, std::move(record)).second;
    }
    int GetRewardNum() const { return static_cast<int>(records_.size()); }
    const Record* Find(int rewardNo) const {
        auto it = records_.find(rewardNo);
        return it == records_.end() ? nullptr : &it->second;
    }

private:
    std::unordered_map<int, Record> records_;
};

}  // namespace Qel::Dmain
