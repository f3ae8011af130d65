/*
 * Hosts the room inside the home. MakePanel places the template, initialises the manager and wraps
 * it in an adapter through which the home and the lessons reach it. An opening is polled through
 * IsDownload until data and first phase are ready; after that Process steps the room, then either
 * the list fade or the menu buttons. A pressed button goes through SetPhase, which fades the list
 * out and hands the target to the room, and UpdataClose gives the menu back. Closing begins in
 * CloseMaouRoom and ends in UpdataClose, with m_bClose set in between.
 */
#include "monster_room/MaouRoomPanelManager.h"

#include <fmt/format.h>

#include "core/TextID.h"
#include "core/libdef.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/FadeTask.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "monster_room/MaouRoom.h"
#include "title_home/home/MainMenu.h"
#include "ui/MenuButton.h"
#include "ui/PuzzleMessage.h"
#include "ui/TutorialProgressManager.h"
#include "ui/ScreenServices.h"
#include "ui/anim/AnimationProc.h"

namespace Qel::Room {

namespace {
using P = MaouRoomPhase;

// A missing room counts as not fading, so a list fade can still finish without one.
bool InRoomFade(const MaouRoom* room) {
    return room && room->CheckFadeAnime();
}

// The home's view of the room: the panel calls and the lessons' hooks, forwarded while the
// room's component lives.
class MaouRoomPanelOf final : public MaouRoomPanel, public MaouRoomTutorialHooks {
public:
    explicit MaouRoomPanelOf(MaouRoomPanelManager* manager) : manager_(manager) {}

    // --- HomePanel ---
    void SetDisp(bool disp) override {
        if (auto* m = manager_.Get()) m->SetDisp(disp);
    }
    void SetAlpha(float alpha) override {
        if (auto* m = manager_.Get()) m->SetAlpha(alpha);
    }
    void Process(float elapsedMs) override {
        if (auto* m = manager_.Get()) m->Process(elapsedMs);
    }
    // --- MaouRoomPanel ---
    void SetDestination(DestinationType d) override {
        if (auto* m = manager_.Get()) m->SetDestination(d);
    }
    void SetFadeOut(bool fadeOut) override {
        if (auto* m = manager_.Get()) m->SetFadeOut(fadeOut);
    }
    void SetAllMenuButtonDisabled() override {
        if (auto* m = manager_.Get()) m->SetAllMenuButtonDisabled();
    }
    void Reposition() override {
        if (auto* m = manager_.Get()) m->Reposition();
    }
    bool IsDownload(float elapsedMs) override {
        auto* m = manager_.Get();
        // With the manager gone this answers true, the value of a finished opening, so a caller
        // that polls does not wait for a panel that no longer exists.
        return !m || m->IsDownload(elapsedMs);
    }
    bool IsDownloadError() const override {
        const auto* m = manager_.Get();
        return m && m->IsDownloadError();
    }
    void InitializeDownload() override {
        if (auto* m = manager_.Get()) m->InitializeDownload();
    }
    void ClearErrorDialog() override {
        if (auto* m = manager_.Get()) m->SetErrorDialog(false);
    }
    bool IsErrorDialog() const override {
        const auto* m = manager_.Get();
        return m && m->IsErrorDialog();
    }
    bool CheckFadeAnime() const override {
        const auto* m = manager_.Get();
        return m && m->CheckFadeAnime();
    }
    bool IsMain() const override {
        const auto* m = manager_.Get();
        // Also true without a manager, as if the menu list were in front; the error and fade
        // queries above fall back to false instead.
        return !m || m->IsMain();
    }
    void CloseMaouRoom() override {
        if (auto* m = manager_.Get()) m->CloseMaouRoom();
    }
    // The adapter is its own hooks object, so the returned pointer is valid just as long as this
    // panel is.
    MaouRoomTutorialHooks* Tutorial() override { return this; }

