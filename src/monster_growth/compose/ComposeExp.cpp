/*
 * Works out the composition preview from rows of cumulative experience, keeping no state of its
 * own. PreviewCompose walks the rows above the base's level until one needs more than the total
 * held or the level limit is reached. The span of a level is the difference between two
 * neighbouring rows, so the rows have to rise in level and experience.
 */
#include "monster_growth/compose/ComposeExp.h"

#include <algorithm>
#include <limits>

#include "domain/GameFormula.h"

namespace Qel::Growth {

namespace {
float Fraction(int64_t part, int64_t span) {
    // Two rows with the same total give an empty bar instead of a division by zero.
    if (span <= 0) return 0.f;
    return std::clamp(static_cast<float>(part) / static_cast<float>(span), 0.f, 1.f);
}
}  // namespace

const std::vector<NeedExp>* GetExpList(const SynthesisReinforceData& table, int blockType,
                                       int evolution) {
    return table.FindNeedExps(blockType, evolution);
}

int GetNowExpListIndex(const std::vector<NeedExp>* rows, int level) {
    if (!rows) return -1;
    for (size_t i = 0; i < rows->size(); ++i)
        if ((*rows)[i].Level() > level) return static_cast<int>(i);
    return -1;
}

int GetNowExp(const std::vector<NeedExp>* rows, const ComposeBaseValues& base) {
    const int i = GetNowExpListIndex(rows, base.level);
    if (base.level >= base.limit || i < 1) return 0;
    return std::max(0, (*rows)[static_cast<size_t>(i)].Exp() - base.exp);
}

float GetNowExpPercent(const std::vector<NeedExp>* rows, const ComposeBaseValues& base) {
    const int i = GetNowExpListIndex(rows, base.level);
    if (base.level >= base.limit || i < 1) return 0.f;
    const NeedExp& r = (*rows)[static_cast<size_t>(i)];
    const NeedExp& p = (*rows)[static_cast<size_t>(i - 1)];
    return Fraction(int64_t{base.exp} - p.Exp(), int64_t{r.Exp()} - p.Exp());
}

ComposePreview PreviewCompose(const std::vector<NeedExp>* rows, const ComposeBaseValues& base,
                              int64_t baitExp) {
    ComposePreview out;
    // Clamped before the cast, so a huge bait sum stays within int and a negative one counts as no
    // baits.
    out.getExp = static_cast<int>(std::clamp<int64_t>(baitExp, 0, std::numeric_limits<int>::max()));
    out.nextLevel = base.level;
    out.nextCalculateLevel = base.level - 1;
    if (out.getExp == 0) {
        out.afterExp = GetNowExp(rows, base);
        out.expValue = GetNowExpPercent(rows, base);
        return out;
    }
    if (base.level >= base.limit) return out;
    out.walked = true;
    const int64_t total = int64_t{out.getExp} + base.exp;
    bool first = true;
    if (rows)
        for (size_t k = 1; k < rows->size(); ++k) {
            const NeedExp& r = (*rows)[k];
            const NeedExp& p = (*rows)[k - 1];
            if (r.Level() <= base.level) continue;
            // Set before the break below, so the bar keeps the last row visited. Take rows of 0,
            // 100 and 250 for levels 1 to 3, a level 1 base holding 30 and baits worth 100: the
            // total of 130 passes level 2, then the bar is 30 / 150 = 0.2 and 120 is still needed.
            out.expValue = Fraction(total - p.Exp(), int64_t{r.Exp()} - p.Exp());
            out.beforExp = first ? r.Exp() - base.exp : r.Exp() - p.Exp();
            first = false;
            if (r.Exp() > total) {
                out.afterExp = static_cast<int>(r.Exp() - total);
                break;
            }
            out.nextLevel = r.Level();
            out.nextCalculateLevel = r.Level() - 1;
            out.afterExp = 0;
            if (out.nextLevel >= base.limit) {
                // Cuts what the limit cannot take: with a limit of 2 in the example above, 100 -
                // 30 = 70 of the 100 counts.
                out.getExp = std::max(0, r.Exp() - base.exp);
                // Rows that skip levels can step past the limit, so the level shown is held to it.
                out.nextLevel = base.limit;
                break;
            }
        }
    const int k = GetNowExpListIndex(rows, out.nextLevel);
    if (k >= 1)
        out.maxExp =
            (*rows)[static_cast<size_t>(k)].Exp() - (*rows)[static_cast<size_t>(k - 1)].Exp();
    return out;
}

int64_t ComposeCost(int getExp, int level, bool mainTutorialEnded) {
    return mainTutorialEnded ? Domain::Core::GameFormula::ReinforcePower(getExp, level) : 0;
}

bool CanStartCompose(int filledSlots, const ComposeBaseValues& base, int64_t need, uint32_t power) {
    return filledSlots > 0 && base.level < base.limit && need <= static_cast<int64_t>(power);
}

}  // namespace Qel::Growth
