#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>

#include "PlainBlur.h"
#include "UiTestScene.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/DebugOverlay.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "support/TempDir.h"

namespace eng {
void PrintTo(HeadlessDraw draw, std::ostream* os) {
    *os << (draw == HeadlessDraw::Composited ? "Composited" : "SdlReference");
}
}  // namespace eng

namespace eng::ui {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};

// Every pixel test holds for both ways a headless frame can be drawn: composited, and
// through SDL's renderer as a window draws it.
class Rendering : public UiTestScene, public ::testing::WithParamInterface<HeadlessDraw> {
protected:
    void SetUp() override {
        headlessDraw = GetParam();
        UiTestScene::SetUp();
    }
};
INSTANTIATE_TEST_SUITE_P(BothPaths, Rendering,
                         ::testing::Values(HeadlessDraw::Composited, HeadlessDraw::SdlReference),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

TEST_P(Rendering, WidgetsOrderByDepthThenCreation) {
    Box("Back", nullptr, 0, 0, 200, 200, kRed, 1.f);
    Box("Front", nullptr, 0, 0, 200, 200, kBlue, 0.f);  // lower depth: behind despite being newer
    Box("Fraction", nullptr, 150, 0, 100, 100, kGreen, 0.6f);
    Box("Tie", nullptr, 150, 0, 100, 100, kBlue, 0.6f);  // same depth: the later one on top
    EXPECT_TRUE(Near(PixelAfterDraw(360, 620), kRed));
    EXPECT_TRUE(Near(PixelAfterDraw(360 + 180, 620), kBlue));
    // Depth 0.6 sits between the others: above the blue 0, below the red 1.
    EXPECT_TRUE(Near(PixelAfterDraw(360 + 95, 620), kRed));
}

TEST_P(Rendering, PanelsOrderBeforeWidgetDepth) {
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

TEST_P(Rendering, PanelAlphaMultipliesTheSubtree) {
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

TEST_P(Rendering, ClippingPanelCutsItsWidgetsAndFollowsTheOffset) {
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

TEST_P(Rendering, LetterboxesIntoOtherWindowShapesAndMapsTouchesBack) {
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

TEST_P(Rendering, CameraClearFlagsAndTheCameraAbove) {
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

TEST_P(Rendering, TheCameraBlurIsTheBoxBlurOfItsSharpFrameAsThingsMoveAndStandStill) {
    Box("Back", nullptr, 0, 0, 500, 900, kBlue);
    Sprite* mover = Box("Mover", nullptr, -100, 200, 60, 40, kRed, 1);
    Box("Corner", nullptr, -360 + 6, 620 - 6, 12, 12, kGreen, 2);
    auto* view = camera->Owner().AddComponent<CameraView>();
    view->blurRadius = 6;
    const auto capture = [&](bool blur, int& pitch) {
        view->blur = blur;
        Engine::Get().Draw();
        auto frame = drawer->GetRenderer().ReadPixels();
        if (!frame) return std::vector<uint8_t>{};
        const SDL_Surface* s = frame->Surface();
        pitch = s->pitch;
        const auto* p = static_cast<const uint8_t*>(s->pixels);
        return std::vector<uint8_t>(p, p + static_cast<size_t>(s->pitch) * s->h);
    };
    // Moved, still, moved back, still: the kept blur and the partial one both hold.
    for (float x : {-100.f, -100.f, 40.f, 40.f, -100.f}) {
        mover->Owner().SetLocalPosition({x, 200, 0});
        int pitch = 0;
        const std::vector<uint8_t> sharp = capture(false, pitch);
        const std::vector<uint8_t> blurred = capture(true, pitch);
        ASSERT_EQ(sharp.size(), static_cast<size_t>(pitch) * 1240);
        const std::vector<uint8_t> want = test::PlainBlur(sharp, 720, 1240, pitch, 6);
        size_t differ = 0;
        for (size_t i = 0; i < want.size(); ++i) differ += want[i] != blurred[i];
        EXPECT_EQ(differ, 0u) << "with the mover at " << x;
    }
}

TEST_P(Rendering, ScreenshotWritesTheFrameAsPng) {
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

TEST_P(Rendering, DebugOverlayDrawsAboveEverythingForOneFrame) {
    Box("Under", nullptr, 0, 0, 400, 400, kRed, 100);
    DebugOverlay::Box({360 - 10, 620 - 10, 20, 20}, kGreen);  // virtual screen, bottom-left origin
    EXPECT_TRUE(Near(PixelAfterDraw(360, 620), kGreen));
    EXPECT_EQ(DebugOverlay::PendingCount(), 0u);
    EXPECT_TRUE(Near(PixelAfterDraw(360, 620), kRed)) << "asked for one frame only";
}

TEST_P(Rendering, LabelDrawsItsRunColours) {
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

// A label on a picture turned to face the other way still reads forwards, where it was.
TEST_P(Rendering, LabelUnderAMirroredObjectReadsForwards) {
    GameObject* turned = GameObject::Create("Turned", root);
    turned->SetLocalScale({-1, 1, 1});
    auto* label = GameObject::Create("Label", turned)->AddComponent<Label>();
    label->SetFontSize(64);
    label->SetText("[ff0000]■[-][00ff00]■[-]");
    Engine::Get().Draw();
    auto frame = drawer->GetRenderer().ReadPixels();
    ASSERT_TRUE(frame);
    int red = -1, green = -1;
    for (int x = 200; x < 520; ++x) {
        Color c = frame->PixelAt(x, 620);
        if (red < 0 && c.r > 0.8f && c.g < 0.2f) red = x;
        if (green < 0 && c.g > 0.8f && c.r < 0.2f) green = x;
    }
    ASSERT_GE(red, 0);
    ASSERT_GE(green, 0);
    EXPECT_LT(red, green) << "the first run drawn first, left to right";
    // In its own place: the text's middle stays on the object.
    EXPECT_NEAR((red + green) / 2.0, 360.0, 64.0);
}

// A huge text in a clipping panel hands over only the glyphs its window shows, wherever
// the window sits; the frame is the same as drawing them all.
TEST_P(Rendering, LabelInAClipHandsOverOnlyTheGlyphsInside) {
    GameObject* clip = GameObject::Create("Clip", root);
    auto* panel = clip->AddComponent<Panel>();
    GameObject* go = GameObject::Create("Label", clip);
    auto* label = go->AddComponent<Label>();
    label->SetFontSize(20);
    std::string text;
    for (int i = 0; i < 400; ++i) text += "[ff0000]" + std::string(60, 'W') + "[-]\n";
    label->SetText(text);
    auto quads = [&] {
        MeshList meshes;
        label->Fill(meshes);
        size_t n = 0;
        for (auto& m : meshes) n += m.quads.size();
        return n;
    };
    const size_t all = quads();
    ASSERT_GT(all, 20000u);
    const Color unclipped = PixelAfterDraw(360, 620);
    panel->clipping = true;
    panel->SetClipRegion({0, 0}, {100, 100});
    const size_t inside = quads();
    EXPECT_GT(inside, 0u);
    EXPECT_LT(inside, all / 50);
    EXPECT_TRUE(Near(PixelAfterDraw(360, 620), unclipped));
    panel->SetClipOffset({0, -1000});  // scrolled: other lines, as few
    EXPECT_GT(quads(), 0u);
    EXPECT_LT(quads(), all / 50);
}

// A white picture is tinted as a colour through its coverage; once painted in colour it is
// tinted texel by texel, with no stale coverage or tinted texels left from before.
TEST_P(Rendering, TintFollowsAPictureRepaintedFromWhiteToColours) {
    std::shared_ptr<Texture> picture = Texture::Solid(8, 8, Color::White());
    GameObject* go = GameObject::Create("Picture", root);
    auto* widget = go->AddComponent<TextureWidget>();
    widget->SetTexture(picture);
    widget->SetSize(100, 100);
    widget->color = Color{1, 0.5f, 0, 1};
    EXPECT_TRUE(Near(PixelAfterDraw(360, 620), Color::FromBytes(255, 128, 0), 4));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) picture->SetPixel(x, y, kGreen);
    picture->MarkDirty();
    EXPECT_TRUE(Near(PixelAfterDraw(360, 620), Color::FromBytes(0, 128, 0), 4));
    // Repainted again in another colour: the tinted texels kept from the last frame are stale.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) picture->SetPixel(x, y, kRed);
    EXPECT_TRUE(Near(PixelAfterDraw(360, 620), Color::FromBytes(255, 0, 0), 4));
}

// An opaque picture is composited from its own texels, a translucent one from a
// premultiplied copy: a repaint that moves a picture from one to the other draws what it
// now holds, and a repaint of the opaque one shows at once.
TEST_P(Rendering, PictureRepaintedBetweenOpaqueAndTranslucentDrawsItsTexels) {
    std::shared_ptr<Texture> picture = Texture::Solid(8, 8, kRed);
    GameObject* go = GameObject::Create("Picture", root);
    auto* widget = go->AddComponent<TextureWidget>();
    widget->SetTexture(picture);
    widget->SetSize(100, 100);
    const auto paint = [&](Color c) {
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) picture->SetPixel(x, y, c);
    };
    EXPECT_TRUE(Near(PixelAfterDraw(360, 620), kRed, 4));
    paint(Color{0, 1, 0, 0.5f});
    EXPECT_TRUE(Near(PixelAfterDraw(360, 620), Color::FromBytes(0, 128, 0), 4));
    paint(kBlue);
    EXPECT_TRUE(Near(PixelAfterDraw(360, 620), kBlue, 4));
    paint(kGreen);
    EXPECT_TRUE(Near(PixelAfterDraw(360, 620), kGreen, 4));
}

// The whole frame of a busy screen (pictures scaled, sliced, mirrored, tinted and faded, a
// clip, run-coloured text) is the same picture composited as drawn through SDL. Edges sit
// on whole pixels; inside, the two may pick a neighbouring texel of a scaled picture (their
// nearest-sampling steps differ), which the smooth test picture keeps within a few levels.
using RenderingPaths = UiTestScene;
TEST_F(RenderingPaths, CompositedFrameMatchesTheSdlDrawnOne) {
    std::shared_ptr<Texture> picture = Texture::Solid(64, 32, Color::Clear());
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            picture->SetPixel(
                x, y,
                Color::FromBytes(static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 8),
                                 static_cast<uint8_t>(255 - x * 2),
                                 static_cast<uint8_t>(x < 8 ? 255 : 64 + y * 6)));
    picture->MarkDirty();
    std::shared_ptr<Atlas> atlas = Atlas::FromJson(
        R"({"frames": [{"name": "s", "x": 0, "y": 0, "w": 32, "h": 32, "border": [6, 6, 6, 6]},
                       {"name": "p", "x": 32, "y": 0, "w": 32, "h": 32}]})",
        picture, "Both");
    ASSERT_TRUE(atlas);
    auto sprite = [&](GameObject* parent, const char* frame, SpriteType type, float x, float y,
                      float w, float h, Color c, Vec3 scale) {
        Sprite* s = Box(frame, parent, x, y, w, h, c);
        s->SetAtlas(atlas);
        s->SetSpriteName(frame);
        s->type = type;
        s->Owner().SetLocalScale(scale);
        return s;
    };
    GameObject* clip = GameObject::Create("Clip", root);
    auto* panel = clip->AddComponent<Panel>();
    panel->clipping = true;
    panel->SetClipRegion({0, -200}, {300, 204});
    sprite(nullptr, "p", SpriteType::Simple, 0, 0, 700, 1200, Color::White(), {1, 1, 1});
    sprite(nullptr, "s", SpriteType::Sliced, -200, 300, 250, 90, Color{1, 0.5f, 0.25f, 1},
           {1, 1, 1});
    sprite(nullptr, "p", SpriteType::Simple, 150, 300, 96, 64, Color{1, 1, 1, 0.6f}, {-1, 1, 1});
    sprite(clip, "s", SpriteType::Sliced, 20, -180, 400, 100, Color{0.3f, 1, 1, 0.7f},
           {1, -1.5f, 1});
    sprite(clip, "p", SpriteType::Simple, -100, -260, 34, 78, Color::White(), {1, 1, 1});
    GameObject* text = GameObject::Create("Text", clip);
    text->SetLocalPosition({0, -150, 0});
    auto* label = text->AddComponent<Label>();
    label->SetFontSize(28);
    label->SetText("[ff8040]スコア[-] 12345 [40ff80]Wg[-]");
    label->depth = 3;
    label->color = Color{1, 1, 1, 0.8f};
    Box("Veil", nullptr, 100, -400, 200, 150, Color{1, 0.3f, 0, 0.5f}, 4);

    // The first frame composites every scaled picture through a transform; by the third, a
    // still one is blended from the copy kept at its drawn size.
    Engine::Get().Draw();
    auto first = drawer->GetRenderer().ReadPixels();
    Engine::Get().Draw();
    Engine::Get().Draw();
    auto kept = drawer->GetRenderer().ReadPixels();
    headlessDraw = HeadlessDraw::SdlReference;
    MakeDrawer(720, 1240);
    Engine::Get().Draw();
    auto reference = drawer->GetRenderer().ReadPixels();
    ASSERT_TRUE(first && kept && reference);
    for (const Texture* composited : {first.get(), kept.get()}) {
        int differing = 0, worst = 0;
        for (int y = 0; y < 1240; ++y) {
            for (int x = 0; x < 720; ++x) {
                const Color a = composited->PixelAt(x, y), b = reference->PixelAt(x, y);
                const int d = std::max({std::abs(a.R8() - b.R8()), std::abs(a.G8() - b.G8()),
                                        std::abs(a.B8() - b.B8())});
                worst = std::max(worst, d);
                differing += d > 12;
            }
        }
        EXPECT_EQ(differing, 0) << (composited == first.get() ? "first" : "third")
                                << " frame, largest channel difference " << worst;
    }
}

// A draw whose every pixel samples one colour of its picture (a dimmer stretched from a plain
// sprite) is blended as a solid fill: the frame is the very frame the picture itself makes,
// scaled, tinted, faded and clipped, over a varied ground. The plain picture's twin is too
// large to be looked at texel by texel, so it is drawn as a picture.
TEST_F(RenderingPaths, APlainPictureBlendedAsAFillMakesThePicturesFrame) {
    std::shared_ptr<Texture> ground = Texture::Solid(64, 32, Color::Clear());
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            ground->SetPixel(
                x, y,
                Color::FromBytes(static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 8),
                                 static_cast<uint8_t>(255 - x * 3), 255));
    ground->MarkDirty();
    const Color plain = Color::FromBytes(70, 160, 230, 180);
    const auto frameWith = [&](int side) {
        std::shared_ptr<Texture> picture = Texture::Solid(side, side, plain);
        Engine::Reset();
        RegisterUiComponents();
        MakeDrawer(720, 1240);
        root = GameObject::Create("UI Root");
        GameObject::Create("Camera", root)->AddComponent<Camera>();
        const auto add = [&](GameObject* parent, float x, float y, float w, float h, Color c) {
            GameObject* go = GameObject::Create("Picture", parent ? parent : root);
            go->SetLocalPosition({x, y, 0});
            auto* widget = go->AddComponent<TextureWidget>();
            widget->SetTexture(picture);
            widget->SetSize(w, h);
            widget->color = c;
            return widget;
        };
        add(nullptr, 0, 0, 720, 1240, Color::White())->SetTexture(ground);
        add(nullptr, 0, 0, 720, 1240, Color{1, 1, 1, 0.3f});
        add(nullptr, -150, 200, 301.5f, 203.25f, Color{1, 0.5f, 0.25f, 0.6f});
        add(nullptr, 120, -100, 250, 90, Color{0.2f, 1, 0.7f, 1});
        GameObject* clip = GameObject::Create("Clip", root);
        auto* panel = clip->AddComponent<Panel>();
        panel->clipping = true;
        panel->SetClipRegion({0, -400}, {300, 51});
        add(clip, 0, -400, 500, 160, Color{0.5f, 0.5f, 1, 0.8f});
        Engine::Get().Draw();
        Engine::Get().Draw();
        Engine::Get().Draw();
        return drawer->GetRenderer().ReadPixels();
    };
    auto filled = frameWith(8), pictured = frameWith(80);
    ASSERT_TRUE(filled && pictured);
    int differing = 0;
    for (int y = 0; y < 1240; ++y)
        for (int x = 0; x < 720; ++x) differing += filled->PixelAt(x, y) != pictured->PixelAt(x, y);
    EXPECT_EQ(differing, 0);
}

// Only a draw that samples nothing but the plain texels is a fill: the middle of a red-edged
// white picture stretched is white to its edges, and a draw reaching into the edge shows it.
TEST_F(RenderingPaths, APictureReachingANeighbouringTexelIsNoFill) {
    std::shared_ptr<Texture> picture = Texture::Solid(3, 3, kRed);
    picture->SetPixel(1, 1, Color::White());
    picture->MarkDirty();
    GameObject* go = GameObject::Create("Picture", root);
    auto* widget = go->AddComponent<TextureWidget>();
    widget->SetTexture(picture);
    widget->SetSize(90, 90);
    widget->color = Color{1, 1, 0, 0.5f};
    const Color yellowOnBlack = Color::FromBytes(128, 128, 0);
    widget->uvRect = {1.f / 3, 1.f / 3, 1.f / 3, 1.f / 3};
    for (const int x : {316, 360, 404}) EXPECT_TRUE(Near(PixelAfterDraw(x, 620), yellowOnBlack, 2));
    widget->uvRect = {1.f / 3, 1.f / 3, 0.5f, 1.f / 3};
    EXPECT_TRUE(Near(PixelAfterDraw(320, 620), yellowOnBlack, 2));
    EXPECT_TRUE(Near(PixelAfterDraw(403, 620), Color::FromBytes(128, 0, 0), 2));
}

// The drawer keeps the storage of the widgets' geometry from widget to widget and frame to
// frame: a frame after sizes, colours, pictures and texts changed is the frame a new drawer
// makes of the same scene.
TEST_P(Rendering, AFrameAfterChangesIsTheFrameOfAFreshDrawer) {
    std::shared_ptr<Texture> red = Texture::Solid(16, 16, kRed);
    std::shared_ptr<Texture> green = Texture::Solid(16, 16, kGreen);
    std::shared_ptr<Atlas> atlas = Atlas::FromJson(
        R"({"frames": [{"name": "s", "x": 0, "y": 0, "w": 16, "h": 16, "border": [4, 4, 4, 4]}]})",
        red, "Sliced");
    ASSERT_TRUE(atlas);
    Sprite* sliced = Box("Sliced", nullptr, -150, 200, 300, 120, Color::White());
    sliced->SetAtlas(atlas);
    sliced->SetSpriteName("s");
    sliced->type = SpriteType::Sliced;
    auto* picture = GameObject::Create("Picture", root)->AddComponent<TextureWidget>();
    picture->SetTexture(red);
    picture->SetSize(80, 80);
    picture->depth = 1;
    auto* label = GameObject::Create("Text", root)->AddComponent<Label>();
    label->SetFontSize(24);
    label->SetText("[ff8040]12345[-] Wg");
    label->depth = 2;
    Sprite* filled = Box("Filled", nullptr, 150, -200, 200, 40, kBlue, 3);
    filled->type = SpriteType::Filled;
    filled->fillAmount = 0.8f;
    for (int i = 0; i < 2; ++i) Engine::Get().Draw();

    sliced->SetSize(60, 30);
    picture->SetTexture(green);
    picture->SetSize(200, 40);
    picture->color = Color{1, 1, 1, 0.5f};
    label->SetText("7");
    filled->fillAmount = 0.25f;
    filled->color = kGreen;
    Engine::Get().Draw();
    auto kept = drawer->GetRenderer().ReadPixels();
    MakeDrawer(720, 1240);
    Engine::Get().Draw();
    auto fresh = drawer->GetRenderer().ReadPixels();
    ASSERT_TRUE(kept && fresh);
    int differing = 0;
    for (int y = 0; y < 1240; ++y)
        for (int x = 0; x < 720; ++x) differing += !(kept->PixelAt(x, y) == fresh->PixelAt(x, y));
    EXPECT_EQ(differing, 0);
}

// A picture turned a quarter and an eighth of a turn, scaled five times, plain and tinted
// and faded, lands where it should: each quarter of it (red, green, blue, yellow) about its
// turned place, nothing beyond its turned edges, and nothing of the magenta frame around it
// in the picture, which its uv leaves out.
TEST_P(Rendering, ATurnedPictureLandsTurnedWhereItShould) {
    std::shared_ptr<Texture> picture = Texture::Solid(60, 60, Color{1, 0, 1, 1});
    const Color quarters[4] = {kRed, kGreen, Color{0, 0, 1, 1}, Color{1, 1, 0, 1}};
    for (int y = 10; y < 50; ++y)
        for (int x = 10; x < 50; ++x) picture->SetPixel(x, y, quarters[(y >= 30) * 2 + (x >= 30)]);
    picture->MarkDirty();
    auto* widget = GameObject::Create("Turned", root)->AddComponent<TextureWidget>();
    widget->SetTexture(picture);
    widget->uvRect = {1.f / 6, 1.f / 6, 4.f / 6, 4.f / 6};
    widget->SetSize(200, 200);
    struct Turn {
        float degrees;
        Color tint;
    };
    const Turn turns[] = {{90, Color::White()},
                          {45, Color::White()},
                          {45, Color{1, 0.5f, 1, 0.6f}},
                          {-30, Color{0.5f, 1, 1, 1}}};
    for (const Turn& turn : turns) {
        // SDL's software renderer copies a quad whose corners lie on a rectangle as a
        // rectangle, and a quarter turn so comes out mirrored (its texels' order lost); a
        // window's renderer turns it, and so does the compositor.
        if (GetParam() == HeadlessDraw::SdlReference && turn.degrees == 90) continue;
        SCOPED_TRACE(::testing::Message() << turn.degrees << " degrees, tint a " << turn.tint.a);
        widget->Owner().SetLocalRotation(turn.degrees);
        widget->color = turn.tint;
        Engine::Get().Draw();
        auto frame = drawer->GetRenderer().ReadPixels();
        ASSERT_TRUE(frame);
        const float r = turn.degrees * 3.14159265f / 180.f, cs = std::cos(r), sn = std::sin(r);
        // A point of the picture (y up, from its middle, 100 to its edge) on the output.
        const auto at = [&](float x, float y) {
            return std::pair<int, int>{static_cast<int>(std::lround(360 + x * cs - y * sn)),
                                       static_cast<int>(std::lround(620 - (x * sn + y * cs)))};
        };
        const auto seen = [&](Color c) {
            return Color{c.r * turn.tint.r * turn.tint.a, c.g * turn.tint.g * turn.tint.a,
                         c.b * turn.tint.b * turn.tint.a, 1};
        };
        // Each quarter over a block about its middle.
        const float middle[4][2] = {{-50, 50}, {50, 50}, {-50, -50}, {50, -50}};
        for (int q = 0; q < 4; ++q) {
            const auto [cx, cy] = at(middle[q][0], middle[q][1]);
            int wrong = 0;
            for (int y = cy - 12; y <= cy + 12; ++y)
                for (int x = cx - 12; x <= cx + 12; ++x)
                    wrong += !Near(frame->PixelAt(x, y), seen(quarters[q]), 4);
            EXPECT_EQ(wrong, 0) << "quarter " << q << " about " << cx << "," << cy;
        }
        // Along each edge, 3 pixels in: its quarters' colours, never the frame's magenta;
        // 3 pixels out: the black ground.
        for (int side = 0; side < 4; ++side) {
            for (float along = -95; along <= 95; along += 5) {
                const float in = 97, out = 103;
                const auto point = [&](float d) {
                    return side == 0   ? at(along, d)
                           : side == 1 ? at(along, -d)
                           : side == 2 ? at(-d, along)
                                       : at(d, along);
                };
                const auto [ix, iy] = point(in);
                const Color inside = frame->PixelAt(ix, iy);
                EXPECT_FALSE(inside.r > 0.2f && inside.b > 0.2f && inside.g < 0.1f)
                    << "magenta at " << ix << "," << iy;
                EXPECT_GT(inside.r + inside.g + inside.b, 0.2f) << "empty at " << ix << "," << iy;
                const auto [ox, oy] = point(out);
                EXPECT_TRUE(Near(frame->PixelAt(ox, oy), Color::Black(), 0))
                    << "drawn at " << ox << "," << oy;
            }
        }
    }
}

// A tall translucent sheet drawn a sprite at a time, each in another way a draw reads it
// (scaled, texel for texel, tinted, mirrored, turned, faded), shows each sprite's own texels:
// rows not drawn before, the sheet's short last rows, and rows repainted after their draw.
TEST_P(Rendering, ASheetDrawnASpriteAtATimeShowsEachSpritesTexels) {
    constexpr int kStripes = 8, kRows = 25;
    Color colours[kStripes] = {kRed,
                               kGreen,
                               kBlue,
                               Color{1, 1, 0, 1},
                               Color{0, 1, 1, 1},
                               Color{1, 0, 1, 1},
                               Color::White(),
                               Color{1, 0.5f, 0, 1}};
    std::shared_ptr<Texture> sheet = Texture::Solid(16, kStripes * kRows, Color::Clear());
    const auto paint = [&](int k, Color c) {
        colours[k] = c;
        for (int y = k * kRows; y < (k + 1) * kRows; ++y)
            for (int x = 0; x < 16; ++x) sheet->SetPixel(x, y, Color{c.r, c.g, c.b, 0.5f});
        sheet->MarkDirty();
    };
    for (int k = 0; k < kStripes; ++k) paint(k, colours[k]);
    std::string frames = R"({"frames": [)";
    for (int k = 0; k < kStripes; ++k)
        frames += std::string(k ? "," : "") + R"({"name": "s)" + std::to_string(k) +
                  R"(", "x": 0, "y": )" + std::to_string(k * kRows + 2) + R"(, "w": 16, "h": 21})";
    std::shared_ptr<Atlas> atlas = Atlas::FromJson(frames + "]}", sheet, "Sheet");
    ASSERT_TRUE(atlas);
    struct Piece {
        int stripe;
        float size;  // 0: texel for texel
        Color tint;
        float scaleX, degrees;
    };
    const Piece pieces[] = {
        {6, 60, Color::White(), 1, 0},       {1, 0, Color::White(), 1, 0},
        {7, 60, Color{1, 0.5f, 1, 1}, 1, 0}, {3, 60, Color::White(), -1, 0},
        {0, 60, Color::White(), 1, 45},      {4, 60, Color{1, 1, 1, 0.6f}, 1, 0}};
    size_t shown = 0;
    const auto check = [&](const char* when) {
        Engine::Get().Draw();
        auto frame = drawer->GetRenderer().ReadPixels();
        ASSERT_TRUE(frame);
        for (size_t i = 0; i < shown; ++i) {
            const Piece& p = pieces[i];
            const Color c = colours[p.stripe];
            const float a = 0.5f * p.tint.a;
            const Color seen{c.r * p.tint.r * a, c.g * p.tint.g * a, c.b * p.tint.b * a, 1};
            const int cx = 110 + 100 * static_cast<int>(i), cy = 620;
            int wrong = 0;
            for (int y = cy - 3; y <= cy + 3; ++y)
                for (int x = cx - 3; x <= cx + 3; ++x)
                    wrong += !Near(frame->PixelAt(x, y), seen, 4);
            EXPECT_EQ(wrong, 0) << when << ": piece " << i << " of stripe " << p.stripe;
        }
    };
    for (const Piece& p : pieces) {
        Sprite* s = Box("Piece", nullptr, -250.f + 100.f * static_cast<float>(shown), 0,
                        p.size > 0 ? p.size : 16, p.size > 0 ? p.size : 21, p.tint);
        s->SetAtlas(atlas);
        s->SetSpriteName("s" + std::to_string(p.stripe));
        s->Owner().SetLocalScale({p.scaleX, 1, 1});
        s->Owner().SetLocalRotation(p.degrees);
        ++shown;
        check("added");
    }
    paint(6, kBlue);
    paint(7, kGreen);
    check("repainted");
}

