#include "battle/controller/BattleParts.h"

#include <utility>

#include "engine/ProcessState.h"

namespace Qel::Battle {

namespace {
BattleParts& Installed() {
    static BattleParts parts;
    return parts;
}
}  // namespace

BattleParts BattleParts::Current() {
    BattleParts parts = Installed();
    if (!parts.heroField)
        parts.heroField = [](EndlessMain* main, EndlessDungeon::HeroType type, int hitPoint,
                             Puzzle::PuzzleSerializeFieldManager* registry) {
            return std::make_unique<EndlessDungeon>(main, type, hitPoint, registry);
        };
    if (!parts.board)
        parts.board = [](Puzzle::PuzzleMain* main, float x, float y,
                         Puzzle::PuzzleSerializeFieldManager* registry, bool tutorial) {
            return std::make_unique<Puzzle::PuzzleBase>(main, x, y, registry, tutorial);
        };
    return parts;
}

void BattleParts::Install(BattleParts parts) {
    Installed() = std::move(parts);
}

}  // namespace Qel::Battle

namespace {
// Part of eng::ResetProcessState: BattleParts.
[[maybe_unused]] const bool kProcessReset =
    eng::AddProcessReset("BattleParts", [] { Qel::Battle::BattleParts::Install({}); });
}  // namespace
