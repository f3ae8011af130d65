// A table that maps an int id straight to one text column, for the comment tables whose
// records exist only while a line is parsed. The text is kept as written (quotes and "\n"
// included); the screen that shows it cleans it.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "masterdata/MasterCsvParser.h"

namespace Qel::Data::Master::Csv {

template <class RecordT>
class MasterCsvIdTextTable {
public:
    using Record = RecordT;
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static constexpr int kMinFields = Record::kFieldCount;

    // The text of id; the empty text for 0 (no comment, even where the file has a row 0) and
    // for an id the table lacks.
    const std::string& Find(int textId) const {
        static const std::string kNone;
        if (textId == 0) return kNone;
        auto it = texts_.find(textId);
        return it == texts_.end() ? kNone : it->second;
    }
    int GetDataNum() const { return static_cast<int>(texts_.size()); }

    bool Parse(std::string_view text, std::string* error = nullptr) {
        texts_.clear();
        const bool ok = ParseMasterCsvLines(
            text, IS_EXISTENCE_COLUMN_NAME, kMinFields,
            [this](const MasterCsvRow& row, std::string& why) {
                Record r(row);
                if (texts_.emplace(r.textId, std::move(r.expectationText)).second) return true;
                why = "duplicate key " + std::to_string(r.textId);
                return false;
            },
            error);
        if (!ok) texts_.clear();
        return ok;
    }

private:
    std::unordered_map<int, std::string> texts_;
};

}  // namespace Qel::Data::Master::Csv
