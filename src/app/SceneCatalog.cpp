#include "app/SceneCatalog.h"

#include "engine/Scenes.h"

namespace Qel::App {

namespace {
std::vector<ExposedLister>& Listers() {
    static std::vector<ExposedLister> listers;
    return listers;
}
}  // namespace

void RegisterClientScenes() {
    // A camera and nothing else: shows the loop, input and quitting before any game scene.
    eng::Scenes::Register(kEmptyScene, {.layout = kEmptyScene, .build = {}, .debugOnly = true});
}

void AddExposedLister(ExposedLister lister) { Listers().push_back(std::move(lister)); }

void PrintExposed(std::ostream& out) {
    for (const std::string& name : eng::Scenes::RegisteredNames()) out << "scene " << name << '\n';
    for (auto& lister : Listers())
        for (auto& [kind, name] : lister()) out << kind << ' ' << name << '\n';
}

}  // namespace Qel::App
