// What the evolution diagram's cells and the materials page draw alike.
#pragma once

#include <memory>

#include "domain/ItemKindUtility.h"
#include "domain/images/LoadTextureUtility.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Controls.h"

namespace Qel::Room::BookDraw {

// Does nothing on null, and calls SetActive only when the object's own state would change.
inline void Show(eng::GameObject* o, bool shown) {
    if (o && o->ActiveSelf() != shown) o->SetActive(shown);
}
// Switches the whole object that owns the component; an empty reference is skipped.
template <class T>
inline void Show(const eng::Ref<T>& c, bool shown) {
    if (T* t = c.Get()) Show(&t->Owner(), shown);
}

inline void LoadPicture(ItemKindID kind, int id, eng::ui::TextureWidget* texture) {
    if (!texture) return;
    // Drops the old picture first, so a reused widget doesn't show it during loading.
    texture->SetTexture(std::shared_ptr<eng::Texture>());
    Domain::Core::LoadTextureUtility::LoadTextureAsync(kind, id, texture, false, nullptr);
}

}  // namespace Qel::Room::BookDraw
