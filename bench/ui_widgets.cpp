// Frame time of drawing a screen of 500, 2,000 and 8,000 widgets headless at 720x1240:
// sprites from an atlas (simple and sliced), labels and a clipping panel, as a busy game
// screen has. Past 500 the widgets stack in layers over the same screen, so every one of
// them is drawn. Each figure carries the full-frame copy measured in the same process
// (copy_ms) and the frame as a multiple of it (x_copy), both in CPU time. Beside them, one
// large tinted picture turning over a still ground.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UiComponents.h"
#include "support/CpuClock.h"
#include "support/FrameCopy.h"

namespace {

std::shared_ptr<eng::Atlas> MakeAtlas() {
    std::shared_ptr<eng::Texture> picture =
        eng::Texture::Solid(128, 64, eng::Color{0.3f, 0.5f, 0.9f, 1});
    return eng::Atlas::FromJson(
        R"({"frames": [{"name": "a", "x": 0, "y": 0, "w": 64, "h": 64, "border": [12, 12, 12, 12]},
                                               {"name": "b", "x": 64, "y": 0, "w": 64, "h": 64}]})",
        picture, "Bench");
}

void BM_DrawWidgets(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::Engine::Reset();
    eng::ui::RegisterUiComponents();
    auto drawer = std::make_unique<eng::SceneDrawer>(eng::Renderer::CreateHeadless(720, 1240));
    // Every frame drawn whole: a kept frame of widgets standing still would draw nothing.
    drawer->GetRenderer().SetRetainFrames(false);
    auto atlas = MakeAtlas();
    eng::GameObject* root = eng::GameObject::Create("UI Root");
    root->AddComponent<eng::ui::Panel>();
    eng::GameObject::Create("Camera", root)->AddComponent<eng::Camera>();
    eng::GameObject* clip = eng::GameObject::Create("Clip", root);
    auto* panel = clip->AddComponent<eng::ui::Panel>();
    panel->clipping = true;
    panel->SetClipRegion({0, 0}, {600, 1000});
    panel->depth = 1;
    int labels = 0;
    for (int i = 0; i < count; ++i) {
        eng::GameObject* go = eng::GameObject::Create("W" + std::to_string(i), i % 2 ? clip : root);
        const int cell = i % 500, layer = i / 500;
        go->SetLocalPosition({static_cast<float>((cell % 10) * 70 - 315 + layer * 3),
                              static_cast<float>((cell / 10) * 24 - 600 + layer * 2), 0});
        if (i % 5 == 4) {
            auto* l = go->AddComponent<eng::ui::Label>();
            l->SetFontSize(20);
            l->SetText("スコア " + std::to_string(i * 37));
            l->depth = 2;
            ++labels;
        } else {
            auto* s = go->AddComponent<eng::ui::Sprite>();
            s->SetAtlas(atlas);
            s->SetSpriteName(i % 3 ? "a" : "b");
            s->type = i % 3 ? eng::ui::SpriteType::Sliced : eng::ui::SpriteType::Simple;
            s->SetSize(64, 48);
            s->depth = static_cast<float>(i % 7) - 0.4f;
            s->color = eng::Color{1, 1, 1, 0.9f};
        }
    }
    eng::Engine::Get().Draw();  // glyphs rasterised and textures uploaded once
    double drawing = 0;
    for (auto _ : state) {
        const double start = qelbench::CpuSeconds();
        eng::Engine::Get().Draw();
        benchmark::ClobberMemory();
        drawing += qelbench::CpuSeconds() - start;
    }
    const double copy = qelbench::FrameCopyMs();
    state.counters["widgets"] = count;
    state.counters["labels"] = labels;
    state.counters["copy_ms"] = copy;
    if (state.iterations())
        state.counters["x_copy"] = drawing * 1e3 / static_cast<double>(state.iterations()) / copy;
    drawer.reset();
    eng::Engine::Reset();
}
BENCHMARK(BM_DrawWidgets)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

// One large tinted, faded picture turning a little every frame over a still ground, as the
// rings of a result animation do: a ring of 512x512 texels (transparent inside and out)
// drawn at 600x600. Argument: the degrees it turns a frame (0: it stands, drawn unturned).
void BM_TurnedTintedSprite(benchmark::State& state) {
    const float step = static_cast<float>(state.range(0));
    eng::Engine::Reset();
    eng::ui::RegisterUiComponents();
    auto drawer = std::make_unique<eng::SceneDrawer>(eng::Renderer::CreateHeadless(720, 1240));
    std::shared_ptr<eng::Texture> ring = eng::Texture::Solid(512, 512, eng::Color::Clear());
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const float d = std::hypot(x - 255.5f, y - 255.5f);
            if (d > 200 && d < 250)
                ring->SetPixel(x, y, eng::Color{1, 1, 1, std::min(1.f, (250 - d) / 20)});
        }
    ring->MarkDirty();
    std::shared_ptr<eng::Texture> ground =
        eng::Texture::Solid(720, 1240, eng::Color{0.2f, 0.3f, 0.4f, 1});
    eng::GameObject* root = eng::GameObject::Create("UI Root");
    root->AddComponent<eng::ui::Panel>();
    eng::GameObject::Create("Camera", root)->AddComponent<eng::Camera>();
    auto* back = eng::GameObject::Create("Ground", root)->AddComponent<eng::ui::TextureWidget>();
    back->SetTexture(ground);
    back->SetSize(720, 1240);
    eng::GameObject* turned = eng::GameObject::Create("Ring", root);
    auto* picture = turned->AddComponent<eng::ui::TextureWidget>();
    picture->SetTexture(ring);
    picture->SetSize(600, 600);
    picture->color = eng::Color{1, 0.8f, 0.3f, 0.7f};
    picture->depth = 1;
    eng::Engine::Get().Draw();
    double drawing = 0, worst = 0;
    float angle = 0;
    for (auto _ : state) {
        angle += step;
        turned->SetLocalRotation(angle);
        const double start = qelbench::CpuSeconds();
        eng::Engine::Get().Draw();
        benchmark::ClobberMemory();
        const double took = qelbench::CpuSeconds() - start;
        drawing += took;
        worst = std::max(worst, took);
    }
    if (state.iterations()) {
        state.counters["frame_ms"] = drawing * 1e3 / static_cast<double>(state.iterations());
        state.counters["worst_ms"] = worst * 1e3;
    }
    drawer.reset();
    eng::Engine::Reset();
}
BENCHMARK(BM_TurnedTintedSprite)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

// Reference taken in the same run: one full-frame clear and copy of the 720x1240 surface,
// so the figure can be read as a ratio on a loaded or slower machine.
void BM_ReferenceFrameCopy(benchmark::State& state) {
    auto a = eng::Texture::Solid(720, 1240, eng::Color::Black());
    auto b = eng::Texture::Solid(720, 1240, eng::Color::White());
    for (auto _ : state) {
        eng::Texture::CopyPixels(*b, *a);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReferenceFrameCopy)->Unit(benchmark::kMillisecond);

}  // namespace
