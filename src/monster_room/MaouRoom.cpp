/*
 * Drives the room as a phase machine: Process looks up the current phase in a table and runs its
 * handler, after the buttons if the phase takes input. StartRoom fills the table with the room's
 * own phases and those of the screens its factories make. Fades are phases too and keep their
 * follow-up in phases_.next, which EndFadePhase enters. The box answer is held here, and a
 * download runs through loading, init and create until the cells are built. RegisterDirect lends
 * screens a shared presentation of three phases.
 */
#include "monster_room/MaouRoom.h"

#include <fmt/format.h>

#include <algorithm>

#include "api/ApiController.h"
#include "core/assets/AssetBundleManager.h"
#include "core/ConvertClass.h"
#include "core/TextID.h"
#include "core/libdef.h"
#include "core/notifications/AppLogManager.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/SceneManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Panel.h"
#include "monster_room/MaouRoomPanelManager.h"
#include "monster_room/presentation/MaouRoomBase.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/TutorialManager.h"
#include "ui/anim/AnimationProc.h"

namespace Qel::Room {

namespace {
using P = MaouRoomPhase;
using Input = MaouRoomPhaseTable::Input;
// The advice window's letter interval in the presentation's lines.
constexpr float kDirectInterval = 30.f;

// A phase without a name is logged by its number.
std::string NameOf(MaouRoomPhase phase) {
    const std::string_view name = PhaseName(phase);
    return name.empty() ? std::to_string(static_cast<int>(phase)) : std::string(name);
}

void SetPanelShown(eng::ui::Panel* panel, float alpha, bool active) {
    if (!panel) return;
    panel->SetAlpha(alpha);
    panel->Owner().SetActive(active);
}
}  // namespace

MaouRoom::MaouRoom() = default;
MaouRoom::~MaouRoom() = default;

void MaouRoom::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("phasePanels", &MaouRoom::_phasePanels);
}

void MaouRoom::Start() {
    StartRoom();
}

void MaouRoom::StartRoom() {
    // Start and Initialize both come here, and whichever is first does the work; a second run
    // would register the phases and screens twice.
    if (started_) return;
    started_ = true;
    PhasePanelList = _phasePanels;
    // A wrong count is logged but does not stop the room, because PhasePanel answers null for an
    // index past the list.
    if (PhasePanelList.size() != static_cast<size_t>(MaouRoomPhasePanel::Max))
        eng::Log::Error(fmt::format("MaouRoom: {} phase panels, {} expected", PhasePanelList.size(),
                                    static_cast<int>(MaouRoomPhasePanel::Max)));
    RegisterOwnPhases();
    MaouRoomScreenFactories& factories = MaouRoomScreenFactories::Get();
    for (auto [name, factory] : factories.Screens())
        if (*factory)
            if (auto screen = (*factory)(*this)) {
                screen->Register(table_);
                screens_.push_back(std::move(screen));
            }
    if (factories.boxCells) boxCells_ = factories.boxCells(*this);
    // Read after the room and all screens have registered, so the log covers the whole table.
    for (const std::string& error : table_.Errors()) eng::Log::Error("MaouRoom: " + error);
    prevPanel = nullptr;
    nextPanel = nullptr;
    alphaAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    // A suspended animation counts as finished in IsAnimeEnd, so no phase waits for a fade that
    // was never started.
    alphaAnim->Suspend();
    connect_ = MaouRoomConnect{};
    // The init phase idles until a target phase is set from outside.
    SetPhase(P::MaouRoomPhaseInit);
    m_eTutorialNextPhase = P::MaouRoomPhaseInit;
}

