// A stand-in for the battle's introduction until its own root exists: it settles the
// unsent-result marker as the battle's root does and goes on to "Puzzle" with the start
// data. A real registration replaces it.
#pragma once

#include <string>

#include "engine/Component.h"

namespace Qel::App {

class StandInBattleScene final : public eng::Component {
public:
    static constexpr const char* kIntroduction = "Introduction";

    void Awake() override;
    void Start() override;

    // Registers the name unless a real scene holds it.
    static void RegisterIfMissing();

private:
    std::string scene_;
    bool detoured_ = false;
};

}  // namespace Qel::App
