/*
 * Parses JSON lists of game servers and checks which entry is selected and what URLs and cipher
 * values it ends up with. One case loads the default list, while the others use the small list
 * below or strings put together on the spot. Overrides from flags and environment variables are
 * passed in beside the JSON and change the selected entry, not the list's own entries. Bad input
 * has to come back as an error whose text does not give away the key.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ServerList.h"

namespace platform {
namespace {

// The entries differ on purpose. "Release" has no cipher of its own and an asset URL without a
// final slash, "Next" brings its own key and iv, and "local" is there to be chosen by an override.
constexpr const char* kList = R"({
  "selected": "Release",
  "cipher": { "key": "0123456789abcdef0123456789abcdef", "iv": "fedcba9876543210" },
  "servers": [
    { "name": "Release", "type": 12, "label": "", "api": "https://api.test/api/", "asset": "https://asset.test/asset" },
    { "name": "Next", "type": 13, "label": "Next環境", "api": "https://next.test/api03/", "asset": "https://asset.test/asset/",
      "key": "abcdefghijklmnopqrstuvwxyz012345", "iv": "0000111122223333" },
    { "name": "local", "type": 12, "label": "ローカル", "api": "http://127.0.0.1:8642/api/", "asset": "http://127.0.0.1:8642/asset/" }
  ] })";

TEST(ServerListTest, TheShippedListHasEveryTypeAndTheConfiguredCipher) {
    auto list = ServerList::LoadDefault();
    ASSERT_TRUE(list) << list.error();
    for (int type = 0; type <= 13; ++type) EXPECT_NE(list->FindByType(type), nullptr) << type;
    const ServerEntry* release = list->FindByName("Release");
    ASSERT_NE(release, nullptr);
    EXPECT_EQ(release->type, 12);
    EXPECT_EQ(release->label, "");
    EXPECT_EQ(release->key, "Wq7pLr3nVx9tKd2hJm5sBc8fGy4zNa6e");
    EXPECT_EQ(release->iv, "5281736490816253");
    EXPECT_EQ(list->FindByName("Develop_php")->label, "デバッグ環境(php)");
    EXPECT_EQ(list->FindByName("Next")->label, "Next環境");
    // The default run plays against the local game server, as the release entry's type (what
    // the preference keys embed).
    EXPECT_EQ(list->Selected().name, "local");
    EXPECT_EQ(list->Selected().type, 12);
    // Only the start of the address is compared, so the list may change the port without breaking
    // this test.
    EXPECT_TRUE(list->Selected().apiUrl.starts_with("http://127.0.0.1:"));
}

TEST(ServerListTest, SelectionAndEntryValues) {
    auto list = ServerList::Parse(kList);
    ASSERT_TRUE(list) << list.error();
    EXPECT_EQ(list->Selected().name, "Release");
    EXPECT_EQ(list->Selected().assetUrl, "https://asset.test/asset/");    // slash added
    EXPECT_EQ(list->Selected().key, "0123456789abcdef0123456789abcdef");  // the shared cipher
    EXPECT_EQ(list->FindByName("Next")->key, "abcdefghijklmnopqrstuvwxyz012345");  // its own
    EXPECT_EQ(list->CaFile(), "");
}

TEST(ServerListTest, OverridesFlagsBeatEnvironmentBeatFile) {
    ServerOverrides o;
    o.server = "local";
    // The API address is given by the environment alone and so beats the file. The asset address
    // is given by both, and there the flag's value wins. The missing final slash here is added to
    // overrides too, as the expected ".../api/" shows.
    o.envApiUrl = "https://env.test/api";
    o.envAssetUrl = "https://env.test/asset/";
    o.assetUrl = "https://127.0.0.1:9443/asset/";
    o.caFile = "/tmp/test-ca.pem";
    auto list = ServerList::Parse(kList, o);
    ASSERT_TRUE(list) << list.error();
    EXPECT_EQ(list->Selected().name, "local");
    EXPECT_EQ(list->Selected().apiUrl, "https://env.test/api/");
    EXPECT_EQ(list->Selected().assetUrl, "https://127.0.0.1:9443/asset/");
    EXPECT_EQ(list->CaFile(), "/tmp/test-ca.pem");
    // The file's entries stay as written.
    EXPECT_EQ(list->FindByName("local")->apiUrl, "http://127.0.0.1:8642/api/");
}

TEST(ServerListTest, EnvironmentIsRead) {
    setenv("QEL_API_URL", "https://from-env.test/api/", 1);
    unsetenv("QEL_ASSET_URL");
    ServerOverrides o;
    o.ReadEnvironment();
    // Removed before the checks, so the variable does not stay set for later tests in the same
    // process, even when a check fails.
    unsetenv("QEL_API_URL");
    EXPECT_EQ(o.envApiUrl, "https://from-env.test/api/");
    EXPECT_EQ(o.envAssetUrl, "");
}

TEST(ServerListTest, BadListsAndOverridesAreErrors) {
    // Well-formed pieces that the cases below combine with a broken or missing part.
    const std::string cipher =
        R"("cipher": {"key": "0123456789abcdef0123456789abcdef", "iv": "fedcba9876543210"})";
    const std::string entry =
        R"({"name": "R", "type": 12, "api": "https://a.test/", "asset": "https://b.test/"})";
    struct Case {
        const char* what;
        std::string json;
        ServerOverrides overrides;
    } cases[] = {
        {"not json", "{", {}},
        {"no servers", "{" + cipher + R"(, "servers": []})", {}},
        {"short key",
         R"({"cipher": {"key": "short", "iv": "fedcba9876543210"}, "servers": [)" + entry + "]}",
         {}},
        {"no iv",
         R"({"cipher": {"key": "0123456789abcdef0123456789abcdef"}, "servers": [)" + entry + "]}",
         {}},
        {"duplicate", "{" + cipher + R"(, "servers": [)" + entry + "," + entry + "]}", {}},
        {"unknown selected",
         "{" + cipher + R"(, "selected": "X", "servers": [)" + entry + "]}",
         {}},
        {"not a url",
         "{" + cipher +
             R"(, "servers": [{"name": "R", "api": "api", "asset": "https://b.test/"}]})",
         {}},
        {"unknown --server", "{" + cipher + R"(, "servers": [)" + entry + "]}", {.server = "Nope"}},
        {"bad --api-url",
         "{" + cipher + R"(, "servers": [)" + entry + "]}",
         {.apiUrl = "file:///etc/passwd"}},
    };
    for (const auto& c : cases) {
        auto r = ServerList::Parse(c.json, c.overrides);
        EXPECT_FALSE(r) << c.what;
        // Errors name what is wrong, never the secret values.
        EXPECT_EQ(r.error().find("0123456789abcdef"), std::string::npos) << c.what;
    }
}

}  // namespace
}  // namespace platform
