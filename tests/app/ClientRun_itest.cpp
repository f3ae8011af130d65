// The client executable itself: a headless run ends cleanly (here with no game server
// listening), --list-exposed reports the scenes the build carries, and a window run whose
// display goes away mid-request ends without touching what the exit handlers ended.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "api/LocalGameServer.h"
#include "support/TempDir.h"

namespace {

// The code stays -1 when the command could not be started or did not exit normally, which no
// expected exit code here matches.
struct ClientResult {
    int code = -1;
    std::string out;
};

// Runs the line through the shell with stderr folded into stdout, so messages from both streams
// land in one text. The line is not escaped: callers must quote any path themselves.
ClientResult RunShell(const std::string& line) {
    // No display and no audio device: the run must not need either.
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy " + line + " 2>&1";
    ClientResult run;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return run;
    // Output longer than the buffer arrives in pieces of up to 511 characters and is joined again.
    // Reading to the end before pclose keeps the child from blocking on a full pipe.
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), pipe)) run.out += buf.data();
    int status = pclose(pipe);
    // pclose gives a wait status, not an exit code, and WEXITSTATUS has meaning only after a
    // normal exit.
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Only the client's path is quoted here; the arguments go to the shell as written.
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
    // Zeroed, so a file shorter than four bytes fails the letter checks instead of comparing
    // leftover memory. Letters 1 and 2 are enough to tell a PNG, whose signature holds "PNG" from
    // its second byte.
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
    // Without the newline this search is wider than the debug one: a longer scene name starting
    // the same way would fail it too.
    EXPECT_EQ(r.out.find("scene EmptyScene"), std::string::npos) << r.out;
