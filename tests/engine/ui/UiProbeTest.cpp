/*
 * Builds a small UI scene in the harness and checks what its readers return for objects named by
 * path, including inherited alpha and screen placement.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiComponents.h"
#include "support/EngineHarness.h"
#include "support/UiProbe.h"

namespace {

// A layout scene read back through the harness's named readers.
TEST(UiProbe, HarnessReadsWidgetStateByPath) {
    qeltest::EngineHarness harness;
    eng::ui::RegisterUiComponents();
    qeltest::UiProbe::Install();
    eng::SceneDrawer drawer(eng::Renderer::CreateHeadless());
    ASSERT_TRUE(harness.BuildScene([] {
        auto* root = eng::GameObject::Create("UI Root");
        root->AddComponent<eng::ui::Panel>()->alpha = 0.5f;
        eng::GameObject::Create("Camera", root)->AddComponent<eng::Camera>();
        auto* title = eng::GameObject::Create("Title", root);
        title->AddComponent<eng::ui::Label>()->SetText("こんにちは");
        auto* icon = eng::GameObject::Create("Icon", root);
        icon->SetLocalPosition({100, 50, 0});
        auto* s = icon->AddComponent<eng::ui::Sprite>();
        s->SetSpriteName("star");
        s->SetSize(40, 20);
        s->color = eng::Color::FromBytes(255, 0, 0, 255);
    }));
    EXPECT_EQ(harness.Text("UI Root/Title"), "こんにちは");
    EXPECT_EQ(harness.SpriteName("UI Root/Icon"), "star");
    EXPECT_EQ(harness.State("UI Root/Icon", "color"), "ff0000ff");
    // The sprite's own alpha is 1, as its colour shows; the 0.5 comes from the panel on the root.
    EXPECT_EQ(harness.State("UI Root/Icon", "alpha"), "0.500");
    // The lower left corner, then the size, with y going up from the screen's centre (360, 620):
    // 360 + 100 - 40 / 2 = 440 and 620 + 50 - 20 / 2 = 660.
    EXPECT_EQ(harness.State("UI Root/Icon", "rect"), "440 660 40 20");
    // An object without a label reads as no value, distinct from an empty text.
    EXPECT_EQ(harness.Text("UI Root/Icon"), std::nullopt);
}

}  // namespace
