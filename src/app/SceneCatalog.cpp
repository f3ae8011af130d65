#include "app/SceneCatalog.h"

#include "api/ApiKind.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "engine/Scenes.h"
#include "title_home/MainMenu.h"
#include "title_home/Title.h"

namespace Qel::App {

namespace {
std::vector<ExposedLister>& Listers() {
    static std::vector<ExposedLister> listers;
    return listers;
}
}  // namespace

void RegisterClientScenes() {
    // Every request kind this build can send; a release build has no debug kinds to list.
    static const bool kindsListed = [] {
        AddExposedLister([] {
            std::vector<std::pair<std::string, std::string>> kinds;
            for (auto kind : API::Controller::ApiName::Kinds())
                kinds.emplace_back("apikind",
                                   std::string(*API::Controller::ApiName::GetMemberName(kind)));
            return kinds;
        });
        return true;
    }();
    (void)kindsListed;
    // A camera and nothing else: shows the loop, input and quitting before any game scene.
    eng::Scenes::Register(kEmptyScene, {.layout = kEmptyScene, .build = {}, .debugOnly = true});
    // The development start every game scene detours through when it is opened directly.
    eng::Scenes::Register(StandaloneSceneStartupManager::kSceneName,
                          {.layout = StandaloneSceneStartupManager::kSceneName});
    // The entry of the client.
    eng::Scenes::Register(Title::kSceneName, {.layout = Title::kSceneName});
    // The home.
    eng::Scenes::Register(MainMenu::kSceneName, {.layout = MainMenu::kSceneName});
}

void AddExposedLister(ExposedLister lister) {
    Listers().push_back(std::move(lister));
}

void PrintExposed(std::ostream& out) {
    for (const std::string& name : eng::Scenes::RegisteredNames()) out << "scene " << name << '\n';
    for (auto& lister : Listers())
        for (auto& [kind, name] : lister()) out << kind << ' ' << name << '\n';
}

}  // namespace Qel::App
