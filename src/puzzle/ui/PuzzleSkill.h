// The row of the five monster skill buttons, one per block level, as the battle steps it.
// It hands the board's counters to the buttons, sequences buttons that become ready on the
// same dig, turns a press into the battle's skill start and prepares the skill cut-in.
#pragma once

#include <array>

#include "engine/Ref.h"

namespace Qel::Puzzle {

class PuzzleMain;
class PuzzleSerializeFieldManager;
class PuzzleSkillUI;
class SkillCutInManager;

// The board's monster of a level, as the buttons and the cut-in show it.
int MonsterIdOf(const PuzzleMain* main, int level);

class PuzzleSkill {
public:
    static constexpr int kButtons = 5;

    // Takes the icon panel's buttons and asks the cut-in player for each level's picture.
    void Initialize(PuzzleMain* main, PuzzleSerializeFieldManager* registry);
    // Once per battle frame; isUseLock holds the buttons (a fever runs).
    void Update(float elapsed, bool isUseLock);
    // The board moved a skill counter: the buttons' counts, gauges and readiness follow.
    void RefleshSkillCount();
    void RefleshSkillGuage();
    void RefleshSkillBtnActive();
    void RefleshIconAnim();
    void UpdateIcon();
    // Prepares and starts the cut-in of the level pressed last.
    void InitCutInAnim();
    // The cut-in plays: the battle does nothing else meanwhile.
    bool IsPlayAnim() const;
    PuzzleSkillUI* GetSkillUI(int index) const;
    int SelectBlockType() const { return _selectBlockType; }
    // A cut-in without its scene player, for battles built without the scene.
    void SetPlayAnimForTests(bool play) { playAnim_ = play; }

private:
    template <class Step>
    void ForEachButton(Step step);

    PuzzleMain* m_pPuzzleMain = nullptr;
    bool m_bInitialize = false;
    std::array<eng::Ref<PuzzleSkillUI>, kButtons> m_pSkillUI;
    eng::Ref<SkillCutInManager> m_pSkillCutInMng;
    int _selectBlockType = 0;
    bool m_bActive = false;
    bool playAnim_ = false;
};

}  // namespace Qel::Puzzle
