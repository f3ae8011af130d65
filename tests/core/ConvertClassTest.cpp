// Lenient conversions of server and data texts.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ConvertClass.h"
#include "engine/Device.h"
#include "engine/Log.h"

namespace Qel {
namespace {

struct IntCase {
    std::string text;
    int32_t value;
};

// White space at both ends is dropped and one sign is allowed; what remains must be ASCII digits
// throughout, or the result is 0. A value outside the range also gives 0 and is not clamped:
// 2147483647 passes, 2147483648 does not. Length alone is no reason to refuse, as the leading
// zeros before 12 show.
TEST(ConvertClass, TryParseIntIsLenient) {
    const std::vector<IntCase> cases = {
        {" 42 ", 42},
        {"42", 42},
        {"+7", 7},
        {"-3", -3},
        {"\t5\r\n", 5},
        {"4.2", 0},
        {"", 0},
        {"abc", 0},
        {"1 2", 0},
        {"-", 0},
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {"-2147483648", INT32_MIN},
        {"-2147483649", 0},
        {"0000000000012", 12},
        {"99999999999999999999999", 0},
        {"1e3", 0},
        {"١٢", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertClass::TryParseInt(c.text), c.value) << '"' << c.text << '"';
}

// The limits follow each width, and a negative text for the unsigned form gives 0 instead of
// wrapping round. TryParseServerRevise yields one less than the number, so "1" becomes 0 and a
// text that cannot be parsed becomes -1.
TEST(ConvertClass, OtherIntegerWidths) {
    EXPECT_EQ(ConvertClass::TryParseLong("638396640000000000"), 638396640000000000LL);
    EXPECT_EQ(ConvertClass::TryParseLong("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(ConvertClass::TryParseLong("9223372036854775808"), 0);
    EXPECT_EQ(ConvertClass::TryParseUint("4294967295"), 4294967295u);
    EXPECT_EQ(ConvertClass::TryParseUint("4294967296"), 0u);
    EXPECT_EQ(ConvertClass::TryParseUint("-1"), 0u);
    EXPECT_EQ(ConvertClass::TryParseServerRevise("1"), 0);
    EXPECT_EQ(ConvertClass::TryParseServerRevise("x"), -1);
    EXPECT_EQ(ConvertClass::TryParseServerRevise(""), -1);
}

struct FloatCase {
    std::string text;
    float value;
};

TEST(ConvertClass, TryParseFloatUsesThePointOnEveryDevice) {
    eng::ScopedFakeDevice device;
    device->decimalSeparator = ',';
    // The name is copied because a later setlocale call may overwrite the string it returned.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // where installed; the result must not change
    // Commas after a leading digit count as group marks and are removed, so "0,5" reads as 05,
    // which is 5. A comma in front of the first digit or behind the point spoils the whole text,
    // and so does an exponent without digits.
    const std::vector<FloatCase> cases = {
        {"0.5", 0.5f},    {" 1.25 ", 1.25f}, {"-2", -2.0f},        {"+.5", 0.5f}, {"5.", 5.0f},
        {"1e3", 1000.0f}, {"2.5E-1", 0.25f}, {"1,234.5", 1234.5f}, {"", 0.0f},    {"0,5", 5.0f},
        {",5", 0.0f},     {"1.2.3", 0.0f},   {"1e", 0.0f},         {"nan", 0.0f}, {"inf", 0.0f},
        {"0x10", 0.0f},   {".", 0.0f},       {"1.5,0", 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ConvertClass::TryParseFloat(c.text), c.value) << '"' << c.text << '"';
    }
    EXPECT_DOUBLE_EQ(ConvertClass::TryParseDecimal("0.1"), 0.1);
    // The locale belongs to the whole process, so it is put back for the tests that run later.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// Empty input is valid and gives an empty text without needing a log entry; ConvertConsiderEmpty
// puts a fixed word in its place. Undecodable input also gives an empty text, but is logged.
TEST(ConvertClass, Base64Texts) {
    EXPECT_EQ(ConvertClass::ConvertBase64("56C05aOK56We5qeY"), "破壊神様");
    EXPECT_EQ(ConvertClass::ConvertBase64(""), "");
    EXPECT_EQ(ConvertClass::ConvertConsiderEmpty(""), "なし");
    EXPECT_EQ(ConvertClass::ConvertConsiderEmpty("YQ=="), "a");
    eng::LogCapture log;
    EXPECT_EQ(ConvertClass::ConvertBase64("not base64!"), "");
    EXPECT_TRUE(log.Contains("ConvertBase64")) << log.Joined();
}

// When the list is shorter than the placeholders, its last entry is used again: x and y over three
// placeholders give "xyy!". Surplus entries are ignored.
TEST(ConvertClass, ConvertMessageFillsEachPlaceholderInTurn) {
    EXPECT_EQ(ConvertClass::ConvertMessage("%sと%s", {"A", "B"}), "AとB");
    EXPECT_EQ(ConvertClass::ConvertMessage("%sと%s", {"A"}), "AとA");
    EXPECT_EQ(ConvertClass::ConvertMessage("%s", {"A", "B", "C"}), "A");
    EXPECT_EQ(ConvertClass::ConvertMessage("none", {"A"}), "none");
    EXPECT_EQ(ConvertClass::ConvertMessage("%s%s%s!", {"x", "y"}), "xyy!");
    // No entries: the message is left as it is rather than indexing an empty list.
    EXPECT_EQ(ConvertClass::ConvertMessage("a%sb", {}), "a%sb");
}

}  // namespace
}  // namespace Qel
