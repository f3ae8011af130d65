/*
 * Fills the bingo reward table from CSV text and answers lookups by card and reward number. Parse
 * gathers the rows into one reward group per card, and Find and GetRewardNum reach a group through
 * FindRewardInfo. Pointers handed out point into the map and do not survive another Parse.
 */
#include "masterdata/MasterCsvBingoReward.h"

#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvParser.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvBingoReward, LoadMasterCsvBingoReward);

const Dmain::BingoRewardInfo* MasterCsvBingoReward::FindRewardInfo(int cardId) const {
    auto it = rewardInfos_.find(cardId);
    return it == rewardInfos_.end() ? nullptr : &it->second;
}

const MasterCsvBingoRewardRecord* MasterCsvBingoReward::Find(int cardId, int rewardNo) const {
    const auto* info = FindRewardInfo(cardId);
    return info ? info->Find(rewardNo) : nullptr;
}

int MasterCsvBingoReward::GetRewardNum(int cardId) const {
    const auto* info = FindRewardInfo(cardId);
    return info ? info->GetRewardNum() : 0;
}

bool MasterCsvBingoReward::Parse(std::string_view text, std::string* error) {
    // Old groups go first, or rows of a reloaded file would collide with themselves as duplicates.
    rewardInfos_.clear();
    const bool ok = ParseMasterCsvLines(
        text, IS_EXISTENCE_COLUMN_NAME, kMinFields,
        [this](const MasterCsvRow& row, std::string& why) {
            Record r(row);
            // Copied before r is moved from, for use in the duplicate message.
            const int cardId = r.cardId, no = r.rewardNo;
            auto it = rewardInfos_.find(cardId);
            if (it == rewardInfos_.end()) {
                rewardInfos_.emplace(cardId, Dmain::BingoRewardInfo(std::move(r)));
                return true;
            }
            // Only a repeated reward number within the same card is refused; two cards may both
            // have reward 1.
            if (it->second.AddRecord(std::move(r))) return true;
            why = "duplicate reward " + std::to_string(no) + " of card " + std::to_string(cardId);
            return false;
        },
        error);
    // Rows accepted before the failing one are dropped too, so a table is either whole or empty.
    if (!ok) rewardInfos_.clear();
    return ok;
}

}  // namespace Qel::Data::Master::Csv
