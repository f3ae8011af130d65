// Shared by the message and advice window tests: an owner component that steps a window
// every frame with a fixed 30 ms (one animation frame), as a screen's update would.
#pragma once

#include "engine/Component.h"
#include "ui/MessageWindow.h"

namespace qeltest {

class WindowDriver : public eng::Component {
public:
    Qel::MessageWindow* window = nullptr;
    float elapsedMs = 30.f;
    void Update() override {
        if (window) window->Process(elapsedMs);
    }
};

}  // namespace qeltest
