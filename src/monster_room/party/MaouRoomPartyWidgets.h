// Small helpers of the party screens' widget binding: a child by path with one of its
// components, and a card's number read back from its label.
#pragma once

#include <charconv>
#include <string_view>
#include <type_traits>

#include "engine/GameObject.h"

namespace Qel::Room {

// The child at path under root (the object itself for T = GameObject), or its T; null when
// either is missing.
template <class T>
T* ChildAt(eng::GameObject* root, std::string_view path) {
    eng::GameObject* o = root ? root->Find(path) : nullptr;
    if constexpr (std::is_same_v<T, eng::GameObject>)
        return o;
    else
        return o ? o->GetComponent<T>() : nullptr;
}

// The whole text as a decimal integer; anything else (a colour code included) reads as 0.
inline int ReadCardNumber(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace Qel::Room
