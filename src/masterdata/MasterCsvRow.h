// One data line of a master CSV file as a record's constructor sees it: the line's fields
// by column index with the lenient column rules (int, float, text, text with the "\n"
// escape). A row is a view into the file's text and lives only while the record is built.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/ConvertClass.h"
#include "masterdata/MasterText.h"

namespace Qel::Data::Master::Csv {

class MasterCsvRow {
public:
    // Long texts are kept in arena when one is given (a table's own records), else each in
    // a heap block.
    MasterCsvRow(const std::string_view* fields, int count, int lineNumber, int dataIndex,
                 MasterTextArena* arena = nullptr)
        : fields_(fields),
          count_(count),
          lineNumber_(lineNumber),
          dataIndex_(dataIndex),
          arena_(arena) {}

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
    [[gnu::always_inline]] int32_t Int(int column) const {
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
    float Float(int column) const;
    MasterText Text(int column) const {
        return arena_ ? arena_->Make(View(column)) : MasterText(View(column));
    }
    // For the text columns that a table marks for it: each backslash + 'n' becomes a line feed.
    MasterText TextNl(int column) const;

private:
    const std::string_view* fields_;
    int count_;
    int lineNumber_;
    int dataIndex_;
    MasterTextArena* arena_;
};

inline float MasterCsvRow::Float(int column) const {
    // The tables' fractions are short ("1.25", "0.8"): up to seven digits make an exact float
    // and a power of ten up to 10^6 is exact too, so one IEEE division gives the correctly
    // rounded value, the same float the lenient rule's full conversion returns.
    const std::string_view v = View(column);
    if (!v.empty() && v.size() <= 8) {
        uint32_t m = 0;
        uint32_t scale = 1;
        int digits = 0;
        bool point = false;
        size_t i = 0;
        for (; i < v.size(); ++i) {
            const unsigned d = static_cast<unsigned char>(v[i]) - '0';
            if (d <= 9) {
                m = m * 10 + d;
                ++digits;
                if (point) scale *= 10;
            } else if (v[i] == '.' && !point && digits > 0) {
                point = true;
            } else {
                break;
            }
        }
        if (i == v.size() && digits <= 7 && !(point && scale == 1))
            return static_cast<float>(m) / static_cast<float>(scale);
    }
    return ConvertClass::TryParseFloat(v);
}

inline MasterText MasterCsvRow::TextNl(int column) const {
    const std::string_view v = View(column);
    size_t at = v.find('\\');
    if (at == std::string_view::npos) return Text(column);  // most texts hold no escape
    // The text only shrinks: write it unescaped into room for the escaped length.
    std::string heap;
    char local[MasterText::kInlineCapacity + 1];
    char* out = v.size() <= MasterText::kInlineCapacity ? local
                : arena_                                ? arena_->Begin(v.size())
                                                        : (heap.resize(v.size()), heap.data());
    size_t n = 0;
    size_t from = 0;
    for (; at != std::string_view::npos; at = v.find('\\', at)) {
        if (at + 1 < v.size() && v[at + 1] == 'n') {
            std::memcpy(out + n, v.data() + from, at - from);
            n += at - from;
            out[n++] = '\n';
            from = at + 2;
            at += 2;
        } else {
            ++at;
        }
    }
    std::memcpy(out + n, v.data() + from, v.size() - from);
    n += v.size() - from;
    if (out == local || out == heap.data()) return MasterText(std::string_view(out, n));
    return arena_->Finish(out, n);
}

}  // namespace Qel::Data::Master::Csv
