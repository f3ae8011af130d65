/*
 * Keeps the chosen entries as box sequences in ten fixed positions, together with running totals
 * of what they give. Toggle goes to Select or Release, and both end in Update, which adds or takes
 * off one entry's share, so the totals never need a pass over the box. The confirmation's text
 * reads the same counters, and its layout is a pure function of index and count.
 */
#include "monster_growth/convert/ConvertSelection.h"

#include <algorithm>

#include "domain/HeroUtility.h"

namespace Qel::Growth {

namespace {
using Attribute = Domain::Box::ItemAttribute;
}  // namespace

bool ConvertSelection::IsSelectable(const Entry& entry, bool emptyCell) {
    return !emptyCell && !entry.IsParty() && !entry.IsFavorite() &&
           !entry.IsPreRegisterRecipeHero();
}

void ConvertSelection::Clear() {
    positions_.fill({});
    totalPower_ = totalExp_ = 0;
    monsters_ = heroes_ = baits_ = 0;
}

bool ConvertSelection::IsCheckMarkOn(const std::string& boxseq) const {
    return !boxseq.empty() && std::find(positions_.begin(), positions_.end(), boxseq) !=
                                  positions_.end();
}

bool ConvertSelection::Toggle(const Entry& entry) {
    return IsCheckMarkOn(entry.GetBoxSeq()) ? Release(entry) : Select(entry);
}

bool ConvertSelection::Select(const Entry& entry) {
    const std::string seq = entry.GetBoxSeq();
    if (seq.empty() || IsCheckMarkOn(seq)) return false;
    // An empty string marks a free position, so searching for one finds the lowest gap. With ten
    // chosen there is none, and nothing changes.
    auto free = std::find(positions_.begin(), positions_.end(), std::string());
    if (free == positions_.end()) return false;
    *free = seq;
    Update(+1, entry);
    return true;
}

bool ConvertSelection::Release(const Entry& entry) {
    auto at = std::find(positions_.begin(), positions_.end(), entry.GetBoxSeq());
    // Without the empty check, an entry with no sequence would match a free position and its
    // values would be taken off the totals.
    if (entry.GetBoxSeq().empty() || at == positions_.end()) return false;
    at->clear();
    Update(-1, entry);
    return true;
}

// Release subtracts what the entry reports now, so its level, power and rank must be the same as
// when it was selected.
void ConvertSelection::Update(int sign, const Entry& entry) {
    const int rank = entry.GetRank();
    switch (entry.GetItemAttribute()) {
        case Attribute::ItemAttributeHero:
            totalExp_ += sign * static_cast<int64_t>(entry.GetLv());
            if (rank >= HIGH_RARITY_HERO_VALUE) heroes_ += sign;
            break;
        case Attribute::ItemAttributeMonster:
            totalPower_ += sign * static_cast<int64_t>(entry.GetChangePower());
            if (rank >= HIGH_RARITY_MONSTER_VALUE) monsters_ += sign;
            break;
        case Attribute::ItemAttributeItem:
            totalPower_ += sign * static_cast<int64_t>(entry.GetChangePower());
            if (rank >= HIGH_RARITY_BAIT_VALUE) baits_ += sign;
            break;
        default:
            break;
    }
}

std::vector<std::string> ConvertSelection::SelectedInOrder() const {
    std::vector<std::string> out;
    for (const auto& seq : positions_)
        if (!seq.empty()) out.push_back(seq);
    return out;
}

std::string ConvertSelection::CreateSelectHighRarityKindText() const {
    std::string text;
    if (monsters_ > 0) text += "★" + std::to_string(HIGH_RARITY_MONSTER_VALUE) + "以上の魔物\n";
    if (baits_ > 0) text += "★" + std::to_string(HIGH_RARITY_BAIT_VALUE) + "以上のエサ\n";
    if (heroes_ > 0)
        text += Domain::Hero::HeroUtility::GetRarityName(HIGH_RARITY_HERO_VALUE) + "以上の勇者\n";
    return text;
}

std::string ConvertSelection::GetCheckText() const {
    if (!IsSelectHighRarity()) return "よろしいですか?";
    return CreateSelectHighRarityKindText() + "が選択されています。本当に還元しますか？";
}

eng::Vec2 ConvertSelection::CellPosition(int index, int count) {
    const bool twoRows = count > kFirstRow;
    const bool second = twoRows && index >= kFirstRow;
    const int inRow = second ? count - kFirstRow : std::min(count, kFirstRow);
    // With seven cells, index 5 is k 0 of a second row of two and lands at (52.5, 52.5), while the
    // first row lies at y -52.5.
    const int k = second ? index - kFirstRow : index;
    const float y = twoRows ? (second ? m_cfIntervalHalf : -m_cfIntervalHalf) : 0.f;
    float x = 0.f;
    if (inRow % 2 == 1) {
        // A row of five gives x 0, 105, -105, 210, -210 for k 0 to 4. An even row has no middle
        // cell: four give 52.5, -52.5, 157.5, -157.5.
        x = static_cast<float>((k + 1) / 2) * m_cfInterval * (k % 2 == 1 ? 1.f : -1.f);
    } else {
        x = (m_cfIntervalHalf + static_cast<float>(k / 2) * m_cfInterval) *
            (k % 2 == 0 ? 1.f : -1.f);
    }
    return {x, y};
}

}  // namespace Qel::Growth
