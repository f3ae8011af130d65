/*
 * Runs monster composition as a chain of room phases: choose a base in the box, fill the bait
 * slots, confirm rare baits if needed, send, play the mixing animation, and return to the panel.
 * Register ties each phase to its step, and the button handlers move between phases only after
 * DefaultCheck has confirmed the current one. The base and the slots live in the MaouRoomCompose
 * held here; this class opens and closes the box around it and hands it the taps. The server's
 * answer passes through m_pComposeExecData, which SendComposeData empties, the loading phase waits
 * for and ResetCompose applies to the box.
 */
#include "monster_growth/compose/MaouRoomComposeScreen.h"

#include <algorithm>

#include "api/ApiController.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Panel.h"
#include "monster_growth/compose/MaouRoomCompose.h"
#include "monster_growth/compose/MaouRoomComposeCheck.h"
#include "monster_room/box/MaouRoomBox.h"
#include "monster_room/box/MaouRoomBoxPanelManager.h"
#include "monster_room/presentation/MaouRoomTemplates.h"
#include "ui/MenuInfoManager.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialPanelManager.h"
#include "ui/boxcell/BoxObjData.h"

namespace Qel::Growth {

namespace {
using P = MaouRoomPhase;
using Panel = Room::MaouRoomPhasePanel;
using Input = Room::MaouRoomPhaseTable::Input;
using Type = MaouRoomCompose::ComposeButtonType;
using API::Controller::ApiController;
using API::Controller::ApiKind;
constexpr const char* kComposeScreenOwner = "MaouRoomComposeScreen";

// The box panel's widgets (the box itself finds them only once its cells are made).
Room::MaouRoomBoxPanelManager* BoxPanelOf(Room::MaouRoom& room) {
    // Null when the room has no box panel, so callers must test the answer.
    eng::ui::Panel* boxPanel = room.PhasePanel(Panel::MaouRoomPhasePanelBox);
    return boxPanel ? boxPanel->Owner().GetComponentInChildren<Room::MaouRoomBoxPanelManager>(true)
                    : nullptr;
}

// The box panel's compose window, given its numbers from their template once.
eng::GameObject* ComposeWindow(Room::MaouRoom& room) {
    Room::MaouRoomBoxPanelManager* manager = BoxPanelOf(room);
    eng::GameObject* window = manager ? manager->ComposeDataPanel() : nullptr;
    // A child named Text marks the window as already filled, so building the screen again does not
    // add a second set.
    if (window && !window->Find("Text"))
        if (eng::GameObject* placed =
                eng::Instantiate(MaouRoomComposeScreen::kBoxWindowTemplate, window)) {
            // The list is copied first, because each SetParent takes a child away from placed
            // while the loop runs. Once the children hang directly under the window, the emptied
            // holder can go.
            const std::vector<eng::GameObject*> children = placed->Children();
            for (eng::GameObject* child : children) child->SetParent(window);
            eng::Destroy(placed);
        }
    return window;
}
}  // namespace

// The order matters: the panel and the bulk window are filled from their templates before
// MaouRoomCompose is built on them.
MaouRoomComposeScreen::MaouRoomComposeScreen(Room::MaouRoom& room) : room_(room) {
    eng::ui::Panel* panel = room.PhasePanel(Panel::MaouRoomPhasePanelCompose);
    panel_ = panel ? &panel->Owner() : nullptr;
    Room::FillPhasePanel(panel_.Get(), kPanelTemplate);
    boxWindow_ = ComposeWindow(room);
    compose_ = std::make_unique<MaouRoomCompose>(room, panel_.Get(), boxWindow_.Get());
    // The two taps end differently. Choosing a base always closes the box and fills the panel for
    // that box index, while a bait tap closes it only when SetComposeItem answers true (single
    // mode), so the bulk choice stays open for more taps.
    compose_->SetTaps(
        [this](int index) {
            ComposeSelectBoxClose();
            ComposePanelInit(index);
        },
        [this](int index) {
            if (compose_->SetComposeItem(index)) ComposeSelectBoxClose();
        });
}

// Defined here, where MaouRoomCompose is a complete type, as deleting it through compose_
// requires.
MaouRoomComposeScreen::~MaouRoomComposeScreen() = default;

MaouRoomComposeScreen* MaouRoomComposeScreen::Of(const Room::MaouRoom& room) {
    return room.FindScreen<MaouRoomComposeScreen>();
}

Room::MaouRoomBox* MaouRoomComposeScreen::Box() const {
    // Null when the room has no box cells or they are of another type, so it is looked up afresh
    // and tested at each use.
    return dynamic_cast<Room::MaouRoomBox*>(room_.BoxCells());
}

void MaouRoomComposeScreen::Register(Room::MaouRoomPhaseTable& table) {
    // A one-step phase: it prepares the reinforce data, notes where the flow came from and moves
    // straight on to loading.
    table.Register(P::MaouRoomPhaseComposeMonsterInit, kComposeScreenOwner, [this](float) {
        compose_->InitSynthesisReinforceData();
        room_.SetPrevPhase(P::MaouRoomPhaseComposeMonsterInit);
        room_.SetPrevPanel(Panel::MaouRoomPhasePanelBox);
        room_.SetPhase(P::MaouRoomPhaseComposeMonsterLoading);
    });
    table.Register(P::MaouRoomPhaseComposeMonsterLoading, kComposeScreenOwner, [this](float) {
        Room::MaouRoomBox* box = Box();
        if (box)
            box->InitializeBoxCommon(false, Room::BoxListSize::OtherInit,
                                     Panel::MaouRoomPhasePanelBox,
                                     Room::MaouRoomBoxSort::OrderType::Other);
        TutorialManager* tutorial = TutorialManager::Instance();
        // The base choice opens directly when there is no tutorial manager, when the main tutorial
        // is still running, or when the SubMonsterStrongly state is already set. Otherwise that
        // lesson comes first.
        if (!tutorial || !tutorial->IsEndMainTutorial() ||
            tutorial->IsSubState(TutorialType::SubMonsterStrongly)) {
            room_.SetTargetPanelChangeFade(Panel::MaouRoomPhasePanelBox,
                                           P::MaouRoomPhaseComposeMonster);
        } else {
            // The base choice is stored as the phase to follow the tutorial, since the fade below
            // leads to the tutorial phase instead.
            room_._SetTutorialNextPhase(P::MaouRoomPhaseComposeMonster);
            room_.SetTargetPanelChangeFade(Panel::MaouRoomPhasePanelBox, P::MaouRoomPhaseTutorial);
            tutorial->InitTutorialPanel(room_.GetMenuInfoManager(),
                                        TutorialType::SubMonsterStrongly,
                                        TutorialPanelType::MonsterStrongly, "OverUIRoot/Camera");
            if (box) box->SetBoxScroll(false);
        }
        // Runs on both paths and after InitializeBoxCommon, because it filters, marks and sorts
        // the entries of the box.
        ComposeInit();
    });
    // The base and bait choices share the same per-update work; what sets them apart is the
    // marking rule Initialize gives the box for each phase.
    table.Register(
        P::MaouRoomPhaseComposeMonster, kComposeScreenOwner, [this](float ms) { ProcessBox(ms); },
        Input::Takes);
    table.Register(
        P::MaouRoomPhaseComposeItem, kComposeScreenOwner, [this](float ms) { ProcessBox(ms); },
        Input::Takes);
    // Back keeps the baits already chosen: closing the box does not touch the slots.
    table.RegisterBack(P::MaouRoomPhaseComposeItem, kComposeScreenOwner,
                       [this] { ComposeSelectBoxClose(); });
    // The entry at the room's list number is checked first, so a bait that may no longer be eaten
    // has left its slot before the bait choice resumes.
    table.Register(P::MaouRoomPhaseComposeItemStatusBack, kComposeScreenOwner, [this](float) {
        compose_->RejectComposeItem(room_.GetListNum());
        room_.SetPhase(P::MaouRoomPhaseComposeItem);
    });
    table.Register(
        P::MaouRoomPhaseCompose, kComposeScreenOwner,
        [this](float) {
            // ResetCompose raises this flag when the base is no longer in the box, and the change
            // of phase is made here. It is lowered first so that the base choice opens once.
            if (!baseLost_) return;
            baseLost_ = false;
            ComposeSelectMonsterOpen();
        },
        Input::Takes);
    table.RegisterBack(P::MaouRoomPhaseCompose, kComposeScreenOwner,
                       [this] { ComposeSelectMonsterOpen(); });
    // Sends once and moves on in the same step; staying in this phase would send the composition
    // again on the next update.
    table.Register(P::MaouRoomPhaseComposeSend, kComposeScreenOwner, [this](float) {
        SendComposeData();
        room_.SetPrevPhase(P::MaouRoomPhaseComposeSend);
        room_.SetPhase(P::MaouRoomPhaseComposeSendLoading);
    });
    // A failure waits here behind the request layer's error dialog, whose retry answers.
    table.Register(P::MaouRoomPhaseComposeSendLoading, kComposeScreenOwner, [this](float) {
        // SendComposeData emptied this before sending, so a value here belongs to the current
        // request. An old answer left in place would start the animation before the server had
        // replied.
        if (!m_pComposeExecData) return;
        room_.SetAchievementNextPhase(P::MaouRoomPhaseComposeDirectInit);
        room_.SetPhase(P::MaouRoomPhaseAchienement);
    });
    room_.RegisterDirect(table, kComposeScreenOwner,
                         {P::MaouRoomPhaseComposeDirectInit, P::MaouRoomPhaseComposeDirect,
                          P::MaouRoomPhaseComposeDirectResult, P::MaouRoomPhaseCompose,
                          Panel::MaouRoomPhasePanelCompose, true,
                          [this] {
                              // Reads the slots, so it has to run before ResetCompose empties
                              // them.
                              SetComposeDirectMaterial();
                              return Room::MaouRoom::DirectStart{Room::MaouRoomAnimType::Mix,
                                                                 compose_->TargetName()};
                          },
                          [this] {
                              // The panel is rebuilt from the server's box before scrolling is
                              // allowed again.
                              ResetCompose();
                              if (Room::MaouRoomBox* box = Box()) box->SetBoxScroll(true);
                          }});
}

// Without a box only the marking rules are skipped; the buttons and lesson hooks are still set.
void MaouRoomComposeScreen::Initialize() {
    if (Room::MaouRoomBox* box = Box()) {
        box->SetEntrySelectionRule(P::MaouRoomPhaseComposeMonster, BaseMarks());
        box->SetEntrySelectionRule(P::MaouRoomPhaseComposeItem, BaitMarks());
    }
    BindButtons();
    FillLessons();
    ShowBulkWindow(false);
}

void MaouRoomComposeScreen::OnClose() {
    ShowBulkWindow(false);
}

void MaouRoomComposeScreen::BindButtons() {
    // Handlers hold a Ref to the room, not this screen, and find the screen at press time. If
    // either is gone, the press is ignored.
    eng::Ref<Room::MaouRoom> self(&room_);
    const auto bind = [self](eng::ui::Button* button,
                             std::function<void(MaouRoomComposeScreen&)> act) {
        if (!button) return;
        button->onClick.Set([self, act = std::move(act)] {
            if (MaouRoomComposeScreen* screen = self ? Of(*self) : nullptr) act(*screen);
        });
    };
    MaouRoomCompose& c = *compose_;
    bind(c.Base().button.Get(), [](auto& s) { s.OnClickMonster(); });
    // The slot number is captured by value, so each button keeps its own index after the loop
    // ends.
    for (int i = 0; i < MaouRoomCompose::m_ciComposeItemMax; ++i)
        bind(c.TopObjects()[static_cast<size_t>(i)].button.Get(),
             [i](auto& s) { s.OnClickItem(i); });
    // The bulk button uses the same handler with -1 in place of a slot number from 0 to 4.
    bind(c.Button(Type::BulkAdd).btn.Get(), [](auto& s) { s.OnClickItem(-1); });
    bind(c.Button(Type::Start).btn.Get(), [](auto& s) { s.OnClickCompose(); });
    Room::MaouRoomBoxPanelManager* manager = BoxPanelOf(room_);
    // Without the box panel's manager the bulk window's clear and decision buttons stay unbound;
    // those above are already set.
    if (!manager) return;
    const auto buttonOf = [](eng::GameObject* o) {
        return o ? o->GetComponent<eng::ui::Button>() : nullptr;
    };
    bind(buttonOf(manager->ComposeDataClearButton()), [](auto& s) { s.OnClickItemClear(); });
    bind(buttonOf(manager->ComposeDataDecisionButton()), [](auto& s) { s.OnClickItemDecision(); });
}

// The hooks let the tutorial lock and unlock parts of this screen without knowing its type. Each
// one finds its target when called and does nothing, or answers 0 or false, when the target is
// missing.
void MaouRoomComposeScreen::FillLessons() {
    Room::MaouRoomLessons& l = room_.Lessons();
    eng::Ref<Room::MaouRoom> self(&room_);
    const auto box = [self]() -> Room::MaouRoomBox* {
        return self ? dynamic_cast<Room::MaouRoomBox*>(self->BoxCells()) : nullptr;
    };
    const auto compose = [self]() -> MaouRoomCompose* {
        MaouRoomComposeScreen* screen = self ? Of(*self) : nullptr;
        return screen ? &screen->Compose() : nullptr;
    };
    // The box guides serve every growth lesson; the first screen to come fills them.
    if (!l.SetAllBoxDataListDisabled)
        l.SetAllBoxDataListDisabled = [box] {
            if (auto* b = box()) b->SetAllBoxDataListDisabled();
        };
    if (!l.GuideBoxDataList)
        l.GuideBoxDataList = [box](int kind, int id) {
            if (auto* b = box()) b->GuideBoxDataList(kind, id);
        };
    // Counts the entries whose check mark is shown, and answers 0 when there is no box.
    if (!l.GetBoxDataCheckCount)
        l.GetBoxDataCheckCount = [box] {
            auto* b = box();
            if (!b) return 0;
            const auto& list = b->GetBoxObjData();
            return static_cast<int>(std::count_if(
                list.begin(), list.end(), [](const auto& e) { return e->GetCheckActive(); }));
        };
    // From here on the hooks are set without testing for an earlier one, so they lead to this
    // screen even if they were filled before.
    l.SetAllComposeSelectBaseDisabled = [compose] {
        if (auto* c = compose()) c->SetAllComposeSelectBaseDisabled();
    };
    l.GuideComposeSelectBulkAddEnabled = [compose](bool on) {
        if (auto* c = compose()) c->SetButtonEnabled(Type::BulkAdd, on);
    };
    l.GuideComposeStartEnabled = [compose](bool on) {
        if (auto* c = compose()) c->SetButtonEnabled(Type::Start, on);
    };
    l.SetAllComposeSelectBaitButtonDisabled = [compose] {
        if (auto* c = compose()) c->SetBulkWindowButtons(false, false);
    };
    // Leaves clear off and turns decision on, so the lesson can only go forward with the baits
    // chosen.
    l.GuideComposeSelectBaitDecisionButton = [compose] {
        if (auto* c = compose()) c->SetBulkWindowButtons(false, true);
    };
    l.IsEndComposeExec = [self] {
        MaouRoomComposeScreen* screen = self ? Of(*self) : nullptr;
        return screen && screen->IsEndComposeExec();
    };
}

void MaouRoomComposeScreen::ShowBulkWindow(bool shown) {
    if (eng::GameObject* window = boxWindow_.Get()) window->SetActive(shown);
}

void MaouRoomComposeScreen::ProcessBox(float elapsedMs) {
    if (Room::MaouRoomBox* box = Box()) {
        box->UpdateBoxCollider();
        box->UpdateBoxParameterColor(elapsedMs);
    }
}

// --- The room's operations ---

std::function<void(UI::BoxObjData&)> MaouRoomComposeScreen::BaseMarks() {
    // The same rule is given to UpdateBoxObjectData for an immediate pass and registered in
    // Initialize for the phase, so both mark entries alike.
    return [this](UI::BoxObjData& entry) { compose_->ComposeBoxDataMark(entry); };
}

std::function<void(UI::BoxObjData&)> MaouRoomComposeScreen::BaitMarks() {
    return [this](UI::BoxObjData& entry) { compose_->ComposeSelectBoxItemMark(entry); };
}

// Prepares the first base choice: filter to monsters, mark them, then sort. With no box it does
// nothing.
void MaouRoomComposeScreen::ComposeInit() {
    Room::MaouRoomBox* box = Box();
    if (!box) return;
    box->SetFilterAllStates(Room::BoxFilterPack::MonsterOnly);
    box->UpdateBoxObjectData(BaseMarks());
    box->ItemBoxSort();
    if (auto* panel = room_.PhasePanel(Panel::MaouRoomPhasePanelCompose)) panel->SetAlpha(0.f);
    ShowBulkWindow(false);
    // Comes after the marking and sorting, so that during the main tutorial the lock has the last
    // word on the entries.
    if (!TutorialManager::MainTutorialOver()) box->SetAllBoxDataListDisabled();
}

// Returns to the base choice from the panel, by its button, by back or after the base was lost.
// Unlike ComposeInit it also sets the list size, scrolling and the fade, as the box is already
// loaded.
void MaouRoomComposeScreen::ComposeSelectMonsterOpen() {
    Room::MaouRoomBox* box = Box();
    if (!box) return;
    box->SetFilterAllStates(Room::BoxFilterPack::MonsterOnly);
    box->UpdateBoxObjectData(BaseMarks());
    box->SetBoxSizeCompose(Room::BoxListSize::OtherInit);
    box->SetBoxScroll(true);
    // The base choice's rules just ran over every entry and left what the back-on-the-base
    // pass would set (no marks, monsters below their limit lit): only the numbers remain.
    compose_->UpdateComposeData();
    ShowBulkWindow(false);
    // Set before the sort, which reads the target phase.
    room_.SetTargetPanelChangeFade(Panel::MaouRoomPhasePanelBox, P::MaouRoomPhaseComposeMonster);
    box->ItemBoxSort();
}

void MaouRoomComposeScreen::ComposePanelInit(int num) {
    compose_->Initialize(num);
}

// A negative index opens the bulk choice, with the Compose list size and the bulk window shown. A
// slot number, say 2, opens the box at its usual size without the window, to fill slot 2 alone.
void MaouRoomComposeScreen::ComposeSelectItemOpen(int index) {
    Room::MaouRoomBox* box = Box();
    if (!box) return;
    box->SetBoxSizeCompose(index < 0 ? Room::BoxListSize::Compose : Room::BoxListSize::OtherInit);
    box->SetBoxScroll(true);
    ShowBulkWindow(index < 0);
    box->SetFilterAllStates(Room::BoxFilterPack::BaitOnly);
    // Comes before the marking pass below, so compose_ already holds the new target when its rules
    // run over the entries.
    compose_->ComposeSelectItemTarget(index);
    box->UpdateBoxObjectData(BaitMarks());
    // The sort reads the target phase to put the composition baits first.
    room_.SetTargetPanelChangeFade(Panel::MaouRoomPhasePanelBox, P::MaouRoomPhaseComposeItem);
    box->ItemBoxSort();
    if (!TutorialManager::MainTutorialOver()) box->SetAllBoxDataListDisabled();
}

// The common way back to the panel, for a chosen base, a single bait, the decision button and
// back. It leaves the slots as they are, so closing never undoes a choice.
void MaouRoomComposeScreen::ComposeSelectBoxClose() {
    if (Room::MaouRoomBox* box = Box()) box->SetBoxScroll(false);
    // During the main tutorial the bulk button is locked on each return; the
    // GuideComposeSelectBulkAddEnabled hook can open it.
    if (!TutorialManager::MainTutorialOver()) compose_->SetButtonEnabled(Type::BulkAdd, false);
    ShowBulkWindow(false);
    room_.SetTargetPanelChangeFade(Panel::MaouRoomPhasePanelCompose, P::MaouRoomPhaseCompose);
}

// Until the main tutorial is over, each cross fade to the panel turns Start off, and
// GuideComposeStartEnabled can turn it on.
void MaouRoomComposeScreen::OnCrossFade(Room::MaouRoomPhasePanel panel) {
    if (panel == Panel::MaouRoomPhasePanelCompose && !TutorialManager::MainTutorialOver())
        compose_->SetButtonEnabled(Type::Start, false);
}

// More than a test: it also starts the next step. True means the confirmation is opening; false
// means the send phase is already set, so the caller must not set it again. With no check screen
// it goes straight to sending.
bool MaouRoomComposeScreen::CheckComposeRarity() {
    MaouRoomComposeCheck* check = MaouRoomComposeCheck::Of(room_);
    if (check && check->CheckComposeRarity(compose_->TopObjects()) > 0) {
        room_.SetTargetPanelFade(Panel::MaouRoomPhasePanelComposeCheck,
                                 P::MaouRoomPhaseComposeCheck, true);
        return true;
    }
    room_.SetPhase(P::MaouRoomPhaseComposeSend);
    return false;
}

void MaouRoomComposeScreen::ComposeCheckClose() {
    room_.SetTargetPanelFade(Panel::MaouRoomPhasePanelComposeCheck, P::MaouRoomPhaseCompose, false);
}

void MaouRoomComposeScreen::SendComposeData() {
    // Baits are named by box sequence and empty slots are left out, so with only slots 0 and 3
    // filled two sequences are sent.
    std::vector<std::string> materials;
    for (const auto& slot : compose_->TopObjects())
        if (!slot.Empty()) materials.push_back(slot.boxseq);
    // Must come before the request: the loading phase takes a present value as the sign that the
    // answer has come.
    m_pComposeExecData.reset();
    eng::Ref<Room::MaouRoom> self(&room_);
    ApiController::Send<ApiKind::No::SynthesisReinforceExec>(
        API::Request::Synthesis::SynthesisReinforceExecApiRequest::Make(compose_->Base().boxseq,
                                                                        materials),
        [self](auto& answer) {
            // The answer comes later, when the room or the screen may be gone, so both are looked
            // up again and a late answer is dropped.
            if (Room::MaouRoom* room = self.Get())
                if (MaouRoomComposeScreen* screen = Of(*room))
                    screen->EndApiSynthesisReinforceExec(&static_cast<const Answer&>(answer));
        });
}

void MaouRoomComposeScreen::EndApiSynthesisReinforceExec(const Answer* answer) {
    if (!answer) return;
    Screen::HideWaitIcon(0);
    // Storing the answer is what lets the loading phase move on at its next update.
    m_pComposeExecData = *answer;
    MenuInfoManager* header = room_.GetMenuInfoManager();
    // Clamped at 0 before the cast, because a negative amount would wrap to a huge unsigned one:
    // -1 would show as 4294967295.
    if (header) header->SetPower(static_cast<uint32_t>(std::max(0, answer->GetPower())));
    // The player info is optional in the answer. When present, the saved login info and the header
    // are both updated so that they agree.
    if (const auto& info = answer->GetResultPlayerInfo()) {
        if (GlobalVariable* global = GlobalVariable::Instance()) global->SetLoginUserInfo(*info);
        if (header) header->InitPlayerInfo(*info);
    }
}

void MaouRoomComposeScreen::SetComposeDirectMaterial() {
    auto& materials = room_.MonsterAnimResInfoList();
    // The list is first reset to five blank entries, then filled from the front. With slots 1 and
    // 3 filled, entries 0 and 1 hold them and 2 to 4 stay blank, so nothing is left from an
    // earlier composition. There are as many entries as slots, so next cannot run past the end.
    materials.assign(MaouRoomCompose::m_ciComposeItemMax, Room::MonsterAnimResInfo{});
    size_t next = 0;
    for (const auto& slot : compose_->TopObjects())
        if (!slot.Empty()) materials[next++] = Room::MonsterAnimResInfo{slot.id, slot.kindId};
}

void MaouRoomComposeScreen::ResetCompose() {
    // Copied before anything is cleared or reloaded. The sequence still finds the base after the
    // baits leave the box, while its index may move: with two eaten baits ahead of it, a base at 7
    // would be found at 5.
    const std::string seq = compose_->Base().boxseq;
    compose_->ClearComposeItem();
    if (m_pComposeExecData)
        room_.ResetItemBoxData(m_pComposeExecData->num.value_or(""),
                               m_pComposeExecData->maxbox.value_or(""),
                               m_pComposeExecData->boxlist);
    // Runs after the server's box is in place, so the marks are made on the new entries and the
    // search below sees them.
    compose_->ComposeBoxDataInit();
    Room::MaouRoomBox* box = Box();
    const int index = box ? box->SearchBoxDataIndex(seq) : -1;
    // A box without the base (the server took it) goes back to the choice of a base.
    if (index < 0) {
        // The panel is not filled here; the compose phase sees the flag at its update and opens
        // the base choice.
        baseLost_ = true;
        return;
    }
    ComposePanelInit(index);
}

// --- The buttons ---

bool MaouRoomComposeScreen::DefaultCheck(MaouRoomPhase phase, bool sound) const {
    // Ignores a press that arrives in another phase, such as a second tap after the first has
    // moved the flow on. The sound comes after this test, so an ignored press is silent; callers
    // pass false to play their own.
    if (!room_.CheckPhase(phase)) return false;
    if (sound) Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    return true;
}

void MaouRoomComposeScreen::OnClickMonster() {
    if (DefaultCheck(P::MaouRoomPhaseCompose)) ComposeSelectMonsterOpen();
}

void MaouRoomComposeScreen::OnClickItem(int index) {
    if (!DefaultCheck(P::MaouRoomPhaseCompose)) return;
    // During the main tutorial both bulk window buttons are locked before the box opens, until a
    // lesson hook enables decision.
    if (!TutorialManager::MainTutorialOver()) compose_->SetBulkWindowButtons(false, false);
    ComposeSelectItemOpen(index);
}

void MaouRoomComposeScreen::OnClickItemClear() {
    // Empties the slots but stays in the bait choice, so new baits can be tapped at once.
    if (DefaultCheck(P::MaouRoomPhaseComposeItem)) compose_->ClearComposeItem();
}

void MaouRoomComposeScreen::OnClickItemDecision() {
    // Nothing is left to apply here: the baits went into their slots as they were tapped.
    if (DefaultCheck(P::MaouRoomPhaseComposeItem)) ComposeSelectBoxClose();
}

void MaouRoomComposeScreen::OnClickCompose() {
    if (!DefaultCheck(P::MaouRoomPhaseCompose, false)) return;
    // The sound depends on the outcome, so DefaultCheck was kept silent: a plain OK when the
    // confirmation opens, the power-spending sound when the composition is sent directly.
    if (CheckComposeRarity()) {
        Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
        return;
    }
    room_.SetPrevPhase(P::MaouRoomPhaseCompose);
    Screen::PlaySe(SE_PUZZLE::SE_COMPOSE_DECREASE_POWER);
}

void MaouRoomComposeScreen::OnClickComposeYes() {
    // Accepted only in the check phase, so a second tap on yes after the phase has changed cannot
    // send again.
    if (!DefaultCheck(P::MaouRoomPhaseComposeCheck, false)) return;
    Screen::PlaySe(SE_PUZZLE::SE_COMPOSE_DECREASE_POWER);
    room_.SetPhase(P::MaouRoomPhaseComposeSend);
}

void MaouRoomComposeScreen::OnClickComposeNo() {
    if (!DefaultCheck(P::MaouRoomPhaseComposeCheck, false)) return;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
    // The same close that back uses; the slots stay filled for another try.
    ComposeCheckClose();
}

}  // namespace Qel::Growth