#endif
    // The newline pins the end of the name, so a longer name cannot pass for this one.
    EXPECT_NE(r.out.find("scene StandaloneSceneStartup\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("scene Title\n"), std::string::npos) << r.out;
#ifdef QEL_DEBUG_TOOLS
    // Whatever a debug build carries that a release must not is listed, and the release
    // check refuses each item: it cannot pass on a client that lists nothing.
    const char* debugOnly[] = {"scene EmptyScene",
                               "scene WidgetGallery",
                               "apikind DebugAddItem",
                               "apikind DebugDeleteUser",
                               "apikind DebugSetAxe",
                               "apikind DebugSetPower",
                               "apikind DebugSetFreezeTime",
                               "apikind DebugSetOffsetSec",
                               "apikind DebugCollectionMonster",
                               "apikind DebugCollectionHero",
                               "apikind DebugStageClear",
                               "option server-override",
                               "option debug.battle-menu",
                               "option debug.pause-button",
                               "option debug.stage-clear",
                               "option debug-stage-clear",
                               "option debug-menu-button",
                               "scene DebugMenu",
                               "component DebugMenuButton",
                               "component DebugMenu.TopPageView",
                               "component DebugMenu.TimeInfoView",
                               "component DebugMenu.PresentPageView",
                               "component DebugMenu.UserInfoPageView",
                               "component DebugMenu.ServerPageView",
                               "component Debug.DebugMenuManager",
                               "scene MaouViewer",
                               "component MaouViewer",
                               "startbutton MaouViewer",
                               "scene HeroTelopViewer",
                               "component HeroTelopViewer",
                               "startbutton HeroTelopViewer",
                               "scene CharaViewer",
                               "component CharaViewer",
                               "component DebugCharaItem",
                               "startbutton CharaViewer",
                               "scene TestAnimation",
                               "component TestAnimation",
                               "scene AnimTest",
                               "component AnimTest"};
    // Goes through RunShell because the program run is the script, with the client as its
    // argument. On a debug build it must refuse, hence the exit code 1 below.
    ClientResult check = RunShell("'" + std::string(QEL_SOURCE_DIR) + "/scripts/check-release' '" +
                                  std::string(QEL_CLIENT_PATH) + "'");
    EXPECT_EQ(check.code, 1) << check.out;
    for (const char* item : debugOnly) {
        EXPECT_NE(r.out.find(std::string(item) + "\n"), std::string::npos) << item;
        // The script indents each refused item by two spaces, so "scene DebugMenu" is looked for
        // as a whole line, "  scene DebugMenu".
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
    // An absent scene ends with 2, the same code the bad flag and the bad server address below
    // give.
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

// A child started with execve; argv and envp are built before the fork.
pid_t Spawn(std::vector<std::string> args, const std::vector<std::string>& env, int out,
            int keepFd = -1) {
    // The pointers refer into args and envCopy, which must therefore live until execve. Building
    // them before the fork matters because allocating in the child of a threaded process can
    // deadlock on a lock another thread held.
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envCopy = env;
    for (auto& e : envCopy) envp.push_back(e.data());
    envp.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // A negative descriptor leaves the inherited output alone. The copies dup2 makes do not
        // carry close-on-exec, so they survive execve even when the original does not.
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        // Drops close-on-exec in the child only, so this one descriptor reaches the new program
        // while the parent's copy keeps its flag.
        if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
        execve(argv[0], argv.data(), envp.data());
        // Reached only if execve fails. _exit skips the exit handlers and buffered output the
        // child copied from the test process.
        _exit(127);
    }
    return pid;
}

// A file that cannot be opened reads as empty text. It is reopened on each call, so polling sees
// what a running client has added since.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A lost X display ends the client inside Xlib with exit(1), from the middle of a frame: the
// exit handlers then run with every object alive and a request out.
TEST(ClientRun, AWindowRunWhoseDisplayGoesMidRequestEndsWithoutAFault) {
    if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "needs Xvfb";
    qeltest::TempDir dir;
    apitest::LocalGameServer server(dir / "server", false);
    ASSERT_TRUE(server.Ok());
    // Set before the client starts, so that even its first request goes unanswered.
    const nlohmann::json hold = {
        {"path", "*"}, {"kind", "no_answer"}, {"hold_seconds", 60}, {"count", 100}};
    ASSERT_FALSE(server.Control("POST", "faults", hold).is_null());

    // Close-on-exec keeps both ends out of the client started later; only Xvfb is handed the write
    // end.
    int displayPipe[2];
    ASSERT_EQ(pipe2(displayPipe, O_CLOEXEC), 0);
    // With -displayfd, Xvfb picks a free display number itself and writes it to the pipe, so
    // parallel runs do not fight over a fixed one.
    const pid_t xvfb = Spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(displayPipe[1]),
                              "-screen", "0", "800x1400x24", "-nolisten", "tcp"},
                             {}, -1, displayPipe[1]);
    // The test's own write end must go, or the read below would never see the end of the pipe if
    // Xvfb died without answering.
    close(displayPipe[1]);
    std::string display;
    // The number ends at a newline, so "99" and a newline gives "99", later passed as
    // "DISPLAY=:99". An early end of the pipe leaves the text empty and fails the assertion.
    char c = 0;
    while (read(displayPipe[0], &c, 1) == 1 && c != '\n') display.push_back(c);
    close(displayPipe[0]);
    ASSERT_FALSE(display.empty()) << "Xvfb gave no display";

    const std::string api = server.Api();
    // Swaps everything from the last "/api/" on for "/asset/", keeping the same host and port.
    const std::string asset = api.substr(0, api.rfind("/api/")) + "/asset/";
    const auto log = dir / "client.log";
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(out, 0);
    // A process ended by exit() mid-run need not free what it holds; faults still show.
    const pid_t client =
        Spawn({QEL_CLIENT_PATH, "--data-dir", (dir / "data").string(), "--api-url", api,
               "--asset-url", asset, "--scene", "MainMenu", "--seed", "1"},
              {"DISPLAY=:" + display, "SDL_AUDIODRIVER=dummy", "HOME=" + dir.path().string(),
               "ASAN_OPTIONS=detect_leaks=0:abort_on_error=0",
               "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"},
              out);
    close(out);

    // The start-up's first request is out and held by the server.
    bool sent = false;
    // Waits up to about two minutes (6000 turns of 20 ms) for an API address in the log, the sign
    // that a request went out.
    for (int i = 0; i < 6000 && !sent; ++i) {
        sent = ReadAll(log).find("/api/") != std::string::npos;
        if (!sent) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(xvfb, SIGTERM);
    // Reaps the X server, so the display is certainly gone before the wait for the client begins.
    waitpid(xvfb, nullptr, 0);
    int status = 0;
    pid_t ended = 0;
    for (int i = 0; i < 6000 && ended == 0; ++i) {
        // WNOHANG returns 0 while the client still runs, so the loop can give up after about two
        // minutes instead of hanging.
        ended = waitpid(client, &status, WNOHANG);
        if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A client that outlived the wait is killed and reaped so it is not left behind; ended stays
    // 0, which the assertion below reports.
    if (ended == 0) {
        kill(client, SIGKILL);
        waitpid(client, &status, 0);
    }
    const std::string output = ReadAll(log);
    // Asserted only now, after both processes are reaped, because an ASSERT returns at once and
    // would have left them running.
    ASSERT_TRUE(sent) << output;
    ASSERT_NE(ended, 0) << "the client did not end with its display\n" << output;
    // Any normal exit is accepted, as Xlib ends the client with 1; only death by a signal counts
    // as a fault.
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << output;
    EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
    EXPECT_EQ(output.find("runtime error"), std::string::npos) << output;
}

}  // namespace
