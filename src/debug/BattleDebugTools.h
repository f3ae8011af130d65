// The in-battle debug option list of a debug build: installed into the battle at start-up,
// it puts its list on the puzzle scene's holder object and a debug button on the pause
// panel. A build without the debug tools has neither.
#pragma once

#ifdef QEL_DEBUG_TOOLS

#include "battle/controller/BattleDebugMenu.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Label.h"
#include "ui/PuzzleButton.h"

namespace Qel::Debug {

class DebugMenuManager final : public eng::Component, public Battle::BattleDebugMenu {
public:
    void Initialize() override { page_ = 0; }
    void Reset() override { page_ = 0; }
    void ShowHeroLabels(bool show) override;
    void EnableButtons(bool enable) override;

    eng::Ref<eng::ui::Label> HpLabel, HeroLabel;
    eng::Ref<PuzzleButton> DeadButton, FeverButton;
    int Page() const { return page_; }

private:
    int page_ = 0;
};

void InstallBattleDebugMenu();

}  // namespace Qel::Debug

#endif
