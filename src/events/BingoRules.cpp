/*
 * Turns raw bingo values into what the screen draws, keeping no state between calls: each result
 * depends on the arguments alone.
 */
#include "events/BingoRules.h"

#include <algorithm>
#include <array>

#include "core/ConvertClass.h"
#include "engine/Log.h"

namespace Qel::Bingo {

// Any clearStatus other than 0 counts as cleared, so a status of 1 already shows the full count.
// The bar is clamped but the value is not: a text of "7" with target 5 gives "7/5" and a bar of 1.
SquareProgress ProgressOf(const API::Response::Bingo::BingoSquareResponse& square, int target) {
    SquareProgress p;
    p.target = target;
    if (square.clearStatus != 0) {
        p.value = target;
    } else {
        int32_t v = 0;
        p.value = square.value && ConvertClass::ParseInt(*square.value, v) ? v : 0;
    }
    if (p.value == 0) {
        p.bar = 0.f;
    } else if (target <= 0) {
        p.bar = 1.f;
    } else {
        p.bar = std::clamp(static_cast<float>(p.value) / static_cast<float>(target), 0.f, 1.f);
    }
    return p;
}

namespace {

// The non-empty pieces of text between separators.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    size_t start = 0;
    // The <= allows a last pass at start == size, which a trailing separator leads to; it finds an
    // empty piece and moves start past the end. The pieces are views into text, so text must
    // outlive them.
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

}  // namespace

std::vector<RewardEntry> ParseRewardText(std::string_view text) {
    std::vector<RewardEntry> out;
    for (std::string_view entry : Pieces(text, '|')) {
        std::vector<int> parts;
        bool ok = true;
        for (std::string_view part : Pieces(entry, '_')) {
            int32_t v = 0;
            if (!ConvertClass::ParseInt(part, v)) ok = false;
            parts.push_back(v);
        }
        if (!ok || parts.size() != 3) {
            eng::Log::Warning("bingo reward: entry \"" + std::string(entry) + "\" skipped");
            continue;
        }
        out.push_back({parts[0], parts[1], parts[2]});
    }
    return out;
}

std::string BlockSpriteName(int blockLv) {
    static constexpr std::array<const char*, 5> kNames{
        "name_Square_green", "name_Square_blue", "name_Square_red", "name_Square_lightblue",
        "name_Square_purple"};
    return blockLv >= 1 && blockLv <= 5 ? kNames[static_cast<size_t>(blockLv - 1)]
                                        : "BlockWhite";
}

std::string RewardTitle(int i, int n, bool isComplete, std::string_view titleText) {
    // i counts from 0: of n = 3 rewards only i = 2 can take the complete title.
    return std::string(i == n - 1 && isComplete ? "コンプリート" : "ビンゴ") + std::string(titleText);
}

std::vector<float> FlashOutAlphas() {
    std::vector<float> out;
    // The step triples each frame, so the alphas run 0.01, 0.04, 0.13, 0.4 and then 1.21 cut to 1,
    // which ends the loop.
    float alpha = 0.f, step = 0.01f;
    do {
        alpha = std::min(alpha + step, 1.f);
        step *= 3.f;
        out.push_back(alpha);
    } while (alpha < 1.f);
    return out;
}

std::vector<float> FlashInAlphas(float from) {
    std::vector<float> out;
    // The starting alpha is not in the list: from 1 gives 0.7, 0.4, 0.1, 0, and from 0 or less
    // gives no frames.
    for (float alpha = from; alpha > 0.f;) {
        alpha = std::max(alpha - 0.3f, 0.f);
        // Keep 0.1 from reading 0.0999.. so the sequence ends where it should.
        if (alpha < 1e-4f) alpha = 0.f;
        out.push_back(alpha);
    }
    return out;
}

}  // namespace Qel::Bingo
