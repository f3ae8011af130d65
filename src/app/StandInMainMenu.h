// A stand-in for the home screen until its own scene root exists: a labelled screen whose
// root detours through the standalone start like every game scene does, so the client can
// boot against the game server end to end. The real home scene replaces its registration.
#pragma once

#include "engine/Component.h"

namespace Qel::App {

class StandInMainMenu final : public eng::Component {
public:
    static constexpr const char* kSceneName = "MainMenu";
    void Awake() override;
    void Start() override;

    // Registers "MainMenu" with this root unless a real home scene is registered.
    static void RegisterIfMissing();

private:
    bool detoured_ = false;  // the scene is being left for the standalone start
};

}  // namespace Qel::App
