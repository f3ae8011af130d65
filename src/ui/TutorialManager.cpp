/*
 * Keeps the player's place in the tutorial and passes it on. The main stage moves forward through
 * ApplyForward, which copies it to the client's player info and reports a step; finished
 * sub-tutorials are flags in a list. SendTutorialUpdate saves progress to the server, with a
 * sequence number to tell the newest send from older ones. For a lesson panel, InitTutorialPanel
 * opens it and the caller polls ProcessPanelManager until it returns true.
 */
#include "ui/TutorialManager.h"

#include <array>

#include "api/ApiController.h"
#include "api/messages/AccountMessages.h"
#include "api/records/LoginUserInfo.h"
#include "core/CoreHooks.h"
#include "core/SingletonComponent.h"
#include "core/notifications/AppLogManager.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "ui/PuzzleMessage.h"
#include "ui/TutorialPanelManager.h"

namespace Qel {

namespace {

// Indexed by the value of MainTutorialState, so the order must match the enum and a new stage
// needs its name at the same place.
constexpr std::array<std::string_view, 20> kStateNames = {
    "None",
    "MaouTalk",
    "SelectDungeon01",
    "Puzzle01",
    "SelectDungeon02",
    "Puzzle02",
    "SelectDungeon02after",
    "Compose",
    "Evolve",
    "Dig",
    "SelectDungeon03",
    "Puzzle03",
    "SelectDungeon03after",
    "RecipeBook",
    "SelectDungeon04",
    "Puzzle04",
    "SelectDungeon04after",
    "DigUsingRecipe",
    "Gacha",
    "MainTutorialEnd",
};

// One cached reference shared by Instance and the back key hook; the two differ only in what they
// log when no manager is found.
eng::Ref<TutorialManager>& Slot() {
    static eng::Ref<TutorialManager> slot;
    return slot;
}

}  // namespace

std::string_view MainTutorialStateName(MainTutorialState state) {
    const int v = static_cast<int>(state);
    return v >= 0 && v < static_cast<int>(kStateNames.size()) ? kStateNames[static_cast<size_t>(v)]
                                                              : std::string_view();
}

TutorialManager* TutorialManager::Instance() {
    return FindInstance(Slot(), "TutorialManager", MissingInstanceLog::Info);
}

// A scene without a manager counts as finished, so nothing waits on a tutorial that is not there.
bool TutorialManager::MainTutorialOver() {
    const TutorialManager* tutorial = Instance();
    return !tutorial || tutorial->IsEndMainTutorial();
}

void TutorialManager::InstallHooks() {
    CoreHooks::Get().isEndMainTutorial = []() -> std::optional<bool> {
        // Asked every frame by the back key: a missing manager is an answer, not an error.
        TutorialManager* t = FindInstance(Slot(), "TutorialManager", MissingInstanceLog::None);
        // Three answers are possible: empty for no manager, false while the tutorial runs, true
        // once it has ended.
        if (!t) return std::nullopt;
        return t->IsEndMainTutorial();
    };
}

// From the end there is no next stage, and None stands for that.
MainTutorialState TutorialManager::GetMainStateNext() const {
    if (m_eMainState >= MainTutorialState::MainTutorialEnd) return MainTutorialState::None;
    return static_cast<MainTutorialState>(static_cast<int>(m_eMainState) + 1);
}

// True only for the stage directly after the current one: at Compose, Evolve passes, but Dig and
// Compose itself do not.
bool TutorialManager::IsMainStateCheck(MainTutorialState eState) const {
    return static_cast<int>(eState) == static_cast<int>(m_eMainState) + 1;
}

// May jump over several stages at once; a stage behind the current one is logged here and then
// ignored.
void TutorialManager::SetMainState(MainTutorialState eState) {
    eng::Log::Info(
        "!!! SetMainState: m_eMainState = " + std::string(MainTutorialStateName(m_eMainState)) +
        " eState = " + std::string(MainTutorialStateName(eState)));
    ApplyForward(eState);
}

void TutorialManager::SetMainStateNext() {
    eng::Log::Info("!!! SetMainStateNext : m_eMainState = " +
                   std::string(MainTutorialStateName(m_eMainState)));
    // Gacha is the last stage with a successor, so at MainTutorialEnd this only logs.
    if (m_eMainState <= MainTutorialState::Gacha)
        ApplyForward(static_cast<MainTutorialState>(static_cast<int>(m_eMainState) + 1));
}

// At Compose, a call with Puzzle02 changes nothing. A call with Compose itself is accepted, and
// its step is reported again.
void TutorialManager::ApplyForward(MainTutorialState eState) {
    // A value past the end is no stage of the tutorial: taking it would lock free play out.
    if (eState < m_eMainState || eState > MainTutorialState::MainTutorialEnd) return;
    m_eMainState = eState;
    // Done before the return for the end stage, so that the end also reaches the player info.
    CarryToPlayerInfo(eState);
    if (eState == MainTutorialState::MainTutorialEnd) return;
    // The report names the stage now ahead, not the one just reached: entering Gacha, index 18,
    // sends step 19, "MainTutorialEnd". The end itself has nothing ahead and sends none.
    const int step = static_cast<int>(eState) + 1;
    // A sink, when set, receives the step number in place of the app log.
    if (stepSink_) {
        stepSink_(step);
    } else if (auto* log = eng::FindObjectOfType<AppLogManager>()) {
        log->SendTutorialStep(
            step, std::string(MainTutorialStateName(static_cast<MainTutorialState>(step))));
    }
}

void TutorialManager::CarryToPlayerInfo(MainTutorialState eState) {
    // Each scene starts its own manager from the player status the client holds, and a state
    // reached on the way (the home's Dungeon lesson, the stage selection's Go) is ahead of
    // what the server was told: without it the next scene would play the lesson before.
    GlobalVariable* global = GlobalVariable::Instance();
    if (!global || !global->GetLoginUserInfo()) return;
    // Works on a copy and stores it back whole, so the other login fields keep their values.
    API::ResponseParam::LoginUserInfo info = *global->GetLoginUserInfo();
    // A missing state counts as -1, so even None is written over it. An equal or later state
    // stays, which keeps this from moving the player info back.
    if (info.GetMainTutorialState().value_or(-1) >= static_cast<int>(eState)) return;
    info.maintutorial = std::to_string(static_cast<int>(eState));
    global->SetLoginUserInfo(std::move(info));
}

void TutorialManager::SetSubState(TutorialType eType, bool bFlag) {
    const int t = static_cast<int>(eType);
    if (t <= 0) return;
    // Types start at 1 and the list at 0: type 3 uses index 2, growing an empty list to three
    // entries with the first two false.
    const auto index = static_cast<size_t>(t - 1);
    if (index >= m_pSubStateList.size()) m_pSubStateList.resize(index + 1, false);
    m_pSubStateList[index] = bFlag;
}

bool TutorialManager::IsSubState(TutorialType eType) const {
    const int t = static_cast<int>(eType);
    if (t <= 0) return false;
    const auto index = static_cast<size_t>(t - 1);
    // A type past the end of the list was never set and reads as not done.
    return index < m_pSubStateList.size() && m_pSubStateList[index];
}

// The two parts stand apart: a bad main state is logged and skipped, yet the sub-tutorial list is
// still taken. A valid main state that is behind the one reached here is ignored by SetMainState.
void TutorialManager::ApplyPlayerInfo(const API::ResponseParam::LoginUserInfo& info) {
    const std::optional<int> main = info.GetMainTutorialState();
    if (!main || *main < 0 || *main > static_cast<int>(MainTutorialState::MainTutorialEnd)) {
        // The state only moves forward, so keeping the one reached is always safe.
        eng::Log::Warning("TutorialManager: maintutorial is not a tutorial state; kept " +
                          std::string(MainTutorialStateName(m_eMainState)));
    } else {
        SetMainState(static_cast<MainTutorialState>(*main));
    }
    SetSubStateList(info.GetSubTutorialState());
}

void TutorialManager::SendTutorialUpdate(TutorialType eType, Callback saveEndCallBack) {
    SendTutorialUpdate(eType, m_eMainState, std::move(saveEndCallBack));
}

void TutorialManager::SendTutorialUpdate(TutorialType eType, MainTutorialState mainState,
                                         Callback saveEndCallBack) {
    using API::Request::Account::TutorialUpdateRequestParam;
    // There is room for one callback, so a new send replaces the one still waiting from an earlier
    // send.
    _saveEndCallback = std::move(saveEndCallBack);
    // A main save carries the stage number; a sub save carries only the type's number, and
    // mainState goes unused.
    const TutorialUpdateRequestParam param =
        eType == TutorialType::MainTutorial
            ? TutorialUpdateRequestParam::Main(static_cast<int>(mainState))
            : TutorialUpdateRequestParam::Sub(static_cast<int>(eType));
    _isEndApiTutorialUpdate = false;
    // Both lambdas keep this number. If send 2 starts before send 1 is answered, the answer to 1
    // finds sendSeq_ at 2 and is ignored.
    const uint64_t seq = ++sendSeq_;
    using API::Controller::ApiController;
    constexpr auto kKind = ApiKind::No::TutorialUpdate;
    // An answer can arrive after the manager is gone, so the callbacks go through a Ref.
    eng::Ref<TutorialManager> self(this);
    auto onAnswer = [self, seq](API::Response::ResultBase&) {
        if (TutorialManager* t = self.Get()) t->EndApiTutorialUpdate(seq, true);
    };
    auto onFailure = [self, seq] {
        if (TutorialManager* t = self.Get()) t->EndApiTutorialUpdate(seq, false);
    };
    // A sender, when set, gets the same body and callbacks, and ApiController::Send is not
    // reached.
    if (sender_) {
        sender_(kKind, ApiController::Body<kKind>(param),
                ApiController::CallbackOf<kKind>(onAnswer, onFailure));
        return;
    }
    ApiController::Send<kKind>(param, onAnswer, onFailure,
                               {.guard = ApiController::OwnerGuard(eng::Ref<eng::Object>(this))});
}

// After a failure the callback stays stored and the number unchanged, so the answer to a retry
// still completes this save.
void TutorialManager::EndApiTutorialUpdate(uint64_t sendSeq, bool answered) {
    // A failure showed the error dialog, whose retry resends this same request.
    if (!answered) return;
    if (sendSeq != sendSeq_) return;
    // Moved out and cleared before the call, so a callback that starts another save can store its
    // own without losing it here.
    Callback done = std::move(_saveEndCallback);
    _saveEndCallback = nullptr;
    if (done) done();
    _isEndApiTutorialUpdate = true;
}

void TutorialManager::SetMessageWinodow(PuzzleMessage* pMessage) {
    m_pMessage = pMessage;
}

void TutorialManager::SetMessageWindowFixed(bool bFlag) {
    if (PuzzleMessage* m = m_pMessage.Get()) m->Fixed = bFlag;
}

bool TutorialManager::IsShowMessageWindow() const {
    const PuzzleMessage* m = m_pMessage.Get();
    return m && m->IsDisp();
}

// True also without a window, so a caller waiting for the last message is not stuck when there is
// none.
bool TutorialManager::ProcessMessage() const {
    const PuzzleMessage* m = m_pMessage.Get();
    return !m || m->IsLastMessage();
}

TutorialPanelManager* TutorialManager::PanelManager() const {
    eng::GameObject* panel = m_pPanelObj.Get();
    return panel ? panel->GetComponent<TutorialPanelManager>() : nullptr;
}

// Reuses a panel already under path, or makes one from the template. Either way the panel is
// initialised again for the requested lesson, and panelOpen_ allows one completion report for this
// opening.
void TutorialManager::InitTutorialPanel(MenuInfoManager* pMenu, TutorialType eType,
                                        TutorialPanelType ePanelType, const std::string& path) {
    eng::GameObject* existing = eng::GameObject::FindByPath(path + "/" + kPanelName);
    if (!existing) {
        eng::GameObject* parent = eng::GameObject::FindByPath(path);
        if (!parent) eng::Log::Warning("TutorialManager: no object at \"" + path + "\"");
        eng::GameObject* panel = eng::Instantiate(kPanelTemplate, parent);
        if (panel) {
            // The lookup above searches by this name, so without it the next opening would create
            // a second panel.
            panel->SetName(kPanelName);
            panel->SetLocalPosition({0.f, 0.f, 0.f});
            panel->SetLocalScale(eng::Vec3::One());
            m_pPanelObj = panel;
        }
    } else if (!m_pPanelObj) {
        // A panel reference that is still valid is kept; the one found by path only fills an empty
        // reference.
        m_pPanelObj = existing;
    }
    if (TutorialPanelManager* mng = PanelManager()) mng->Initialize(pMenu, ePanelType);
    m_eTutorialType = eType;
    panelOpen_ = true;
}

// Meant to be polled: false while the panel is open, true once it has closed.
bool TutorialManager::ProcessPanelManager(float elapsedTime) {
    TutorialPanelManager* mng = PanelManager();
    // A panel that vanished with its scene cannot be waited for.
    if (!mng) return true;
    mng->Process(elapsedTime);
    if (!mng->IsStateNone()) return false;
    // The flag is reported once per opening: a caller that polls again must not resend.
    if (panelOpen_ && m_eTutorialType != TutorialType::MainTutorial &&
        m_eTutorialType != TutorialType::SubTutorialComplete) {
        // Marked done locally at once, without waiting for the server's answer.
        SetSubState(m_eTutorialType, true);
        SendTutorialUpdate(m_eTutorialType, m_eMainState, nullptr);
    }
    // Cleared for the types that send nothing as well, so each opening ends the same way.
    panelOpen_ = false;
    return true;
}

}  // namespace Qel
