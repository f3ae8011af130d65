// The stage selection's part of the main tutorial: which scripted table a visit plays, the
// step runner with its six operations (the demon lord's advice, the four pointers and the
// lit footer button) and the controller's tutorial states.
#include <fmt/format.h>

#include "core/libdef.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/InputManager.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "stage_select/Dungeon.h"
#include "stage_select/StageSelectShared.h"
#include "stage_select/WorldMapItem.h"
#include "stage_select/WorldMapManager.h"
#include "ui/BlurManager.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"

namespace Qel {

using namespace StageSelect;

namespace {

constexpr float kAdviceInterval = 30.f;
constexpr int kComposeAdvice = 1308;
// Shown in this order by the Init, FadeOut and ClickFadeIn steps of UpdateTutorialDarkStage.
constexpr int kDarkStageTexts[] = {1195, 1196, 1197};

// Without a tutorial manager the answer is None, which TableFor turns into no table.
MainTutorialState NextMainState() {
    TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial ? tutorial->GetMainStateNext() : MainTutorialState::None;
}

// The table a visit plays by the next main state; None for no table. The fade-in also
// chooses for the first visit, which the entry-mode path never reaches.
MainTutorialState TableFor(MainTutorialState next, bool fadeIn) {
    using S = MainTutorialState;
    // A selection state and the puzzle state of the same number share one table, so a visit with
    // Puzzle03 next plays the SelectDungeon03 table from its start. The three after states are
    // their own tables.
    switch (next) {
        case S::SelectDungeon01:
        case S::Puzzle01:
            return fadeIn ? S::SelectDungeon01 : S::None;
        case S::SelectDungeon02:
        case S::Puzzle02:
            return S::SelectDungeon02;
        case S::SelectDungeon03:
        case S::Puzzle03:
            return S::SelectDungeon03;
        case S::SelectDungeon04:
        case S::Puzzle04:
            return S::SelectDungeon04;
        case S::SelectDungeon02after:
        case S::SelectDungeon03after:
        case S::SelectDungeon04after:
            return next;
        default:
            return S::None;
    }
}

}  // namespace

// The table has to be set before the first step is asked for, since the step is drawn from it.
void Dungeon::StartTutorialTable(MainTutorialState table) {
    TutorialProgressManager::Instance().Initialize(table);
    NextTutorialProgress();
}

// Only loads a step. Its operations run when UpdateTutorialProgress next takes them, so this can
// be called from a guide's tap or from inside a running operation.
bool Dungeon::NextTutorialProgress() {
    return _tutorialProgressDatas.Next("Dungeon");
}

// The entry mode follows the next main state alone and is set before any table starts: the 02 pair
// enters as a new stage, the 04 pair at the top, and other states leave the mode as it was.
void Dungeon::ChooseTutorialOnFadeIn() {
    if (TutorialEnded()) return;
    const MainTutorialState next = NextMainState();
    if (next == MainTutorialState::SelectDungeon02 || next == MainTutorialState::Puzzle02)
        SetEntryMode(DispDungeonMenuMode::NewStage);
    if (next == MainTutorialState::SelectDungeon04 || next == MainTutorialState::Puzzle04)
        SetEntryMode(DispDungeonMenuMode::Top);
    const MainTutorialState table = TableFor(next, true);
    if (table != MainTutorialState::None) StartTutorialTable(table);
}

void Dungeon::ChooseTutorialOnEntryPath() {
    if (TutorialEnded()) return;
    const MainTutorialState next = NextMainState();
    // Compose has no table here. It gets a single line of advice, released from Fixed right after
    // it begins, and no step is loaded.
    if (next == MainTutorialState::Compose) {
        if (PuzzleMessage* advice = m_pAdviceWindow.Get()) {
            advice->BeginMessage(Screen::Text(kComposeAdvice), PuzzleMessage::FaceTypeMaou1, true,
                                 kAdviceInterval, false);
            advice->Fixed = false;
        }
        return;
    }
    const MainTutorialState table = TableFor(next, false);
    if (table != MainTutorialState::None) StartTutorialTable(table);
}

std::function<void()> Dungeon::TutorialStepAction() {
    // The guides keep this action beyond the call, so it holds a Ref and checks it when run. A tap
    // that arrives after the controller is gone does nothing.
    return [ref = eng::Ref<Dungeon>(this)] {
        if (Dungeon* self = ref.Get()) self->NextTutorialProgress();
    };
}

void Dungeon::UpdateTutorialProgress() {
    // Taken before it runs: an operation may load the next step.
    const auto operations = _tutorialProgressDatas.Take();
    if (!operations) return;
    const State before = m_eState;
    bool acted = false;
    // The call stands left of the ||, so each operation of the step runs even when an earlier one
    // has already acted.
    for (const TutorialProgressData& operation : *operations)
        acted = RunTutorialOperation(operation) || acted;
    // The wait is entered only if no operation changed the state and none reported acting. A
    // pointer guide reports true and leaves the state alone, so the selection stays usable until
    // its tap; the advice returns false but has moved to its own state, so it is not overwritten
    // here.
    if (m_eState == before && !acted) {
        // A step of another scene's operations only waits.
        _tutorialBackupStat = m_eState;
        m_eState = State::TutorialWait;
    }
}

// Returns true when the operation itself leads on, by a guide's tap or the footer button, so that
// the caller does not start the timed wait.
bool Dungeon::RunTutorialOperation(const TutorialProgressData& operation) {
    // A parameter the step does not carry reads as 0, which SayStepLine takes as no line to say.
    auto param = [&](size_t i) { return i < operation.Params.size() ? operation.Params[i] : 0; };
    using Op = TutorialOperationType;
    switch (operation.OperationType) {
        case Op::DungeonMaouAdvice: {
            eng::Log::Info(fmt::format(
                "===== 魔王様のアドバイス(textId：{}-faceType：{}) =====", param(0), param(1)));
            // The stage selection's own number for the shared advice; its end is waited for
            // in the selection's own advice state.
            static constexpr Screen::TutorialOperations::Row kShared[] = {
                {Op::DungeonMaouAdvice, Screen::TutorialOperations::Shared::Advice}};
            tutorialOps_.Run(kShared, operation, {m_pAdviceWindow.Get()});
            // The state is saved before it is replaced. UpdateTutorialMaouAdvice passes on to
            // TutorialWait, and UpdateTutorialWait then returns to the state saved here.
            _tutorialBackupStat = m_eState;
            m_eState = State::TutorialMaouAdvice;
            return false;
        }
        case Op::DungeonWorldGuide:
            eng::Log::Info("===== ワールド選択ガイドを表示 =====");
            if (WorldMapManager* map = m_pWorldMapMng.Get())
                map->DisplayTutorialGuide(TutorialStepAction());
            return true;
        case Op::DungeonSelectGuide:
            eng::Log::Info("===== ダンジョン選択ガイドを表示 =====");
            if (m_pDungeonMng) m_pDungeonMng->DisplayTutorialGuide(TutorialStepAction());
            SayStepLine(param(0));
            return true;
        case Op::DungeonStageGuide:
            eng::Log::Info("===== ステージ選択ガイドを表示 =====");
            if (m_pStageMng) m_pStageMng->DisplayTutorialGuide(TutorialStepAction());
            SayStepLine(param(0));
            return true;
        case Op::DungeonGoPuzzle: {
            eng::Log::Info("===== パズル開始ガイドを表示 =====");
            if (m_pPartyMng) m_pPartyMng->DisplayTutorialGuide(TutorialStepAction());
            // The party choice takes Go only with no advice up: the step line before goes.
            if (_stepLineShown) {
                // SayStepLine had fixed the window, so the flag is lifted before the message is
                // ended. An advice that was not put up as a step line is left alone.
                if (PuzzleMessage* advice = m_pAdviceWindow.Get()) {
                    advice->Fixed = false;
                    advice->EndMessage();
                }
                _stepLineShown = false;
            }
            TutorialManager* tutorial = TutorialManager::Instance();
            if (!tutorial || TutorialEnded()) return true;
            using S = MainTutorialState;
            // The main state is written only while a selection state is still the next one. With
            // Puzzle02 next, for example, the table is being played again and the main state stays
            // as it is.
            const S next = tutorial->GetMainStateNext();
            for (S heading :
                 {S::SelectDungeon01, S::SelectDungeon02, S::SelectDungeon03, S::SelectDungeon04})
                if (next == heading) {
                    tutorial->SetMainState(heading);
                    break;
                }
            return true;
        }
        case Op::DungeonGuideFooterMenuButton:
            eng::Log::Info("===== フッターメニューのHomeボタンを明るくする =====");
            // Kept in a member because UpdateTutorialPushFooterMenuButton compares later
            // selections with it.
            _footerMenuButtonType = static_cast<MenuButtonType>(param(0));
            if (MenuInfoManager* info = m_pMenuInfoManager.Get()) {
                info->ChangeMenuButtonOn(_footerMenuButtonType);
                info->SetLessonGlow(_footerMenuButtonType, true);
            }
            m_eState = State::TutorialPushFooterMenuButton;
            return true;
        default:
            return false;
    }
}

void Dungeon::SayStepLine(int textId) {
    // A guide step may name its own line (its first parameter): the advice of the step
    // before would otherwise stay on screen, pointing at what the player already chose.
    if (textId <= 0) return;
    PuzzleMessage* advice = m_pAdviceWindow.Get();
    if (!advice) return;
    // Said over the step at once, not typed out: the lists take no tap while a line types,
    // and the guide's own tap is what leads on.
    advice->BeginMessage(Screen::Text(textId), 0, true, kAdviceInterval, false);
    // Has to follow BeginMessage, as it completes the line that was just started.
    advice->ForceMessageSkip();
    // The line stays fixed through the guides that follow; the DungeonGoPuzzle operation looks at
    // _stepLineShown to release it.
    advice->Fixed = true;
    _stepLineShown = true;
}

// Adds up the update times until the step's wait is reached: at 16 ms an update, a wait of 500
// ends on the 32nd, at 512. The surplus is dropped, so the next wait counts from 0.
void Dungeon::UpdateTutorialWait(float ms) {
    _tutorialElapsedTime += ms;
    // A wait of 0 or less goes on at once.
    if (_tutorialElapsedTime < TutorialProgressManager::Instance().GetProgressWait()) return;
    _tutorialElapsedTime = 0.f;
    // The saved state comes back before the next step is loaded, so that step's operations start
    // from it and not from TutorialWait.
    m_eState = _tutorialBackupStat;
    NextTutorialProgress();
}

// Waits for the last message, then takes one of two ways into TutorialWait. Without
// messageEndDelete the window stays up, fixed, and the wait starts at once; with it the player has
// to lift a touch first, and the window is closed.
void Dungeon::UpdateTutorialMaouAdvice() {
    TutorialManager* tutorial = TutorialManager::Instance();
    PuzzleMessage* advice = m_pAdviceWindow.Get();
    if (tutorial && !tutorial->ProcessMessage()) return;
    if (advice && !advice->IsLastMessage()) return;
    if (!tutorialOps_.messageEndDelete) {
        m_eState = State::TutorialWait;
        if (advice) advice->Fixed = true;
        return;
    }
    InputManager* input = InputManager::Instance();
    if (!input || !input->IsTouch(TouchState::Ended)) return;
    m_eState = State::TutorialWait;
    if (advice) {
        advice->Fixed = false;
        advice->EndMessage();
    }
}

// The selection is cleared before it is compared, so a press of another footer button is swallowed
// and the state goes on waiting for the lit one.
void Dungeon::UpdateTutorialPushFooterMenuButton() {
    const MenuButtonType selected = SelectedButton();
    if (selected == MenuButtonType::None) return;
    ResetSelection();
    if (selected != _footerMenuButtonType) return;
    StopMusic(kMusicStopSeconds);
    PlaySe(SE_PUZZLE::SE_MENU_OK);
    TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial) return;
    // The main state moves on before the report is sent, so the report goes out with the new
    // progress already set.
    tutorial->SetMainStateNext();
    // A failed report runs no action: the state stays and the error dialog offers its retry.
    tutorial->SendTutorialUpdate(TutorialType::MainTutorial, [ref = eng::Ref<Dungeon>(this)] {
        if (Dungeon* self = ref.Get()) self->m_eState = State::TutorialWaitSendTutorialProgress;
    });
}

