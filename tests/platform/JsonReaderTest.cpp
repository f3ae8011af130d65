/*
 * Checks how a JSON object is read into a plain struct whose initial values serve as defaults.
 * ReadRecord runs one reader over every supported field type, and the tests compare what it
 * changed with what it left alone. Unusable fields are skipped silently, whereas text that is not
 * JSON is an error from Parse.
 */
#include <gtest/gtest.h>

#include "platform/JsonReader.h"

namespace platform {
namespace {

struct Item {
    int32_t id = -1;
    std::string name = "none";
};

// Most defaults are not zero, so a field left alone can be told from one overwritten with an empty
// value.
struct Record {
    int32_t count = 7;
    int64_t big = 0;
    double rate = 0.5;
    float ratio = 1.0f;
    bool flag = false;
    std::string text = "default";
    std::vector<std::string> tags;
    std::vector<Item> items;
};

Record ReadRecord(const nlohmann::json& doc) {
    Record r;
    JsonReader(doc)
        .Field("count", r.count)
        .Field("big", r.big)
        .Field("rate", r.rate)
        .Field("ratio", r.ratio)
        .Field("flag", r.flag)
        .Field("text", r.text)
        .Field("tags", r.tags)
        .Objects<Item>("items", r.items, [](JsonReader& e, Item& it) {
            e.Field("id", it.id).Field("name", it.name);
        });
    return r;
}

// Numbers may arrive as strings and a string field accepts a number. Unknown names such as "extra"
// are ignored. The array keeps its length of 3, since the 5 still takes a place.
TEST(JsonReaderTest, FieldsByNameWithNumbersAsTexts) {
    auto doc = JsonReader::Parse(R"({"count": "12", "big": "9000000000", "rate": "1.25", "ratio": 2,
        "flag": true, "text": 42, "tags": ["a", "b"], "items": [{"id": "3"}, {"name": "x"}, 5], "extra": 1})");
    ASSERT_TRUE(doc) << doc.error();
    Record r = ReadRecord(*doc);
    EXPECT_EQ(r.count, 12);
    EXPECT_EQ(r.big, 9000000000);
    EXPECT_DOUBLE_EQ(r.rate, 1.25);
    EXPECT_FLOAT_EQ(r.ratio, 2.0f);
    EXPECT_TRUE(r.flag);
    EXPECT_EQ(r.text, "42");
    EXPECT_EQ(r.tags, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(r.items.size(), 3u);
    EXPECT_EQ(r.items[0].id, 3);
    EXPECT_EQ(r.items[0].name, "none");
    EXPECT_EQ(r.items[1].id, -1);
    EXPECT_EQ(r.items[2].id, -1);  // not an object: defaults
}

// A value must be usable as a whole: "12abc" does not become 12, and "nan" is not taken as a rate.
// One number among the tags discards the entire list, "a" included.
TEST(JsonReaderTest, MissingNullAndUnusableFieldsKeepDefaults) {
    auto doc = JsonReader::Parse(R"({"count": "12abc", "big": null, "rate": "nan", "flag": "yes",
        "text": {"nested": 1}, "tags": ["a", 1], "items": "none"})");
    ASSERT_TRUE(doc);
    Record r = ReadRecord(*doc);
    EXPECT_EQ(r.count, 7);
    EXPECT_EQ(r.big, 0);
    EXPECT_DOUBLE_EQ(r.rate, 0.5);
    EXPECT_FALSE(r.flag);
    EXPECT_EQ(r.text, "default");
    EXPECT_TRUE(r.tags.empty());
    EXPECT_TRUE(r.items.empty());

    int32_t small = 1;
    auto huge = JsonReader::Parse(R"({"n": 3000000000, "f": 1.5})");
    // 3,000,000,000 exceeds the 32-bit maximum of 2,147,483,647; it is neither wrapped nor
    // clamped.
    JsonReader(*huge).Field("n", small);
    EXPECT_EQ(small, 1);  // out of range for 32 bits
    JsonReader(*huge).Field("f", small);
    EXPECT_EQ(small, 1);  // not a whole number
    // Not an object at all: nothing read, nothing thrown.
    auto array = JsonReader::Parse("[1,2]");
    EXPECT_EQ(ReadRecord(*array).count, 7);
}

TEST(JsonReaderTest, ParseErrorsAreReported) {
    // Empty text, cut-off objects, anything after the closing brace and invalid UTF-8 all fail.
    for (const char* bad : {"", "{", R"({"a": })", "{\"a\": 1} trailing", "\xff"}) {
        auto r = JsonReader::Parse(bad);
        EXPECT_FALSE(r) << bad;
        EXPECT_FALSE(r.error().empty());
    }
}

}  // namespace
}  // namespace platform
