#include "app/ClientMain.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>

#include "app/ClientOptions.h"
#include "app/ClientReplay.h"
#include "app/ClientServices.h"
#include "app/SceneCatalog.h"
#include "app/StandaloneStartupChain.h"
#include "core/CoreHooks.h"
#include "core/assets/AssetBundleManager.h"
#include "core/libdef.h"
#include "engine/Device.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/InputTape.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiRuntime.h"
#include "platform/HttpClient.h"
#include "title_home/TitleHomeComponents.h"

namespace Qel::App {

namespace {

// Window events that pause or resume the game, and quitting.
bool HandleWindowEvent(const SDL_Event& ev, eng::Engine& engine) {
    if (ev.type == SDL_QUIT) {
        engine.RequestQuit();
        return true;
    }
    if (ev.type != SDL_WINDOWEVENT) return false;
    switch (ev.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            engine.SetApplicationPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            engine.SetApplicationPaused(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            eng::Display::SetWindowSize(
                {static_cast<float>(ev.window.data1), static_cast<float>(ev.window.data2)});
            break;
        default:
            break;
    }
    return true;
}

// The window's size: the virtual screen scaled to fit most of the display's height.
void WindowSize(int& width, int& height) {
    width = 720;
    height = 1240;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0) {
        float scale = std::min(1.f, static_cast<float>(mode.h) * 0.85f / 1240.f);
        width = static_cast<int>(720 * scale);
        height = static_cast<int>(1240 * scale);
    }
}

bool StartScene(const ClientOptions& options) {
    if (!options.scene.empty()) {
        if (!eng::Scenes::IsRegistered(options.scene)) {
            std::cerr << "qel-client: no scene named '" << options.scene << "'\n";
            return false;
        }
        return eng::Scenes::Load(options.scene);
    }
    if (eng::Scenes::IsRegistered(kStartScene)) return eng::Scenes::Load(kStartScene);
    if (eng::Scenes::IsRegistered(kFallbackStartScene))
        return eng::Scenes::Load(kFallbackStartScene);
    // No game scene yet (and release builds do not list the empty one): open it directly.
    eng::Scenes::LoadDefinition(kEmptyScene, {.layout = kEmptyScene});
    return true;
}

// The engine frames left before the run ends at the battle frame asked for; a large number
// while none is asked for or the battle has not started.
int BattleFramesLeft(const ClientOptions& options, const ClientReplay& replay) {
    if (options.battleFrames < 0 || replay.Anchor() < 0) return std::numeric_limits<int>::max();
    return replay.Anchor() + options.battleFrames - eng::Time::FrameCount();
}

int RunWindow(const ClientOptions& options, eng::Engine& engine, const ClientReplay& replay) {
    uint64_t last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!engine.QuitRequested()) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev))
            if (!HandleWindowEvent(ev, engine)) eng::Input::HandleSdlEvent(ev);
        // Real time only paces the loop; logic always sees fixed steps.
        uint64_t now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) / frequency;
        last = now;
        if (engine.ApplicationPaused()) {
            SDL_Delay(50);
            continue;
        }
        int budget = 4 * options.speed;
        if (options.frames >= 0)
            budget = std::min(budget, options.frames - eng::Time::FrameCount());
        // Frame by frame up to the battle's last, so that the last drawing shows it.
        budget = std::min(budget, BattleFramesLeft(options, replay));
        if (budget <= 0) break;
        engine.Advance(elapsed, budget, options.speed);
        engine.Draw();
        if (options.frames >= 0 && eng::Time::FrameCount() >= options.frames) break;
        if (BattleFramesLeft(options, replay) <= 0) break;
        SDL_Delay(1);  // vsync paces most displays; this keeps a software renderer polite
    }
    return 0;
}

// A request or bundle download is out: its answer comes in real time.
bool WaitingOnNetwork() {
    if (CoreHooks::Get().RequestInFlight()) return true;
    const AssetBundleManager* bundles = AssetBundleManager::Instance();
    return bundles && bundles->GetLoadStackNum() > 0;
}

void RunHeadless(const ClientOptions& options, eng::Engine& engine, const ClientReplay& replay) {
    const int frames = options.frames >= 0 ? options.frames : ClientOptions::kDefaultHeadlessFrames;
    // Frames run as fast as they can, except while waiting on the network: those take at
    // least a frame's real time, so the server has time to answer within the frames given
    // and time-outs counted in frames keep their length in seconds.
    constexpr auto kFrame = std::chrono::microseconds(1'000'000 / libdef::FPS);
    bool drawn = true;
    for (int i = 0; i < frames && !engine.QuitRequested() && BattleFramesLeft(options, replay) > 0;
         ++i) {
        const auto start = std::chrono::steady_clock::now();
        // With --speed N only every Nth frame is drawn, as a window run catching up draws;
        // the logic takes the same steps. Frames that wait on the network and the last are
        // drawn.
        const bool last = i + 1 >= frames || BattleFramesLeft(options, replay) <= 1;
        if ((i + 1) % options.speed != 0 && !last && !WaitingOnNetwork()) {
            engine.StepLogic();
            drawn = false;
            continue;
        }
        engine.Step(1);
        drawn = true;
        // Only a transfer that is out is worth waiting for, and only until it answers.
        if (WaitingOnNetwork()) platform::HttpClient::WaitForAnyAnswer(start + kFrame);
    }
    if (!drawn) engine.Draw();  // a quit between drawn frames still leaves its last frame
}

}  // namespace