void MaouRoom::RegisterOwnPhases() {
    auto own = [this](P phase, MaouRoomPhaseTable::Handler handler) {
        table_.Register(phase, kOwner, std::move(handler));
    };
    // Two things have to end: the panel animation and the screen fade. IsAnimeEnd is tested first,
    // so the panel is stepped in each frame even while the screen fade still runs. Without a fade
    // task the panel alone decides.
    own(P::FadeIn, [this](float) {
        FadeTask* fade = m_pFadeTask.Get();
        if (IsAnimeEnd() && !(fade && fade->isFade())) EndFadePhase();
    });
    // Fading out ends only when the screen is fully hidden, so the next phase can swap panels
    // unseen.
    own(P::FadeOut, [this](float) {
        FadeTask* fade = m_pFadeTask.Get();
        if (IsAnimeEnd() && (!fade || fade->isHide())) EndFadePhase();
    });
    own(P::MoveAnime, [this](float) {
        if (IsAnimeEnd()) EndFadePhase();
    });
    own(P::CloseAnime, [this](float) { ProcessCloseAnime(); });
    own(P::MaouRoomPhaseInit, [this](float) { ProcessInit(); });
    // ItemBoxDataDownload empties the box data and EndApiBoxData fills it, so its presence marks
    // the end of loading. Init then goes on to the target phase.
    own(P::MaouRoomPhaseLoading, [this](float) {
        if (m_pBoxDataList) SetPhase(P::MaouRoomPhaseInit);
    });
    own(P::MaouRoomPhaseCreate, [this](float) { ProcessCreate(); });
    own(P::MaouRoomPhaseEvolveBoxInit, [this](float) {
        // Stored as the previous phase, which is where a closed error dialog leads.
        phases_.prev = P::MaouRoomPhaseEvolveBoxInit;
        phases_.panel = MaouRoomPhasePanel::MaouRoomPhasePanelBox;
        SetPhase(P::MaouRoomPhaseEvolveBoxLoading);
    });
    own(P::MaouRoomPhaseEvolveInit, [this](float) {
        SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelEvolve,
                                 P::MaouRoomPhaseEvolve);
    });
    own(P::MaouRoomPhaseEvolveCheckInit, [this](float) {
        SetTargetPanelChangeFade(MaouRoomPhasePanel::MaouRoomPhasePanelEvolveCheck,
                                 P::MaouRoomPhaseEvolveCheck);
    });
    own(P::MaouRoomPhaseTutorial, [this](float ms) { ProcessTutorial(ms); });
    own(P::MaouRoomPhaseAchienement, [this](float) { FadeOut(m_eAchievementNextPhase); });
    // Waits until the dialog is closed and then goes on to the stored phase. Without a dialog
    // manager it goes on at once.
    own(P::MaouRoomPhaseAchienementError, [this](float) {
        DialogBoxManager* box = m_pDialogBoxMng.Get();
        if (box && !box->IsEnd()) return;
        if (box) box->DispOff();
        SetPhase(m_eAchievementNextPhase);
    });
    own(P::MaouRoomEnd, [this](float) { ProcessMaouRoomEnd(); });
    own(P::Error, [this](float) { _UpdateErrorDlg(); });
    own(P::MaouRoomPhaseFinish, [this](float) { ProcessFinish(); });
}

void MaouRoom::Initialize(MaouRoomPanelManager* parent, FadeTask* fade, PuzzleMessage* advice,
                          MenuInfoManager* menuInfo, DialogBoxManager* dialog) {
    // The screens must exist before they are initialized below, even if Start has not run yet.
    StartRoom();
    m_CmrpmParent = parent;
    m_pFadeTask = fade;
    m_pAdviceWindow = advice;
    m_pMenuInfoManager = menuInfo;
    m_pDialogBoxMng = dialog;
    // Comes last, so a screen can already reach the host, the fade and the menu through the room.
    for (auto& screen : screens_) screen->Initialize();
}

// --- The phase machine ---

void MaouRoom::SetPhase(MaouRoomPhase phase) {
    // Only the current phase changes; previous and next stay as they were. The new phase's handler
    // runs at the next Process call, not inside this one.
    eng::Log::Info("*** SetPhase() = " + NameOf(phase));
    phases_.current = phase;
}

// The previous phase has to be stored first, as SetPhase overwrites the current one.
void MaouRoom::SetPhasePush(MaouRoomPhase phase) {
    phases_.prev = phases_.current;
    SetPhase(phase);
}

void MaouRoom::Process(float elapsedMs) {
    // Logs a phase once, when a frame first finds it. Phases passed through within one frame
    // appear only in the SetPhase lines.
    if (phases_.current != tempPhase) {
        tempPhase = phases_.current;
        eng::Log::Info("*** GetPhase() = " + NameOf(phases_.current));
    }
    const MaouRoomPhaseTable::Entry* entry = table_.Find(phases_.current);
    if (entry && entry->input == Input::Takes) {
        const MaouRoomPhase before = phases_.current;
        ButtonUpdate();
        // A button may have left the phase, and the handler found above belongs to the old one. It
        // must not run any more, but the input hold still has to follow a fade the button started.
        if (phases_.current != before) {
            UpdateHolds();
            return;
        }
    } else if (phases_.current != P::Error) {
        BackOnlySound();
    }
    if (entry && entry->handler) entry->handler(elapsedMs);
    // Updated after the handler, so a fade begun in this frame blocks input from this frame on.
    UpdateHolds();
}

