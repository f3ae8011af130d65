// Finding a scene object by its full path ("UI Root/Camera/Panel/...") from an object of the
// same tree, so a scene still being set up, or a second tree of the same name (a scene
// loaded beside it), cannot answer in its place; without a near object, the global search.
#pragma once

#include <string_view>

#include "engine/GameObject.h"

namespace Qel::Battle {

inline eng::GameObject* FindInTreeOf(const eng::GameObject* near, std::string_view path) {
    if (near) {
        const eng::GameObject* root = near;
        while (root->Parent()) root = root->Parent();
        const size_t slash = path.find('/');
        if (root->Name() == path.substr(0, slash))
            return slash == std::string_view::npos ? const_cast<eng::GameObject*>(root)
                                                   : root->Find(path.substr(slash + 1));
    }
    return eng::GameObject::FindByPath(path);
}

}  // namespace Qel::Battle
