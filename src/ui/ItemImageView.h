// An item's picture as every screen shows it: a loaded texture for heroes, monsters, items
// and decorations, an atlas sprite for the other kinds (picks, power, stones). Pictures come
// through a loader that the entity-image service installs; without one, or when a picture
// is missing, the texture stays empty and the view stays usable.
#pragma once

#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class Texture;
namespace ui {
class Sprite;
class TextureWidget;
}  // namespace ui
}  // namespace eng

namespace Qel {

class ItemImageView : public eng::Component {
public:
    using TextureLoader = std::function<std::shared_ptr<eng::Texture>(int kind, int id)>;
    using AsyncTextureLoader = std::function<void(
        int kind, int id, std::function<void(std::shared_ptr<eng::Texture>)> done)>;

    void LoadImage(int itemKind, int itemId);
    void LoadImageAsync(int itemKind, int itemId);
    void Hide();

    void SetTextureLoader(TextureLoader loader) { loader_ = std::move(loader); }
    void SetAsyncTextureLoader(AsyncTextureLoader loader) { asyncLoader_ = std::move(loader); }
    static bool IsTextureKind(int itemKind);

    static void DescribeProperties(eng::PropertyTable& t);

    eng::Ref<eng::ui::Sprite> _itemSprite;
    eng::Ref<eng::ui::TextureWidget> _itemTexture;

private:
    void ShowSprite(bool spriteOn);
    TextureLoader loader_;
    AsyncTextureLoader asyncLoader_;
};

}  // namespace Qel