// Holds input while a fade phase or the host's menu fade is running. The hold is taken once and
// kept over the frames, and the first frame without a fade gives it back.
void MaouRoom::UpdateHolds() {
    const MaouRoomPanelManager* host = m_CmrpmParent.Get();
    const bool fading = CheckFadeAnime() || (host && host->IsMenuFading());
    if (fading && !fadeHold_.Held())
        fadeHold_ = eng::InputGate::Take(eng::InputGate::kFade,
                                         eng::InputGate::kEvents | eng::InputGate::kPolling);
    else if (!fading)
        fadeHold_.Release();
}

bool MaouRoom::CheckFadeAnime() const {
    const MaouRoomPhase now = phases_.current;
    return now == P::FadeIn || now == P::FadeOut || now == P::MoveAnime || now == P::CloseAnime;
}

void MaouRoom::ProcessInit() {
    MaouRoomPhase& target = Qel::MaouRoom::m_SMRPTargetPhase;
    // Nothing is requested yet, so the room stays in init.
    if (target == P::None) return;
    const MaouRoomPhase next = target;
    // The target is shared and is cleared when taken, so one request is followed once.
    target = P::None;
    SetPhase(next);
}

void MaouRoom::EndFadePhase() {
    SetPhase(phases_.next);
    if (MaouRoomPanelManager* host = m_CmrpmParent.Get()) host->UpdateBoxSort();
}

// Waits until the tutorial manager reports its end, then enters the stored phase and allows
// scrolling again. Without a manager it ends in the first frame.
void MaouRoom::ProcessTutorial(float elapsedMs) {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial && !tutorial->ProcessPanelManager(elapsedMs)) return;
    SetPhase(m_eTutorialNextPhase);
    SetScrollEnabled(true);
}

void MaouRoom::SetScrollEnabled(bool enabled) {
    for (auto& screen : screens_) screen->SetScrollEnabled(enabled);
}

// --- Panels ---

eng::ui::Panel* MaouRoom::PhasePanel(MaouRoomPhasePanel panel) const {
    const auto i = static_cast<size_t>(panel);
    return i < PhasePanelList.size() ? PhasePanelList[i].Get() : nullptr;
}

// Restarts the one animation that all panel fades share, so a new fade replaces a running one.
void MaouRoom::StartAlpha(float from, float to) {
    alphaAnim->Reset();
    alphaAnim->PlayTwoKeys(from, libdef::FADE_TIME, to);
}

// Cross-fades from the current target panel to another. The new panel rises from 0 to 1 while the
// old one falls, and the room stays in MoveAnime until both are done.
void MaouRoom::SetTargetPanelChangeFade(MaouRoomPhasePanel panel, MaouRoomPhase next) {
    eng::ui::Panel* p = PhasePanel(panel);
    eng::ui::Panel* old = targetPanel.Get();
    // If the panel is already the target there is no old one; otherwise the end of the fade would
    // switch off the very panel it shows.
    prevPanel = old != p ? old : nullptr;
    // An old panel that is partly transparent fades from where it is: starting at 0.5, with the
    // new panel at 0.4, it gets 0.5 * 0.6 = 0.3.
    prevPanelFrom_ = prevPanel.Get() ? prevPanel->Alpha() : 1.f;
    nextPanel = nullptr;
    targetPanel = p;
    SetPanelShown(p, 0.f, true);
    StartAlpha(0.f, 1.f);
    // Has to come before MoveAnime, because the report reads the current phase as the one being
    // left.
    SendChangeScene(next);
    MoveAnime(next);
    if (boxCells_) boxCells_->OnCrossFade(panel);
    for (auto& screen : screens_) screen->OnCrossFade(panel);
}

// Fades one panel over another that stays as it is. The panel underneath waits in nextPanel, and
// IsAnimeEnd makes it the target again when the fade ends, in either direction.
void MaouRoom::SetTargetPanelFade(MaouRoomPhasePanel panel, MaouRoomPhase next, bool fadein) {
    eng::ui::Panel* p = PhasePanel(panel);
    prevPanel = nullptr;
    nextPanel = targetPanel.Get() != p ? targetPanel.Get() : nullptr;
    targetPanel = p;
    SetPanelShown(p, fadein ? 0.f : 1.f, true);
    StartAlpha(fadein ? 0.f : 1.f, fadein ? 1.f : 0.f);
    MoveAnime(next);
}

