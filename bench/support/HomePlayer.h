// A player past the tutorial on the local server, for the benchmarks that start the client
// on a screen behind the home: registered by a first start that ends on the home's first
// frame, then given the fields the run needs through the control endpoint.
#pragma once

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "support/ChildClient.h"
#include "support/LocalServer.h"

namespace qelbench {

struct HomeReached {
    bool ok = false;
};

// The client from the scene in a child against the server, the player's data in data;
// watch fills in the run.
template <class Record>
Record RunSceneInChild(const LocalServer& server, const std::string& scene,
                       const std::filesystem::path& data, void (*watch)(Record&)) {
    return RunClientInChild<Record>({"--headless", "--frames", "6000", "--seed", "1", "--scene",
                                     scene, "--data-dir", data.string(), "--api-url",
                                     server.Api(), "--asset-url", server.Asset()},
                                    watch);
}

// Registers the account in data and posts fields (see LocalServer::PostToNewestAccount) to
// it; false when either failed.
inline bool PrepareHomePlayer(const LocalServer& server, const std::filesystem::path& data,
                              const std::string& fields) {
    const auto quitOnHome = [](HomeReached& run) {
        eng::Log::AddSink([&run](eng::LogLevel, std::string_view text) {
            if (!run.ok && text.find("home screen reached") != std::string_view::npos) {
                run.ok = true;
                eng::Engine::Get().RequestQuit();
            }
        });
    };
    return RunSceneInChild<HomeReached>(server, "MainMenu", data, quitOnHome).ok &&
           server.PostToNewestAccount(fields);
}

}  // namespace qelbench
