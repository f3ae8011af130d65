// The pause screen of the battle: opened by the pause button, the back key or the
// application going to the background; while it is open the hero clock and the fever timer
// stand (the battle's frame runs only this step) and the board is hidden. Its return button
// asks first, then covers the screen and leaves the battle.
#include <fmt/format.h>

#include "battle/controller/BattleDebugMenu.h"
#include "battle/controller/EndlessMain.h"
#include "core/libdef.h"
#include "core/notifications/AppLogManager.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/scenes/FadeTask.h"
#include "core/sound/SoundManager.h"
#include "engine/Log.h"
#include "puzzle/PuzzleStartData.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "puzzle/ui/PuzzleFeverManager.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"

namespace Qel::Battle {

namespace {
// Enabled buttons report their presses; disabled ones hide and take no touch.
void EnableButton(PuzzleButton* button, bool enable) {
    if (!button) return;
    button->Init(enable);
    button->setEnable(enable);
    button->Reset();
}
void ResetButton(PuzzleButton* button) {
    if (button) button->Reset();
}
bool Pressed(PuzzleButton* button) {
    return button && button->Process() == ButtonState::ButtonStateOK;
}
}  // namespace

void EndlessMain::SetPause(bool bVal) {
    if (_tutorialManager && !_tutorialManager->IsEndMainTutorial()) return;
    m_bPause = bVal;
    if (_state == PuzzleStateGame) ProcPause();
}

void EndlessMain::ProcPause() {
    if (_isPause || _isGamePause) return;
    bool open = m_bPause;
    if (_pauseButton && _pauseButton->gameObject()->ActiveInHierarchy() &&
        _pauseButton->Process() == ButtonState::ButtonStateOK) {
        _pauseButton->Reset();
        open = true;
    }
    if (open) OnPauseButton();
}

void EndlessMain::OnPauseButton() {
    // The back key's standing callback may fire at any time: only a started hero on a board
    // in play is paused.
    if (!_isStart || _isPause || _isGamePause || _state != PuzzleStateGame ||
        _dungeon->IsGaugeHpZero() || _isGameOver)
        return;
    _isPause = true;
    _updatePauseStat = PauseStat::PauseStatNone;
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
        escape->EntryClickCallback([this] { OnPauseCancelButton(); });
    if (_pauseAnim) {
        _pauseAnim->SetFrame(0, 0.f, libdef::FPS);
        _pauseAnim->SetFrame(1, 1.f, libdef::FPS);
        _pauseAnim->Reset();
    }
    if (_pauseSpriteAnim) {
        _pauseSpriteAnim->SetFrame(0, 0.f, libdef::FPS);
        _pauseSpriteAnim->SetFrame(1, 1.f, libdef::FPS);
        _pauseSpriteAnim->SetFrame(2, 0.f, libdef::FPS);
        _pauseSpriteAnim->Reset();
    }
    if (_pausePanel) {
        _pausePanel->gameObject()->SetActive(true);
        _pausePanel->SetAlpha(0.f);
    }
    if (_pauseButton) {
        _pauseButton->Reset();
        _pauseButton->Init(false);
    }
    if (_puzzleBase) _puzzleBase->SetDisp(false);
    _dungeon->AnimationStop();
    if (_feverManager) _feverManager->SetFeverTimeStop(true);
    PlaySe(static_cast<int>(SE_PUZZLE::SE_MENU_OK));
    eng::Log::Info("EndlessMain: pause opened");
}

void EndlessMain::UpdatePause(float elapsed) {
    _updatePauseStat = PauseStat::PauseStatNone;
    if (_messageWindow) _messageWindow->Process(elapsed);
    if (_pauseSkillListUI) _pauseSkillListUI->Process(elapsed);
    PuzzleButton* const buttons[] = {_titleButton.Get(), _backButton.Get(), _debugMenuButton.Get()};
    if (_pauseSkillListUI && !_pauseSkillListUI->IsSkillList()) {
        for (PuzzleButton* button : buttons) ResetButton(button);
        // A debug build's option list shows its choices afresh whenever it could be opened.
        if (BattleDebugMenu* debug = _puzzleSerializeFieldManager
                                         ? _puzzleSerializeFieldManager->GetDebugMenuManager()
                                         : nullptr)
            debug->Reset();
        return;
    }
    FadeTask* fade = FadeTask::Instance();
    if (!fade || fade->isShow()) {
        // The debug button opens nothing yet: it is only kept from taking a press.
        const bool title = Pressed(_titleButton.Get());
        const bool back = Pressed(_backButton.Get());
        const bool ready = IsPauseWait();
        if (!ready)
            for (PuzzleButton* button : buttons) ResetButton(button);
        if (_pauseAnim) {
            _pauseAnim->Process();
            if (_pausePanel) _pausePanel->SetAlpha(_pauseAnim->GetNowValue());
        }
        if (_pauseSpriteAnim) {
            _pauseSpriteAnim->Process();
            if (_pauseSprite) _pauseSprite->SetAlpha(_pauseSpriteAnim->GetNowValue());
        }
        const bool adviceRuns = _messageWindow && _messageWindow->IsProcess();
        if (ready && back) {
            OnPauseCancelButton();
        } else if (ready && title && !adviceRuns) {
            PlaySe(static_cast<int>(SE_PUZZLE::SE_MENU_OK));
            if (_messageWindow) {
                _messageWindow->BeginConfirm(Screen::Text(kExitConfirmTextId),
                                             PuzzleMessage::FaceTypeMaou1, false, 30, false);
                _messageWindow->SetDepth(kExitConfirmDepth);
            }
            for (PuzzleButton* button : buttons) EnableButton(button, false);
            if (_pauseSkillListUI) _pauseSkillListUI->SetDisp(false);
        }
        if (_messageWindow) ExitPauseConfirm(_messageWindow->GetResult());
        if (_updatePauseStat == PauseStat::PauseStatExitGame) {
            StopMusic(1);
            if (fade)
                fade->fadeout(kFadeMs, nullptr);
            else
                ProcExitGame();
        } else if (_updatePauseStat == PauseStat::PauseStatExitPause) {
            OnPauseCancel();
        }
    } else if (fade->isHide()) {
        _isFinish = true;
        ProcExitGame();
    }
}

void EndlessMain::ExitPauseConfirm(PuzzleMsgResult answer) {
    if (answer == PuzzleMsgResult_No) {
        for (PuzzleButton* button : {_titleButton.Get(), _backButton.Get()})
            EnableButton(button, true);
        // The debug button comes back only where the debug tools made it and it was shown.
        if (_debugMenuButton && _debugMenuButton->gameObject()->ActiveSelf())
            EnableButton(_debugMenuButton.Get(), true);
        _messageWindow->EndMessage();
        _messageWindow->ResetResult();
        if (_pauseSkillListUI) _pauseSkillListUI->SetDisp(true);
        // The question took the back key while it was open; it closes the pause again.
        if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
            escape->EntryClickCallback([this] { OnPauseCancelButton(); });
        PlaySe(static_cast<int>(SE_PUZZLE::SE_MENU_CANCEL));
    } else if (answer == PuzzleMsgResult_Yes) {
        PlaySe(static_cast<int>(SE_PUZZLE::SE_MENU_OK));
        _updatePauseStat = PauseStat::PauseStatExitGame;
        _messageWindow->EndMessage();
        _messageWindow->ResetResult();
        if (AppLogManager* log = AppLogManager::Instance())
            log->SendGameEnd(
                AppLogGameID::Puzzle,
                PuzzleStartData::s_difficulty != 0 ? AppLogModeType::Hard : AppLogModeType::Normal,
                AppLogGameReasonID::GamePauseEnd, static_cast<int>(_totaltime / 1000), false,
                std::to_string(PuzzleStartData::StageNo));
    }
}

void EndlessMain::OnPauseCancelButton() {
    FadeTask* fade = FadeTask::Instance();
    if (fade && !fade->isShow()) return;
    ResetButton(_backButton.Get());
    ResetButton(_titleButton.Get());
    if (_messageWindow && _messageWindow->IsProcess()) return;
    _updatePauseStat = PauseStat::PauseStatExitPause;
    OnPauseCancel();
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
        escape->EntryClickCallback([this] { OnPauseButton(); });
}

void EndlessMain::OnPauseCancel() {
    if (!_isPause) return;
    PlaySe(static_cast<int>(SE_PUZZLE::SE_MENU_CANCEL));
    _isPause = false;
    // Closed, the panel's buttons and rows must not catch the board's touches.
    if (_pausePanel) {
        _pausePanel->SetAlpha(0.f);
        _pausePanel->gameObject()->SetActive(false);
    }
    if (_pauseButton) {
        _pauseButton->Reset();
        _pauseButton->Init(true);
    }
    ResetButton(_backButton.Get());
    ResetButton(_titleButton.Get());
    if (_puzzleBase) _puzzleBase->SetDisp(true);
    _dungeon->AnimationStart();
    if (_feverManager) _feverManager->SetFeverTimeStop(false);
    eng::Log::Info("EndlessMain: pause closed");
}

bool EndlessMain::IsPauseWait() const {
    if (!_isPause && !_isGamePause) return false;
    if (_messageWindow && _messageWindow->IsProcess()) return false;
    return _pausePanel && _pausePanel->Alpha() == 1.f;
}

void EndlessMain::ShowPauseButton(bool bVal) {
    if (_pauseSprite) _pauseSprite->gameObject()->SetActive(bVal);
    for (PuzzleButton* button : {_backButton.Get(), _titleButton.Get()}) EnableButton(button, bVal);
    if (_debugMenuButton && _debugMenuButton->gameObject()->ActiveSelf())
        EnableButton(_debugMenuButton.Get(), bVal);
    if (_pauseSkillListUI) _pauseSkillListUI->SetLevelListDisp(bVal);
}

}  // namespace Qel::Battle
