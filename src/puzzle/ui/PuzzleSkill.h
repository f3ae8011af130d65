// The row of monster skill buttons as the battle steps it. Counts, gauges and the skill
// cut-in join with the skill buttons' issue; the battle already steps it and waits while
// its cut-in plays.
#pragma once

namespace Qel::Puzzle {

class PuzzleMain;
class PuzzleSerializeFieldManager;

class PuzzleSkill {
public:
    void Initialize(PuzzleMain* main, PuzzleSerializeFieldManager* registry) {
        main_ = main;
        registry_ = registry;
    }
    void Update(float /*elapsed*/, bool /*isFever*/) {}
    // The board moved a skill counter: the buttons' counts, gauges and readiness follow.
    void RefleshSkillCount() {}
    void RefleshSkillGuage() {}
    void RefleshSkillBtnActive() {}
    bool IsPlayAnim() const { return playAnim_; }
    void SetPlayAnimForTests(bool play) { playAnim_ = play; }

private:
    PuzzleMain* main_ = nullptr;
    PuzzleSerializeFieldManager* registry_ = nullptr;
    bool playAnim_ = false;
};

}  // namespace Qel::Puzzle
