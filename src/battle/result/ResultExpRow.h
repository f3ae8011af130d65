// The experience page's bars: how a monster's or the player's row moves from the answer's
// before and after records to its count of experience still needed and its bar, in one
// stage or, across a level, two. The arithmetic is signed and every divisor is tested, so
// a server's odd bounds give a full bar rather than a division by zero or a wrap.
#pragma once

#include <cstdint>
#include <optional>

namespace Qel::Battle {

// A count and a bar moving together over a number of frames.
struct ExpStage {
    int64_t countFrom = 0, countTo = 0;
    float barFrom = 0, barTo = 0;
    int frames = 0;
};

// One row's movement: the first stage and, after a rise, the new level's stage.
struct ExpRowPlan {
    ExpStage first;
    std::optional<ExpStage> second;
    int levelBefore = 0;
    int levelAfter = 0;
};

// A monster row's figures from the answer (texts already read leniently).
struct MonsterExpFigures {
    int64_t beforeLevel = 0, afterLevel = 0, maxLevel = 0;
    int64_t beforeExp = 0, afterExp = 0;
    int64_t beforeMin = 0, afterMin = 0, beforeMax = 0, afterMax = 0;
};

// The player's row's figures from the answer's before and after records.
struct PlayerExpFigures {
    int64_t beforeLevel = 0, afterLevel = 0;
    int64_t beforeExp = 0, beforePrev = 0, beforeNext = 0;
    int64_t afterExp = 0, afterPrev = 0, afterNext = 0;
};

class ResultExpRow {
public:
    static constexpr int kFrames = 30;
    static constexpr int kSecondFrames = 15;
    static constexpr int64_t kPrimeMax = 2500;

    // (now − min) / (max − min), 1 when the bounds are equal, kept inside 0 to 1.
    static float CalculateSliderValue(int64_t min, int64_t max, int64_t now);
    static ExpRowPlan PlanMonster(const MonsterExpFigures& m);
    static ExpRowPlan PlanPlayer(const PlayerExpFigures& p);
    // The player's row before the answer: the power bonus counted up against 2,500.
    static ExpStage PrimePlayer(int64_t powerBonus);

    // Steps one stage a frame; a stage of no frames has ended at its end values.
    void Arm(const ExpStage& stage);
    void Process();
    bool IsEnd() const { return frame_ >= stage_.frames; }
    int64_t Count() const;
    float Bar() const;

private:
    ExpStage stage_;
    int frame_ = 0;
};

}  // namespace Qel::Battle
