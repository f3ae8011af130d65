// The composition preview's numbers, worked out from the base's rows of the monster level
// table alone: the experience still needed, the bar, the level the baits would reach and
// the experience gained (capped at what the level limit takes). The panel shows them; the
// server decides the real result.
#pragma once

#include <cstdint>
#include <vector>

#include "domain/SynthesisReinforceData.h"

namespace Qel::Growth {

using Domain::Monster::NeedExp;
using Domain::Monster::SynthesisReinforceData;

struct ComposeBaseValues {
    int level = 0;
    int limit = 0;
    int exp = 0;  // cumulative
};

struct ComposePreview {
    int getExp = 0;  // after the cap
    int nextLevel = 0;
    int nextCalculateLevel = 0;
    int beforExp = 0;
    int afterExp = 0;  // still needed for the level after nextLevel
    float expValue = 0.f;
    int maxExp = 0;       // the span of the level after nextLevel, 0 past the rows
    bool walked = false;  // the level walk ran (the after plate shows its values)
};

// The base's rows: the first list of its block type, the first rank of its evolution stage;
// null when either is missing.
const std::vector<NeedExp>* GetExpList(const SynthesisReinforceData& table, int blockType,
                                       int evolution);
// The first row above the level, -1 when none.
int GetNowExpListIndex(const std::vector<NeedExp>* rows, int level);
// A level outside the rows (none above it, or none at or below it) shows no progress.
int GetNowExp(const std::vector<NeedExp>* rows, const ComposeBaseValues& base);
float GetNowExpPercent(const std::vector<NeedExp>* rows, const ComposeBaseValues& base);

// The whole preview for baits worth baitExp together.
ComposePreview PreviewCompose(const std::vector<NeedExp>* rows, const ComposeBaseValues& base,
                              int64_t baitExp);

// What composing costs at the base's current level: 0 during the main tutorial.
int64_t ComposeCost(int getExp, int level, bool mainTutorialEnded);
// Start is allowed with a bait placed, the base below its limit and the power to pay;
// compared in 64 bits, so a cost past the header's 32 bits never wraps to affordable.
bool CanStartCompose(int filledSlots, const ComposeBaseValues& base, int64_t need, uint32_t power);

}  // namespace Qel::Growth