void Dungeon::UpdateTutorialWaitSendTutorialProgress() {
    TutorialManager* tutorial = TutorialManager::Instance();
    // Stays in this state until the manager says the update call has ended, so the scene is not
    // left in the middle of it. Without a manager it leaves at once.
    if (tutorial && !tutorial->IsEndApiTutorialUpdate()) return;
    // The tutorial goes on in the home's mine.
    Leave(EndType::GotoMainMenu, false);
}

// --- The dark-stage tutorial ---

bool Dungeon::IsDarkStageTutorialDue() const {
    // Goes by the flag in the land list answer and needs no local start mark, whereas
    // SetTutorialDarkStage ignores that flag and asks for SubDarkStageStart. Both turn false once
    // SubDarkStageEnd is set.
    TutorialManager* tutorial = TutorialManager::Instance();
    const auto& lands = _dungeonLandListApiResponse;
    return tutorial && lands && lands->subtutorialinfo && lands->IsDarkStageVisible() &&
           lands->subtutorialinfo->IsSubTutorialFlag() &&
           !tutorial->IsSubState(TutorialType::SubDarkStageEnd);
}

void Dungeon::SetTutorialDarkStage() {
    TutorialManager* tutorial = TutorialManager::Instance();
    const auto& lands = _dungeonLandListApiResponse;
    m_bTutorialDarkStage = tutorial && lands && lands->IsDarkStageVisible() &&
                           tutorial->IsSubState(TutorialType::SubDarkStageStart) &&
                           !tutorial->IsSubState(TutorialType::SubDarkStageEnd);
}

