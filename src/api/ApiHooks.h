// The services the request layer and its error dialog act on, in one place so tests can put
// fakes there: the asset-bundle manager's manifest version, the touch switches of the input
// service and of the menu buttons, scene changes, links and quitting. The defaults reach the
// core's services (each may be absent); the menu buttons sit above this layer and install
// their switch themselves. InstallCoreHooks gives the core what it asks of this layer.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Clipboard;
}

namespace Qel::API {

namespace Controller {
struct ApiRetryInfo;
}
namespace Response {
class ResultBase;
}

// The error dialog (src/api/view/), which sits above this layer: it fills these as it wakes.
// Without it a failed request shows nothing and still calls back.
struct ErrorDialogHooks {
    // The dialog for an answer (nothing: "9900"); failed is what its Retry resends.
    std::function<void(const Response::ResultBase* response,
                       std::shared_ptr<Controller::ApiRetryInfo> failed)>
        display;
    // The dialog for a bare code with callbacks of the caller's own (the asset loader's).
    std::function<void(const std::string& code, std::function<void()> retry,
                       std::function<void()> title, std::function<void()> close)>
        displayByCode;
    // The dialog on show offers Retry: a failure delivered now may still be mended by it, so
    // its sender waits for the player's choice instead of taking it as final.
    std::function<bool()> offersRetry;
};

struct AssetBundleVersionHooks {
    // The manager exists; without it there is no version test.
    std::function<bool()> exists;
    // True when a manifest version is held and differs from version.
    std::function<bool(const std::string& version)> isChangeManifestVersion;
    std::function<void(const std::string& version)> setManifestVersion;
    // Clears the bundle cache and the held manifest version.
    std::function<void()> clearCaching;
    bool Present() const {
        return isChangeManifestVersion && setManifestVersion && (!exists || exists());
    }
};

struct ApiHooks {
    AssetBundleVersionHooks assetBundle;
    // Scene changes; the defaults go straight to the engine's scene loader.
    std::function<void(const std::string& scene)> loadScene;
    std::function<void()> loadNowScene;
    // Opens a link outside the client; the default is the platform's link opener. False when
    // the link was refused or no opener could be started, so a screen can tell the player.
    std::function<bool(const std::string& url)> openUrl;
    // Ends the application; the default asks the engine to quit.
    std::function<void()> quitApplication;

    static ApiHooks& Get();
    // The system clipboard: the desktop's in a window, a private one headless, which tests
    // read back.
    static platform::Clipboard& Clipboard();
    // Kept apart from the rest: Reset leaves it, since the dialog installs it only once.
    static ErrorDialogHooks& ErrorDialog();
    // Back to the defaults (tests).
    static void Reset();
    // The slots nothing has installed (the menu buttons' switch has no default).
    static std::vector<std::string> Verify();
    // The core's hooks into this layer: requests in flight and the error dialog for a bare
    // code (the asset loader's). The transport and the dialog install them as they wake.
    static void InstallCoreHooks();
};

}  // namespace Qel::API
