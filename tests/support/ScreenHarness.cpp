/*
 * Brings a client process up around one test and takes it down again, and turns request kinds into
 * the paths the scripted server knows. The constructor makes a fresh folder, points the server
 * list at the peer and only then runs the client set-up. Answers are queued on the peer by path,
 * and what the peer has seen is searched by the same path. The step methods let real time pass
 * between frames, since a transfer ends outside the frame loop but its callback runs inside a
 * frame.
 */
#include "support/ScreenHarness.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include "api/NetworkManager.h"
#include "app/battlesetup/BattleSetup.h"
#include "core/savedata/ServerClass.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "engine/ProcessState.h"

namespace qeltest {

namespace {
// Process id and test name together form the folder name: process 42 running Suite.Case gets
// "qel_screen_42_Suite_Case". Outside a running test info is null and the name ends after the id.
std::filesystem::path FreshFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "qel_screen_" + std::to_string(::getpid());
    if (info) name += std::string("_") + info->test_suite_name() + "_" + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    auto dir = std::filesystem::temp_directory_path() / name;
    // A test repeated in this process, or a reused process id, would find the old folder, so its
    // content goes before the folder is made again.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

ScreenHarness::ScreenHarness() : ScreenHarness(Options{}) {}

ScreenHarness::ScreenHarness(Options options) : dir_(FreshFolder()) {
    // EngineHarness has reset the process; what a launch installs comes back here.
    EXPECT_TRUE(peer_.Ok()) << "the scripted server did not start";
    Qel::Plugins::ServerClass::SetServerList(apitest::TestServers(peer_.Base()));
    const auto setup = Qel::App::SetUpClientProcess({.dataFolder = dir_,
                                                     .masterTables = options.masterTables,
                                                     .globalInstance = options.globalInstance});
    EXPECT_EQ(setup.tableFailures, "") << "sample master tables";
    if (options.globalInstance) {
        EXPECT_TRUE(setup.globalInstanceMade);
    }
}

// The members are destroyed after this body, so the peer still exists while the reset drops
// objects with open requests.
ScreenHarness::~ScreenHarness() {
    // Objects first (their requests and callbacks go), then the folder they wrote to.
    eng::ResetProcessState();
    // The error_code overload reports a file system error instead of throwing it, as an exception
    // leaving a destructor would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

std::string ScreenHarness::LoadSampleTables(Qel::Data::Master::Csv::MasterCsvManager& manager) {
    return Qel::App::LoadSampleTables(manager);
}

const Qel::Data::Master::Csv::MasterCsvManager& ScreenHarness::Tables() const {
    return Qel::Data::Master::Csv::MasterCsvManager::Instance();
}

eng::GameObject* ScreenHarness::GlobalInstance() const {
    return eng::GameObject::FindByName(Qel::StandaloneSceneStartupManager::kGlobalInstanceName);
}

// An unknown kind fails the test but does not stop it: the caller goes on with an empty path.
std::string ScreenHarness::PathOf(Kind kind) {
    auto name = Qel::API::Controller::ApiName::GetName(kind);
    EXPECT_TRUE(name.has_value()) << "no request kind " << static_cast<int>(kind);
    return name ? std::string(*name) : std::string();
}

void ScreenHarness::Answer(Kind kind, const std::string& payloadJson, const std::string& code) {
    peer_.Queue(PathOf(kind), apitest::Envelope(code, payloadJson));
}

void ScreenHarness::Lose(Kind kind) {
    peer_.Queue(PathOf(kind), apitest::Answer{500, "lost", false});
}

void ScreenHarness::AnswerCode(Kind kind, const std::string& code) {
    peer_.Queue(PathOf(kind), apitest::Envelope(code));
}

std::optional<apitest::Seen> ScreenHarness::LastSent(Kind kind) {
    const std::string path = PathOf(kind);
    auto seen = peer_.SeenRequests();
    // Searched from the end, so the newest request of the kind is found first; it is returned as a
    // copy because seen is local.
    for (auto it = seen.rbegin(); it != seen.rend(); ++it)
        if (it->path == path) return *it;
    return std::nullopt;
}

int ScreenHarness::SentCount(Kind kind) {
    const std::string path = PathOf(kind);
    int n = 0;
    for (const std::string& p : peer_.Paths()) n += p == path;
    return n;
}

::testing::AssertionResult ScreenHarness::StepUntilAnswered(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (!Qel::API::NetworkManager::IsConnecting()) {
            // The callback may send a follow-up request, so being idle before the step is not
            // enough: success needs IsConnecting to be false after it too.
            Step();  // the answer's callback runs on the frame after the transfer ends
            if (!Qel::API::NetworkManager::IsConnecting()) return ::testing::AssertionSuccess();
        }
        // Without a pause the frames could run out before the server's thread replies; 3000 frames
        // sleep for at least 6 seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Step();
    }
    return ::testing::AssertionFailure()
           << "a request was still in flight after " << maxFrames << " frames";
}

::testing::AssertionResult ScreenHarness::StepUntilWithAnswers(const std::function<bool()>& pred,
                                                               std::string_view what,
                                                               int maxFrames) {
    return StepUntilPaused(pred, maxFrames, what);
}

}  // namespace qeltest