// Registers three handlers that share one flow: init sets the stage, play runs the lines and the
// animation, and result restores the screen's own panel.
void MaouRoom::RegisterDirect(MaouRoomPhaseTable& table, const std::string& owner,
                              DirectFlow flow) {
    // The handlers outlive this call, so they own the flow together.
    auto shared = std::make_shared<DirectFlow>(std::move(flow));
    table.Register(shared->init, owner, [this, shared](float) {
        if (shared->stopsBoxScroll && boxCells_) boxCells_->SetBoxScroll(false);
        PhasePanelChange(MaouRoomPhasePanel::MaouRoomPhasePanelAnimation);
        // At once means fully shown: the panels wait transparent until a fade shows them.
        if (eng::ui::Panel* p = PhasePanel(MaouRoomPhasePanel::MaouRoomPhasePanelAnimation))
            p->SetAlpha(1.f);
        // Must run before InitializeCombine: a setup such as the skill inheritance's fills the
        // record and the material list that are passed to the player there.
        const DirectStart start = shared->setUp ? shared->setUp() : DirectStart{};
        DirectStartMessage(start.targetName);
        if (MaouRoomAnimManager* player = MaouRoomAnimManager::Instance())
            player->InitializeCombine(start.type, m_MonsterAnimInfo, m_pMonsterAnimResInfoList);
        m_eDirect = DirectPhase::StartMessage;
        // The menu information is hidden for the presentation and comes back in the result phase.
        if (MenuInfoManager* info = m_pMenuInfoManager.Get()) info->SetDisp(false);
        FadeIn(shared->play);
    });
    table.Register(shared->play, owner, [this, shared](float ms) {
        UpdateDirect(ms);
        // UpdateDirect raises the flag in its last step, so the fade-out begins in that same
        // frame.
        if (m_bDecision) FadeOut(shared->result);
    });
    // Reached behind the finished fade-out, so the player is stopped and the panels are swapped
    // while the screen is hidden.
    table.Register(shared->result, owner, [this, shared](float) {
        if (MaouRoomAnimManager* player = MaouRoomAnimManager::Instance()) player->SetStateEnd();
        m_eDirect = DirectPhase::None;
        if (MenuInfoManager* info = m_pMenuInfoManager.Get()) info->SetDisp(true);
        PhasePanelChange(shared->panel);
        if (eng::ui::Panel* p = PhasePanel(shared->panel)) p->SetAlpha(1.f);
        if (shared->reset) shared->reset();
        // Cleared for the next presentation, which would otherwise fade out in its first play
        // frame.
        m_bDecision = false;
        FadeIn(shared->screen);
    });
}

// Opens the starting line with the target's name filled in. Without an advice window there is no
// line and UpdateDirect does not wait for one.
void MaouRoom::DirectStartMessage(const std::string& targetName) {
    PuzzleMessage* advice = m_pAdviceWindow.Get();
    if (!advice) return;
    advice->BeginMessage(
        ConvertClass::ConvertMessage(Screen::Text(TextID::ID_COMPOSE_EVOLUTION_START), {targetName}),
        PuzzleMessage::FaceTypeMaou4, false, kDirectInterval, false);
}

// Steps the presentation: starting line, animation, closing line, end. Each call makes one move at
// most, and the two lines are waited for until their window has closed.
void MaouRoom::UpdateDirect(float /*elapsedMs*/) {
    PuzzleMessage* advice = m_pAdviceWindow.Get();
    const bool messageEnded = !advice || advice->IsEndMessageWindow();
    switch (m_eDirect) {
        case DirectPhase::StartMessage:
            if (!messageEnded) return;
            m_eDirect = DirectPhase::Update;
            if (MaouRoomAnimManager* player = MaouRoomAnimManager::Instance())
                player->SetStateStart();
            return;
        case DirectPhase::Update: {
            MaouRoomAnimManager* player = MaouRoomAnimManager::Instance();
            // Without a player nothing would ever reach its wait: the closing line comes now.
            if (player && !player->IsEndWait()) return;
            if (advice)
                advice->BeginMessage(Screen::Text(TextID::ID_COMPOSE_POWERUP_COMPLETED),
                                     PuzzleMessage::FaceTypeMaou2, false, kDirectInterval, false);
            m_eDirect = DirectPhase::EndWait;
            return;
        }
        case DirectPhase::EndWait:
            if (!messageEnded) return;
            m_eDirect = DirectPhase::FadeOut;
            // The escape button works again once the closing line is gone.
            if (auto* escape = EscapeButtonManager::Instance()) escape->SetEnableEscape(true);
            return;
        case DirectPhase::FadeOut:
            m_eDirect = DirectPhase::End;
            // This is what the play handler of RegisterDirect waits for.
            m_bDecision = true;
            return;
        case DirectPhase::None:
        case DirectPhase::End:
            return;
    }
}

