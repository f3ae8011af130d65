// Look-ups of a screen part's children by path, null-safe on both ends, as the room's parts
// keep them: a component of the child, or the child itself.
#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Qel::Room {

template <class T>
eng::Ref<T> At(eng::GameObject* part, std::string_view path) {
    eng::GameObject* o = part ? part->Find(path) : nullptr;
    return eng::Ref<T>(o ? o->GetComponent<T>() : nullptr);
}
inline eng::Ref<eng::GameObject> ObjectAt(eng::GameObject* part, std::string_view path) {
    return eng::Ref<eng::GameObject>(part ? part->Find(path) : nullptr);
}

}  // namespace Qel::Room
