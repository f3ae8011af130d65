#include "api/ApiHooks.h"

#include "api/ApiView.h"
#include "api/NetworkManager.h"
#include "core/AssetBundleManager.h"
#include "core/CoreHooks.h"
#include "core/InputManager.h"
#include "core/SceneManager.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/ProcessState.h"
#include "platform/LinkOpener.h"

namespace Qel::API {

namespace {
ApiHooks Defaults() {
    ApiHooks h;
    h.assetBundle.exists = [] { return AssetBundleManager::Instance() != nullptr; };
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
    h.setTouchEnable = [](bool on) {
        if (auto* input = InputManager::Instance()) input->SetTouchEnable(on);
    };
    h.loadScene = [](const std::string& scene) { SceneManager::LoadScene(scene); };
    h.loadNowScene = [] { SceneManager::LoadNowScene(); };
    h.openUrl = [](const std::string& url) {
        // Headless runs only record the link; a window run hands it to the desktop.
        static platform::LinkOpener opener(!eng::Display::Headless());
        opener.Open(url);
    };
    h.quitApplication = [] { eng::Engine::Get().RequestQuit(); };
    return h;
}
}  // namespace

ApiHooks& ApiHooks::Get() {
    static ApiHooks hooks = Defaults();
    return hooks;
}

void ApiHooks::Reset() {
    Get() = Defaults();
}

void ApiHooks::InstallCoreHooks() {
    auto& core = CoreHooks::Get();
    core.isRequestInFlight = [] { return NetworkManager::IsConnecting(); };
    core.displayApiErrorDialog = [](const std::string& code, std::function<void()> retry,
                                    std::function<void()> title, std::function<void()> close) {
        if (auto* view = View::ApiView::Instance()) {
            view->DisplayApiErrorDialogByErrorCode(code, std::move(retry), std::move(title),
                                                   std::move(close));
        }
    };
}

}  // namespace Qel::API

namespace {
// Part of eng::ResetProcessState: ApiHooks.
[[maybe_unused]] const bool kProcessReset =
    eng::AddProcessReset("ApiHooks", [] { Qel::API::ApiHooks::Reset(); });
}  // namespace
