// The base of the master tables: records kept in file order (so FindByIndex is a direct
// access) with a hash index from key to position (so Find is constant time). A table is
// built whole from one file's text and never changed after; the manager swaps tables.
//
// How to write a table (MasterCsvLand.h / MasterCsvLand.cpp is the pattern to copy):
//
//   1. The record: a struct named after the table plus Record, with
//        static constexpr int kFieldCount = <highest column it reads + 1>;
//        explicit MasterCsvLandRecord(const MasterCsvRow& row);
//      and one field per column, named as the column (`landId`, `landName`; text columns
//      are `MasterText`, which keeps short texts in place and long ones in the table). The
//      constructor reads columns by index: row.Int(i), row.Float(i), row.Text(i), and
//      row.TextNl(i) for the text columns that take the "\n" escape. Nothing else.
//   2. The table: `class MasterCsvLand final : public MasterCsvTable<MasterCsvLand,
//      MasterCsvLandRecord, int>` with
//        static constexpr std::string_view kTableName = "MasterCsvLand";
//        static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;   // first line is a header
//        static Key KeyOf(const Record& r, const MasterCsvRow& row) { return r.landId; }
//      The key type is `int`, `std::string` (a text key, found by string_view) or
//      `MasterCsvCompositeKey<N>` (several int columns in the table's order, the same
//      identity as the "a_b_c" key text); a line-number key returns row.DataIndex()
//      (+1 when the table counts from 1). Extra lookups of the table's own go here too;
//      a table that adds its own Find overload writes `using MasterCsvTable::Find;` so
//      the common one stays visible.
//   3. The registration: in MasterCsvLand.cpp one line,
//        QEL_MASTER_CSV_LOADER(MasterCsvLand, LoadMasterCsvLand)
//      which defines the manager's loader and checks the table against its entry in
//      MasterCsvCatalog.h (header flag and minimum field count must agree).
//   4. Tests in tests/masterdata/MasterCsvLand_test.cpp: a small CSV fixture per
//      behaviour of the table (its key, its escaped columns, its own lookups); the common
//      rules are tested once, for all tables, in MasterCsvTable_test.cpp.
//
// Tables that group records (by event or card) or map keys to texts keep their own
// containers but parse with ParseMasterCsvLines and offer the same Parse contract.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "masterdata/MasterCsvAllocator.h"
#include "masterdata/MasterCsvParser.h"
#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

// A key of several int columns. Equal exactly when the "a_b_c" key texts are equal, since
// the decimal forms of ints never hold the "_".
template <int N>
struct MasterCsvCompositeKey {
    std::array<int32_t, N> parts{};

    bool operator==(const MasterCsvCompositeKey&) const = default;
    // The key text: decimal parts joined with "_" (1_2_10).
    std::string Text() const {
        std::string s;
        for (int i = 0; i < N; ++i) {
            if (i) s.push_back('_');
            s += std::to_string(parts[i]);
        }
        return s;
    }
};

namespace detail {

template <class K>
struct IsCompositeKey : std::false_type {
    static constexpr int size = 0;  // read only beside value; clang evaluates both
};
template <int N>
struct IsCompositeKey<MasterCsvCompositeKey<N>> : std::true_type {
    static constexpr int size = N;
};

inline uint64_t HashKey(int32_t k) {
    return static_cast<uint32_t>(k);
}
inline uint64_t HashKey(std::string_view k) {
    return std::hash<std::string_view>{}(k);
}
inline uint64_t HashKey(const std::string& k) {
    return HashKey(std::string_view(k));
}
template <int N>
uint64_t HashKey(const MasterCsvCompositeKey<N>& k) {
    uint64_t h = 0;
    for (int32_t p : k.parts) h = (h ^ static_cast<uint32_t>(p)) * 0x100000001B3ull + 0x9E37;
    return h;
}
inline std::string KeyText(int32_t k) {
    return std::to_string(k);
}
inline std::string KeyText(const std::string& k) {
    return "\"" + k + "\"";
}
template <int N>
std::string KeyText(const MasterCsvCompositeKey<N>& k) {
    return k.Text();
}

}  // namespace detail

template <class Derived, class RecordT, class KeyT>
class MasterCsvTable {
public:
    using Record = RecordT;
    using Key = KeyT;
    using Records = std::vector<Record, MasterCsvAllocator<Record>>;
    static constexpr int kMinFields = Record::kFieldCount;

