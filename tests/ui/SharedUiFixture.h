// A UI root with a camera (one unit per virtual pixel around the screen centre), the touch
// and back-key services, and the shared widgets' types registered: what every test of the
// shared buttons and bars starts from. Class-wide switches are reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "api/ApiHooks.h"
#include "core/CoreComponents.h"
#include "core/CoreHooks.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/scenes/InputManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Time.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UiComponents.h"
#include "support/EngineHarness.h"
#include "ui/MenuButton.h"
#include "ui/QelButton.h"
#include "ui/SharedUiComponents.h"

namespace qeltest {

class SharedUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::ui::RegisterUiComponents();
        Qel::RegisterSharedUiComponents();
        Qel::RegisterCoreComponents();
        Qel::CoreHooks::Reset();
        // The shared UI's hooks, as the client installs them at start.
        Qel::InstallSharedUiHooks();
        Qel::MenuButton::isStaticEnableTouch = true;
        Qel::QelButton::isStaticEnable = true;

        eng::GameObject* services = eng::GameObject::Create("Services");
        services->SetTag(Qel::InputManager::kTag);
        input = services->AddComponent<Qel::InputManager>();
        escape = services->AddComponent<Qel::EscapeButtonManager>();

        root = eng::GameObject::Create("UI Root");
        eng::GameObject* cam = eng::GameObject::Create("Camera", root);
        cam->AddComponent<eng::Camera>();
        cam->AddComponent<eng::ui::UICamera>();
        h.Step();  // the services start
    }
    void TearDown() override {
        Qel::MenuButton::isStaticEnableTouch = true;
        Qel::CoreHooks::Reset();
        Qel::API::ApiHooks::Reset();
    }

    // A template placed under the UI root at a world position.
    eng::GameObject* Place(const std::string& templatePath, float x = 0.f, float y = 0.f) {
        eng::GameObject* go = eng::Instantiate(templatePath, root);
        EXPECT_NE(go, nullptr) << templatePath;
        if (go) go->SetLocalPosition({x, y, 0.f});
        return go;
    }
    // World (screen centre origin) to virtual screen pixels (bottom-left origin).
    static eng::Vec2 Screen(float wx, float wy) { return {360.f + wx, 620.f + wy}; }
    static float FrameMs() { return eng::Time::DeltaTime() * 1000.f; }

    EngineHarness h;
    eng::GameObject* root = nullptr;
    Qel::InputManager* input = nullptr;
    Qel::EscapeButtonManager* escape = nullptr;
};

}  // namespace qeltest
