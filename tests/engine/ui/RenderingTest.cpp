#include <gtest/gtest.h>

#include <filesystem>

#include "UiTestScene.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/DebugOverlay.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "support/TempDir.h"

namespace eng::ui {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};

using Rendering = UiTestScene;

TEST_F(Rendering, WidgetsOrderByDepthThenCreation) {
    Box("Back", nullptr, 0, 0, 200, 200, kRed, 1.f);
    Box("Front", nullptr, 0, 0, 200, 200, kBlue, 0.f);  // lower depth: behind despite being newer
    Box("Fraction", nullptr, 150, 0, 100, 100, kGreen, 0.6f);
    Box("Tie", nullptr, 150, 0, 100, 100, kBlue, 0.6f);  // same depth: the later one on top
    EXPECT_TRUE(Near(PixelAfterDraw(360, 620), kRed));
    EXPECT_TRUE(Near(PixelAfterDraw(360 + 180, 620), kBlue));
    // Depth 0.6 sits between the others: above the blue 0, below the red 1.
    EXPECT_TRUE(Near(PixelAfterDraw(360 + 95, 620), kRed));
}

TEST_F(Rendering, PanelsOrderBeforeWidgetDepth) {
    GameObject* low = GameObject::Create("Low", root);
    low->AddComponent<Panel>()->depth = 0;
    GameObject* high = GameObject::Create("High", root);
    high->AddComponent<Panel>()->depth = 1;
    Box("InHigh", high, 0, 0, 100, 100, kGreen, -10.f);
    Box("InLow", low, 0, 0, 100, 100, kRed, 50.f);
    EXPECT_TRUE(Near(PixelAfterDraw(360, 620), kGreen));
    high->GetComponent<Panel>()->depth = -0.4f;
    EXPECT_TRUE(Near(PixelAfterDraw(360, 620), kRed));
}

TEST_F(Rendering, PanelAlphaMultipliesTheSubtree) {
    GameObject* outer = GameObject::Create("Outer", root);
    outer->AddComponent<Panel>()->alpha = 0.5f;
    GameObject* inner = GameObject::Create("Inner", outer);
    inner->AddComponent<Panel>()->alpha = 0.5f;
    Box("Half", outer, -100, 0, 100, 100, Color::White());
    Box("Quarter", inner, 100, 0, 100, 100, Color::White());
    Sprite* dimmed = Box("Dimmed", inner, 0, 200, 100, 100, Color{1, 1, 1, 0.5f});
    (void)dimmed;
    EXPECT_TRUE(Near(PixelAfterDraw(360 - 100, 620), Color::FromBytes(128, 128, 128), 4));
    EXPECT_TRUE(Near(PixelAfterDraw(360 + 100, 620), Color::FromBytes(64, 64, 64), 4));
    EXPECT_TRUE(Near(PixelAfterDraw(360, 620 - 200), Color::FromBytes(32, 32, 32), 4));
}

TEST_F(Rendering, ClippingPanelCutsItsWidgetsAndFollowsTheOffset) {
    GameObject* clip = GameObject::Create("Clip", root);
    auto* panel = clip->AddComponent<Panel>();
    panel->clipping = true;
    panel->SetClipRegion({0, 0}, {100, 100});
    Box("Big", clip, 0, 0, 400, 400, kGreen);
    EXPECT_TRUE(Near(PixelAfterDraw(360, 620), kGreen));
    EXPECT_TRUE(Near(PixelAfterDraw(360 + 49, 620), kGreen));
    EXPECT_TRUE(Near(PixelAfterDraw(360 + 60, 620), Color::Black()));
    EXPECT_TRUE(Near(PixelAfterDraw(360, 620 - 60), Color::Black()));
    // Moving the clip window by its offset moves what shows, the widget stays.
    panel->SetClipOffset({100, 0});
    EXPECT_TRUE(Near(PixelAfterDraw(360 + 120, 620), kGreen));
    EXPECT_TRUE(Near(PixelAfterDraw(360, 620), Color::Black()));
    // Nested clipping panels intersect.
    GameObject* inner = GameObject::Create("Inner", clip);
    auto* innerPanel = inner->AddComponent<Panel>();
    innerPanel->clipping = true;
    innerPanel->SetClipRegion({150, 0}, {100, 100});
    Box("InnerBox", inner, 0, 0, 400, 400, kRed, 1);
    EXPECT_TRUE(Near(PixelAfterDraw(360 + 120, 620), kRed));
    EXPECT_TRUE(Near(PixelAfterDraw(360 + 70, 620), kGreen));           // outside the inner window
    EXPECT_TRUE(Near(PixelAfterDraw(360 + 160, 620), Color::Black()));  // outside the outer one
}

