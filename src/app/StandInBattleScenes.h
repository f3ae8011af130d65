// Stand-ins for the scenes around the battle until their own roots exist: "Introduction"
// (the pre-battle introduction: it settles the unsent-result marker as the battle's root
// does and goes on to "Puzzle" with the start data) and "WorldMapNew" (a labelled screen).
// Real registrations replace them.
#pragma once

#include <string>

#include "engine/Component.h"

namespace Qel::App {

class StandInBattleScene final : public eng::Component {
public:
    static constexpr const char* kIntroduction = "Introduction";
    static constexpr const char* kWorldMap = "WorldMapNew";

    void Awake() override;
    void Start() override;

    // Registers each of the two names that no real scene holds.
    static void RegisterIfMissing();

private:
    std::string scene_;
    bool detoured_ = false;
};

}  // namespace Qel::App