    // --- MaouRoomTutorialHooks: the menu guides here, the rest through the screens' slots ---
    MaouRoomPhase Phase() const override {
        const MaouRoom* room = Room();
        return room ? room->GetPhase() : P::None;
    }
    bool OwnsPhase(MaouRoomPhase phase) const override {
        const MaouRoom* room = Room();
        return room && room->Table().Find(phase);
    }
    // Tells whether a lesson operation can run now, by testing if the slot behind it is filled;
    // the slot itself is not called. The answer can change as slots are filled or emptied, and it
    // is false while there is no room.
    bool Serves(int operation) const override {
        const MaouRoom* room = Room();
        if (!room) return false;
        const MaouRoomLessons& l = room->Lessons();
        using Op = TutorialOperationType;
        switch (static_cast<Op>(operation)) {
            case Op::SetAllBoxObjDataDisabled: return bool(l.SetAllBoxDataListDisabled);
            case Op::GuideBoxObjData: return bool(l.GuideBoxDataList);
            case Op::SetAllComposeSelectBaseDisabled: return bool(l.SetAllComposeSelectBaseDisabled);
            case Op::GuideComposeSelectBaseBulkAddButton: return bool(l.GuideComposeSelectBulkAddEnabled);
            case Op::GuideComposeStartButton: return bool(l.GuideComposeStartEnabled);
            case Op::SetAllComposeSelectBaitButtonDisabled: return bool(l.SetAllComposeSelectBaitButtonDisabled);
            case Op::WaitingComposeSelectCheckBaitCount: return bool(l.GetBoxDataCheckCount);
            case Op::GuideComposeSelectBaitDecisionButton: return bool(l.GuideComposeSelectBaitDecisionButton);
            // Disabling and guiding share one slot, which takes the wanted state as its argument;
            // the evolve check pair below works the same way.
            case Op::SetAllEvolveSelectDisabled:
            case Op::GuideEvolveSelectButton: return bool(l.EvolveSelectSetActiveDecisionButton);
            case Op::SetAllEvolveCheckDisabled:
            case Op::GuideEvolveCheckStartButton: return bool(l.EvolveCheckSetActiveDecisionButton);
            case Op::WaitingEndEvolveExec: return bool(l.IsEndEvolutionExec);
            case Op::WaitingEndComposeExec: return bool(l.IsEndComposeExec);
            case Op::WaitingRecipeNotCapturedHeroDetail: return bool(l.IsShowRecipeNotCapturedHeroDetail);
            // Operations not listed depend on no slot, so an existing room is enough.
            default: return true;
        }
    }
    void SetMenuButtonEnabled(int menuType, bool enabled) override {
        if (auto* m = manager_.Get())
            m->SetMenuButtonEnabled(static_cast<MaouRoomPanelManager::MenuType>(menuType), enabled);
    }
    void SetAllBoxDataListDisabled() override { Call(&MaouRoomLessons::SetAllBoxDataListDisabled); }
    void GuideBoxDataList(int itemKind, int objectId) override {
        Call(&MaouRoomLessons::GuideBoxDataList, itemKind, objectId);
    }
    void SetAllComposeSelectBaseDisabled() override {
        Call(&MaouRoomLessons::SetAllComposeSelectBaseDisabled);
    }
    void GuideComposeSelectBulkAddEnabled(bool enabled) override {
        Call(&MaouRoomLessons::GuideComposeSelectBulkAddEnabled, enabled);
    }
    void GuideComposeStartEnabled(bool enabled) override {
        Call(&MaouRoomLessons::GuideComposeStartEnabled, enabled);
    }
    void SetAllComposeSelectBaitButtonDisabled() override {
        Call(&MaouRoomLessons::SetAllComposeSelectBaitButtonDisabled);
    }
    int GetBoxDataCheckCount() const override {
        return Ask(&MaouRoomLessons::GetBoxDataCheckCount, 0);
    }
    void GuideComposeSelectBaitDecisionButton() override {
        Call(&MaouRoomLessons::GuideComposeSelectBaitDecisionButton);
    }
    void EvolveSelectSetActiveDecisionButton(bool active) override {
        Call(&MaouRoomLessons::EvolveSelectSetActiveDecisionButton, active);
    }
    void EvolveCheckSetActiveDecisionButton(bool active) override {
        Call(&MaouRoomLessons::EvolveCheckSetActiveDecisionButton, active);
    }
    bool IsEndEvolutionExec() const override {
        return Ask(&MaouRoomLessons::IsEndEvolutionExec, false);
    }
    bool IsEndComposeExec() const override { return Ask(&MaouRoomLessons::IsEndComposeExec, false); }
    bool IsShowRecipeNotCapturedHeroDetail() const override {
        return Ask(&MaouRoomLessons::IsShowRecipeNotCapturedHeroDetail, false);
    }

private:
    MaouRoom* Room() const {
        const auto* m = manager_.Get();
        return m ? m->Room() : nullptr;
    }
    // Forwards to the slot picked by the member pointer. With no room or an empty slot the call
    // does nothing, so a lesson that must know whether its step has an effect asks Serves first.
    template <class Slot, class... Args>
    void Call(Slot MaouRoomLessons::*slot, Args... args) const {
        if (MaouRoom* room = Room())
            if (const auto& f = room->Lessons().*slot) f(args...);
    }
    // The reading counterpart of Call: fallback stands in both for a missing room and for an empty
    // slot, so a check count reads 0 and an "is it finished" question reads false.
    template <class Slot, class R>
    R Ask(Slot MaouRoomLessons::*slot, R fallback) const {
        const MaouRoom* room = Room();
        if (!room) return fallback;
        const auto& f = room->Lessons().*slot;
        return f ? f() : fallback;
    }
    eng::Ref<MaouRoomPanelManager> manager_;
};
}  // namespace

// Rows are read by menu index, so their order must follow MenuType: index 4 is Box and leads to
// MaouRoomPhaseBoxInit. A new entry needs its row at the same position as its enum value.
const std::array<MaouRoomPanelManager::MenuEntry, MaouRoomPanelManager::kMenuCount>&
MaouRoomPanelManager::MenuTable() {
    static const std::array<MenuEntry, kMenuCount> table{{
        {static_cast<int>(TextID::ID_MENU_MAOUROOM_EDIT), P::MaouRoomPhaseEditInit},
        {static_cast<int>(TextID::ID_MENU_MAOUROOM_COMPOSE), P::MaouRoomPhaseComposeMonsterInit},
        {static_cast<int>(TextID::ID_MENU_MAOUROOM_EVOLVE), P::MaouRoomPhaseEvolveBoxInit},
        {static_cast<int>(TextID::ID_MENU_MAOUROOM_SUCCEED),
         P::MaouRoomPhaseSkillComposeMonsterInit},
        {static_cast<int>(TextID::ID_MENU_MAOUROOM_BOX), P::MaouRoomPhaseBoxInit},
        {static_cast<int>(TextID::ID_MENU_MAOUROOM_MONSTERLIBRARY),
         P::MaouRoomPhaseMonsterBookInit},
        {static_cast<int>(TextID::ID_MENU_MAOUROOM_HEROLIBRARY), P::MaouRoomPhaseHeroBookInit},
        {static_cast<int>(TextID::ID_MAOUSROOM_BUTTON_RECIPE_COLLECTION),
         P::MaouRoomPhaseRecipeInit},
    }};
    return table;
}

// Both are defined here and not in the header because m_pFadeAnime is a unique_ptr to
// AnimationProc, which is just forward declared there; destroying it needs the complete type.
MaouRoomPanelManager::MaouRoomPanelManager() = default;
MaouRoomPanelManager::~MaouRoomPanelManager() = default;

void MaouRoomPanelManager::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("mainPanel", &MaouRoomPanelManager::_mainPanel);
    t.Ref("menuScrollView", &MaouRoomPanelManager::_menuScrollView);
    t.Ref("menuScrollPanel", &MaouRoomPanelManager::_menuScrollPanel);
    t.Ref("menuScrollViewGrid", &MaouRoomPanelManager::_menuScrollViewGrid);
    t.Ref("menuButtonTemplate", &MaouRoomPanelManager::_menuButtonTemplate);
    t.Ref("maouRoom", &MaouRoomPanelManager::_maouRoom);
}

