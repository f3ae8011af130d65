// The battle controller: the one subclass of the battle task base, made by the puzzle
// scene's root for every battle. It builds the battle (board, hero field, time meter,
// result screen, boss caution), runs the battle state machine once a frame, leads the three
// heroes of the stage one after the other (the third is the boss), keeps the current hero's
// clock and ends the battle in a clear or a game over. Time comes only from the elapsed
// milliseconds the task runner passes, chance only from libdef::g_random.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/controller/EndlessSkill.h"
#include "battle/heroes/DungeonMeter.h"
#include "battle/heroes/DungeonParent.h"
#include "battle/heroes/EndlessDungeon.h"
#include "battle/result/EndlessResult.h"
#include "core/TextID.h"
#include "core/savedata/GlobalVariable.h"
#include "core/sound/SePuzzle.h"
#include "puzzle/board/PuzzleMain.h"
#include "puzzle/effects/BlockLevel5DeleteAnim.h"
#include "puzzle/effects/CautionMask.h"
#include "puzzle/ui/PuzzleHeroCutInEffect.h"
#include "puzzle/ui/PuzzleMonsterFirstCreateEffect.h"
#include "puzzle/ui/PuzzlePauseSkillListUI.h"
#include "ui/TutorialProgressManager.h"

namespace eng::ui {
class Sprite;
}
namespace Qel {
class TutorialManager;
}
namespace Qel::Domain::Hero {
class HeroList;
}

