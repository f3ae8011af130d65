// The dig benchmarks' child runs: the client in a child process against a local server, on
// one scene with the player's data folder, and the first run that registers the account and
// ends on the home screen's first frame.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "support/ChildClient.h"
#include "support/LocalServer.h"

namespace qelbench {

template <class Run>
Run RunSceneInChild(const LocalServer& server, const std::filesystem::path& data, const char* scene,
                    void (*watch)(Run&)) {
    return RunClientInChild<Run>(
        {"--headless", "--frames", "6000", "--seed", "1", "--scene", scene, "--data-dir",
         data.string(), "--api-url", server.Api(), "--asset-url", server.Asset()},
        watch);
}

// Marks the run done and quits once the home screen is reached.
template <class Run>
void QuitOnHome(Run& run) {
    eng::Log::AddSink([&run](eng::LogLevel, std::string_view text) {
        if (!run.ok && text.find("home screen reached") != std::string_view::npos) {
            run.ok = true;
            eng::Engine::Get().RequestQuit();
        }
    });
}

}  // namespace qelbench