// While the tutorial is pending the selection is dropped on each call, even when the answer is
// still false because the stage list is animating. With isAnimCheck and no stage list the answer
// stays false.
bool Dungeon::CheckTutorialDarkStage(bool isAnimCheck) {
    if (!m_bTutorialDarkStage) return false;
    ResetSelection();
    return !isAnimCheck || (m_pStageMng && m_pStageMng->IsAnimeEnd());
}

void Dungeon::MoveTutorialDarkStage() {
    if (m_pStageMng) m_pStageMng->Reset();
    m_eStateBack = m_eState;
    m_eState = State::TutorialDarkStage;
    // Init makes the next UpdateTutorialDarkStage start the sequence from its first message.
    m_eDarkStage = DarkStageState::Init;
}

void Dungeon::BeginDarkStageMessage(int textId) {
    // Without a window nothing is said. UpdateTutorialDarkStage then counts the message as ended,
    // so the sequence still runs through.
    if (PuzzleMessage* advice = m_pAdviceWindow.Get())
        advice->BeginMessage(Screen::Text(textId), PuzzleMessage::FaceTypeMaou1, false,
                             kAdviceInterval, false);
}

// Moves through the sequence by at most one step per call: three messages, with the fade to the
// map after the first and a scripted tile click after each of the other two. The player's
// selections are discarded throughout, so nothing else can be opened meanwhile.
void Dungeon::UpdateTutorialDarkStage() {
    ResetSelection();
    PuzzleMessage* advice = m_pAdviceWindow.Get();
    WorldMapManager* map = m_pWorldMapMng.Get();
    // Read before the switch, so a message begun in this call is tested in the next one at the
    // earliest.
    const bool messageEnded = !advice || advice->IsEndMessageWindow();
    const bool flipping = map && map->IsRotation();
    using D = DarkStageState;
    switch (m_eDarkStage) {
        case D::Init:
            if (advice) {
                advice->Initialize(PuzzleMessage::WindowTypeGame);
                BeginDarkStageMessage(kDarkStageTexts[0]);
                advice->SetContinual(true);
            }
            if (m_pStageMng) m_pStageMng->StopUpdate();
            // Escape stays off from here until ClickFadeOut turns it on again. A new way out of
            // the sequence has to restore it too.
            if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
                escape->SetEnableEscape(false);
            m_eDarkStage = D::First;
            break;
        case D::First:
            if (!messageEnded) break;
            if (m_pStageMng) m_pStageMng->FadeOut();
            if (BlurManager* blur = BlurManager::Instance()) blur->BlurFadeOut(libdef::FADE_TIME);
            if (map) {
                if (WorldMapItem* tile = map->GetSelectWorldMapItem()) tile->StartNotSelectAnim();
                map->Reset();
                // Switched back in ClickFadeOut, so the map is in this mode only while the
                // sequence runs.
                map->SetTutorialDarkDungeon(true);
            }
            if (eng::ui::Label* name = m_pStageNameLabel.Get()) name->SetAlpha(0.f);
            m_eDarkStage = D::FadeOut;
            break;
        case D::FadeOut: {
            BlurManager* blur = BlurManager::Instance();
            // Both the stage list's fade and the blur have to finish before the second message. A
            // missing list or blur manager counts as finished.
            if ((m_pStageMng && !m_pStageMng->IsFadeEnd()) || (blur && !blur->IsBlurAnimEnd()))
                break;
            BeginDarkStageMessage(kDarkStageTexts[1]);
            m_eDarkStage = D::Second;
            break;
        }
        case D::Second:
            if (!messageEnded) break;
            if (map) map->TutorialDarkStageClick();
            m_eDarkStage = D::ClickFadeIn;
            break;
        case D::ClickFadeIn:
            // Waits until the flip from the scripted click is over, so the third message does not
            // begin over a turning tile. Without a map there is nothing to wait for.
            if (flipping) break;
            BeginDarkStageMessage(kDarkStageTexts[2]);
            m_eDarkStage = D::Third;
            break;
        case D::Third:
            if (!messageEnded) break;
            if (map) map->TutorialDarkStageClick();
            m_eDarkStage = D::ClickFadeOut;
            break;
        case D::ClickFadeOut: {
            if (flipping) break;
            // The end is reported after the start, from the start's answer, so the server
            // never holds the end without the start.
            if (TutorialManager* tutorial = TutorialManager::Instance()) {
                // The answer may come much later, so the callback captures nothing and asks for
                // the manager again.
                tutorial->SendTutorialUpdate(TutorialType::SubDarkStageStart, [] {
                    if (TutorialManager* t = TutorialManager::Instance())
                        t->SendTutorialUpdate(TutorialType::SubDarkStageEnd, nullptr);
                });
                // Set at once and not in the callback: the checks for this tutorial test this sub
                // state, so it is not started again while the reports are under way.
                tutorial->SetSubState(TutorialType::SubDarkStageEnd, true);
            }
            if (map) map->SetTutorialDarkDungeon(false);
            // Goes on at the map and not at the state saved in m_eStateBack, as the stage list was
            // faded out in the First step.
            m_eState = State::WorldMap;
            m_bTutorialDarkStage = false;
            if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
                escape->SetEnableEscape(true);
            m_eDarkStage = D::End;
            break;
        }
        case D::None:
        case D::End:
            break;
    }
}

}  // namespace Qel
