#include "ui/boxcell/BoxCellHooks.h"

namespace Qel::UI {

namespace {
// Installed once at start-up by the image loaders; the cells only call it.
BoxCellHooks::TextureLoader& Loader() {
    static BoxCellHooks::TextureLoader loader;
    return loader;
}
}  // namespace

void BoxCellHooks::SetTextureLoader(TextureLoader loader) {
    Loader() = std::move(loader);
}

std::shared_ptr<eng::Texture> BoxCellHooks::LoadTexture(int kind, int id) {
    return Loader() ? Loader()(kind, id) : nullptr;
}

void BoxCellHooks::Uninstall() {
    Loader() = nullptr;
}

}  // namespace Qel::UI