int RunClient(int argc, char** argv) {
#ifdef SIGPIPE
    // A write to a socket whose peer has gone (the display's server, a dropped connection)
    // must fail as an error the writer handles, not end the process with the signal.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    ParsedOptions parsed = ParseClientOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "qel-client: " << parsed.error << "\n" << ClientUsage();
        return 2;
    }
    const ClientOptions& options = parsed.options;
    if (options.help) {
        std::cout << ClientUsage();
        return 0;
    }
    SetCurrentOptions(options);
    if (!options.contentDir.empty()) eng::Resources::SetContentRoot(options.contentDir);
    if (!options.generatedDir.empty()) eng::Resources::SetGeneratedRoot(options.generatedDir);

    RegisterClientScenes();
    RegisterClientComponents();
    Qel::InstallHomePanels();
    if (options.listExposed) {
        InstallStandaloneStartupHooks();  // the direct start's buttons follow its routes
        PrintExposed(std::cout);
        return 0;
    }

    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec)
        eng::Log::Warning(fmt::format("data folder {} could not be made: {}",
                                      options.dataDir.string(), ec.message()));

    // A server flag that does not parse must not fall back to another server unnoticed.
    if (!InstallClientServices(options)) {
        std::cerr << "qel-client: the server list or a server flag is not valid (see the log)\n";
        return 2;
    }
    InstallStandaloneStartupHooks();
#if defined(QEL_DEBUG_TOOLS)
    // A step nobody installed is skipped in silence later; say so while it is easy to trace.
    for (const std::string& slot : VerifyClientHooks())
        eng::Log::Warning("start-up: nothing installed for hook " + slot);
#endif

    eng::Engine& engine = eng::Engine::Get();
    const uint64_t seed =
        options.seed ? *options.seed : static_cast<uint64_t>(eng::Device().UtcNowMillis());
    eng::Random::Seed(seed);
    libdef::SeedRandom(seed);
    eng::Log::Info(
        fmt::format("qel-client: {} run, seed {}", options.headless ? "headless" : "window", seed));

    if (!options.headless && SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "qel-client: no display (" << SDL_GetError() << "); use --headless\n";
        return 1;
    }
    eng::UiRuntimeOptions video;
    video.headless = options.headless;
    video.reportFile = options.objectReport;
    if (!options.headless) WindowSize(video.windowWidth, video.windowHeight);
    eng::Display::SetHeadless(options.headless);
    std::unique_ptr<eng::UiRuntime> runtime = eng::UiRuntime::Start(video);
    if (!runtime && !options.headless) {
        SDL_Quit();
        return 1;
    }
    if (!runtime) eng::Log::Warning("qel-client: nothing will be drawn (no renderer)");
    if (runtime && !options.headless) {
        // Finger reports come normalised to the window, and the display rates are read from
        // it at their first use: both need its size in pixels before the first scene.
        int w = 0, h = 0;
        if (SDL_Window* window = runtime->Drawer().GetRenderer().Window())
            SDL_GetWindowSize(window, &w, &h);
        if (w > 0 && h > 0)
            eng::Display::SetWindowSize({static_cast<float>(w), static_cast<float>(h)});
    }

    ClientReplay replay;
    if (std::string error; !replay.Install(options, error)) {
        std::cerr << "qel-client: " << error << '\n';
        return 2;
    }

    int code = 0;
    if (!StartScene(options)) {
        code = 2;
    } else {
        InstallDebugMenuOpener();
        if (options.headless)
            RunHeadless(options, engine, replay);
        else
            code = RunWindow(options, engine, replay);
        if (!options.screenshot.empty()) {
            bool written = runtime ? runtime->Screenshot(options.screenshot)
                                   : eng::Display::Screenshot(options.screenshot);
            if (!written) {
                eng::Log::Error(fmt::format("qel-client: the screenshot {} could not be written",
                                            options.screenshot.string()));
                code = 1;
            }
        }
    }
    if (std::string error; !replay.Finish(error)) {
        eng::Log::Error("qel-client: " + error);
        code = 1;
    }
    // Objects go first (their OnDestroy may still use the renderer's services), then video.
    eng::Engine::Reset();
    runtime.reset();
    if (!options.headless) SDL_Quit();
    return code;
}

}  // namespace Qel::App
