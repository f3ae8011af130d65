/*
 * Steps the five skill buttons as one row. Update pairs up buttons that became ready together,
 * releases those whose leader has got far enough, and then processes each button; a press starts
 * the skill and sets the board's counter for that level to 0. The pressed level is remembered, and
 * InitCutInAnim later takes the monster for the cut-in from it. Until Initialize has run, Update
 * returns at once.
 */
#include "puzzle/ui/PuzzleSkill.h"

#include "domain/MonsterUtility.h"
#include "puzzle/board/PuzzleBase.h"
#include "puzzle/board/PuzzleMain.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "puzzle/ui/PuzzleSkillIconPanel.h"
#include "puzzle/ui/PuzzleSkillUI.h"
#include "puzzle/ui/SkillCutInManager.h"

namespace Qel::Puzzle {

// Gives -1 when there is no battle or no board.
int MonsterIdOf(const PuzzleMain* main, int level) {
    const PuzzleBase* board = main ? main->GetPuzzleBase() : nullptr;
    return board ? board->GetMonsterId(level) : -1;
}

void PuzzleSkill::Initialize(PuzzleMain* main, PuzzleSerializeFieldManager* registry) {
    m_pPuzzleMain = main;
    if (PuzzleSkillIconPanel* panel = registry ? registry->GetSkillIconPanel() : nullptr) {
        // A panel list shorter than five leaves the remaining buttons null, and the loops below
        // skip those.
        for (int i = 0; i < kButtons && i < static_cast<int>(panel->skillUI.size()); ++i) {
            m_pSkillUI[static_cast<size_t>(i)] = panel->skillUI[static_cast<size_t>(i)];
            if (PuzzleSkillUI* button = m_pSkillUI[static_cast<size_t>(i)].Get())
                button->Initialize(i, main);
        }
        m_pSkillCutInMng = SkillCutInManager::Instance();
    }
    if (SkillCutInManager* cutIn = m_pSkillCutInMng.Get())
        for (int level = 0; level < kButtons; ++level)
            cutIn->SetTextureList(level, MonsterIdOf(main, level));
    _selectBlockType = 0;
    m_bActive = true;
    m_bInitialize = true;
}

void PuzzleSkill::Update(float elapsed, bool isUseLock) {
    if (!m_bInitialize || !m_pPuzzleMain) return;
    if (m_pPuzzleMain->IsPause() || m_pPuzzleMain->IsGamePause()) return;
    int last = 0;
    for (int i = 0; i < kButtons; ++i)
        if (PuzzleSkillUI* b = GetSkillUI(i); b && b->IsStartAnimation()) last = i;
    // The highest starting button leads and lower ones wait for it. If buttons 1 and 3 start
    // together, last is 3 and button 1 waits on index 3. With last at 0 nothing has to wait.
    for (int i = 0; i < last; ++i) {
        PuzzleSkillUI* b = GetSkillUI(i);
        if (b && b->IsStartAnimation() && !b->IsWaitAnimation()) {
            b->SetWaitAnimation(true);
            b->SetWaitAnimationIndex(last);
        }
    }
    for (int i = 0; i < kButtons; ++i) {
        PuzzleSkillUI* b = GetSkillUI(i);
        if (!b || !b->IsWaitAnimation()) continue;
        // This check comes before the buttons are processed, because the leader's next Process
        // call moves it on from SetActiveBtn.
        const PuzzleSkillUI* leader = GetSkillUI(b->GetWaitAnimationIndex());
        if (leader && leader->IsSetActiveBtn()) {
            b->SetWaitAnimation(false);
            b->SetStartActiveBtnAnimation();
        }
    }
    // While a skill runs the buttons are not processed, so no press counts, but the icons below
    // are still updated.
    if (!m_pPuzzleMain->IsSkill()) {
        for (int i = 0; i < kButtons; ++i) {
            PuzzleSkillUI* b = GetSkillUI(i);
            if (!b || !b->Process(elapsed, m_bActive, isUseLock)) continue;
            _selectBlockType = i;
            m_pPuzzleMain->StartSkill(i);
            if (PuzzleBase* board = m_pPuzzleMain->GetPuzzleBase())
                board->SetSkillBlockAppearCount(i, 0);
        }
    }
    UpdateIcon();
}

template <class Step>
void PuzzleSkill::ForEachButton(Step step) {
    for (int i = 0; i < kButtons; ++i)
        if (PuzzleSkillUI* b = GetSkillUI(i)) (b->*step)();
}

void PuzzleSkill::RefleshSkillCount() {
    ForEachButton(&PuzzleSkillUI::RefleshSkillCount);
}

void PuzzleSkill::RefleshSkillGuage() {
    ForEachButton(&PuzzleSkillUI::RefleshSkillGuage);
}

void PuzzleSkill::RefleshSkillBtnActive() {
    ForEachButton(&PuzzleSkillUI::RefleshSkillBtnActive);
}

void PuzzleSkill::RefleshIconAnim() {
    ForEachButton(&PuzzleSkillUI::RefleshIconAnim);
}

void PuzzleSkill::UpdateIcon() {
    ForEachButton(&PuzzleSkillUI::UpdateIcon);
}

void PuzzleSkill::InitCutInAnim() {
    SkillCutInManager* cutIn = m_pSkillCutInMng.Get();
    if (!cutIn || !m_pPuzzleMain) return;
    const int monsterId = MonsterIdOf(m_pPuzzleMain, _selectBlockType);
    cutIn->Initialize(Domain::Monster::MonsterUtility::GetClass(monsterId), _selectBlockType);
}

bool PuzzleSkill::IsPlayAnim() const {
    const SkillCutInManager* cutIn = m_pSkillCutInMng.Get();
    return playAnim_ || (cutIn && cutIn->IsPlaying());
}

// Indexes outside the row give null, including the -1 that a button holds when it waits for no
// other.
PuzzleSkillUI* PuzzleSkill::GetSkillUI(int index) const {
    return index >= 0 && index < kButtons ? m_pSkillUI[static_cast<size_t>(index)].Get() : nullptr;
}

}  // namespace Qel::Puzzle
