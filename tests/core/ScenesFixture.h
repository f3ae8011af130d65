// The engine harness with the UI toolkit registered and the core hooks reset, plus fakes
// of what the request layer and the shared UI install: the snack bar, the error dialog,
// the tutorial state and the requests-in-flight flag.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/CoreComponents.h"
#include "core/CoreHooks.h"
#include "core/scenes/SceneManager.h"
#include "engine/InputGate.h"
#include "engine/ui/UiComponents.h"
#include "support/EngineHarness.h"

namespace coretest {

struct DialogCall {
    std::string code;
    std::function<void()> retry, title, close;
};

class ScenesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::ui::RegisterUiComponents();
        Qel::RegisterCoreComponents();
        Qel::CoreHooks::Reset();
        Qel::SceneManager::ResetForTests();
        auto& hooks = Qel::CoreHooks::Get();
        hooks.isRequestInFlight = [this] { return inFlight; };
        hooks.displaySnackBar = [this](Qel::SnackBarId id) { snackBars.push_back(id); };
        hooks.isEndMainTutorial = [this] { return tutorialEnded; };
        hooks.displayApiErrorDialog = [this](const std::string& code, std::function<void()> retry,
                                             std::function<void()> title,
                                             std::function<void()> close) {
            dialogs.push_back({code, std::move(retry), std::move(title), std::move(close)});
        };
    }
    void TearDown() override {
        Qel::CoreHooks::Reset();
        Qel::SceneManager::ResetForTests();
    }

    qeltest::EngineHarness h;
    // A request in flight, as the network layer holds the gate for one.
    void SetInFlight(bool on) {
        inFlight = on;
        request = on ? eng::InputGate::Take(eng::InputGate::kRequest) : eng::InputGate::Hold{};
    }
    bool inFlight = false;
    eng::InputGate::Hold request;
    std::optional<bool> tutorialEnded = true;
    std::vector<Qel::SnackBarId> snackBars;
    std::vector<DialogCall> dialogs;
};

}  // namespace coretest
