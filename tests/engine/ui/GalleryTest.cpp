/*
 * Loads the registered WidgetGallery scene and plays touches into it, then judges the result by
 * log lines, label text, drawn pixels and scroll position. Objects are found by their scene paths,
 * so renaming one there breaks these tests. Touch points come from the camera that SceneDrawer
 * gives for the object, and each batch of input is followed by engine steps that let the scene
 * respond.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "UiTestScene.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/WidgetGallery.h"
#include "support/TempDir.h"

namespace eng::ui {
namespace {

class Gallery : public ::testing::Test {
protected:
    void SetUp() override {
        // Starts from a fresh engine, with the component types registered before a test loads the
        // scene that uses them.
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
    // A load can succeed and still log complaints, so the captured log is searched for them too.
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
    EXPECT_EQ(GameObject::FindByPath("UI Root/ClickCount")->GetComponent<Label>()->Text(),
              "clicks: 1");

    qeltest::TempDir dir;
    const auto shot = dir / "widget_gallery.png";
    ASSERT_TRUE(drawer->Screenshot(shot));
    auto picture = Texture::FromFile(shot);
    ASSERT_TRUE(picture);
    // The background is the camera's clear colour; the button shows its atlas blue.
    EXPECT_EQ(picture->PixelAt(5, 5), Color::FromBytes(0x1c, 0x20, 0x30));
    // Touch points and picture pixels use different coordinates, hence the conversion. The
    // background's blue is 0x30, about 0.19, so a missing button fails the 0.6 check.
    Vec2f b = drawer->VirtualToOutput({at.x - 100, at.y + 30});
    Color c = picture->PixelAt(static_cast<int>(b.x), static_cast<int>(b.y));
    EXPECT_GT(c.b, 0.6f);
}

TEST_F(Gallery, ListScrollsStaysAndThenClicksAnItem) {
    LogCapture log;
    ASSERT_TRUE(Scenes::Load("WidgetGallery"));
    Engine::Get().Step(3);
    GameObject* list = GameObject::FindByPath("UI Root/List");
    ASSERT_NE(list, nullptr);
    Camera* cam = SceneDrawer::CameraFor(*list);
    Vec2 at = cam->WorldToScreenPoint(list->Position());
    Input::Push(InputEvent::Down(0, at));
    Engine::Get().Step();
    // Twelve moves of 12 make 144, one per frame, and the release at the same 144 adds no jump of
    // its own.
    for (int i = 1; i <= 12; ++i) {
        Input::Push(InputEvent::Move(0, {at.x, at.y + 12.f * i}));
        Engine::Get().Step();
    }
    Input::Push(InputEvent::Up(0, {at.x, at.y + 144}));
    Engine::Get().Step(60);
    auto* view = list->GetComponent<ScrollView>();
    EXPECT_GT(view->ScrollPosition(), 100.f) << log.Joined();
    // The first item whose centre shows in the window after the glide.
    auto clip = list->GetComponent<Panel>()->WorldClip();
    ASSERT_TRUE(clip);
    GameObject* item = nullptr;
    for (GameObject* i : GameObject::FindByPath("UI Root/List/Items")->Children()) {
        float y = i->Position().y;
        // Keeps the first match only, and the margin of 30 rules out items whose centre lies close
        // to the window's edge.
        if (!item && y > clip->first.y + 30 && y < clip->second.y - 30) item = i;
    }
    ASSERT_NE(item, nullptr);
    Vec2 itemAt = cam->WorldToScreenPoint(item->Position());
    EXPECT_EQ(UICamera::Pick(itemAt), item);
    // Between the items the view itself still takes the touch, wherever it has scrolled.
    EXPECT_EQ(
        UICamera::Pick(cam->WorldToScreenPoint({list->Position().x + 145, clip->first.y + 5, 0})),
        list);
    // No move comes between press and release, so this counts as a tap and the list must keep its
    // scrolled position.
    Input::Push(InputEvent::Down(0, itemAt));
    Engine::Get().Step(4);
    Input::Push(InputEvent::Up(0, itemAt));
    Engine::Get().Step();
    EXPECT_TRUE(log.Contains("list item clicked " + item->Name())) << log.Joined();
    EXPECT_GT(view->ScrollPosition(), 100.f);
}

}  // namespace
}  // namespace eng::ui
