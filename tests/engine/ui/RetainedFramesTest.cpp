// A kept frame drawn again only where it changed is the frame drawn whole: two drawers over
// the same scenes, one keeping its frames and one drawing every frame whole, hold the same
// pixels frame after frame while pictures move by whole and part pixels, texts, colours,
// alphas, clips and pictures change, objects come and go, and the camera below blurs.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiTestScene.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace eng::ui {
namespace {

// Differing bytes between the two drawers' outputs.
long Differing(SceneDrawer& a, SceneDrawer& b) {
    auto pa = a.GetRenderer().ReadPixels(), pb = b.GetRenderer().ReadPixels();
    if (!pa || !pb) return -1;
    const SDL_Surface* sa = pa->Surface();
    const SDL_Surface* sb = pb->Surface();
    long differ = 0;
    for (int y = 0; y < sa->h; ++y) {
        const auto* ra =
            static_cast<const uint8_t*>(sa->pixels) + static_cast<size_t>(y) * sa->pitch;
        const auto* rb =
            static_cast<const uint8_t*>(sb->pixels) + static_cast<size_t>(y) * sb->pitch;
        for (int x = 0; x < sa->w * 4; ++x) differ += ra[x] != rb[x];
    }
    return differ;
}

class RetainedFrames : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        whole = std::make_unique<SceneDrawer>(Renderer::CreateHeadless(720, 1240));
        whole->GetRenderer().SetRetainFrames(false);
        // The scene under the blur: a patterned backdrop, walkers and a counter.
        view = camera->Owner().AddComponent<CameraView>();
        view->clearFlags = ClearFlags::SolidColor;
        view->background = Color{0.1f, 0.1f, 0.2f, 1};
        view->blur = true;
        view->blurRadius = 8;
        pattern = Texture::Solid(32, 32, Color::White());
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                pattern->SetPixel(x, y, Color{x / 31.f, y / 31.f, (x ^ y) % 2 ? 1.f : 0.2f, 1});
        auto* back = GameObject::Create("Back", root)->AddComponent<TextureWidget>();
        back->SetTexture(pattern);
        back->SetSize(720, 1240);
        for (int i = 0; i < 4; ++i) {
            walkers[i] = Box(("Walker" + std::to_string(i)).c_str(), nullptr, -200.f + 120 * i,
                             -300.f + 90 * i, 50, 70, Color{1, 0.5f, 0.2f * i, 1}, 1);
        }
        counter = GameObject::Create("Counter", root)->AddComponent<Label>();
        counter->SetFontSize(28);
        counter->depth = 2;

        // The screen over it: a translucent backdrop, a clipped list, a fading badge.
        overRoot = GameObject::Create("Over Root");
        GameObject* overCam = GameObject::Create("Camera", overRoot);
        overCam->AddComponent<Camera>()->depth = 1;
        overCam->AddComponent<CameraView>()->clearFlags = ClearFlags::Depth;
        Box("Backdrop", overRoot, 0, -20, 720, 1000, Color{0.3f, 0.2f, 0.4f, 0.85f});
        std::shared_ptr<Atlas> atlas = Atlas::FromJson(
            R"({"frames": [{"name": "s", "x": 0, "y": 0, "w": 32, "h": 32, "border": [6, 6, 6, 6]}]})",
            pattern, "Sliced");
        GameObject* list = GameObject::Create("List", overRoot);
        list->AddComponent<Panel>()->depth = 1;
        clip = list->GetComponent<Panel>();
        clip->clipping = true;
        clip->SetClipRegion({0, 0}, {600, 700});
        for (int i = 0; i < 6; ++i) {
            Sprite* row = Box(("Row" + std::to_string(i)).c_str(), list, 0, 300.f - 140 * i, 560,
                              120, Color{1, 1, 1, i % 2 ? 1.f : 0.7f}, 1);
            row->SetAtlas(atlas);
            row->SetSpriteName("s");
            row->type = SpriteType::Sliced;
            rows[i] = row;
            auto* name = GameObject::Create("Name", &row->Owner())->AddComponent<Label>();
            name->SetFontSize(24);
            name->SetText("Row " + std::to_string(i));
            name->depth = 2;
        }
        badge = Box("Badge", overRoot, 250, 500, 90, 40, Color{1, 1, 0, 1}, 3);
        spinner = Box("Spinner", overRoot, -250, 500, 40, 40, Color{0, 1, 1, 1}, 3);
        spinner->Owner().SetActive(false);
    }
    void TearDown() override {
        whole.reset();
        UiTestScene::TearDown();
    }
    // One frame in both drawers; the differing bytes.
    long Frame() {
        Engine::Get().Draw();
        return Differing(*drawer, *whole);
    }
    Renderer& Kept() { return drawer->GetRenderer(); }
    static constexpr long kAll = 720L * 1240L;

public:  // the scene, changed by the steps of a table
    std::unique_ptr<SceneDrawer> whole;
    CameraView* view = nullptr;
    std::shared_ptr<Texture> pattern;
    Sprite* walkers[4] = {};
    Label* counter = nullptr;
    GameObject* overRoot = nullptr;
    Panel* clip = nullptr;
    Sprite* rows[6] = {};
    Sprite* badge = nullptr;
    Sprite* spinner = nullptr;
};

