// The bingo cards ("bingo.csv"), grouped by event.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "masterdata/BingoCardInfo.h"

namespace Qel::Data::Master::Csv {

class MasterCsvBingo final {
public:
    using Record = MasterCsvBingoRecord;
    static constexpr std::string_view kTableName = "MasterCsvBingo";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static constexpr int kMinFields = Record::kFieldCount;

    const Dmain::BingoCardInfo* FindCardInfo(int eventId) const;
    const Record* Find(int eventId, int cardId) const;
    // 0 for an event the table lacks: the bingo screens ask for what the server's answer
    // names, and master data older than that answer must not stop the screen.
    int GetDataNum(int eventId) const;

    bool Parse(std::string_view text, std::string* error = nullptr);

private:
    std::unordered_map<int, Dmain::BingoCardInfo> bingoCardInfos_;
};

}  // namespace Qel::Data::Master::Csv