// A picture drawn scaled, still for frames and then repainted, shows its new texels: what
// was kept of it at its drawn size belongs to the old picture. Moved whole pixels, it keeps
// its place and size on screen.
TEST_P(Rendering, ScaledPictureFollowsRepaintsAndMoves) {
    std::shared_ptr<Texture> picture = Texture::Solid(8, 8, kRed);
    GameObject* go = GameObject::Create("Picture", root);
    auto* widget = go->AddComponent<TextureWidget>();
    widget->SetTexture(picture);
    widget->SetSize(100, 60);
    for (const Color tint : {Color::White(), Color{1, 1, 0.5f, 1}}) {
        SCOPED_TRACE(tint.B8());
        widget->color = tint;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) picture->SetPixel(x, y, x < 4 ? kRed : kBlue);
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_TRUE(Near(PixelAfterDraw(360 - 25, 620), kRed, 4));
            EXPECT_TRUE(Near(PixelAfterDraw(360 + 25, 620), kBlue * tint, 4));
        }
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) picture->SetPixel(x, y, kGreen);
        EXPECT_TRUE(Near(PixelAfterDraw(360 - 25, 620), kGreen, 4));
        EXPECT_TRUE(Near(PixelAfterDraw(360 + 25, 620), kGreen, 4));
        go->SetLocalPosition({7, -3, 0});
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) picture->SetPixel(x, y, x < 4 ? kRed : kBlue);
        for (int frame = 0; frame < 3; ++frame) PixelAfterDraw(0, 0);
        go->SetLocalPosition({12, 5, 0});
        Engine::Get().Draw();
        auto frame = drawer->GetRenderer().ReadPixels();
        ASSERT_TRUE(frame);
        // Edges of the 100 x 60 box centred at (372, 615), and the colours either side.
        EXPECT_TRUE(Near(frame->PixelAt(322, 615), kRed, 4));
        EXPECT_TRUE(Near(frame->PixelAt(321, 615), Color::Black(), 4));
        EXPECT_TRUE(Near(frame->PixelAt(421, 615), kBlue * tint, 4));
        EXPECT_TRUE(Near(frame->PixelAt(422, 615), Color::Black(), 4));
        EXPECT_TRUE(Near(frame->PixelAt(372, 585), kBlue * tint, 4));
        EXPECT_TRUE(Near(frame->PixelAt(372, 584), Color::Black(), 4));
        EXPECT_TRUE(Near(frame->PixelAt(372, 644), kBlue * tint, 4));
        EXPECT_TRUE(Near(frame->PixelAt(372, 645), Color::Black(), 4));
        go->SetLocalPosition({0, 0, 0});
    }
}

}  // namespace
}  // namespace eng::ui
