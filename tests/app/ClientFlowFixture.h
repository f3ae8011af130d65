// The in-process client against the local game server that the start-up flows share: the
// client services on a fresh data folder, the server with this build's bundles, the headless
// harness, and steps that leave the server time to answer.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "api/ApiController.h"
#include "api/LocalGameServer.h"
#include "api/NetworkManager.h"
#include "app/ClientOptions.h"
#include "app/ClientServices.h"
#include "app/SceneCatalog.h"
#include "app/StandaloneStartupChain.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/ServerClass.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "platform/Reachability.h"
#include "puzzle/PuzzleStartData.h"
#include "support/EngineHarness.h"
#include "support/TempDir.h"

namespace apptest {

class ClientFlowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // CTest runs each case in its own process, in parallel: each gets its own folders.
        root = temp.path();
        clientDir = root / "client";
        server =
            std::make_unique<apitest::LocalGameServer>(root / "server", /*https=*/false, Bundles());
        ASSERT_TRUE(server->Ok()) << "the local server did not start";
        InstallClient();
    }
    // The folder the server serves bundles from: this build tree's, so the download does not
    // depend on another build. A fixture may serve a changed copy (root is set by then).
    virtual std::filesystem::path Bundles() {
        return std::filesystem::path(QEL_TEST_BINARY_DIR) / "generated-content/bundles";
    }
    // The client's start-up on clientDir: the same folder for a second start after
    // ResetClient, another one for a second device.
    void InstallClient() {
        Qel::App::ClientOptions options;
        options.headless = true;
        options.dataDir = clientDir;
        options.apiUrl = server->Api();
        options.assetUrl = server->Api().substr(0, server->Api().rfind("/api/")) + "/asset/";
        std::filesystem::create_directories(options.dataDir);
        ASSERT_TRUE(Qel::App::InstallClientServices(options));
        Qel::App::InstallStandaloneStartupHooks();
        Qel::App::RegisterClientScenes();
        SetOnline(true);
        Qel::StandaloneSceneStartupManager::ResetForTests();
        Qel::PuzzleStartData::ResetForTests();
    }
    void TearDown() override {
        for (const std::string& name : stubbedScenes_) eng::Scenes::Unregister(name);
        stubbedScenes_.clear();
        ResetClient();
    }
    // Scenes a flow leaves for, each an empty root, so a test can see it arrive there.
    void StubScenes(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            eng::Scenes::Register(name,
                                  {.layout = {}, .build = [] { eng::GameObject::Create("Root"); }});
            stubbedScenes_.emplace_back(name);
        }
    }
    // Everything a process end forgets; the data folder stays.
    void ResetClient() {
        Qel::StandaloneSceneStartupManager::ResetForTests();
        Qel::PuzzleStartData::ResetForTests();
        Qel::API::Controller::ApiController::ResetForTests();
        Qel::StandaloneStartupHooks::Reset();
        Qel::GlobalVariable::GetHooks().pushToken = {};
        Qel::LocalStorage::SetStore(nullptr);
        Qel::Plugins::ServerClass::ResetServerList();
        Qel::OverwriteSeverInfo::Reset();
        platform::InstallReachability(nullptr);
    }
    // The client started on clientDir as a new process would: the objects a scene change
    // keeps ("GlobalInstance" with its services) go too, so the next scene starts up again.
    void StartAgain() {
        ResetClient();
        if (eng::GameObject* global = eng::GameObject::FindByName(
                Qel::StandaloneSceneStartupManager::kGlobalInstanceName))
            eng::DestroyImmediate(global);
        InstallClient();
    }
    void SetOnline(bool online) {
        platform::InstallReachability(std::make_shared<platform::FixedReachability>(
            online ? platform::NetworkReachability::ViaLocalArea
                   : platform::NetworkReachability::NotReachable));
    }

    // Headless frames outrun the server's answers, so these steps leave it a few
    // milliseconds per frame.
    ::testing::AssertionResult Await(const std::function<bool()>& pred, std::string_view what,
                                     int frames = 1500) {
        // The client gives a request up after a count of frames, not of seconds: while one
        // is out, frames pass at about the game's own pace, so a server slowed by a loaded
        // machine is not taken for one that never answers.
        return h.StepUntil(
            [&] {
                const bool waiting = Qel::API::NetworkManager::InFlightCount() > 0;
                std::this_thread::sleep_for(std::chrono::milliseconds(waiting ? 30 : 3));
                return pred();
            },
            frames, what);
    }

    qeltest::EngineHarness h;
    qeltest::TempDir temp;
    std::filesystem::path root;
    std::filesystem::path clientDir;
    std::unique_ptr<apitest::LocalGameServer> server;

private:
    std::vector<std::string> stubbedScenes_;
};

}  // namespace apptest
