// Pixel-perfect sizing keeps the object's scale unless asked to reset it.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "support/EngineHarness.h"
#include "ui/SpriteClass.h"

namespace Qel {
namespace {

// The second argument selects the overload: a texture is assigned and gives the size 40 by 20,
// while true resets the scale to 1. Uneven scales of 2 and 3 make any change to either axis
// visible.
TEST(SpriteClass, PixelPerfectKeepsOrResetsTheScale) {
    qeltest::EngineHarness harness;
    eng::GameObject* go = eng::GameObject::Create("Picture");
    go->SetLocalScale({2.f, 3.f, 1.f});
    auto* tex = go->AddComponent<eng::ui::TextureWidget>();
    std::shared_ptr<eng::Texture> picture = eng::Texture::Solid(40, 20, eng::Color::White());
    SpriteClass::SetPixelPerfect(tex, picture);
    EXPECT_EQ(tex->width, 40.f);
    EXPECT_EQ(tex->height, 20.f);
    EXPECT_EQ(go->LocalScale().y, 3.f);
    SpriteClass::SetPixelPerfect(tex, true);
    EXPECT_EQ(go->LocalScale().x, 1.f);
    // The cast gives the null pointer a widget type, which a bare nullptr lacks.
    SpriteClass::SetPixelPerfect(static_cast<eng::ui::TextureWidget*>(nullptr));  // nothing to size
}

// C++ prefers turning a literal into bool over building a std::string from it, so a bool overload
// could silently take the name as a flag.
TEST(SpriteClass, PixelPerfectWithANameLiteralSetsTheName) {
    qeltest::EngineHarness harness;
    auto* sprite = eng::GameObject::Create("Rank")->AddComponent<eng::ui::Sprite>();
    SpriteClass::SetPixelPerfect(sprite, "clearrank_s");
    EXPECT_EQ(sprite->SpriteName(), "clearrank_s");
}

}  // namespace
}  // namespace Qel
