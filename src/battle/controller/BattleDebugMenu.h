// The in-battle debug option list as the battle sees it. The debug tools (a debug build
// only) install an attacher that puts their list on the scene's holder object and a debug
// button on the pause panel; without one, a build has neither and the battle runs as is.
#pragma once

#include <functional>

namespace eng {
class GameObject;
}

namespace Qel::Puzzle {
class PuzzleSerializeFieldManager;
}

namespace Qel::Battle {

class BattleDebugMenu {
public:
    virtual ~BattleDebugMenu() = default;
    virtual void Initialize() = 0;
    // Shows the choices as the list would open with them (each frame the pause allows it).
    virtual void Reset() = 0;
    // The hero hit-point and hero-name labels.
    virtual void ShowHeroLabels(bool show) = 0;
    // The hero-death and fever buttons.
    virtual void EnableButtons(bool enable) = 0;

    // Attaches the list to the scene's holder object (and the pause panel's debug button)
    // and gives it; null when nothing could be attached.
    using Attacher = std::function<BattleDebugMenu*(Puzzle::PuzzleSerializeFieldManager&)>;
    // Looks up an attached list on the holder object.
    using Finder = std::function<BattleDebugMenu*(eng::GameObject*)>;
    static void Install(Attacher attach, Finder find);
    static bool IsInstalled();
    static BattleDebugMenu* Attach(Puzzle::PuzzleSerializeFieldManager& registry);
    static BattleDebugMenu* Attached(eng::GameObject* holder);
};

}  // namespace Qel::Battle
