/*
 * One process-wide pair of callbacks stands behind the static calls, and a lookup whose callback
 * is empty gives null.
 */
#include "battle/controller/BattleDebugMenu.h"

#include <utility>

namespace Qel::Battle {

namespace {
struct MenuHooks {
    BattleDebugMenu::Attacher attach;
    BattleDebugMenu::Finder find;
};
MenuHooks& Hooks() {
    static MenuHooks hooks;
    return hooks;
}
}  // namespace

void BattleDebugMenu::Install(Attacher attach, Finder find) {
    // Both callbacks are replaced together, so installing empty ones removes the menu.
    Hooks() = {std::move(attach), std::move(find)};
}

bool BattleDebugMenu::IsInstalled() {
    // The attacher alone decides this; a missing finder only makes Attached give null.
    return static_cast<bool>(Hooks().attach);
}

BattleDebugMenu* BattleDebugMenu::Attach(Puzzle::PuzzleSerializeFieldManager& registry) {
    return Hooks().attach ? Hooks().attach(registry) : nullptr;
}

BattleDebugMenu* BattleDebugMenu::Attached(eng::GameObject* holder) {
    return holder && Hooks().find ? Hooks().find(holder) : nullptr;
}

}  // namespace Qel::Battle
