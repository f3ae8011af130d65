/*
 * Holds the replaceable functions through which the request layer reaches scenes, links, quitting
 * and the asset bundles. Defaults fills the slots, Get hands out the one shared set, and Reset
 * assigns fresh defaults into it. The error dialog's slots live in a separate object that starts
 * empty. InstallCoreHooks works the other way round and gives the core access to the connection
 * state and that dialog.
 */
#include "api/ApiHooks.h"

#include "api/NetworkManager.h"
#include "core/CoreHooks.h"
#include "core/HookSlots.h"
#include "core/assets/AssetBundleManager.h"
#include "core/scenes/SceneManager.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/ProcessState.h"
#include "platform/Clipboard.h"
#include "platform/LinkOpener.h"

namespace Qel::API {

namespace {
// The asset bundle slots look up the manager at each call, so the hooks can be built before it
// exists.
ApiHooks Defaults() {
    ApiHooks h;
    h.assetBundle.exists = [] { return AssetBundleManager::Instance() != nullptr; };
    // Without a manager this reports no change.
    h.assetBundle.isChangeManifestVersion = [](const std::string& v) {
        auto* m = AssetBundleManager::Instance();
        return m && m->IsChangeAssetBundleManifestVersion(v);
    };
    h.assetBundle.setManifestVersion = [](const std::string& v) {
        if (auto* m = AssetBundleManager::Instance()) m->SetAssetBundleManifestVersion(v);
    };
    h.assetBundle.clearCaching = [] {
        if (auto* m = AssetBundleManager::Instance()) m->ClearCaching();
    };
    h.loadScene = [](const std::string& scene) { SceneManager::LoadScene(scene); };
    h.loadNowScene = [] { SceneManager::LoadNowScene(); };
    h.openUrl = [](const std::string& url) {
        // Headless runs only record the link; a window run hands it to the desktop.
        static platform::LinkOpener opener(!eng::Display::Headless());
        return opener.Open(url);
    };
    h.quitApplication = [] { eng::Engine::Get().RequestQuit(); };
    return h;
}
}  // namespace

// Reset writes into this same object, so references to it stay valid but see the defaults again.
ApiHooks& ApiHooks::Get() {
    static ApiHooks hooks = Defaults();
    return hooks;
}

// Headless is asked on each call, unlike in openUrl, whose opener keeps the answer from its first
// use.
platform::Clipboard& ApiHooks::Clipboard() {
    static platform::SdlClipboard desktop;
    static platform::MemoryClipboard own;
    if (eng::Display::Headless()) return own;
    return desktop;
}

ErrorDialogHooks& ApiHooks::ErrorDialog() {
    static ErrorDialogHooks hooks;
    return hooks;
}

void ApiHooks::Reset() {
    Get() = Defaults();
}

// Covers only the slots of Get; the error dialog's may rightly be empty.
std::vector<std::string> ApiHooks::Verify() {
    const ApiHooks& h = Get();
    return HookSlots("ApiHooks")
        .Check("assetBundle.exists", h.assetBundle.exists)
        .Check("assetBundle.isChangeManifestVersion", h.assetBundle.isChangeManifestVersion)
        .Check("assetBundle.setManifestVersion", h.assetBundle.setManifestVersion)
        .Check("assetBundle.clearCaching", h.assetBundle.clearCaching)
        .Check("loadScene", h.loadScene)
        .Check("loadNowScene", h.loadNowScene)
        .Check("openUrl", h.openUrl)
        .Check("quitApplication", h.quitApplication)
        .Missing();
}

void ApiHooks::InstallCoreHooks() {
    auto& core = CoreHooks::Get();
    core.isRequestInFlight = [] { return NetworkManager::IsConnecting(); };
    core.displayApiErrorDialog = [](const std::string& code, std::function<void()> retry,
                                    std::function<void()> title, std::function<void()> close) {
        // Looked up when called, so a dialog installed later is found. Without one, none of the
        // three callbacks runs.
        if (const auto& show = ErrorDialog().displayByCode)
            show(code, std::move(retry), std::move(title), std::move(close));
    };
}

}  // namespace Qel::API

namespace {
// Part of eng::ResetProcessState: ApiHooks.
[[maybe_unused]] const bool kApiHooksReset =
    eng::AddProcessReset("ApiHooks", [] { Qel::API::ApiHooks::Reset(); });
}  // namespace