// Returns null for a null host, a template that cannot be instantiated, or one without the manager
// component. The caller must still run Initialize on the result.
MaouRoomPanelManager* MaouRoomPanelManager::FillHost(eng::GameObject* host) {
    if (!host) return nullptr;
    eng::GameObject* room = eng::Instantiate(kTemplate, host);
    MaouRoomPanelManager* manager = room ? room->GetComponent<MaouRoomPanelManager>() : nullptr;
    if (!manager) {
        eng::Log::Error(fmt::format("MaouRoomPanelManager: no panel in {}", kTemplate));
        // Removes the placed object again, so a failed fill leaves nothing under the host.
        if (room) eng::Destroy(room);
        return nullptr;
    }
    // The template's children become the host's, so the room's paths start at the host;
    // the template's own object keeps the components.
    const std::vector<eng::GameObject*> children = room->Children();
    // Walks the copy made above, because SetParent takes each child away from the object whose
    // list is being read.
    for (eng::GameObject* child : children) child->SetParent(host);
    room->SetName("MaouRoom");
    room->SetAsFirstSibling();
    return manager;
}

// The returned pointer owns just the adapter. The manager stays a component in the host's object
// tree, and the adapter looks it up through a Ref on every call.
std::unique_ptr<MaouRoomPanel> MaouRoomPanelManager::MakePanel(eng::GameObject* host,
                                                               MainMenu& home) {
    MaouRoomPanelManager* manager = FillHost(host);
    if (!manager) return nullptr;
    manager->Initialize(&home, host, home.MenuInfo(), home.DialogBox(), home.AdviceWindow());
    return std::make_unique<MaouRoomPanelOf>(manager);
}

