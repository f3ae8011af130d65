// Layouts: hand-editable JSON files under content/layouts/ that describe a tree of named
// objects with transforms and typed components (format in content/layouts/README.md).
// Scenes and templates ("Prefab/UI/Keyboard/KeyboardPanel") are layouts; a template
// has one top object. Instantiate also clones live objects.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"

namespace eng {

struct LayoutResult {
    std::vector<GameObject*> roots;    // top objects, in file order
    GameObject* rootObject = nullptr;  // the scene root's object (scenes), else roots[0]
    std::string rootType;              // the scene root's component type (scenes)
    std::string error;                 // "file: path: message"; empty on success
    bool ok() const { return error.empty(); }
};

class Layouts {
public:
    // The file that a layout resource path reads ("Prefab/UI/X" -> layouts/Prefab/UI/X.json).
    static std::string FileOf(std::string_view resourcePath);
    // Instantiates every top object of a layout (under parent, or as roots of the active
    // scene). On error nothing is left behind and the error names file and path.
    static LayoutResult Instantiate(std::string_view resourcePath, GameObject* parent = nullptr);
    // The same from text; label names it in errors.
    static LayoutResult InstantiateText(std::string_view json, std::string_view label,
                                        GameObject* parent = nullptr);
    // Parsed files are cached for the process; tests editing files clear it.
    static void ClearCache();
};

// A template by resource path: its top object, under parent; null with the error logged.
GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr);
// A copy of a live object and its children (components copied by value, references into
// the copied subtree remapped), under parent or beside the original. A copy holds what its
// component's property table names (engine/PropertyTable.h), nothing else.
GameObject* Instantiate(const GameObject& original, GameObject* parent);
GameObject* Instantiate(const GameObject& original);

// Original-to-copy pairs of a clone, for the reference entries of property tables.
class CloneMap {
public:
    Object* Find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }
    // Points ref at the copy of its target when the target was copied; else leaves it.
    template <class T>
    void Remap(Ref<T>& ref) const {
        if (T* t = ref.Get())
            if (Object* copy = Find(t)) ref = Ref<T>(dynamic_cast<T*>(copy));
    }
    template <class T>
    void Remap(T*& ptr) const {
        if (ptr)
            if (Object* copy = Find(ptr)) ptr = dynamic_cast<T*>(copy);
    }
    template <class T>
    void Remap(std::vector<T>& refs) const {
        for (T& ref : refs) Remap(ref);
    }
    void Add(const Object* original, Object* copy) { map_[original] = copy; }

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace eng