// Switches panels at once, without a fade.
void MaouRoom::SetTargetPanelChange(MaouRoomPhasePanel panel) {
    eng::ui::Panel* p = PhasePanel(panel);
    eng::ui::Panel* old = targetPanel.Get();
    prevPanel = old;
    nextPanel = nullptr;
    targetPanel = p;
    SetPanelShown(p, 1.f, true);
    // A running fade is dropped, or IsAnimeEnd would go on writing its alpha over the panel shown
    // here.
    alphaAnim->Reset();
    alphaAnim->Suspend();
    // If the panel was already the target, this test keeps it from being hidden again.
    if (old && old != p) SetPanelShown(old, 0.f, false);
}

// Leaves exactly one panel active but does not touch its alpha, so callers that want it visible at
// once set the alpha themselves, as RegisterDirect does.
void MaouRoom::PhasePanelChange(MaouRoomPhasePanel panel) {
    for (auto& ref : PhasePanelList)
        if (eng::ui::Panel* p = ref.Get()) p->Owner().SetActive(false);
    // Without a target IsAnimeEnd is true at once, so a screen fade that follows waits for the
    // fade task alone.
    targetPanel = nullptr;
    phases_.panel = panel;
    if (eng::ui::Panel* p = PhasePanel(panel)) p->Owner().SetActive(true);
}

// Sets only the phase and what follows it; the callers start the animation before this.
void MaouRoom::MoveAnime(MaouRoomPhase next) {
    SetPhase(P::MoveAnime);
    phases_.next = next;
}

// Starts the screen fade and waits in the fade phase. Without a fade task, only a panel animation
// can delay the next phase.
void MaouRoom::FadeIn(MaouRoomPhase next) {
    if (FadeTask* fade = m_pFadeTask.Get()) fade->fadein(kScreenFadeMs, nullptr);
    SetPhase(P::FadeIn);
    phases_.next = next;
}

void MaouRoom::FadeOut(MaouRoomPhase next) {
    if (FadeTask* fade = m_pFadeTask.Get()) fade->fadeout(kScreenFadeMs, nullptr);
    SetPhase(P::FadeOut);
    phases_.next = next;
}

// Steps the shared animation and applies it to the target and the old panel. The frame in which it
// ends tidies up and still answers false; the next call finds it suspended and answers true.
bool MaouRoom::IsAnimeEnd() {
    eng::ui::Panel* target = targetPanel.Get();
    if (!target || alphaAnim->IsSuspend()) return true;
    alphaAnim->Process();
    const float v = alphaAnim->GetNowValue();
    target->SetAlpha(v);
    if (v <= 0.f) target->Owner().SetActive(false);
    eng::ui::Panel* prev = prevPanel.Get();
    // The old panel runs opposite to the new one: from 1, with the new one at 0.25, it gets 0.75.
    if (prev) prev->SetAlpha(prevPanelFrom_ * (1.f - v));
    if (!alphaAnim->IsEndAnimation()) return false;
    alphaAnim->Suspend();
    if (prev) prev->Owner().SetActive(false);
    prevPanel = nullptr;
    // After an overlay fade the panel underneath becomes the target again, so the next cross-fade
    // starts from it.
    if (eng::ui::Panel* under = nextPanel.Get()) targetPanel = under;
    nextPanel = nullptr;
    return false;
}

// Starts the way back to the menu list. The panels fade from 1 to 0 in the CloseAnime phase, and
// ProcessCloseAnime does the rest when they are gone.
void MaouRoom::Close() {
    MaouRoomPanelManager* host = m_CmrpmParent.Get();
    if (host) host->SetPanelFade(true);
    SetPhase(P::CloseAnime);
    // Set after SetPhase, which leaves it alone: no phase runs once the room is closed.
    phases_.next = P::None;
    Qel::MaouRoom::m_SMRPTargetPhase = P::MaouRoomPhaseInit;
    if (host) host->UpdateBalloon(m_pBalloonList);
    StartAlpha(1.f, 0.f);
    // Back on the menu list no overlay stays open, or a later error would reopen it.
    m_bStatus = false;
    for (auto& screen : screens_) screen->OnClose();
}

// Unlike IsAnimeEnd this fades all panels and not just the target, so an overlay and the panel
// below it vanish together. It too answers true one frame after the end.
bool MaouRoom::IsCloseAnimeEnd() {
    if (alphaAnim->IsSuspend()) return true;
    alphaAnim->Process();
    const float v = alphaAnim->GetNowValue();
    for (auto& ref : PhasePanelList)
        if (eng::ui::Panel* p = ref.Get()) {
            p->SetAlpha(v);
            if (v <= 0.f) p->Owner().SetActive(false);
        }
    if (!alphaAnim->IsEndAnimation()) return false;
    // The host hears of the end once, in the frame in which the animation finishes.
    if (MaouRoomPanelManager* host = m_CmrpmParent.Get()) host->UpdataClose();
    alphaAnim->Suspend();
    prevPanel = nullptr;
    nextPanel = nullptr;
    return false;
}