void MaouRoomPanelManager::Initialize(MainMenu* parent, eng::GameObject* panelObject,
                                      MenuInfoManager* menuInfo, DialogBoxManager* dialog,
                                      PuzzleMessage* advice) {
    m_pMainMenu = parent;
    m_pAdviceWindow = advice;
    // Without a panel object the manager shows and hides its own object.
    m_pPanelObject = panelObject ? panelObject : &Owner();
    // A panel bound by the layout wins; otherwise the one on the panel object is used, and if that
    // has none, SetDisp and SetAlpha skip it.
    if (!_mainPanel) _mainPanel = m_pPanelObject->GetComponent<eng::ui::Panel>();
    if (eng::GameObject* templ = _menuButtonTemplate.Get()) templ->SetActive(false);
    m_pMenuList.SetTemplate(_menuButtonTemplate.Get());
    m_pMenuList.SetParent(_menuScrollViewGrid.Get());
    m_pMenuList.SetGrid({1, {0.f, kMenuPitch}, {0.f, 0.f}});
    m_pMenuList.SetNames(ui::CellNames("", 2));
    m_pMenuList.SetScrollView(_menuScrollView.Get());
    // Runs for each menu cell with its index. Balloons are looked up here because they live inside
    // the cells, and a button is initialised before it gets its text.
    m_pMenuList.Rebuild(kMenuCount, [this](eng::GameObject& object, int i) {
        InitializeBalloon(i, object);
        if (MenuButton* button = object.GetComponent<MenuButton>()) {
            if (!button->IsInitialized()) button->Init();
            button->SetText(Screen::Text(MenuTable()[static_cast<size_t>(i)].textId));
        }
    });
    if (eng::ui::ScrollView* view = _menuScrollView.Get()) {
        // The fixed position is written after the reset, so it is the one that remains.
        view->ResetPosition();
        view->Owner().SetLocalPosition({0.f, 440.f, 0.f});
    }
    // Until this is set, Process steps the room but leaves the list fade, the message and the
    // buttons alone.
    m_bInitialize = true;
    m_bPhase = false;
    m_pFadeAnime = std::make_unique<AnimationProc>(2, true, false, 0);
    // Suspended means "no fade running" to CheckFadeAnime, so the new animation must not count as
    // one before SetPanelFade starts it.
    m_pFadeAnime->Suspend();
    // Comes last so that the room receives a manager whose list, balloons and fade already exist.
    if (MaouRoom* room = _maouRoom.Get())
        room->Initialize(this, FadeTask::Instance(), advice, menuInfo, dialog);
}

