// One data line of a master CSV file as a record's constructor sees it: the line's fields
// by column index with the lenient column rules (int, float, text, text with the "\n"
// escape). A row is a view into the file's text and lives only while the record is built.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ConvertClass.h"

namespace Qel::Data::Master::Csv {

class MasterCsvRow {
public:
    MasterCsvRow(const std::string_view* fields, int count, int lineNumber, int dataIndex)
        : fields_(fields), count_(count), lineNumber_(lineNumber), dataIndex_(dataIndex) {}

    int Size() const { return count_; }
    // The line's number in the file, counting from 1 with the header line included.
    int LineNumber() const { return lineNumber_; }
    // The position among the data lines, from 0 (the header line is not counted).
    int DataIndex() const { return dataIndex_; }

    // A column past the end of the line reads as an empty field; the table's minimum field
    // count makes that a failed load before any record sees it.
    std::string_view View(int column) const {
        return column >= 0 && column < count_ ? fields_[column] : std::string_view{};
    }
    int32_t Int(int column) const {
        // Short plain digit runs are nearly every int field: read them here, inline, and
        // leave signs, spaces and the range checks to the shared lenient rule.
        const std::string_view v = View(column);
        if (!v.empty() && v.size() <= 9) {
            int32_t n = 0;
            size_t i = 0;
            for (; i < v.size(); ++i) {
                const unsigned d = static_cast<unsigned char>(v[i]) - '0';
                if (d > 9) break;
                n = n * 10 + static_cast<int32_t>(d);
            }
            if (i == v.size()) return n;
        }
        return ConvertClass::TryParseInt(v);
    }
    float Float(int column) const { return ConvertClass::TryParseFloat(View(column)); }
    std::string Text(int column) const { return std::string(View(column)); }
    // For the text columns that a table marks for it: each backslash + 'n' becomes a line feed.
    std::string TextNl(int column) const;

private:
    const std::string_view* fields_;
    int count_;
    int lineNumber_;
    int dataIndex_;
};

inline std::string MasterCsvRow::TextNl(int column) const {
    std::string_view v = View(column);
    std::string out;
    out.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '\\' && i + 1 < v.size() && v[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(v[i]);
        }
    }
    return out;
}

}  // namespace Qel::Data::Master::Csv