    // The number of records.
    int GetDataNum() const { return static_cast<int>(records_.size()); }
    // The record at position index (from 0) in file order; nothing when out of range.
    const Record* FindByIndex(int index) const {
        return index >= 0 && index < GetDataNum() ? &records_[static_cast<size_t>(index)] : nullptr;
    }
    // Every record in file order, for callers that walk the table.
    const Records& GetRecords() const { return records_; }

    // The record under a key; nothing when the key is absent.
    const Record* Find(int32_t key) const requires std::is_same_v<Key, int> { return FindKey(key); }
    const Record* Find(std::string_view key) const requires std::is_same_v<Key, std::string> {
        return FindKey(key);
    }
    // Composite keys take their parts as separate ints, in the table's key order.
    template <class... Parts>
    requires(detail::IsCompositeKey<Key>::value &&
             sizeof...(Parts) == detail::IsCompositeKey<Key>::size &&
             (std::is_convertible_v<Parts, int32_t> &&
              ...)) const Record* Find(Parts... parts) const {
        return FindKey(Key{{static_cast<int32_t>(parts)...}});
    }

    // Builds the table from the whole text of its file. On false the table is left empty
    // and error names the line that failed; the manager keeps its previous table then.
    bool Parse(std::string_view text, std::string* error = nullptr) {
        records_.clear();
        keys_.clear();
        texts_.Reset();
        // One pass to size everything, so the records never move while the index is built.
        const size_t lines = CountLineFeeds(text) + 1;
        records_.reserve(lines);
        keys_.reserve(lines);
        size_t cap = 8;
        while (cap < lines * 2) cap <<= 1;
        slots_.assign(cap, 0);
        shift_ = 64 - Log2(cap);

        const bool ok = ParseMasterCsvLines(
            text, Derived::IS_EXISTENCE_COLUMN_NAME, kMinFields,
            [this](const MasterCsvRow& row, std::string& why) {
                records_.emplace_back(row);
                Key key = Derived::KeyOf(records_.back(), row);
                if (!Insert(std::move(key), static_cast<int32_t>(records_.size()))) {
                    why = "duplicate key " + detail::KeyText(keys_.back());
                    return false;
                }
                return true;
            },
            error, &texts_);
        if (!ok) {
            records_.clear();
            keys_.clear();
            slots_.clear();
            texts_.Reset();
        }
        return ok;
    }

protected:
    template <class K>
    const Record* FindKey(const K& key) const {
        if (slots_.empty()) return nullptr;
        const size_t mask = slots_.size() - 1;
        for (size_t i = Slot(key);; i = (i + 1) & mask) {
            const int32_t s = slots_[i];
            if (s == 0) return nullptr;
            if (keys_[static_cast<size_t>(s - 1)] == key)
                return &records_[static_cast<size_t>(s - 1)];
        }
    }

private:
    static int Log2(size_t v) {
        int b = 0;
        while ((size_t{1} << b) < v) ++b;
        return b;
    }
    template <class K>
    size_t Slot(const K& key) const {
        if constexpr (std::is_same_v<K, int32_t>) {
            // Ids are mostly dense runs: folding keeps neighbours in neighbouring slots (a
            // table of half a million rows then builds without a cache miss per row) while
            // strided ids (multiples of 100 or 1024) still spread over the low bits.
            uint32_t u = static_cast<uint32_t>(key);
            u ^= (u >> 7) ^ (u >> 17);
            return static_cast<size_t>(u) & (slots_.size() - 1);
        } else {
            return static_cast<size_t>((detail::HashKey(key) * 0x9E3779B97F4A7C15ull) >> shift_);
        }
    }
    // Adds key for the record at position (1-based); false when the key is already held
    // (the key is still appended so the message can name it).
    bool Insert(Key key, int32_t position) {
        const size_t mask = slots_.size() - 1;
        size_t i = Slot(key);
        for (; slots_[i] != 0; i = (i + 1) & mask) {
            if (keys_[static_cast<size_t>(slots_[i] - 1)] == key) {
                keys_.push_back(std::move(key));
                return false;
            }
        }
        slots_[i] = position;
        keys_.push_back(std::move(key));
        return true;
    }

    MasterTextArena texts_;  // the records' long texts: declared first, so freed after them
    Records records_;
    std::vector<Key, MasterCsvAllocator<Key>> keys_;           // keys_[i] belongs to records_[i]
    std::vector<int32_t, MasterCsvAllocator<int32_t>> slots_;  // position + 1, 0 when free
    int shift_ = 61;
};

}  // namespace Qel::Data::Master::Csv
