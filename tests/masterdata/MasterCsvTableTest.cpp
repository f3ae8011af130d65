// The parse rules that every master table shares, driven through a small table of the
// test's own with one column of each kind, and the lookups of the base.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <clocale>
#include <cstring>
#include <string>
#include <vector>

#include "core/ConvertClass.h"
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
    MasterText text;
    MasterText esc;  // marked for the "\n" escape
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

// Lines long enough to be scanned in wide steps: every field width from 0 to 40 puts the
// commas, the CRs and the LFs at every offset of a step, and each line must split exactly as
// a plain byte-by-byte reading of the same text does.
TEST(MasterCsvParseRules, LongLinesSplitAsByteByByte) {
    for (const char* lineEnd : {"\n", "\r\n"}) {
        std::string text = "h\n";
        std::vector<std::vector<std::string>> expected;
        for (int width = 0; width <= 40; ++width) {
            std::vector<std::string> fields{std::to_string(width + 1), "0", "0"};
            for (int f = 0; f < 3; ++f) fields.push_back(std::string(width + f, 'a' + f));
            std::string line;
            for (size_t f = 0; f < fields.size(); ++f) line += (f ? "," : "") + fields[f];
            text += line + lineEnd;
            expected.push_back(fields);
        }
        std::vector<std::vector<std::string>> seen;
        std::string error;
        ASSERT_TRUE(ParseMasterCsvLines(
            text, true, 5,
            [&](const MasterCsvRow& row, std::string&) {
                std::vector<std::string> fields;
                for (int i = 0; i < row.Size(); ++i) fields.emplace_back(row.View(i));
                seen.push_back(fields);
                return row.LineNumber() == row.DataIndex() + 2;
            },
            &error))
            << error;
        EXPECT_EQ(seen, expected) << "line end " << (lineEnd[0] == '\r' ? "CR LF" : "LF");
    }
    // A short line after a long one still fails with its own line number.
    std::string error;
    ProbeTable t;
    EXPECT_FALSE(t.Parse(
        "h\n1,2,0.5," + std::string(37, 'x') + ",y\n2,3," + std::string(30, 'z') + "\n3,0,0,a,b",
        &error));
    EXPECT_NE(error.find("line 3 has 3 fields, needs 5"), std::string::npos) << error;
}

// The line count sizes the key index; a count short of the real one would overfill it. Runs of
// LFs longer than a byte counter holds, and texts of every length around the wide steps.
TEST(MasterCsvParseRules, LineFeedCountMatchesTheText) {
    for (const size_t size : std::vector<size_t>{0, 1, 15, 16, 17, 31, 4079, 4080, 4081, 9000}) {
        for (const size_t every : std::vector<size_t>{1, 2, 7, 64}) {
            std::string text(size, 'x');
            for (size_t i = 0; i < size; i += every) text[i] = '\n';
            EXPECT_EQ(CountLineFeeds(text),
                      static_cast<size_t>(std::count(text.begin(), text.end(), '\n')))
                << size << " bytes, LF every " << every;
        }
    }
}

// Short fractions take a quicker road than the lenient rule's full conversion; both must give
// the very same float, and anything unusual must still fall to the lenient rule.
TEST(MasterCsvParseRules, FloatsMatchTheLenientRuleBitForBit) {
    std::vector<std::string> texts{
        "0",       "1",       "0.0",      "1.0",      "0.1",       "0.8",      "1.25",
        "3.14159", "1234567", "12345678", "123456.7", "1234567.8", "0.000001", "0.0000001",
        "9999999", "00.50",   "1.",       ".5",       "1.2.3",     "-0.5",     "+1.5",
        " 2.5",    "2.5 ",    "1e2",      "0x10",     "",          "16777217", "0.3333333"};
    for (int i = 0; i < 2000; ++i) {
        texts.push_back(std::to_string(i / 100) + "." + std::to_string(i % 100));
        texts.push_back(std::to_string(i * 7919 % 100000) + "." + std::to_string(i % 7));
    }
    for (const std::string& text : texts) {
        const std::string_view field(text);
        const MasterCsvRow row(&field, 1, 2, 0);
        EXPECT_EQ(std::bit_cast<uint32_t>(row.Float(0)),
                  std::bit_cast<uint32_t>(ConvertClass::TryParseFloat(text)))
            << '"' << text << '"';
    }
}

TEST(MasterCsvParseRules, EscapesOnlyBackslashN) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},          {"plain", "plain"},   {"a\\nb", "a\nb"},  {"\\n\\n", "\n\n"},
        {"\\\\n", "\\\n"}, {"tab\\t", "tab\\t"}, {"end\\", "end\\"}, {"日本\\n語", "日本\n語"},
    };
    // Each case also past the in-place size, where the text is written into the arena or
    // a heap block of its own.
    const std::string pad(40, 'x');
    MasterTextArena arena;
    for (const auto& c : cases) {
        for (const std::string& in : {std::string(c.in), c.in + pad, pad + c.in}) {
            const std::string out = in == c.in          ? c.out
                                    : in.front() == 'x' ? pad + c.out
                                                        : c.out + pad;
            const std::string_view field(in);
            EXPECT_EQ(MasterCsvRow(&field, 1, 2, 0).TextNl(0), out) << in;
            EXPECT_EQ(MasterCsvRow(&field, 1, 2, 0, &arena).TextNl(0), out) << in;
        }
    }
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