TEST_F(RetainedFrames, EveryFrameIsTheWholeFrameAsTheScenesChange) {
    struct Step {
        const char* what;
        void (*change)(RetainedFrames&, int frame);
    };
    const Step steps[] = {
        {"nothing", [](RetainedFrames&, int) {}},
        {"walkers by part pixels",
         [](RetainedFrames& t, int f) {
             for (int i = 0; i < 4; ++i)
                 t.walkers[i]->Owner().SetLocalPosition(
                     {-200.f + 120 * i + 1.37f * f, -300.f + 90 * i + 0.5f * (f % 3), 0});
         }},
        {"a counter under the blur",
         [](RetainedFrames& t, int f) { t.counter->SetText(std::to_string(f * 7)); }},
        {"a badge fading over",
         [](RetainedFrames& t, int f) { t.badge->color.a = 1.f - 0.1f * (f % 8); }},
        {"a row's colour and size",
         [](RetainedFrames& t, int f) {
             t.rows[2]->color = Color{1, 0.8f, 0.6f + 0.05f * (f % 4), 1};
             t.rows[4]->SetSize(560.f - 10 * (f % 3), 120);
         }},
        {"the list scrolled under its clip",
         [](RetainedFrames& t, int f) {
             for (int i = 0; i < 6; ++i)
                 t.rows[i]->Owner().SetLocalPosition({0, 300.f - 140 * i + 9.f * (f % 5), 0});
         }},
        {"the clip moved",
         [](RetainedFrames& t, int f) {
             t.clip->SetClipRegion({0, 3.f * f}, {600, 700 - 20.f * (f % 4)});
         }},
        {"a picture repainted",
         [](RetainedFrames& t, int f) {
             t.pattern->SetPixel(f % 32, (3 * f) % 32, Color{0, 0, 0, 1});
         }},
        {"a row switched off and on",
         [](RetainedFrames& t, int f) { t.rows[1]->Owner().SetActive(f % 2 == 0); }},
        {"a turning picture",
         [](RetainedFrames& t, int f) {
             t.spinner->Owner().SetActive(true);
             t.spinner->Owner().SetLocalRotation(15.f * f);
         }},
        {"the turning picture gone",
         [](RetainedFrames& t, int) { t.spinner->Owner().SetActive(false); }},
        {"the blur off", [](RetainedFrames& t, int) { t.view->blur = false; }},
        {"walkers without the blur",
         [](RetainedFrames& t, int f) {
             t.walkers[0]->Owner().SetLocalPosition({2.5f * f, 0, 0});
         }},
        {"the blur back, wider",
         [](RetainedFrames& t, int) {
             t.view->blur = true;
             t.view->blurRadius = 6;
         }},
        {"the whole screen over the blur",
         [](RetainedFrames& t, int) { t.overRoot->SetActive(false); }},
        {"it back", [](RetainedFrames& t, int) { t.overRoot->SetActive(true); }},
    };
    int frame = 0;
    for (const Step& step : steps) {
        for (int i = 0; i < 3; ++i, ++frame) {
            step.change(*this, frame);
            EXPECT_EQ(Frame(), 0) << step.what << ", frame " << i;
        }
    }
}

// What stands still costs nothing, and what moves costs about its own place.
TEST_F(RetainedFrames, OnlyWhatChangedIsDrawnAgain) {
    // Once the first frames have brought in what they wait for, a still scene costs nothing.
    long redrawn = -1;
    for (int i = 0; i < 20 && redrawn != 0; ++i) {
        ASSERT_EQ(Frame(), 0);
        redrawn = Kept().LastRedrawnPixels();
    }
    EXPECT_EQ(redrawn, 0);
    ASSERT_EQ(Frame(), 0);
    EXPECT_EQ(Kept().LastRedrawnPixels(), 0);
    EXPECT_EQ(whole->GetRenderer().LastRedrawnPixels(), kAll);
    // A 50 x 70 walker moved 3 pixels under a blur of radius 8: its old and new places,
    // widened by the radius.
    walkers[0]->Owner().SetLocalPosition({-197, -300, 0});
    ASSERT_EQ(Frame(), 0);
    EXPECT_GT(Kept().LastRedrawnPixels(), 0);
    EXPECT_LT(Kept().LastRedrawnPixels(), (53 + 2 + 16) * (70 + 2 + 16) + 100);
    badge->color.a = 0.5f;
    ASSERT_EQ(Frame(), 0);
    EXPECT_LT(Kept().LastRedrawnPixels(), 92 * 42 + 100);
    // Drawn whole on request.
    Kept().SetRetainFrames(false);
    ASSERT_EQ(Frame(), 0);
    EXPECT_EQ(Kept().LastRedrawnPixels(), kAll);
}

// A draw made outside a frame (straight on the renderer) leaves the output as the kept
// frame does not know it: the next frame is drawn whole.
TEST_F(RetainedFrames, ADrawOutsideAFrameMakesTheNextOneWhole) {
    for (int i = 0; i < 2; ++i) ASSERT_EQ(Frame(), 0);
    Kept().FillRect({10, 10, 100, 100}, Color{1, 0, 0, 1});
    ASSERT_EQ(Frame(), 0);
    EXPECT_EQ(Kept().LastRedrawnPixels(), kAll);
}

}  // namespace
}  // namespace eng::ui
