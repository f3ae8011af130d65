// The built-in CSV reader: CR removal, the quote rule, kept rows, appending reads and key
// lookups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CSVReader.h"
#include "engine/Log.h"

namespace Qel {
namespace {

// Copies what GetRow hands out, so a comparison sees the rows as they were read and not the
// replacements LoadCsv puts over them. GetRow is dereferenced unchecked, which relies on it being
// non-null for each index from 0 to GetNumRow() - 1.
std::vector<std::vector<std::string>> Rows(const CSVReader& r) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < r.GetNumRow(); ++i) rows.push_back(*r.GetRow(i));
    return rows;
}

using Grid = std::vector<std::vector<std::string>>;

struct ReadCase {
    const char* name;
    std::string text;
    // When true, the first line of the text gives no row, whatever it holds:
    // "3,looks,like,data\n1,a" leaves just {"1", "a"}.
    bool escLine1;
    Grid rows;
};

class CSVReaderText : public testing::TestWithParam<ReadCase> {};

TEST_P(CSVReaderText, ReadsRowsAndCells) {
    CSVReader r;
    r.ReadText(GetParam().text, GetParam().escLine1);
    EXPECT_EQ(Rows(r), GetParam().rows);
}

// The case name becomes part of the test name, so it must be unique here and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CSVReaderText,
    testing::Values(
        ReadCase{"Lf", "1,a\n2,b\n", false, {{"1", "a"}, {"2", "b"}}},
        // CRs vanish everywhere, also inside cells.
        ReadCase{"CrLf", "1,a\r\n2,b\r\n", false, {{"1", "a"}, {"2", "b"}}},
        ReadCase{"CrInsideCell", "1,x\ry\r\n", false, {{"1", "xy"}}},
        ReadCase{"EmptyLinesTakeNoRow", "\n1,a\n\n\n2,b\n\n", false, {{"1", "a"}, {"2", "b"}}},
        ReadCase{"HeaderSkipped", "3,looks,like,data\n1,a", true, {{"1", "a"}}},
        ReadCase{"HeaderKept", "id,text\n1,a", false, {{"id", "text"}, {"1", "a"}}},
        ReadCase{"QuotedEscape", "12,\"a\\nb\"", false, {{"12", "a\nb"}}},
        ReadCase{"UnquotedEscapeStays", "12,a\\nb", false, {{"12", "a\\nb"}}},
        // Both pieces of a quoted text with a comma are dropped; later cells move left.
        ReadCase{"QuotedCommaDropsBothPieces", "1,\"x,y\",z", false, {{"1", "z"}}},
        ReadCase{"UnclosedQuoteOnlyGivesNoRow", "\"open\n1,a", false, {{"1", "a"}}},
        ReadCase{"LoneQuoteIsEmptyCell", "1,\",2", false, {{"1", "", "2"}}},
        ReadCase{"InnerQuotesRemoved", "\"a\"\"b\"", false, {{"ab"}}},
        ReadCase{"EmptyCellsKept", "1,,3,", false, {{"1", "", "3", ""}}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// The skipped header belongs to each text, not to the reader: the second read drops its own "h"
// and adds "2,b" as row 1 behind "1,a". GetRow answers null on both sides of the valid range, at
// -1 and at the row count.
TEST(CSVReader, ReadsAppendToTheRowsHeld) {
    CSVReader r;
    r.ReadText("1,a", false);
    r.ReadText("h\n2,b", true);
    ASSERT_EQ(r.GetNumRow(), 2);
    EXPECT_EQ(r.GetByIndexS(1, 1), "b");
    EXPECT_EQ(r.GetRow(r.GetNumRow()), nullptr);
    EXPECT_EQ(r.GetRow(-1), nullptr);
}

// The key is the number in column 0. Two rows carry key 5, and the lookup by key alone stops at
// the upper one.
TEST(CSVReader, KeyLookupsTakeTheFirstMatch) {
    CSVReader r;
    r.ReadText("3,1,three\n5,1,first five\n5,2,second five\nx,1,not a key\n", false);
    EXPECT_EQ(r.GetByKeyS(5, 2), "first five");
    EXPECT_EQ(r.GetByKeyS(4, 2), "");
    // A second key narrows the search to rows whose column 1 matches too, so 5 with 2 passes over
    // "5,1,first five". Both keys must match in the same row: 3 with 2 finds nothing below.
    EXPECT_EQ(r.GetByKeyS(5, 2, 2), "second five");
    ASSERT_NE(r.GetItemByKey(3, 1), nullptr);
    EXPECT_EQ((*r.GetItemByKey(3, 1))[2], "three");
    EXPECT_EQ(r.GetItemByKey(3, 2), nullptr);
    EXPECT_EQ(r.GetByKeyS(5, 9), "");  // the matching row has no such column
}

TEST(CSVReader, CellReadsOutsideTheDataGiveEmptyAndLog) {
    CSVReader r;
    r.ReadText("1,2.5,abc", false);
    EXPECT_EQ(r.GetByIndexI(0, 0), 1);
    EXPECT_FLOAT_EQ(r.GetByIndexF(0, 1), 2.5f);
    // Capture starts after the two good reads, so the count covers just the five reads that
    // follow. "abc" lies inside the data but is no number, hence 0.
    eng::LogCapture log;
    EXPECT_EQ(r.GetByIndexI(0, 2), 0);
    EXPECT_FLOAT_EQ(r.GetByIndexF(0, 2), 0.0f);
    EXPECT_EQ(r.GetByIndexS(4, 0), "");
    EXPECT_EQ(r.GetByIndexS(0, 7), "");
    EXPECT_EQ(r.GetNumColumn(9), 0);
    EXPECT_EQ(log.Count("CSVReader"), 4) << log.Joined();
}

// A replacement belongs to a row index and shows through GetByIndexS and GetNumColumn: row 1 then
// reads "z" and has three columns. GetRow still gives the "b" that was read, the row count stays
// 2, and ClearServerData uncovers the old cells again.
TEST(CSVReader, ReplacementRowsApplyToCellReadsOnly) {
    CSVReader r;
    r.ReadText("1,a\n2,b", false);
    r.LoadCsv(1, "9,z,extra");
    r.LoadCsv(0, "");
    EXPECT_EQ(r.GetByIndexS(1, 1), "z");
    EXPECT_EQ(r.GetNumColumn(1), 3);
    EXPECT_EQ((*r.GetRow(1))[1], "b");
    EXPECT_EQ(r.GetNumRow(), 2);
    r.ClearServerData();
    EXPECT_EQ(r.GetByIndexS(1, 1), "b");
}

// A failed read returns false, leaves the reader without rows and names the resource in the log.
TEST(CSVReader, ReadOfAMissingResourceFails) {
    CSVReader r;
    eng::LogCapture log;
    EXPECT_FALSE(r.Read("data/CSV/no_such_table", false));
    EXPECT_EQ(r.GetNumRow(), 0);
    EXPECT_TRUE(log.Contains("no_such_table")) << log.Joined();
}

}  // namespace
}  // namespace Qel
