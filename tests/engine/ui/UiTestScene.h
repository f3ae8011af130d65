// A UI root with a camera and a headless drawer, for widget tests: world (0, 0) is the
// centre of the 720 by 1240 screen, one unit per pixel.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UiComponents.h"

namespace eng::ui {

class UiTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        RegisterUiComponents();
        MakeDrawer(720, 1240);
        root = GameObject::Create("UI Root");
        GameObject* camObj = GameObject::Create("Camera", root);
        camera = camObj->AddComponent<Camera>();
        uiCamera = camObj->AddComponent<UICamera>();
    }
    void TearDown() override {
        UICamera::SetTouchEnabled(true);
        drawer.reset();
        Engine::Reset();
    }
    void MakeDrawer(int w, int h) {
        drawer.reset();
        drawer = std::make_unique<SceneDrawer>(Renderer::CreateHeadless(w, h, headlessDraw));
    }

    Sprite* Box(const char* name, GameObject* parent, float x, float y, float w, float h, Color c,
                float depth = 0.f, bool collider = false) {
        GameObject* go = GameObject::Create(name, parent ? parent : root);
        go->SetLocalPosition({x, y, 0});
        auto* s = go->AddComponent<Sprite>();
        s->SetSize(w, h);
        s->color = c;
        s->depth = depth;
        if (collider) go->AddComponent<BoxCollider2D>()->size = {w, h};
        return s;
    }

    // Draws one frame and reads the output pixel (top-left origin).
    Color PixelAfterDraw(int x, int y) {
        Engine::Get().Draw();
        auto frame = drawer->GetRenderer().ReadPixels();
        return frame ? frame->PixelAt(x, y) : Color::Clear();
    }
    // World point (one unit per pixel around the centre) to virtual screen (bottom-left).
    static Vec2 Screen(float wx, float wy) { return {360.f + wx, 620.f + wy}; }

    void Down(Vec2 p) {
        Input::Push(InputEvent::Down(0, p));
        Engine::Get().Step();
    }
    void MoveTo(Vec2 p) {
        Input::Push(InputEvent::Move(0, p));
        Engine::Get().Step();
    }
    void Up(Vec2 p) {
        Input::Push(InputEvent::Up(0, p));
        Engine::Get().Step();
    }

    // Set before SetUp to draw the scene through SDL's renderer instead of the compositor.
    HeadlessDraw headlessDraw = HeadlessDraw::Composited;
    std::unique_ptr<SceneDrawer> drawer;
    GameObject* root = nullptr;
    Camera* camera = nullptr;
    UICamera* uiCamera = nullptr;
};

// Colour channels as bytes, for readable comparisons.
inline ::testing::AssertionResult Near(Color actual, Color expected, int tolerance = 3) {
    auto d = [](float a, float b) {
        return std::abs(static_cast<int>(Color::ToByte(a)) - static_cast<int>(Color::ToByte(b)));
    };
    if (d(actual.r, expected.r) <= tolerance && d(actual.g, expected.g) <= tolerance &&
        d(actual.b, expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << int(actual.R8()) << "," << int(actual.G8()) << "," << int(actual.B8())
           << ") want (" << int(expected.R8()) << "," << int(expected.G8()) << ","
           << int(expected.B8()) << ")";
}

}  // namespace eng::ui