// The last four menu entries own the balloons, so the balloon index is the menu index minus Box:
// HeroBook is 6 - 4 = 2, which matches BalloonType::HeroBook. Both enums must keep this order.
// Entries before Box return at once.
void MaouRoomPanelManager::InitializeBalloon(int menuType, eng::GameObject& button) {
    if (menuType < static_cast<int>(MenuType::Box)) return;
    const auto b = static_cast<size_t>(menuType - static_cast<int>(MenuType::Box));
    eng::GameObject* balloon = button.Find(b == 0 ? "Balloon/FullBalloon" : "Balloon/NewBalloon");
    m_goBalloonList[b] = balloon;
    // The box has a plain "full" balloon without a number, so m_pBadgeList[0] stays empty; the
    // others show a count.
    if (b != 0)
        if (eng::GameObject* badge = button.Find("Balloon/NewBalloon/Badge"))
            if (BadgeClass* c = badge->GetComponent<BadgeClass>()) {
                c->Initialize();
                m_pBadgeList[b] = c;
            }
    // Hidden until UpdateBalloon brings a nonzero value.
    if (balloon) balloon->SetActive(false);
}

eng::GameObject* MaouRoomPanelManager::MenuObject(MenuType type) const {
    return m_pMenuList.ObjectAt(static_cast<int>(type));
}

MenuButton* MaouRoomPanelManager::Button(MenuType type) const {
    eng::GameObject* obj = MenuObject(type);
    return obj ? obj->GetComponent<MenuButton>() : nullptr;
}

// An index past the array, such as BalloonType::Max, gives null, as does a cell whose layout has
// no balloon.
eng::GameObject* MaouRoomPanelManager::Balloon(BalloonType type) const {
    const auto i = static_cast<size_t>(type);
    return i < m_goBalloonList.size() ? m_goBalloonList[i].Get() : nullptr;
}

// --- Called by the home ---

void MaouRoomPanelManager::SetDisp(bool disp) {
    m_bDisp = disp;
    if (eng::ui::Panel* p = _mainPanel.Get()) p->SetEnabled(disp);
    if (eng::ui::ScrollView* v = _menuScrollView.Get()) v->SetEnabled(disp);
    if (eng::ui::Panel* p = _menuScrollPanel.Get()) p->SetEnabled(disp);
    // While a close is pending the object keeps its active state; UpdataClose is what hides it
    // then.
    if (!m_bClose)
        if (eng::GameObject* obj = m_pPanelObject.Get()) obj->SetActive(disp);
}

// Acts on the main panel, while the list fade writes to _menuScrollPanel, so the two alphas do not
// overwrite each other.
void MaouRoomPanelManager::SetAlpha(float alpha) {
    if (eng::ui::Panel* p = _mainPanel.Get()) p->SetAlpha(alpha);
}

// One step of the opening per poll; true means it is complete. Nothing starts before the home has
// set the fade-out flag, and the first poll after that just starts the download. Later polls wait
// for the first load and the box data, apply a pending box update, and enter the destination.
bool MaouRoomPanelManager::IsDownload(float /*elapsedMs*/) {
    if (!m_bFadeOut) return false;
    if (!m_bDownload) {
        InitializeDownload();
        return false;
    }
    MaouRoom* room = _maouRoom.Get();
    // With no room there is nothing to wait for.
    if (!room) return true;
    if (!room->FirstLoad() || !room->BoxData()) return false;
    // The home steps the room only once it is open: the opening leaves the loading phase.
    if (room->CheckPhase(P::MaouRoomPhaseLoading)) room->SetPhase(P::MaouRoomPhaseInit);
    // After the update this poll still answers false; the opening goes on at a later poll that
    // finds the flag down.
    if (room->GetBoxUpdate()) {
        room->UpdateBoxData();
        return false;
    }
    // Guards against entering the first screen again if polling continues after the opening is
    // complete. For Top neither branch applies and the phase is left as it is.
    if (!destinationEntered_) {
        destinationEntered_ = true;
        if (m_eDestination == DestinationType::PartyEdit)
            room->SetPhase(P::MaouRoomPhaseEditInit);
        else if (m_eDestination == DestinationType::Box)
            room->SetPhase(P::MaouRoomPhaseBoxInit);
    }
    if (GlobalVariable* global = GlobalVariable::Instance())
        global->SetDispMenuMode(DispMenuMode::MaouRoom, static_cast<int>(ShopMenuType::None));
    return true;
}

