#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetGallery.h"
#include "UiTestScene.h"

namespace eng::ui {
namespace {

class Gallery : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        RegisterUiComponents();
        drawer = std::make_unique<SceneDrawer>(Renderer::CreateHeadless());
    }
    void TearDown() override {
        drawer.reset();
        Engine::Reset();
    }
    std::unique_ptr<SceneDrawer> drawer;
};

TEST_F(Gallery, LoadsEveryWidgetDrawsAndAnswersAClick) {
    LogCapture log;
    ASSERT_TRUE(Scenes::IsRegistered("WidgetGallery"));
    ASSERT_TRUE(Scenes::Load("WidgetGallery"));
    Engine::Get().Step(5);
    ASSERT_EQ(Scenes::ActiveName(), "WidgetGallery") << log.Joined();
    EXPECT_FALSE(log.Contains("could not be loaded")) << log.Joined();
    EXPECT_FALSE(log.Contains("not used by this component")) << log.Joined();
    GameObject* button = GameObject::FindByPath("UI Root/Button");
    ASSERT_NE(button, nullptr);
    Camera* cam = SceneDrawer::CameraFor(*button);
    ASSERT_NE(cam, nullptr);
    Vec2 at = cam->WorldToScreenPoint(button->Position());
    Input::Push(InputEvent::Down(0, at));
    Engine::Get().Step();
    Input::Push(InputEvent::Up(0, at));
    Engine::Get().Step();
    EXPECT_TRUE(log.Contains("WidgetGallery: button clicked 1"));
    EXPECT_EQ(GameObject::FindByPath("UI Root/ClickCount")->GetComponent<Label>()->Text(), "clicks: 1");

    auto shot = std::filesystem::path(QEL_TEST_BINARY_DIR) / "widget_gallery.png";
    ASSERT_TRUE(drawer->Screenshot(shot));
    auto picture = Texture::FromFile(shot);
    ASSERT_TRUE(picture);
    // The background is the camera's clear colour; the button shows its atlas blue.
    EXPECT_EQ(picture->PixelAt(5, 5), Color::FromBytes(0x1c, 0x20, 0x30));
    Vec2f b = drawer->VirtualToOutput({at.x - 100, at.y + 30});
    Color c = picture->PixelAt(static_cast<int>(b.x), static_cast<int>(b.y));
    EXPECT_GT(c.b, 0.6f);
}

}  // namespace
}  // namespace eng::ui
