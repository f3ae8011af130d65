// The client's flags: what each form parses to, and the refusals.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/ClientOptions.h"

namespace {

using Qel::App::ParseClientOptions;

// Mixes the two forms, "--flag value" and "--flag=value", in one list, so a flag that took too
// many or too few arguments would upset those after it.
TEST(ClientOptions, ParsesEveryFlagInBothForms) {
    auto r = ParseClientOptions({"--headless",
                                 "--frames",
                                 "30",
                                 "--battle-frames=12",
                                 "--speed",
                                 "4",
                                 "--screenshot=out.png",
                                 "--scene",
                                 "Title",
                                 "--seed=7",
                                 "--data-dir",
                                 "/tmp/d",
                                 "--content-dir",
                                 "c",
                                 "--generated-dir",
                                 "g",
                                 "--server",
                                 "local",
                                 "--api-url",
                                 "https://127.0.0.1:1/",
                                 "--asset-url=http://a/",
                                 "--ca-file",
                                 "ca.pem",
                                 "--list-exposed"});
    // Stops here on a refusal, since the field checks below would then only add noise to the real
    // message.
    ASSERT_EQ(r.error, "");
    const auto& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.battleFrames, 12);
    EXPECT_EQ(o.speed, 4);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.scene, "Title");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.contentDir, "c");
    EXPECT_EQ(o.generatedDir, "g");
    EXPECT_EQ(o.serverType, "local");
    EXPECT_EQ(o.apiUrl, "https://127.0.0.1:1/");
    EXPECT_EQ(o.assetUrl, "http://a/");
    EXPECT_EQ(o.caFile, "ca.pem");
    EXPECT_TRUE(o.listExposed);
}

TEST(ClientOptions, RefusesWhatItCannotUse) {
    // Pairs an argument list with a piece of the expected message, so the rest of the wording may
    // change freely.
    struct Case {
        std::vector<std::string> args;
        const char* fragment;
    };
    // Numbers must be whole to their last character: "3x" is refused, not read as 3. The speeds 0
    // and 17 sit just outside the range 1 to 16. A following flag does not count as a value, so
    // "--scene --headless" fails like a bare "--scene".
    const Case cases[] = {
        {{"--frames", "-1"}, "--frames needs a whole number"},
        {{"--frames", "3x"}, "--frames needs a whole number"},
        {{"--seed", "-5"}, "--seed needs a whole number"},
        {{"--battle-frames", "-2"}, "--battle-frames needs a whole number"},
        {{"--speed", "0"}, "--speed needs a whole number from 1 to 16"},
        {{"--speed", "17"}, "--speed needs a whole number from 1 to 16"},
        {{"--scene"}, "--scene needs a value"},
        {{"--scene", "--headless"}, "--scene needs a value"},
        {{"--headless=yes"}, "takes no value"},
        {{"--fast"}, "unknown option '--fast'"},
    };
    for (const Case& c : cases) {
        auto r = ParseClientOptions(c.args);
        // Arguments wrongly accepted fail here too, because an empty error contains none of the
        // fragments.
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.args[0] << ": " << r.error;
    }
}

TEST(ClientOptions, DataDirFollowsXdgThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied before the first setenv, which may invalidate the text getenv pointed to.
    std::string savedXdg = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(ParseClientOptions({}).options.dataDir, "/xdg/qel");
    setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored, as the XDG rules say
    setenv("HOME", "/home/u", 1);
    // With the relative path ignored, the result is built from HOME: "/home/u", then
    // "/.local/share", then "/qel".
    EXPECT_EQ(ParseClientOptions({}).options.dataDir, "/home/u/.local/share/qel");
    // An unset variable and an empty one are different states, so the saved pointer, not the saved
    // text, decides between restoring and unsetting.
    if (oldXdg)
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