void MaouRoom::ProcessCloseAnime() {
    if (!IsCloseAnimeEnd()) return;
    SetPhase(phases_.next);
    MaouRoomPanelManager* host = m_CmrpmParent.Get();
    if (host) {
        host->UpdateBoxSort();
        host->SetDestination(MaouRoomPanel::DestinationType::Top);
    }
    // A pending box update is fetched before the menu list returns. The host stays off its main
    // view while the list is loaded and the cells are built, and ProcessCreate switches it back
    // on.
    if (connect_.GetBoxUpdate()) {
        if (host) host->SetMain(false);
        ItemBoxDataDownload();
        // Replaces the init target set by Close, so that after loading the room goes on to build
        // the cells.
        Qel::MaouRoom::m_SMRPTargetPhase = P::MaouRoomPhaseCreate;
    }
}

// Resets the load and overlay flags. A panel fade still running is cut off with all panels hidden;
// at rest, the panels are left as they are.
void MaouRoom::InitializeData() {
    m_bFirstLoad = false;
    m_bDownloadError = false;
    m_bStatus = false;
    if (alphaAnim && !alphaAnim->IsSuspend()) {
        for (auto& ref : PhasePanelList) SetPanelShown(ref.Get(), 0.f, false);
        alphaAnim->Suspend();
        prevPanel = nullptr;
        nextPanel = nullptr;
    }
}

// --- Input ---

void MaouRoom::ButtonUpdate() {
    if (boxCells_) boxCells_->BoxFilterButtonProcess();
    MenuInfoManager* info = m_pMenuInfoManager.Get();
    if (!info) return;
    // Without menu information there is no selection to read; the box filter button above is
    // served all the same.
    const MenuButtonType selected = info->GetSelectButton();
    if (selected == MenuButtonType::MaouRoom) {
        // The home clears this selection: it is its own footer button.
        if (MaouRoomPanelManager* host = m_CmrpmParent.Get()) host->UpdateBoxSort();
        Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
        Close();
        SendChangeScene(P::None);
        return;
    }
    if (selected != MenuButtonType::Back) return;
    // Cleared before it is acted on, so one tap is answered once.
    info->ResetSelectButton();
    // The row for the phase decides what Back does: close the room, run the action a screen
    // registered, or nothing when there is no row. Without a row the cancel sound still plays.
    const BackRow* row = BackRowOf(phases_.current);
    if (row && row->action == BackRow::Action::Close) {
        Close();
        SendChangeScene(P::None);
    } else if (row) {
        if (const auto* action = table_.FindBack(phases_.current)) (*action)();
    }
    if (!row || row->playsSound) Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
}

void MaouRoom::BackOnlySound() {
    // On the menu list Back is the home's; inside the room, a phase that takes no input
    // answers it with the cancel sound alone.
    const MaouRoomPanelManager* host = m_CmrpmParent.Get();
    MenuInfoManager* info = m_pMenuInfoManager.Get();
    // On the menu list the selection is left untouched, so that the home can still read it.
    if (!host || host->IsMain() || !info || info->GetSelectButton() != MenuButtonType::Back) return;
    info->ResetSelectButton();
    Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
}

// --- The box answer and the connect flags ---

void MaouRoom::ItemBoxDataDownload() {
    InitializeData();
    // Emptied before the loading phase begins, since that phase ends as soon as box data is
    // present.
    m_pBoxDataList.reset();
    SetPhase(P::MaouRoomPhaseLoading);
    // Input stays held beyond the answer if cells must be rebuilt; UpdateBoxData then releases it.
    loadHold_.Take();
    // A failure waits behind the request layer's error dialog, whose Retry answers here.
    API::Controller::ApiController::Send<API::Controller::ApiKind::No::BoxData>(
        API::Request::Box::BoxDataApiRequest::MonsterRoom(),
        [self = eng::Ref<MaouRoom>(this)](BoxDataApiResponse& answer) {
            // The room may be gone when the answer arrives, so the reference is checked first.
            if (MaouRoom* room = self.Get()) room->EndApiBoxData(&answer);
        });
}