TEST_F(Rendering, LetterboxesIntoOtherWindowShapesAndMapsTouchesBack) {
    MakeDrawer(620, 620);  // half the virtual height: scale 0.5, bars left and right
    Box("Full", nullptr, 0, 0, 720, 1240, kBlue);
    Box("TopLeft", nullptr, -360 + 20, 620 - 20, 40, 40, kRed, 1);
    EXPECT_TRUE(Near(PixelAfterDraw(310, 310), kBlue));
    EXPECT_TRUE(Near(PixelAfterDraw(10, 310), Color::Black()));   // bar
    EXPECT_TRUE(Near(PixelAfterDraw(610, 310), Color::Black()));  // bar
    // The virtual top-left corner lands at x = (620 - 360) / 2.
    EXPECT_TRUE(Near(PixelAfterDraw(130 + 5, 5), kRed));
    Vec2 v = drawer->OutputToVirtual({130.f + 10.f, 20.f});
    EXPECT_NEAR(v.x, 20.f, 0.01f);
    EXPECT_NEAR(v.y, 1240.f - 40.f, 0.01f);
}

TEST_F(Rendering, CameraClearFlagsAndTheCameraAbove) {
    camera->Owner().AddComponent<CameraView>()->clearFlags = ClearFlags::SolidColor;
    camera->Owner().GetComponent<CameraView>()->background = kBlue;
    GameObject* over = GameObject::Create("OverUIRoot");
    GameObject* overCam = GameObject::Create("Camera", over);
    overCam->AddComponent<Camera>()->depth = 1;
    Box("Main", nullptr, 0, 0, 100, 100, kRed, 100);
    Box("Over", over, 50, 0, 100, 100, kGreen, -100);
    EXPECT_TRUE(Near(PixelAfterDraw(360 - 40, 620), kRed));
    EXPECT_TRUE(
        Near(PixelAfterDraw(360 + 40, 620), kGreen));  // the upper camera wins over any depth
    EXPECT_TRUE(Near(PixelAfterDraw(20, 20), kBlue));
    // A dark mask over what the main camera drew.
    auto* view = camera->Owner().GetComponent<CameraView>();
    view->blur = true;
    view->blurFallbackMask = true;
    view->maskColor = {0, 0, 0, 0.5f};
    EXPECT_TRUE(Near(PixelAfterDraw(20, 20), Color::FromBytes(0, 0, 128), 4));
    EXPECT_TRUE(Near(PixelAfterDraw(360 + 40, 620), kGreen));
    // The box blur spreads an edge.
    view->blurFallbackMask = false;
    view->blurRadius = 6;
    Color edge = PixelAfterDraw(360 - 50 - 2, 620);
    EXPECT_GT(edge.r, 0.1f);
    EXPECT_LT(edge.r, 0.9f);
}

TEST_F(Rendering, ScreenshotWritesTheFrameAsPng) {
    Box("Mark", nullptr, 0, 0, 100, 100, kGreen);
    qeltest::TempDir dir;
    const auto path = dir / "shot.png";
    Engine::Get().Draw();
    ASSERT_TRUE(drawer->Screenshot(path));
    auto shot = Texture::FromFile(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 720);
    EXPECT_EQ(shot->Height(), 1240);
    EXPECT_TRUE(Near(shot->PixelAt(360, 620), kGreen));
    EXPECT_TRUE(Near(shot->PixelAt(5, 5), Color::Black()));
}

TEST_F(Rendering, DebugOverlayDrawsAboveEverythingForOneFrame) {
    Box("Under", nullptr, 0, 0, 400, 400, kRed, 100);
    DebugOverlay::Box({360 - 10, 620 - 10, 20, 20}, kGreen);  // virtual screen, bottom-left origin
    EXPECT_TRUE(Near(PixelAfterDraw(360, 620), kGreen));
    EXPECT_EQ(DebugOverlay::PendingCount(), 0u);
    EXPECT_TRUE(Near(PixelAfterDraw(360, 620), kRed)) << "asked for one frame only";
}

TEST_F(Rendering, LabelDrawsItsRunColours) {
    GameObject* go = GameObject::Create("Label", root);
    auto* label = go->AddComponent<Label>();
    label->SetFontSize(64);
    label->SetText("[ff0000]■[-][00ff00]■[-]");
    Engine::Get().Draw();
    auto frame = drawer->GetRenderer().ReadPixels();
    ASSERT_TRUE(frame);
    // Scan the label's row for both run colours.
    bool red = false, green = false;
    for (int x = 260; x < 460; ++x) {
        Color c = frame->PixelAt(x, 620);
        red = red || (c.r > 0.8f && c.g < 0.2f);
        green = green || (c.g > 0.8f && c.r < 0.2f);
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(green);
}

}  // namespace
}  // namespace eng::ui
