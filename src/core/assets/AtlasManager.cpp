/*
 * Loads the atlases in a routine spread over several frames and hands them out by kind. Two sit in
 * holder components on objects made from templates, each holder loading its atlas when it reads
 * its layout; the third goes straight into a separate list. Lookup goes by position, so the load
 * order and GetAtlas must agree. Call Initialize before loading again, because the routine appends
 * to both lists while the lookups read from the front.
 */
#include "core/assets/AtlasManager.h"

#include "core/SingletonComponent.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/ui/Assets.h"
#include "engine/ui/Atlas.h"

ENG_REGISTER_COMPONENT(UIAtlasObject, "UIAtlasObject");
ENG_REGISTER_COMPONENT(AtlasManager, "AtlasManager");

void UIAtlasObject::ReadLayout(const eng::Properties& props) {
    props.Read("atlas", atlasPath);
    if (!atlasPath.empty()) atlas = eng::Assets::LoadAtlas(atlasPath);
}

AtlasManager* AtlasManager::Instance() {
    return Qel::FindInstance(instance, "AtlasManager");
}

void AtlasManager::Awake() {
    if (eng::GameObject::CountWithTag(kTag) > 1) {
        eng::Destroy(gameObject());
        return;
    }
    eng::DontDestroyOnLoad(gameObject());
}

void AtlasManager::Initialize() {
    for (auto& holder : _atlasObjects)
        if (holder) eng::Destroy(holder->gameObject());
    _atlasObjects.clear();
    _atlases.clear();
    _isLoadFlag = false;
}

void AtlasManager::LoadAtlas() {
    _isLoadFlag = false;
    StartRoutine(LoadRoutine());
}

eng::Routine AtlasManager::LoadRoutine() {
    for (const char* name : {"ItemAtlasObj", "WhiteEffectItemAtlasObj"}) {
        co_await eng::NextFrame{};  // templates are read a frame apart, as an asynchronous load
        eng::GameObject* made = eng::Instantiate(std::string(kFolder) + name, gameObject());
        UIAtlasObject* holder = made ? made->GetComponent<UIAtlasObject>() : nullptr;
        if (!holder) eng::Log::Error(std::string("AtlasManager: no atlas in ") + kFolder + name);
        // An empty holder is stored too: if ItemAtlasObj fails, WhiteEffectItemAtlasObj still
        // lands at index 1, where GetAtlas looks for it.
        _atlasObjects.emplace_back(holder);
        co_await eng::NextFrame{};
    }
    _atlases.push_back(eng::Assets::LoadAtlas(std::string(kFolder) + "PickelAtlas"));
    co_await eng::NextFrame{};
    // Says that the routine has run through, not that every atlas was found; GetAtlas still
    // returns null for a missing one.
    _isLoadFlag = true;
    co_await eng::NextFrame{};
}

std::shared_ptr<eng::Atlas> AtlasManager::GetAtlas(AtlasObjType eType) const {
    auto held = [&](size_t i) -> std::shared_ptr<eng::Atlas> {
        // Null while the load has not reached index i, and for a holder stored empty.
        return i < _atlasObjects.size() && _atlasObjects[i] ? _atlasObjects[i]->atlas : nullptr;
    };
    switch (eType) {
        case AtlasObjType::Item:
            return held(0);
        case AtlasObjType::WhiteItem:
            return held(1);
        case AtlasObjType::Pickel:
            return _atlases.empty() ? nullptr : _atlases.front();
        default:
            return nullptr;
    }
}

std::shared_ptr<eng::Atlas> AtlasManager::GetAtlas(int itemKind) const {
    return itemKind == 3 || itemKind == 5 ? GetAtlas(AtlasObjType::Pickel)
                                          : GetAtlas(AtlasObjType::Item);
}
