#include "debug/BattleDebugTools.h"

#ifdef QEL_DEBUG_TOOLS

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"

namespace Qel::Debug {

namespace {
constexpr const char* kButtonTemplate = "Prefab/UI/PuzzleButton";

eng::ui::Label* MakeLabel(eng::GameObject* parent, const char* name, eng::Vec3 at) {
    eng::GameObject* object = eng::GameObject::Create(name, parent);
    object->SetLocalPosition(at);
    return object->AddComponent<eng::ui::Label>();
}

PuzzleButton* MakeButton(eng::GameObject* parent, const char* name, eng::Vec3 at) {
    eng::GameObject* object = eng::Instantiate(kButtonTemplate, parent);
    if (!object) return nullptr;
    object->SetName(name);
    object->SetLocalPosition(at);
    return object->GetComponent<PuzzleButton>();
}
}  // namespace

void DebugMenuManager::ShowHeroLabels(bool show) {
    for (auto* label : {HpLabel.Get(), HeroLabel.Get()})
        if (label) label->gameObject()->SetActive(show);
}

void DebugMenuManager::EnableButtons(bool enable) {
    for (auto* button : {DeadButton.Get(), FeverButton.Get()}) {
        if (!button) continue;
        button->Init(enable);
        button->setEnable(enable);
    }
}

void InstallBattleDebugMenu() {
    Battle::BattleDebugMenu::Install(
        [](Puzzle::PuzzleSerializeFieldManager& registry) -> Battle::BattleDebugMenu* {
            eng::GameObject* holder = registry.DebugMenuHolder();
            if (!holder) return nullptr;
            auto* menu = holder->GetComponent<DebugMenuManager>();
            if (!menu) {
                menu = holder->AddComponent<DebugMenuManager>();
                menu->HpLabel = MakeLabel(holder, "HpLabel", {0, 40, 0});
                menu->HeroLabel = MakeLabel(holder, "HeroLabel", {0, 0, 0});
                menu->DeadButton = MakeButton(holder, "DeadButton", {-120, -60, 0});
                menu->FeverButton = MakeButton(holder, "FeverButton", {120, -60, 0});
            }
            if (Puzzle::PuzzlePausePanel* pause = registry.GetPausePanel();
                pause && !pause->debugButton)
                pause->debugButton = MakeButton(pause->gameObject(), "DebugButton", {0, -260, 0});
            return menu;
        },
        [](eng::GameObject* holder) -> Battle::BattleDebugMenu* {
            return holder->GetComponent<DebugMenuManager>();
        });
}

}  // namespace Qel::Debug

#endif
