/*
 * Supplies the factories that build a battle's hero field and board, kept in one function-local
 * static that all callers share. Current copies that set and fills its empty slots with lambdas
 * for the real classes, so a partial install still gives two callable factories. Install replaces
 * the whole set, and the process reset registered at the end installs an empty one, which brings
 * the defaults back.
 */
#include "battle/controller/BattleParts.h"

#include <utility>

#include "battle/controller/EndlessMain.h"
#include "engine/ProcessState.h"
#include "puzzle/board/Stage1.h"
#include "puzzle/board/StageTutorial.h"

namespace Qel::Battle {

namespace {
BattleParts& Installed() {
    static BattleParts parts;
    return parts;
}
}  // namespace

BattleParts BattleParts::Current() {
    // A copy, so the defaults filled in below stay out of the installed set.
    BattleParts parts = Installed();
    if (!parts.heroField)
        parts.heroField = [](EndlessMain* main, EndlessDungeon::HeroType type, int hitPoint,
                             Puzzle::PuzzleSerializeFieldManager* registry) {
            auto field = std::make_unique<EndlessDungeon>(main, type, hitPoint, registry);
            field->SetUp();
            return field;
        };
    if (!parts.board)
        parts.board = [](Puzzle::PuzzleMain* main, float x, float y,
                         Puzzle::PuzzleSerializeFieldManager* registry, bool tutorial) {
            if (tutorial)
                return std::unique_ptr<Puzzle::PuzzleBase>(
                    std::make_unique<Puzzle::StageTutorial>(main, x, y, registry));
            return std::unique_ptr<Puzzle::PuzzleBase>(
                std::make_unique<Puzzle::Stage1>(main, x, y, registry, false));
        };
    return parts;
}

void BattleParts::Install(BattleParts parts) {
    Installed() = std::move(parts);
}

}  // namespace Qel::Battle

namespace {
// Part of eng::ResetProcessState: BattleParts.
[[maybe_unused]] const bool kBattlePartsReset =
    eng::AddProcessReset("BattleParts", [] { Qel::Battle::BattleParts::Install({}); });
}  // namespace
