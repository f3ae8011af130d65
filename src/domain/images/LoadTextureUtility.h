// The one dispatcher from an item kind to its picture loader: heroes, monsters, bait items
// and decos. Any other kind has no picture: nothing synchronously, and the asynchronous
// form calls back at once with nothing so a screen counting its loads is not left waiting.
#pragma once

#include "domain/ItemKindUtility.h"
#include "domain/images/CacheTexture.h"

namespace eng::ui {
class TextureWidget;
}

namespace Qel::Domain::Core {

class LoadTextureUtility {
public:
    LoadTextureUtility() = delete;
    static bool HasPicture(ItemKindID itemKind);
    static TexturePtr LoadTexture(ItemKindID itemKind, int id);
    static void LoadTextureAsync(ItemKindID itemKind, int id, eng::ui::TextureWidget* texture,
                                 bool isResetScale, TextureCallback clientCallback);
};

}  // namespace Qel::Domain::Core
