// Pixel-perfect sizing for widgets that many screens share: the widget takes its picture's
// size while the object keeps its scale unless asked to reset it.
#pragma once

#include <memory>
#include <string>

namespace eng {
class Texture;
namespace ui {
class Sprite;
class TextureWidget;
}  // namespace ui
}  // namespace eng

namespace Qel {

class SpriteClass {
public:
    SpriteClass() = delete;
    // Each sizes the widget to its picture and keeps the object's scale unless
    // isResetScale asks for scale 1.
    static void SetPixelPerfect(eng::ui::TextureWidget* uiTexture, bool isResetScale = false);
    static void SetPixelPerfect(eng::ui::TextureWidget* uiTexture,
                                std::shared_ptr<eng::Texture> texture, bool isResetScale = false);
    static void SetPixelPerfect(eng::ui::Sprite* sprite, bool isResetScale = false);
    static void SetPixelPerfect(eng::ui::Sprite* sprite, const std::string& name,
                                bool isResetScale = false);
    // A string literal would otherwise convert to the bool above and the name be dropped.
    static void SetPixelPerfect(eng::ui::Sprite* sprite, const char* name,
                                bool isResetScale = false) {
        SetPixelPerfect(sprite, std::string(name), isResetScale);
    }
};

}  // namespace Qel
