// The bingo rewards ("bingo_reward.csv"), grouped by card.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "masterdata/BingoRewardInfo.h"

namespace Qel::Data::Master::Csv {

class MasterCsvBingoReward final {
public:
    using Record = MasterCsvBingoRewardRecord;
    static constexpr std::string_view kTableName = "MasterCsvBingoReward";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static constexpr int kMinFields = Record::kFieldCount;

    const Dmain::BingoRewardInfo* FindRewardInfo(int cardId) const;
    const Record* Find(int cardId, int rewardNo) const;
    // 0 for a card the table lacks (see MasterCsvBingo::GetDataNum).
    int GetRewardNum(int cardId) const;

    bool Parse(std::string_view text, std::string* error = nullptr);

private:
    std::unordered_map<int, Dmain::BingoRewardInfo> rewardInfos_;
};

}  // namespace Qel::Data::Master::Csv
