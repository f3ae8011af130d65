/*
 * Fills the bingo card table from CSV text and answers lookups by event and card. Parse sorts the
 * rows into one card group per event; the lookups all go through FindCardInfo, so an event the
 * table lacks ends as null or 0. The returned pointers point into the map, and the next Parse
 * invalidates them.
 */
#include "masterdata/MasterCsvBingo.h"

#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvParser.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvBingo, LoadMasterCsvBingo);

const Dmain::BingoCardInfo* MasterCsvBingo::FindCardInfo(int eventId) const {
    auto it = bingoCardInfos_.find(eventId);
    return it == bingoCardInfos_.end() ? nullptr : &it->second;
}

const MasterCsvBingoRecord* MasterCsvBingo::Find(int eventId, int cardId) const {
    const auto* info = FindCardInfo(eventId);
    return info ? info->Find(cardId) : nullptr;
}

int MasterCsvBingo::GetDataNum(int eventId) const {
    const auto* info = FindCardInfo(eventId);
    return info ? info->GetCardNum() : 0;
}

bool MasterCsvBingo::Parse(std::string_view text, std::string* error) {
    // A second Parse replaces the earlier content; nothing is merged.
    bingoCardInfos_.clear();
    const bool ok = ParseMasterCsvLines(
        text, IS_EXISTENCE_COLUMN_NAME, kMinFields,
        [this](const MasterCsvRow& row, std::string& why) {
            Record r(row);
            // The ids are copied out first because r is moved away below, while the duplicate
            // message still needs them.
            const int eventId = r.eventId, cardId = r.cardId;
            auto it = bingoCardInfos_.find(eventId);
            if (it == bingoCardInfos_.end()) {
                // The first row of an event creates its group; later rows join it through
                // AddRecord.
                bingoCardInfos_.emplace(eventId, Dmain::BingoCardInfo(std::move(r)));
                return true;
            }
            if (it->second.AddRecord(std::move(r))) return true;
            why =
                "duplicate card " + std::to_string(cardId) + " of event " + std::to_string(eventId);
            return false;
        },
        error);
    // A failed parse leaves the table empty, not holding the rows read before the error.
    if (!ok) bingoCardInfos_.clear();
    return ok;
}

}  // namespace Qel::Data::Master::Csv
