// The conversion's selection over the box: up to ten entries by position (a freed position
// is taken first by the next selection), the power and player experience they give, the
// counters of valuable entries behind the confirmation's warning, and where the
// confirmation puts its cells. Box sequences stay texts throughout.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "domain/BoxEntryModel.h"
#include "engine/Math.h"

namespace Qel::Growth {

class ConvertSelection {
public:
    using Entry = Domain::Box::BoxEntryModel;
    static constexpr int m_ciConvertItemMax = 10;
    static constexpr float m_cfInterval = 105.f;
    static constexpr float m_cfIntervalHalf = 52.5f;
    static constexpr int HIGH_RARITY_MONSTER_VALUE = 4;
    static constexpr int HIGH_RARITY_HERO_VALUE = 2;
    static constexpr int HIGH_RARITY_BAIT_VALUE = 4;
    static constexpr int kFirstRow = 5;

    // Party members, favourites, empty cells and heroes of the pre-registration recipe stay.
    static bool IsSelectable(const Entry& entry, bool emptyCell);

    // Everything released: ten free positions, totals and counters 0.
    void Clear();
    bool IsCheckMarkOn(const std::string& boxseq) const;
    // Selects the entry, or releases it when selected; false when nothing changed (ten
    // selected already).
    bool Toggle(const Entry& entry);
    // The entry taken at the first free position; false with none free.
    bool Select(const Entry& entry);
    // The entry's position freed; false when it was not selected.
    bool Release(const Entry& entry);

    int Count() const {
        return static_cast<int>(std::count_if(positions_.begin(), positions_.end(),
                                              [](const std::string& s) { return !s.empty(); }));
    }
    int64_t TotalPower() const { return totalPower_; }
    int64_t TotalExp() const { return totalExp_; }
    // Position by position, "" for a free one.
    const std::array<std::string, m_ciConvertItemMax>& Positions() const { return positions_; }
    // The selected sequences in position order.
    std::vector<std::string> SelectedInOrder() const;
    int HighRarityMonsters() const { return monsters_; }
    int HighRarityHeroes() const { return heroes_; }
    int HighRarityBaits() const { return baits_; }
    bool IsSelectHighRarity() const { return monsters_ > 0 || heroes_ > 0 || baits_ > 0; }

    // The confirmation's question: the valuable kinds selected, or the plain question.
    std::string GetCheckText() const;
    std::string CreateSelectHighRarityKindText() const;
    // Where the confirmation puts cell i of count shown: rows of five, each filled from the
    // centre outwards, right before left.
    static eng::Vec2 CellPosition(int index, int count);

private:
    void Update(int sign, const Entry& entry);

    std::array<std::string, m_ciConvertItemMax> positions_{};
    int64_t totalPower_ = 0;
    int64_t totalExp_ = 0;
    int monsters_ = 0, heroes_ = 0, baits_ = 0;
};

}  // namespace Qel::Growth
