// The first boot end to end: the client opened on the home scene without the title goes
// through the standalone start against the local game server (registration on a fresh
// device, login, home data), returns to the home scene and ends cleanly after its frames;
// a second run on the same data folder logs in with the account it kept. The battle scene
// opened directly goes the same way, with the party and the stage start, and plays; a
// battle's report left unanswered at the end goes out after the next login, and one the
// server refuses is dropped.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "api/LocalGameServer.h"
#include "engine/ui/Texture.h"
#include "support/FrameCapture.h"
#include "support/TempDir.h"

namespace {

struct StandaloneResult {
    int code = -1;
    std::string out;
};

StandaloneResult RunStandalone(const std::string& args) {
    const std::string cmd =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u QEL_API_URL -u QEL_ASSET_URL SDL_AUDIODRIVER=dummy "
        "'" +
        std::string(QEL_CLIENT_PATH) + "' " + args + " 2>&1";
    StandaloneResult run;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 1024> buf{};
    while (fgets(buf.data(), buf.size(), pipe)) run.out += buf.data();
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Each fragment appears, in this order.
::testing::AssertionResult InOrder(const std::string& log,
                                   const std::vector<std::string>& fragments) {
    size_t at = 0;
    for (const std::string& f : fragments) {
        const size_t found = log.find(f, at);
        if (found == std::string::npos)
            return ::testing::AssertionFailure() << "missing (in order) \"" << f << "\" in\n"
                                                 << log;
        at = found + f.size();
    }
    return ::testing::AssertionSuccess();
}

class StandaloneBootTest : public ::testing::Test {
protected:
    void SetUp() override {
        // CTest runs each case in its own process, in parallel: each gets its own folders.
        root = temp.path();
        // The bundles of this build tree, so the download does not depend on another build.
        server = std::make_unique<apitest::LocalGameServer>(
            root / "server", /*https=*/false,
            std::filesystem::path(QEL_TEST_BINARY_DIR) / "generated-content/bundles");
        ASSERT_TRUE(server->Ok()) << "the local server did not start";
    }

    std::string EndWithAnUnansweredReport(const std::string& fault = "no_answer");

    StandaloneResult Boot(const std::string& args = "--frames 300 --scene MainMenu") {
        const std::string asset = server->Api().substr(0, server->Api().rfind("/api/")) + "/asset/";
        return RunStandalone("--headless --seed 1 " + args + " --data-dir '" +
                             (root / "client").string() + "' --api-url '" + server->Api() +
                             "' --asset-url '" + asset + "'");
    }

    qeltest::TempDir temp;
    std::filesystem::path root;
    std::unique_ptr<apitest::LocalGameServer> server;
};

TEST_F(StandaloneBootTest, HomeSceneBootsThroughTheStandaloneStartAndReturns) {
    StandaloneResult first = Boot();
    EXPECT_EQ(first.code, 0) << first.out;
    EXPECT_TRUE(InOrder(
        first.out, {"StartStandalone : MainMenu", "Scene loaded: StandaloneSceneStartup",
                    "AssetBundleManifest", "AssetBundles/Android/csv",
                    "StandaloneSceneStartup: master data loaded", "ApiUsecase.SendApi() : regist",
                    "ApiUsecase.SendApi() : login", "StandaloneSceneStartup: logged in",
                    "ApiUsecase.SendApi() : home_data", "StandaloneSceneStartup: home data applied",
                    "StandaloneSceneStartup -> MainMenu", "Scene loaded: MainMenu",
                    "MainMenu: home data applied", "MainMenu: home screen reached"}));
    // The detoured first visit does not count as reaching the home screen.
    EXPECT_EQ(first.out.find("home screen reached"), first.out.rfind("home screen reached"))
        << first.out;
    // The start's home data, then the home's own.
    EXPECT_EQ(server->Paths(),
              (std::vector<std::string>{"regist", "login", "home_data", "home_data"}));

    // The account lives in the data folder's preference store: no second registration.
    server->ClearLog();
    StandaloneResult second = Boot();
    EXPECT_EQ(second.code, 0) << second.out;
    EXPECT_TRUE(
        InOrder(second.out, {"ApiUsecase.SendApi() : login", "ApiUsecase.SendApi() : home_data",
                             "Scene loaded: MainMenu", "home screen reached"}));
    EXPECT_EQ(server->Paths(), (std::vector<std::string>{"login", "home_data", "home_data"}));
    // No identity reaches the log.
    for (const auto& request : server->Requests()) {
        for (const char* field : {"uid", "sid"}) {
            if (!request["form"].contains(field)) continue;
            const std::string value = request["form"][field].get<std::string>();
            if (value.size() >= 8) {
                EXPECT_EQ(second.out.find(value), std::string::npos) << field << " logged";
            }
        }
    }
}

TEST_F(StandaloneBootTest, WorldMapBootsThroughTheStandaloneStartAndShowsTheMap) {
    const auto shot = root / "worldmap.png";
    StandaloneResult run =
        Boot("--frames 300 --scene WorldMapNew --screenshot '" + shot.string() + "'");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_TRUE(
        InOrder(run.out, {"StartStandalone : WorldMapNew", "StandaloneSceneStartup: logged in",
                          "StandaloneSceneStartup -> WorldMapNew", "Scene loaded: WorldMapNew",
                          "ApiUsecase.SendApi() : dungeon_land_list", "Dungeon: state FadeIn",
                          "Dungeon: state WorldMap"}));
    auto picture = eng::Texture::FromFile(shot);
    ASSERT_TRUE(picture);
    // Land 1's large tile, uncovered by the fade: its white frame at the top-left corner.
    EXPECT_EQ(picture->PixelAt(30, 160), eng::Color::FromBytes(255, 255, 255));
}

#ifdef QEL_DEBUG_TOOLS
TEST_F(StandaloneBootTest, TheTextViewerBootsThroughTheStandaloneStartAndSendsNothingOfItsOwn) {
    const auto shot = root / "maouviewer.png";
    StandaloneResult run =
        Boot("--frames 600 --scene MaouViewer --screenshot '" + shot.string() + "'");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_TRUE(
        InOrder(run.out, {"StartStandalone : MaouViewer", "StandaloneSceneStartup: logged in",
                          "StandaloneSceneStartup -> MaouViewer", "Scene loaded: MaouViewer",
                          "MaouViewer: No.1 ID_PUZZLE_ADVICE_1a"}));
    EXPECT_EQ(server->Paths(), (std::vector<std::string>{"regist", "login", "home_data"}));
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(StandaloneBootTest, TheCaptionViewerBootsThroughTheStandaloneStartAndSendsNothingOfItsOwn) {
    const auto shot = root / "herotelopviewer.png";
    StandaloneResult run =
        Boot("--frames 600 --scene HeroTelopViewer --screenshot '" + shot.string() + "'");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_TRUE(
        InOrder(run.out, {"StartStandalone : HeroTelopViewer", "StandaloneSceneStartup: logged in",
                          "StandaloneSceneStartup -> HeroTelopViewer",
                          "Scene loaded: HeroTelopViewer", "HeroTelopViewer: 1 : "}));
    EXPECT_EQ(server->Paths(), (std::vector<std::string>{"regist", "login", "home_data"}));
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(StandaloneBootTest, TheAnimationTestScenesBootThroughTheStandaloneStartAndSendNothing) {
    const struct {
        const char* scene;
        const char* shown;
    } cases[] = {{"TestAnimation", "Start Animation !"}, {"AnimTest", "AnimTest: 9 animations"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        const auto shot = root / (std::string(c.scene) + ".png");
        StandaloneResult run = Boot(std::string("--frames 400 --scene ") + c.scene +
                                    " --screenshot '" + shot.string() + "'");
        EXPECT_EQ(run.code, 0) << run.out;
        EXPECT_TRUE(InOrder(run.out, {std::string("StartStandalone : ") + c.scene,
                                      "StandaloneSceneStartup: logged in",
                                      std::string("Scene loaded: ") + c.scene, c.shown}));
        EXPECT_TRUE(std::filesystem::exists(shot));
    }
    EXPECT_EQ(server->Paths(),
              (std::vector<std::string>{"regist", "login", "home_data", "login", "home_data"}));
}

TEST_F(StandaloneBootTest,
       TheCharacterViewerBootsThroughTheStandaloneStartAndSendsNothingOfItsOwn) {
    const auto shot = root / "charaviewer.png";
    StandaloneResult run =
        Boot("--frames 600 --scene CharaViewer --screenshot '" + shot.string() + "'");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_TRUE(
        InOrder(run.out, {"StartStandalone : CharaViewer", "StandaloneSceneStartup: logged in",
                          "StandaloneSceneStartup -> CharaViewer", "Scene loaded: CharaViewer",
                          "CharaViewer: monster 0 "}));
    EXPECT_EQ(server->Paths(), (std::vector<std::string>{"regist", "login", "home_data"}));
    // The frame shows the content pack's monster frames in the used cells (cell i centred at
    // (140 (i mod 4) - 210, 130 - 180 (i div 4)) from the middle) and the backdrop elsewhere.
    std::unique_ptr<eng::Texture> frame = eng::Texture::FromFile(shot);
    ASSERT_TRUE(frame);
    const auto cell = [&](int i) {
        return frame->PixelAt(360 + 140 * (i % 4) - 210, 620 - (130 - 180 * (i / 4)));
    };
    const eng::Color backdrop = frame->PixelAt(20, 620);
    for (int i : {0, 5})
        EXPECT_TRUE(qeltest::Differs(cell(i), backdrop)) << i << " " << qeltest::Rgb(cell(i));
    EXPECT_FALSE(qeltest::Differs(cell(6), backdrop)) << qeltest::Rgb(cell(6));
}
#endif

TEST_F(StandaloneBootTest, LotterySceneBootsThroughTheStandaloneStartAndListsTheLotteries) {
    const auto shot = root / "lottery.png";
    StandaloneResult run = Boot("--frames 600 --scene Gacha --screenshot '" + shot.string() + "'");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_TRUE(InOrder(run.out, {"StartStandalone : Gacha", "StandaloneSceneStartup -> Gacha",
                                  "Scene loaded: Gacha", "ApiUsecase.SendApi() : gacha_info"}));
    auto picture = eng::Texture::FromFile(shot);
    ASSERT_TRUE(picture);
    // The first entry's banner (the highest sort key, drawn purple) inside its border.
    const eng::Color c = picture->PixelAt(560, 330);
    EXPECT_NEAR(c.r * 255.f, 170, 12);
    EXPECT_NEAR(c.g * 255.f, 60, 12);
    EXPECT_NEAR(c.b * 255.f, 200, 12);
}

TEST_F(StandaloneBootTest, DigBootsThroughTheStandaloneStartAndShowsItsSlots) {
    const auto shot = root / "dig.png";
    StandaloneResult run = Boot("--frames 600 --scene Dig --screenshot '" + shot.string() + "'");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_TRUE(
        InOrder(run.out, {"StartStandalone : Dig", "StandaloneSceneStartup -> Dig",
                          "Scene loaded: Dig", "ApiUsecase.SendApi() : shop_data",
                          "ApiUsecase.SendApi() : gacha_info", "Dig: waiting with 6 slots"}));
    auto picture = eng::Texture::FromFile(shot);
    ASSERT_TRUE(picture);
    // A new account's first slot is free, its fourth locked: their left plates.
    EXPECT_EQ(picture->PixelAt(40, 290), eng::Color::FromBytes(50, 135, 120));
    EXPECT_EQ(picture->PixelAt(40, 690), eng::Color::FromBytes(120, 120, 120));
    // Over them the banner the dig data names, from its bundle in the content pack.
    EXPECT_EQ(picture->PixelAt(360, 200), eng::Color::FromBytes(120, 84, 40));
}

TEST_F(StandaloneBootTest, MissionSceneBootsThroughTheStandaloneStartAndListsTheMissions) {
    const auto shot = root / "mission.png";
    StandaloneResult run =
        Boot("--frames 600 --scene Mission --screenshot '" + shot.string() + "'");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_TRUE(InOrder(run.out, {"StartStandalone : Mission", "StandaloneSceneStartup: logged in",
                                  "StandaloneSceneStartup -> Mission", "Scene loaded: Mission",
                                  "ApiUsecase.SendApi() : mission_data", "Mission: list shown"}));
    auto picture = eng::Texture::FromFile(shot);
    ASSERT_TRUE(picture);
    // The login cleared the daily login mission: its row shows the blue receive button.
    const eng::Color button = picture->PixelAt(590, 300);
    EXPECT_GT(button.b, 0.8f);
    EXPECT_LT(button.r, 0.5f);
}

TEST_F(StandaloneBootTest, BingoSceneBootsThroughTheStandaloneStartAndOpensUncovered) {
    const auto shot = root / "bingo.png";
    StandaloneResult run = Boot("--frames 600 --scene Bingo --screenshot '" + shot.string() + "'");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_TRUE(InOrder(run.out, {"StartStandalone : Bingo", "StandaloneSceneStartup: logged in",
                                  "StandaloneSceneStartup -> Bingo", "Scene loaded: Bingo",
                                  "ApiUsecase.SendApi() : bingo_data", "BingoScene: opened"}));
    auto picture = eng::Texture::FromFile(shot);
    ASSERT_TRUE(picture);
    // The card area's dark violet frame beside the squares, no longer under the fade.
    const eng::Color area = picture->PixelAt(56, 640);
    EXPECT_GT(area.b, area.g);
    EXPECT_GT(area.b, 0.1f);
}

TEST_F(StandaloneBootTest, EventSceneBootsThroughTheLandListAndShowsTheOpenEvents) {
    const auto shot = root / "event.png";
    StandaloneResult run = Boot("--frames 900 --scene Event --screenshot '" + shot.string() + "'");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_TRUE(InOrder(run.out, {"StartStandalone : Event", "StandaloneSceneStartup: logged in",
                                  "ApiUsecase.SendApi() : dungeon_land_list", "Scene loaded: Event",
                                  "EventSelectView.SetData()", "EventScene: opened"}));
    auto picture = eng::Texture::FromFile(shot);
    ASSERT_TRUE(picture);
    // The first row's dark blue plate inside its lit rim, uncovered.
    const eng::Color row = picture->PixelAt(360, 385);
    EXPECT_GT(row.b, row.r);
    EXPECT_GT(row.b, 0.2f);
}

TEST_F(StandaloneBootTest, PuzzleSceneReachesTheBattleAndPlaysItsTapeFromTheBattlesStart) {
    // The tape counts from the battle's start: whatever the server's pace before it, its
    // taps dig column 3 of the board, and the digest's frames count from the same moment.
    const auto tape = root / "taps.tape";
    {
        std::ofstream out(tape);
        for (int frame = 60; frame < 300; frame += 60)
            out << frame << " down 0 360 200\n" << frame + 1 << " up 0 360 200\n";
    }
    const auto shot = root / "puzzle.png";
    const auto digest = root / "digest.jsonl";
    StandaloneResult run =
        Boot("--frames 1700 --scene Puzzle --tape '" + tape.string() + "' --digest '" +
             digest.string() + "' --screenshot '" + shot.string() + "'");
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_TRUE(InOrder(run.out, {"StartStandalone : Puzzle", "ApiUsecase.SendApi() : stage_start",
                                  "Scene loaded: Introduction", "Scene loaded: Puzzle",
                                  "EndlessMain: game state, hero 1 / 3"}));
    EXPECT_EQ(server->Paths(), (std::vector<std::string>{"regist", "login", "home_data",
                                                         "party_list", "stage_start"}));
    std::ifstream lines(digest);
    std::vector<nlohmann::json> frames;
    for (std::string line; std::getline(lines, line);)
        frames.push_back(nlohmann::json::parse(line));
    ASSERT_GT(frames.size(), 300u);
    EXPECT_EQ(frames.front()["frame"], 0);
    EXPECT_EQ(frames[300]["frame"], 300);
    EXPECT_EQ(frames[60]["touch"], 0) << "the first tap's release comes in frame 61";
    EXPECT_EQ(frames[61]["touch"], 1);
    EXPECT_EQ(frames.back()["touch"], 4);
    auto picture = eng::Texture::FromFile(shot);
    ASSERT_TRUE(picture);
    // The corridor above, the landed board below, uncovered by the fade: the seed's board
    // (after the introduction's draw of its loading line) has monster 41's picture in cell
    // (0, 1), its blue body at the cell's centre.
    EXPECT_EQ(picture->PixelAt(100, 400), eng::Color::FromBytes(70, 90, 70))
        << frames.size() << " battle frames";
    EXPECT_EQ(picture->PixelAt(60, 1082), eng::Color::FromBytes(60, 66, 230));
}

// A run asked to end at a battle frame ends there whatever the start-up took, with that
// frame drawn last: a window test's capture of a given moment of the battle relies on it.
TEST_F(StandaloneBootTest, ARunEndsAtTheBattleFrameItWasGiven) {
    const auto shot = root / "frame.png";
    const auto digest = root / "digest.jsonl";
    StandaloneResult run = Boot("--frames 5000 --scene Puzzle --battle-frames 90 --digest '" +
                                digest.string() + "' --screenshot '" + shot.string() + "'");
    EXPECT_EQ(run.code, 0) << run.out;
    std::ifstream lines(digest);
    std::vector<nlohmann::json> frames;
    for (std::string line; std::getline(lines, line);)
        frames.push_back(nlohmann::json::parse(line));
    ASSERT_FALSE(frames.empty()) << run.out;
    EXPECT_EQ(frames.back()["frame"], 90);
    EXPECT_TRUE(eng::Texture::FromFile(shot));
}

// Plays stage 1-1 to its loss on time with the report's answer spoilt by the fault (held
// back, or granted but unreadable), so the client ends with the report kept; returns the
// kept body. The battle draws one frame in eight (its logic is the same, and sooner done),
// and the run ends soon after the report goes out near battle frame 2890, while its
// answer is still out or spoilt.
std::string StandaloneBootTest::EndWithAnUnansweredReport(const std::string& fault) {
    // A touch a second pages the demon lord's lines on; the hero clock runs out by itself.
    const auto tape = root / "pages.tape";
    {
        std::ofstream out(tape);
        for (int frame = 10; frame < 3900; frame += 30)
            out << frame << " down 0 360 900\n" << frame + 1 << " up 0 360 900\n";
    }
    EXPECT_TRUE(
        server
            ->Control("POST", "faults",
                      {{"path", "stage_result_reflect"}, {"kind", fault}, {"hold_seconds", 60}})
            .is_object());
    StandaloneResult run =
        Boot("--frames 3900 --battle-frames 3000 --speed 8 --scene Puzzle --tape '" +
             tape.string() + "'");
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string keptAt = "_body value(string) = ";
    const size_t at = run.out.find(keptAt);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no report was kept\n" << run.out;
        return {};
    }
    return run.out.substr(at + keptAt.size(), run.out.find('\n', at) - at - keptAt.size());
}

class KeptReportBootTest : public StandaloneBootTest,
                           public ::testing::WithParamInterface<const char*> {};

// The battle's report kept unanswered when the client ends goes out after the next start's
// login and before its home data, exactly as kept, and the server settles it once: a report
// granted before its answer was spoilt gets that first answer again.
TEST_P(KeptReportBootTest, AReportLeftUnansweredAtTheEndIsSentAfterTheNextLogin) {
    const std::string kept = EndWithAnUnansweredReport(GetParam());
    ASSERT_EQ(nlohmann::json::parse(kept, nullptr, false).value("rank", ""), "Z") << kept;

    server->ClearLog();
    StandaloneResult second = Boot("--frames 300 --scene Puzzle");
    EXPECT_EQ(second.code, 0) << second.out;
    auto requests = server->Requests();
    ASSERT_EQ(server->Paths(),
              (std::vector<std::string>{"login", "stage_result_reflect", "home_data", "party_list",
                                        "stage_start"}));
    EXPECT_EQ(requests[1]["json"].get<std::string>(), kept);
    EXPECT_EQ(requests[1]["code"], "0000");
    // Settled once: the stage's clear record of the loss, and only the newer battle open.
    const auto account = server->Control("GET", "account")["state"];
    EXPECT_EQ(account["clears"], (nlohmann::json{{"1_1_1", {{"hiscore", 0}, {"rank", "Z"}}}}));
    EXPECT_EQ(account["battles"].size(), 1u);
    EXPECT_FALSE(account["battles"].contains(
        nlohmann::json::parse(kept, nullptr, false).value("stageseq", "")));
}

INSTANTIATE_TEST_SUITE_P(Faults, KeptReportBootTest, ::testing::Values("no_answer", "wrong_key"));

// A kept report the server refuses with a result code can never be taken: it is dropped with
// a log line, and the start after that sends it no more.
TEST_F(StandaloneBootTest, AKeptReportTheServerRefusesIsDroppedAndNotSentAgain) {
    ASSERT_FALSE(EndWithAnUnansweredReport().empty());
    ASSERT_TRUE(
        server
            ->Control("POST", "faults",
                      {{"path", "stage_result_reflect"}, {"kind", "code"}, {"code", "2003"}})
            .is_object());
    StandaloneResult refused = Boot("--frames 200 --scene MainMenu");
    EXPECT_EQ(refused.code, 0) << refused.out;
    EXPECT_TRUE(InOrder(refused.out, {"ApiUsecase.SendApi() : stage_result_reflect",
                                      "refused the stored result report (2003); dropped",
                                      "ApiUsecase.SendApi() : home_data"}));

    server->ClearLog();
    StandaloneResult next = Boot("--frames 200 --scene MainMenu");
    EXPECT_EQ(next.code, 0) << next.out;
    // The home scene asks for its own home data after the start's.
    EXPECT_EQ(server->Paths(), (std::vector<std::string>{"login", "home_data", "home_data"}));
}

}  // namespace
