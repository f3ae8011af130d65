#include "api/ApiHooks.h"

#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "platform/LinkOpener.h"

namespace Qel::API {

namespace {
ApiHooks Defaults() {
    ApiHooks h;
    h.loadScene = [](const std::string& scene) { eng::Scenes::Load(scene); };
    h.loadNowScene = [] { eng::Scenes::ReloadActive(); };
    h.openUrl = [](const std::string& url) {
        static platform::LinkOpener opener(false);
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

void ApiHooks::Reset() { Get() = Defaults(); }

}  // namespace Qel::API
