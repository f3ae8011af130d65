/*
 * Checks which server addresses, keys and links the game uses, starting from the server list and
 * moving through what may override it. The getters of the plugin's ServerClass read the list,
 * while Qel::ServerClass gives the address in force, which is the list's unless OverwriteSeverInfo
 * has accepted another. AppConfig has its own stored override, which does not change that address.
 * Page links can be built on the address in force and then follow it. These settings are static,
 * so tests reset or replace what they depend on before checking it.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/savedata/AppConfig.h"
#include "core/savedata/GameUrlInfo.h"
#include "core/savedata/Identification.h"
#include "engine/Log.h"

namespace {

using Qel::OverwriteSeverInfo;
using Qel::Plugins::ServerClass;

class ServerConfig : public coretest::CoreFixture {};

TEST_F(ServerConfig, ReadsTheEntryInForceFromTheList) {
    // Getters without an argument read the selected entry; those given a server type read that
    // type's entry, whichever one is selected.
    EXPECT_EQ(ServerClass::GetServerType(), 12);
    EXPECT_EQ(ServerClass::GetServerUrl(), "https://test.invalid/api/");
    EXPECT_EQ(ServerClass::GetAssetServerUrl(), "https://test.invalid/asset/");
    EXPECT_EQ(ServerClass::GetAcsessPoints(), "テスト");
    EXPECT_EQ(ServerClass::GetCipherKey().key, "Wq7pLr3nVx9tKd2hJm5sBc8fGy4zNa6e");
    EXPECT_EQ(ServerClass::GetEncryptIv().size(), 16u);
    EXPECT_EQ(ServerClass::GetEncryptKey(ServerClass::ServerType::Local), platform::Bytes(32, 'K'));
    EXPECT_EQ(ServerClass::GetServerUrl(ServerClass::ServerType::Release),
              "https://api.test.invalid/api/");
    // A type for which the list has no address yields an empty string, not the selected entry's
    // address.
    EXPECT_EQ(ServerClass::GetServerUrl(ServerClass::ServerType::Next), "");
    // This search runs the other way, from an address to the display name of its entry, and an
    // address not in the list gets a fixed label.
    EXPECT_EQ(ServerClass::GetSearchAcsessPoints("http://127.0.0.1:9/api01/"),
              "ローカル環境(perl)");
    EXPECT_EQ(ServerClass::GetSearchAcsessPoints("https://nowhere.invalid/"), "未登録環境");
}

TEST_F(ServerConfig, TheBuiltInListIsASettingsFile) {
    // This drops the list installed for the tests, so the next access falls back to the built-in
    // one.
    ServerClass::ResetServerList();
    ASSERT_NE(ServerClass::List(), nullptr);
    // Sizes are compared and not contents, so the built-in key can change without touching this
    // test.
    EXPECT_EQ(ServerClass::GetCipherKey().key.size(), 32u);
    EXPECT_EQ(ServerClass::GetCipherKey().iv.size(), 16u);
    EXPECT_FALSE(ServerClass::GetServerUrl().empty());
}

TEST_F(ServerConfig, VersionCheckOverridesOnlySafeAddresses) {
    EXPECT_EQ(Qel::ServerClass::SERVER_URL(), "https://test.invalid/api/");
    // An address is taken if it is https without a user part, or plain http to the local machine.
    // Other schemes, http to another host and an empty string are refused.
    const struct {
        const char* url;
        bool taken;
    } cases[] = {
        {"", false},
        {"http://evil.invalid/api/", false},
        {"ftp://x.invalid/", false},
        {"javascript:alert(1)", false},
        {"https://user@evil.invalid/", false},
        {"https://other.invalid/api/", true},
        {"http://127.0.0.1:8642/api/", true},
        {"http://localhost:8642/api/", true},
    };
    for (const auto& c : cases) {
        // An accepted address stays in force, so without this reset it would still be there when a
        // later case expects the list's address.
        OverwriteSeverInfo::Reset();
        // A new capture for each case keeps a message logged for an earlier address from
        // satisfying the check.
        eng::LogCapture log;
        EXPECT_EQ(OverwriteSeverInfo::SetServerUrl(c.url), c.taken) << c.url;
        EXPECT_EQ(OverwriteSeverInfo::SetAssetServerUrl(c.url), c.taken) << c.url;
        EXPECT_EQ(Qel::ServerClass::SERVER_URL(), c.taken ? c.url : "https://test.invalid/api/")
            << c.url;
        EXPECT_EQ(Qel::ServerClass::ASSET_SERVER_URL(),
                  c.taken ? c.url : "https://test.invalid/asset/");
        // The empty string is left out because every log contains it, which would make the second
        // check fail.
        if (!c.taken && *c.url) {
            EXPECT_TRUE(log.Contains("configured address stays")) << c.url;
            // The message reports the refusal without repeating the refused address.
            EXPECT_FALSE(log.Contains(c.url));
        }
    }
    // A later empty answer keeps what is in force.
    OverwriteSeverInfo::SetServerUrl("https://other.invalid/api/");
    OverwriteSeverInfo::SetServerUrl("");
    EXPECT_EQ(Qel::ServerClass::SERVER_URL(), "https://other.invalid/api/");
}

TEST_F(ServerConfig, AppConfigAndItsDebugOverride) {
    Qel::AppConfig::ResetEntity();
    Qel::AppConfig* cfg = Qel::AppConfig::Entity();
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(cfg->GetCsvLoadType(), Qel::AppConfigLoadType::Online);
    // Stored numbers other than the one for Online, including negative ones, fall back to Local.
    for (int stored : {0, 2, -1}) {
        cfg->CSV_LOAD_TYPE = stored;
        EXPECT_EQ(cfg->GetCsvLoadType(), Qel::AppConfigLoadType::Local) << stored;
    }

    // The first preference switches the override on; the second holds the server type, the two
    // addresses and the load type, separated by commas.
    Qel::LocalStorage::SetPlayerPrefs("debugMenuAppConfigKey", 1);
    Qel::LocalStorage::SetPlayerPrefs("debugMenuAppConfigSettingKey", "14,a,b,1");
    eng::LogCapture log;
    Qel::AppConfig::Initialize();
#if defined(QEL_DEBUG_TOOLS)
    EXPECT_TRUE(log.Contains("サーバー情報の上書きを行います。"));
    EXPECT_EQ(cfg->GetServerType(), 14);
    EXPECT_EQ(cfg->GetFreeInputServerUrl(), "a");
    EXPECT_EQ(cfg->GetFreeInputAssetServerUrl(), "b");
    EXPECT_EQ(cfg->GetCsvLoadType(), Qel::AppConfigLoadType::Online);
#else
    // Without the debug tools the same preferences are present but have no effect.
    EXPECT_FALSE(log.Contains("サーバー情報の上書きを行います。"));
    EXPECT_NE(cfg->GetServerType(), 14);
#endif
    // Requests keep the list's address whatever the configuration says.
    EXPECT_EQ(Qel::ServerClass::SERVER_URL(), "https://test.invalid/api/");
    // The refused texts lack a fourth value, have a first or last value that is no number, or are
    // empty. The last one is accepted even though its doubled comma leaves an empty piece between
    // a and b.
    for (const char* bad : {"14,a,b", "x,a,b,1", "14,a,b,y", "", "1,a,,b,0"}) {
        Qel::AppConfig copy;
        EXPECT_EQ(copy.ApplyOverride(bad), std::string(bad) == "1,a,,b,0") << bad;
    }
    // The entity is shared, so the override applied above must not reach later tests.
    Qel::AppConfig::ResetEntity();
}

TEST(Identification, VersionAndLinks) {
    // The same number goes into the login body as appversion, so a new version also changes the
    // bodies expected in the SocialManager tests.
    EXPECT_EQ(Qel::Identification::GetVersion(), 1000004);
    EXPECT_EQ(Qel::Identification::GetVersionString(), "1.0.4");
    EXPECT_EQ(Qel::Identification::GetVersionStringLong(), "1.0.4.29");
    EXPECT_EQ(Qel::GameUrlInfo::GetTitle(Qel::GameUrlKind::HomePage), "公式サイト");
    EXPECT_EQ(Qel::GameUrlInfo::GetTitle(Qel::GameUrlKind::Support), "サポート");
    // Every link is https, or a page of the game server in force (the local entry's terms).
    for (int k = 1; k <= 10; ++k) {
        const std::string url = Qel::GameUrlInfo::GetUrl(static_cast<Qel::GameUrlKind>(k));
        EXPECT_TRUE(url.starts_with("https://") || url.starts_with(Qel::ServerClass::SERVER_URL()))
            << k << " " << url;
    }
    // Kinds run from 1 to 10; a number past them gives an empty link.
    EXPECT_EQ(Qel::GameUrlInfo::GetUrl(static_cast<Qel::GameUrlKind>(11)), "");
}

}  // namespace

namespace {

TEST_F(ServerConfig, TheLocalEntrysTermsArePagesOfTheApiBaseInForce) {
    auto list = platform::ServerList::LoadDefault();
    ASSERT_TRUE(list.ok()) << list.error();
    // The addresses expected below belong to this entry, so the test stops here if the default
    // list selects another.
    ASSERT_EQ(list->Selected().name, "local");
    // The list is moved out of the result, which must not be read after this line.
    Qel::Plugins::ServerClass::SetServerList(std::move(list).value());
    EXPECT_EQ(Qel::GameUrlInfo::GetUrl(Qel::GameUrlKind::TermsOfUse),
              "http://127.0.0.1:8642/api/page/terms");
    // Entries that name no page keep the table's.
    EXPECT_EQ(Qel::GameUrlInfo::GetUrl(Qel::GameUrlKind::Support), "https://support.qel.invalid/");
    // The link changes with the override, which shows that it is put together on each request and
    // not stored when the list is set.
    ASSERT_TRUE(Qel::OverwriteSeverInfo::SetServerUrl("http://127.0.0.1:9100/api/"));
    EXPECT_EQ(Qel::GameUrlInfo::GetUrl(Qel::GameUrlKind::TermsOfUse),
              "http://127.0.0.1:9100/api/page/terms");
}

}  // namespace
