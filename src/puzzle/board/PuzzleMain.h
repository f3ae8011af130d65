// The battle task base: what every battle has whatever its rules. The battle state and the
// result state, the score with its rules, the clocks, the pause flags, the board, the advice
// window, the four logos, the pool of combo labels and the information and pause panels'
// parts. The board reports to the battle only through the virtual hooks below; the battle
// controller (EndlessMain) is the one subclass and overrides them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/scenes/TaskBase.h"
#include "domain/HeroKinds.h"
#include "engine/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "puzzle/board/PuzzleBase.h"
#include "puzzle/effects/ComboLabelEffect.h"
#include "puzzle/effects/PuzzleLogoEffect.h"
#include "puzzle/ui/PuzzleSkill.h"
#include "ui/PuzzleButton.h"
#include "ui/PuzzleMessage.h"
#include "ui/anim/AnimationProc.h"

namespace Qel::Puzzle {

class PuzzleSerializeFieldManager;
class PuzzleFeverManager;
class PuzzlePassiveSkillUI;
class PuzzlePauseSkillListUI;

using Domain::Hero::TypeSpecialAttack;

class PuzzleMain : public TaskBase {
public:
    enum PuzzleState {
        PuzzleStateInit = 0,
        PuzzleStateStart = 1,
        PuzzleStateStart2 = 2,
        PuzzleStateRestart = 3,
        PuzzleStateGame = 4,
        PuzzleStateClear = 5,
        PuzzleStateGameOverInit = 6,
        PuzzleStateGameOverInit2 = 7,
        PuzzleStateGameOver = 8,
        PuzzleStateGameOverWait = 9,
        PuzzleStateContinueConfirm = 10,
        PuzzleStateGameOverConfirm = 11,
        PuzzleStateResult = 12,
        PuzzleStateFinish = 13,
        PuzzleStateTutorialWait = 14,
        PuzzleStateTutorialMaouAdvice = 15,
        PuzzleStateTutorialTipsDisplay = 16,
        PuzzleStateTutorialProgressSending = 17,
    };
    enum ResultState { ResultStateNone = 0, ResultStateClear = 1, ResultStateGameOver = 2 };

    static constexpr uint32_t kScoreMax = 9'999'999;
    static constexpr int kComboLabelNum = 20;
    static constexpr float kBoardX = 347.f;
    static constexpr float kBoardY = 58.f;
    static constexpr float kLogoX = 647.f;
    static constexpr float kLogoY = 310.f;

    // Never set: every user takes the unmirrored values.
    static inline bool isMirror = false;
    static constexpr int Z_PLAYER_PICK = 35;
    static constexpr int Z_PUZZLE_BLOCK = 430;

    PuzzleMain();
    ~PuzzleMain() override;

    // Keeps the registry and takes its fever; a subclass calls it first in Initialize.
    void Setup(PuzzleSerializeFieldManager* serializeFieldManager);
    void Initialize() override;

    // --- Hooks the battle overrides (base behaviour in the comment) ---
    // Enables the board while the advice is idle, steps board, advice, logos, combo labels.
    virtual void UpdateBase(float elapsed);
    // Nothing: the subclass builds its board at the given origin.
    virtual void InitStage(float x, float y);
    // Nothing.
    virtual void InitZ() {}
    // Nothing: once per deleted group, with its surviving block and its size.
    virtual void HandleDeleteBlock(PuzzleBlock* /*block*/, int /*blockNum*/) {}
    // Nothing: once at the end of a match pass that united something, with the survivors
    // to promote (PromoteSurvivors).
    virtual void HandleChangeBlock(const std::vector<PuzzleBlock*>& /*changeList*/) {}
    // Nothing: when no block moves any more.
    virtual void HandleStopBlockAll() {}
    // Nothing: when blocks start shaking, with the shake length in frames.
    virtual void HandleShakeBlock(int /*val*/) {}
    // Nothing: a block entering its wait state.
    virtual void HandleWaitBlock() {}
    // Nothing: a dug block.
    virtual void HandleTouchBlock(PuzzleBlock* /*block*/) {}
    // Nothing: a hero's special attack lands.
    virtual void ProcSpecialAttack() {}
    // Each ends the battle (the scene root removes the task).
    virtual void ProcClear() { _isFinish = true; }
    virtual void ProcGameOver() { _isFinish = true; }
    virtual void ProcExitGame() { _isFinish = true; }
    // Nothing: the combo reached 2 or more; a chain ended; a slide ended; after each dig.
    virtual void HandleStartCombo(int /*num*/, float /*x*/, float /*y*/) {}
    virtual void HandleStopCombo(int /*comboCount*/) {}
    virtual void HandleSlideStop() {}
    virtual void SetTouchCount(int /*num*/) {}
    // No attack targets, no hero targeting.
    virtual TypeSpecialAttack GetTargetingSpecialAttack() const {
        return Domain::Hero::TypeSpAtk_Max;
    }
    virtual bool IsTargetBlock(int /*blockType*/) const { return false; }
    virtual bool IsHeroTargeting() const { return false; }
    // Nothing: a dug skill block, or a pressed skill button.
    virtual void StartSkill(int /*skillNo*/, int /*block*/, int /*blockPos*/) {}
    virtual void StartSkill(int /*skillNo*/) {}

    // Process-wide: called once per battle, in the frame in which it first enters its game
    // state. Replays count their frames from there, since the waits before a battle (the
    // server, downloads) differ from run to run.
    static void SetGameStartListener(std::function<void()> listener);

