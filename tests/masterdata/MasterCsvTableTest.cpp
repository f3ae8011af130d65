// The parse rules that every master table shares, driven through a small table of the
// test's own with one column of each kind, and the lookups of the base.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {
namespace {

struct ProbeRecord {
    static constexpr int kFieldCount = 5;
    explicit ProbeRecord(const MasterCsvRow& row)
        : id(row.Int(0)),
          num(row.Int(1)),
          ratio(row.Float(2)),
          text(row.Text(3)),
          esc(row.TextNl(4)) {}
    int id;
    int num;
    float ratio;
    std::string text;
    std::string esc;  // marked for the "\n" escape
};

class ProbeTable final : public MasterCsvTable<ProbeTable, ProbeRecord, int> {
public:
    static constexpr std::string_view kTableName = "ProbeTable";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.id; }
};

std::string Dump(const ProbeTable& t) {
    std::string out;
    for (const auto& r : t.GetRecords()) {
        out += std::to_string(r.id) + "|" + std::to_string(r.num) + "|" + std::to_string(r.ratio) +
               "|" + r.text + "|" + r.esc + ";";
    }
    return out;
}

struct ParseCase {
    const char* name;
    std::string text;
    bool ok;
    std::string records;  // Dump() of the table when ok
};

class MasterCsvParseRules : public testing::TestWithParam<ParseCase> {};

TEST_P(MasterCsvParseRules, ParsesAsTheCommonRulesSay) {
    const ParseCase& c = GetParam();
    ProbeTable t;
    std::string error;
    ASSERT_EQ(t.Parse(c.text, &error), c.ok) << error;
    if (c.ok) {
        EXPECT_EQ(Dump(t), c.records);
    } else {
        EXPECT_NE(error.find("line "), std::string::npos) << error;
        EXPECT_EQ(t.GetDataNum(), 0);
    }
}

const std::string kTwo = "1|7|0.500000|a|b;2|-3|1.250000|c|d;";