void MaouRoom::EndApiBoxData(const BoxDataApiResponse* answer) {
    if (!answer) return;
    // The answer already held changes nothing.
    if (!m_pBoxDataList || &*m_pBoxDataList != answer) {
        m_pBoxDataList = *answer;
        m_bFirstLoad = true;
        ConnectFlagUpdate();
        m_pBalloonList = m_pBoxDataList->GetNewBalloonList();
        if (MaouRoomPanelManager* host = m_CmrpmParent.Get()) host->UpdateBalloon(m_pBalloonList);
    }
    // With cells still to build, the wait icon and the hold stay until UpdateBoxData has finished
    // them.
    if (!connect_.GetBoxUpdate()) {
        Screen::HideWaitIcon();
        loadHold_.Release();
    }
}

// Puts a new list and its counts into the answer already held and keeps the rest of it, such as
// the balloons. Without a held answer nothing happens.
void MaouRoom::ResetItemBoxData(const std::string& count, const std::string& capacity,
                                decltype(BoxDataApiResponse::boxlist) list) {
    if (!m_pBoxDataList) return;
    m_pBoxDataList->num = count;
    m_pBoxDataList->maxbox = capacity;
    m_pBoxDataList->boxlist = std::move(list);
    // The cells are updated from the new list, so this has to follow the assignments above.
    if (boxCells_) boxCells_->UpdateBoxObjectDataWithSort(phases_.current);
    ConnectFlagUpdate();
}

// Removes entries without asking the server again. An unknown sequence is skipped, and the count
// is taken from what remains: 40 entries less two known and one unknown give "38".
void MaouRoom::RemoveBoxEntries(const std::vector<std::string>& boxseqs) {
    if (!m_pBoxDataList || !m_pBoxDataList->boxlist) return;
    auto& list = *m_pBoxDataList->boxlist;
    for (const std::string& seq : boxseqs) {
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const auto& record) { return record.boxseq == seq; });
        if (it != list.end()) list.erase(it);
    }
    m_pBoxDataList->num = std::to_string(list.size());
}

void MaouRoom::SetBoxPartyFlag(const std::string& boxseq, bool inParty) {
    if (!m_pBoxDataList || !m_pBoxDataList->boxlist) return;
    // The record keeps the flag as text, as it does in the server's answer.
    for (auto& record : *m_pBoxDataList->boxlist)
        if (record.boxseq == boxseq) record.partyflg = inParty ? "1" : "0";
}

void MaouRoom::SetBoxFullBalloon(bool full) {
    // Entry 0 is the full mark, so an empty list is filled with four zeros before it is written.
    if (m_pBalloonList.empty()) m_pBalloonList.assign(4, 0);
    m_pBalloonList[0] = full ? 1 : 0;
    if (MaouRoomPanelManager* host = m_CmrpmParent.Get()) host->UpdateBalloon(m_pBalloonList);
}

// Overwrites from the front and never shortens the list: {0, 1} over {1, 0, 1, 1} gives {0, 1, 1,
// 1}.
void MaouRoom::UpdateBalloon(const std::vector<int>& values) {
    if (m_pBalloonList.size() < values.size()) m_pBalloonList.resize(values.size(), 0);
    std::copy(values.begin(), values.end(), m_pBalloonList.begin());
    if (MaouRoomPanelManager* host = m_CmrpmParent.Get()) host->UpdateBalloon(m_pBalloonList);
}

// Changes the stored value only; the host shows it with the next balloon update. An index outside
// the list is ignored.
void MaouRoom::ClearBalloon(int index) {
    if (index >= 0 && static_cast<size_t>(index) < m_pBalloonList.size())
        m_pBalloonList[static_cast<size_t>(index)] = 0;
}

void MaouRoom::ConnectFlagUpdate() {
    if (m_pBoxDataList) connect_.ConnectFlagUpdate(*m_pBoxDataList);
}

// Called once per frame while cells are being built. As long as the cells answer false, the update
// flag, the wait icon and the input hold stay in place.
void MaouRoom::UpdateBoxData() {
    UpdateShortCircleLoading();
    if (boxCells_ && !boxCells_->UpdateBoxData()) return;
    connect_.Set(ConnectData::BoxUpdate, false);
    Screen::HideWaitIcon();
    loadHold_.Release();
}

void MaouRoom::ProcessCreate() {
    if (MenuInfoManager* info = m_pMenuInfoManager.Get()) info->ResetSelectButton();
    if (connect_.GetBoxUpdate()) {
        UpdateBoxData();
        // The hold ends with the last cell built: the menu takes touch in that frame, so the
        // room must be back on it in that frame too, not one later.
        if (connect_.GetBoxUpdate()) return;
    }
    SetPhase(P::None);
    // Back to the neutral target, so the next opening does not enter create again.
    Qel::MaouRoom::m_SMRPTargetPhase = P::MaouRoomPhaseInit;
    if (MaouRoomPanelManager* host = m_CmrpmParent.Get()) {
        host->UpdateBalloon(m_pBalloonList);
        host->SetMain(true);
    }
}

