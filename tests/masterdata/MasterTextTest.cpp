// The record text type: texts in place up to its capacity, longer ones on the heap or in a
// table's arena, and no text that leaves its table pointing into the table's memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "masterdata/MasterCsvTable.h"
#include "masterdata/MasterText.h"

namespace Qel::Data::Master::Csv {
namespace {

TEST(MasterText, HoldsEveryLengthAroundTheInPlaceLimit) {
    MasterTextArena arena;
    for (size_t n : {size_t{0}, size_t{1}, size_t{15}, size_t{16}, MasterText::kInlineCapacity,
                     MasterText::kInlineCapacity + 1, size_t{200}, size_t{40000}}) {
        std::string s;
        for (size_t i = 0; i < n; ++i) s.push_back(static_cast<char>('a' + i % 26));
        for (const MasterText& t : {MasterText(s), arena.Make(s)}) {
            EXPECT_EQ(t.size(), n);
            EXPECT_EQ(t, s);
            EXPECT_EQ(t.c_str()[n], '\0') << n;  // c_str() is terminated in every form
            MasterText copy = t;
            MasterText moved = std::move(copy);
            EXPECT_EQ(moved, s);
            copy = moved;  // assigning into a moved-from text
            EXPECT_EQ(copy, s);
        }
    }
}

TEST(MasterText, ReadsLikeAStdString) {
    const MasterText t("2024/01/31 23:59:59");
    const std::string s = t;
    EXPECT_EQ(s, "2024/01/31 23:59:59");
    EXPECT_TRUE(t == std::string("2024/01/31 23:59:59"));
    EXPECT_TRUE(std::string_view("2024/01/31 23:59:59") == t);
    EXPECT_LT(t, "2025");
    EXPECT_EQ("[" + t + "]", "[2024/01/31 23:59:59]");
    EXPECT_EQ(t.substr(0, 4), "2024");
    EXPECT_EQ(t.find('/'), 4u);
    MasterText assigned;
    assigned = "R";
    EXPECT_EQ(assigned, "R");
    EXPECT_TRUE(MasterText().empty());
}

struct LongTextRecord {
    static constexpr int kFieldCount = 2;
    explicit LongTextRecord(const MasterCsvRow& row) : id(row.Int(0)), text(row.TextNl(1)) {}
    int id;
    MasterText text;
};

class LongTextTable final : public MasterCsvTable<LongTextTable, LongTextRecord, int> {
public:
    static constexpr std::string_view kTableName = "LongTextTable";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = false;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.id; }
};

// Records copied out of a table (the domain keeps some) must stay readable after the table
// is replaced and freed, even though the table built their long texts in its own arena.
TEST(MasterText, CopiesOfATablesLongTextsOutliveTheTable) {
    const std::string longText(100, 'z');
    std::vector<LongTextRecord> kept;
    {
        auto table = std::make_unique<LongTextTable>();
        ASSERT_TRUE(table->Parse("1," + longText + "\n2,a\\nb\n3," + longText + "\\n"));
        kept.push_back(*table->Find(1));
        kept.push_back(*table->Find(2));
        LongTextRecord moved = *table->Find(3);
        kept.push_back(std::move(moved));
        // A second parse frees the first one's texts and builds its own.
        ASSERT_TRUE(table->Parse("1,short\n2," + longText));
        EXPECT_EQ(table->Find(1)->text, "short");
        EXPECT_EQ(table->Find(2)->text, longText);
    }
    EXPECT_EQ(kept[0].text, longText);
    EXPECT_EQ(kept[1].text, "a\nb");
    EXPECT_EQ(kept[2].text, longText + "\n");
}

}  // namespace
}  // namespace Qel::Data::Master::Csv
