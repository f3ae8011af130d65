/*
 * Makes puzzle effects by cloning templates that are kept inactive under one effect layer.
 * Initialize must run first: it records the layer's children as groups and instantiates one
 * template for each table row. GetEffect then clones a template, puts the clone under the group
 * for its kind, made on demand, and activates it. Without a layer nothing is created and requests
 * return null.
 */
#include "puzzle/effects/PuzzleEffectManager.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/PropertyTable.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"

namespace Qel::Puzzle {

namespace {

struct TemplateEntry {
    const char* resource;
    const char* group;
};

// Indexed by the value of EffectType, so the rows must follow the enum's order, and a new kind
// needs its row at the same place. A row left out would shift the later ones and leave null
// strings at the end.
constexpr std::array<TemplateEntry, static_cast<size_t>(EffectType::Max)> kTemplates{{
    {"Prefab/UI/SlideEffectSprite", ""},
    {"Prefab/UI/EffectScrap", ""},
    {"Prefab/UI/EffectBlockBlink", "Blink"},
    {"Prefab/UI/EffectBlockBright", "Bright"},
    {"Prefab/UI/EffectBlockChange", "Change"},
    {"Prefab/UI/EffectTwinkle", "Twinkle"},
    {"Prefab/UI/EffectUnion", "Union"},
    {"Prefab/UI/EffectComboLabel", "ComboLabel"},
    {"Prefab/UI/EffectLogo", "LogoEffect"},
    {"Prefab/UI/EffectActiveSkill", "ActiveSkill"},
    {"Prefab/UI/EffectBlockBarrier", "Barrier"},
}};

eng::Ref<PuzzleEffectManager> s_effectManager;

void PlaceAtOrigin(eng::GameObject& obj) {
    obj.SetLocalPosition({0, 0, 0});
    obj.SetLocalScale({1, 1, 1});
}

}  // namespace

const char* PuzzleEffectManager::TemplateOf(EffectType type) {
    const auto i = static_cast<size_t>(type);
    // The cast turns a negative value into a huge index, so this one test rejects both ends of the
    // range, Max included.
    return i < kTemplates.size() ? kTemplates[i].resource : "";
}

const char* PuzzleEffectManager::GroupOf(EffectType type) {
    const auto i = static_cast<size_t>(type);
    return i < kTemplates.size() ? kTemplates[i].group : "";
}

void PuzzleEffectManager::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("puzzleSerializeFieldManager", &PuzzleEffectManager::_puzzleSerializeFieldManager);
}

PuzzleEffectManager* PuzzleEffectManager::Instance() {
    // The search runs only while the reference is empty. When it finds nothing, the error is
    // logged and null is returned, so callers have to check.
    if (!s_effectManager) s_effectManager = eng::FindObjectOfType<PuzzleEffectManager>();
    if (!s_effectManager) eng::Log::Error("PuzzleEffectManager Instance Error");
    return s_effectManager.Get();
}

void PuzzleEffectManager::Initialize() {
    PuzzleSerializeFieldManager* registry = _puzzleSerializeFieldManager.Get();
    // The reference set through the property table comes first; a registry on this same object is
    // the fallback.
    if (!registry) registry = GetComponent<PuzzleSerializeFieldManager>();
    Initialize(registry ? registry->GetBlockPanelEffectObj() : nullptr);
}

void PuzzleEffectManager::Initialize(eng::GameObject* parent) {
    // A repeated call replaces the templates only. Clones already handed out and the group objects
    // are not destroyed, and groups under the same layer are found again by name below.
    for (EffectItem& item : m_pEffectItemList)
        if (eng::GameObject* obj = item.m_pObject.Get()) eng::Destroy(obj);
    m_pEffectItemList.clear();
    m_pEffectGroupList.clear();
    m_pParentObject = parent;
    if (!parent) {
        eng::Log::Error("PuzzleEffectManager: no effect layer; no effects can be made");
        return;
    }
    // Has to come before the templates are made: they become children of the same layer and would
    // otherwise be listed as groups.
    for (eng::GameObject* child : parent->Children())
        m_pEffectGroupList.push_back({child->Name(), eng::Ref<eng::GameObject>(child)});
    for (size_t i = 0; i < kTemplates.size(); ++i) {
        eng::GameObject* obj = eng::Instantiate(kTemplates[i].resource, parent);
        // A template that fails to load gets no item, so later requests for that kind return null
        // while the others still work.
        if (!obj) continue;
        PlaceAtOrigin(*obj);
        obj->SetActive(false);
        m_pEffectItemList.push_back({static_cast<EffectType>(i), eng::Ref<eng::GameObject>(obj)});
    }
}

eng::GameObject* PuzzleEffectManager::GetEffectGroup(std::string_view name) {
    // An entry whose object is gone is passed over, and a new group of that name is created and
    // added after it.
    for (const EffectGroup& group : m_pEffectGroupList)
        if (group.m_strName == name && group.m_pObject) return group.m_pObject.Get();
    eng::GameObject* parent = m_pParentObject.Get();
    if (!parent) return nullptr;
    eng::GameObject* obj = eng::GameObject::Create(std::string(name), parent);
    PlaceAtOrigin(*obj);
    m_pEffectGroupList.push_back({std::string(name), eng::Ref<eng::GameObject>(obj)});
    return obj;
}

eng::GameObject* PuzzleEffectManager::GetEffectObject(EffectType type, bool clone) {
    for (const EffectItem& item : m_pEffectItemList) {
        if (item.m_eType != type || !item.m_pObject) continue;
        eng::GameObject* original = item.m_pObject.Get();
        // Without clone the caller gets the template itself, so any change made to it carries over
        // into later clones.
        return clone ? eng::Instantiate(*original) : original;
    }
    return nullptr;
}

eng::GameObject* PuzzleEffectManager::GetEffect(EffectType type) {
    // These two kinds are refused here although their templates exist; GetEffectObject still hands
    // them out.
    if (type == EffectType::Slide || type == EffectType::Scrap) return nullptr;
    eng::GameObject* obj = GetEffectObject(type, true);
    if (!obj) return nullptr;
    if (eng::GameObject* group = GetEffectGroup(GroupOf(type))) obj->SetParent(group);
    // Placed after the move, since local coordinates are relative to the parent: the clone ends up
    // at its group's origin. It is activated last, once it stands there.
    PlaceAtOrigin(*obj);
    obj->SetActive(true);
    return obj;
}

}  // namespace Qel::Puzzle