// The small wait icon rests while the fade task shows its own loading circle, so the two do not
// appear together.
void MaouRoom::UpdateShortCircleLoading() {
    FadeTask* fade = m_pFadeTask.Get();
    if (fade && fade->IsDispCircleLoadingSprite()) return;
    Screen::UpdateWaitIcon();
}

// --- Errors, reports and exits ---

void MaouRoom::SetErrorDialog(const std::string& code) {
    Screen::HideWaitIcon(0);
    if (DialogBoxManager* box = m_pDialogBoxMng.Get()) box->InitErrorMessage(code, 0, "");
    SetPhase(P::Error);
    if (MaouRoomPanelManager* host = m_CmrpmParent.Get()) host->SetErrorDialog(true);
}

void MaouRoom::_UpdateErrorDlg() {
    DialogBoxManager* box = m_pDialogBoxMng.Get();
    if (box && !box->IsEnd()) return;
    if (box) box->DispOff();
    if (MaouRoomPanelManager* host = m_CmrpmParent.Get()) host->SetErrorDialog(false);
    // A selection made while the dialog was open is dropped, so it does not act in the phase that
    // follows.
    if (MenuInfoManager* info = m_pMenuInfoManager.Get()) info->ResetSelectButton();
    // An open status overlay is opened anew instead of going back to the previous phase. The flag
    // is cleared first, so this happens once per error.
    if (m_bStatus) {
        m_bStatus = false;
        SetPhase(P::MaouRoomPhaseEditStatusInit);
        return;
    }
    SetScrollEnabled(true);
    SetPhase(phases_.prev);
}

// Some phase changes have no screen type and are not reported.
void MaouRoom::SendChangeScene(MaouRoomPhase next) {
    const auto type = ScreenTypeFor(phases_.current, next, m_eTutorialNextPhase);
    if (!type) return;
    if (AppLogManager* log = AppLogManager::Instance()) log->SendChangeScene(*type);
}

void MaouRoom::ProcessMaouRoomEnd() {
    if (AssetBundleManager* bundles = AssetBundleManager::Instance()) bundles->UnloadAllAsset();
    GlobalVariable* global = GlobalVariable::Instance();
    switch (endType) {
        case EndType::GotoMaouRoom:
            SceneManager::LoadScene("MaouRoom");
            break;
        case EndType::GotoPuzzle:
            // The menu mode is stored before the load, so the next scene can read it as it starts.
            if (global) global->SetDispDungeonMenuMode(DispDungeonMenuMode::Top);
            SceneManager::LoadScene("WorldMapNew");
            break;
        case EndType::GotoMainMenu:
            if (global) global->SetDispMenuMode(DispMenuMode::Mine, 0);
            SceneManager::LoadScene("MainMenu");
            break;
        case EndType::GotoGacha:
            SceneManager::LoadScene("MainMenu");
            break;
        default:
            // With another end type no scene is loaded and the room stays in this phase.
            return;
    }
    // One load per exit: the phase is left once the scene is asked for.
    SetPhase(P::None);
}

void MaouRoom::ProcessFinish() {
    if (AssetBundleManager* bundles = AssetBundleManager::Instance()) bundles->UnloadAllAsset();
    SceneManager::LoadScene("Puzzle");
    SetPhase(P::None);
}

void MaouRoom::EditStatusOpen() {
    // Scrolling of the screens and the box stops while the status is open.
    SetScrollEnabled(false);
    if (boxCells_) boxCells_->SetBoxScroll(false);
    m_bDecision = false;
    SetPhase(P::MaouRoomPhaseEditStatus);
}

// Chooses where the status leads back to and keeps the list number for it. Only three box phases
// have such a way back; in any other phase the number becomes -1 and the previous phase is not
// changed.
void MaouRoom::UpdateStatusBackPhase(int num) {
    m_iListNum = num;
    switch (phases_.current) {
        case P::MaouRoomPhaseBoxChangePower:
            phases_.prev = P::MaouRoomPhaseBoxChangePowerStatusBack;
            break;
        case P::MaouRoomPhaseSkillComposeItem:
            phases_.prev = P::MaouRoomPhaseSkillComposeItemStatusBack;
            break;
        case P::MaouRoomPhaseComposeItem:
            phases_.prev = P::MaouRoomPhaseComposeItemStatusBack;
            break;
        default:
            m_iListNum = -1;
            break;
    }
}

void MaouRoom::SortStar(int star, const std::vector<eng::GameObject*>& starList) {
    MaouRoomBase::SortStar(star, starList);
}

}  // namespace Qel::Room
