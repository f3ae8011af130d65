// Small static helpers that many screens share so that game things look the same
// everywhere: pixel-perfect sizing that keeps the scale, fixed text colours and label
// colour codes, block background sprites, hero attribute icons and names, rarity codes.
#pragma once

#include <memory>
#include <string>

#include "domain/MonsterKinds.h"
#include "engine/ui/Color.h"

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
};

class TextColor {
public:
    TextColor() = delete;
    static eng::Color Plus() { return {0.f, 1.f, 0.f, 1.f}; }
    static eng::Color Minus() { return {0.f, 1.f, 1.f, 1.f}; }
    static eng::Color Shortage() { return {1.f, 0.f, 0.3137255f, 1.f}; }
    static eng::Color EvolveInability() { return {0.15686275f, 0.15686275f, 0.15686275f, 1.f}; }
    // "rrggbb" in lower case; each channel times 255, truncated.
    static std::string Hexadecimal(const eng::Color& color);
    static std::string ColorCodeStart(const eng::Color& color) {
        return "[" + Hexadecimal(color) + "]";
    }
    static std::string ColorCodeEnd() { return "[-]"; }
    static std::string ColorCodeString(const eng::Color& color, const std::string& text) {
        return ColorCodeStart(color) + text + ColorCodeEnd();
    }
};

class BlockBGClass {
public:
    BlockBGClass() = delete;
    static inline const std::string m_sDefaultBG = "BlockWhite";
    // type: the monster's block level minus 1.
    static std::string GetSprite(int type);
};

class AttributeClass {
public:
    AttributeClass() = delete;
    static std::string GetIcon(CharaAttr attr);
    static std::string GetIcon(int attr) { return GetIcon(static_cast<CharaAttr>(attr)); }
    // From the text table; empty when the attribute is unknown or no table is loaded.
    static std::string GetName(CharaAttr attr);
};

class MonstersRarity {
public:
    MonstersRarity() = delete;
    enum tagMonstersRarity { NORMAL = 0, RARE = 1, SUPER_RARE = 2, ULTRA_RARE = 3, NOTHING = 4 };
    static tagMonstersRarity StringToRarity(const std::string& inString);
    static float RarityToOdds(int inRarity);
};

}  // namespace Qel
