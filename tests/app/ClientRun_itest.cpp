// The client executable itself: a headless run ends cleanly (here with no game server
// listening), and --list-exposed reports the scenes the build carries.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace {

struct ClientResult {
    int code = -1;
    std::string out;
};

ClientResult RunShell(const std::string& line) {
    // No display and no audio device: the run must not need either.
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy " + line + " 2>&1";
    ClientResult run;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), pipe)) run.out += buf.data();
    int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

ClientResult RunClient(const std::string& args) {
    return RunShell("'" + std::string(QEL_CLIENT_PATH) + "' " + args);
}

TEST(ClientRun, HeadlessThirtyFramesExitsCleanly) {
    qeltest::TempDir dir;
    const std::string data = (dir / "data").string();
    const std::string shot = (dir / "client-run.png").string();
    ClientResult r = RunClient("--headless --frames 30 --seed 1 --data-dir '" + data +
                               "' --screenshot '" + shot + "'");
    EXPECT_EQ(r.code, 0) << r.out;
    // The title opens first.
    EXPECT_NE(r.out.find("Scene loaded: Title"), std::string::npos) << r.out;
    FILE* f = std::fopen(shot.c_str(), "rb");
    ASSERT_NE(f, nullptr) << "no screenshot written\n" << r.out;
    unsigned char magic[4] = {};
    EXPECT_EQ(std::fread(magic, 1, 4, f), 4u);
    std::fclose(f);
    EXPECT_EQ(magic[1], 'P');
    EXPECT_EQ(magic[2], 'N');
}

TEST(ClientRun, ListExposedAndBadFlags) {
    ClientResult r = RunClient("--list-exposed");
    EXPECT_EQ(r.code, 0) << r.out;
#ifdef QEL_DEBUG_TOOLS
    EXPECT_NE(r.out.find("scene EmptyScene\n"), std::string::npos) << r.out;
#else
    EXPECT_EQ(r.out.find("scene EmptyScene"), std::string::npos) << r.out;
#endif
    EXPECT_NE(r.out.find("scene StandaloneSceneStartup\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("scene Title\n"), std::string::npos) << r.out;
#ifdef QEL_DEBUG_TOOLS
    // Whatever a debug build carries that a release must not is listed, and the release
    // check refuses each item: it cannot pass on a client that lists nothing.
    const char* debugOnly[] = {
        "scene EmptyScene",          "scene WidgetGallery",         "apikind DebugAddItem",
        "apikind DebugDeleteUser",   "apikind DebugSetAxe",         "apikind DebugSetPower",
        "apikind DebugSetFreezeTime", "apikind DebugSetOffsetSec",  "apikind DebugCollectionMonster",
        "apikind DebugCollectionHero", "apikind DebugStageClear",   "option server-override",
        "option debug.battle-menu",  "option debug.pause-button",   "option debug.stage-clear",
        "option debug-stage-clear",  "option debug-menu-button",   "scene DebugMenu",
        "component DebugMenuButton", "component DebugMenu.TopPageView",
        "component DebugMenu.TimeInfoView", "component DebugMenu.PresentPageView",
        "component DebugMenu.UserInfoPageView", "component DebugMenu.ServerPageView",
        "component Debug.DebugMenuManager", "scene MaouViewer", "component MaouViewer",
        "startbutton MaouViewer",    "scene HeroTelopViewer",      "component HeroTelopViewer",
        "startbutton HeroTelopViewer", "scene CharaViewer",        "component CharaViewer",
        "component DebugCharaItem",  "startbutton CharaViewer",   "scene TestAnimation",
        "component TestAnimation",   "scene AnimTest",             "component AnimTest"};
    ClientResult check = RunShell("'" + std::string(QEL_SOURCE_DIR) + "/scripts/check-release' '" +
                                  std::string(QEL_CLIENT_PATH) + "'");
    EXPECT_EQ(check.code, 1) << check.out;
    for (const char* item : debugOnly) {
        EXPECT_NE(r.out.find(std::string(item) + "\n"), std::string::npos) << item;
        EXPECT_NE(check.out.find(std::string("  ") + item + "\n"), std::string::npos) << item;
    }
#endif
    // The debug menu opens as a scene of its own only in a debug build.
    qeltest::TempDir dir;
    const std::string shot = (dir / "menu.png").string();
    ClientResult menu = RunClient("--headless --scene DebugMenu --frames 300 --data-dir '" +
                                  (dir / "data").string() + "' --screenshot '" + shot + "'");
#ifdef QEL_DEBUG_TOOLS
    EXPECT_EQ(menu.code, 0) << menu.out;
    EXPECT_NE(menu.out.find("Scene loaded: DebugMenu"), std::string::npos) << menu.out;
    EXPECT_TRUE(std::filesystem::exists(shot));
#else
    EXPECT_EQ(menu.code, 2) << menu.out;
    EXPECT_NE(menu.out.find("no scene named"), std::string::npos) << menu.out;
#endif
    ClientResult bad = RunClient("--frames nine");
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.out.find("usage:"), std::string::npos);
    ClientResult unknown = RunClient("--headless --frames 1 --scene NoSuchScene");
    EXPECT_EQ(unknown.code, 2) << unknown.out;
    // A server address that is not a URL stops the run instead of using another server.
    ClientResult badServer = RunClient("--headless --frames 1 --api-url notaurl");
    EXPECT_EQ(badServer.code, 2) << badServer.out;
}

}  // namespace