namespace Qel::Battle {

class EndlessMain : public Puzzle::PuzzleMain,
                    public DungeonParent,
                    public Puzzle::PauseSkillListHost {
public:
    static constexpr int GAME_NUM = 3;
    static constexpr int HERO_MAX_NUM = 2;
    static constexpr int TUTORIAL_HERO_ATTACK_COUNT = 4;
    static constexpr int MESSAGE_CLEAR_NUM = 10;
    static constexpr int kItemKinds = PuzzleItem_Max;
    // The advice after a hero who is not the boss falls: one of ten texts from this id.
    static constexpr int kHeroDefeatTextId = 114;
    // The result's advice: a clear takes the row of its rank (ClearAdviceText); a loss opens
    // with the first when no hero time was left, else the second.
    static constexpr int kLoseNoTimeTextId = 456;
    static constexpr int kLoseTimeLeftTextId = 457;
    static constexpr int kFadeMs = 500;
    // The clear advice of a rank from D to SS (a rank outside clamps to the nearest).
    static TextID ClearAdviceText(int rank);
    static constexpr const char* kBlockDeleteTemplate =
        "Prefab/Animation/BlockDelete/BlockDeleteAnim";
    static constexpr const char* kMaskTemplate = "Prefab/UI/PuzzleMaskSprite";

    explicit EndlessMain(Puzzle::PuzzleSerializeFieldManager* serializeFieldManager);
    ~EndlessMain() override;

    // --- Task ---
    void Initialize() override;
    void Loading() override;
    void process(float elapsed) override;
    void Draw() override;
    std::string name() const override { return "EndlessMain"; }

    // --- PuzzleMain hooks ---
    void UpdateBase(float elapsed) override;
    void InitStage(float x, float y) override;
    void InitZ() override;
    void HandleChangeBlock(const std::vector<Puzzle::PuzzleBlock*>& changeList) override;
    // A dig scores 1; a deleted group scores its size and, for monster blocks, gives birth
    // to monsters, fills the fever gauge and may call the dragon.
    void HandleTouchBlock(Puzzle::PuzzleBlock* block) override;
    void HandleDeleteBlock(Puzzle::PuzzleBlock* block, int blockNum) override;
    void BornMonster(int monsterId, int blockType, int monsterCount, eng::Vec2 srcPos,
                     int playerIndex);
    // The board full of obstacles: counted after every stop, slide and special attack.
    void HandleStopBlockAll() override;
    void HandleSlideStop() override;
    void CountOjamaBlock();
    int OjamaNum() const { return _ojamaNum; }
    bool IsGameOverByPuzzleBlock() const;
    // Targeting of the hero's special attack.
    void SetAttackType(Domain::Hero::TypeSpecialAttack type) { _attackType = type; }
    Domain::Hero::TypeSpecialAttack GetTargetingSpecialAttack() const override;
    bool IsTargetBlock(int blockType) const override;
    // A hero's special attack from its landing: the board turns, the monsters die, the board
    // shakes and is counted, and a battle still going divides its monsters. The attack does
    // nothing once the hero has no hit points left.
    void HeroFinishSpecialAttack();
    void ProcSpecialAttack() override;
    void MonsterDivision();
    // The roster's flag: the hero's attack makes Hard blocks instead of Ojama blocks.
    bool IsHeroAttackHard() const;
    // The dragon of a level-5 group (the hero field calls it): its animation, then every
    // Clay and Ojama block of the board erased and scored.
    void ExecuteProcDragon();
    // The skill runner's board-wide obstacle clear; bSelf scores the blocks erased.
    void ExecuteSkillEraseOjyamaBlock(bool bSelf);
    Puzzle::BlockLevel5DeleteAnim* GetBlockDeleteManager() const {
        return _blockDeleteManager.Get();
    }
    // --- Monster skills ---
    // A pressed skill button (or a dug skill block) starts the active skill of its level:
    // its effects are counted now and run on the second battle frame after the cut-in.
    void StartSkill(int skillNo) override;
    void StartSkill(int skillNo, int block, int blockPos) override;
    void SelectItem(int blockLevel) { StartSkill(blockLevel); }
    void BeginItemEffect(int level);
    int SkillBlockType() const { return _skillBlockType; }
    // The damage of the running skill's effect "7" against the current hero.
    void CaluculateSkillDamage(int& damage) const;
    void AddCountUseItem(int itemType);
    int UseItemCount(int itemType) const;
    EndlessSkill* GetEndlessSkill() const { return _endlessSkill.get(); }
    eng::ui::Sprite* MaskSprite() const { return _maskSprite.Get(); }

    // The passive skills of the five levels, registered as the battle begins; the skill
    // counters start from the registered first-turn rates.
    void StartPassiveSkill();
    void BeginPassiveSkill(int level);
    void BeginPassiveBlockFallExtension(int blockLevel);
    void BeginPassiveMonsterAttackPowerUp(int blockLevel);
    void BeginPassiveHeroDefenseDown(int blockLevel);
    void BeginPassiveMonsterDivision(int blockLevel);
    void BeginPassiveComboFever(int blockLevel);
    void BeginPassiveHeroWalkTime(int blockLevel);
    void BeginPassiveSkillTurn(int blockLevel);
    void BeginPassiveSkillLowerAttackFrequency(int blockLevel);
    // One icon for every passive effect of the party, in level and slot order, for the
    // passive-skill bar.
    struct PassiveIcon {
        std::string effectId;
        int level = 0;
        std::string icon;
    };
    const std::vector<PassiveIcon>& PassiveIcons() const { return _passiveIcons; }

    // The hero's status timer, in ms.
    void SetAbnormalTime(float time);
    bool HeroUpdateSleep(float elapsed);
    bool HeroUpdatePalsy(float elapsed);
    int HeroUpdatePoison(float elapsed);
    int PauseTime() const override { return _pauseTime; }
    int DeleteNutrientBlockCount() const { return _deleteNutrientBlockCount; }
    uint32_t MonsterNum() const { return _monsterNum; }

    // --- Leaving the battle ---
    // Each releases the battle's resources, sets the next screen's mode and loads it.
    void ProcClear() override;
    void ProcGameOver() override;
    void ProcExitGame() override;
    enum class ExitKind { Clear, GameOver, Exit };
    struct ExitFlags {
        bool gotoMaouRoom = false;
        bool gotoShop = false;
        int gotoShopMenuType = 0;
        bool retry = false;
        bool event = false;  // a guerrilla or hierarchy event battle
    };
    struct BattleExit {
        std::string scene;
        std::optional<DispMenuMode> menuMode;
        int shopType = 0;
        std::optional<DispDungeonMenuMode> dungeonMode;
        bool eventSelection = false;
    };
    static BattleExit ChooseExit(ExitKind kind, const ExitFlags& flags);

    // --- The hero clock ---
    int GetHeroTime() const;
    float GetLeftTime() const;
    float Time() const { return _time; }
    void SetTime(float time) { _time = time; }
    // The hero time in ms: the roster's time plus the flat and the share decoration bonus and
    // the passive walk time, the additions summed first, all in single precision, rounded up.
    static int SumHeroTime(int rosterMs, float decoFlat, float decoShare, int walkSeconds);
    // Remaining ms as minutes ":" seconds (two digits).
    static std::string TimeText(float leftMs);
    EndlessDungeon* GetDungeon() const { return _dungeon.get(); }
    DungeonMeter* GetDungeonMeter() const { return _dungeonMeter.Get(); }
    EndlessResult* GetResult() const { return _endlessResult.get(); }
    Puzzle::CautionMask* GetCaution() const { return _cautionMask.get(); }

    // --- The roster at the current hero (or the given index) ---
    int GetHeroIndex() const override { return _heroIndex; }
    Domain::Hero::HeroList* HeroList() const { return _heroList; }
    int GetHeroID(int index) const override;
    std::string GetHeroName() const;
    // The current hero's cut-in of that kind (his special attack or the boss's defeat),
    // when it may show.
    void DisplayHeroCutIn(bool isAttack);
    int GetHeroHitPoint() const override;
    int GetHeroHitPoint(int index) const;
    int GetHeroTurn() const override;
    int GetHeroTurn(int index) const;
    int GetHeroLevel() const;
    std::string GetHeroLevelName() const override;
    bool IsBoss() const { return _heroIndex == HERO_MAX_NUM; }
    std::string GetHeroComment() const;
    std::string GetHeroMsgDead() const;
    std::string GetHeroMsgFind() const;
    std::string GetMaouMsgStageStart() const;
    std::string GetMaouMsgBossStart() const;
    std::string GetMaouMsgBossDead() const;
    static int GetHiscore();

    // --- What the hero field and its hero report ---
    int GetHeroRarityType() const override;
    // Every hero but the stage's first speaks his comment, then waits.
    void HeroFinishMove() override;
    // The wait animation starts: the hero's waiting line.
    void HeroWaitToWalk() override;
    void HeroFinishSleep() override;
    void HeroFinishPalsy() override;
    void BeginHeroBonus() override;
    // The bones are shown: 500 and the time score of the whole seconds taken; the meter
    // lets the hero go and the next hero's sheets may load.
    void HeroIsDead() override;
    void SetPauseTimeMs(int ms) override { _pauseTime = ms; }
    bool IsInitHero() const override { return _isInitHero; }
    bool IsGameRunning() const override { return _state == PuzzleStateGame; }
    bool IsFieldPaused() const override { return _isPause || _isGamePause; }
    bool IsBoardMirror() const override { return isMirror; }

    // --- Flags the board, the tests and later parts read ---
    bool IsGameOver() const override { return _isGameOver; }
    // A loss from outside the game state (a full board, a special attack): acted on at the
    // next game-state frame.
    void SetGameOver() { _isGameOver = true; }
    bool IsClear() const { return _isClear; }
    bool IsStart() const { return _isStart; }
    bool IsSkipBoss() const { return _isSkipBoss; }
    bool IsCautionRunning() const { return _isCaution; }
    bool IsDefeatBoss() const { return _isDefeatBoss; }
    bool IsPauseTime() const { return _isPauseTime; }
    void SetPauseTime(bool pause) override { _isPauseTime = pause; }
    bool IsFeverPauseTime() const { return _isFeverPauseTime; }
    bool IsItemEffect() const { return _isItemEffect; }
    void SetItemEffectForTests(bool running) { _isItemEffect = running; }
    void SetGamePause(bool hold) { _isGamePause = hold; }
    bool IsLoadErrorShown() const { return _loadErrorShown; }
    // The advice window has no message (idle).
    bool IsAdviceClosed() const;
    // The advice speaks beside a lit block: the block's dig or slide closes it, not a touch.
    bool IsAdviceHeldByGuide() const { return _tutorialGuidedAdvice; }

    // --- The hero's fight: damage, statuses, the attack counter and its targets ---
    // A monster's damage per hit against the current hero, fixed at its birth.
    void CaluculateAttackDamage(int& damage, float& resist, int monsterId, int block) override;
    int GetHeroDefense() const;
    int GetHeroAttribute() const;
    float GetHeroResistFromType(int monsterClass) const;
    bool IsHeroSleepAllowed() const override;
    bool IsHeroPalsyAllowed() const override;
    bool IsHeroPoisonAllowed() const override;
    std::string GetHeroMsgSleep() const override;
    std::string GetHeroMsgPalsy() const override;
    std::string GetHeroMsgPoison() const override;
    std::string GetHeroMsgSkill() const;
    Puzzle::PuzzleBase* GetBoard() const override { return _puzzleBase.get(); }
    int GetMonsterId(int level) const override;
    int GetHeroSkill() const override;
    int GetHardBlockPattern() const override;
    int CountBlockingBlocks() override {
        CountOjamaBlock();
        return _ojamaNum;
    }
    bool IsMainTutorialRunning() const override;
    bool IsFirstTutorialBattle() const override;
    // A dig outside fever counts the hero's attack counter down; at 0 he attacks.
    void SetTouchCount(int num) override;
    bool IsHeroTargeting() const override { return _dungeon && _dungeon->IsHeroTargeting(); }
    void BeginTargetingSpecialAttack() override;
    void ChangeTargetingSpecialAttack(int interval) override;
    void StopTargetingSpecialAttack() override;
    void SetPreventAttackLabel(int count) override;
    // The level attack's marks on the blocks, with their rotation interval.
    int BlockTargetInterval() const { return _blockTargetInterval; }

    // --- The pause screen ---
    // The application going to the background (the task runner): after the main tutorial
    // it opens the pause in the game state.
    void SetPause(bool bVal) override;
    // The pause button and the back key: opens the pause once the hero has started, while
    // nothing holds the game.
    void OnPauseButton();
    // The back button or the back key on the open pause.
    void OnPauseCancelButton();
    void OnPauseCancel();
    // The panel is fully shown and no advice runs: the skill list takes taps only then.
    bool IsPauseWait() const override;
    // The skill list's detail card hides the pause's title, buttons and rows, and brings
    // them back.
    void ShowPauseButton(bool bVal) override;
    static constexpr int kExitConfirmTextId = 444;
    static constexpr float kExitConfirmDepth = 700;

    // --- Music: the stage, boss, caution, fever, time-limit and result music ---
    void PlayStartBGM();
    void PlayStageBGM();
    void PlayBossBGM();
    void PlayCautionBGM();
    void PlayFeverBGM();
    void PlayFeverEndBGM();
    void PlayTimeLimitBGM();
    void PlayClearBGM();
    void PlayGameOverBGM();
    // The files by the 0-based dungeon and stage numbers.
    static std::string StageBgmName(int dungeonNo);
    static std::string BossBgmName(int dungeonNo, int stageNo);
    static std::string ClearJingleName(int stageNo, int heroIndex);

    // --- The battle tutorial ---
    // The script of this battle: the main state it completes (3, 5, 11 or 15), 0 without one.
    int TutorialScriptId() const { return _tutorialBoardNo; }
    bool HasTutorialScript() const { return _tutorialBoardNo != 0; }
    // Fetches the next step's operations, run at the next step update; false once the
    // script has no further step.
    bool NextTutorialProgress();
    // Every frame after the state's own processing: runs the fetched step, or counts down
    // a running WaitTime.
    void UpdateTutorialProgress(float elapsedTime);
    // The result screen's holds on its level-up and captured-hero pages.
    bool IsTutorialResultMonsterLevelUpWait() const { return _isTutorialResultMonsterLevelUpWait; }
    bool IsTutorialResultHeroCatchWait() const { return _isTutorialResultHeroCatchWait; }
    void TutorialResultMonsterLevelUpNextProgress();
    void TutorialResultHeroCatchNextProgress();
    bool IsTutorialResultMonsterLevelUpNext() const { return _isTutorialResultMonsterLevelUpNext; }
    void SetTutorialResultMonsterLevelUpNext(bool on) { _isTutorialResultMonsterLevelUpNext = on; }
    bool IsTutorialResultHeroCatchNext() const { return _isTutorialResultHeroCatchNext; }
    void SetTutorialResultHeroCatchNext(bool on) { _isTutorialResultHeroCatchNext = on; }
    bool IsTutorialPauseTime() const { return _isTutorialPauseTime; }
    bool IsTutorialRestartWait() const { return _isTutorialRestartWait; }
    float TutorialWaitMillisecond() const { return _isTutorialWaitMillisecond; }
    bool HasPendingTutorialProgress() const { return _tutorialProgressDatas.has_value(); }

    // --- Called by the result screen when its score count-up has ended ---
    // The advice window moves in front of the result and shows the demon lord's word on a
    // clear (text 143 - rank) or on a loss (the time line 456 or 457, then the stage's
    // game-over line), each with "%d" as the power gained.
    void FinishResultEffect();
    void SetMaouLoseAdvice();

private:
    enum class PauseStat { PauseStatNone = 0, PauseStatExitPause = 1, PauseStatExitGame = 2 };

    template <class Inputs>
    void GatherHeroDefence(Inputs& in) const;

    // The first-creation cut-in of a newly born monster, holding the game while it shows
    // when it stops the game time.
    void ShowFirstCreateCutIn(int monsterId, int blockType);

    // Set-up steps.
    void InitDungeon();
    void InitTime();
    void InitResult();
    void InitItem();
    // The darkening mask under the full-screen effect layer, hidden until a skill starts.
    void LoadingItem();
    bool IsLoading() const;
    bool InitializeHero();

    // The state handlers.
    void StateInit();
    void StateStart();
    void StateStart2();
    void StateGame(float elapsed);
    void StateClear();
    void StateRestart();
    void StateGameOverInit();
    void StateGameOverInit2();
    void StateGameOver();
    void StateGameOverWait();
    void StateResult();
    void StateFinish();
    void StateTutorialWait(float elapsed);
    void StateTutorialMaouAdvice();
    void StateTutorialTipsDisplay(float elapsed);
    void StateTutorialProgressSending();
    // The script and the scripted blocks of the battle's next main state, when it has one.
    void SetupTutorialScript();
    // Runs one operation; answers what kind of end it gives its step.
    enum class TutorialStepEnd { Immediate, Wait, Guide };
    TutorialStepEnd RunTutorialOperation(const TutorialProgressData& data);
    // A block guide's end: the advice that named the block goes, and the script moves on.
    void EndTutorialBlockGuide();

    // The pause: the pause button in the game state, and the open pause's frame.
    void ProcPause();
    void UpdatePause(float elapsed);
    void ExitPauseConfirm(PuzzleMsgResult answer);
    void UpdateItemEffect(float elapsed);

    void PlayBgm(BGM_LIST slot, const std::string& file, bool loop);
    void StopMusic(float fade);
    void PlaySe(int index);
    void PlayVoice(int index);

    void BeginAdvice(const std::string& text);
    // The advice window in front of the result; false when there is nothing to show in.
    bool PrepareResultAdvice();
    void WriteHeroLabel();
    void WriteTimeLabel();
    void ShowLoadingCircle(bool show);
    void FadeIn();
    void FadeOut();
    // Hand the battle's figures to the result screen and send the report.
    void SetupResult();
    void SetupLoseResult();
    void SetupResultFigures(int rank, bool gameOver);

    Puzzle::PuzzleSerializeFieldManager* _puzzleSerializeFieldManager;
    std::unique_ptr<EndlessResult> _endlessResult;
    Domain::Hero::HeroList* _heroList = nullptr;
    int _heroWait;
    std::unique_ptr<AnimationProc> _heroWaitAnimationProc;
    void LeaveBattle(ExitKind kind);
    void _AllRelease();
    bool _isGameOver = false;
    int _ojamaNum = 0;
    Domain::Hero::TypeSpecialAttack _attackType = Domain::Hero::TypeSpAtk_Max;
    bool _isDefeatBoss = false;
    bool _isCaution = false;
    bool _isSkipBoss = false;
    bool _isPauseTime = false;
    bool _isFeverPauseTime = false;
    bool _isTutorialPauseTime = false;
    int _pauseTime = 0;
    bool _isPlayBgm = false;
    int _initHeroTurn = 0;
    bool _isUpdateHero = false;
    bool _isClear = false;
    bool _isStart = false;
    bool _isInitHero = false;
    bool _isItemEffect = false;
    bool _loadErrorShown = false;
    bool _leftAfterError = false;
    std::unique_ptr<EndlessDungeon> _dungeon;
    eng::Ref<DungeonMeter> _dungeonMeter;
    std::unique_ptr<Puzzle::CautionMask> _cautionMask;
    eng::Ref<eng::GameObject> _blockDeleteAnimObject;
    eng::Ref<Puzzle::BlockLevel5DeleteAnim> _blockDeleteManager;
    eng::Ref<Puzzle::PuzzleMonsterFirstCreateEffect> _holdingCutIn;
    eng::Ref<Puzzle::PuzzleHeroCutInEffect> _holdingHeroCutIn;
    PauseStat _updatePauseStat = PauseStat::PauseStatNone;
    TutorialManager* _tutorialManager = nullptr;
    int _tutorialBoardNo = 0;
    std::optional<std::vector<TutorialProgressData>> _tutorialProgressDatas;
    int _tutorialProgressStep = 0;
    float _isTutorialWaitMillisecond = 0;
    bool _isTutorialRestartWait = false;
    bool _isTutorialResultMonsterLevelUpWait = false;
    bool _isTutorialResultMonsterLevelUpNext = false;
    bool _isTutorialResultHeroCatchWait = false;
    bool _isTutorialResultHeroCatchNext = false;
    // The touch that closes the advice, seen once its last page shows.
    bool _tutorialAdviceTouched = false;
    // The advice of a step that also lights a block: it stays over the live board until the
    // lit block is dug or slid, which closes it.
    bool _tutorialGuidedAdvice = false;
    // The running step lights a block on the board.
    bool _tutorialStepLightsBlock = false;
    bool _tutorialTipsOpened = false;
    friend class EndlessSkill;
    std::unique_ptr<EndlessSkill> _endlessSkill;
    int _skillBlockType = 0;
    int _itemNo = -1;
    int _itemPhaseFrames = 0;
    eng::Ref<eng::ui::Sprite> _maskSprite;
    std::unique_ptr<AnimationProc> _maskAnimationProc;
    std::vector<PassiveIcon> _passiveIcons;
    std::array<int, kItemKinds> _useItemCount{};
    std::array<int, kItemKinds> _itemEffectCount{};
    int _blockTargetInterval = 30;
};

}  // namespace Qel::Battle
