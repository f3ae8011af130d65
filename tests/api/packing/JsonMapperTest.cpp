/*
 * Checks Qel::JsonMapper in both directions against literal JSON. The sample structs list their
 * members in a static Fields tuple that pairs a JSON key with a member pointer, and ToJson and
 * ToObject are driven by that tuple. The writer tests compare whole output strings, the reader
 * tests look at the filled members or at the error text, and the last test feeds the writer's
 * output back to the reader.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "api/packing/JsonMapper.h"

namespace {

enum class Kind : int32_t { None = 0, Hero = 1 };

struct Inner {
    std::optional<std::string> id;
    int32_t n = 0;
    static constexpr auto Fields =
        std::tuple{Qel::Field("id", &Inner::id), Qel::Field("n", &Inner::n)};
};

struct Base {
    std::optional<std::string> result;
    std::optional<std::string> code;
    static constexpr auto Fields =
        std::tuple{Qel::Field("result", &Base::result), Qel::Field("code", &Base::code)};
};

struct Rec : Base {
    std::optional<std::string> text;
    // This default and the 7 below are neither empty nor zero, so a test can tell a field the
    // reader left alone from one it reset.
    std::string plain = "keep";
    int32_t i = 7;
    int64_t l = 0;
    uint32_t u = 0;
    bool b = false;
    double d = 0;
    float f = 0;
    Kind kind = Kind::None;
    std::optional<std::vector<Inner>> list;
    std::vector<std::string> names;
    std::optional<Inner> inner;
    // tuple_cat puts the base's pairs first, so result and code lead the written object. Pointers
    // to members of Base work on a Rec as well.
    static constexpr auto Fields = std::tuple_cat(
        Base::Fields,
        std::tuple{Qel::Field("text", &Rec::text), Qel::Field("plain", &Rec::plain),
                   Qel::Field("i", &Rec::i), Qel::Field("l", &Rec::l), Qel::Field("u", &Rec::u),
                   Qel::Field("b", &Rec::b), Qel::Field("d", &Rec::d), Qel::Field("f", &Rec::f),
                   Qel::Field("kind", &Rec::kind), Qel::Field("list", &Rec::list),
                   Qel::Field("names", &Rec::names), Qel::Field("inner", &Rec::inner)});
};

struct Empty {
    static constexpr std::tuple<> Fields{};
};

struct TextCase {
    const char* name;
    // A std::string, not a char pointer, so the case of other controls can end in a NUL byte: its
    // explicit length of 3 keeps the zero at which a C string would stop.
    std::string in;
    std::string out;
};

TEST(JsonWriter, StringsAreAsciiWithUpperCaseEscapes) {
    // The input is UTF-8. C3 A9 decodes to E9. F0 9F 98 80 is 1F600; less 10000 that leaves F600,
    // whose upper ten bits 3D give D83D and lower ten bits 200 give DE00. Malformed input yields
    // one FFFD for each bad byte, so the cut sequence E7 A0 gives two.
    const TextCase cases[] = {
        {"latin", "\xC3\xA9", R"("\u00E9")"},
        {"delete char", "\x7F", R"("\u007F")"},
        {"quote and backslash", "a\"b\\c/", R"("a\"b\\c/")"},
        {"standard escapes", "\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {"other controls", std::string("\x01\x1F\0", 3), R"("\u0001\u001F\u0000")"},
        {"japanese", "\xE7\xA0\xB4", R"("\u7834")"},
        {"beyond the BMP as a surrogate pair", "\xF0\x9F\x98\x80", R"("\uD83D\uDE00")"},
        {"malformed byte",
         "a\xFF"
         "b",
         R"("a\uFFFDb")"},
        {"truncated sequence", "\xE7\xA0", R"("\uFFFD\uFFFD")"},
        {"plain ascii", " ~az09", R"(" ~az09")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Qel::JsonMapper::ToJson(c.in), c.out) << c.name;
    }
}

TEST(JsonWriter, Doubles) {
    // Fifteen significant digits are expected, so a third ends after fifteen threes. Whole values
    // gain ".0", exponents carry a sign and are padded to two digits, and NaN and infinity, which
    // JSON cannot express, become null.
    struct D {
        double v;
        const char* out;
    } cases[] = {
        {1.0, "1.0"},
        {0.0, "0.0"},
        {-3.0, "-3.0"},
        {0.5, "0.5"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345.0"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        {1.0 / 3.0, "0.333333333333333"},
        {static_cast<double>(0.1f), "0.100000001490116"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Qel::JsonMapper::ToJson(c.v), c.out) << c.v;
    }
    // A float is written as its value widened to double, rounding error included, and not as the
    // shorter 0.1.
    EXPECT_EQ(Qel::JsonMapper::ToJson(0.1f), "0.100000001490116");
}

TEST(JsonWriter, RecordInDeclarationOrderWithNullForAbsent) {
    Rec r;
    r.code = "0000";
    r.i = -5;
    // Too large for 32 bits, and the 4000000000 below is above INT32_MAX, so narrowing either to a
    // signed int would print another number.
    r.l = 5250082658427387904LL;
    r.u = 4000000000u;
    r.b = true;
    r.d = 2;
    r.f = 0.1f;
    r.kind = Kind::Hero;
    r.list = std::vector<Inner>{{"x", 1}, {std::nullopt, 2}};
    r.names = {"a", "b"};
    EXPECT_EQ(Qel::JsonMapper::ToJson(r),
              R"({"result":null,"code":"0000","text":null,"plain":"keep","i":-5,)"
              R"("l":5250082658427387904,"u":4000000000,"b":true,"d":2.0,)"
              R"("f":0.100000001490116,"kind":1,"list":[{"id":"x","n":1},{"id":null,"n":2}],)"
              R"("names":["a","b"],"inner":null})");
    EXPECT_EQ(Qel::JsonMapper::ToJson(Empty{}), "{}");
    EXPECT_EQ(Qel::JsonMapper::ToJson(std::vector<Inner>{}), "[]");
}

TEST(JsonReader, FillsFieldsAndKeepsDefaults) {
    // One read mixes several cases: a key that differs only in case, an unknown key whose nested
    // value must be skipped whole, and result coming last although Fields names it first.
    auto r = Qel::JsonMapper::ToObject<Rec>(
        R"({"code":"0001","Text":"wrong case","unknown":{"deep":[1,2]},"i":12,"l":-9000000000,)"
        R"("u":4294967295,"b":false,"d":3,"f":0.25,"kind":1,"list":[{"id":"a","n":3}],)"
        R"("names":["x",null],"inner":{"id":null,"n":4},"result":null})");
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(r->code, "0001");
    EXPECT_FALSE(r->text.has_value());  // keys are case-sensitive
    EXPECT_FALSE(r->result.has_value());
    EXPECT_EQ(r->plain, "keep");
    EXPECT_EQ(r->i, 12);
    EXPECT_EQ(r->l, -9000000000LL);
    EXPECT_EQ(r->u, 4294967295u);
    EXPECT_DOUBLE_EQ(r->d, 3.0);
    EXPECT_FLOAT_EQ(r->f, 0.25f);
    EXPECT_EQ(r->kind, Kind::Hero);
    ASSERT_TRUE(r->list.has_value());
    ASSERT_EQ(r->list->size(), 1u);
    EXPECT_EQ((*r->list)[0].id, "a");
    // A null element becomes an empty string and keeps its place, so the list still has two
    // entries.
    EXPECT_EQ(r->names, (std::vector<std::string>{"x", ""}));
    ASSERT_TRUE(r->inner.has_value());
    EXPECT_EQ(r->inner->n, 4);
    EXPECT_FALSE(r->inner->id.has_value());

    // Null for a plain field keeps the constructed value; for an optional it empties it.
    auto n = Qel::JsonMapper::ToObject<Rec>(R"({"plain":null,"i":null,"list":null})");
    ASSERT_TRUE(n.ok()) << n.error();
    EXPECT_EQ(n->plain, "keep");
    EXPECT_EQ(n->i, 7);
    EXPECT_FALSE(n->list.has_value());
}

TEST(JsonReader, TypeMismatchFailsTheWholeRead) {
    // Nothing is converted between types: "12" does not fill an integer, 12 does not fill a string
    // and 1 is no bool. A root other than an object fails even when it is valid JSON, while text
    // that is cut short or followed by more is malformed.
    const struct {
        const char* json;
        // Searched for within the message: either the field's path, with an index for a list
        // element as in list[0], or a word for the kind of failure.
        const char* errorFragment;
    } cases[] = {
        {R"({"text":12})", "text"},
        {R"({"i":"12"})", "i"},
        {R"({"i":1.5})", "i"},
        {R"({"i":3000000000})", "out of range"},
        {R"({"u":-1})", "out of range"},
        {R"({"b":1})", "b"},
        {R"({"d":"1.0"})", "d"},
        {R"({"list":{"id":"a"}})", "list"},
        {R"({"list":[{"n":"x"}]})", "list[0]"},
        {R"({"names":[1]})", "names[0]"},
        {R"({"inner":"x"})", "inner"},
        {R"([1,2])", "object"},
        {R"(null)", "object"},
        {R"("text")", "object"},
        {R"({"i":1)", "malformed"},
        {"", "malformed"},
        {R"({"i":1} trailing)", "malformed"},
    };
    for (const auto& c : cases) {
        auto r = Qel::JsonMapper::ToObject<Rec>(c.json);
        EXPECT_FALSE(r.ok()) << c.json;
        EXPECT_NE(r.error().find(c.errorFragment), std::string::npos)
            << c.json << " -> " << r.error();
    }
}

TEST(JsonReader, RoundTripsWhatTheWriterWrites) {
    Rec r;
    r.text = "破壊神 \"ID\"\n";
    r.d = 0.1;
    r.list = std::vector<Inner>{{"z", -1}};
    auto back = Qel::JsonMapper::ToObject<Rec>(Qel::JsonMapper::ToJson(r));
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back->text, r.text);
    EXPECT_DOUBLE_EQ(back->d, 0.1);
    // Rec has no operator==, so comparing the two texts covers the members not checked above, the
    // list among them.
    EXPECT_EQ(Qel::JsonMapper::ToJson(*back), Qel::JsonMapper::ToJson(r));
}

}  // namespace
