/*
 * Gives textures and sprites their picture's size through one shared helper. The overloads that
 * also change the picture do so first, then size the widget; a null widget is ignored throughout.
 */
#include "ui/SpriteClass.h"

#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"

namespace Qel {

namespace {

template <class W>
void PixelPerfectKeepingScale(W* widget, bool isResetScale) {
    if (!widget) return;
    eng::GameObject& owner = widget->Owner();
    // Read before MakePixelPerfect and written back after it, so whatever that call does to the
    // object's scale does not last.
    const eng::Vec3 scale = owner.LocalScale();
    widget->MakePixelPerfect();
    owner.SetLocalScale(isResetScale ? eng::Vec3::One() : scale);
}

}  // namespace

void SpriteClass::SetPixelPerfect(eng::ui::TextureWidget* uiTexture, bool isResetScale) {
    PixelPerfectKeepingScale(uiTexture, isResetScale);
}

void SpriteClass::SetPixelPerfect(eng::ui::TextureWidget* uiTexture,
                                  std::shared_ptr<eng::Texture> texture, bool isResetScale) {
    // Checked here as well because the widget is used before the helper makes its own check.
    if (!uiTexture) return;
    uiTexture->SetTexture(std::move(texture));
    PixelPerfectKeepingScale(uiTexture, isResetScale);
}

void SpriteClass::SetPixelPerfect(eng::ui::Sprite* sprite, bool isResetScale) {
    PixelPerfectKeepingScale(sprite, isResetScale);
}

void SpriteClass::SetPixelPerfect(eng::ui::Sprite* sprite, const std::string& name,
                                  bool isResetScale) {
    if (!sprite) return;
    sprite->SetSpriteName(name);
    PixelPerfectKeepingScale(sprite, isResetScale);
}

}  // namespace Qel