// Starts one opening: requests the data and resets the flags that an earlier visit left behind.
void MaouRoomPanelManager::InitializeDownload() {
    if (MaouRoom* room = _maouRoom.Get()) room->ItemBoxDataDownload();
    // These destinations open a screen directly, so the list starts invisible. The fade is stopped
    // and m_bPhase cleared because Process would otherwise write the animation's value over the 0.
    if (m_eDestination == DestinationType::Box || m_eDestination == DestinationType::PartyEdit) {
        if (eng::ui::Panel* p = _menuScrollPanel.Get()) p->SetAlpha(0.f);
        if (m_pFadeAnime) m_pFadeAnime->Suspend();
        m_bPhase = false;
    }
    // Keeps the following IsDownload polls from starting the download again; ResetData clears it
    // for the next visit.
    m_bDownload = true;
    m_bMain = true;
    m_bClose = false;
    destinationEntered_ = false;
}

// A missing room reports no error.
bool MaouRoomPanelManager::IsDownloadError() const {
    const MaouRoom* room = _maouRoom.Get();
    return room && room->DownloadError();
}

void MaouRoomPanelManager::Process(float elapsedMs) {
    // The room is stepped first, so a fade or message it requests in this step is already seen by
    // the code below.
    if (MaouRoom* room = _maouRoom.Get()) room->Process(elapsedMs);
    if (!m_bInitialize) return;
    if (m_bPhase) {
        m_pFadeAnime->Process(elapsedMs);
        if (eng::ui::Panel* p = _menuScrollPanel.Get()) p->SetAlpha(m_pFadeAnime->GetNowValue());
        // The block holds until the list's fade and the room's own fade have both ended, whichever
        // takes longer.
        if (m_pFadeAnime->IsEndAnimation() && !InRoomFade(_maouRoom.Get())) {
            m_pFadeAnime->Suspend();
            m_bPhase = false;
        }
        // No message is shown and no button is read in a frame that began with a fade running.
        return;
    }
    if (!m_bDisp) return;
    UpdateMessage();
    // Buttons respond just while the list is in front; SetPhase clears m_bMain and UpdataClose
    // restores it.
    if (m_bMain) ButtonUpdate(elapsedMs);
}

// True while either fade runs. The pointer test covers calls made before Initialize has created
// the animation.
bool MaouRoomPanelManager::CheckFadeAnime() const {
    return (m_pFadeAnime && !m_pFadeAnime->IsSuspend()) || InRoomFade(_maouRoom.Get());
}

void MaouRoomPanelManager::CloseMaouRoom() {
    // Raises m_bClose before the room is told to close, so an UpdataClose reached from there finds
    // the close pending.
    ResetData();
    if (MaouRoom* room = _maouRoom.Get()) room->Close();
}

// Closes the gaps left by inactive entries: k counts just the active ones. With entries 0, 1 and 3
// active their heights become 0, -125 and -250.
void MaouRoomPanelManager::Reposition() {
    int k = 0;
    for (int i = 0; i < kMenuCount; ++i) {
        eng::GameObject* obj = m_pMenuList.ObjectAt(i);
        if (!obj || !obj->ActiveSelf()) continue;
        obj->SetLocalPosition({0.f, kMenuPitch * static_cast<float>(k), 0.f});
        ++k;
    }
}

// Colours and touch change together, so a darkened button is also one that does not respond.
void MaouRoomPanelManager::SetMenuButtonEnabled(MenuType type, bool enabled) {
    MenuButton* button = Button(type);
    if (!button) return;
    button->SetSpriteColor(enabled ? MenuButtonSpriteDefaultColor : MenuButtonSpriteDarkColor);
    button->SetTextLabelColor(
        (enabled ? MenuButtonLabelDefaultColor : MenuButtonLabelDarkColor).ToColor());
    button->SetEnableTouch(enabled);
}

void MaouRoomPanelManager::SetAllMenuButtonDisabled() {
    for (int i = 0; i < kMenuCount; ++i) SetMenuButtonEnabled(static_cast<MenuType>(i), false);
}

