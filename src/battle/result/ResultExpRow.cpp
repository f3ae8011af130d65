/*
 * Works out how an experience row animates and then plays it frame by frame. The plan functions
 * turn before and after figures into a first stage and, when a level is gained, a second one for
 * the new level. Arm takes one stage, Process advances it, and Count and Bar read the current
 * number and bar fill. The count shows experience still needed, so it runs down while the bar
 * fills.
 */
#include "battle/result/ResultExpRow.h"

#include <algorithm>

namespace Qel::Battle {

namespace {

float Clamp01(double v) {
    return static_cast<float>(std::clamp(v, 0.0, 1.0));
}

// The share of a gain that fills the old level, as whole frames of the 30.
int ShareFrames(int64_t part, int64_t whole) {
    // With no gain to divide by, the stage takes the full length.
    if (whole <= 0) return ResultExpRow::kFrames;
    // Multiplying before dividing keeps the fraction: 50 of 200 gives 1500 / 200, cut to 7 frames.
    // A very small share gives 0.
    const int64_t frames = part * ResultExpRow::kFrames / whole;
    return static_cast<int>(std::clamp<int64_t>(frames, 0, ResultExpRow::kFrames));
}

}  // namespace

float ResultExpRow::CalculateSliderValue(int64_t min, int64_t max, int64_t now) {
    // An empty range counts as full, which also avoids dividing by zero. Otherwise 150 between 100
    // and 300 gives 0.25.
    if (max == min) return 1.f;
    return Clamp01(static_cast<double>(now - min) / static_cast<double>(max - min));
}

// Example of a rise: level 4 spans 100 to 199, level 5 spans 200 to 299, the maximum is higher,
// and experience goes from 150 to 250. The first stage counts 50 to 0 with the bar from 0.5 to 1
// in 15 frames; the second counts 100 to 50 with the bar ending at 0.5. Gaining several levels
// still makes two stages, the second showing the final level.
ExpRowPlan ResultExpRow::PlanMonster(const MonsterExpFigures& m) {
    ExpRowPlan plan;
    plan.levelBefore = static_cast<int>(m.beforeLevel);
    plan.levelAfter = static_cast<int>(m.afterLevel);
    // At the maximum level there is no next level to start: the bound itself is the end.
    const int64_t top = m.beforeLevel != m.maxLevel ? m.beforeMax + 1 : m.beforeMax;
    const bool rise = m.afterLevel > m.beforeLevel;
    int64_t target = m.afterExp;
    int frames = kFrames;
    if (rise) {
        const int64_t next = m.afterLevel != m.maxLevel ? m.afterMax + 1 : m.afterMax;
        ExpStage second;
        second.frames = kSecondFrames;
        if (next == m.afterExp) {
            second.barFrom = second.barTo = 1.f;
        } else {
            // Counted from the start of the new level, so the count does not jump up to the
            // threshold itself before running down.
            second.countFrom = std::max<int64_t>(0, next - m.afterMin);
            second.countTo = std::max<int64_t>(0, next - m.afterExp);
            second.barTo = CalculateSliderValue(m.afterMin, next, m.afterExp);
        }
        plan.second = second;
        target = m.beforeMax + 1;
        frames = ShareFrames(m.beforeMax + 1 - m.beforeExp, m.afterExp - m.beforeExp);
    }
    ExpStage& first = plan.first;
    first.frames = frames;
    first.barFrom = CalculateSliderValue(m.beforeMin, top, m.beforeExp);
    first.barTo = CalculateSliderValue(m.beforeMin, top, target);
    if (rise) {
        // Runs to the end of the old level, whatever the answer's bounds say.
        first.countFrom = top == m.beforeExp ? m.afterExp : top - m.beforeExp;
        first.countTo = 0;
        first.barTo = 1.f;
    } else {
        // Without a rise, going from 110 to 160 below a top of 200 counts 90 down to 40.
        first.countFrom = top - m.beforeExp;
        first.countTo = top - target;
    }
    first.countFrom = std::max<int64_t>(0, first.countFrom);
    first.countTo = std::max<int64_t>(0, first.countTo);
    return plan;
}

ExpRowPlan ResultExpRow::PlanPlayer(const PlayerExpFigures& in) {
    PlayerExpFigures p = in;
    // Works on a copy so that zero bounds can be replaced: the new level then starts at the old
    // threshold and is one point wide.
    if (p.afterPrev == 0) p.afterPrev = p.beforeNext;
    if (p.afterNext == 0) p.afterNext = p.beforeNext + 1;
    const int64_t capped = std::min(p.afterExp, p.beforeNext);
    ExpRowPlan plan;
    plan.levelBefore = static_cast<int>(p.beforeLevel);
    plan.levelAfter = static_cast<int>(p.beforeLevel);
    int64_t gain = capped - p.beforeExp;
    int frames = kFrames;
    // A rise is read from the experience reaching beforeNext, not from the level numbers. Here
    // beforeNext is itself the threshold, so no 1 is added as for monsters.
    if (p.beforePrev != p.beforeNext && capped >= p.beforeNext) {
        plan.levelAfter = static_cast<int>(p.afterLevel);
        ExpStage second;
        second.frames = kSecondFrames;
        if (p.afterExp == p.afterPrev || p.afterNext == p.afterPrev) {
            second.barFrom = second.barTo = 1.f;
        } else {
            second.countFrom = std::max<int64_t>(0, p.afterNext - p.afterPrev);
            second.countTo = std::max<int64_t>(0, p.afterNext - p.afterExp);
            second.barTo = CalculateSliderValue(p.afterPrev, p.afterNext, p.afterExp);
        }
        plan.second = second;
        gain = p.beforeNext - p.beforeExp;
        frames = ShareFrames(p.beforeNext - p.beforeExp, p.afterExp - p.beforeExp);
    }
    ExpStage& first = plan.first;
    first.frames = frames;
    if (gain <= 0) {
        first.barFrom = first.barTo = 1.f;
        first.countFrom = first.countTo = 0;
        return plan;
    }
    first.barFrom = CalculateSliderValue(p.beforePrev, p.beforeNext, p.beforeExp);
    // The uncapped total may pass beforeNext; the clamp then holds the bar at 1.
    first.barTo = CalculateSliderValue(p.beforePrev, p.beforeNext, p.afterExp);
    first.countFrom = std::max<int64_t>(0, p.beforeNext - p.beforeExp);
    first.countTo = std::max<int64_t>(0, p.beforeNext - (p.beforeExp + gain));
    return plan;
}

ExpStage ResultExpRow::PrimePlayer(int64_t powerBonus) {
    ExpStage stage;
    stage.countTo = powerBonus;
    // A bonus above kPrimeMax still shows a full bar.
    stage.barTo = CalculateSliderValue(0, kPrimeMax, powerBonus);
    stage.frames = kFrames;
    return stage;
}

void ResultExpRow::Arm(const ExpStage& stage) {
    stage_ = stage;
    frame_ = 0;
}

void ResultExpRow::Process() {
    if (!IsEnd()) ++frame_;
}

int64_t ResultExpRow::Count() const {
    // Returning the target itself makes the stage finish exactly and skips the division below, so
    // IsEnd must hold for a stage of 0 frames. From 50 to 0 over 15 frames, frame 5 gives 34.
    if (IsEnd()) return stage_.countTo;
    return stage_.countFrom + (stage_.countTo - stage_.countFrom) * frame_ / stage_.frames;
}

float ResultExpRow::Bar() const {
    if (IsEnd()) return stage_.barTo;
    return stage_.barFrom + (stage_.barTo - stage_.barFrom) * static_cast<float>(frame_) /
                                static_cast<float>(stage_.frames);
}

}  // namespace Qel::Battle
