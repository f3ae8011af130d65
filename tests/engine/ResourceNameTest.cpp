#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

// Names out of downloaded tables become parts of resource paths; the check decides alone
// whether one may, so each shape that could climb, switch folder or add an extension is here.
TEST(ResourceNameTest, NamesPassOnlyAsLettersDigitsUnderscoresAndHyphens) {
    struct Case {
        const char* name;
        int parts;
        bool accepted;
    };
    const std::string longest(96, 'a');
    const Case cases[] = {
        {"eff_slash", 1, true},   {"male01/male01_start", 2, true},
        {"Mon-01_born", 1, true}, {"", 1, false},
        {"../x", 1, false},       {"..", 1, false},
        {"a/b", 1, false},        {"male01/../x", 2, false},
        {"male01/", 2, false},    {"/x", 2, false},
        {"a/b/c", 2, false},      {"a\\b", 1, false},
        {"a.png", 1, false},      {"%2e%2e", 1, false},
        {"a b", 1, false},        {longest.c_str(), 1, true},
    };
    for (const Case& c : cases) {
        eng::LogCapture log;
        EXPECT_EQ(eng::Resources::AcceptName(c.name, "Caller", c.parts), c.accepted) << c.name;
        EXPECT_EQ(log.Count("Caller: refused name"), c.accepted ? 0 : 1) << c.name;
    }
    EXPECT_FALSE(eng::Resources::IsSafeName(std::string(97, 'a')));
}

}  // namespace
