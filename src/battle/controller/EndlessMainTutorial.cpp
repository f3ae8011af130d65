// The battle controller's side of the main tutorial's scripted battles: choosing the script,
// running its steps inside the state machine (locks, guides, advice, holds, fever), the
// four tutorial states, and the holds the script puts on the result screen.
#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "battle/controller/EndlessMain.h"
#include "core/scenes/InputManager.h"
#include "engine/Log.h"
#include "puzzle/board/PuzzleTutorialBlockDataManager.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "puzzle/ui/PuzzleFeverManager.h"
#include "puzzle/ui/PuzzleHeroGuagePanel.h"
#include "puzzle/ui/PuzzleSkill.h"
#include "puzzle/ui/PuzzleSkillUI.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialPanelManager.h"

namespace Qel::Battle {

namespace {

using Op = TutorialOperationType;

const char* Flag(bool on) {
    return on ? "True" : "False";
}

// A script row may carry fewer numbers than its operation reads, and the missing ones count as 0,
// so a flag left out reads as off. A BlockTouch row with Params {3, 4} gives block (3,4) and p2 =
// 0, which unlocks it.
int Param(const TutorialProgressData& data, size_t i) {
    return i < data.Params.size() ? data.Params[i] : 0;
}

// The whole step is searched, not just the entry being run, because an advice listed ahead of its
// guide must already know that a block will be lit. An empty step lights none.
bool LightsBlock(const std::vector<TutorialProgressData>& step) {
    return std::any_of(step.begin(), step.end(), [](const TutorialProgressData& data) {
        return data.OperationType == Op::BlockTouchGuide ||
               data.OperationType == Op::BlockSlideGuid;
    });
}

// These four states have a block script and a step list to load. For any other state
// SetupTutorialScript leaves the board number at 0.
bool IsScriptState(MainTutorialState state) {
    using S = MainTutorialState;
    return state == S::Puzzle01 || state == S::Puzzle02 || state == S::Puzzle03 ||
           state == S::Puzzle04;
}

}  // namespace

// Decides once per battle whether a script runs. _tutorialBoardNo stays 0 unless every check
// passes; otherwise it holds the numeric value of the puzzle state, which TipsDisplay later casts
// back to choose its panel. Block data and steps are loaded from the same state, so the board that
// is laid fits the operations that address its cells.
void EndlessMain::SetupTutorialScript() {
    _tutorialBoardNo = 0;
    auto& blocks = Puzzle::PuzzleTutorialBlockDataManager::Instance();
    // Whatever an earlier battle left never reaches this one.
    blocks.Clear();
    if (!_tutorialManager || _tutorialManager->IsEndMainTutorial()) return;
    const MainTutorialState next = _tutorialManager->GetMainStateNext();
    if (!IsScriptState(next) || !_tutorialManager->IsMainStateCheck(next)) return;
    _tutorialBoardNo = static_cast<int>(next);
    blocks.Initialize(_tutorialBoardNo);
    TutorialProgressManager::Instance().Initialize(next);
}

// Fetches the next step but does not run it: the list waits in _tutorialProgressDatas until
// UpdateTutorialProgress picks it up. Guides, the wait state and the result hooks all continue the
// script through here. False means that nothing new was stored.
bool EndlessMain::NextTutorialProgress() {
    if (!HasTutorialScript()) return false;
    TutorialProgressManager& steps = TutorialProgressManager::Instance();
    if (!steps.IsExistData()) return false;
    // The number and the list are both read before NextProgress moves the counter on, so
    // _tutorialProgressStep names the step that was fetched and not the one after it.
    const int step = steps.Progress();
    eng::Log::Info(fmt::format("===== チュートリアル進行度：{} =====", step));
    auto list = steps.GetProgressDatas();
    steps.NextProgress();
    // The counter has already moved here, so a step without a list is passed over and the next
    // call asks for the following one.
    if (!list) return false;
    _tutorialProgressDatas = std::move(list);
    _tutorialProgressStep = step;
    return true;
}

// Has two jobs, depending on whether a step is pending. With none it counts down a WaitTime
// started by an earlier step; with one it runs all of the step's operations in this call and then
// decides what will lead to the next step.
void EndlessMain::UpdateTutorialProgress(float elapsedTime) {
    if (!_tutorialProgressDatas) {
        if (_isTutorialWaitMillisecond > 0) {
            // A WaitTime of 500 with calls of 200 goes 300, 100, -100, and the third call leaves
            // for the wait state. From then on the outer test fails, so the change is made once.
            _isTutorialWaitMillisecond -= elapsedTime;
            if (_isTutorialWaitMillisecond < 0) {
                SetTutorialBackupState();
                ChangeState(PuzzleStateTutorialWait);
            }
        }
        return;
    }
    // A step that lights a block waits for the board to be laid and to take touches: until the
    // battle opens, the blocks wait above the board, outside its panel's clip, and the board
    // takes no touch, so a guide lit then is neither seen nor reachable.
    const bool lightsBlock = LightsBlock(*_tutorialProgressDatas);
    // Returning before the list is taken keeps the step pending, so it is tried again on the next
    // call with none of its operations run yet.
    if (lightsBlock && (!_puzzleBase || !_puzzleBase->IsEnable())) return;
    eng::Log::Info(fmt::format(
        "===== EndlessMain チュートリアル進行度：{} state = {} =====", _tutorialProgressStep,
        MainTutorialStateName(_tutorialManager ? _tutorialManager->GetMainState()
                                               : MainTutorialState::None)));
    // The list is taken first: a guide's action may fetch the next step while this one runs.
    std::vector<TutorialProgressData> list = std::move(*_tutorialProgressDatas);
    // Moving the vector out leaves the holder itself set. Without this reset the next call would
    // take the emptied list for another step, and a later reset would throw away a step fetched by
    // one of the operations below.
    _tutorialProgressDatas.reset();
    // Must be set before the loop, since MaouAdvice reads it to choose between the fixed window
    // over the live board and a state of its own.
    _tutorialStepLightsBlock = lightsBlock;
    _tutorialGuidedAdvice = false;
    // Advice and tips report Immediate but change the state themselves. Comparing with this copy
    // afterwards shows that the step already has something to carry it on.
    const PuzzleState before = _state;
    bool waits = false;
    bool guided = false;
    // A Wait or Guide result does not stop the loop: the remaining operations still run in the
    // same call, and the results only settle what happens after the step.
    for (const TutorialProgressData& data : list) {
        switch (RunTutorialOperation(data)) {
            case TutorialStepEnd::Wait:
                waits = true;
                break;
            case TutorialStepEnd::Guide:
                guided = true;
                break;
            case TutorialStepEnd::Immediate:
                break;
        }
    }
    // A step that nothing holds passes on by itself through the wait state. AllBlock with HeroMove
    // ends here, while adding a WaitTime leaves it to the timer, a guide leaves it to the guide's
    // callback, and the three flags leave it to the event they stand for. Changing state here in
    // those cases would fetch the next step too early.
    if (_state == before && !waits && !guided && !_isTutorialRestartWait &&
        !_isTutorialResultMonsterLevelUpWait && !_isTutorialResultHeroCatchWait) {
        SetTutorialBackupState();
        ChangeState(PuzzleStateTutorialWait);
    }
}

// Carries out one entry of a step and tells the caller what ends it: Wait for the timer, Guide for
// a callback, Immediate for the rest. Operations that hold the script through a flag or a state
// change also return Immediate, so UpdateTutorialProgress has to check those separately.
EndlessMain::TutorialStepEnd EndlessMain::RunTutorialOperation(const TutorialProgressData& data) {
    const int p0 = Param(data, 0);
    const int p1 = Param(data, 1);
    const int p2 = Param(data, 2);
    Puzzle::PuzzleBase* board = _puzzleBase.get();
    Puzzle::PuzzleSerializeFieldManager* registry = _puzzleSerializeFieldManager;
    auto log = [](const std::string& line) { eng::Log::Info(line); };
    switch (data.OperationType) {
        case Op::AllBlock:
            log(fmt::format("===== ブロック全ての操作ロック状態を変更：{} =====", Flag(p0 != 0)));
            if (board) board->SetBlockAllLock(p0 != 0);
            break;
        case Op::BlockTouch:
            log(fmt::format("===== 指定ブロック({},{})のタッチ操作ロック状態を変更：{} =====", p0,
                            p1, Flag(p2 != 0)));
            if (board) board->SetBlockTouchLock(p0, p1, p2 != 0);
            break;
        case Op::BlockSlide:
            log(fmt::format("===== 指定ブロック({},{})のスライド操作ロック状態を変更：{} =====", p0,
                            p1, Flag(p2 != 0)));
            if (board) board->SetBlockSlideLock(p0, p1, p2 != 0);
            break;
        case Op::HeroMove:
            log(fmt::format("===== 勇者の進行ロック状態を変更：{} =====", Flag(p0 != 0)));
            _isPauseTime = p0 != 0;
            _isTutorialPauseTime = p0 != 0;
            break;
        case Op::HeroAttack:
            break;
        case Op::WaitTime:
            log(fmt::format("===== 時間経過：{} =====", p0));
            // This only arms the timer. The countdown starts on a later call of
            // UpdateTutorialProgress, once no step is pending.
            _isTutorialWaitMillisecond = static_cast<float>(p0);
            return TutorialStepEnd::Wait;
        case Op::BlockShake:
            log(fmt::format("===== ブロック全ての落下ロック状態を変更：{} =====", Flag(p0 != 0)));
            if (board) board->SetBlockDropAllLock(p0 != 0);
            break;
        case Op::MonsterAttack:
            log(fmt::format("===== 魔物の攻撃ロック状態を変更：{} =====", Flag(p0 != 0)));
            // The script gives a lock and the dungeon takes a permission, so the flag is turned
            // round: p0 = 1 passes false.
            if (_dungeon) _dungeon->SetIsMonsterAttack(p0 == 0, false, false);
            break;
        case Op::OjamaBlock:
            log(fmt::format("===== 指定ブロック({},{})に勇者の攻撃によるターゲット予約 =====", p0,
                            p1));
            if (_dungeon)
                _dungeon->AddTargetingReserve(static_cast<float>(p0), static_cast<float>(p1));
            break;
        case Op::MaouAdvice: {
            log(fmt::format("===== 魔王様のアドバイス(textId：{}-faceType：{}) =====", p0, p1));
            // Beside a lit block the advice speaks over the live board, fixed so that touches
            // go to the block rather than turn its page; the guide's end closes it.
            if (PuzzleMessage* window = _messageWindow.Get()) {
                window->BeginMessage(Screen::Text(p0), p1, _tutorialStepLightsBlock, 30, false);
                if (_tutorialManager) _tutorialManager->SetMessageWinodow(window);
            }
            // Beside a guide the battle state is kept, so the board goes on working under the
            // window. The flag tells EndTutorialBlockGuide that there is a window to close.
            if (_tutorialStepLightsBlock) {
                _tutorialGuidedAdvice = true;
                break;
            }
            // Cleared so that a touch remembered from an earlier advice cannot end this one.
            _tutorialAdviceTouched = false;
            // The backup is taken while the battle state is still current, because
            // StateTutorialWait finally changes back to _tutorialBackupState.
            SetTutorialBackupState();
            ChangeState(PuzzleStateTutorialMaouAdvice);
            break;
        }
        case Op::BlockTouchGuide:
            log(fmt::format("===== 指定ブロック({},{})にタッチガイドを表示 =====", p0, p1));
            // The callback holds a bare this, so the controller has to outlive the guide on the
            // block. It is also what fetches the next step, as the Guide result keeps the caller
            // from doing so.
            if (board) board->SetBlockDisplayTouchGuid(p0, p1, [this] { EndTutorialBlockGuide(); });
            return TutorialStepEnd::Guide;
        case Op::BlockSlideGuid:
            log(fmt::format("===== 指定ブロック({},{})にスライドガイドを表示 =====", p0, p1));
            if (board) board->SetBlockDisplaySlideGuid(p0, p1, [this] { EndTutorialBlockGuide(); });
            return TutorialStepEnd::Guide;
        case Op::MeterGuide:
            log(fmt::format("===== メーターガイドの表示：{} =====", Flag(p0 != 0)));
            if (_dungeonMeter)
                _dungeonMeter->SetDisplayGuide(
                    p0 != 0, registry ? registry->GetTutorialMeterGuidTemplate() : nullptr);
            break;
        case Op::HeroHpGuide:
            log(fmt::format("===== 勇者のHPガイドの表示：{} =====", Flag(p0 != 0)));
            // The gauge can only be non-null when the registry is, which is why the registry is
            // used below without another test.
            if (Puzzle::PuzzleHeroGuagePanel* gauge =
                    registry ? registry->GetPuzzleHeroGuagePanel() : nullptr)
                gauge->SetDisplayGuid(p0 != 0, registry->GetTutorialHeroHpGuidTemplate());
            break;
        case Op::TipsDisplay: {
            const MainTutorialState script = static_cast<MainTutorialState>(_tutorialBoardNo);
            // Only Puzzle01 and Puzzle02 open a panel here. The state changes either way, so a
            // script with no panel still goes on through the tips state.
            _tutorialTipsOpened = false;
            if (_tutorialManager &&
                (script == MainTutorialState::Puzzle01 || script == MainTutorialState::Puzzle02)) {
                _tutorialManager->InitTutorialPanel(
                    registry ? registry->GetMenuInfoManager() : nullptr, TutorialType::MainTutorial,
                    script == MainTutorialState::Puzzle01 ? TutorialPanelType::MainPuzzle01
                                                          : TutorialPanelType::MainPuzzle02,
                    "UI Root/Camera");
                _tutorialTipsOpened = true;
            }
            SetTutorialBackupState();
            ChangeState(PuzzleStateTutorialTipsDisplay);
            break;
        }
        case Op::MonsterSkillAvailable:
            log(fmt::format("===== 魔物のスキルを使用可能にする Level：{} =====", p0));
            // Script levels count from 1 and the board's from 0, so level 1 becomes 0. A missing
            // parameter reads as 0 and falls outside the range, which leaves the board as it was.
            if (board && p0 >= 1 && p0 <= Puzzle::PuzzleBase::kBlockLevels)
                board->SetSkillBlockAppearCount(p0 - 1);
            break;
        case Op::MonsterSkillGuide: {
            log(fmt::format("===== 魔物のスキルガイドの表示 Level：{} =====", p0));
            Puzzle::PuzzleSkillUI* button =
                _puzzleSkill && p0 >= 1 ? _puzzleSkill->GetSkillUI(p0 - 1) : nullptr;
            // This guide fetches the next step directly instead of going through
            // EndTutorialBlockGuide, which is there to close an advice shown beside a lit block.
            if (button)
                button->SetDisplayGuid(
                    true, registry ? registry->GetTutorialMonsterSkillGuidTemplate() : nullptr,
                    [this] { NextTutorialProgress(); });
            return TutorialStepEnd::Guide;
        }
        case Op::WaitNextHero:
            log("===== 次の勇者がやってくるまで待つ =====");
            // The result is Immediate, so this flag alone keeps the end of UpdateTutorialProgress
            // from moving on at once.
            _isTutorialRestartWait = true;
            break;
        case Op::HeroAttackGuide:
            log("===== 勇者の攻撃ガイドの表示 =====");
            if (_dungeon)
                _dungeon->SetDisplayGuide(
                    p0 != 0, registry ? registry->GetTutorialHeroAttackGuidTemplate() : nullptr);
            break;
        case Op::FeverGaugeMAx:
            log("===== フィーバーゲージ MAX =====");
            if (_feverManager) _feverManager->SetGaugeMax();
            break;
        case Op::FeverGaugeGuide:
            log("===== フィーバーゲージガイドの表示 =====");
            if (_feverManager) _feverManager->SetDisplayGaugeGuide(p0 != 0);
            break;
        case Op::FeverLock:
            log("===== フィーバーのロック =====");
            if (_feverManager) _feverManager->SetFeverLock(p0 != 0);
            break;
        case Op::DropBlockAll:
            log("===== ブロック全てを落下 =====");
            if (board) board->DropBlock();
            break;
        case Op::ResultMonsterLevelUpWait:
            log("===== リザルト2(魔物のレベルアップ画面)まで待つ =====");
            // Holds the script until TutorialResultMonsterLevelUpNextProgress clears it. The
            // matching Next operation sets a different flag that does not hold the script, so its
            // step passes on normally.
            _isTutorialResultMonsterLevelUpWait = true;
            break;
        case Op::ResultMonsterLevelUpNext:
            log("===== リザルト2(魔物のレベルアップ画面)から次に進む =====");
            _isTutorialResultMonsterLevelUpNext = true;
            break;
        case Op::ResultHeroCatchWait:
            log("===== リザルト3(捕獲した勇者表示画面)まで待つ =====");
            _isTutorialResultHeroCatchWait = true;
            break;
        case Op::ResultHeroCatchNext:
            log("===== リザルト3(捕獲した勇者表示画面)から次に進む =====");
            _isTutorialResultHeroCatchNext = true;
            break;
        default:
            break;
    }
    return TutorialStepEnd::Immediate;
}

// Called when a touch or slide guide ends. A guide shown without advice goes straight to the next
// step; otherwise the window is released and closed first, so the next step does not begin under
// the old text.
void EndlessMain::EndTutorialBlockGuide() {
    if (_tutorialGuidedAdvice) {
        _tutorialGuidedAdvice = false;
        eng::Log::Info("===== ガイドのブロックで魔王様のアドバイスを閉じる =====");
        if (PuzzleMessage* window = _messageWindow.Get()) {
            window->Fixed = false;
            window->EndMessage();
        }
    }
    NextTutorialProgress();
}

void EndlessMain::TutorialResultMonsterLevelUpNextProgress() {
    // The flag has to go down before the script continues: UpdateTutorialProgress tests it after
    // every step, and left set it would keep each following step of plain operations from passing
    // on.
    _isTutorialResultMonsterLevelUpWait = false;
    NextTutorialProgress();
}

void EndlessMain::TutorialResultHeroCatchNextProgress() {
    _isTutorialResultHeroCatchWait = false;
    NextTutorialProgress();
}

// --- The tutorial states ---

void EndlessMain::StateTutorialWait(float elapsed) {
    // The time adds up over calls until it reaches the script's wait: with a wait of 500 and calls
    // of 200, the third call goes on at 600. It is then set to 0 so that the next wait starts
    // afresh.
    _tutorialElapsedTime += elapsed;
    if (_tutorialElapsedTime < TutorialProgressManager::Instance().GetProgressWait()) return;
    _tutorialElapsedTime = 0;
    // The interrupted state is restored first, then the next step is fetched; that step runs when
    // UpdateTutorialProgress is next called.
    ChangeState(_tutorialBackupState);
    NextTutorialProgress();
}

// Ends when three things hold: the last page is reached, a touch has ended on it, and the window
// has closed. The touch is remembered because it and the closing may fall in different frames.
// Touches on earlier pages do not count, and without a manager the page counts as the last.
void EndlessMain::StateTutorialMaouAdvice() {
    const bool lastPage = !_tutorialManager || _tutorialManager->ProcessMessage();
    const InputManager* input = InputManager::Instance();
    // The touch that closes the last page counts, though the window fades out after it.
    if (lastPage && input && input->IsTouch(TouchState::Ended)) _tutorialAdviceTouched = true;
    if (!lastPage || !_tutorialAdviceTouched || !IsAdviceClosed()) return;
    _tutorialAdviceTouched = false;
    if (_messageWindow) _messageWindow->Fixed = false;
    // No new backup is taken here. The one made when the advice opened still names the battle
    // state, and a fresh one would bring the wait state back to this advice.
    ChangeState(PuzzleStateTutorialWait);
}

void EndlessMain::StateTutorialTipsDisplay(float elapsed) {
    // A script without a help panel of its own passes straight on.
    if (_tutorialTipsOpened && _tutorialManager && !_tutorialManager->ProcessPanelManager(elapsed))
        return;
    _tutorialTipsOpened = false;
    if (_messageWindow) _messageWindow->Fixed = false;
    ChangeState(PuzzleStateTutorialWait);
}

void EndlessMain::StateTutorialProgressSending() {
    // Stays in this state, asking again on each call, until the tutorial update has ended; without
    // a manager there is nothing to wait for.
    if (_tutorialManager && !_tutorialManager->IsEndApiTutorialUpdate()) return;
    ChangeState(PuzzleStateFinish);
}

}  // namespace Qel::Battle