    // --- State ---
    PuzzleState State() const { return _state; }
    void ChangeState(PuzzleState state) { _state = state; }
    PuzzleState TutorialBackupState() const { return _tutorialBackupState; }
    void SetTutorialBackupState() { _tutorialBackupState = _state; }
    ResultState Result() const { return _resultState; }
    void ChangeResultState(ResultState state) { _resultState = state; }
    bool IsFinish() const { return _isFinish; }
    bool IsPause() const { return _isPause; }
    bool IsGamePause() const { return _isGamePause; }
    bool IsSkill() const { return _isSkill; }
    bool IsTaskPause() const { return m_bPause; }
    int HeroIndex() const { return _heroIndex; }
    PuzzleBase* GetPuzzleBase() const { return _puzzleBase.get(); }
    PuzzleSkill* GetPuzzleSkill() const { return _puzzleSkill.get(); }
    float GetTotalTime() const { return _totaltime; }
    int GetMaxCombo() const { return _maxcombo; }
    // Whether a fever runs (the board's supply and the score read it).
    bool IsFever() const;
    PuzzleFeverManager* FeverManager() const;
    // The board raises it when a chain reaches a new highest combo.
    void SetMaxCombo(int combo) { _maxcombo = combo; }
    // Promotes each survivor of a union one level; one that rose is at rest again and loses
    // its nutrient mark, one that cannot rise (Level5) stays deleted and leaves with its run.
    static void PromoteSurvivors(const std::vector<PuzzleBlock*>& changeList);
    PuzzleMessage* GetMessageWindow() const { return _messageWindow.Get(); }

    // --- Effects ---
    // min and max: the run's lower-left and upper-right cell centres.
    void BeginComboEffect(const PuzzleBlock& block, int num, eng::Vec2 min, eng::Vec2 max,
                          int delay);
    void BeginStartLogo(int interval, bool fadeOut, bool autoFade);
    void StopStartLogo();
    void BeginClearLogo(int interval, bool fadeOut, bool autoFade);
    void BeginGameOverLogo(int interval, bool fadeOut, bool autoFade);
    void BeginStrikeLogo(int interval, bool fadeOut, bool autoFade);
    PuzzleLogoEffect* StartLogo() const { return _startEffect.Get(); }
    PuzzleLogoEffect* ClearLogo() const { return _clearEffect.Get(); }
    PuzzleLogoEffect* GameOverLogo() const { return _gameOverEffect.Get(); }
    PuzzleLogoEffect* StrikeLogo() const { return _strikeEffect.Get(); }
    const std::vector<eng::Ref<ComboLabelEffect>>& ComboLabels() const { return _comboEffects; }

    // --- Score ---
    void AddScore(uint32_t points);
    uint32_t GetScore(int /*player*/ = 0) const { return _score; }
    void AddScoreComboBonus(int comboCount, int monsterCount);
    static constexpr int GetHeroScore() { return 500; }
    static int GetTimeScore(float ms);
    static int GetPowerBonus(int rank, int dungeonNo, bool gameOver);
    // The combo bonus per monster, outside fever or in it.
    static int ComboBonusFactor(int comboCount, bool fever);

protected:
    // The base loading the subclass's Loading calls first.
    void _Loading();
    // Tells the game-start listener, the first time only.
    void NotifyGameStart();
    // The board's combo label edges, the logo and label steps, shared with the subclass.
    void ProcessEffects();
    void DrawEffects(bool logos);
    eng::ui::Label* TimeLabel() const { return _timeLabel.Get(); }
    static void SetLabel(const eng::Ref<eng::ui::Label>& label, const std::string& text);

    PuzzleState _state = PuzzleStateInit;
    PuzzleState _tutorialBackupState = PuzzleStateInit;
    ResultState _resultState = ResultStateNone;
    int _heroIndex = 0;
    uint32_t _score = 0;
    uint32_t _monsterNum = 0;
    int _deleteNutrientBlockCount = 0;
    int _maxcombo = 0;
    float _time = 0;
    float _totaltime = 0;
    int _heroHP = 999;
    bool _isFinish = false;
    eng::Ref<PuzzleMessage> _messageWindow;
    std::unique_ptr<PuzzleBase> _puzzleBase;
    eng::Ref<PuzzleButton> _pauseButton, _titleButton, _backButton, _debugMenuButton;
    eng::Ref<eng::ui::Panel> _pausePanel;
    eng::Ref<eng::ui::Sprite> _pauseSprite;
    eng::Ref<PuzzleLogoEffect> _startEffect, _clearEffect, _gameOverEffect, _strikeEffect;
    std::vector<eng::Ref<ComboLabelEffect>> _comboEffects;
    std::unique_ptr<AnimationProc> _pauseAnim, _pauseSpriteAnim;
    eng::Ref<eng::GameObject> _infomationObject;
    eng::Ref<eng::ui::Label> _dungeonNameLabel, _stageNameLabel, _timeLabel, _scoreLabel,
        _hiScoreLabel, _heroLabel, _preventLabel;
    eng::Ref<eng::GameObject> _skillIconPanel;
    std::unique_ptr<PuzzleSkill> _puzzleSkill;
    eng::Ref<PuzzlePassiveSkillUI> passiveSkillUI;
    eng::Ref<PuzzlePauseSkillListUI> _pauseSkillListUI;
    bool _isPause = false;
    bool _isGamePause = false;
    bool _isSkill = false;
    PuzzleSerializeFieldManager* _puzzleSerializeFieldManager = nullptr;
    eng::Ref<PuzzleFeverManager> _feverManager;
    float _tutorialElapsedTime = 0;
    bool _gameStarted = false;
};

}  // namespace Qel::Puzzle
