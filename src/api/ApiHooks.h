// What the request layer and its error dialog reach in layers that are not below it, or in
// services that may not exist: the asset-bundle manager's manifest version, the touch
// switches of the input service and of the menu buttons, scene changes, links and quitting.
// Each hook is installed at start-up by the service that owns it; tests install fakes.
// An absent hook means the service is absent (no asset manager: no version test).
#pragma once

#include <functional>
#include <string>

namespace Qel::API {

struct AssetBundleVersionHooks {
    // True when a manifest version is held and differs from version.
    std::function<bool(const std::string& version)> isChangeManifestVersion;
    std::function<void(const std::string& version)> setManifestVersion;
    // Clears the bundle cache and the held manifest version.
    std::function<void()> clearCaching;
    bool Present() const { return isChangeManifestVersion && setManifestVersion; }
};

struct ApiHooks {
    AssetBundleVersionHooks assetBundle;
    // InputManager.SetTouchEnable; and the shared touch switch of the menu buttons.
    std::function<void(bool)> setTouchEnable;
    std::function<void(bool)> setMenuButtonTouch;
    // Scene changes; the defaults go straight to the engine's scene loader.
    std::function<void(const std::string& scene)> loadScene;
    std::function<void()> loadNowScene;
    // Opens a link outside the client; the default is the platform's link opener.
    std::function<void(const std::string& url)> openUrl;
    // Ends the application; the default asks the engine to quit.
    std::function<void()> quitApplication;

    static ApiHooks& Get();
    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace Qel::API
