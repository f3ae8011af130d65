// The shared display lookups: colour codes, block backgrounds, attribute icons and names,
// rarity codes and odds, and pixel-perfect sizing that keeps the object's scale.
#include <gtest/gtest.h>

#include "core/PuzzleTextResource.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "support/EngineHarness.h"
#include "ui/DisplayLookups.h"

namespace Qel {
namespace {

// 0.5 times 255 is 127.5, which truncates to 127 or 7f; rounding would give 80. Alpha has no place
// in the six-digit code.
TEST(TextColor, HexadecimalTruncatesEachChannel) {
    struct Case {
        eng::Color c;
        const char* hex;
    };
    // Channels outside 0 to 1 are limited first: 128 becomes ff and -1 becomes 00, so each channel
    // still takes exactly two digits.
    for (const Case& k :
         {Case{{1.f, 0.5f, 0.f, 1.f}, "ff7f00"}, Case{TextColor::Shortage(), "ff0050"},
          Case{TextColor::EvolveInability(), "282828"}, Case{TextColor::Minus(), "00ffff"},
          // The enlarged run's 128-valued colours still give a readable code.
          Case{{128.f, -1.f, 0.f, 1.f}, "ff0000"}})
        EXPECT_EQ(TextColor::Hexadecimal(k.c), k.hex);
    // The text is wrapped in the label markup: the colour code in brackets before it and [-] after
    // it to end the colour.
    EXPECT_EQ(TextColor::ColorCodeString(TextColor::Plus(), "+5"), "[00ff00]+5[-]");
}

TEST(BlockBGClass, SpriteByBlockColour) {
    // The table starts at type -1, hence the index type + 1. Its first and last entries are the
    // values just outside the five colours.
    const char* want[] = {"BlockWhite",      "name_Square_green",     "name_Square_blue",
                          "name_Square_red", "name_Square_lightblue", "name_Square_purple",
                          "BlockWhite"};
    for (int type = -1; type <= 5; ++type)
        EXPECT_EQ(BlockBGClass::GetSprite(type), want[type + 1]) << type;
}

TEST(AttributeClass, IconsAndNamesByAttribute) {
    EXPECT_EQ(AttributeClass::GetIcon(CharaAttr::Normal), "attribute_02");
    EXPECT_EQ(AttributeClass::GetIcon(CharaAttr::Physics), "attribute_01");
    EXPECT_EQ(AttributeClass::GetIcon(2), "attribute_03");
    EXPECT_EQ(AttributeClass::GetIcon(3), "");
    EXPECT_EQ(AttributeClass::GetIcon(-1), "");

    // The icon checks above run without an engine; from here on game objects are created, so the
    // harness must exist.
    qeltest::EngineHarness harness;
    EXPECT_EQ(AttributeClass::GetName(CharaAttr::Magic), "");  // no text table yet
    auto* texts = eng::GameObject::Create("Texts")->AddComponent<PuzzleTextResource>();
    ASSERT_TRUE(texts->Read());
    EXPECT_EQ(AttributeClass::GetName(CharaAttr::Normal), texts->Get(986));
    EXPECT_EQ(AttributeClass::GetName(CharaAttr::Physics), texts->Get(987));
    EXPECT_EQ(AttributeClass::GetName(CharaAttr::Magic), texts->Get(988));
    EXPECT_FALSE(AttributeClass::GetName(CharaAttr::Magic).empty());
    EXPECT_EQ(AttributeClass::GetName(static_cast<CharaAttr>(7)), "");
}

TEST(MonstersRarity, CodesAndOdds) {
    struct Case {
        const char* code;
        MonstersRarity::tagMonstersRarity rarity;
    };
    // Lower case is accepted, as n and ur show. Unknown codes differ: the single letter X counts
    // as RARE, while RR and the empty string give NOTHING.
    for (const Case& k :
         {Case{"N", MonstersRarity::NORMAL}, Case{"n", MonstersRarity::NORMAL},
          Case{"R", MonstersRarity::RARE}, Case{"X", MonstersRarity::RARE},
          Case{"SR", MonstersRarity::SUPER_RARE}, Case{"ur", MonstersRarity::ULTRA_RARE},
          Case{"RR", MonstersRarity::NOTHING}, Case{"", MonstersRarity::NOTHING}})
        EXPECT_EQ(MonstersRarity::StringToRarity(k.code), k.rarity) << '"' << k.code << '"';
    EXPECT_EQ(MonstersRarity::RarityToOdds(MonstersRarity::NORMAL), 10.0f);
    EXPECT_EQ(MonstersRarity::RarityToOdds(MonstersRarity::RARE), 6.0f);
    EXPECT_EQ(MonstersRarity::RarityToOdds(MonstersRarity::SUPER_RARE), 3.0f);
    EXPECT_EQ(MonstersRarity::RarityToOdds(MonstersRarity::ULTRA_RARE), 1.0f);
    EXPECT_EQ(MonstersRarity::RarityToOdds(MonstersRarity::NOTHING), 0.0f);
    // A number outside the enumeration has odds of zero, just like NOTHING.
    EXPECT_EQ(MonstersRarity::RarityToOdds(-3), 0.0f);
}

TEST(SpriteClass, PixelPerfectKeepsOrResetsTheScale) {
    qeltest::EngineHarness harness;
    eng::GameObject* go = eng::GameObject::Create("Picture");
    // The uneven scale makes any change visible: sizing must set 40 by 20 on the widget and leave
    // y at 3.
    go->SetLocalScale({2.f, 3.f, 1.f});
    auto* tex = go->AddComponent<eng::ui::TextureWidget>();
    std::shared_ptr<eng::Texture> picture = eng::Texture::Solid(40, 20, eng::Color::White());
    SpriteClass::SetPixelPerfect(tex, picture);
    EXPECT_EQ(tex->width, 40.f);
    EXPECT_EQ(tex->height, 20.f);
    EXPECT_EQ(go->LocalScale().y, 3.f);
    // Passing true in place of a picture asks for the scale to be reset to 1.
    SpriteClass::SetPixelPerfect(tex, true);
    EXPECT_EQ(go->LocalScale().x, 1.f);
    // A bare nullptr has no widget type, so the cast states which one is meant.
    SpriteClass::SetPixelPerfect(static_cast<eng::ui::TextureWidget*>(nullptr));  // nothing to size
}

}  // namespace
}  // namespace Qel
