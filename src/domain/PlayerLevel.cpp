/*
 * Looks up player-level rows and hands them out as PlayerLevel values that hold a share of the
 * table they point into. Every lookup goes through Wrap, and a table that is not available reads
 * the same as a missing row: nothing.
 */
#include "domain/PlayerLevel.h"

#include <algorithm>

namespace Qel::Domain::Player {

std::optional<PlayerLevel> PlayerLevelEntity::Wrap(const PlayerLevel::Record* r) const {
    if (!r) return std::nullopt;
    // The value stores a pointer to the row, so the shared table must travel with it.
    return PlayerLevel(_masterPlayerLevel.Share(), *r);
}

std::optional<PlayerLevel> PlayerLevelEntity::Find(int level) const {
    const auto* t = _masterPlayerLevel.Get();
    return t ? Wrap(t->Find(level)) : std::nullopt;
}

std::optional<PlayerLevel> PlayerLevelEntity::GetMaxLevel() const {
    const auto* t = _masterPlayerLevel.Get();
    return t ? Wrap(t->GetMaxLevel()) : std::nullopt;
}

std::optional<PlayerLevel> PlayerLevelEntity::FindByBetweenExp(int64_t exp) const {
    const auto* t = _masterPlayerLevel.Get();
    return t ? Wrap(t->FindByBetweenExp(exp)) : std::nullopt;
}

std::optional<PlayerLevel> PlayerLevelEntity::GetPlayerLevelOnAddExp(int64_t nowExp,
                                                                     int64_t addExp) const {
    int64_t total = nowExp + addExp;
    // The cap comes before the lookup, as a total past the top level's range would match no row.
    // With a top expTo of 1000, 900 + 300 is looked up as 1000.
    if (auto top = GetMaxLevel(); top && top->ExpTo() < total) total = top->ExpTo();
    auto result = FindByBetweenExp(total);
    // Keeps the capped total on the returned value; the table row is untouched.
    if (result) result->SetKeepExp(total);
    return result;
}

}  // namespace Qel::Domain::Player
