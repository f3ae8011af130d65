/*
 * Turns game values into what the screens draw: sprite names, attribute names, label colour
 * digits, rarity codes and odds, and widgets sized to their picture. The four SetPixelPerfect
 * overloads end in one template, and the two that take a picture or name set it first. Nothing
 * here keeps state; only GetName reaches outside, to the text table, and values without an entry
 * get a fallback instead of an error.
 */
#include "ui/DisplayLookups.h"

#include <cstdio>

#include "core/PuzzleTextResource.h"
#include "core/TextID.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"

namespace Qel {

namespace {

// The scale is read before MakePixelPerfect and written back after it, so whatever that call does
// to the scale is overwritten. A null widget is ignored.
template <class W>
void PixelPerfectKeepingScale(W* widget, bool isResetScale) {
    if (!widget) return;
    eng::GameObject& owner = widget->Owner();
    const eng::Vec3 scale = owner.LocalScale();
    widget->MakePixelPerfect();
    owner.SetLocalScale(isResetScale ? eng::Vec3::One() : scale);
}

int Channel(float v) {
    // Out-of-range channels (the enlarged markup keeps colours up to 128) still give a
    // two-digit code the label can read.
    const float scaled = v * 255.f;
    // The negated test also catches NaN, which would fail a plain "<= 0" check and then reach the
    // cast, where its result is undefined.
    if (!(scaled > 0.f)) return 0;
    if (scaled >= 255.f) return 255;
    return static_cast<int>(scaled);
}

}  // namespace

void SpriteClass::SetPixelPerfect(eng::ui::TextureWidget* uiTexture, bool isResetScale) {
    PixelPerfectKeepingScale(uiTexture, isResetScale);
}

void SpriteClass::SetPixelPerfect(eng::ui::TextureWidget* uiTexture,
                                  std::shared_ptr<eng::Texture> texture, bool isResetScale) {
    // Checked here as well because the widget is used before the template makes its own check.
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

std::string TextColor::Hexadecimal(const eng::Color& color) {
    // Six digits and the terminator need seven bytes, which holds only because Channel stays
    // within 0 to 255. A channel of 0.5 gives 127.5, is cut to 127 and prints as 7f.
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", Channel(color.r), Channel(color.g),
                  Channel(color.b));
    return buf;
}

std::string BlockBGClass::GetSprite(int type) {
    switch (type) {
        case 0:
            return "name_Square_green";
        case 1:
            return "name_Square_blue";
        case 2:
            return "name_Square_red";
        case 3:
            return "name_Square_lightblue";
        case 4:
            return "name_Square_purple";
        // Block levels above 5 arrive as 5 or more and get the plain background.
        default:
            return m_sDefaultBG;
    }
}

// Icon numbers run in a different order from the name texts: Normal is icon 02 but name text 01. A
// value cast from an int that matches no case gives an empty name.
std::string AttributeClass::GetIcon(CharaAttr attr) {
    switch (attr) {
        case CharaAttr::Normal:
            return "attribute_02";
        case CharaAttr::Physics:
            return "attribute_01";
        case CharaAttr::Magic:
            return "attribute_03";
    }
    return {};
}

std::string AttributeClass::GetName(CharaAttr attr) {
    TextID id;
    switch (attr) {
        case CharaAttr::Normal:
            id = TextID::ID_MENU_MAOUROOM_BOOK_ATTRIBUTE_01;
            break;
        case CharaAttr::Physics:
            id = TextID::ID_MENU_MAOUROOM_BOOK_ATTRIBUTE_02;
            break;
        case CharaAttr::Magic:
            id = TextID::ID_MENU_MAOUROOM_BOOK_ATTRIBUTE_03;
            break;
        default:
            return {};
    }
    PuzzleTextResource* texts = PuzzleTextResource::Instance();
    return texts ? texts->Get(id) : std::string();
}

MonstersRarity::tagMonstersRarity MonstersRarity::StringToRarity(const std::string& inString) {
    // Counted in characters, so a one-letter full-width code is still one character.
    const std::u32string s = eng::DecodeUtf8(inString);
    if (s.empty()) return NOTHING;
    // Length decides before the letter does: "N" is NORMAL and any other single character is RARE,
    // while "SR" and "UR" go by their first letter. A longer code starting with "n" is NOTHING.
    if (s.size() == 1) return (s[0] == U'n' || s[0] == U'N') ? NORMAL : RARE;
    if (s[0] == U's' || s[0] == U'S') return SUPER_RARE;
    if (s[0] == U'u' || s[0] == U'U') return ULTRA_RARE;
    return NOTHING;
}

float MonstersRarity::RarityToOdds(int inRarity) {
    switch (inRarity) {
        case NORMAL:
            return 10.0f;
        case RARE:
            return 6.0f;
        case SUPER_RARE:
            return 3.0f;
        case ULTRA_RARE:
            return 1.0f;
        // NOTHING and numbers outside the enum weigh zero.
        default:
            return 0.0f;
    }
}

}  // namespace Qel