INSTANTIATE_TEST_SUITE_P(
    Cases, MasterCsvParseRules,
    testing::Values(
        ParseCase{"Lf", "h\n1,7,0.5,a,b\n2,-3,1.25,c,d", true, kTwo},
        // The last column reads the same in a CR LF file as in an LF file.
        ParseCase{"CrLf", "h\r\n1,7,0.5,a,b\r\n2,-3,1.25,c,d\r\n", true, kTwo},
        ParseCase{"SeveralTrailingLf", "h\n1,7,0.5,a,b\n2,-3,1.25,c,d\n\n\n", true, kTwo},
        ParseCase{"CrLfFinalBlankLine", "h\r\n1,7,0.5,a,b\r\n2,-3,1.25,c,d\r\n\r\n", true, kTwo},
        ParseCase{"EmptyMiddleLine", "h\n1,7,0.5,a,b\n\n2,-3,1.25,c,d", false, ""},
        ParseCase{"EmptyMiddleLineCrLf", "h\r\n1,7,0.5,a,b\r\n\r\n2,-3,1.25,c,d", false, ""},
        ParseCase{"HeaderOnly", "id,num,ratio,text,esc\n", true, ""},
        ParseCase{"EmptyText", "", true, ""},
        // The header line is skipped unread, whatever it holds.
        ParseCase{"HeaderNeverRead", "9,9,9\n1,7,0.5,a,b", true, "1|7|0.500000|a|b;"},
        ParseCase{"LenientInts",
                  "h\n1, 7 ,0,a,b\n2,-3,0,a,b\n3,1.5,0,a,b\n4,,0,a,b\n5,2147483648,0,a,b\n"
                  "6,-2147483648,0,a,b\n7,x1,0,a,b",
                  true,
                  "1|7|0.000000|a|b;2|-3|0.000000|a|b;3|0|0.000000|a|b;4|0|0.000000|a|b;"
                  "5|0|0.000000|a|b;6|-2147483648|0.000000|a|b;7|0|0.000000|a|b;"},
        ParseCase{"LenientFloats",
                  "h\n1,0,0.5,a,b\n2,0,,a,b\n3,0, -2.5 ,a,b\n4,0,1e2,a,b\n5,0,0.5x,a,b", true,
                  "1|0|0.500000|a|b;2|0|0.000000|a|b;3|0|-2.500000|a|b;4|0|100.000000|a|b;"
                  "5|0|0.000000|a|b;"},
        ParseCase{"EscapeInMarkedColumnOnly", "h\n1,0,0,x\\ny,x\\ny", true,
                  "1|0|0.000000|x\\ny|x\ny;"},
        // No quoting: a quoted comma splits the field, the quotes stay.
        ParseCase{"QuotedCommaSplits", "h\n1,0,0,\"x,y\",z", true, "1|0|0.000000|\"x|y\";"},
        ParseCase{"ExtraFieldsIgnored", "h\n1,0,0,a,b,c,d", true, "1|0|0.000000|a|b;"},
        ParseCase{"EmptyFieldsCount", "h\n1,,,,", true, "1|0|0.000000||;"},
        ParseCase{"ShortLine", "h\n1,7,0.5,a,b\n2,7,0.5,a", false, ""},
        ParseCase{"DuplicateKey", "h\n1,7,0.5,a,b\n1,8,0.5,a,b", false, ""}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(MasterCsvParseRules, FailureNamesTheLineAndTheKey) {
    ProbeTable t;
    std::string error;
    ASSERT_FALSE(t.Parse("h\n1,0,0,a,b\n2,0,0,a,b\n1,0,0,a,b", &error));
    EXPECT_NE(error.find("line 4"), std::string::npos) << error;
    EXPECT_NE(error.find("duplicate key 1"), std::string::npos) << error;
    ASSERT_FALSE(t.Parse("h\n1,0,0,a,b\n2,0", &error));
    EXPECT_NE(error.find("line 3 has 2 fields, needs 5"), std::string::npos) << error;
}

// Floats read '.' as the decimal point on every device, whatever the C locale or the
// device's number format says.
TEST(MasterCsvParseRules, FloatsIgnoreTheDeviceLocale) {
    eng::ScopedFakeDevice device;
    device->decimalSeparator = ',';
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    ProbeTable t;
    ASSERT_TRUE(t.Parse("h\n1,0,0.5,a,b\n2,0,1.25,a,b"));
    EXPECT_FLOAT_EQ(t.Find(1)->ratio, 0.5f) << "german locale active: " << german;
    EXPECT_FLOAT_EQ(t.Find(2)->ratio, 1.25f);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(MasterCsvLookups, FindFindByIndexAndCount) {
    ProbeTable t;
    ASSERT_TRUE(t.Parse("h\n30,0,0,a,b\n10,0,0,c,d\n20,0,0,e,f"));
    EXPECT_EQ(t.GetDataNum(), 3);
    ASSERT_NE(t.Find(10), nullptr);
    EXPECT_EQ(t.Find(10)->text, "c");
    EXPECT_EQ(t.Find(11), nullptr);
    EXPECT_EQ(t.FindByIndex(-1), nullptr);
    EXPECT_EQ(t.FindByIndex(t.GetDataNum()), nullptr);
    // Positions follow the file's lines, not the keys.
    EXPECT_EQ(t.FindByIndex(0)->id, 30);
    EXPECT_EQ(t.FindByIndex(2)->id, 20);
    EXPECT_EQ(t.FindByIndex(1), t.Find(10));
}

TEST(MasterCsvLookups, EmptyTableFindsNothing) {
    ProbeTable t;
    EXPECT_EQ(t.Find(0), nullptr);
    EXPECT_EQ(t.FindByIndex(0), nullptr);
    ASSERT_TRUE(t.Parse("h"));
    EXPECT_EQ(t.Find(0), nullptr);
    EXPECT_EQ(t.GetDataNum(), 0);
}

// Many keys that collide in their low bits still find their own records.
TEST(MasterCsvLookups, ManyKeysAllFound) {
    std::string text = "h\n";
    for (int i = 0; i < 5000; ++i) text += std::to_string(i * 1024 - 2500000) + ",0,0,t,e\n";
    ProbeTable t;
    ASSERT_TRUE(t.Parse(text));
    ASSERT_EQ(t.GetDataNum(), 5000);
    for (int i = 0; i < 5000; ++i) {
        const auto* r = t.Find(i * 1024 - 2500000);
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(r, t.FindByIndex(i));
    }
    EXPECT_EQ(t.Find(1), nullptr);
}

struct LineRecord {
    static constexpr int kFieldCount = 1;
    explicit LineRecord(const MasterCsvRow& row) : name(row.Text(0)) {}
    std::string name;
};

// Tables without a natural key use the line's position; a composite key takes its parts.
class LineTable final : public MasterCsvTable<LineTable, LineRecord, int> {
public:
    static constexpr std::string_view kTableName = "LineTable";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record&, const MasterCsvRow& row) { return row.DataIndex() + 1; }
};

struct PairRecord {
    static constexpr int kFieldCount = 2;
    explicit PairRecord(const MasterCsvRow& row) : a(row.Int(0)), b(row.Int(1)) {}
    int a, b;
};
class PairTable final : public MasterCsvTable<PairTable, PairRecord, MasterCsvCompositeKey<2>> {
public:
    static constexpr std::string_view kTableName = "PairTable";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = false;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return Key{{r.a, r.b}}; }
};

TEST(MasterCsvKeys, LineNumberAndCompositeKeys) {
    LineTable lines;
    ASSERT_TRUE(lines.Parse("header\nfirst\nsecond"));
    EXPECT_EQ(lines.Find(1)->name, "first");
    EXPECT_EQ(lines.Find(2)->name, "second");
    EXPECT_EQ(lines.Find(0), nullptr);

    PairTable pairs;
    // Without a header line the first line is a record; (15,1) and (1,51) are different
    // keys because the key text keeps the "_" between the parts.
    ASSERT_TRUE(pairs.Parse("15,1\n1,51\n-2,3"));
    EXPECT_EQ(pairs.Find(15, 1)->a, 15);
    EXPECT_EQ(pairs.Find(1, 51)->b, 51);
    EXPECT_EQ(pairs.Find(-2, 3)->a, -2);
    EXPECT_EQ(pairs.Find(1, 15), nullptr);
    EXPECT_EQ((MasterCsvCompositeKey<3>{{1, -2, 10}}.Text()), "1_-2_10");
    std::string error;
    EXPECT_FALSE(pairs.Parse("1,2\n1,2", &error));
    EXPECT_NE(error.find("duplicate key 1_2"), std::string::npos) << error;
    // An empty text is one empty line, which a table without a header line refuses.
    EXPECT_FALSE(pairs.Parse(""));
}

}  // namespace
}  // namespace Qel::Data::Master::Csv
