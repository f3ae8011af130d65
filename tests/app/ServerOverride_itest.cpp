// The debug menu's server override across a restart (debug builds only): switched on, the
// next start of the client on the same data folder talks to the stored loopback server and
// not to the configured one; switched off, the start after that is back on the configured one.
#include <gtest/gtest.h>

#if defined(QEL_DEBUG_TOOLS)

#include <algorithm>
#include <string>

#include "api/LocalGameServer.h"
#include "app/ClientFlowFixture.h"
#include "debug/ServerPageView.h"
#include "engine/Scenes.h"
#include "support/TempDir.h"
#include "title_home/title/Title.h"

namespace {

using Qel::DebugMenu::ServerChangeController;

class ServerOverrideFlow : public apptest::ClientFlowFixture {
protected:
    static bool Saw(apitest::LocalGameServer& s, const char* path) {
        const auto paths = s.Paths();
        return std::find(paths.begin(), paths.end(), path) != paths.end();
    }
    ::testing::AssertionResult StartTitle() {
        StartAgain();
        return h.LoadScene(Qel::Title::kSceneName);
    }
};

TEST_F(ServerOverrideFlow, TheNextStartReachesTheStoredServerUntilItIsSwitchedOff) {
    qeltest::TempDir otherDir;
    apitest::LocalGameServer other(otherDir.path() / "server", false, std::filesystem::path(), false);
    ASSERT_TRUE(other.Ok());
    const std::string asset = other.Api().substr(0, other.Api().rfind("/api/")) + "/asset/";
    ASSERT_TRUE(ServerChangeController::SetAppConfigServerInfo(14, other.Api(), asset, 1));
    server->ClearLog();

    ASSERT_TRUE(StartTitle());
    ASSERT_TRUE(Await([&] { return Saw(other, "check_version"); }, "the stored server reached"));
    EXPECT_FALSE(Saw(*server, "check_version")) << "the configured server is not asked";
    EXPECT_TRUE(h.Log().Contains("サーバー情報の上書きを行います。"));

    ServerChangeController::DeleteAppConfigServerInfo();
    other.ClearLog();
    ASSERT_TRUE(StartTitle());
    ASSERT_TRUE(Await([&] { return Saw(*server, "check_version"); }, "the configured server again"));
    EXPECT_FALSE(Saw(other, "check_version"));
}

}  // namespace

#endif
