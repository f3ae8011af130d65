// The bingo screen's small rules, apart from its widgets: a square's gauge, the reward texts,
// the monster block colours, the reward dialog's titles and its flash.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/records/EventRecords.h"

namespace Qel::Bingo {

struct SquareProgress {
    int value = 0;
    int target = 0;
    float bar = 0.f;  // 0 to 1
    std::string Text() const { return std::to_string(value) + "/" + std::to_string(target); }
};

// A cleared square shows its target on both sides; an uncleared one its value text read as a
// number (0 when it is none). A target of 0 with progress fills the bar rather than dividing
// by zero; no progress leaves it empty.
SquareProgress ProgressOf(const API::Response::Bingo::BingoSquareResponse& square, int target);

struct RewardEntry {
    int kind = 0;
    int id = 0;
    int count = 0;
};

// "kind_id_count|..." with empty entries and empty parts dropped; an entry that is not three
// decimal numbers is left out with a log line.
std::vector<RewardEntry> ParseRewardText(std::string_view text);

// The sprite of a monster's block level: 1 to 5 the coloured squares, anything else white.
std::string BlockSpriteName(int blockLv);

// The dialog's title of paid reward i of n.
std::string RewardTitle(int i, int n, bool isComplete, std::string_view titleText);

// The flash's alphas frame by frame: covering the window from 0 to 1, and clearing it from
// the alpha given down to 0.
std::vector<float> FlashOutAlphas();
std::vector<float> FlashInAlphas(float from);

}  // namespace Qel::Bingo