void MaouRoomPanelManager::ButtonUpdate(float elapsedMs) {
    for (int i = 0; i < kMenuCount; ++i) {
        MenuButton* button = Button(static_cast<MenuType>(i));
        if (!button) continue;
        // The call with the time steps the button; the one without arguments below reads its
        // state.
        button->Process(elapsedMs);
        if (button->Process() != ButtonState::ButtonStateOK) continue;
        button->Reset();
        Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
        SetPhase(MenuTable()[static_cast<size_t>(i)].target);
    }
}

// Shows the stored text once. It waits in m_sMessage while a fade runs or the panel is not
// displayed, since Process returns before this call.
void MaouRoomPanelManager::UpdateMessage() {
    if (m_sMessage.empty()) return;
    if (PuzzleMessage* advice = m_pAdviceWindow.Get()) {
        // Ends the message on display before the new one begins.
        advice->EndMessage();
        advice->BeginMessage(m_sMessage, m_eFaceType, true, 30.f, false);
    }
    // Cleared even without an advice window, so the text is dropped and not kept for later.
    m_sMessage.clear();
}

// --- Called by the room ---

void MaouRoomPanelManager::SetPhase(MaouRoomPhase target) {
    // Leaves the list for a screen: the list fades out and the menu stops reading buttons until
    // UpdataClose.
    SetPanelFade(false);
    m_bMain = false;
    // The room is put into its init phase, not into the target; the target is left in the static
    // member below.
    if (MaouRoom* room = _maouRoom.Get()) room->SetPhase(P::MaouRoomPhaseInit);
    Qel::MaouRoom::m_SMRPTargetPhase = target;
}

// Runs the list's alpha from 0 to 1, or from 1 to 0 when fadein is false, over half of
// libdef::SECOND. Initialize must have run, as the animation is used without a test. Process
// applies the values and clears m_bPhase at the end.
void MaouRoomPanelManager::SetPanelFade(bool fadein) {
    m_bPhase = true;
    m_pFadeAnime->Reset();
    m_pFadeAnime->PlayTwoKeys(fadein ? 0.f : 1.f, libdef::SECOND / 2, fadein ? 1.f : 0.f);
}

// Gives the menu back to the player. If CloseMaouRoom or ResetData left a close pending, it also
// completes it by hiding the panel object, once.
void MaouRoomPanelManager::UpdataClose() {
    m_bMain = true;
    if (!m_bClose) return;
    m_bClose = false;
    if (eng::GameObject* obj = m_pPanelObject.Get()) obj->SetActive(false);
}

// Values follow the BalloonType order; zero hides a balloon. {1, 0, 3} shows the box balloon,
// hides the monster book's, shows the hero book's with 3 on its badge and leaves the recipe book's
// unchanged. Surplus values are ignored.
void MaouRoomPanelManager::UpdateBalloon(const std::vector<int>& values) {
    for (size_t i = 0; i < values.size() && i < m_goBalloonList.size(); ++i) {
        if (eng::GameObject* balloon = m_goBalloonList[i].Get()) balloon->SetActive(values[i] != 0);
        if (values[i] != 0)
            if (BadgeClass* badge = m_pBadgeList[i].Get()) badge->SetNum(values[i]);
    }
}

void MaouRoomPanelManager::UpdateBoxSort() {
    // Initialize accepts a null home, so requests to it are dropped when there is none.
    if (MainMenu* home = m_pMainMenu.Get()) home->UpdateBoxSort();
}

void MaouRoomPanelManager::FadeOutShop(ShopMenuType page) {
    if (MainMenu* home = m_pMainMenu.Get()) home->FadeOutShop(page);
}

void MaouRoomPanelManager::ResetData() {
    if (PuzzleMessage* advice = m_pAdviceWindow.Get()) advice->EndMessage();
    // Makes the next opening download again; that same InitializeDownload also takes m_bClose back
    // down.
    m_bDownload = false;
    m_bClose = true;
}

// Just stores the text and face. A second call before the next UpdateMessage replaces the first,
// and an empty text shows nothing.
void MaouRoomPanelManager::SetMessage(const std::string& text, int face) {
    m_sMessage = text;
    m_eFaceType = face;
}

}  // namespace Qel::Room
